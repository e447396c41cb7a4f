/*
 * Drives a real main window through its copy commands and checks what lands on the clipboard
 * against the pixels of the page's own picture. A fresh window is built for each data row, and
 * three private helpers turn a page number into that page's picture, copy size and selection
 * frame, so one test body can serve all three pages. Some tests go through the system clipboard,
 * while those that count copies or must see nothing copied hand the window's copier a fake one
 * first. Tests that send shortcuts also show and activate the window beforehand.
 */
#include "exportfixtures.h"
#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "controls/tshape.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QAbstractButton>
#include <QMenu>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// The three ways a copy is started in pageCopy. Each row of that test picks one.
enum class Route { CopyButton, FileMenu, PopupMenu };

} // namespace

// Lets a Route travel in a test data column, which stores its values as QVariant. It has to stand
// at global scope, because it specialises a Qt template.
Q_DECLARE_METATYPE(Route)

// Copying from the main window: its copy commands, menus and shortcut, the
// drag selection on its pictures and page switches in mid-drag.
class TestWindowCopy : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every data row, not once per test function, so
    // settings, drags and clipboard counts can't leak from one row into the next.
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table for the slot of the same name without the
    // ending, which then runs once per row. Renaming one without the other breaks that link.
    void pageCopy_data();
    void pageCopy();
    void copySizeFollowsSettings_data();
    void copySizeFollowsSettings();
    void settingChangeAfterCopyLeavesCopy();
    void ctrlCCopiesShowingPage();
    void popupMenuItem();
    void dragOnEachPicture_data();
    void dragOnEachPicture();
    void pageSwitchEndsSelection();
    void emptySelectionKeepsClipboard_data();
    void emptySelectionKeepsClipboard();
    void copyAnswer_data();
    void copyAnswer();

private:
    // These three helpers index plain arrays without a range check, so page must be 0 (ruler), 1
    // (cylinder) or 2 (balance). The order has to match the tab order, since the same number goes
    // to setCurrentIndex.
    TImage* pageImage(int page) const;
    QSize pageCopySize(int page) const;
    TShape* pageFrame(int page) const;

    std::unique_ptr<TScalec> window;
    // Outlives the window in every test, because cleanup destroys the window first. It takes part
    // only after a test passes it to copier.setClipboard; the counts are then read back from this
    // same object.
    FakeClipboard clipboard;
};

void TestWindowCopy::init()
{
    window = std::make_unique<TScalec>();
    // The test object is shared by all rows, so the call count and held content of the previous
    // row must be cleared here.
    clipboard = {};
}

void TestWindowCopy::cleanup()
{
    window.reset();
}

TImage* TestWindowCopy::pageImage(int page) const
{
    TImage* images[] = {window->rulerPage->rulerim(), window->cylinderPage->minim(), window->balancePage->beamim()};
    return images[page];
}

QSize TestWindowCopy::pageCopySize(int page) const
{
    const QSize sizes[] = {window->rulerPage->copySize(), window->cylinderPage->copySize(),
                           window->balancePage->copySize()};
    return sizes[page];
}

TShape* TestWindowCopy::pageFrame(int page) const
{
    DragSelection* selections[] = {window->rulerimSelection, window->minimSelection, window->beamimSelection};
    return selections[page]->frame();
}

void TestWindowCopy::pageCopy_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Route>("route");
    const char* pages[] = {"ruler", "cylinder", "balance"};
    for (int page = 0; page < 3; ++page) {
        QTest::addRow("%s, copy button", pages[page]) << page << Route::CopyButton;
        QTest::addRow("%s, File > Copy", pages[page]) << page << Route::FileMenu;
        QTest::addRow("%s, pop-up Copy", pages[page]) << page << Route::PopupMenu;
    }
}

void TestWindowCopy::pageCopy()
{
    QFETCH(int, page);
    QFETCH(Route, route);
    window->TabbedNotebook1->setCurrentIndex(page);
    fillWithPattern(pageImage(page));
    QAbstractButton* buttons[] = {window->rulerPage->copyrbt(), window->cylinderPage->Copybt(),
                                  window->balancePage->copytbbt()};
    // The spy shows that the menu routes work by clicking the page's own button: a count of 1 is
    // expected whichever route the row takes, so a menu action that copied directly, or clicked
    // twice, would fail.
    QSignalSpy clicked(buttons[page], &QAbstractButton::clicked);
    switch (route) {
    case Route::CopyButton:
        buttons[page]->click();
        break;
    case Route::FileMenu:
        window->Copy1->trigger();
        break;
    case Route::PopupMenu:
        window->Copy2->trigger();
        break;
    }
    QCOMPARE(clicked.count(), 1);
    const QSize size = pageCopySize(page);
    // The expected copy is the top left part of the bitmap, cut to the page's copy size, not
    // necessarily the whole bitmap.
    QCOMPARE(clipboardPicture(), pageImage(page)->Bitmap().image().copy(QRect(QPoint(0, 0), size)));
    if (page == 2)
        QCOMPARE(size, QSize(592, 225));
}

void TestWindowCopy::copySizeFollowsSettings_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ruler at start") << 0 << QStringList{} << QSize(570, 120);
    // The ruler and cylinder sizes are the bar values plus 20 in each direction: 50 by 50 gives 70
    // by 70 here, and 315 by 73 gives 335 by 93 further down.
    QTest::newRow("ruler smallest") << 0 << QStringList{"rwsb=50", "rhsb=50"} << QSize(70, 70);
    // Settings are applied from left to right, so the later values win: the ruler shrinks to 50 by
    // 50 and then grows back to 550 by 100. This catches a copy size that only follows the bars
    // downwards.
    QTest::newRow("ruler back to largest") << 0 << QStringList{"rwsb=50", "rhsb=50", "rwsb=550", "rhsb=100"}
                                           << QSize(570, 120);
    QTest::newRow("ruler between") << 0 << QStringList{"rwsb=315", "rhsb=73"} << QSize(335, 93);
    QTest::newRow("cylinder at start") << 1 << QStringList{} << QSize(120, 170);
    QTest::newRow("cylinder smallest") << 1 << QStringList{"cwidthsb=10", "chighsb=100"} << QSize(30, 120);
    QTest::newRow("cylinder largest") << 1 << QStringList{"cwidthsb=180", "chighsb=280"} << QSize(200, 300);
    QTest::newRow("balance at start") << 2 << QStringList{} << QSize(592, 225);
    // Moving the riders changes the picture but must leave the copy size alone.
    QTest::newRow("balance, riders moved") << 2 << QStringList{"bigsb=5", "midsb=10", "smsb=1000"} << QSize(592, 225);
}

// The real pictures, drawn by the pages' own handlers as their bars move.
void TestWindowCopy::copySizeFollowsSettings()
{
    QFETCH(int, page);
    QFETCH(QStringList, settings);
    QFETCH(QSize, size);
    window->TabbedNotebook1->setCurrentIndex(page);
    QWidget* pages[] = {window->rulerPage, window->cylinderPage, window->balancePage};
    for (const QString& setting : settings) {
        // Each setting is "object name=value"; the name is looked up among the children of the
        // page under test.
        const QStringList nameAndValue = setting.split(u'=');
        auto* bar = pages[page]->findChild<QScrollBar*>(nameAndValue[0]);
        // Stops at a misspelt or renamed bar with the setting in the message, instead of calling
        // through a null pointer.
        QVERIFY2(bar, qPrintable(setting));
        bar->setValue(nameAndValue[1].toInt());
    }
    window->Copy1->trigger();
    const QImage copied = clipboardPicture();
    QCOMPARE(copied.size(), size);
    QCOMPARE(copied, pageImage(page)->Bitmap().image().copy(QRect(QPoint(0, 0), size)));
    // Equality with the page's bitmap would also hold if nothing had been drawn, so the copy must
    // differ from an all-white picture of the same size.
    QImage blank(size, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QVERIFY(copied != blank);
}

void TestWindowCopy::settingChangeAfterCopyLeavesCopy()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    window->Copy1->trigger();
    const QImage copied = clipboardPicture();
    auto* rhsb = window->rulerPage->findChild<QScrollBar*>(QStringLiteral("rhsb"));
    rhsb->setValue(60);
    // Proves that moving the bar really redrew the picture. Without this, the next comparison
    // would pass even if the copy shared the page's pixels.
    QVERIFY(pageImage(0)->Bitmap().image().copy(QRect(QPoint(0, 0), copied.size())) != copied);
    QCOMPARE(clipboardPicture(), copied);
}

// One activation of the window serves all pages: the first one brings up the
// About window.
void TestWindowCopy::ctrlCCopiesShowingPage()
{
    window->copier.setClipboard(clipboard);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Qt matches shortcuts against the active window, so the key press would go unanswered before
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (int page : {0, 1, 2}) {
        window->TabbedNotebook1->setCurrentIndex(page);
        fillWithPattern(pageImage(page));
        // Zeroed for each page, so that the count below belongs to this key press alone.
        clipboard.calls = 0;
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        // One copy, not two: the pop-up menu's Ctrl+C stays out of the way.
        QCOMPARE(clipboard.calls, 1);
        QCOMPARE(clipboard.held, pageImage(page)->Bitmap().image().copy(QRect(QPoint(0, 0), pageCopySize(page))));
    }
}

void TestWindowCopy::copyAnswer_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("answer");
    // Indexed by page, and valid for the start-up settings, which copyAnswer leaves untouched. A
    // changed default on a page changes its text here.
    const QString answers[] = {"Marker reads 36.1 mm (accept 35.9 to 36.3)",
                               "Liquid level reads 32.9 mL (accept 32.8 to 33.0)",
                               "Balance reads 50.00 g (accept 49.98 to 50.02)"};
    for (int page : {0, 1, 2}) {
        QTest::addRow("page %d, Ctrl+Shift+A", page) << page << true << answers[page];
        QTest::addRow("page %d, File menu", page) << page << false << answers[page];
    }
}

// The key to the picture showing, with the range to accept, and nothing
// else, goes to the clipboard.
void TestWindowCopy::copyAnswer()
{
    QFETCH(int, page);
    QFETCH(bool, byKey);
    QFETCH(QString, answer);
    window->copier.setClipboard(clipboard);
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->TabbedNotebook1->setCurrentIndex(page);
    // Puts a picture on the clipboard first, so that the null picture at the end shows the answer
    // replaced it rather than joined it. This copy and the answer make the two calls counted
    // below.
    window->Copy1->trigger();
    QVERIFY(!clipboard.held.isNull());

    if (byKey)
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    else
        window->CopyAnswer1->trigger();
    QCOMPARE(clipboard.calls, 2);
    QCOMPARE(clipboard.heldText, answer);
    QVERIFY(clipboard.held.isNull());
}

void TestWindowCopy::popupMenuItem()
{
    const QList<QAction*> items = window->copymenu1->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], window->Copy2);
    QCOMPARE(window->Copy2->text(), QStringLiteral("Copy"));
    QCOMPARE(window->Copy2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(items[1], window->CopyPrint2);
    QCOMPARE(window->CopyPrint2->text(), QStringLiteral("Copy for &Print"));
    QCOMPARE(window->CopyPrint2->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

void TestWindowCopy::dragOnEachPicture_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("ruler") << 0;
    QTest::newRow("cylinder") << 1;
    QTest::newRow("balance") << 2;
}

void TestWindowCopy::dragOnEachPicture()
{
    QFETCH(int, page);
    window->TabbedNotebook1->setCurrentIndex(page);
    fillWithPattern(pageImage(page));
    TImage* image = pageImage(page);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(image, QPoint(20, 15));
    TShape* frame = pageFrame(page);
    QCOMPARE(frame->parentWidget(), image->parentWidget());
    // The drag from (10, 10) to (20, 15) gives a frame 10 wide and 5 high: the end point itself is
    // not included. The picture's position is added because the frame is a sibling of the picture,
    // not its child.
    QCOMPARE(frame->geometry(), QRect(image->x() + 10, image->y() + 10, 10, 5));
    // isVisibleTo asks whether the frame itself is unhidden. Plain isVisible would be false
    // throughout, as this test never shows the window.
    for (int otherPage = 0; otherPage < 3; ++otherPage)
        QCOMPARE(pageFrame(otherPage)->isVisibleTo(pageFrame(otherPage)->parentWidget()), otherPage == page);
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(20, 15));
    QVERIFY(frame->isHidden());
    QCOMPARE(clipboardPicture(), image->Bitmap().image().copy(10, 10, 10, 5));
}

void TestWindowCopy::pageSwitchEndsSelection()
{
    window->copier.setClipboard(clipboard);
    TImage* beamim = pageImage(2);
    QTest::mousePress(beamim, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(beamim, QPoint(80, 60));
    window->TabbedNotebook1->setCurrentIndex(0);
    QVERIFY(!window->drag.dragging);
    // The release arrives after the switch has ended the drag, so it must copy nothing.
    QTest::mouseRelease(beamim, Qt::LeftButton, {}, QPoint(80, 60));
    QCOMPARE(clipboard.calls, 0);
    // The balance page's frame stays as the switch left it.
    TShape* scopy = pageFrame(2);
    QVERIFY(scopy->isVisibleTo(scopy->parentWidget()));
    // From (30, 30) to (80, 60) is 50 by 30, offset by the picture's position.
    QCOMPARE(scopy->geometry(), QRect(beamim->x() + 30, beamim->y() + 30, 50, 30));
}

void TestWindowCopy::emptySelectionKeepsClipboard_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("move");
    const char* pages[] = {"ruler", "cylinder", "balance"};
    for (int page = 0; page < 3; ++page) {
        QTest::addRow("%s, click", pages[page]) << page << Qt::LeftButton << QPoint();
        // One pixel down and none across encloses no area, so it counts as empty just like a plain
        // click.
        QTest::addRow("%s, one-pixel drag", pages[page]) << page << Qt::LeftButton << QPoint(0, 1);
        QTest::addRow("%s, right click", pages[page]) << page << Qt::RightButton << QPoint();
    }
}

// Another program's text on the clipboard survives a press and release that
// frame nothing; the right button's then only opens the pop-up menu.
void TestWindowCopy::emptySelectionKeepsClipboard()
{
    QFETCH(int, page);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, move);
    window->TabbedNotebook1->setCurrentIndex(page);
    TImage* image = pageImage(page);
    fillWithPattern(image);
    putEarlierContent();
    QString heldAtMenu;
    // Reads the clipboard at the moment the menu is about to open, which shows that the right
    // click had not already replaced the text before a menu item was chosen.
    connect(window->copymenu1, &QMenu::aboutToShow, this,
            [&] { heldAtMenu = QGuiApplication::clipboard()->text(); });
    const QPoint at(40, 40);
    QTest::mousePress(image, button, {}, at);
    QTest::mouseMove(image, at + move);
    QTest::mouseRelease(image, button, {}, at + move);
    QVERIFY(pageFrame(page)->isHidden());
    QVERIFY(!window->drag.dragging);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
    if (button != Qt::RightButton) {
        QVERIFY(!window->copymenu1->isVisible());
        return;
    }
    // Waits with the event loop running, since the menu need not be open by the time the release
    // returns.
    QTRY_VERIFY(window->copymenu1->isVisible());
    QCOMPARE(heldAtMenu, QStringLiteral("earlier"));
    // Choosing "Copy" puts the whole picture on the clipboard.
    window->Copy2->trigger();
    window->copymenu1->hide();
    const QSize size = pageCopySize(page);
    QCOMPARE(clipboardPicture(), image->Bitmap().image().copy(0, 0, size.width(), size.height()));
}

// Lets a shared main function run this class. The result is zero when all tests pass and nonzero
// otherwise.
int runWindowCopyTests(int argc, char** argv)
{
    TestWindowCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowcopy.moc"
