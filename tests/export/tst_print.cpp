#include "exportfixtures.h"
#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"
#include "thermometer/thermometerpage.h"

#include <QAbstractButton>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QtEndian>
#include <QtTest>

#include <utility>

namespace {

// Scroll bar values set in order on one page, the inch button clicked first
// when `inch` is set.
struct Settings {
    QList<std::pair<QString, int>> bars;
    bool inch = false;
};

// The resolution a PNG's pHYs chunk gives both ways, in pixels per metre
// ({-1, -1} without one, or when the unit is not the metre).
std::pair<int, int> pngResolution(const QByteArray& png)
{
    qsizetype at = 8;
    while (at + 8 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "pHYs" && length == 9 && png.at(at + 16) == 1)
            return {int(qFromBigEndian<quint32>(png.constData() + at + 8)),
                    int(qFromBigEndian<quint32>(png.constData() + at + 12))};
        at += 12 + length;
    }
    return {-1, -1};
}

// The resolution a BMP file's info header gives both ways, in pixels per metre.
std::pair<int, int> bmpResolution(const QByteArray& bmp)
{
    if (bmp.size() < 46 || !bmp.startsWith("BM"))
        return {-1, -1};
    return {qFromLittleEndian<qint32>(bmp.constData() + 38), qFromLittleEndian<qint32>(bmp.constData() + 42)};
}

QByteArray clipboardData(const QString& type)
{
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    return held ? held->data(type) : QByteArray();
}

// The colour the numbers are drawn in for the comparisons below: no picture
// uses it otherwise, so it tells the glyphs from the rest.
constexpr QRgb numberInk = 0xFF00FF00;
constexpr TColor numberInkColour = 0x00FF00;

// The mean colour of the scale x scale block at (x, y), each channel rounded.
QRgb blockMean(const QImage& image, int x, int y, int scale)
{
    int r = 0, g = 0, b = 0;
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i) {
            const QRgb p = image.pixel(scale * x + i, scale * y + j);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const int n = scale * scale;
    return qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
}

bool blockHas(const QImage& image, int x, int y, int scale, QRgb colour)
{
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
            if ((image.pixel(scale * x + i, scale * y + j) | 0xFF000000) == colour)
                return true;
    return false;
}

// How the print picture, box-downsampled, compares with the ordinary one
// outside the numbers: the share of equal pixels, and whether every unequal
// one lies on or beside ink of the ordinary picture (the edges of round pen
// ends and curves, which the finer grid draws a little differently).
struct Comparison {
    double equalShare = 0;
    bool differencesOnInkEdges = true;
};

// Ticks, walls, beams and fills are blocks of the same pixels, so they come out
// exactly; only the round ends of the 2-pixel pens (marker, riders) and the
// meniscus arcs are drawn on the finer grid and differ along their edges. Those
// edges are well under half a percent of any picture's pixels (0.2 % for the
// cylinder with its two arcs, less for the others), so 99.5 % must be equal,
// and every unequal pixel must touch ink.
constexpr double requiredEqualShare = 0.995;

Comparison compareDownsampled(const QImage& ordinary, const QImage& print, int scale)
{
    const int w = ordinary.width();
    const int h = ordinary.height();
    // Within two pixels of a glyph pixel of either picture.
    QList<bool> nearNumber(w * h, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((ordinary.pixel(x, y) | 0xFF000000) == numberInk || blockHas(print, x, y, scale, numberInk))
                for (int j = std::max(0, y - 2); j <= std::min(h - 1, y + 2); ++j)
                    for (int i = std::max(0, x - 2); i <= std::min(w - 1, x + 2); ++i)
                        nearNumber[j * w + i] = true;
    const auto besideInk = [&](int x, int y) {
        for (int j = std::max(0, y - 1); j <= std::min(h - 1, y + 1); ++j)
            for (int i = std::max(0, x - 1); i <= std::min(w - 1, x + 1); ++i)
                if ((ordinary.pixel(i, j) | 0xFF000000) != 0xFFFFFFFF)
                    return true;
        return false;
    };
    Comparison result;
    int compared = 0;
    int equal = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (nearNumber[y * w + x])
                continue;
            ++compared;
            if (blockMean(print, x, y, scale) == (ordinary.pixel(x, y) | 0xFF000000))
                ++equal;
            else if (!besideInk(x, y))
                result.differencesOnInkEdges = false;
        }
    result.equalShare = compared ? double(equal) / compared : 0;
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Settings)

// Copies for paper: the resolution each copy carries, the print-resolution
// copy drawn again four times finer, and a Shift-drag at print resolution.
class TestPrintCopy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void resolutionInCopies_data();
    void resolutionInCopies();
    void printCopyIsOrdinaryPictureFourTimesFiner_data();
    void printCopyIsOrdinaryPictureFourTimesFiner();
    void shiftDragCopiesFramedPartForPrint();
    void shiftDragBeyondPictureCopiesPictureOnly();
    void printCopyLeavesScreenPicture();
    void hugeNumberFontPrintsWithinMemoryLimit();
    void printCopyWithoutMemoryCopiesNothing();

private:
    TImage* pageImage(int page) const;
    void showPage(int page, const Settings& settings);

    std::unique_ptr<TScalec> window;
};

void TestPrintCopy::init()
{
    window = std::make_unique<TScalec>();
}

void TestPrintCopy::cleanup()
{
    window.reset();
}

TImage* TestPrintCopy::pageImage(int page) const
{
    TImage* images[] = {window->rulerPage->rulerim(), window->cylinderPage->minim(), window->balancePage->beamim(),
                        window->thermometerPage->thermim()};
    return images[page];
}

void TestPrintCopy::showPage(int page, const Settings& settings)
{
    window->TabbedNotebook1->setCurrentIndex(page);
    QWidget* pages[] = {window->rulerPage, window->cylinderPage, window->balancePage, window->thermometerPage};
    if (settings.inch)
        pages[page]->findChild<QAbstractButton*>(QStringLiteral("irb"))->click();
    for (const auto& [name, value] : settings.bars) {
        auto* bar = pages[page]->findChild<QScrollBar*>(name);
        QVERIFY2(bar, qPrintable(name));
        bar->setValue(value);
        QCOMPARE(bar->value(), value);
    }
    // The page already showing redraws only on a change: redraw it anyway.
    QAbstractButton* redraws[] = {window->rulerPage->plotrbt(), window->cylinderPage->cdrawbt(),
                                  window->balancePage->plottbbt(), window->thermometerPage->tdrawbt()};
    redraws[page]->click();
}

void TestPrintCopy::resolutionInCopies_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("trueScale");
    QTest::addColumn<bool>("forPrint");
    QTest::addColumn<int>("pixelsPerMetre");

    const Settings defaults;
    // 290 / 50 columns a tick, five ticks a centimetre: 29 pixels.
    const Settings metricShort{{{"rwsb", 300}, {"rngsb", 50}, {"rminsb", 5}}};
    // 320 / 32 columns a tick, sixteen ticks an inch: 160 pixels.
    const Settings inchShort{{{"rwsb", 330}, {"rngsb", 32}}, true};
    QTest::newRow("ruler, default: 54 pixels a centimetre") << 0 << defaults << true << false << 5400;
    QTest::newRow("ruler, R 300 N 50 M 5") << 0 << metricShort << true << false << 2900;
    QTest::newRow("ruler, inch default: 86.4 pixels an inch") << 0 << Settings{{}, true} << true << false << 3402;
    QTest::newRow("ruler, inch R 330 N 32") << 0 << inchShort << true << false << 6299;
    QTest::newRow("ruler, true scale off") << 0 << defaults << false << false << 3780;
    QTest::newRow("ruler, inch, true scale off") << 0 << inchShort << false << false << 3780;
    QTest::newRow("ruler, default, print") << 0 << defaults << true << true << 21600;
    QTest::newRow("ruler, inch R 330 N 32, print") << 0 << inchShort << true << true << 25197;
    // 384 pixels an inch.
    QTest::newRow("ruler, true scale off, print") << 0 << metricShort << false << true << 15118;
    QTest::newRow("cylinder") << 1 << defaults << true << false << 3780;
    QTest::newRow("cylinder, print") << 1 << defaults << true << true << 15118;
    QTest::newRow("balance") << 2 << defaults << true << false << 3780;
    QTest::newRow("balance, print") << 2 << defaults << false << true << 15118;
    QTest::newRow("thermometer") << 3 << defaults << true << false << 3780;
    QTest::newRow("thermometer, print") << 3 << defaults << true << true << 15118;
}

// Through the desktop clipboard: the PNG and BMP that a pasting client reads.
void TestPrintCopy::resolutionInCopies()
{
    QFETCH(int, page);
    QFETCH(Settings, settings);
    QFETCH(bool, trueScale);
    QFETCH(bool, forPrint);
    QFETCH(int, pixelsPerMetre);
    showPage(page, settings);
    window->TrueScale1->setChecked(trueScale);
    (forPrint ? window->CopyPrint1 : window->Copy1)->trigger();
    const std::pair expected{pixelsPerMetre, pixelsPerMetre};
    QCOMPARE(pngResolution(clipboardData(QStringLiteral("image/png"))), expected);
    QCOMPARE(bmpResolution(clipboardData(QStringLiteral("image/bmp"))), expected);

    // A dragged part carries the same resolution.
    putEarlierContent();
    TImage* image = pageImage(page);
    const Qt::KeyboardModifiers modifiers = forPrint ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::mousePress(image, Qt::LeftButton, modifiers, QPoint(5, 5));
    QTest::mouseMove(image, QPoint(45, 35));
    QTest::mouseRelease(image, Qt::LeftButton, modifiers, QPoint(45, 35));
    QCOMPARE(pngResolution(clipboardData(QStringLiteral("image/png"))), expected);
    QCOMPARE(bmpResolution(clipboardData(QStringLiteral("image/bmp"))), expected);
}

void TestPrintCopy::printCopyIsOrdinaryPictureFourTimesFiner_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Settings>("settings");
    // A ruler's print copy places each tick at its exact fraction of the
    // pitch, so only a pitch of whole columns puts every tick on its screen
    // column's block: 540 / 60 columns a tick.
    QTest::newRow("ruler, R 550 N 60") << 0 << Settings{{{"rngsb", 60}}};
    QTest::newRow("ruler, inch R 330 N 32") << 0 << Settings{{{"rwsb", 330}, {"rngsb", 32}}, true};
    QTest::newRow("cylinder, default") << 1 << Settings{};
    QTest::newRow("cylinder, wide and tall, big meniscus")
        << 1 << Settings{{{"cwidthsb", 180}, {"chighsb", 280}, {"minssb", 20}}};
    QTest::newRow("balance, default") << 2 << Settings{};
    QTest::newRow("balance, riders moved") << 2 << Settings{{{"bigsb", 3}, {"midsb", 7}, {"smsb", 655}}};
}

void TestPrintCopy::printCopyIsOrdinaryPictureFourTimesFiner()
{
    QFETCH(int, page);
    QFETCH(Settings, settings);
    FakeClipboard clipboard;
    window->copier.setClipboard(clipboard);
    pageImage(page)->Canvas().Font.Color = numberInkColour;
    showPage(page, settings);
    window->Copy1->trigger();
    const QImage ordinary = clipboard.held;
    window->CopyPrint1->trigger();
    const QImage print = clipboard.held;
    QCOMPARE(clipboard.calls, 2);

    QCOMPARE(print.size(), ordinary.size() * 4);
    const Comparison comparison = compareDownsampled(ordinary, print, 4);
    QVERIFY2(comparison.equalShare >= requiredEqualShare, qPrintable(QString::number(comparison.equalShare)));
    QVERIFY(comparison.differencesOnInkEdges);
    // The numbers are there, drawn in the font four times the size.
    int ordinaryInk = 0;
    int printInk = 0;
    for (int y = 0; y < ordinary.height(); ++y)
        for (int x = 0; x < ordinary.width(); ++x)
            ordinaryInk += (ordinary.pixel(x, y) | 0xFF000000) == numberInk;
    for (int y = 0; y < print.height(); ++y)
        for (int x = 0; x < print.width(); ++x)
            printInk += (print.pixel(x, y) | 0xFF000000) == numberInk;
    QVERIFY(ordinaryInk > 0);
    QVERIFY2(printInk > 8 * ordinaryInk && printInk < 32 * ordinaryInk,
             qPrintable(QStringLiteral("%1 against %2").arg(printInk).arg(ordinaryInk)));
}

void TestPrintCopy::shiftDragCopiesFramedPartForPrint()
{
    FakeClipboard clipboard;
    window->copier.setClipboard(clipboard);
    showPage(0, {});
    window->CopyPrint1->trigger();
    const QImage whole = clipboard.held;
    TImage* rulerim = pageImage(0);
    QTest::mousePress(rulerim, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(rulerim, QPoint(100, 70));
    QTest::mouseRelease(rulerim, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 70));
    QCOMPARE(clipboard.held, whole.copy(80, 120, 320, 160));
    // Without Shift, the same drag copies the screen's pixels.
    QTest::mousePress(rulerim, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(rulerim, QPoint(100, 70));
    QTest::mouseRelease(rulerim, Qt::LeftButton, {}, QPoint(100, 70));
    QCOMPARE(clipboard.held, rulerim->Bitmap().image().copy(20, 30, 80, 40));
}

// A print copy is drawn again four times finer, so only the part of the frame
// on the picture is copied; the ordinary copy keeps the frame's size.
void TestPrintCopy::shiftDragBeyondPictureCopiesPictureOnly()
{
    FakeClipboard clipboard;
    window->copier.setClipboard(clipboard);
    showPage(1, {});
    TImage* minim = pageImage(1);
    const QPoint press(30, 40);
    const QPoint corner(minim->width(), minim->height());
    const QPoint farAway(4000, 4000);
    const auto shiftDrag = [&](QPoint to, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(minim, Qt::LeftButton, {}, press);
        QTest::mouseMove(minim, to);
        QTest::mouseRelease(minim, Qt::LeftButton, modifiers, to);
        return clipboard.held;
    };
    const QImage toCorner = shiftDrag(corner, Qt::ShiftModifier);
    QCOMPARE(toCorner.size(), QSize(corner.x() - press.x(), corner.y() - press.y()) * printScale);
    QCOMPARE(shiftDrag(farAway, Qt::ShiftModifier), toCorner);
    // From beyond the top left, the same part of the picture.
    const QImage fromAbove = shiftDrag(QPoint(-500, -700), Qt::ShiftModifier);
    QCOMPARE(fromAbove.size(), QSize(press.x(), press.y()) * printScale);
    QCOMPARE(shiftDrag(farAway, {}).size(), QSize(farAway.x() - press.x(), farAway.y() - press.y()));
    // A frame wholly off the picture copies nothing.
    const int calls = clipboard.calls;
    QTest::mousePress(minim, Qt::LeftButton, {}, QPoint(corner.x() + 10, 5));
    QTest::mouseMove(minim, QPoint(corner.x() + 300, 60));
    QTest::mouseRelease(minim, Qt::LeftButton, Qt::ShiftModifier, QPoint(corner.x() + 300, 60));
    QCOMPARE(clipboard.calls, calls);
    QVERIFY(!window->drag.dragging);
}

// Drawing the print copy neither changes the picture on screen nor the
// settings it is drawn with.
void TestPrintCopy::printCopyLeavesScreenPicture()
{
    for (int page : {0, 1, 2, 3}) {
        showPage(page, {});
        TCanvas& canvas = pageImage(page)->Canvas();
        const QImage before = canvas.bitmap().image().copy();
        const TFont font = canvas.Font;
        window->CopyPrint1->trigger();
        QCOMPARE(canvas.bitmap().image(), before);
        QCOMPARE(canvas.Font, font);
        QCOMPARE(canvas.Pen.Width, 1);
    }
}

#ifndef PONDARIL_SANITIZED
namespace {

// Runs the print copy in a 999-point font in a process of its own, under a
// limit of its address space; its output, or why it did not end normally.
QString printUnderLimit(const QStringList& arguments, int& exitCode)
{
    QProcess child;
    child.start(QStringLiteral(PRINT_UNDER_LIMIT), arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the child did not end normally: ") + QString::fromLocal8Bit(child.readAllStandardError());
    exitCode = child.exitCode();
    return QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
}

} // namespace
#endif

// A 999-point number font at print scale: the numbers' glyphs are rendered
// only where they can land on the picture, so the copy is made, numbers and
// all, within 64 MB of what a copy in the default font takes.
void TestPrintCopy::hugeNumberFontPrintsWithinMemoryLimit()
{
#ifdef PONDARIL_SANITIZED
    QSKIP("the address sanitizer reserves far more address space than the limit allows");
#else
    int exitCode = -1;
    const QString output = printUnderLimit({}, exitCode);
    QVERIFY2(exitCode == 0, qPrintable(output));
    const QSize expectedSize = window->cylinderPage->copySize() * printScale;
    const QStringList found = output.split(QLatin1Char(' '));
    QCOMPARE(found.value(0), QStringLiteral("%1x%2").arg(expectedSize.width()).arg(expectedSize.height()));
    QVERIFY2(found.value(1).toInt() > 0, "no number is drawn on the copy");
#endif
}

// Without the memory to draw the print picture, the copier says so and leaves
// the clipboard alone rather than copy a picture without its numbers.
void TestPrintCopy::printCopyWithoutMemoryCopiesNothing()
{
#ifdef PONDARIL_SANITIZED
    QSKIP("the address sanitizer reserves far more address space than the limit allows");
#else
    int exitCode = -1;
    const QString output = printUnderLimit({QStringLiteral("tight")}, exitCode);
    QCOMPARE(exitCode, 1);
    QCOMPARE(output, QStringLiteral("failed: Not enough memory to draw the picture; 0 clipboard calls"));
#endif
}

int runPrintCopyTests(int argc, char** argv)
{
    TestPrintCopy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
