#include "exportfixtures.h"
#include "export/pngencoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>
#include <QtTest>

namespace {

// A picture of `colours` distinct colours (up to 65536), each pixel one of them
// in a pattern that changes along rows and down columns; translucent colours
// where the format has alpha.
QImage picture(int width, int height, int colours, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int n = (x / 3 + y * 5) % colours;
            const int alpha = format == QImage::Format_ARGB32 ? (n * 37) % 256 : 255;
            image.setPixel(x, y, qRgba(n * 97 % 256, n & 0xFF, n >> 8, alpha));
        }
    return image;
}

QImage decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// What decoding gives as pixels, in the picture's own format.
QImage decodedAs(const QByteArray& bytes, QImage::Format format)
{
    return decoded(bytes).convertToFormat(format);
}

} // namespace

// Pictures encoded as PNG: a palette where the colours fit in one, every
// pixel and the resolution given back, and the same bytes on any number of
// threads.
class TestPng : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void indicesPackedInFewestBits_data();
    void indicesPackedInFewestBits();
    void resolutionKept_data();
    void resolutionKept();
    void nullPictureGivesNothing();
    void sameBytesOnAnyThreads();
};

void TestPng::roundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("palette");
    QTest::newRow("one colour") << picture(40, 30, 1) << true;
    QTest::newRow("one pixel") << picture(1, 1, 1) << true;
    QTest::newRow("two colours") << picture(33, 7, 2) << true;
    QTest::newRow("256 colours") << picture(300, 100, 256) << true;
    QTest::newRow("257 colours") << picture(300, 100, 257) << false;
    QTest::newRow("a colour in each pixel") << patterned(120, 90) << false;
    QTest::newRow("translucent colours") << picture(64, 64, 200, QImage::Format_ARGB32) << true;
    TBitmap drawn(219, 307);
    drawn.Canvas().Brush.Color = 0xB0B0B0;
    drawn.Canvas().Rectangle(10, 10, 110, 160);
    drawn.Canvas().TextOut(20, 40, QStringLiteral("40"));
    QTest::newRow("a drawing with text") << drawn.image() << true;
}

void TestPng::roundTrip()
{
    QFETCH(QImage, image);
    QFETCH(bool, palette);
    const QByteArray bytes = encodePng(image);
    // Decoded, a palette gives one byte a pixel or less, true colour four.
    QCOMPARE(decoded(bytes).depth() <= 8, palette);
    QCOMPARE(decodedAs(bytes, image.format()), image);
}

void TestPng::indicesPackedInFewestBits_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("bits");
    // Each side of every step of the packing; widths whose rows end part way
    // through a byte.
    const std::pair<int, int> steps[] = {{2, 1}, {3, 2}, {4, 2}, {5, 4}, {16, 4}, {17, 8}};
    for (const auto& [colours, bits] : steps)
        QTest::addRow("%d colours", colours) << colours << bits;
}

// The palette's indices in the fewest bits a pixel that hold them, and every
// pixel given back: an index packed in too few bits loses its high bits.
void TestPng::indicesPackedInFewestBits()
{
    QFETCH(int, colours);
    QFETCH(int, bits);
    // Every colour on the first row, and a few pixels over, so that the rows
    // end anywhere in a byte.
    for (const int over : {1, 2, 5, 7}) {
        const QImage image = picture(3 * colours + over, 11, colours);
        const QByteArray bytes = encodePng(image);
        QVERIFY(bytes.size() > 24);
        // IHDR's bit depth, after the signature, the chunk's length and type, width and height.
        QCOMPARE(int(static_cast<uchar>(bytes.at(24))), bits);
        QCOMPARE(decodedAs(bytes, image.format()), image);
    }
}

void TestPng::resolutionKept_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("palette") << picture(50, 20, 3);
    QTest::newRow("true colour") << patterned(50, 20);
}

void TestPng::resolutionKept()
{
    QFETCH(QImage, image);
    image.setDotsPerMeterX(15118);
    image.setDotsPerMeterY(3780);
    const QImage back = decoded(encodePng(image));
    QCOMPARE(back.dotsPerMeterX(), 15118);
    QCOMPARE(back.dotsPerMeterY(), 3780);
}

void TestPng::nullPictureGivesNothing()
{
    QVERIFY(encodePng(QImage()).isEmpty());
}

void TestPng::sameBytesOnAnyThreads()
{
    std::vector<QImage> pictures;
    for (int i = 0; i < 12; ++i)
        pictures.push_back(i % 3 == 2 ? patterned(100 + i, 60) : picture(100 + 7 * i, 80, 1 + 40 * i));
    pictures.emplace_back();
    std::vector<QByteArray> alone;
    for (const QImage& image : pictures)
        alone.push_back(encodePng(image));
    for (int threads : {1, 3, 8}) {
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        QCOMPARE(encodePngs(pictures, pool), alone);
    }
    QCOMPARE(encodePngs(pictures), alone);
}

int runPngTests(int argc, char** argv)
{
    TestPng test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_png.moc"
