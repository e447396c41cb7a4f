/*
 * Checks a balance page on three levels: the texts and offsets its controls report, the pixels of
 * the picture it paints, and the answer key worked out from its state. Most tests set the scroll
 * bars or the check box of a shown page, then look at the labels, the bitmap or the number of
 * redraws, which they count as clicks of the page's plot button. The key follows the rider's ink,
 * cut down to whole columns, so it may differ by a few hundredths from the mass in the labels.
 * Spies and recorders are created after the set-up moves, so that they count just the moves under
 * test.
 */
#include "../common/keyrecorder.h"
#include "../common/balancereader.h"
#include "../common/scrollbarparts.h"
#include "pixelfacts.h"

#include "balance/balancepage.h"
#include "balance/balancerenderer.h"
#include "canvas/textmeasure.h"
#include "controls/framing.h"
#include "controls/timage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <array>

// Lets the data columns of the table-driven tests carry these types. The macro specialises a Qt
// template, so it has to stay outside the unnamed namespace below.
Q_DECLARE_METATYPE(RandomSource)
Q_DECLARE_METATYPE(ReadingRule)

namespace {

// Indexed by beam: 0 the hundreds, 1 the tens, 2 the grams. The same index picks the entry in
// barNames and in an Offsets value.
constexpr std::array<int, 3> beamTop{20, 90, 160};
// The riders' bottom edges lie on these rows. The beam's own outline ends one row higher, at 199
// for the bottom beam, so row 200 is white once the riders are hidden.
constexpr std::array<int, 3> beamBottom{60, 130, 200};
using Offsets = std::array<int, 3>;
// Object names, looked up at run time. Renaming a bar on the page still compiles but makes these
// tests fail.
constexpr std::array<const char*, 3> barNames{"bigsb", "midsb", "smsb"};

// The page as the main window leaves it at start-up (middle rider moved to 5),
// shown so that mouse and keyboard input reach its controls.
struct Balance {
    BalancePage page;

    Balance()
    {
        // The page starts with this bar at 0, so the step to 5 is a real change and sets off the
        // first drawing. Without it picture() would have no bitmap to return, as
        // constructionDrawsNothing shows.
        page.midsb()->setValue(5);
        page.show();
    }

    // Finds a control by its object name and type. The assertion stops a debug build at the lookup
    // itself instead of at a later use of a null pointer.
    template <typename T>
    T* child(const char* name) const
    {
        T* found = page.findChild<T*>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }
    QScrollBar* bar(int beam) const { return child<QScrollBar>(barNames[beam]); }
    QCheckBox* shows() const { return child<QCheckBox>("Shows"); }
    const TBitmap& picture() const { return page.beamim()->Bitmap(); }
    // biglb, midlb, smlb, totaltblb.
    QStringList readouts() const
    {
        // The order matters to callers: the expected lists are written in it, and randomReading
        // takes the last entry as the total.
        QStringList texts;
        for (const char* name : {"biglb", "midlb", "smlb", "totaltblb"})
            texts << child<QLabel>(name)->text();
        return texts;
    }
    // Moves a bar to `value` through a real change, even where it already stood there.
    void moveTo(int beam, int value) const
    {
        // Qt's setValue emits nothing when the value stays the same, so the bar first goes
        // somewhere else: to 1 when 0 is wanted, to 0 otherwise. This can cause two redraws, so a
        // test that counts redraws must call moveTo before it creates its spy.
        bar(beam)->setValue(value == 0 ? 1 : 0);
        bar(beam)->setValue(value);
    }
    // A real click goes through the same path as the user's and flips the present state, so the
    // outcome depends on whether the riders were shown before.
    void toggleShows() const { QTest::mouseClick(shows(), Qt::LeftButton); }
    // The line height of the numbers, in the canvas font the picture draws them in.
    int numberHeight() const { return page.beamim()->Canvas().TextExtent(QStringLiteral("0")).height(); }
};

// The 2-pixel outline of a rider at offset p: its sides, its top edge on both
// sides of the notch, its bottom edge and the notch tip, with the notch open
// above the tip and the inside left alone.
QString riderOutline(const TBitmap& b, int p, int beam)
{
    // Here p is a distance in picture columns, not the value riderOffsets() gives. The top bar at
    // 3 has the offset 60 there but stands at p = 324 in the picture.
    const int y0 = beamTop[beam];
    const int y1 = beamBottom[beam];
    const int middle = (y0 + y1) / 2;
    // The list is built in full before the loop starts, and the first broken fact is the one
    // returned. The probes at p + 8 and p + 42 lie just inside the sides and those at p + 2 and p
    // + 48 just outside, so both a filled and a too thick outline are caught.
    for (const QString& broken :
         {columnIs(b, p + 5, y0, y1, clRed), columnIs(b, p + 45, y0, y1, clRed), rowIs(b, y0, p + 5, p + 21, clRed),
          rowIs(b, y0, p + 29, p + 45, clRed), rowIs(b, y1, p + 5, p + 45, clRed),
          columnIs(b, p + 25, y0 + 5, y0 + 5, clRed), pixelIsNot(b, p + 24, y0, clRed),
          pixelIsNot(b, p + 25, y0, clRed), pixelIsNot(b, p + 25, y0 + 8, clRed),
          pixelIsNot(b, p + 8, middle, clRed), pixelIsNot(b, p + 42, middle, clRed),
          pixelIsNot(b, p + 2, middle, clRed), pixelIsNot(b, p + 48, middle, clRed)})
        if (!broken.isEmpty())
            return broken;
    // An empty string means that all facts held, which lets callers compare with QString() and see
    // the offending pixel on failure.
    return {};
}

// Every red pixel lies in the band of one of the riders at offsets p.
QString redOnlyOnRiders(const TBitmap& b, const std::array<int, 3>& p)
{
    return everyPixel(b, [&](int x, int y, TColor colour) {
        // Other colours pass at once. This check limits where red may be, while riderOutline
        // checks that it is where it should be, so the tests use the two together.
        if (colour != clRed)
            return true;
        // The 2-pixel lines also cover the column and the row before the ones riderOutline names,
        // hence p + 4 and beamTop - 1. For the middle rider at 270 the band is columns 274 to 315
        // and rows 89 to 130.
        for (int beam = 0; beam < 3; ++beam)
            if (x >= p[beam] + 4 && x <= p[beam] + 45 && y >= beamTop[beam] - 1 && y <= beamBottom[beam])
                return true;
        return false;
    });
}

// A middle point of a scroll bar's arrow or trough, for a real mouse click.
QPoint partOf(QScrollBar* bar, QStyle::SubControl part)
{
    // The position comes from the style in use, so the clicks do not depend on fixed pixel
    // positions within the bar.
    return scrollBarPart(bar, part).center();
}

} // namespace

// Qt Test runs the private slots as test functions and calls a slot ending in _data first to fill
// the table of the one it is named after. A test that needs a page builds its own, so no state
// passes from one row or test to the next. A new test must be declared here to be run.
class TestBalance : public QObject {
    Q_OBJECT

private slots:
    void constructionDrawsNothing();
    void readouts_data();
    void readouts();
    void keys_data();
    void keys();
    void keysAgreeWithThePixels_data();
    void keysAgreeWithThePixels();
    void oneBarRewritesEverything_data();
    void oneBarRewritesEverything();
    void barSteps_data();
    void barSteps();
    void tabOrder();
    void startupRiders();
    void riders_data();
    void riders();
    void bottomTicks_data();
    void bottomTicks();
    void numberedGraduations_data();
    void numberedGraduations();
    void numberCells_data();
    void numberCells();
    void hidingRiders();
    void ridersLeaveContentsVisible();
    void redrawRepaintsEverything();
    void randomReading_data();
    void randomReading();
};

// Uses a bare BalancePage because the Balance helper moves the middle bar, which already draws. An
// untouched page has no bitmap, empty labels and zero offsets.
void TestBalance::constructionDrawsNothing()
{
    BalancePage page;
    QVERIFY(!page.beamim()->hasBitmap());
    QCOMPARE(page.riderOffsets(), (std::array<int, 3>{0, 0, 0}));
    for (const char* name : {"biglb", "midlb", "smlb", "totaltblb"})
        QCOMPARE(page.findChild<QLabel*>(QLatin1String(name))->text(), QString());
    // The copy size is known before anything is drawn. It has ten rows fewer than the 235 of the
    // bitmap checked in startupRiders.
    QCOMPARE(page.copySize(), QSize(592, 225));
}

// The texts follow the bar values exactly, while the reading follows the rider's column. 1000
// steps of the bottom bar share 540 columns and fractions are cut off, so the last two columns of
// a row may differ.
void TestBalance::readouts_data()
{
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("reading");

    QTest::newRow("all at zero") << 0 << 0 << 0 << QStringList{"0 g", "0 g", "0.00 g", "Total is 0.00 g"}
                                 << "Balance reads 0.00 g";
    QTest::newRow("start-up") << 0 << 5 << 0 << QStringList{"0 g", "50 g", "0.00 g", "Total is 50.00 g"}
                              << "Balance reads 50.00 g";
    QTest::newRow("mixed") << 3 << 7 << 537 << QStringList{"300 g", "70 g", "5.37 g", "Total is 375.37 g"}
                           << "Balance reads 375.35 g";
    // 5 x 0.54 is 2.7, cut to column offset 2. The tip's centre is then 1.5 of the 5 columns from
    // 0 to 0.1 g, which gives 0.03 g, not 0.05 g.
    QTest::newRow("five hundredths") << 0 << 0 << 5 << QStringList{"0 g", "0 g", "0.05 g", "Total is 0.05 g"}
                                     << "Balance reads 0.03 g";
    // 99 x 0.54 is 53.46, cut to 53, so the tip's centre is at 77.5. That is 4.5 of the 6 columns
    // from 0.9 g (column 73) to 1 g (column 79), or 0.975 g, which rounds to 0.98 g.
    QTest::newRow("99 hundredths") << 0 << 0 << 99 << QStringList{"0 g", "0 g", "0.99 g", "Total is 0.99 g"}
                                   << "Balance reads 0.98 g";
    // The rider stands at 54 and its tip half a pixel before the 1 g line at column 79: 5.5 of 6
    // columns past 0.9 g, so 0.99 g.
    QTest::newRow("one gram") << 0 << 0 << 100 << QStringList{"0 g", "0 g", "1.00 g", "Total is 1.00 g"}
                              << "Balance reads 0.99 g";
    QTest::newRow("maximum") << 5 << 10 << 1000 << QStringList{"500 g", "100 g", "10.00 g", "Total is 610.00 g"}
                             << "Balance reads 609.99 g";
}

void TestBalance::readouts()
{
    QFETCH(int, b);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(QStringList, texts);
    QFETCH(QString, reading);

    Balance balance;
    // Created after the page's start-up drawing, so it holds only readings caused by the three
    // calls below.
    const KeyRecorder readings(balance.page, balanceKey);
    balance.bar(0)->setValue(b);
    balance.bar(1)->setValue(m);
    balance.bar(2)->setValue(s);
    QCOMPARE(balance.readouts(), texts);
    // The offsets count 20 for each step of the top bar, 10 for the middle and 1 for the bottom.
    // The row 3, 7, 537 gives 60, 70, 537.
    QCOMPARE(balance.page.riderOffsets(), (std::array<int, 3>{b * 20, m * 10, s}));
    // Every redraw hands over the reading; the start-up row changes nothing and draws nothing.
    if (readings.count() > 0)
        QCOMPARE(readings.last(), reading);
    // Works the key out directly from the page's inputs, so the reading is also checked in the
    // start-up row, where no redraw took place.
    QCOMPARE(balanceKey(balance.page.currentInputs(), ReadingRule::TenthOfDivision).shortText(QLocale::c()), reading);
}

void TestBalance::keys_data()
{
    QTest::addColumn<Offsets>("offsets");
    QTest::addColumn<ReadingRule>("rule");
    QTest::addColumn<QString>("key");
    const auto tenth = ReadingRule::TenthOfDivision;
    // The bottom beam's graduations stand 5 or 6 columns apart, 0.1 g each; the
    // notch's tip covers columns p + 24 and p + 25, half a pixel before p + 25.
    QTest::newRow("start-up: the tip half a pixel before the 0 reads 0")
        << Offsets{0, 50, 0} << tenth << "Balance reads 50.00 g (accept 49.98 to 50.02)";
    // p 289: the tip's centre 2.5 of the 5 columns from 5.3 g (column 311) to 5.4 g.
    QTest::newRow("mixed") << Offsets{60, 70, 537} << tenth << "Balance reads 375.35 g (accept 375.33 to 375.37)";
    // With steps of 0.02 g, 5.35 lies midway between 5.34 and 5.36 and goes up. The accepted range
    // is one step either side here, as for the half-division and nearest-mark rules, but two steps
    // for the tenth.
    QTest::newRow("mixed, a fifth: on a half step, rounded up")
        << Offsets{60, 70, 537} << ReadingRule::FifthOfDivision << "Balance reads 375.36 g (accept 375.34 to 375.38)";
    QTest::newRow("mixed, a half") << Offsets{60, 70, 537} << ReadingRule::HalfDivision
                                   << "Balance reads 375.35 g (accept 375.30 to 375.40)";
    // A step is a whole 0.1 g division here, so the key has a single decimal and 5.35 becomes 5.4.
    QTest::newRow("mixed, nearest mark") << Offsets{60, 70, 537} << ReadingRule::NearestMark
                                         << "Balance reads 375.4 g (accept 375.3 to 375.5)";
    // p 2: 1.5 of the 5 columns to 0.1 g.
    QTest::newRow("five hundredths on the bar") << Offsets{0, 0, 5} << tenth
                                                << "Balance reads 0.03 g (accept 0.01 to 0.05)";
    // p 540: 5.5 of the 6 columns from 9.9 g (column 559) to 10 g.
    QTest::newRow("maximum") << Offsets{100, 100, 1000} << tenth << "Balance reads 609.99 g (accept 609.97 to 610.01)";
}

// The key needs no page, only the inputs and a rule. This test gives it offsets directly, in the
// units of riderOffsets().
void TestBalance::keys()
{
    QFETCH(Offsets, offsets);
    QFETCH(ReadingRule, rule);
    QFETCH(QString, key);
    QCOMPARE(balanceKey({true, offsets}, rule).fullText(QLocale::c()), key);
    // With the riders hidden there is nothing to read, so neither offsets nor rule may show in the
    // text.
    QCOMPARE(balanceKey({false, offsets}, rule).fullText(QLocale::c()), QStringLiteral("No riders shown"));
}

void TestBalance::keysAgreeWithThePixels_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("scale");
    // At scale 4 each picture pixel is a block of 4 x 4, which shows that the reading does not
    // depend on the resolution of the copy.
    for (int scale : {1, 4}) {
        const char* picture = scale == 1 ? "screen" : "print";
        QTest::addRow("start-up, %s", picture) << 0 << 5 << scale;
        QTest::addRow("top and middle at their ends, %s", picture) << 5 << 10 << scale;
    }
}

// At every position of the bottom bar, each rule's key accepts what the
// picture's own pixels read, within half a step: the screen's picture and the
// print picture alike.
void TestBalance::keysAgreeWithThePixels()
{
    QFETCH(int, top);
    QFETCH(int, middle);
    QFETCH(int, scale);
    constexpr ReadingRule allRules[] = {ReadingRule::TenthOfDivision, ReadingRule::FifthOfDivision,
                                        ReadingRule::HalfDivision, ReadingRule::NearestMark};
    // One measure in the window font serves both scales, so the numbers are laid out alike on
    // screen and in print.
    const TextMeasure measure(windowFont());
    const auto draw = [&](const BalanceInputs& in, TBitmap& picture) {
        TCanvas canvas(picture, scale);
        drawBalance(in, canvas, measure);
    };
    BalanceInputs inputs{true, {top * 20, middle * 10, 0}};
    // The reader learns the graduations from a picture without riders, where no red outline covers
    // them, and then reads pictures with riders against it.
    TBitmap riderless(592 * scale, 235 * scale);
    draw({false, inputs.riderpos}, riderless);
    const BalanceReader reader(riderless, scale);
    // Counts both ends: 0 to 500 g in hundreds is 6 lines, 0 to 100 g in tens is 11, 0 to 10 g in
    // tenths is 101. A reader that missed a line would give wrong readings below, so this is
    // settled first.
    QCOMPARE(reader.graduations(0), 6);
    QCOMPARE(reader.graduations(1), 11);
    QCOMPARE(reader.graduations(2), 101);
    // The same bitmap serves all 1001 positions, so each drawing must paint over the rider left by
    // the one before.
    TBitmap picture(592 * scale, 235 * scale);
    for (int position = 0; position <= 1000; ++position) {
        inputs.riderpos[2] = position;
        draw(inputs, picture);
        const BalanceReader::Reading reading = reader.read(picture);
        // Checked before the value is used, since a comparison with NaN is false whatever the
        // other side is. The message names the position because the loop runs inside a single data
        // row.
        QVERIFY2(!std::isnan(reading.grams), qPrintable(QStringLiteral("no tip at %1").arg(position)));
        for (ReadingRule rule : allRules) {
            // Each rule gets its own key from the same inputs, while the pixels are read once per
            // position. An empty string means that key and pixels agree.
            const QString disagreement
                = keyDisagreement(balanceKey(inputs, rule), reading.grams, reading.betweenGraduations);
            QVERIFY2(disagreement.isEmpty(), qPrintable(QStringLiteral("position %1, rule %2, %3")
                                                            .arg(position)
                                                            .arg(static_cast<int>(rule))
                                                            .arg(disagreement)));
        }
    }
}

// Each row changes one bar of the setting 3, 7, 537. The new value has to differ from the old one,
// or no signal would be emitted and no redraw counted.
void TestBalance::oneBarRewritesEverything_data()
{
    QTest::addColumn<int>("beam");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Offsets>("offsets");

    QTest::newRow("top") << 0 << 4 << QStringList{"400 g", "70 g", "5.37 g", "Total is 475.37 g"}
                         << Offsets{80, 70, 537};
    QTest::newRow("middle") << 1 << 2 << QStringList{"300 g", "20 g", "5.37 g", "Total is 325.37 g"}
                            << Offsets{60, 20, 537};
    QTest::newRow("bottom") << 2 << 1000 << QStringList{"300 g", "70 g", "10.00 g", "Total is 380.00 g"}
                            << Offsets{60, 70, 1000};
}

void TestBalance::oneBarRewritesEverything()
{
    QFETCH(int, beam);
    QFETCH(int, value);
    QFETCH(QStringList, texts);
    QFETCH(Offsets, offsets);

    Balance balance;
    balance.bar(0)->setValue(3);
    balance.bar(1)->setValue(7);
    balance.bar(2)->setValue(537);
    // Marks the labels so that one the handler fails to rewrite stands out. Without this, the two
    // labels whose values do not change would look right even if left alone.
    for (const char* name : {"biglb", "midlb", "smlb", "totaltblb"})
        balance.child<QLabel>(name)->setText(QStringLiteral("stale"));
    // Created after the three set-up moves, so the count of 1 belongs to the single change below.
    const QSignalSpy redraws(balance.page.plottbbt(), &QAbstractButton::clicked);

    balance.bar(beam)->setValue(value);
    QCOMPARE(balance.readouts(), texts);
    QCOMPARE(balance.page.riderOffsets(), offsets);
    QCOMPARE(redraws.count(), 1);
}

// An arrow moves each bar by 1. A click in the trough also moves the top and middle bars by 1, as
// they have few positions, but the bottom one by 10.
void TestBalance::barSteps_data()
{
    QTest::addColumn<int>("beam");
    QTest::addColumn<QStyle::SubControl>("part");
    QTest::addColumn<int>("step");

    QTest::newRow("top arrow") << 0 << QStyle::SC_ScrollBarAddLine << 1;
    QTest::newRow("top trough") << 0 << QStyle::SC_ScrollBarAddPage << 1;
    QTest::newRow("middle arrow") << 1 << QStyle::SC_ScrollBarAddLine << 1;
    QTest::newRow("middle trough") << 1 << QStyle::SC_ScrollBarAddPage << 1;
    QTest::newRow("bottom arrow") << 2 << QStyle::SC_ScrollBarAddLine << 1;
    QTest::newRow("bottom trough") << 2 << QStyle::SC_ScrollBarAddPage << 10;
}

void TestBalance::barSteps()
{
    QFETCH(int, beam);
    QFETCH(QStyle::SubControl, part);
    QFETCH(int, step);

    Balance balance;
    // The click needs a page that is on screen and laid out, as the position of the arrow or
    // trough is taken from the bar's real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&balance.page));
    QScrollBar* bar = balance.bar(beam);
    const int before = bar->value();
    const QSignalSpy redraws(balance.page.plottbbt(), &QAbstractButton::clicked);
    QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, part));
    QCOMPARE(bar->value(), before + step);
    QCOMPARE(redraws.count(), 1);
    // Turns a bar value into the page's offset. The middle bar goes from 5 to 6 and its offset to
    // 60; a trough click on the bottom bar goes from 0 to 10 and so does its offset.
    constexpr std::array<int, 3> offsetPerStep{20, 10, 1};
    QCOMPARE(balance.page.riderOffsets()[beam], bar->value() * offsetPerStep[beam]);
}

void TestBalance::tabOrder()
{
    Balance balance;
    balance.page.activateWindow();
    // Qt gives keyboard focus only within the active window. Before that focusWidget() may be
    // null, and the loop dereferences it.
    QVERIFY(QTest::qWaitForWindowActive(&balance.page));
    balance.bar(0)->setFocus();
    for (const char* next : {"midsb", "smsb", "copytbbt", "Shows"}) {
        // Each Tab goes to the control reached by the one before, so the list checks the whole
        // chain. One wrong stop ends the test at that name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
}

void TestBalance::startupRiders()
{
    Balance balance;
    const TBitmap& picture = balance.picture();
    // The helper's constructor has already drawn this picture, and no further action is needed to
    // get it.
    QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(592, 235));
    QCOMPARE(riderOutline(picture, 0, 0), QString());
    QCOMPARE(riderOutline(picture, 270, 1), QString());
    QCOMPARE(riderOutline(picture, 0, 2), QString());
    QCOMPARE(redOnlyOnRiders(picture, {0, 270, 0}), QString());
    // Only three pure colours may appear. Smoothed edges would bring in mixed shades, and the
    // exact colour comparisons in the other tests would no longer hold.
    QCOMPARE(everyPixel(picture, [](int, int, TColor c) { return c == clWhite || c == clBlack || c == clRed; }),
             QString());
}

void TestBalance::riders_data()
{
    QTest::addColumn<int>("beam");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("p");
    QTest::addColumn<TColor>("belowTip");

    // Below its tip the notch shows the graduation of the rider's value, if it has one.
    QTest::newRow("top at 0") << 0 << 0 << 0 << clBlack;
    // The top beam has 108 columns from one graduation to the next, so 3 stands at 3 x 108 = 324.
    // The middle beam has 54, which puts its start-up value 5 at 270.
    QTest::newRow("top at 3") << 0 << 3 << 324 << clBlack;
    QTest::newRow("top at 5") << 0 << 5 << 540 << clBlack;
    QTest::newRow("middle at 0") << 1 << 0 << 0 << clBlack;
    QTest::newRow("middle at 10") << 1 << 10 << 540 << clBlack;
    QTest::newRow("bottom at 0") << 2 << 0 << 0 << clBlack;
    // 537 x 0.54 is 289.98, cut to 289. Column 314 under the tip then lies between the graduations
    // at 311 and 316 and stays white.
    QTest::newRow("bottom at 537") << 2 << 537 << 289 << clWhite;
    QTest::newRow("bottom at 1000") << 2 << 1000 << 540 << clBlack;
}

void TestBalance::riders()
{
    QFETCH(int, beam);
    QFETCH(int, value);
    QFETCH(int, p);
    QFETCH(TColor, belowTip);

    Balance balance;
    // The forced change makes sure that the rows at 0 look at a fresh drawing too, although two of
    // the bars already stand there.
    balance.moveTo(beam, value);
    // The columns of the start-up setting. Only the moved rider's entry is replaced, so the red
    // check also proves that the other two stayed in place.
    std::array<int, 3> offsets{0, 270, 0};
    offsets[beam] = p;
    QCOMPARE(riderOutline(balance.picture(), p, beam), QString());
    QCOMPARE(redOnlyOnRiders(balance.picture(), offsets), QString());
    // Three rows below the notch's tip and still above the number, which begins ten rows below the
    // beam's top. A graduation at the rider's value is visible here through the open inside.
    QCOMPARE(balance.picture().pixel(p + 25, beamTop[beam] + 8), belowTip);
}

// The column is 25 + 0.54 i with the fraction cut off: i = 40 gives 46.6 and so 46. A length of 0
// means no line, as for i = 12, whose column 31 must stay white right beside the line at 30.
void TestBalance::bottomTicks_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("length");

    QTest::newRow("i = 10") << 30 << 10;
    QTest::newRow("i = 20") << 35 << 10;
    QTest::newRow("i = 30") << 41 << 10;
    QTest::newRow("i = 40") << 46 << 10;
    QTest::newRow("i = 50, medium") << 52 << 20;
    QTest::newRow("i = 150, medium") << 106 << 20;
    QTest::newRow("i = 540, short") << 316 << 10;
    QTest::newRow("i = 100, long") << 79 << 40;
    QTest::newRow("i = 1000, long") << 565 << 40;
    QTest::newRow("i = 12, pen only moves") << 31 << 0;
    QTest::newRow("i = 21, pen only moves") << 36 << 0;
    QTest::newRow("i = 537, pen only moves") << 314 << 0;
}

void TestBalance::bottomTicks()
{
    QFETCH(int, x);
    QFETCH(int, length);

    Balance balance;
    // The start-up rider of this beam covers columns 4 to 45, so it has to go before the lines
    // there can be checked.
    balance.toggleShows();
    const TBitmap& picture = balance.picture();
    // Rows 160 and 199 are the beam's outline; a long tick is hidden under its number.
    if (length == 40) {
        // The number starts at row 170, so the line shows in rows 161 to 169 and again from below
        // the number down to the outline.
        QCOMPARE(columnIs(picture, x, 161, 169, clBlack), QString());
        QCOMPARE(columnIs(picture, x, 170 + balance.numberHeight(), 199, clBlack), QString());
    } else {
        QCOMPARE(columnIs(picture, x, 161, 159 + length, clBlack), QString());
        // For length 0 the white range would start on the outline at row 160, and max moves it to
        // 161. For length 10 it starts at 170, right after the last black row, so a line one row
        // too long is caught.
        QCOMPARE(columnIs(picture, x, std::max(161, 160 + length), 198, clWhite), QString());
    }
    // Even a full-length line ends on the beam's outline at row 199 and must not run past it.
    QCOMPARE(picture.pixel(x, 200), clWhite);
}

// Lines are expected at 25 + 108 k on the top beam and 25 + 54 k on the middle one. The bare
// columns lie halfway between two of them, where a finer division would show.
void TestBalance::numberedGraduations_data()
{
    QTest::addColumn<int>("beam");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("ticked");

    for (int x : {25, 133, 241, 349, 457, 565})
        QTest::addRow("top, x = %d", x) << 0 << x << true;
    for (int x : {79, 187})
        QTest::addRow("top, x = %d is bare", x) << 0 << x << false;
    for (int x : {25, 79, 295, 511, 565})
        QTest::addRow("middle, x = %d", x) << 1 << x << true;
    for (int x : {52, 106})
        QTest::addRow("middle, x = %d is bare", x) << 1 << x << false;
}

void TestBalance::numberedGraduations()
{
    QFETCH(int, beam);
    QFETCH(int, x);
    QFETCH(bool, ticked);

    Balance balance;
    balance.toggleShows();
    const TBitmap& picture = balance.picture();
    const int y0 = beamTop[beam];
    const int numberY = y0 + 10;
    if (!ticked) {
        // Looks at the rows between the outline and the height where numbers begin, the part in
        // which a line would be seen uncovered.
        QCOMPARE(columnIs(picture, x, y0 + 1, numberY - 1, clWhite), QString());
        return;
    }
    // The number covers the middle of the line, so the part above it and the part below it are
    // checked separately.
    QCOMPARE(columnIs(picture, x, y0, numberY - 1, clBlack), QString());
    QCOMPARE(columnIs(picture, x, numberY + balance.numberHeight(), beamBottom[beam] - 1, clBlack), QString());
    // White on both sides shows that the line is exactly one pixel wide.
    QCOMPARE(columnIs(picture, x - 1, y0 + 1, numberY - 1, clWhite), QString());
    QCOMPARE(columnIs(picture, x + 1, y0 + 1, numberY - 1, clWhite), QString());
}

void TestBalance::numberCells_data()
{
    QTest::addColumn<int>("beam");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");

    // 5 g is half the beam, 25 + 270 = 295. The four columns were clear of the start-up riders,
    // which stand at 0, 270 and 0 on their beams, so this test can leave the riders shown.
    QTest::newRow("5 on the bottom beam") << 2 << 295 << "5";
    QTest::newRow("10 on the bottom beam") << 2 << 565 << "10";
    QTest::newRow("300 on the top beam") << 0 << 349 << "300";
    QTest::newRow("90 on the middle beam") << 1 << 511 << "90";
}

void TestBalance::numberCells()
{
    QFETCH(int, beam);
    QFETCH(int, x);
    QFETCH(QString, text);

    Balance balance;
    const TBitmap& picture = balance.picture();
    // The number as a fresh canvas draws it, and where it goes: centred by its
    // width in the window font.
    TBitmap alone(40, 30);
    alone.Canvas().TextOut(0, 0, text);
    const QSize cell = alone.Canvas().TextExtent(text);
    // The width comes from the window font, while the cell compared below has the size the canvas
    // font gives. Centring by the canvas width instead could shift the expected cell by some
    // columns.
    const int left = x - TextMeasure(windowFont()).measure(text).width() / 2;
    const int top = beamTop[beam] + 10;
    // The graduation has to pass through the cell, or the checks for the hidden line below would
    // say nothing.
    QVERIFY(left <= x && x < left + cell.width());

    // Compares the whole cell including its background, so a line showing through between the
    // strokes would count as a difference.
    const QImage drawn = picture.image().copy(left, top, cell.width(), cell.height());
    QCOMPARE(drawn, alone.image().copy(0, 0, cell.width(), cell.height()));
    // If the line ran on through the number, this column would be black all the way down. One
    // white pixel proves that the cell covers it.
    QVERIFY(columnHas(picture, x, top, top + cell.height() - 1, clWhite));
    QCOMPARE(columnIs(picture, x, beamTop[beam], top - 1, clBlack), QString());
    QCOMPARE(columnIs(picture, x, top + cell.height(), beamBottom[beam] - 1, clBlack), QString());
}

void TestBalance::hidingRiders()
{
    Balance balance;
    // Done before the spies are created, as moveTo may redraw twice.
    balance.moveTo(0, 3);
    const QStringList texts = balance.readouts();
    const QSignalSpy redraws(balance.page.plottbbt(), &QAbstractButton::clicked);
    const QSignalSpy readings(&balance.page, &BalancePage::readingChanged);
    const auto reading = [&] { return balanceKey(balance.page.currentInputs(), ReadingRule::TenthOfDivision).shortText(); };

    balance.toggleShows();
    QVERIFY(!balance.shows()->isChecked());
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(everyPixel(balance.picture(), [](int, int, TColor c) { return c != clRed; }), QString());
    // The labels give the mass set on the bars, which hiding the riders does not change.
    QCOMPARE(balance.readouts(), texts);
    // The readouts keep the mass, but the picture has no riders to read.
    QCOMPARE(readings.count(), 1);
    QCOMPARE(reading(), QStringLiteral("No riders shown"));

    // A bar moved while the riders are hidden still redraws, without red. It makes the second of
    // the three redraws counted below, and its value must show once the riders return.
    balance.bar(2)->setValue(537);
    QCOMPARE(everyPixel(balance.picture(), [](int, int, TColor c) { return c != clRed; }), QString());
    QCOMPARE(reading(), QStringLiteral("No riders shown"));
    balance.toggleShows();
    QCOMPARE(redraws.count(), 3);
    QCOMPARE(readings.count(), 3);
    // The readouts say 355.37 g; the rider's ink stands at 355.35 g.
    QCOMPARE(reading(), QStringLiteral("Balance reads 355.35 g"));
    // Each rider is back at the column of its current value, including the bottom one, which was
    // moved while hidden.
    QCOMPARE(riderOutline(balance.picture(), 324, 0), QString());
    QCOMPARE(riderOutline(balance.picture(), 270, 1), QString());
    QCOMPARE(riderOutline(balance.picture(), 289, 2), QString());
    QCOMPARE(redOnlyOnRiders(balance.picture(), {324, 270, 289}), QString());
}

void TestBalance::ridersLeaveContentsVisible()
{
    Balance balance;
    // A deep copy, since the next click redraws the picture that this one is compared with.
    const QImage withRiders = balance.picture().image().copy();
    balance.toggleShows();
    const TBitmap& without = balance.picture();
    QCOMPARE(everyPixel(without,
                        [&](int x, int y, TColor c) {
                            // Red pixels hide what lies beneath and prove nothing, so they are
                            // skipped. Everywhere else the two pictures must be the same, which a
                            // rider with a filled inside would break.
                            const TColor shown = colorOf(withRiders.pixel(x, y));
                            return shown == clRed || shown == c;
                        }),
             QString());
    // Inside the middle rider: the "50" graduation and its number.
    int black = 0;
    // Rows 92 to 128 and columns 277 to 313 lie wholly inside the middle rider's outline, so black
    // found here is the beam's own drawing seen through it.
    for (int y = 92; y <= 128; ++y)
        for (int x = 277; x <= 313; ++x)
            black += colorOf(withRiders.pixel(x, y)) == clBlack;
    QVERIFY(black > 30);
}

void TestBalance::redrawRepaintsEverything()
{
    Balance balance;
    balance.moveTo(2, 537);
    const QImage first = balance.picture().image().copy();
    // Drawing the same setting again must leave the same pixels, so nothing may build up from one
    // redraw to the next.
    balance.page.plottbbt()->click();
    QCOMPARE(balance.picture().image(), first);

    TCanvas& canvas = balance.page.beamim()->Canvas();
    // Spoils both the pixels and the canvas state: the brush stays red after the rectangle is
    // drawn. The redraw has to restore the picture without relying on either.
    canvas.Brush.Color = clRed;
    canvas.Rectangle(0, 0, 592, 235);
    canvas.TextOut(300, 100, QStringLiteral("stale"));
    balance.page.plottbbt()->click();
    QCOMPARE(balance.picture().image(), first);
}

void TestBalance::randomReading_data()
{
    QTest::addColumn<RandomSource>("random");
    QTest::addColumn<Offsets>("before");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<Offsets>("positions");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("redraws");
    // A source gets a bound and returns a number from 0 to bound - 1. These fixed ones stand in
    // for chance and make the outcome of each row exact.
    const RandomSource lowest = [](int) { return 0; };
    const RandomSource highest = [](int bound) { return bound - 1; };
    // The three positions are the digits of one draw from the 6 x 11 x 1001
    // settings less the one that stands, (0, 5, 0), which lies below (3, 7, 537).
    const RandomSource mixed = [](int) { return (3 * 11 + 7) * 1001 + 537 - 1; };
    QTest::newRow("lowest: all riders at zero, one bar moves")
        << lowest << Offsets{0, 5, 0} << true << Offsets{0, 0, 0} << "Total is 0.00 g"
        << "Balance reads 0.00 g" << 1;
    // The highest draw is 66064 and the standing setting has index 5 x 1001 = 5005. The draw is
    // not below it, so it moves up to 66065 = 65 x 1001 + 1000, and 65 = 5 x 11 + 10.
    QTest::newRow("highest: every bar moves") << highest << Offsets{0, 5, 0} << true << Offsets{5, 10, 1000}
                                              << "Total is 610.00 g" << "Balance reads 609.99 g" << 3;
    // One redraw more than the row above, for the check box being switched on before the three
    // bars move.
    QTest::newRow("hidden riders are shown first") << highest << Offsets{0, 5, 0} << false << Offsets{5, 10, 1000}
                                                   << "Total is 610.00 g" << "Balance reads 609.99 g" << 4;
    // The standing setting has index 0, so a draw of 0 moves on to index 1, the smallest step of
    // the bottom bar. That is 0.54 of a column, cut to 0, so the reading stays at 0.00 g while the
    // total says 0.01 g.
    QTest::newRow("the current setting is left out") << lowest << Offsets{0, 0, 0} << true << Offsets{0, 0, 1}
                                                     << "Total is 0.01 g" << "Balance reads 0.00 g" << 1;
    // The draw is 40576 and goes up by one past the standing setting to 40577. Divided by 1001
    // this is 40 with 537 left over, and 40 divided by 11 is 3 with 7 left over.
    QTest::newRow("one draw sets all three") << mixed << Offsets{0, 5, 0} << true << Offsets{3, 7, 537}
                                             << "Total is 375.37 g" << "Balance reads 375.35 g" << 3;
}

// A new reading goes through the rider bars and the check box, as the user's
// moves do: the shared handler rewrites the readouts and redraws.
void TestBalance::randomReading()
{
    QFETCH(RandomSource, random);
    QFETCH(Offsets, before);
    QFETCH(bool, shownBefore);
    QFETCH(Offsets, positions);
    QFETCH(QString, total);
    QFETCH(QString, reading);
    QFETCH(int, redraws);
    Balance balance;
    for (int beam = 0; beam < 3; ++beam)
        balance.bar(beam)->setValue(before[beam]);
    // Sets the state instead of toggling it, so nothing happens in the rows where the box already
    // has the wanted value.
    balance.shows()->setChecked(shownBefore);
    // Recorder and spy start after the set-up, so both count just what the new reading causes.
    const KeyRecorder readings(balance.page, balanceKey);
    const QSignalSpy redrawn(balance.page.plottbbt(), &QAbstractButton::clicked);

    balance.page.newRandomReading(random);
    for (int beam = 0; beam < 3; ++beam)
        QCOMPARE(balance.bar(beam)->value(), positions[beam]);
    QVERIFY(balance.shows()->isChecked());
    QCOMPARE(balance.readouts().last(), total);
    QCOMPARE(balance.page.riderOffsets(), (Offsets{positions[0] * 20, positions[1] * 10, positions[2]}));
    QCOMPARE(redrawn.count(), redraws);
    // Each redraw hands over one reading. Those in between belong to settings with only some of
    // the bars moved, so only the last is compared with the expected text.
    QCOMPARE(readings.count(), redraws);
    QCOMPARE(readings.last(), reading);
}

// Provides a main function with a QApplication, which the widgets need. The moc output is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestBalance)
#include "tst_balance.moc"
