#include "pdftools.h"

#include "export/picturecopier.h"
#include "export/pngencoder.h"
#include "worksheet/pdfpictures.h"
#include "worksheet/worksheet.h"
#include "worksheet/zlibstream.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <map>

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

// Where each object of `pdf` starts ("12 0 obj" at the start of a line),
// by its number, read from the text itself, not from any table.
std::map<int, qsizetype> objectStarts(const QByteArray& pdf)
{
    std::map<int, qsizetype> starts;
    static const QRegularExpression object(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\n"));
    const QString text = QString::fromLatin1(pdf);
    for (auto match = object.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        starts[found.captured(1).toInt()] = found.capturedStart(1);
    }
    return starts;
}

// What is wrong with the table of object offsets of `pdf`, empty when
// nothing: `startxref` must name the table's first byte, the table must
// hold one 20-byte entry for every object and the free head, and each
// object's entry the object's very first byte.
QString crossReferenceFault(const QByteArray& pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("\nstartxref\n");
    if (startxref < 0 || !pdf.endsWith("%%EOF\n"))
        return QStringLiteral("no startxref at the end");
    const QList<QByteArray> tail = pdf.mid(startxref + 11).split('\n');
    bool ok = false;
    const qsizetype table = tail[0].toLongLong(&ok);
    if (!ok || !pdf.mid(table).startsWith("xref\n0 "))
        return QStringLiteral("startxref %1 is not where the table starts").arg(QString::fromLatin1(tail[0]));
    const qsizetype countEnd = pdf.indexOf('\n', table + 7);
    const int count = pdf.mid(table + 7, countEnd - table - 7).toInt();
    const std::map<int, qsizetype> starts = objectStarts(pdf.first(table));
    if (count != static_cast<int>(starts.size()) + 1 || starts.rbegin()->first != count - 1)
        return QStringLiteral("the table holds %1 entries for %2 objects").arg(count).arg(starts.size());
    const qsizetype entries = countEnd + 1;
    if (pdf.mid(entries, 20) != "0000000000 65535 f \n")
        return QStringLiteral("the free list's head is %1").arg(QString::fromLatin1(pdf.mid(entries, 20)));
    for (const auto& [number, start] : starts) {
        const QByteArray expected = QByteArray::number(start).rightJustified(10, '0') + " 00000 n \n";
        const QByteArray entry = pdf.mid(entries + 20 * number, 20);
        if (entry != expected)
            return QStringLiteral("object %1 at %2, its entry %3").arg(number).arg(start).arg(QString::fromLatin1(entry));
    }
    if (!pdf.mid(entries + 20 * count).startsWith("trailer"))
        return QStringLiteral("no trailer after the table");
    return {};
}

// The bytes of every image's stream in `pdf`: what its pictures take.
qsizetype imageStreamBytes(const QByteArray& pdf)
{
    qsizetype bytes = 0;
    for (qsizetype at = pdf.indexOf("/Subtype /Image"); at >= 0; at = pdf.indexOf("/Subtype /Image", at + 1)) {
        const qsizetype begin = pdf.indexOf("stream\n", at) + 7;
        bytes += pdf.indexOf("endstream", begin) - begin;
    }
    return bytes;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void crossReferenceIsExact_data();
    void crossReferenceIsExact();
    void picturesNoLargerThanImg2pdfs();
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
        // An indexed image: its palette's colours, one index a pixel.
        QCOMPARE(rows[i].simplified().split(u' ')[5], QStringLiteral("index"));
    }
}

void TestPdfStreams::crossReferenceIsExact_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::newRow("stand-ins placed") << withPictures(laidOut(3), std::vector<PdfPicture>(3, pdfPicture(QImage(5, 3, QImage::Format_RGB32))));
    QTest::newRow("a sheet of 30") << worksheetPdf(sheetOfEvery(6));
}

// Readers forgive a wrong table of offsets by reading the whole file again,
// so nothing but the bytes themselves shows one: every entry and startxref
// are checked against where the objects and the table really start.
void TestPdfStreams::crossReferenceIsExact()
{
    QFETCH(QByteArray, pdf);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(crossReferenceFault(pdf), QString());
}

// The sheet's pictures take no more of the file than img2pdf makes of the
// same pictures' PNG files, which it places as they are.
void TestPdfStreams::picturesNoLargerThanImg2pdfs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const WorksheetSettings settings = sheetOfEvery(6);
    const QByteArray pdf = worksheetPdf(settings);
    QStringList pngs;
    for (const Exercise& exercise : makeExercises(settings.request)) {
        pngs << dir.filePath(QStringLiteral("picture%1.png").arg(pngs.size(), 3, 10, QLatin1Char('0')));
        QFile file(pngs.back());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodePng(exercisePicture(exercise, printScale)));
    }
    const QString theirs = dir.filePath(QStringLiteral("img2pdf.pdf"));
    bool ok = false;
    runTool(QStringLiteral("img2pdf"), pngs + QStringList{QStringLiteral("-o"), theirs}, &ok);
    QVERIFY(ok);
    const qsizetype ours = imageStreamBytes(pdf);
    const qsizetype img2pdfs = imageStreamBytes(fileBytes(theirs));
    QVERIFY(img2pdfs > 0);
    QVERIFY2(ours <= img2pdfs, qPrintable(QStringLiteral("%1 bytes of pictures against %2").arg(ours).arg(img2pdfs)));
}

QTEST_MAIN(TestPdfStreams)
#include "tst_pdfstreams.moc"
