/*
 * Checks printed worksheets by saving them as PDF and measuring the result with poppler's tools.
 * Most tests build settings with sheetOf, save them, and lay out a second Worksheet from the same
 * settings; its placements and keys then say what the PDF should show. That works only because
 * equal settings give an equal sheet. Page numbers count from 0 in a placement and from 1 in
 * poppler, hence the +1 between them. Saving returns an empty string on success and the problem's
 * text otherwise.
 */
#include "pdftools.h"

#include "canvas/types.h"
#include "export/picturecopier.h"
#include "worksheet/worksheet.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Lets RulerInputs be the type of a test data column.
Q_DECLARE_METATYPE(RulerInputs)

namespace {

// The start-up settings of every page, `counts` exercises of each.
WorksheetSettings sheetOf(std::array<int, instrumentCount> counts, std::uint32_t seed, Paper paper = Paper::A4)
{
    WorksheetSettings settings;
    settings.request.bases = startupExercises();
    settings.request.counts = counts;
    settings.request.seed = seed;
    settings.paper = paper;
    return settings;
}

// `settings` with a ruler base of `minorGrids` minor grids (and `metric` ticks).
WorksheetSettings withRuler(WorksheetSettings settings, int minorGrids, bool metric = true)
{
    // The ruler has to be the first base: std::get throws if the entry holds another instrument's
    // inputs. The settings came by value, so the caller's copy stays as it was.
    auto& ruler = std::get<RulerInputs>(settings.request.bases[0].inputs);
    ruler.minorGrids = minorGrids;
    ruler.metric = metric;
    return settings;
}

// One row of `pdfimages -list`: the page, the pixels and the placed resolution.
struct ListedImage {
    int page;
    int width;
    int height;
    int xPpi;
};

QList<ListedImage> listedImages(const QString& path)
{
    QList<ListedImage> images;
    // Splitting on blanks relies on the tool's column order: page, number, type, width, height,
    // and the horizontal resolution in the thirteenth column. The first two lines are the headings
    // and a rule of dashes, so they are skipped.
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(u' ');
        images.append({fields[0].toInt(), fields[3].toInt(), fields[4].toInt(), fields[12].toInt()});
    }
    return images;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesAndPaper_data();
    void pagesAndPaper();
    void picturesStayOnTheirPage_data();
    void picturesStayOnTheirPage();
    void picturesAtPrintResolution();
    void textOfSheetAndKey();
    void caliperZeroErrorOnTheSheet();
    void rulerPrintsTrueToScale_data();
    void rulerPrintsTrueToScale();
    void calibrationBar_data();
    void calibrationBar();
    void sameSeedSameSheet();
    void rulerTooWide_data();
    void rulerTooWide();
    void refusedSaveKeepsEarlierFile();
    void unwritablePlaces_data();
    void unwritablePlaces();

private:
    // Shared by the tests. Those with several data rows write the same file name again for each
    // row, so every row also replaces an earlier file.
    QTemporaryDir m_dir;
};

void TestWorksheet::initTestCase()
{
    // Has to come before the first layout, since text is measured and drawn with these fonts.
    registerFontSubstitutions();
    QVERIFY(m_dir.isValid());
}

void TestWorksheet::pagesAndPaper_data()
{
    QTest::addColumn<WorksheetSettings>("settings");
    QTest::addColumn<QString>("pageSize");
    // A4 is 210 by 297 mm, which at 72 points an inch rounds to 595 by 842; Letter is 8.5 by 11
    // inches, exactly 612 by 792.
    QTest::newRow("12 on A4") << sheetOf({4, 4, 4}, 77) << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("12 on Letter") << sheetOf({4, 4, 4}, 77, Paper::Letter) << QStringLiteral("612 x 792 pts (letter)");
    QTest::newRow("one cylinder") << sheetOf({0, 1, 0}, 1) << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("90, the most") << sheetOf({30, 30, 30}, 5) << QStringLiteral("595 x 842 pts (A4)");
}

void TestWorksheet::pagesAndPaper()
{
    QFETCH(WorksheetSettings, settings);
    QFETCH(QString, pageSize);
    const QString path = m_dir.filePath(QStringLiteral("pages.pdf"));
    QCOMPARE(saveWorksheetPdf(settings, path), QString());
    const Worksheet sheet(settings);
    // The sheet laid out here and the one inside the save are separate, so this also shows that
    // both break pages alike.
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), sheet.pageCount());
    QCOMPARE(pdfInfo(path, QStringLiteral("Page size")), pageSize);
    QCOMPARE(pdfInfo(path, QStringLiteral("Title")), settings.title);
    // The key starts on a page of its own, after every exercise's page.
    const int exercises = static_cast<int>(sheet.exercises().size());
    // Pages count from 0, so pageCount() - 1 is the last one; the last exercise must stand before
    // it to leave the key at least one page.
    QVERIFY(sheet.placement(exercises - 1).page < sheet.pageCount() - 1);
}

void TestWorksheet::picturesStayOnTheirPage_data()
{
    QTest::addColumn<WorksheetSettings>("settings");
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        WorksheetSettings mixed = sheetOf({30, 30, 30}, seed);
        // Shuffling puts instruments with pictures of different sizes next to each other, so the
        // page breaks fall differently for each seed.
        mixed.request.shuffle = true;
        QTest::addRow("90 mixed on A4, seed %u", seed) << mixed;
        mixed.paper = Paper::Letter;
        QTest::addRow("90 mixed on Letter, seed %u", seed) << mixed;
    }
    QTest::newRow("grouped") << sheetOf({7, 5, 3}, 8);
}

// Inside the paper, clear of the footer at the bottom, and clear of each other.
void TestWorksheet::picturesStayOnTheirPage()
{
    QFETCH(WorksheetSettings, settings);
    const Worksheet sheet(settings);
    const QSizeF paper = sheet.pageSizeMm();
    QList<Worksheet::Placement> placed;
    for (int i = 0; i < static_cast<int>(sheet.exercises().size()); ++i) {
        const Worksheet::Placement place = sheet.placement(i);
        QVERIFY(place.page >= 0);
        // Ten millimetres stay free at the top and sides and twenty at the bottom. On A4, 210 by
        // 297 mm, a picture must lie between 10 and 200 across and between 10 and 277 down.
        QVERIFY2(place.picture.left() >= 10 && place.picture.right() <= paper.width() - 10
                     && place.picture.top() >= 10 && place.picture.bottom() <= paper.height() - 20,
                 qPrintable(QStringLiteral("exercise %1 at %2, %3 to %4, %5").arg(i + 1)
                                .arg(place.picture.left()).arg(place.picture.top())
                                .arg(place.picture.right()).arg(place.picture.bottom())));
        // Each picture is compared with those placed before it, which covers every pair once.
        // Pictures that only share an edge do not intersect.
        for (const Worksheet::Placement& other : placed)
            QVERIFY(other.page != place.page || !other.picture.intersects(place.picture));
        placed.append(place);
    }
}

// Each picture twice, on the sheet and on the key, as the 4x pixels drawn once;
// on the sheet the ruler is placed true to scale, the others at 96 dpi.
void TestWorksheet::picturesAtPrintResolution()
{
    const WorksheetSettings settings = sheetOf({2, 2, 2}, 9);
    const QString path = m_dir.filePath(QStringLiteral("pictures.pdf"));
    QCOMPARE(saveWorksheetPdf(settings, path), QString());
    const Worksheet sheet(settings);
    const QList<ListedImage> images = listedImages(path);
    // Six exercises, each with one picture on the sheet and one on the key.
    QCOMPARE(images.size(), 12);
    // The first six listed images are the sheet's, in exercise order, because the key's pages come
    // after it.
    for (int i = 0; i < 6; ++i) {
        const Exercise& exercise = sheet.exercises()[i];
        const QImage picture = exercisePicture(exercise, printScale);
        QCOMPARE(images[i].page, sheet.placement(i).page + 1);
        QCOMPARE(images[i].width, picture.width());
        QCOMPARE(images[i].height, picture.height());
        // 54 pixels a centimetre, four times finer, is 548.64 pixels an inch.
        QCOMPARE(images[i].xPpi, exercise.instrument() == Instrument::Ruler ? 549 : 4 * 96);
    }
}

// A sheet of 30, whose key runs over several pages: every key line is in the
// key pages' text, past the first key page too.
void TestWorksheet::textOfSheetAndKey()
{
    // Six exercises for each of five instruments make the 30 counted below.
    WorksheetSettings settings = sheetOf({6, 6, 6, 6, 6}, 4242);
    settings.title = QStringLiteral("Lab <b>7</b> & friends");
    settings.instructions = QStringLiteral("Read each scale to a tenth of its smallest division.");
    const QString path = m_dir.filePath(QStringLiteral("text.pdf"));
    QCOMPARE(saveWorksheetPdf(settings, path), QString());
    const Worksheet sheet(settings);
    const int count = static_cast<int>(sheet.exercises().size());
    QCOMPARE(count, 30);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so pages[i] is page i counted from 0 and the list
    // has one more, empty, entry at the end.
    const QStringList pages = text.split(u'\f');
    // The title as plain text, markup and all.
    QVERIFY(pages[0].contains(settings.title));
    QVERIFY(pages[0].contains(settings.instructions));
    QVERIFY(pages[0].contains(QStringLiteral("Name: ")));
    QVERIFY(pages[0].contains(QStringLiteral("Date: ")));
    QVERIFY(pages[0].contains(QStringLiteral("This bar is 10 cm long when printed at actual size")));
    for (int page = 0; page < sheet.pageCount(); ++page) {
        QVERIFY(pages[page].contains(QStringLiteral("Set 4242")));
        QVERIFY(pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(sheet.pageCount())));
    }
    // The key begins on the page after the last exercise, so this is its index in the list of
    // pages.
    const int keyPage = sheet.placement(count - 1).page + 1;
    QVERIFY(pages[keyPage].contains(QStringLiteral("Answer Key")));
    QVERIFY2(sheet.pageCount() - keyPage > 1, "the key fits one page: the test shows nothing past it");
    // The length is given so that the empty entry after the last form feed stays out.
    const QString keyText = pages.mid(keyPage, sheet.pageCount() - keyPage).join(u'\n');
    const QStringList keyLines = keyText.split(u'\n');
    for (int i = 0; i < count; ++i) {
        const AnswerKey key = sheet.exercises()[i].key();
        QVERIFY(pages[sheet.placement(i).page].contains(QStringLiteral("%1.").arg(i + 1)));
        QVERIFY2(pages[sheet.placement(i).page].contains(QStringLiteral("Answer: ________ ") + key.unit),
                 qPrintable(key.unit));
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(key.answerWithRange(QLocale()));
        // A whole line must match, not a part of one: otherwise "1. ..." would also be found
        // inside the line of exercise 11. Trimming removes the indent that -layout adds.
        QVERIFY2(std::ranges::any_of(keyLines, [&](const QString& l) { return l.trimmed() == line; }),
                 qPrintable(line));
    }
}

// A caliper's zero error is not in its picture: the answer line states it,
// and the key gives the length it leaves.
void TestWorksheet::caliperZeroErrorOnTheSheet()
{
    WorksheetSettings settings = sheetOf({0, 0, 0, 0, 2}, 77);
    // The value counts tenths of a millimetre, so 3 must be printed as +0.3 mm.
    std::get<CaliperInputs>(settings.request.bases[static_cast<int>(Instrument::Caliper)].inputs).zeroError = 3;
    const QString path = m_dir.filePath(QStringLiteral("caliper.pdf"));
    QCOMPARE(saveWorksheetPdf(settings, path), QString());
    const Worksheet sheet(settings);
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // One answer line for each of the two exercises.
    QCOMPARE(text.count(QStringLiteral("Answer: ________ mm (zero error +0.3 mm)")), 2);
    for (const Exercise& exercise : sheet.exercises()) {
        const AnswerKey key = exercise.key();
        const CaliperInputs& in = std::get<CaliperInputs>(exercise.inputs);
        // The length is in tenths of a millimetre, so a length of 234 needs a key of 23.4. The
        // zero error must not shift it.
        QCOMPARE(qRound(key.value * 10), in.length);
        QVERIFY(text.contains(key.answerWithRange(QLocale())));
    }
}

void TestWorksheet::rulerPrintsTrueToScale_data()
{
    QTest::addColumn<RulerInputs>("ruler");
    QTest::newRow("start-up") << RulerInputs{};
    // 2.9 columns a tick: no major tick stands on a whole screen column.
    QTest::newRow("R 300 M 8") << RulerInputs{.length = 300, .minorGrids = 8};
}

// The ruler's major ticks, a centimetre apart at true scale, measured on the
// page as poppler draws it at 1200 dpi: each stands a whole number of
// centimetres from the first, to one print pixel.
void TestWorksheet::rulerPrintsTrueToScale()
{
    QFETCH(RulerInputs, ruler);
    WorksheetSettings settings = sheetOf({1, 0, 0}, 31);
    // Replaces the whole ruler base, so fields that the data row does not name take their
    // defaults.
    settings.request.bases[0].inputs = ruler;
    const QString path = m_dir.filePath(QStringLiteral("truescale.pdf"));
    QCOMPARE(saveWorksheetPdf(settings, path), QString());
    const Worksheet sheet(settings);
    const Worksheet::Placement placed = sheet.placement(0);
    const double pixelsPerMm = trueScalePixelsPerMetre(ruler) / 1000;
    // The picture is 20 screen pixels wider than the ruler's length, and dividing by the pixels in
    // a true millimetre gives its printed width.
    QVERIFY(qAbs(placed.picture.width() - (ruler.length + 20) / pixelsPerMm) < 1e-9);
    constexpr int dpi = 1200;
    const double renderedPerMm = dpi / 25.4;
    // Only the picture's rectangle is rendered, so columns and rows in the image count from the
    // picture's corner.
    const QImage page = renderedArea(path, placed.page + 1, placed.picture, dpi);
    QVERIFY(!page.isNull());
    // Picture row 60 crosses the major ticks and the marker (twice as wide) only.
    const int row = std::lround(60 / pixelsPerMm * renderedPerMm);
    // The rendered width of one screen pixel, which is a tick's width. At 5.4 pixels a millimetre
    // it is about 8.7, so runs under 13.1 count as ticks and the marker, at about 17.5, does not.
    const double tickWidth = renderedPerMm / pixelsPerMm;
    QList<int> ticks;
    for (const Run& run : darkRuns(page, row))
        if (run.width < 1.5 * tickWidth)
            ticks.append(run.left);
    // With 100 grids and 8 to a major division, whole division gives 12 and the tick at zero makes
    // 13.
    const int majors = ruler.grids / ruler.minorGrids + 1;
    // The marker may hide one tick.
    QVERIFY2(ticks.size() >= majors - 1, qPrintable(QString::number(ticks.size())));
    // One pixel of the printed picture plus one of the rendering. At 2.32 screen pixels a
    // millimetre and a print scale of 4 that is 0.108 + 0.021, about 0.13 mm.
    const double tolerance = 1 / (printScale * pixelsPerMm) + 1 / renderedPerMm;
    for (int tick : ticks) {
        // Measured from the first visible tick, so the check still holds if the marker hides the
        // one at zero.
        const double mm = (tick - ticks.first()) / renderedPerMm;
        QVERIFY2(qAbs(mm - 10 * std::round(mm / 10)) <= tolerance, qPrintable(QStringLiteral("%1 mm").arg(mm)));
    }
}

void TestWorksheet::calibrationBar_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<double>("millimetres");
    // The length follows the paper: 4 inches are 101.6 mm.
    QTest::newRow("A4: 10 cm") << Paper::A4 << 100.0;
    QTest::newRow("Letter: 4 inches") << Paper::Letter << 101.6;
}

void TestWorksheet::calibrationBar()
{
    QFETCH(Paper, paper);
    QFETCH(double, millimetres);
    const QString path = m_dir.filePath(QStringLiteral("bar.pdf"));
    QCOMPARE(saveWorksheetPdf(sheetOf({0, 1, 0}, 3, paper), path), QString());
    constexpr int dpi = 1200;
    // The band under the title, where the bar is the longest dark run.
    const QImage band = renderedArea(path, 1, QRectF(5, 20, 130, 25), dpi);
    QVERIFY(!band.isNull());
    int longest = 0;
    // Every row is searched, so the test does not depend on the bar's exact height on the page.
    for (int y = 0; y < band.height(); ++y)
        for (const Run& run : darkRuns(band, y))
            longest = std::max(longest, run.width);
    const double length = longest * 25.4 / dpi;
    // A rendered pixel is 0.021 mm at this resolution, so the bar may be off by about two of them.
    QVERIFY2(qAbs(length - millimetres) <= 0.05, qPrintable(QString::number(length)));
}

void TestWorksheet::sameSeedSameSheet()
{
    const QString one = m_dir.filePath(QStringLiteral("one.pdf"));
    const QString again = m_dir.filePath(QStringLiteral("again.pdf"));
    const QString other = m_dir.filePath(QStringLiteral("other.pdf"));
    QCOMPARE(saveWorksheetPdf(sheetOf({3, 3, 3}, 100), one), QString());
    QCOMPARE(saveWorksheetPdf(sheetOf({3, 3, 3}, 100), again), QString());
    QCOMPARE(saveWorksheetPdf(sheetOf({3, 3, 3}, 101), other), QString());
    // The text is compared, not the bytes, because a PDF can carry data such as its creation time
    // that differs between two saves.
    const auto text = [](const QString& path) {
        return runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    };
    QCOMPARE(text(again), text(one));
    // A different seed has to change the sheet; otherwise the equality above would prove nothing.
    QVERIFY(text(other) != text(one));
}

void TestWorksheet::rulerTooWide_data()
{
    QTest::addColumn<WorksheetSettings>("settings");
    QTest::addColumn<QString>("problem");
    // 100 ticks at 5 a centimetre take 20 cm, and the ruler's ends bring it to 21.1. The room
    // given is the paper's width less 30 mm: 180 of 210 on A4, 185.9 of 215.9 on Letter.
    QTest::newRow("M 5 on A4") << withRuler(sheetOf({4, 0, 0}, 1), 5)
                               << QStringLiteral("The ruler is 21.1 cm long at true scale; an A4 page holds 18.0 cm: "
                                                 "use more minor grids or a shorter ruler");
    QTest::newRow("M 5 on Letter") << withRuler(sheetOf({4, 0, 0}, 1, Paper::Letter), 5)
                                   << QStringLiteral("The ruler is 21.1 cm long at true scale; a Letter page holds "
                                                     "18.6 cm: use more minor grids or a shorter ruler");
    // 100 sixteenths at 16 a major division: 6.25 inches of ticks, 6.60 in all.
    QTest::newRow("inch on Letter fits") << withRuler(sheetOf({4, 0, 0}, 1, Paper::Letter), 16, false) << QString();
    // Half as many ticks to the inch double the length: 12.5 inches of ticks, 13.19 in all. An
    // inch ruler gets its message in inches.
    QTest::newRow("inch, M 8, on Letter")
        << withRuler(sheetOf({4, 0, 0}, 1, Paper::Letter), 8, false)
        << QStringLiteral("The ruler is 13.19 in long at true scale; a Letter page holds 7.32 in: use fewer grids or a "
                          "shorter ruler");
    // 100 ticks at 6 a centimetre take 16.7 cm, about 17.6 with the ends, which is just under the
    // 18.0 that fit.
    QTest::newRow("M 6 fits A4") << withRuler(sheetOf({4, 0, 0}, 1), 6) << QString();
    // The ruler base is as wide as in the first row, but no exercise uses it, so it is no problem.
    QTest::newRow("no ruler exercises") << withRuler(sheetOf({0, 4, 0}, 1), 5) << QString();
}

void TestWorksheet::rulerTooWide()
{
    QFETCH(WorksheetSettings, settings);
    QFETCH(QString, problem);
    QCOMPARE(worksheetProblem(settings), problem);
}

void TestWorksheet::refusedSaveKeepsEarlierFile()
{
    const QString path = m_dir.filePath(QStringLiteral("earlier.pdf"));
    {
        // The inner scope closes the file, so its bytes are on disk before the save is tried.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const WorksheetSettings wide = withRuler(sheetOf({1, 0, 0}, 1), 5);
    // The save must return the same text as the check, so that a caller can show either one.
    QCOMPARE(saveWorksheetPdf(wide, path), worksheetProblem(wide));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
}

void TestWorksheet::unwritablePlaces_data()
{
    QTest::addColumn<QString>("place");
    // Three ways for a path to fail: its folder does not exist, a file stands where a folder is
    // needed, or the path is itself a folder.
    QTest::newRow("a missing folder") << QStringLiteral("missing/sheet.pdf");
    QTest::newRow("inside a file") << QStringLiteral("afile/sheet.pdf");
    QTest::newRow("a folder itself") << QStringLiteral("afolder");
}

void TestWorksheet::unwritablePlaces()
{
    QFETCH(QString, place);
    // Both obstacles are made again for every row; opening the file anew and mkpath on an existing
    // folder succeed just the same.
    QFile file(m_dir.filePath(QStringLiteral("afile")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("afolder")));
    const QString path = m_dir.filePath(place);
    // The reason depends on the system, so only the presence of a message is checked.
    QVERIFY(!saveWorksheetPdf(sheetOf({1, 1, 1}, 2), path).isEmpty());
    // Either the folder is still a folder or nothing exists at the path, so a failed save leaves
    // no partial file there.
    QVERIFY(QFileInfo(path).isDir() || !QFileInfo::exists(path));
}

// Supplies main() with the application object that fonts and pictures need.
QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
