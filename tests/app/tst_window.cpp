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
#include <QFontDialog>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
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
    QCOMPARE(file.size(), 3);
    QCOMPARE(file[0]->text(), QStringLiteral("&Copy"));
    QCOMPARE(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QVERIFY(file[1]->isSeparator());
    QCOMPARE(file[2]->text(), QStringLiteral("E&xit"));
    QVERIFY(file[2]->shortcut().isEmpty());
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

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
