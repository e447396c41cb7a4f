/*
 * Sends mouse events to pictures watched by DragSelection and checks the frame, the shared
 * SelectionState and what reaches a fake clipboard. A press shows the frame and notes the start, a
 * move spans the frame from there to the pointer, and a release hides it and copies the spanned
 * pixels through the PictureCopier unless the rectangle is empty. Mouse points and copied
 * rectangles are in the image's coordinates; the frame is a child of the panel, so once moved it
 * sits 3 pixels further right and down.
 */
#include "exportfixtures.h"
#include "controls/framing.h"
#include "controls/tshape.h"
#include "export/dragselection.h"
#include "export/picturecopier.h"

#include <QFrame>
#include <QtTest>

namespace {

// A framed picture as the pages have them: the image at (3, 3) in its panel.
struct FramedPicture {
    FramedPicture(QWidget* parent, QPoint at, const QString& frameName, SelectionState& state, PictureCopier& copier)
        : panel(new QFrame(parent)), image(new TImage(panel))
    {
        // The 120 x 90 image plus 3 pixels on each side.
        panel->setGeometry(at.x(), at.y(), 126, 96);
        makeFramePanel(panel);
        image->setGeometry(3, 3, 120, 90);
        fillWithPattern(image);
        // Print copies are the window's to test, with the pages' real pictures.
        const PictureRecipe recipe{[](TCanvas&) {}, [] { return screenPixelsPerMetre; }};
        selection = new DragSelection(image, frameName, state, copier, recipe);
    }

    // Declared before image because members are initialised in this order and the image's
    // constructor needs the panel.
    QFrame* panel;
    TImage* image;
    DragSelection* selection = nullptr;
};

// Presses `button` at `from`, moves to `to` and releases there.
void drag(QWidget* image, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(image, button, {}, from);
    QTest::mouseMove(image, to);
    QTest::mouseRelease(image, button, {}, to);
}

} // namespace

// The press, move and release handlers on framed pictures that share one
// selection state, copying to a fake clipboard.
class TestDrag : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pressShowsEmptyFrameAtPressPoint();
    void moveFramesSelection_data();
    void moveFramesSelection();
    void releaseCopiesFramedPixels_data();
    void releaseCopiesFramedPixels();
    void moveWithoutPressDoesNothing();
    void emptySelectionCopiesNothing_data();
    void emptySelectionCopiesNothing();
    void doubleClickIsTwoSelections();
    void selectionLeavesOtherFramesAlone();
    void refusedCopyOnRelease();

private:
    std::unique_ptr<QWidget> window;
    SelectionState state;
    FakeClipboard clipboard;
    std::unique_ptr<PictureCopier> copier;
    std::unique_ptr<FramedPicture> picture;
    std::unique_ptr<FramedPicture> other;
    QStringList errors;
};

// Runs before each test and data row. The state is cleared because some tests end with a selection
// still open, and the clipboard is reset in place so that refuse is off and calls counts from 0.
void TestDrag::init()
{
    window = std::make_unique<QWidget>();
    window->resize(300, 250);
    state = {};
    clipboard = {};
    errors.clear();
    copier = std::make_unique<PictureCopier>(clipboard);
    copier->showError = [this](const QString& message) { errors << message; };
    picture = std::make_unique<FramedPicture>(window.get(), QPoint(10, 10), QStringLiteral("copysh"), state, *copier);
    other = std::make_unique<FramedPicture>(window.get(), QPoint(150, 120), QStringLiteral("scopy"), state, *copier);
    // A child widget counts as visible only when its ancestors are shown; without this the
    // isVisible() checks on the frame would fail.
    window->show();
}

// The FramedPicture structs hold plain pointers, so the panels and images go with the window. The
// copier is deleted last because the selections were built on it.
void TestDrag::cleanup()
{
    picture.reset();
    other.reset();
    window.reset();
    copier.reset();
}

void TestDrag::pressShowsEmptyFrameAtPressPoint()
{
    TShape* frame = picture->selection->frame();
    QCOMPARE(frame->parentWidget(), picture->panel);
    QCOMPARE(frame->objectName(), QStringLiteral("copysh"));
    QVERIFY(frame->isHidden());
    QTest::mousePress(picture->image, Qt::LeftButton, {}, QPoint(40, 25));
    QVERIFY(state.dragging);
    QCOMPARE(state.dragx0, 40);
    QCOMPARE(state.dragy0, 25);
    QVERIFY(frame->isVisible());
    // At the press point as it is, without the image's offset in the panel.
    QCOMPARE(frame->geometry(), QRect(40, 25, 0, 0));
}

void TestDrag::moveFramesSelection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("frame");
    // Press (10, 10) plus the 3-pixel offset gives (13, 13); the size is the distance moved, 10 x
    // 5. The next two rows drag the same rectangle from other corners.
    QTest::newRow("down-right") << QPoint(10, 10) << QPoint(20, 15) << QRect(13, 13, 10, 5);
    QTest::newRow("up-left") << QPoint(20, 15) << QPoint(10, 10) << QRect(13, 13, 10, 5);
    QTest::newRow("up-right") << QPoint(10, 15) << QPoint(20, 10) << QRect(13, 13, 10, 5);
    QTest::newRow("beyond the image") << QPoint(100, 80) << QPoint(140, 130) << QRect(103, 83, 40, 50);
    // Not clipped to image or panel: -20 + 3 = -17 and -7 + 3 = -4, with a size of 5 + 20 by 5 +
    // 7.
    QTest::newRow("left of the image") << QPoint(5, 5) << QPoint(-20, -7) << QRect(-17, -4, 25, 12);
}

void TestDrag::moveFramesSelection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, frame);
    QTest::mousePress(picture->image, Qt::LeftButton, {}, from);
    // A detour to (60, 60) first, so that a frame which only grows, instead of being spanned anew
    // from the press point, would be caught.
    QTest::mouseMove(picture->image, QPoint(60, 60));
    QTest::mouseMove(picture->image, to);
    QCOMPARE(picture->selection->frame()->geometry(), frame);
    QCOMPARE(state.dragx1, to.x());
    QCOMPARE(state.dragy1, to.y());
    QVERIFY(picture->selection->frame()->isVisible());
}

void TestDrag::releaseCopiesFramedPixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QRect>("copied");
    QTest::newRow("down-right") << QPoint(10, 10) << QPoint(20, 15) << Qt::LeftButton << QRect(10, 10, 10, 5);
    QTest::newRow("up-left") << QPoint(20, 15) << QPoint(10, 10) << Qt::LeftButton << QRect(10, 10, 10, 5);
    QTest::newRow("middle button") << QPoint(30, 20) << QPoint(50, 60) << Qt::MiddleButton << QRect(30, 20, 20, 40);
    QTest::newRow("beyond right and bottom") << QPoint(100, 70) << QPoint(150, 130) << Qt::LeftButton
                                             << QRect(100, 70, 50, 60);
    // The copy runs from -12 to 8 and from -9 to 6, so only its lower right 8 x 6 pixels come from
    // the image and the rest are white.
    QTest::newRow("beyond left and top") << QPoint(8, 6) << QPoint(-12, -9) << Qt::LeftButton << QRect(-12, -9, 20, 15);
}

void TestDrag::releaseCopiesFramedPixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QRect, copied);
    drag(picture->image, from, to, button);
    QVERIFY(picture->selection->frame()->isHidden());
    QVERIFY(!state.dragging);
    QCOMPARE(clipboard.calls, 1);
    const QImage expected =
        expectedCopy(picture->image->Bitmap().image(), copied.x(), copied.y(), copied.width(), copied.height());
    QCOMPARE(clipboard.held, expected);
}

// With state.dragging false, both handlers must return without effect. They are called directly,
// without mouse events.
void TestDrag::moveWithoutPressDoesNothing()
{
    const QRect before = picture->selection->frame()->geometry();
    picture->selection->MouseMove(50, 50);
    QCOMPARE(picture->selection->frame()->geometry(), before);
    QVERIFY(picture->selection->frame()->isHidden());
    picture->selection->MouseUp(50, 50);
    QCOMPARE(clipboard.calls, 0);
}

void TestDrag::emptySelectionCopiesNothing_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("click") << QPoint(30, 30) << QPoint(30, 30) << Qt::LeftButton;
    QTest::newRow("right click") << QPoint(30, 30) << QPoint(30, 30) << Qt::RightButton;
    // 1 x 0 is empty: a selection needs both sides above zero before it is copied.
    QTest::newRow("one pixel across") << QPoint(30, 30) << QPoint(31, 30) << Qt::LeftButton;
    QTest::newRow("horizontal line") << QPoint(30, 30) << QPoint(60, 30) << Qt::LeftButton;
    QTest::newRow("vertical line, right button") << QPoint(30, 30) << QPoint(30, 5) << Qt::RightButton;
}

void TestDrag::emptySelectionCopiesNothing()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Qt::MouseButton, button);
    // A first copy gives the clipboard a picture to lose. PictureCopier::copyRect() empties the
    // clipboard for an empty rectangle, so the release handler must not call it at all, which the
    // count of 1 below confirms.
    copier->copy(picture->image->Canvas(), QSize(40, 40));
    const QImage earlier = clipboard.held;
    drag(picture->image, from, to, button);
    QCOMPARE(clipboard.calls, 1);
    QCOMPARE(clipboard.held, earlier);
    QVERIFY(errors.isEmpty());
    QVERIFY(picture->selection->frame()->isHidden());
    QVERIFY(!state.dragging);
}

void TestDrag::doubleClickIsTwoSelections()
{
    // Qt delivers the second press of a double click as a double-click event,
    // which starts a selection of its own.
    QTest::mouseClick(picture->image, Qt::LeftButton, {}, QPoint(30, 30));
    // This event leaves the button down, so the selection it begins stays open until the release
    // below; (30, 30) to (40, 36) then gives 10 x 6 pixels. The plain click before it was empty
    // and copied nothing.
    QTest::mouseDClick(picture->image, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(state.dragging);
    QTest::mouseMove(picture->image, QPoint(40, 36));
    QTest::mouseRelease(picture->image, Qt::LeftButton, {}, QPoint(40, 36));
    QCOMPARE(clipboard.calls, 1);
    QCOMPARE(clipboard.held, picture->image->Bitmap().image().copy(30, 30, 10, 6));
    QVERIFY(!state.dragging);
}

void TestDrag::selectionLeavesOtherFramesAlone()
{
    TShape* otherFrame = other->selection->frame();
    const QRect before = otherFrame->geometry();
    QTest::mousePress(picture->image, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(picture->image, QPoint(60, 40));
    QVERIFY(otherFrame->isHidden());
    QCOMPARE(otherFrame->geometry(), before);
    QTest::mouseRelease(picture->image, Qt::LeftButton, {}, QPoint(60, 40));
    QVERIFY(otherFrame->isHidden());
    QCOMPARE(otherFrame->geometry(), before);
}

void TestDrag::refusedCopyOnRelease()
{
    copier->copy(picture->image->Canvas(), QSize(40, 40));
    const QImage earlier = clipboard.held;
    clipboard.refuse = true;
    drag(picture->image, QPoint(10, 10), QPoint(30, 30));
    QCOMPARE(errors, QStringList{QStringLiteral("Cannot open clipboard")});
    // The frame is hidden before the copy is tried, so a refusal doesn't leave it on the picture.
    QVERIFY(picture->selection->frame()->isHidden());
    QCOMPARE(clipboard.held, earlier);
    // The handler stopped at the failure; the next selection starts afresh and copies.
    QVERIFY(state.dragging);
    clipboard.refuse = false;
    // The press sets a new start point although dragging is still true, so the copy is 5 x 2 from
    // (50, 50), with nothing of the failed selection.
    drag(picture->image, QPoint(50, 50), QPoint(55, 52));
    QCOMPARE(clipboard.held, picture->image->Bitmap().image().copy(50, 50, 5, 2));
    QVERIFY(!state.dragging);
}

int runDragTests(int argc, char** argv)
{
    TestDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drag.moc"
