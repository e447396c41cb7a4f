// The thermometer page in the main window: its tab, its letter, its redraw on
// a page switch, its reading in the status bar and its new random reading.

#include "app/tscalec.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"
#include "thermometer/thermometerpage.h"

#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Zero-based tab index, used both to switch to the page and as the place the tab is expected at;
// window->thermometerPage is the page widget itself.
constexpr int thermometerPage = 3;

// Stops at the first pixel that is not white. A bitmap with no pixels counts as white, so only the
// negated check also proves that there is a picture.
bool allWhite(const TBitmap& bitmap)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.pixel(x, y) != clWhite)
                return false;
    return true;
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so no page, level or unit
// chosen in one carries over to the next.
class TestThermometerTab : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabAfterTheOthers();
    void fiveTabsFit();
    void altHShowsThePage();
    void pageSwitches_data();
    void pageSwitches();
    void statusBarFollowsThePage();
    void newRandomReading_data();
    void newRandomReading();

private:
    // Shows the window and waits until it is active, which shortcuts such as Alt+H and F5 need
    // before simulated keys reach them.
    void showActive();

    // Built hidden by init; newRandomReading replaces it with one that has a fixed random source.
    std::unique_ptr<TScalec> window;
};

void TestThermometerTab::init()
{
    window = std::make_unique<TScalec>();
}

void TestThermometerTab::cleanup()
{
    window.reset();
}

void TestThermometerTab::showActive()
{
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// The fourth tab, with a letter of its own; the window still opens on the balance.
void TestThermometerTab::tabAfterTheOthers()
{
    QTabWidget* notebook = window->TabbedNotebook1;
    QCOMPARE(notebook->indexOf(window->thermometerPage), thermometerPage);
    QCOMPARE(notebook->tabText(thermometerPage), QStringLiteral("T&hermometer"));
    QCOMPARE(notebook->currentIndex(), 2);
    // Equal letters collapse in the set, so two tabs sharing one, or two without any, would leave
    // it smaller than the tab count.
    QSet<QKeySequence> letters;
    for (int page = 0; page < notebook->count(); ++page)
        letters.insert(QKeySequence::mnemonic(notebook->tabText(page)));
    QCOMPARE(letters.size(), notebook->count());
    // The page has not been shown yet, so nothing may have been drawn on it.
    QVERIFY(allWhite(window->thermometerPage->thermim()->Canvas().bitmap()));
}

// With the caliper's tab after it, every tab shows whole in the notebook's width.
void TestThermometerTab::fiveTabsFit()
{
    QTabWidget* notebook = window->TabbedNotebook1;
    QCOMPARE(notebook->tabText(notebook->count() - 1), QStringLiteral("&Vernier Caliper"));
    // The tab rectangles are measured only once the window is on screen and laid out.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTabBar* tabs = notebook->tabBar();
    QVERIFY2(tabs->sizeHint().width() <= notebook->width(), qPrintable(QString::number(tabs->sizeHint().width())));
    for (int page = 0; page < notebook->count(); ++page) {
        const QRect tab = tabs->tabRect(page);
        // QRect::right() is left + width - 1, so a tab filling a bar 400 wide ends at 399 and
        // passes.
        QVERIFY(tab.left() >= 0 && tab.right() < tabs->width());
        // The ampersand only marks the letter and is not drawn, so it is left out of the measured
        // text.
        QVERIFY(tab.width() >= tabs->fontMetrics().horizontalAdvance(notebook->tabText(page).remove(u'&')));
    }
}

void TestThermometerTab::altHShowsThePage()
{
    showActive();
    // A page switch redraws by clicking the page's draw button, so counting its clicks counts the
    // redraws.
    QSignalSpy redraws(window->thermometerPage->tdrawbt(), &QAbstractButton::clicked);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    QCOMPARE(window->TabbedNotebook1->currentIndex(), thermometerPage);
    QCOMPARE(redraws.count(), 1);
    QVERIFY(!allWhite(window->thermometerPage->thermim()->Canvas().bitmap()));
    QCOMPARE(window->readinglb->text(), QStringLiteral("Thermometer reads 32.4 °C"));
}

void TestThermometerTab::pageSwitches_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("thermometerRedraws");
    QTest::addColumn<int>("rulerRedraws");
    QTest::addColumn<int>("cylinderRedraws");
    // Pages are 0 ruler, 1 cylinder, 2 balance, 3 thermometer. The last three columns are the
    // expected clicks; going to the balance expects one on the ruler's button.
    QTest::newRow("balance to thermometer") << 2 << 3 << 1 << 0 << 0;
    QTest::newRow("cylinder to thermometer") << 1 << 3 << 1 << 0 << 0;
    QTest::newRow("thermometer to balance") << 3 << 2 << 0 << 1 << 0;
    QTest::newRow("thermometer to cylinder") << 3 << 1 << 0 << 0 << 1;
}

// Switching to the thermometer redraws it alone; leaving it redraws as the
// other pages' switches always have.
void TestThermometerTab::pageSwitches()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, thermometerRedraws);
    QFETCH(int, rulerRedraws);
    QFETCH(int, cylinderRedraws);
    window->TabbedNotebook1->setCurrentIndex(from);
    // The spies start after the switch to the starting page, so a redraw made by that switch is
    // not counted.
    QSignalSpy thermometer(window->thermometerPage->tdrawbt(), &QAbstractButton::clicked);
    QSignalSpy ruler(window->rulerPage->plotrbt(), &QAbstractButton::clicked);
    QSignalSpy cylinder(window->cylinderPage->cdrawbt(), &QAbstractButton::clicked);
    window->TabbedNotebook1->setCurrentIndex(to);
    QCOMPARE(thermometer.count(), thermometerRedraws);
    QCOMPARE(ruler.count(), rulerRedraws);
    QCOMPARE(cylinder.count(), cylinderRedraws);
}

// The status bar shows the thermometer's reading while its page shows, and a
// change on the hidden page waits until the page comes back.
void TestThermometerTab::statusBarFollowsThePage()
{
    window->TabbedNotebook1->setCurrentIndex(thermometerPage);
    QScrollBar* level = window->thermometerPage->levelsb();
    // The two ends of the scroll bar, 0 and 300, stand for -10 and 110 °C. In Fahrenheit that is
    // -10 * 1.8 + 32 = 14 and 110 * 1.8 + 32 = 230.
    level->setValue(0);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Thermometer reads -10.0 °C"));
    window->thermometerPage->findChild<QAbstractButton*>(QStringLiteral("brb"))->click();
    QCOMPARE(window->readinglb->text(), QStringLiteral("Thermometer reads -10.0 °C (14.0 °F)"));
    window->TabbedNotebook1->setCurrentIndex(2);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Balance reads 50.00 g"));
    // Moved while the balance shows: the label must keep the balance's text now and pick up the
    // new level on the switch back.
    level->setValue(300);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Balance reads 50.00 g"));
    window->TabbedNotebook1->setCurrentIndex(thermometerPage);
    QCOMPARE(window->readinglb->text(), QStringLiteral("Thermometer reads 110.0 °C (230.0 °F)"));
    window->thermometerPage->findChild<QAbstractButton*>(QStringLiteral("showlcb"))->click();
    QCOMPARE(window->readinglb->text(), QStringLiteral("No liquid shown"));
}

void TestThermometerTab::newRandomReading_data()
{
    QTest::addColumn<bool>("highest");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("reading");
    QTest::newRow("lowest draw, F5") << false << true << "Thermometer reads -10.0 °C";
    QTest::newRow("highest draw, File menu") << true << false << "Thermometer reads 110.0 °C";
}

// F5 and the menu item move the liquid to a level drawn from the window's
// random source, anywhere from the lowest mark to the highest.
void TestThermometerTab::newRandomReading()
{
    QFETCH(bool, highest);
    QFETCH(bool, byKey);
    QFETCH(QString, reading);
    // Takes the place of init's window. The source is given an exclusive bound, so 0 and bound - 1
    // are its extreme draws; highest is captured by value because the window outlives this
    // function's locals.
    window = std::make_unique<TScalec>(nullptr, [highest](int bound) { return highest ? bound - 1 : 0; });
    showActive();
    window->TabbedNotebook1->setCurrentIndex(thermometerPage);
    // Taken after the page switch has drawn the starting level, and as a deep copy, so later
    // drawing on the canvas cannot change it.
    const QImage before = window->thermometerPage->thermim()->Canvas().bitmap().image().copy();
    if (byKey)
        QTest::keyClick(window.get(), Qt::Key_F5);
    else
        window->NewRandom1->trigger();
    QCOMPARE(window->readinglb->text(), reading);
    // The label alone could change without a redraw, so the picture is compared as well.
    QVERIFY(window->thermometerPage->thermim()->Canvas().bitmap().image() != before);
}

QTEST_MAIN(TestThermometerTab)
#include "tst_thermometertab.moc"
