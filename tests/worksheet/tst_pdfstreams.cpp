#include "pdftools.h"

#include "export/picturecopier.h"
#include "worksheet/pdfpictures.h"
#include "worksheet/worksheet.h"
#include "worksheet/zlibstream.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

namespace {

// `size` bytes of `kind`: "runs" (long runs of a few values, as a picture's
// pixels are), "noise" (what deflate cannot shrink) or "mixed" (stretches of
// both, so that blocks end in the middle of matches and of literals).
QByteArray bytesOf(const QString& kind, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2026;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (qsizetype i = 0; i < size; ++i) {
        const bool noise = kind == QLatin1String("noise") || (kind == QLatin1String("mixed") && (i / 70000) % 2 == 1);
        bytes[i] = noise ? char(next() >> 24) : char((i / 997) % 3 == 0 ? 0xff : (i / 5) % 7);
    }
    return bytes;
}

QByteArray inflated(const QByteArray& stream, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    uLongf length = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(stream.constData()),
                   static_cast<uLong>(stream.size()))
            != Z_OK
        || length != static_cast<uLongf>(size))
        return QByteArray("not inflated");
    return bytes;
}

// A page that Qt's PDF writer laid out around `count` stand-ins.
QByteArray laidOut(int count)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int i = 0; i < count; ++i)
        painter.drawImage(QRectF(100 * i, 0, 90, 40), pdfStandIn(i));
    painter.end();
    return pdf;
}

WorksheetSettings sheetOfEvery(int each)
{
    WorksheetSettings settings;
    settings.request.bases = startupExercises();
    settings.request.counts.fill(each);
    settings.request.seed = 31;
    return settings;
}

} // namespace

class TestPdfStreams : public QObject {
    Q_OBJECT
private slots:
    void streamInflatesToItsInput_data();
    void streamInflatesToItsInput();
    void smallInputIsCompress2sStream_data();
    void smallInputIsCompress2sStream();
    void refusesWhatItCannotPlace_data();
    void refusesWhatItCannotPlace();
    void sheetPicturesAreTheDrawnPixels();
};

void TestPdfStreams::streamInflatesToItsInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("level");
    QTest::newRow("empty") << "runs" << qsizetype(0) << -1;
    QTest::newRow("one byte") << "noise" << qsizetype(1) << -1;
    // Around the sizes where the input is cut into two blocks and more.
    for (const qsizetype size : {512 * 1024 - 1, 512 * 1024, 512 * 1024 + 1, 3 * 1000 * 1000 + 7})
        for (const QString& kind : {QStringLiteral("runs"), QStringLiteral("noise"), QStringLiteral("mixed")})
            QTest::addRow("%s, %lld bytes", qPrintable(kind), static_cast<long long>(size)) << kind << size << -1;
    QTest::newRow("fastest level") << "mixed" << qsizetype(2000000) << 1;
    QTest::newRow("best level") << "mixed" << qsizetype(2000000) << 9;
    QTest::newRow("stored") << "mixed" << qsizetype(2000000) << 0;
}

void TestPdfStreams::streamInflatesToItsInput()
{
    QFETCH(QString, kind);
    QFETCH(qsizetype, size);
    QFETCH(int, level);
    const QByteArray input = bytesOf(kind, size);
    const QByteArray stream = zlibStream(reinterpret_cast<const uchar*>(input.constData()), size, level);
    QVERIFY(!stream.isEmpty());
    QCOMPARE(inflated(stream, size), input);
    // No larger than one stream of the whole would be, but for a few bytes at each cut.
    QVERIFY2(stream.size() <= qsizetype(compressBound(uLong(size))) + 16 * (size / (256 * 1024) + 1),
             qPrintable(QString::number(stream.size())));
}

void TestPdfStreams::smallInputIsCompress2sStream_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("default") << -1;
    QTest::newRow("fastest") << 1;
    QTest::newRow("fast") << 4;
    QTest::newRow("best") << 9;
}

void TestPdfStreams::smallInputIsCompress2sStream()
{
    QFETCH(int, level);
    const QByteArray input = bytesOf(QStringLiteral("mixed"), 300000);
    QByteArray expected(qsizetype(compressBound(uLong(input.size()))), Qt::Uninitialized);
    uLongf length = static_cast<uLongf>(expected.size());
    QCOMPARE(compress2(reinterpret_cast<Bytef*>(expected.data()), &length,
                       reinterpret_cast<const Bytef*>(input.constData()), uLong(input.size()), level),
             Z_OK);
    expected.resize(qsizetype(length));
    QCOMPARE(zlibStream(reinterpret_cast<const uchar*>(input.constData()), input.size(), level), expected);
}

void TestPdfStreams::refusesWhatItCannotPlace_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("pictures");
    QTest::newRow("not a PDF") << QByteArray("%PDF-1.4\nstartxref\n12\n%%EOF\n") << 0;
    QTest::newRow("no stand-in for the picture") << laidOut(0) << 1;
    QTest::newRow("a stand-in without its picture") << laidOut(2) << 1;
    QTest::newRow("cut short") << laidOut(1).chopped(40) << 1;
}

// A file it cannot read, or pictures and stand-ins that do not pair up, are
// refused rather than written wrong.
void TestPdfStreams::refusesWhatItCannotPlace()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, pictures);
    QImage white(8, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(withPictures(pdf, std::vector<PdfPicture>(std::size_t(pictures), pdfPicture(white))), QByteArray());
    // The same stand-ins with as many pictures are placed.
    if (pdf.startsWith("%PDF") && pdf.endsWith("%%EOF\n") && pdf.contains("/Height 1\n"))
        QVERIFY(!withPictures(pdf, std::vector<PdfPicture>(std::size_t(pdf.count("/Height 1\n")), pdfPicture(white)))
                     .isEmpty());
}

// Each picture of the sheet and its small copy on the key, as pdfimages
// extracts them, are the picture drawn alone at print scale, pixel for pixel,
// and the file holds it once.
void TestPdfStreams::sheetPicturesAreTheDrawnPixels()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const WorksheetSettings settings = sheetOfEvery(2);
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(saveWorksheetPdf(settings, path), QString());
    bool ok = false;
    runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, dir.filePath(QStringLiteral("picture"))}, &ok);
    QVERIFY(ok);
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name);
    // The rows of `pdfimages -list`, each a picture where it is drawn: the
    // sheet's, then the key's.
    const QStringList rows = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                 .split(u'\n', Qt::SkipEmptyParts)
                                 .mid(2);
    const Worksheet sheet(settings);
    const int count = int(sheet.exercises().size());
    QCOMPARE(files.size(), 2 * count);
    QCOMPARE(rows.size(), 2 * count);
    for (int i = 0; i < count; ++i) {
        const QImage drawn = exercisePicture(sheet.exercises()[i], printScale);
        for (const int shown : {i, count + i}) {
            const QImage extracted(dir.filePath(files[shown]));
            QCOMPARE(extracted.size(), drawn.size());
            QVERIFY2(extracted.convertToFormat(QImage::Format_RGB32) == drawn, qPrintable(files[shown]));
        }
        // The same object: its number, column 11.
        QCOMPARE(rows[count + i].simplified().split(u' ')[10], rows[i].simplified().split(u' ')[10]);
    }
}

QTEST_MAIN(TestPdfStreams)
#include "tst_pdfstreams.moc"
