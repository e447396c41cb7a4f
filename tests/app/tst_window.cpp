#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "canvas/textmeasure.h"
#include "controls/framing.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"
#include "ruler/rulerrenderer.h"

#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

bool allWhite(const TBitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.pixel(x, y) != clWhite)
                return false;
    return true;
}

QImage pictureOf(TImage* image)
{
    return image->Canvas().bitmap().image().copy();
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame();
    void notebook();
    void menus();
    void startUpState();
    void pageSwitch_data();
    void pageSwitch();
    void selectingShownPageRunsNothing();
    void balanceSurvivesPageSwitches();
    void activatedOncePerRun();
    void numberFontMovesRulerNumbersAtItsNextRedraw();
    void statusBarBelowTheNotebook();
    void statusBarStatesShowingPagesReading_data();
    void statusBarStatesShowingPagesReading();
    void statusBarFollowsEveryRedraw();
    void menuHoverKeepsReading();
    void newRandomReading_data();
    void newRandomReading();

private:
    std::unique_ptr<TScalec> window;
};

void TestWindow::init()
{
    window = std::make_unique<TScalec>();
}

void TestWindow::cleanup()
{
    window.reset();
}

void TestWindow::frame()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Pondaril"));
    QCOMPARE(window->centralWidget()->size(), QSize(623, 409));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(254, 253, 199));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(std::abs(window->geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(window->geometry().center().y() - screen.center().y()) <= 1);
    const QFont font = window->font();
    QCOMPARE(font.pixelSize(), 16);
    QCOMPARE(font.weight(), QFont::Bold);
    QCOMPARE(font.family(), windowFont().toQFont().family());
}

void TestWindow::notebook()
{
    QTabWidget* notebook = window->TabbedNotebook1;
    QCOMPARE(notebook->geometry(), QRect(8, 8, 609, 393));
    QCOMPARE(notebook->count(), 3);
    QCOMPARE(notebook->tabText(0), QStringLiteral("&Ruler"));
    QCOMPARE(notebook->tabText(1), QStringLiteral("&Graduated Cylinder/Burrette"));
    QCOMPARE(notebook->tabText(2), QStringLiteral("&Triple Beam Balance"));
    QCOMPARE(notebook->currentIndex(), 2);
    QCOMPARE(notebook->tabBar()->font().pixelSize(), 11);
    QCOMPARE(notebook->tabBar()->font().weight(), QFont::Normal);
}

void TestWindow::menus()
{
    const QList<QAction*> top = window->menuBar()->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->text(), QStringLiteral("&File"));
    QCOMPARE(top[1], window->About1);
    QCOMPARE(window->About1->text(), QStringLiteral("About"));
    QVERIFY(!window->About1->menu());
    const QList<QAction*> file = window->File1->actions();
    QCOMPARE(file.size(), 6);
    QCOMPARE(file[0]->text(), QStringLiteral("&Copy"));
    QCOMPARE(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QVERIFY(file[1]->isSeparator());
    QCOMPARE(file[2], window->NewRandom1);
    QCOMPARE(file[2]->text(), QStringLiteral("&New Random Reading"));
    QCOMPARE(file[2]->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(file[3], window->CopyAnswer1);
    QCOMPARE(file[3]->text(), QStringLiteral("Copy &Answer"));
    QCOMPARE(file[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    QVERIFY(file[4]->isSeparator());
    QCOMPARE(file[5]->text(), QStringLiteral("E&xit"));
    QVERIFY(file[5]->shortcut().isEmpty());
}

void TestWindow::startUpState()
{
    QCOMPARE(window->balancePage->midsb()->value(), 5);
    QVERIFY(!allWhite(window->balancePage->beamim()->Canvas().bitmap()));
    QVERIFY(!allWhite(window->rulerPage->rulerim()->Canvas().bitmap()));
    // The cylinder's bitmap exists, in the window font, but is not drawn yet.
    CylinderPage* cylinder = window->cylinderPage;
    QVERIFY(cylinder->minim()->hasBitmap());
    QVERIFY(allWhite(cylinder->minim()->Canvas().bitmap()));
    QCOMPARE(cylinder->minim()->Canvas().Font, windowFont());
    QCOMPARE(cylinder->Font1, windowFont());
    QCOMPARE(cylinder->gridorigin, 0);
    QCOMPARE(cylinder->griddir, 1);
    // The liquid-colour swatch: grey 0xB0B0B0 inside a black frame.
    const TBitmap& swatch = cylinder->sim()->Canvas().bitmap();
    QCOMPARE(swatch.pixel(12, 12), TColor(11579568));
    QCOMPARE(swatch.pixel(0, 0), clBlack);
    QCOMPARE(swatch.pixel(24, 24), clBlack);
    QCOMPARE(cylinder->csb()->value(), 11);
}

void TestWindow::pageSwitch_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("rulerRedraws");
    QTest::addColumn<int>("cylinderRedraws");
    QTest::newRow("balance to ruler") << 2 << 0 << 1 << 0;
    QTest::newRow("balance to cylinder") << 2 << 1 << 0 << 1;
    QTest::newRow("ruler to balance") << 0 << 2 << 1 << 0;
    QTest::newRow("cylinder to ruler") << 1 << 0 << 1 << 0;
}

void TestWindow::pageSwitch()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, rulerRedraws);
    QFETCH(int, cylinderRedraws);
    window->TabbedNotebook1->setCurrentIndex(from);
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
    window->TabbedNotebook1->setCurrentIndex(2);
    QCOMPARE(ruler.count(), 0);
    QCOMPARE(cylinder.count(), 0);
}

void TestWindow::balanceSurvivesPageSwitches()
{
    const QImage balance = pictureOf(window->balancePage->beamim());
    const QImage ruler = pictureOf(window->rulerPage->rulerim());
    QSignalSpy balanceRedraws(window->balancePage->plottbbt(), &QAbstractButton::clicked);
    for (int page : {0, 1, 2, 1, 0, 2})
        window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(balanceRedraws.count(), 0);
    QCOMPARE(pictureOf(window->balancePage->beamim()), balance);
    QCOMPARE(pictureOf(window->rulerPage->rulerim()), ruler);
}

void TestWindow::activatedOncePerRun()
{
    QSignalSpy activated(window.get(), &TScalec::activated);
    window->show();
    for (int i = 0; i < 3; ++i) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window.get(), &activate);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(window.get(), &deactivate);
    }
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
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 24, QFont::Bold));
        dialog->accept();
    });
    window->cylinderPage->findChild<QAbstractButton*>(QStringLiteral("Fontbt"))->click();
    const TFont chosen = window->cylinderPage->Font1;
    QCOMPARE(chosen.Height, -32);
    QCOMPARE(pictureOf(window->rulerPage->rulerim()), before);

    window->TabbedNotebook1->setCurrentIndex(0);
    TBitmap expected(579, 147);
    drawRuler(RulerInputs{}, expected.Canvas(), TextMeasure(chosen));
    QCOMPARE(pictureOf(window->rulerPage->rulerim()), expected.image());
    QVERIFY(pictureOf(window->rulerPage->rulerim()) != before);
    QCOMPARE(window->rulerPage->rulerim()->Canvas().Font, TFont{});
}

// The window grows by the status bar alone: menu bar and notebook stay where they were.
void TestWindow::statusBarBelowTheNotebook()
{
    window->show();
    const int menuHeight = window->menuBar()->sizeHint().height();
    QStatusBar* bar = window->statusBar();
    QCOMPARE(window->centralWidget()->geometry(), QRect(0, menuHeight, 623, 409));
    QCOMPARE(bar->geometry(), QRect(0, menuHeight + 409, 623, bar->sizeHint().height()));
    QCOMPARE(window->size(), QSize(623, menuHeight + 409 + bar->sizeHint().height()));
    QVERIFY(!bar->isSizeGripEnabled());
    QCOMPARE(window->readinglb->parentWidget(), bar);
    QVERIFY(window->readinglb->isVisible());
}

void TestWindow::statusBarStatesShowingPagesReading_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QString>("reading");
    QTest::newRow("start-up, balance") << QList<int>{} << "Balance reads 50.00 g";
    QTest::newRow("ruler") << QList<int>{0} << "Marker reads 36.2";
    QTest::newRow("cylinder") << QList<int>{1} << "Liquid level reads 32.9";
    // Selecting the balance redraws the hidden ruler: its reading waits.
    QTest::newRow("ruler, then balance") << QList<int>{0, 2} << "Balance reads 50.00 g";
    QTest::newRow("cylinder, then ruler") << QList<int>{1, 0} << "Marker reads 36.2";
    QTest::newRow("ruler, then cylinder") << QList<int>{0, 1} << "Liquid level reads 32.9";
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
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(marker, Qt::Key_Right);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Marker reads 37.0"));
    window->rulerPage->findChild<QCheckBox*>(QStringLiteral("Smarkcb"))->click();
    QCOMPARE(window->readinglb->text(), QStringLiteral("No marker shown"));

    window->TabbedNotebook1->setCurrentIndex(1);
    window->cylinderPage->findChild<QScrollBar*>(QStringLiteral("minsb"))->setValue(130);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Liquid level reads 30.4"));
    // A change on the balance page while the cylinder shows leaves the status bar alone.
    window->balancePage->midsb()->setValue(7);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Liquid level reads 30.4"));
    window->TabbedNotebook1->setCurrentIndex(2);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Balance reads 70.00 g"));
}

// Hovering a menu item sends the window the item's (empty) status tip; the
// reading stays in view.
void TestWindow::menuHoverKeepsReading()
{
    window->show();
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
    const struct {
        int page;
        const char* lowest;
        const char* highest;
    } pages[] = {
        {0, "Marker reads 0.0", "Marker reads 100.0"},
        {1, "Liquid level reads 39.6", "Liquid level reads 30.4"},
        {2, "Balance reads 0.00 g", "Balance reads 610.00 g"},
    };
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
    window = std::make_unique<TScalec>(nullptr, [highest](int bound) { return highest ? bound - 1 : 0; });
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->TabbedNotebook1->setCurrentIndex(page);
    TImage* const images[] = {window->rulerPage->rulerim(), window->cylinderPage->minim(),
                              window->balancePage->beamim()};
    QImage before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = pictureOf(images[i]);

    if (byKey)
        QTest::keyClick(window.get(), Qt::Key_F5);
    else
        window->NewRandom1->trigger();
    QCOMPARE(window->readinglb->text(), reading);
    for (int i = 0; i < 3; ++i)
        QVERIFY2((pictureOf(images[i]) != before[i]) == (i == page), qPrintable(QStringLiteral("page %1").arg(i)));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
