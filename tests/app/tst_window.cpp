/*
 * Drives a whole TScalec window through QtTest and checks its layout, menus, page switching,
 * captions, keyboard handling, status bar and random readings. Qt runs init() and cleanup() around
 * each row of a test, so a change made to the window in one row cannot reach the next. Functions
 * ending in _data fill a table, and the test of the same name fetches its columns by name and
 * type. Tests find controls by object name, act on them through Qt's own clicks, keys and setters,
 * then compare label texts, signal counts or bitmap pixels. Several expectations rest on the
 * start-up state: the balance page showing and its readings at their defaults.
 */
#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "caliper/caliperpage.h"
#include "thermometer/thermometerpage.h"
#include "canvas/textmeasure.h"
#include "controls/framing.h"
#include "controls/timage.h"
#include "controls/tscrollbar.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"
#include "ruler/rulerrenderer.h"

#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Stops at the first pixel that differs from clWhite. A bitmap with no pixels counts as white, so
// a negated check also proves that there is something to look at.
bool allWhite(const TBitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.pixel(x, y) != clWhite)
                return false;
    return true;
}

// The copy has pixels of its own, so a picture taken before an action keeps its content while the
// page paints on its canvas again. Comparing two such pictures shows whether a redraw changed
// anything.
QImage pictureOf(TImage* image)
{
    return image->Canvas().bitmap().image().copy();
}

// One row per page of the notebook, by its index.
void addPageRows()
{
    // The tests that use these rows fetch a column called "page" as an int, so the name and type
    // here must match their QFETCH.
    QTest::addColumn<int>("page");
    QTest::newRow("ruler") << 0;
    QTest::newRow("cylinder") << 1;
    QTest::newRow("balance") << 2;
    QTest::newRow("thermometer") << 3;
    QTest::newRow("caliper") << 4;
}

// The page of the window that holds the control named `name`.
int pageHolding(const TScalec& window, const QString& name)
{
    // The search goes down through all descendants of each page and the lowest matching index
    // wins. Tests use it to show the right page before they touch a control, so object names need
    // to be unique across pages.
    for (int page = 0; page < window.TabbedNotebook1->count(); ++page)
        if (window.TabbedNotebook1->widget(page)->findChild<QWidget*>(name))
            return page;
    // qFatal ends the program, which is why no return value follows it. A misspelt name in a table
    // stops the run instead of testing the wrong page.
    qFatal("no control %s on any page", qPrintable(name));
}

} // namespace

// The private slots without a special name or a _data suffix are the tests, run in the order
// declared here. A _data slot must carry the exact name of its test plus the suffix, or Qt will
// not pair them.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame();
    void notebook();
    void allTabsFit();
    void menus();
    void startUpState();
    void pageSwitch_data();
    void pageSwitch();
    void selectingShownPageRunsNothing();
    void balanceSurvivesPageSwitches();
    void activatedOncePerRun();
    void numberFontMovesRulerNumbersAtItsNextRedraw();
    void everyBarIsAProjectBar();
    void barKeys_data();
    void barKeys();
    void valueCaptionsFit_data();
    void valueCaptionsFit();
    void pageLetterAlone_data();
    void pageLetterAlone();
    void captionsWholeAndUncovered_data();
    void captionsWholeAndUncovered();
    void viewerStacksOverAboutWindow();
    void pageOrigin_data();
    void pageOrigin();
    void statusBarBelowTheNotebook();
    void statusBarStatesShowingPagesReading_data();
    void statusBarStatesShowingPagesReading();
    void statusBarFollowsEveryRedraw();
    void menuHoverKeepsReading();
    void newRandomReading_data();
    void newRandomReading();

private:
    // Without a template argument this finds any widget of that name. With one, the widget must
    // also be of that class, so callers can use the result without a cast or a null check.
    template <class Widget = QWidget>
    Widget* control(const QString& name) const;
    // Runs "bar=value" (sets a scroll bar) or "button" (clicks it) on the window's controls.
    void runStep(const QString& step);

    // Owned here and valid only between init() and cleanup(). One test replaces it with a window
    // built on a fixed random source.
    std::unique_ptr<TScalec> window;
};

void TestWindow::init()
{
    // The window is built but not shown. Tests that need exposure, focus or real visibility call
    // show() themselves and wait for it.
    window = std::make_unique<TScalec>();
}

void TestWindow::cleanup()
{
    // Destroys the window at the end of the row, while the application object still exists, as Qt
    // widgets require.
    window.reset();
}

template <class Widget>
Widget* TestWindow::control(const QString& name) const
{
    // Searches from the window down, so controls on pages that are not showing are found too.
    auto* found = window->findChild<Widget*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void TestWindow::runStep(const QString& step)
{
    // "rwsb=50" splits into two parts, so the bar is set to 50; "zerosb=-10" gives -10 in the same
    // way. "irb" has no equals sign, gives one part, and is clicked as a button.
    const QStringList parts = step.split(QLatin1Char('='));
    if (parts.size() == 2)
        control<QScrollBar>(parts[0])->setValue(parts[1].toInt());
    else
        control<QAbstractButton>(step)->click();
}

void TestWindow::frame()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Pondaril"));
    QCOMPARE(window->centralWidget()->size(), QSize(623, 460));
    // Equal limits mean that the user cannot resize the window, whatever its exact size is.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(254, 253, 199));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center() rounds to whole pixels, so odd and even sizes can differ by one even when
    // the window is centred. The same allowance holds for the vertical check.
    QVERIFY(std::abs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(window->geometry().center().y() - screen.center().y()) <= 1);
    const QFont font = window->font();
    QCOMPARE(font.pixelSize(), 16);
    QCOMPARE(font.weight(), QFont::Bold);
    // Compares with the family that windowFont() resolves to, not with a fixed name, so the check
    // follows whatever that function chooses.
    QCOMPARE(font.family(), windowFont().toQFont().family());
}

void TestWindow::notebook()
{
    QTabWidget* notebook = window->TabbedNotebook1;
    // Within the 623 by 460 central widget this leaves 623 - 8 - 609 = 6 pixels on the right and
    // 460 - 8 - 444 = 8 at the bottom.
    QCOMPARE(notebook->geometry(), QRect(8, 8, 609, 444));
    QCOMPARE(notebook->count(), 5);
    QCOMPARE(notebook->tabText(0), QStringLiteral("&Ruler"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("&Graduated Cylinder/Burrette"));
    QCOMPARE(notebook->tabText(2), QStringLiteral("&Triple Beam Balance"));
    QCOMPARE(notebook->tabText(3), QStringLiteral("T&hermometer"));
    QCOMPARE(notebook->tabText(4), QStringLiteral("&Vernier Caliper"));
    // The balance is the start page. Tests that count redraws or read the status bar without
    // switching first depend on this index.
    QCOMPARE(notebook->currentIndex(), 2);
    // The tab bar has a font of its own, smaller and lighter than the window's 16 pixel bold one.
    // Inheriting the window font would widen every tab.
    QCOMPARE(notebook->tabBar()->font().pixelSize(), 11);
    QCOMPARE(notebook->tabBar()->font().weight(), QFont::Normal);
}

// The row of tabs fits the notebook's width with the thermometer's tab among
// them: no tab is cut short and no scroll buttons show.
void TestWindow::allTabsFit()
{
    QTabWidget* notebook = window->TabbedNotebook1;
    const QString thermometer = QStringLiteral("T&hermometer");
    bool hasThermometer = false;
    for (int page = 0; page < notebook->count(); ++page)
        hasThermometer = hasThermometer || notebook->tabText(page) == thermometer;
    // A blank page takes the thermometer's place only if no tab has that caption, so the width is
    // always measured with the caption in the row.
    if (!hasThermometer)
        notebook->insertTab(3, new QWidget, thermometer);
    QCOMPARE(notebook->count(), 5);
    window->show();
    // Tab positions are reliable only once the window has been laid out on screen, so the
    // measurements wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTabBar* tabs = notebook->tabBar();
    // The size hint is the width that the tabs want without being shortened. The check on the last
    // tab's right edge below then covers where they were really placed.
    QVERIFY2(tabs->sizeHint().width() <= notebook->width(),
             qPrintable(QStringLiteral("the tabs need %1 pixels").arg(tabs->sizeHint().width())));
    QVERIFY(tabs->tabRect(notebook->count() - 1).right() < notebook->width());
}

void TestWindow::menus()
{
    // Entries are compared by position, so adding or moving a menu item means shifting the indexes
    // below. Comparing pointers with the window's members proves that the member is the very
    // action in that place, not just one with the same text.
    const QList<QAction*> top = window->menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->text(), QStringLiteral("&File"));
    QCOMPARE(top[1], window->About1);
    QCOMPARE(top[2]->menu(), window->Help1);
    QCOMPARE(top[2]->text(), QStringLiteral("Hel&p"));
    QCOMPARE(window->About1->text(), QStringLiteral("About"));
    // About is a plain action on the menu bar that acts when clicked, unlike its neighbours, which
    // open menus.
    QVERIFY(!window->About1->menu());
    const QList<QAction*> file = window->File1->actions();
    // Separators count as entries: they sit at 5, 7 and 11, leaving ten entries that can be
    // chosen.
    QCOMPARE(file.size(), 13);
    QCOMPARE(file[0]->text(), QStringLiteral("&Copy"));
    QCOMPARE(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(file[1], window->CopyPrint1);
    QCOMPARE(file[1]->text(), QStringLiteral("Copy for &Print"));
    QCOMPARE(file[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(file[2], window->SavePicture1);
    QCOMPARE(file[2]->text(), QStringLiteral("&Save Picture As..."));
    QCOMPARE(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(file[3], window->MakeWorksheet1);
    QCOMPARE(file[3]->text(), QStringLiteral("Make &Worksheet..."));
    QCOMPARE(file[4], window->ExportQuiz1);
    QCOMPARE(file[4]->text(), QStringLiteral("Export &Quiz..."));
    QVERIFY(file[5]->isSeparator());
    QCOMPARE(file[6], window->TrueScale1);
    QCOMPARE(file[6]->text(), QStringLiteral("&True-Scale Ruler"));
    QVERIFY(file[6]->isCheckable());
    // The true-scale setting is on at start-up.
    QVERIFY(file[6]->isChecked());
    QVERIFY(file[7]->isSeparator());
    QCOMPARE(file[8], window->NewRandom1);
    QCOMPARE(file[8]->text(), QStringLiteral("&New Random Reading"));
    QCOMPARE(file[8]->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(file[9], window->CopyAnswer1);
    QCOMPARE(file[9]->text(), QStringLiteral("Copy &Answer"));
    QCOMPARE(file[9]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    QCOMPARE(file[10]->menu(), window->ReadingRule1);
    QCOMPARE(file[10]->text(), QStringLiteral("&Reading Rule"));
    QVERIFY(file[11]->isSeparator());
    QCOMPARE(file[12]->text(), QStringLiteral("E&xit"));
    QCOMPARE(file[12]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TestWindow::startUpState()
{
    // A middle rider at 5 stands for 50 g, which is the 50.00 g that the status bar tests expect
    // at start-up.
    QCOMPARE(window->balancePage->midsb()->value(), 5);
    QVERIFY(!allWhite(window->balancePage->beamim()->Canvas().bitmap()));
    QVERIFY(!allWhite(window->rulerPage->rulerim()->Canvas().bitmap()));
    // The cylinder's bitmap exists, in the window font, but is not drawn yet.
    CylinderPage* cylinder = window->cylinderPage;
    QVERIFY(cylinder->minim()->hasBitmap());
    // The cylinder is first drawn when its page is selected. The page switch test relies on this
    // white start to prove that the drawing happened.
    QVERIFY(allWhite(cylinder->minim()->Canvas().bitmap()));
    QCOMPARE(cylinder->minim()->Canvas().Font, windowFont());
    QCOMPARE(cylinder->Font1, windowFont());
    QCOMPARE(cylinder->gridorigin, 0);
    QCOMPARE(cylinder->griddir, 1);
    // The liquid-colour swatch: grey 0xB0B0B0 inside a black frame.
    const TBitmap& swatch = cylinder->sim()->Canvas().bitmap();
    // 11579568 is 0xB0B0B0 in decimal. The point (12, 12) is the middle of a 25 pixel square whose
    // opposite corners, (0, 0) and (24, 24), are checked as frame.
    QCOMPARE(swatch.pixel(12, 12), TColor(11579568));
    QCOMPARE(swatch.pixel(0, 0), clBlack);
    QCOMPARE(swatch.pixel(24, 24), clBlack);
    // Checks the colour bar's start value beside the swatch that is painted at start-up.
    QCOMPARE(cylinder->csb()->value(), 11);
}

void TestWindow::pageSwitch_data()
{
    // Each row names the page left, the page entered, and how many redraws of the ruler and of the
    // cylinder the switch must cause.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("rulerRedraws");
    QTest::addColumn<int>("cylinderRedraws");
    QTest::newRow("balance to ruler") << 2 << 0 << 1 << 0;
    QTest::newRow("balance to cylinder") << 2 << 1 << 0 << 1;
    // The ruler is redrawn on leaving it for the balance, although it is then hidden. Entering the
    // ruler page redraws it as well, from either of the other two pages tested.
    QTest::newRow("ruler to balance") << 0 << 2 << 1 << 0;
    QTest::newRow("cylinder to ruler") << 1 << 0 << 1 << 0;
}

void TestWindow::pageSwitch()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, rulerRedraws);
    QFETCH(int, cylinderRedraws);
    // Going to the first page may itself redraw something, so the spies are attached only
    // afterwards and count the second switch alone. For rows starting at page 2 this call changes
    // nothing, as that page already shows.
    window->TabbedNotebook1->setCurrentIndex(from);
    // Redraws are counted as clicks of the page's draw button, so this also fixes the route: a
    // page switch must go through the button, not call the drawing directly.
    QSignalSpy ruler(window->rulerPage->plotrbt(), &QAbstractButton::clicked);
    QSignalSpy cylinder(window->cylinderPage->cdrawbt(), &QAbstractButton::clicked);
    window->TabbedNotebook1->setCurrentIndex(to);
    QCOMPARE(ruler.count(), rulerRedraws);
    QCOMPARE(cylinder.count(), cylinderRedraws);
    if (to == 1)
        QVERIFY(!allWhite(window->cylinderPage->minim()->Canvas().bitmap()));
}

void TestWindow::selectingShownPageRunsNothing()
{
    QSignalSpy ruler(window->rulerPage->plotrbt(), &QAbstractButton::clicked);
    QSignalSpy cylinder(window->cylinderPage->cdrawbt(), &QAbstractButton::clicked);
    // Page 2 is already current, and QTabWidget reports a change only when the index really
    // differs, so neither draw button may be clicked.
    window->TabbedNotebook1->setCurrentIndex(2);
    QCOMPARE(ruler.count(), 0);
    QCOMPARE(cylinder.count(), 0);
}

void TestWindow::balanceSurvivesPageSwitches()
{
    const QImage balance = pictureOf(window->balancePage->beamim());
    const QImage ruler = pictureOf(window->rulerPage->rulerim());
    QSignalSpy balanceRedraws(window->balancePage->plottbbt(), &QAbstractButton::clicked);
    // Starting from page 2, this order makes the moves 2-0, 0-1, 1-2, 2-1, 1-0 and 0-2: every
    // switch between these three pages in both directions, ending where it began.
    for (int page : {0, 1, 2, 1, 0, 2})
        window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(balanceRedraws.count(), 0);
    QCOMPARE(pictureOf(window->balancePage->beamim()), balance);
    // The ruler is redrawn several times on the way, but with unchanged settings, so each redraw
    // must give the same pixels.
    QCOMPARE(pictureOf(window->rulerPage->rulerim()), ruler);
}

void TestWindow::activatedOncePerRun()
{
    // Attached before show(), so an activation caused by showing the window is counted with the
    // ones sent by hand below.
    QSignalSpy activated(window.get(), &TScalec::activated);
    window->show();
    for (int i = 0; i < 3; ++i) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window.get(), &activate);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(window.get(), &deactivate);
    }
    // Waits for the first signal while events are processed, since it may arrive after the loop.
    // The short wait that follows gives a second signal time to appear before the count is checked
    // again.
    QTRY_COMPARE(activated.count(), 1);
    QTest::qWait(20);
    QCOMPARE(activated.count(), 1);
}

// The font chosen on the cylinder page places the ruler's numbers too, from
// the ruler's next redraw on; the ruler still draws them in its canvas font.
void TestWindow::numberFontMovesRulerNumbersAtItsNextRedraw()
{
    const QImage before = pictureOf(window->rulerPage->rulerim());
    window->TabbedNotebook1->setCurrentIndex(1);
    // The click on the font button returns only after its modal dialog has closed, so the code
    // that answers the dialog must be queued beforehand. It runs inside the dialog's own event
    // loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 24, QFont::Bold));
        dialog->accept();
    });
    window->cylinderPage->findChild<QAbstractButton*>(QStringLiteral("Fontbt"))->click();
    const TFont chosen = window->cylinderPage->Font1;
    // At 96 dots per inch, 24 points are 24 * 96 / 72 = 32 pixels. The height is stored as a
    // negative number.
    QCOMPARE(chosen.Height, -32);
    // Choosing the font alone must not touch the ruler's picture; only the page switch below
    // redraws it.
    QCOMPARE(pictureOf(window->rulerPage->rulerim()), before);

    window->TabbedNotebook1->setCurrentIndex(0);
    // Builds the expected picture independently: default ruler settings, a bitmap of the ruler's
    // size, and text measured in the chosen font while the canvas keeps its default one.
    TBitmap expected(579, 147);
    drawRuler(RulerInputs{}, expected.Canvas(), TextMeasure(chosen));
    QCOMPARE(pictureOf(window->rulerPage->rulerim()), expected.image());
    // Without this the comparison above could pass even if the font made no difference to where
    // the numbers go.
    QVERIFY(pictureOf(window->rulerPage->rulerim()) != before);
    QCOMPARE(window->rulerPage->rulerim()->Canvas().Font, TFont{});
}

void TestWindow::everyBarIsAProjectBar()
{
    // The pages' own bars, not those inside the lists' drop-downs.
    for (int page = 0; page < window->TabbedNotebook1->count(); ++page) {
        const auto bars = window->TabbedNotebook1->widget(page)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
        // A page without bars would make the loop below pass without checking anything.
        QVERIFY(!bars.isEmpty());
        for (QScrollBar* bar : bars)
            QVERIFY2(qobject_cast<TScrollBar*>(bar), qPrintable(bar->objectName()));
    }
}

void TestWindow::barKeys_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    struct Bar {
        const char* name;
        // Apart from the name, these are the value set before the key, the distance of a Page key,
        // and the ends reached by Home and End.
        int start, largeChange, minimum, maximum;
    };
    // One bar of each orientation on every page; the cylinder's level bar is its only vertical one.
    const Bar bars[] = {
        {"rngsb", 50, 5, 2, 100},
        {"chighsb", 150, 10, 100, 280},
        {"minsb", 95, 1, 0, 130},
        {"smsb", 500, 10, 0, 1000},
    };
    // Four bars with eight keys give 32 rows. Each start lies far enough inside its range that no
    // step is cut off at an end: for "rngsb", Page Up gives 50 - 5 = 45 and Page Down 55, well
    // within 2 to 100.
    for (const Bar& bar : bars) {
        const auto row = [&](const char* key, Qt::Key code, int expected) {
            QTest::addRow("%s %s", bar.name, key) << bar.name << bar.start << int(code) << expected;
        };
        row("Left", Qt::Key_Left, bar.start - 1);
        row("Right", Qt::Key_Right, bar.start + 1);
        // All four arrows act on every bar whatever its orientation: Left and Up lower the value,
        // Right and Down raise it.
        row("Up", Qt::Key_Up, bar.start - 1);
        row("Down", Qt::Key_Down, bar.start + 1);
        row("Page Up", Qt::Key_PageUp, bar.start - bar.largeChange);
        row("Page Down", Qt::Key_PageDown, bar.start + bar.largeChange);
        row("Home", Qt::Key_Home, bar.minimum);
        row("End", Qt::Key_End, bar.maximum);
    }
}

void TestWindow::barKeys()
{
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    window->TabbedNotebook1->setCurrentIndex(pageHolding(*window, bar));
    auto* scrollBar = control<QScrollBar>(bar);
    // Set before the spy is attached, so only the change made by the key is counted.
    scrollBar->setValue(start);
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
    QTest::keyClick(scrollBar, Qt::Key(key));
    QCOMPARE(scrollBar->value(), expected);
    // One key press must give one change. Two signals would mean that the key was handled twice,
    // even if the final value happened to be right.
    QCOMPARE(changes.count(), 1);
}

void TestWindow::valueCaptionsFit_data()
{
    // A row lists the steps to run, the label to read afterwards and its exact caption. When the
    // last step sets a bar, the test goes on to sweep that bar through its whole range.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    const auto row = [](const char* name, const QStringList& steps, const char* label, const char* caption) {
        QTest::newRow(name) << steps << label << caption;
    };
    // Ruler
    row("rwlb at 50", {"rwsb=50"}, "rwlb", "Ruler Length: 50");
    // Setting a bar to the value it already has sends no signal and leaves the caption untouched.
    // Going through 549 first makes the step to 550 a real change; other rows with two values for
    // one bar do the same.
    row("rwlb at 550", {"rwsb=549", "rwsb=550"}, "rwlb", "Ruler Length: 550");
    row("rhlb at 50", {"rhsb=50"}, "rhlb", "Ruler Height: 50");
    row("rhlb at 100", {"rhsb=99", "rhsb=100"}, "rhlb", "Ruler Height: 100");
    row("rnglb at 2", {"rngsb=2"}, "rnglb", "Number of Grids: 2");
    row("rnglb at 100", {"rngsb=99", "rngsb=100"}, "rnglb", "Number of Grids: 100");
    row("rminlb at 2", {"rminsb=2"}, "rminlb", "Minor Grids: 2");
    row("rminlb at 10", {"rminsb=9", "rminsb=10"}, "rminlb", "Minor Grids: 10");
    // The last step here is a click, so this row checks only the one caption and sweeps no bar.
    row("rminlb inch", {"irb"}, "rminlb", "Minor Grids: 16");
    row("rmajlb at 1", {"rmajsb=2", "rmajsb=1"}, "rmajlb", "Major Grid Starts at: 1");
    row("rmajlb at 10", {"rminsb=9", "rminsb=10", "rmajsb=10"}, "rmajlb", "Major Grid Starts at: 10");
    row("rstartlb at 0", {"rstartsb=1", "rstartsb=0"}, "rstartlb", "Grid Value: 0");
    row("rstartlb at 100", {"rstartsb=100"}, "rstartlb", "Grid Value: 100");
    // Cylinder
    row("cwidthlb at 10", {"cwidthsb=10"}, "cwidthlb", "Cylinder Width: 10");
    row("cwidthlb at 180", {"cwidthsb=180"}, "cwidthlb", "Cylinder Width: 180");
    row("chighlb at 100", {"chighsb=100"}, "chighlb", "Cylinder Height: 100");
    row("chighlb at 280", {"chighsb=280"}, "chighlb", "Cylinder Height: 280");
    row("majglb at 2", {"majgsb=2"}, "majglb", "Number of Grids: 2");
    row("majglb at 50", {"majgsb=50"}, "majglb", "Number of Grids: 50");
    row("minglb at 2", {"mingsb=2"}, "minglb", "Minor Grids: 2");
    row("minglb at 10", {"mingsb=9", "mingsb=10"}, "minglb", "Minor Grids: 10");
    row("majslb at 1", {"majssb=2", "majssb=1"}, "majslb", "Major Grid Starts at: 1");
    row("majslb at 10", {"mingsb=9", "mingsb=10", "majssb=10"}, "majslb", "Major Grid Starts at: 10");
    row("minslb at 1", {"minssb=1"}, "minslb", "Liquicurve size: 1");
    row("minslb at 30", {"minssb=30"}, "minslb", "Liquicurve size: 30");
    row("Startlb at 0", {"Startsb=0"}, "Startlb", "Grid Value: 0");
    row("Startlb at 100", {"Startsb=100"}, "Startlb", "Grid Value: 100");
    // Balance
    row("biglb at 0", {"bigsb=1", "bigsb=0"}, "biglb", "0 g");
    // One step of this rider is 100 g, so 5 reads 500 g. The middle rider moves in steps of 10 g
    // and the small one in steps of 0.01 g.
    row("biglb at 5", {"bigsb=5"}, "biglb", "500 g");
    row("midlb at 0", {"midsb=0"}, "midlb", "0 g");
    row("midlb at 10", {"midsb=10"}, "midlb", "100 g");
    row("smlb at 0", {"smsb=1", "smsb=0"}, "smlb", "0.00 g");
    row("smlb at 1000", {"smsb=1000"}, "smlb", "10.00 g");
    // Clearing the middle rider is enough for a zero total, because the other two start at zero.
    row("totaltblb empty", {"midsb=0"}, "totaltblb", "Total is 0.00 g");
    // All riders at their ends: 500 + 100 + 10 = 610 g.
    row("totaltblb full", {"bigsb=5", "midsb=10", "smsb=1000"}, "totaltblb", "Total is 610.00 g");
    // Caliper
    row("ppmlb at 20", {"ppmsb=21", "ppmsb=20"}, "ppmlb", "Pixels per mm: 20");
    row("ppmlb at 40", {"ppmsb=40"}, "ppmlb", "Pixels per mm: 40");
    row("zerolb at -10", {"zerosb=-10"}, "zerolb", "Zero Error: -10");
    row("zerolb at 10", {"zerosb=10"}, "zerolb", "Zero Error: 10");
}

// A label that shows a setting holds its whole caption, at both ends of its
// control's range and at every value between.
void TestWindow::valueCaptionsFit()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    window->TabbedNotebook1->setCurrentIndex(pageHolding(*window, label));
    auto* shown = control<QLabel>(label);
    // Reads the label's text anew at every call, so it can be reused after each change of the bar.
    // It takes the larger of the advance width and the right edge of the ink, because a last glyph
    // can reach beyond its advance.
    const auto fits = [shown] {
        const QString text = shown->text();
        const QFontMetricsF metrics(shown->font());
        const qreal needed = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right());
        return needed <= shown->contentsRect().width();
    };
    for (const QString& step : steps)
        runStep(step);
    QCOMPARE(shown->text(), caption);
    QVERIFY2(fits(), qPrintable(QStringLiteral("\"%1\" is clipped at %2 pixels").arg(caption).arg(shown->width())));

    // The last step tells which bar drives the label. A step without a value was a button click,
    // and there is no range to sweep.
    const QStringList lastStep = steps.last().split(QLatin1Char('='));
    if (lastStep.size() != 2)
        return;
    auto* bar = control<QScrollBar>(lastStep[0]);
    // Both ends are included. Values in between are tried too, since the longest caption need not
    // belong to an end of the range.
    for (int value = bar->minimum(); value <= bar->maximum(); ++value) {
        bar->setValue(value);
        QVERIFY2(fits(), qPrintable(QStringLiteral("\"%1\" is clipped at %2 pixels").arg(shown->text()).arg(shown->width())));
    }
}

void TestWindow::pageLetterAlone_data()
{
    // The page column is the one showing after the key. Where the key must do nothing, it is the
    // page that holds the focused control.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    const auto row = [](const char* name, const char* focus, Qt::Key key, Qt::KeyboardModifiers modifiers, int page) {
        QTest::newRow(name) << focus << int(key) << int(modifiers) << page;
    };
    row("t on a button", "copyrbt", Qt::Key_T, Qt::NoModifier, 2);
    row("g on a button", "copytbbt", Qt::Key_G, Qt::NoModifier, 1);
    row("r on a scroll bar", "chighsb", Qt::Key_R, Qt::NoModifier, 0);
    row("t on a vertical scroll bar", "minsb", Qt::Key_T, Qt::NoModifier, 2);
    row("g on a check box", "Shows", Qt::Key_G, Qt::NoModifier, 1);
    // Shift makes no difference: a capital letter selects the same page as a small one.
    row("T with Shift on a radio button", "irb", Qt::Key_T, Qt::ShiftModifier, 2);
    // With Alt the letter reaches the tabs even from a list, which would keep the plain letter for
    // its own search.
    row("t with Alt on a list", "smcb", Qt::Key_T, Qt::AltModifier, 2);
    // A list takes typed letters to search its items, and keeps them.
    row("t on a list", "cb", Qt::Key_T, Qt::NoModifier, 1);
    row("r on a list", "smcb", Qt::Key_R, Qt::NoModifier, 0);
    // Letters no caption underlines, and the letters with Ctrl, select nothing.
    row("v on a button", "copyrbt", Qt::Key_V, Qt::NoModifier, 4);
    // V is the letter underlined in the caliper's tab, "&Vernier Caliper", so it leads to page 4,
    // here with Alt to get past the list.
    row("v with Alt on a list", "smcb", Qt::Key_V, Qt::AltModifier, 4);
    row("r on the caliper's check box", "jawscb", Qt::Key_R, Qt::NoModifier, 0);
    // No tab underlines X, so the ruler page that holds the button stays in front.
    row("x on a button", "copyrbt", Qt::Key_X, Qt::NoModifier, 0);
    row("Ctrl+T on a button", "copyrbt", Qt::Key_T, Qt::ControlModifier, 0);
}

// The key goes to the window as the keyboard sends it, reaching the focused control first.
void TestWindow::pageLetterAlone()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    auto* target = control(focus);
    // A control on a hidden page cannot take the focus, so its page is brought to the front first.
    window->TabbedNotebook1->setCurrentIndex(pageHolding(*window, focus));
    window->show();
    window->activateWindow();
    // Qt gives keyboard focus only within the active window, so the focus is set after activation
    // and then confirmed before the key is sent.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(window->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window->TabbedNotebook1->currentIndex(), page);
}

void TestWindow::captionsWholeAndUncovered_data()
{
    addPageRows();
}

// In the window's font every caption beside a control (labels, check boxes,
// radio buttons) shows whole: its text fits its control, stays on the page,
// and no control drawn over it covers it.
void TestWindow::captionsWholeAndUncovered()
{
    QFETCH(int, page);
    window->show();
    window->TabbedNotebook1->setCurrentIndex(page);
    QWidget* shown = window->TabbedNotebook1->currentWidget();
    // Qt lists direct children in stacking order, lowest first. The covering check below depends
    // on that order.
    const QList<QWidget*> controls = shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* caption = controls[i];
        auto* label = qobject_cast<QLabel*>(caption);
        // Skips hidden captions as well as controls of other kinds, so only what the user can see
        // on this page is measured.
        if (!caption->isVisible() || !(label || qobject_cast<QCheckBox*>(caption) || qobject_cast<QRadioButton*>(caption)))
            continue;
        const QString name = caption->objectName();
        const bool wraps = label && label->wordWrap();
        // A wrapping label keeps its width and needs enough height for its lines, so the height
        // check is the one that counts. Other captions take the width they ask for and keep their
        // height, so there the width check counts.
        const QRect text(caption->pos(), wraps ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : QSize(caption->sizeHint().width(), caption->height()));
        QVERIFY2(text.width() <= caption->width(), qPrintable(name + QStringLiteral(" is too narrow for its text")));
        QVERIFY2(text.height() <= caption->height(), qPrintable(name + QStringLiteral(" is too low for its lines")));
        // QRect::right() is the last pixel inside the rectangle, hence the strict comparison with
        // the page width.
        QVERIFY2(text.right() < shown->width(), qPrintable(name + QStringLiteral(" runs off the page")));
        // Controls made later are drawn over it.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[j]->isVisible() || !controls[j]->geometry().intersects(text),
                     qPrintable(name + QStringLiteral(" is covered by ") + controls[j]->objectName()));
    }
}

// Opened from the About window, the agreement viewer is its child and modal
// over it: the About window takes no click until the viewer has closed.
void TestWindow::viewerStacksOverAboutWindow()
{
    // The About window as the program makes it when it first shows it, and
    // the viewer it makes for "View License Agreement".
    Taboutboxp about;
    Tlicensefrm& viewer = about.agreementViewer();
    QCOMPARE(viewer.parentWidget(), &about);
    // A widget with a parent is normally drawn inside it; the viewer has to be a window of its own
    // in spite of its parent.
    QVERIFY(viewer.isWindow());
    // open() returns at once, unlike exec(), so the test can go on clicking in the window.
    about.open();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto clickOn = [&about](const char* name) {
        // The click is sent to the native window at the target's centre, as a real mouse click
        // would be. Qt then applies its modal blocking, which an event sent straight to the widget
        // would bypass.
        QWidget* target = about.findChild<QWidget*>(QString::fromLatin1(name));
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {}, target->mapTo(&about, target->rect().center()));
    };
    // A failed check inside the lambda leaves only the lambda, not the test. This flag is set
    // after the checks there, so the outer test can tell that they were all reached.
    bool checked = false;
    // The click that opens the viewer does not return until the viewer closes, so these checks
    // must be queued first and run while it is open.
    QTimer::singleShot(0, this, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QCOMPARE(QApplication::activeModalWidget(), &viewer);
        QCOMPARE(viewer.windowModality(), Qt::ApplicationModal);
        QCOMPARE(viewer.windowHandle()->transientParent(), about.windowHandle());
        clickOn("Panel2"); // the background, which closes the About window when it takes clicks
        QVERIFY(about.isVisible());
        checked = true;
        // Closing the viewer ends its modal loop and lets the click on "Licenselb" below return.
        viewer.findChild<QAbstractButton*>(QStringLiteral("okbt2"))->click();
    });
    clickOn("Licenselb");
    QVERIFY(checked);
    QVERIFY(!viewer.isVisible());
    QVERIFY(about.isVisible());
    // The same click that was blocked earlier now closes the About window, which shows that it was
    // the viewer that held it back.
    clickOn("Panel2");
    QVERIFY(!about.isVisible());
}

void TestWindow::pageOrigin_data()
{
    addPageRows();
}

// The layout's coordinates count from (4, 30) in the notebook, below its tabs.
void TestWindow::pageOrigin()
{
    QFETCH(int, page);
    window->show();
    window->TabbedNotebook1->setCurrentIndex(page);
    QWidget* shown = window->TabbedNotebook1->currentWidget();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(shown->mapTo(window->TabbedNotebook1, QPoint(0, 0)), QPoint(4, 30));
    // The page fills the 609 by 444 notebook less its margins: 609 - 4 - 4 = 601 wide and 444 - 30
    // - 4 = 410 high.
    QCOMPARE(shown->size(), QSize(601, 410));
    const QRect tabs = window->TabbedNotebook1->tabBar()->geometry();
    // Both rectangles are in notebook coordinates, so the tab row must end above row 30, where the
    // page begins.
    QVERIFY2(tabs.bottom() < 30, "the tabs reach into the page");
}

// The window grows by the status bar alone: menu bar and notebook stay where they were.
void TestWindow::statusBarBelowTheNotebook()
{
    window->show();
    // The heights of the menu bar and status bar depend on font and style, so they are taken from
    // the size hints instead of being fixed numbers.
    const int menuHeight = window->menuBar()->sizeHint().height();
    QStatusBar* bar = window->statusBar();
    QCOMPARE(window->centralWidget()->geometry(), QRect(0, menuHeight, 623, 460));
    QCOMPARE(bar->geometry(), QRect(0, menuHeight + 460, 623, bar->sizeHint().height()));
    QCOMPARE(window->size(), QSize(623, menuHeight + 460 + bar->sizeHint().height()));
    QVERIFY(!bar->isSizeGripEnabled());
    QCOMPARE(window->readinglb->parentWidget(), bar);
    // The reading label must be really visible, not just present, which needs the window to be
    // shown.
    QVERIFY(window->readinglb->isVisible());
}

void TestWindow::statusBarStatesShowingPagesReading_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QString>("reading");
    // An empty list means no page switch at all, so this row checks the text set at start-up.
    QTest::newRow("start-up, balance") << QList<int>{} << "Balance reads 50.00 g";
    QTest::newRow("ruler") << QList<int>{0} << "Marker reads 36.1 mm";
    QTest::newRow("cylinder") << QList<int>{1} << "Liquid level reads 32.9 mL";
    // Selecting the balance redraws the hidden ruler: its reading waits.
    QTest::newRow("ruler, then balance") << QList<int>{0, 2} << "Balance reads 50.00 g";
    QTest::newRow("cylinder, then ruler") << QList<int>{1, 0} << "Marker reads 36.1 mm";
    QTest::newRow("ruler, then cylinder") << QList<int>{0, 1} << "Liquid level reads 32.9 mL";
    QTest::newRow("caliper") << QList<int>{4} << "Caliper reads 23.4 mm";
    // Returning to the balance must bring back its own reading, although nothing on that page has
    // changed meanwhile.
    QTest::newRow("caliper, then balance") << QList<int>{4, 2} << "Balance reads 50.00 g";
}

void TestWindow::statusBarStatesShowingPagesReading()
{
    QFETCH(QList<int>, pages);
    QFETCH(QString, reading);
    for (int page : pages)
        window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(window->readinglb->text(), reading);
}

void TestWindow::statusBarFollowsEveryRedraw()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    auto* marker = window->rulerPage->findChild<QScrollBar*>(QStringLiteral("rlensb"));
    // Four steps to the right take the reading from 36.1 to 36.9 mm, about 0.2 mm each. The status
    // bar has to follow changes made by key as well as by page switches.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(marker, Qt::Key_Right);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Marker reads 36.9 mm"));
    window->rulerPage->findChild<QCheckBox*>(QStringLiteral("Smarkcb"))->click();
    // With the marker switched off there is nothing to read, so a notice replaces the number.
    QCOMPARE(window->readinglb->text(), QStringLiteral("No marker shown"));

    window->TabbedNotebook1->setCurrentIndex(1);
    // 130 is the bottom end of this bar. Larger values mean a lower liquid level, so the reading
    // falls from 32.9 to 30.4 mL.
    window->cylinderPage->findChild<QScrollBar*>(QStringLiteral("minsb"))->setValue(130);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Liquid level reads 30.4 mL"));
    // A change on the balance page while the cylinder shows leaves the status bar alone.
    window->balancePage->midsb()->setValue(7);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Liquid level reads 30.4 mL"));
    // The change made while the page was hidden appears now: 7 steps of 10 g are 70 g.
    window->TabbedNotebook1->setCurrentIndex(2);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Balance reads 70.00 g"));
    window->balancePage->findChild<QCheckBox*>(QStringLiteral("Shows"))->click();
    QCOMPARE(window->readinglb->text(), QStringLiteral("No riders shown"));
}

// Hovering a menu item sends the window the item's (empty) status tip; the
// reading stays in view.
void TestWindow::menuHoverKeepsReading()
{
    window->show();
    // A non-empty message in a status bar hides the ordinary widgets in it, so both the message
    // and the label's visibility are checked afterwards.
    QStatusTipEvent tip{QString()};
    QCoreApplication::sendEvent(window.get(), &tip);
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    QVERIFY(window->readinglb->isVisible());
    QCOMPARE(window->readinglb->text(), QStringLiteral("Balance reads 50.00 g"));
}

void TestWindow::newRandomReading_data()
{
    QTest::addColumn<bool>("highest");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("reading");
    // Lowest and highest refer to the number drawn, not to the reading. On the cylinder the lowest
    // draw gives the higher level, 39.6 mL, because its bar counts downwards. The balance's
    // highest draw is 500 + 100 + 9.99 = 609.99 g.
    const struct {
        int page;
        const char* lowest;
        const char* highest;
    } pages[] = {
        {0, "Marker reads 0.1 mm", "Marker reads 99.9 mm"},
        {1, "Liquid level reads 39.6 mL", "Liquid level reads 30.4 mL"},
        {2, "Balance reads 0.00 g", "Balance reads 609.99 g"},
        {4, "Caliper reads 0.0 mm", "Caliper reads 150.0 mm"},
    };
    // Four pages, two routes and two draws give 16 rows.
    for (const auto& p : pages)
        for (bool byKey : {true, false}) {
            const char* route = byKey ? "F5" : "File menu";
            QTest::addRow("page %d, lowest draw, %s", p.page, route) << false << byKey << p.page << p.lowest;
            QTest::addRow("page %d, highest draw, %s", p.page, route) << true << byKey << p.page << p.highest;
        }
}

// F5 and the menu item draw from the window's random source and set the page
// showing to the reading drawn: its picture changes and the status bar says
// what it reads now.
void TestWindow::newRandomReading()
{
    QFETCH(bool, highest);
    QFETCH(bool, byKey);
    QFETCH(int, page);
    QFETCH(QString, reading);
    // Replaces the window from init() with one whose random source is fixed. For a bound of 10 it
    // returns 9 or 0, the ends of the range 0 to 9, so each reading can be foretold.
    window = std::make_unique<TScalec>(nullptr, [highest](int bound) { return highest ? bound - 1 : 0; });
    window->show();
    QApplication::setActiveWindow(window.get());
    // A shortcut such as F5 is delivered only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Switching pages can redraw the ruler or the cylinder, so it comes before the pictures are
    // taken; only the new reading can then account for a difference.
    window->TabbedNotebook1->setCurrentIndex(page);
    // The order follows the page indexes, since the final loop compares the position in this array
    // with the page showing.
    TImage* const images[] = {window->rulerPage->rulerim(), window->cylinderPage->minim(),
                              window->balancePage->beamim(), window->thermometerPage->thermim(),
                              window->caliperPage->calim()};
    QImage before[std::size(images)];
    for (std::size_t i = 0; i < std::size(images); ++i)
        before[i] = pictureOf(images[i]);

    if (byKey)
        QTest::keyClick(window.get(), Qt::Key_F5);
    else
        window->NewRandom1->trigger();
    QCOMPARE(window->readinglb->text(), reading);
    // The two sides must agree for each picture: the page showing has to change and the other four
    // must stay as they were.
    for (int i = 0; i < int(std::size(images)); ++i)
        QVERIFY2((pictureOf(images[i]) != before[i]) == (i == page), qPrintable(QStringLiteral("page %1").arg(i)));
}

// Creates the application object, runs the tests and returns their result. The moc file is
// included below because a Q_OBJECT class defined in a source file needs its generated code in the
// same unit.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
