#include "pdftools.h"

#include "canvas/types.h"
#include "exercise/exercise.h"
#include "worksheet/quizfile.h"
#include "worksheet/worksheet.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs `program` with `arguments` for up to `timeoutMs`; its standard output, or a null string if
// it did not finish with exit code 0 (`why` then says what happened).
QString run(const QString& program, const QStringList& arguments, QString* why, int timeoutMs = 60000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        *why = program + QStringLiteral(": ") + process.errorString();
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// One picture as pdfimages lists it: its pixels and its placed resolution.
struct PlacedImage {
    int page = 0;
    int width = 0;
    int height = 0;
    double xPpi = 0;
    double yPpi = 0;
    double widthMm() const { return width / xPpi * 25.4; }
    double heightMm() const { return height / yPpi * 25.4; }
};

// The rows of `pdfimages -list`: page num type width height color comp bpc
// enc interp object ID x-ppi y-ppi size ratio. Soft masks are left out.
std::vector<PlacedImage> placedImages(const QString& listing)
{
    std::vector<PlacedImage> images;
    for (const QString& line : listing.split(QLatin1Char('\n')).mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() < 14 || columns[2] != QLatin1String("image"))
            continue;
        images.push_back({columns[0].toInt(), columns[3].toInt(), columns[4].toInt(), columns[12].toDouble(),
                          columns[13].toDouble()});
    }
    return images;
}

// The longest dark run that stands at least `rows` rows high, in pixels: the
// calibration bar, 2 mm thick, among pictures whose long lines are thin.
int longestThickRun(const QImage& page, int rows)
{
    std::vector<int> longest(page.height(), 0);
    for (int y = 0; y < page.height(); ++y)
        for (const Run& run : darkRuns(page, y))
            longest[y] = std::max(longest[y], run.width);
    int best = 0;
    for (int y = 0; y + rows <= page.height(); ++y)
        best = std::max(best, *std::min_element(longest.begin() + y, longest.begin() + y + rows));
    return best;
}

// Converts `odt` with LibreOffice to `format` ("pdf", "txt:..."), beside it, in
// a profile of its own under `folder`, so that no other run's settings or
// lock come in. LibreOffice's report, or a null string with `why` set.
QString convertWithOffice(const QString& odt, const QString& format, const QTemporaryDir& folder, QString* why)
{
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    return run(QStringLiteral("soffice"),
               {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), QFileInfo(odt).path(), odt},
               why, 240000);
}

} // namespace

// The sheet as a word processor sees it: converted to PDF by LibreOffice, then
// read back by poppler's tools, which no one here wrote.
class OdtOfficeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesAtTheirSizeAndEveryAnswer();
    void textsArriveAsTheyStand();

private:
    QTemporaryDir m_folder;
    QString m_pdf;
    std::vector<QuizQuestion> m_questions;
    WorksheetSettings m_sheet;
};

void OdtOfficeTest::initTestCase()
{
    registerFontSubstitutions();
    // Two true-scale rulers and one of each other instrument, from the pages'
    // start-up settings.
    m_sheet.request.bases = startupExercises();
    m_sheet.request.counts = {2, 1, 1};
    m_sheet.request.seed = 90210;
    m_questions = quizQuestions(makeExercises(m_sheet.request));
    const QString odt = m_folder.filePath(QStringLiteral("sheet.odt"));
    QCOMPARE(saveQuizFile(odt, QuizFileFormat::OpenDocument, m_sheet, m_questions), QString());

    QString why;
    const QString converted = convertWithOffice(odt, QStringLiteral("pdf"), m_folder, &why);
    QVERIFY2(!converted.isNull(), qPrintable(why));
    m_pdf = m_folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY2(QFile::exists(m_pdf), qPrintable(converted));
}

void OdtOfficeTest::picturesAtTheirSizeAndEveryAnswer()
{
    QString why;
    const QString listing = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_pdf}, &why);
    QVERIFY2(!listing.isNull(), qPrintable(why));
    const auto images = placedImages(listing);
    QCOMPARE(images.size(), m_questions.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // pdfimages rounds the resolution to whole pixels per inch.
        const double slack = 0.004;
        QVERIFY2(qAbs(images[i].widthMm() / m_questions[i].sizeMm.width() - 1) < slack, qPrintable(listing));
        QVERIFY2(qAbs(images[i].heightMm() / m_questions[i].sizeMm.height() - 1) < slack, qPrintable(listing));
    }

    // The calibration bar prints at its length.
    constexpr int dpi = 300;
    const QImage page = renderedArea(m_pdf, 1, QRectF(0, 0, 210, 297), dpi);
    QVERIFY(!page.isNull());
    const double barMm = longestThickRun(page, dpi / 25.4) * 25.4 / dpi;
    QVERIFY2(qAbs(barMm - calibrationBarMm(m_sheet.paper)) < 0.3, qPrintable(QString::number(barMm)));

    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_pdf, QStringLiteral("-")}, &why);
    QVERIFY2(!text.isNull(), qPrintable(why));
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 2);
    QVERIFY(pages.first().contains(m_sheet.title));
    QVERIFY(pages.first().contains(calibrationBarLabel(m_sheet.paper)));
    for (int i = 0; i < static_cast<int>(m_questions.size()); ++i)
        QVERIFY2(pages.last().contains(QStringLiteral("%1. %2").arg(i + 1).arg(m_questions[i].keyText)),
                 qPrintable(pages.last()));
    // The key is on a page of its own, and every footer counts the pages.
    QVERIFY(!pages.last().contains(QStringLiteral("Answer: ")));
    for (int page = 0; page < pages.size(); ++page)
        QVERIFY2(pages[page].contains(QStringLiteral("Set 90210")) &&
                     pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size())),
                 qPrintable(pages[page]));
}

// The title and the instructions, with spaces at their ends, repeated and
// around entities, read in the word processor as they were typed.
void OdtOfficeTest::textsArriveAsTheyStand()
{
    WorksheetSettings sheet = m_sheet;
    sheet.title = QStringLiteral("  Forces   &  <Motion> \"7\"  ");
    sheet.instructions = QStringLiteral(" Read  each & every <one>.");
    sheet.request.counts = {0, 0, 1};
    const QString odt = m_folder.filePath(QStringLiteral("texts.odt"));
    QCOMPARE(saveQuizFile(odt, QuizFileFormat::OpenDocument, sheet, quizQuestions(makeExercises(sheet.request))),
             QString());
    QString why;
    const QString converted = convertWithOffice(odt, QStringLiteral("txt:Text (encoded):UTF8"), m_folder, &why);
    QVERIFY2(!converted.isNull(), qPrintable(why));
    QFile text(m_folder.filePath(QStringLiteral("texts.txt")));
    QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(converted));
    QString lines = QString::fromUtf8(text.readAll());
    if (lines.startsWith(QChar(0xFEFF)))
        lines.remove(0, 1);
    const QStringList read = lines.split(QLatin1Char('\n'));
    QCOMPARE(read.value(0), sheet.title);
    QCOMPARE(read.value(1), sheet.instructions);
}

QTEST_MAIN(OdtOfficeTest)
#include "tst_odtoffice.moc"
