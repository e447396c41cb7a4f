#include "exportfixtures.h"
#include "export/picturecopier.h"

#include <QtTest>

// The encoded formats a copy offers on the desktop clipboard: made once for
// all pastes of one copy, afresh for the next copy.
class TestClipboard : public QObject {
    Q_OBJECT
private slots:
    void init();

    void pastesShareOneEncoding_data();
    void pastesShareOneEncoding();
    void pngIsLosslessPalette();
    void nextCopyEncodedAfresh();

private:
    std::unique_ptr<TImage> source;
};

namespace {

const QString pngType = QStringLiteral("image/png");

QByteArray pasted(const QString& type)
{
    return QGuiApplication::clipboard()->mimeData()->data(type);
}

} // namespace

// A drawing of three colours: a grey box with a black edge on white, and a
// number in the window's font.
void TestClipboard::init()
{
    source = std::make_unique<TImage>();
    source->resize(120, 90);
    TCanvas& canvas = source->Canvas();
    canvas.Brush.Color = 0xB0B0B0;
    canvas.Rectangle(10, 10, 110, 80);
    canvas.TextOut(30, 30, QStringLiteral("40"));
}

void TestClipboard::pastesShareOneEncoding_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("PNG") << pngType;
    QTest::newRow("BMP") << QStringLiteral("image/bmp");
}

void TestClipboard::pastesShareOneEncoding()
{
    QFETCH(QString, type);
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(100, 70)));
    const QByteArray first = pasted(type);
    const QByteArray second = pasted(type);
    QVERIFY(!first.isEmpty());
    // The very bytes of the first paste, not an equal encoding made again.
    QCOMPARE(second.constData(), first.constData());
    QCOMPARE(QImage::fromData(second).convertToFormat(QImage::Format_RGB32), copier.copyim().image());
}

void TestClipboard::pngIsLosslessPalette()
{
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copyRect(source->Canvas(), Rect(5, 5, 115, 85), 3000));
    const QImage decoded = QImage::fromData(pasted(pngType));
    QVERIFY(decoded.depth() <= 8);
    QCOMPARE(decoded.dotsPerMeterX(), 3000);
    QCOMPARE(decoded.dotsPerMeterY(), 3000);
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), copier.copyim().image());
}

void TestClipboard::nextCopyEncodedAfresh()
{
    PictureCopier copier(systemClipboard());
    QVERIFY(copier.copy(source->Canvas(), QSize(100, 70)));
    const QByteArray first = pasted(pngType);
    QVERIFY(copier.copyRect(source->Canvas(), Rect(20, 20, 60, 50)));
    const QImage second = QImage::fromData(pasted(pngType));
    QCOMPARE(second.convertToFormat(QImage::Format_RGB32), source->Bitmap().image().copy(20, 20, 40, 30));
    QVERIFY(QImage::fromData(first) != second);
}

int runClipboardTests(int argc, char** argv)
{
    TestClipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboard.moc"
