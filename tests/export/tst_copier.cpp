/*
 * Checks what PictureCopier leaves on a clipboard, and in its own scratch bitmap, after copies of
 * pictures, rectangles and text. Each test starts from a new patterned source image and a copier
 * of its own, while the desktop clipboard is shared and keeps what an earlier test put there.
 * Expected pixels are cut from the source's bitmap: with QImage::copy() where the rectangle lies
 * inside it, with expectedCopy() where it may reach beyond. Failures are provoked with a
 * FakeClipboard told to refuse, and their messages go to showError.
 */
#include "exportfixtures.h"
#include "export/picturecopier.h"

#include <QtTest>

// Whole-picture and rectangle copies through the scratch bitmap, to the
// desktop clipboard (in-process offscreen) or to a fake that can refuse.
class TestCopier : public QObject {
    Q_OBJECT
private slots:
    void init();

    void copyTakesTopLeftOfImage();
    void copyRect_data();
    void copyRect();
    void emptyCopyEmptiesClipboard_data();
    void emptyCopyEmptiesClipboard();
    void copyReplacesEverything();
    void secondCopyWins();
    void laterDrawingLeavesCopy();
    void offersPngAndBmp();
    void refusedCopy();
    void textCopyIsPlainTextAlone();
    void refusedTextCopy();

private:
    std::unique_ptr<TImage> source;
};

// Qt Test calls this before each test function and each data row, so a test may draw over the
// source without spoiling the next. The size is set before the pattern, because fillWithPattern()
// takes the bitmap's size from the image.
void TestCopier::init()
{
    source = std::make_unique<TImage>();
    source->resize(120, 90);
    fillWithPattern(source.get());
}

void TestCopier::copyTakesTopLeftOfImage()
{
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(70, 50)));
    QCOMPARE(clipboardPicture(), source->Bitmap().image().copy(0, 0, 70, 50));
    QCOMPARE(copier.copyim().image(), source->Bitmap().image().copy(0, 0, 70, 50));
}

void TestCopier::copyRect_data()
{
    QTest::addColumn<TRect>("rect");
    // Right and bottom are exclusive, so this is 10 x 5 pixels: columns 10 to 19, rows 10 to 14.
    QTest::newRow("inside") << Rect(10, 10, 20, 15);
    QTest::newRow("whole image") << Rect(0, 0, 120, 90);
    // A 50 x 60 copy of which the 120 x 90 source fills only the top left 20 x 20; the rest must
    // be white.
    QTest::newRow("beyond right and bottom") << Rect(100, 70, 150, 130);
    QTest::newRow("beyond left and top") << Rect(-15, -8, 25, 12);
    QTest::newRow("around the image") << Rect(-5, -5, 125, 95);
    QTest::newRow("wholly outside") << Rect(200, 200, 230, 210);
}

void TestCopier::copyRect()
{
    QFETCH(TRect, rect);
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copyRect(source->Canvas(), rect));
    const QImage expected = expectedCopy(source->Bitmap().image(), rect.Left, rect.Top, rect.Width(), rect.Height());
    QCOMPARE(clipboardPicture(), expected);
}

void TestCopier::emptyCopyEmptiesClipboard_data()
{
    QTest::addColumn<TRect>("rect");
    QTest::newRow("0 x 0") << Rect(10, 10, 10, 10);
    QTest::newRow("W x 0") << Rect(10, 10, 30, 10);
    QTest::newRow("0 x H") << Rect(10, 10, 10, 30);
}

void TestCopier::emptyCopyEmptiesClipboard()
{
    QFETCH(TRect, rect);
    PictureCopier copier(systemClipboard());
    // The scratch bitmap first gets a real size, 40 x 40, and the clipboard then gets a text, so
    // that the empty copy has something to shrink and something to clear. An empty rectangle
    // counts as success, not failure.
    QVERIFY(copier.copy(source->Canvas(), QSize(40, 40)));
    putEarlierContent();
    QVERIFY(copier.copyRect(source->Canvas(), rect));
    QVERIFY(clipboardEmptied());
    // One side may stay above zero: "W x 0" leaves a scratch bitmap 20 wide and 0 high.
    QCOMPARE(copier.copyim().Width(), rect.Width());
    QCOMPARE(copier.copyim().Height(), rect.Height());
}

void TestCopier::copyReplacesEverything()
{
    putEarlierContent();
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(30, 20)));
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!held->hasText());
    QVERIFY(held->hasImage());
}

void TestCopier::secondCopyWins()
{
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(100, 80)));
    // 20 x 10 after 100 x 80: a scratch bitmap that kept its larger size would fail the
    // comparison, since images of different sizes are never equal.
    QVERIFY(copier.copyRect(source->Canvas(), Rect(5, 6, 25, 16)));
    QCOMPARE(clipboardPicture(), source->Bitmap().image().copy(5, 6, 20, 10));
}

void TestCopier::laterDrawingLeavesCopy()
{
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(60, 40)));
    const QImage copied = source->Bitmap().image().copy(0, 0, 60, 40);
    source->Canvas().Brush.Color = clRed;
    source->Canvas().Rectangle(0, 0, 120, 90);
    QCOMPARE(clipboardPicture(), copied);
    // Neither does the next use of the scratch bitmap, refused by the clipboard.
    FakeClipboard refusing;
    refusing.refuse = true;
    // The refused copy fills the scratch bitmap from the redrawn source at the same size and never
    // reaches the desktop clipboard, so a clipboard picture that shared its pixels with the
    // scratch bitmap would change here.
    copier.setClipboard(refusing);
    copier.showError = [](const QString&) {};
    QVERIFY(!copier.copy(source->Canvas(), QSize(60, 40)));
    QCOMPARE(clipboardPicture(), copied);
}

void TestCopier::offersPngAndBmp()
{
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(70, 40)));
    const QImage expected = source->Bitmap().image().copy(0, 0, 70, 40);
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    // Only formats that hold the picture whole: Qt's own image type would
    // bring every format Qt can write, icons limited to 256 pixels among them.
    QCOMPARE(held->formats(), (QStringList{QStringLiteral("image/png"), QStringLiteral("image/bmp")}));
    for (const char* type : {"image/png", "image/bmp"}) {
        const QImage decoded = QImage::fromData(held->data(QLatin1String(type)));
        // Compared as RGB32 because QImage equality also depends on the pixel format, which the
        // decoders choose.
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), expected);
    }
}

void TestCopier::refusedCopy()
{
    FakeClipboard clipboard;
    PictureCopier copier(clipboard);
    QStringList shown;
    copier.showError = [&](const QString& message) { shown << message; };
    QVERIFY(copier.copy(source->Canvas(), QSize(30, 30)));
    const QImage earlier = clipboard.held;

    clipboard.refuse = true;
    QVERIFY(!copier.copyRect(source->Canvas(), Rect(40, 40, 90, 60)));
    QCOMPARE(shown, QStringList{QStringLiteral("Cannot open clipboard")});
    QCOMPARE(clipboard.held, earlier);
    // The scratch bitmap keeps the new copy.
    QCOMPARE(copier.copyim().image(), source->Bitmap().image().copy(40, 40, 50, 20));

    // The program goes on: the next copy is taken.
    clipboard.refuse = false;
    QVERIFY(copier.copy(source->Canvas(), QSize(50, 50)));
    QCOMPARE(clipboard.held, source->Bitmap().image().copy(0, 0, 50, 50));
    QCOMPARE(shown.size(), 1);
}

void TestCopier::textCopyIsPlainTextAlone()
{
    PictureCopier copier(systemClipboard());
    // A picture goes first so that the format list below proves the text replaced it rather than
    // joined it.
    QVERIFY(copier.copy(source->Canvas(), QSize(30, 30)));
    QVERIFY(copier.copyText(QStringLiteral("Marker reads 36.2")));
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    QVERIFY(held);
    QCOMPARE(held->formats(), QStringList{QStringLiteral("text/plain")});
    QCOMPARE(held->text(), QStringLiteral("Marker reads 36.2"));
    QVERIFY(clipboardPicture().isNull());
    // A picture copied next replaces the text.
    QVERIFY(copier.copy(source->Canvas(), QSize(30, 30)));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
}

void TestCopier::refusedTextCopy()
{
    FakeClipboard clipboard;
    PictureCopier copier(clipboard);
    QStringList shown;
    copier.showError = [&](const QString& message) { shown << message; };
    QVERIFY(copier.copyText(QStringLiteral("Balance reads 50.00 g")));
    clipboard.refuse = true;
    QVERIFY(!copier.copyText(QStringLiteral("Balance reads 0.00 g")));
    QCOMPARE(shown, QStringList{QStringLiteral("Cannot open clipboard")});
    QCOMPARE(clipboard.heldText, QStringLiteral("Balance reads 50.00 g"));
}

// qExec() returns the number of failed tests, which main() adds into the exit status.
int runCopierTests(int argc, char** argv)
{
    TestCopier test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_copier.moc"
