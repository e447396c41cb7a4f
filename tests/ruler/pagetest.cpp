/*
 * Drives the ruler page through its own controls and checks the captions, ranges, readings and
 * picture that result. Each test builds a fresh Fixture, which counts redraws as clicks of the
 * hidden plotrbt button. Controls are changed by setter, key or click, and the page's bitmap is
 * then compared with one that drawRuler makes straight from the expected RulerInputs. Setup steps
 * that move a control redraw too, so tests that count from a later point clear the spy first. The
 * last tests record the reading at each redraw and replace chance with chosen random sources.
 */
#include "pagetest.h"

#include "../common/keyrecorder.h"
#include "pixels.h"

#include "controls/framing.h"
#include "controls/timage.h"
#include "ruler/rulerpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(RulerInputs)
Q_DECLARE_METATYPE(RandomSource)

namespace {

// A fresh page with a redraw counter; nothing has been drawn yet.
struct Fixture {
    // The order of these members matters: the page is built from fsize and the spy from the page's
    // button, and they are destroyed in reverse.
    TextMeasure fsize{windowFont()};
    RulerPage page{fsize};
    QSignalSpy redraws{page.plotrbt(), &QAbstractButton::clicked};

    template <typename Control>
    Control* find(const char* name) const
    {
        // The search goes by object name and type together and reaches nested controls such as
        // rulerim inside Panel2. Renaming a control on the page therefore breaks the tests that
        // look for it.
        auto* control = page.findChild<Control*>(QLatin1String(name));
        Q_ASSERT(control);
        return control;
    }
    QScrollBar* bar(const char* name) const { return find<QScrollBar>(name); }
    QString caption(const char* name) const { return find<QLabel>(name)->text(); }
    const TBitmap& picture() const { return page.rulerim()->Bitmap(); }

    // Empty when the page's picture is the renderer's picture of `expected`.
    QString pictureDiffers(const RulerInputs& expected) const
    {
        // The reference has the size of rulerim and uses the fixture's own fsize, so a difference
        // points to the inputs the page passed on and not to text measuring. The result is a text,
        // so a failed QCOMPARE against QString() prints what differs.
        TBitmap reference(579, 147);
        drawRuler(expected, reference.Canvas(), fsize);
        return difference(picture(), QRect(0, 0, 579, 147), reference, {0, 0});
    }
};

// Tick `column` hangs `length` rows from the top edge.
QString tickMismatch(const TBitmap& bitmap, int tickColumn, int length)
{
    // The top edge is at row 10. A tick of length 20 must be black on rows 10 to 29, and row 30
    // must be white, which catches a tick that is too long as well as one too short.
    const QString run = mismatch(bitmap, clBlack, column(tickColumn, 10, length + 9));
    return run.isEmpty() ? mismatch(bitmap, clWhite, column(tickColumn, length + 10, length + 10)) : run;
}

} // namespace

void PageTest::startupCaptions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::newRow("rwlb") << "rwlb" << "Ruler Length: 550";
    QTest::newRow("rhlb") << "rhlb" << "Ruler Height: 100";
    QTest::newRow("rnglb") << "rnglb" << "Number of Grids: 100";
    QTest::newRow("rminlb") << "rminlb" << "Minor Grids: 10";
    // The space at the end belongs to the start-up text and is compared too.
    QTest::newRow("rmajlb") << "rmajlb" << "Major Grid Starts at: 1 ";
    QTest::newRow("rstartlb") << "rstartlb" << "Grid Value: 0";
    QTest::newRow("Label11") << "Label11" << "Scale Increment";
    QTest::newRow("Label3") << "Label3"
                            << "Click 'Copy' to copy the scale unto clipboard so it can be pasted into a word "
                               "document or 'Click and Drag' over the area you want copied.";
}

void PageTest::startupCaptions()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    const Fixture f;
    QCOMPARE(f.caption(qPrintable(label)), caption);
}

void PageTest::startupControls()
{
    const Fixture f;
    // The page starts without a picture; the first redraw creates it.
    QVERIFY(!f.page.rulerim()->hasBitmap());
    // The page is never shown in these tests, so isVisible would be false for all its controls.
    // isHidden tells whether a control was hidden on its own account.
    QVERIFY(f.page.plotrbt()->isHidden());
    QVERIFY(!f.page.copyrbt()->isHidden());
    QCOMPARE(f.page.copyrbt()->text(), QStringLiteral("Copy"));
    // The area to copy is the ruler plus 20 each way: 550 + 20 by 100 + 20.
    QCOMPARE(f.page.copySize(), QSize(570, 120));
    QVERIFY(f.find<QRadioButton>("mrb")->isChecked());
    QVERIFY(!f.find<QRadioButton>("irb")->isChecked());
    QVERIFY(f.find<QCheckBox>("Smarkcb")->isChecked());
    QCOMPARE(f.find<QComboBox>("rinccb")->currentText(), QStringLiteral("10"));
    QCOMPARE(f.find<QComboBox>("smcb")->currentText(), QStringLiteral("Line"));
    QCOMPARE(f.find<QComboBox>("smcb")->count(), 4);
    QCOMPARE(f.find<QComboBox>("smcb")->itemText(3), QStringLiteral("Arrow 3"));
    QVERIFY(f.find<QLabel>("Label3")->wordWrap());
    QCOMPARE(f.find<QLabel>("Label3")->width(), 354);
    QCOMPARE(f.page.rulerim()->parentWidget(), f.find<QFrame>("Panel2"));
}

void PageTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("rlensb") << "rlensb" << QRect(8, 8, 585, 17);
    QTest::newRow("Panel2") << "Panel2" << QRect(8, 32, 585, 153);
    // Geometry is relative to the parent, here Panel2. The picture leaves 3 pixels on each side: 3
    // + 579 + 3 = 585 and 3 + 147 + 3 = 153.
    QTest::newRow("rulerim") << "rulerim" << QRect(3, 3, 579, 147);
    QTest::newRow("rwsb") << "rwsb" << QRect(168, 194, 121, 17);
    QTest::newRow("rhsb") << "rhsb" << QRect(168, 221, 121, 19);
    QTest::newRow("rngsb") << "rngsb" << QRect(168, 250, 121, 17);
    QTest::newRow("rminsb") << "rminsb" << QRect(168, 278, 121, 17);
    QTest::newRow("mrb") << "mrb" << QRect(16, 307, 81, 17);
    QTest::newRow("irb") << "irb" << QRect(16, 332, 97, 17);
    QTest::newRow("copyrbt") << "copyrbt" << QRect(96, 312, 75, 25);
    QTest::newRow("rmajsb") << "rmajsb" << QRect(480, 196, 121, 17);
    QTest::newRow("rstartsb") << "rstartsb" << QRect(480, 224, 121, 17);
    QTest::newRow("rinccb") << "rinccb" << QRect(480, 248, 57, 27);
    QTest::newRow("Smarkcb") << "Smarkcb" << QRect(304, 284, 129, 17);
    QTest::newRow("smcb") << "smcb" << QRect(480, 280, 89, 27);
    // Labels are as wide as their column, up to the bars beside them.
    QTest::newRow("rwlb") << "rwlb" << QRect(11, 192, 155, 19);
    QTest::newRow("rmajlb") << "rmajlb" << QRect(304, 193, 175, 19);
    QTest::newRow("Label3") << "Label3" << QRect(184, 304, 354, 57);
}

void PageTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const Fixture f;
    QCOMPARE(f.find<QWidget>(qPrintable(name))->geometry(), geometry);
}

void PageTest::tabOrder()
{
    const Fixture f;
    const QStringList order{"mrb",      "irb",     "plotrbt", "rwsb",   "rhsb", "rngsb", "rminsb", "rmajsb",
                            "rstartsb", "Smarkcb", "rinccb",  "rlensb", "smcb", "copyrbt"};
    QStringList chain;
    QWidget* widget = f.find<QWidget>("mrb");
    // The focus chain is a ring that also holds widgets not listed above, so the walk keeps listed
    // names only. It ends when it is back at mrb or has found as many names as expected; the test
    // comes after the step because the walk starts on mrb itself.
    do {
        if (order.contains(widget->objectName()))
            chain.append(widget->objectName());
        // nextInFocusChain passes through hidden widgets as well, which is why plotrbt can appear
        // in the expected order.
        widget = widget->nextInFocusChain();
    } while (widget != f.find<QWidget>("mrb") && chain.size() < order.size());
    QCOMPARE(chain, order);
}

void PageTest::scrollBarRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("largeChange");
    QTest::addColumn<int>("value");
    // The marker's maximum is the ruler's length, and it moves with rwsb from then on.
    QTest::newRow("rlensb") << "rlensb" << 0 << 550 << 1 << 200;
    QTest::newRow("rwsb") << "rwsb" << 50 << 550 << 1 << 550;
    QTest::newRow("rhsb") << "rhsb" << 50 << 100 << 10 << 100;
    QTest::newRow("rngsb") << "rngsb" << 2 << 100 << 5 << 100;
    QTest::newRow("rminsb") << "rminsb" << 2 << 10 << 5 << 10;
    // The maximum starts at 5 although there are ten minor grids. It takes over the minor count
    // once rminsb changes.
    QTest::newRow("rmajsb") << "rmajsb" << 1 << 5 << 1 << 1;
    QTest::newRow("rstartsb") << "rstartsb" << 0 << 100 << 1 << 0;
}

void PageTest::scrollBarRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, largeChange);
    QFETCH(int, value);
    const Fixture f;
    const QScrollBar* bar = f.bar(qPrintable(name));
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), largeChange);
    QCOMPARE(bar->value(), value);
}

void PageTest::barKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // rngsb starts at 50 here; its LargeChange is 5.
    QTest::newRow("Left") << int(Qt::Key_Left) << 49;
    QTest::newRow("Right") << int(Qt::Key_Right) << 51;
    // On this horizontal bar Up acts as Left and Down as Right, so Page Up lowers the value and
    // Page Down raises it.
    QTest::newRow("Up") << int(Qt::Key_Up) << 49;
    QTest::newRow("Down") << int(Qt::Key_Down) << 51;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 45;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 55;
    QTest::newRow("Home") << int(Qt::Key_Home) << 2;
    QTest::newRow("End") << int(Qt::Key_End) << 100;
}

void PageTest::barKeys()
{
    QFETCH(int, key);
    QFETCH(int, value);
    Fixture f;
    QScrollBar* grids = f.bar("rngsb");
    QCOMPARE(grids->focusPolicy(), Qt::StrongFocus);
    grids->setValue(50);
    // Moving the bar to 50 has already redrawn once; clearing leaves the key's own redraw to be
    // counted.
    f.redraws.clear();
    QTest::keyClick(grids, Qt::Key(key));
    QCOMPARE(grids->value(), value);
    QCOMPARE(f.caption("rnglb"), QStringLiteral("Number of Grids: %1").arg(value));
    QCOMPARE(f.redraws.count(), 1);
}

void PageTest::redrawShowsControls()
{
    Fixture f;
    f.page.plotrbt()->click();
    QCOMPARE(f.redraws.count(), 1);
    QCOMPARE(f.pictureDiffers({}), QString());
    // Row 20 crosses the ticks just below the top edge. With a pitch of 5.4 from column 15,
    // fractions are cut off: 20.4 gives 20, 25.8 gives 25, 31.2 gives 31.
    QCOMPARE(blackColumns(f.picture(), 20, 11, 80), (QList<int>{15, 20, 25, 31, 36, 42, 47, 52, 58, 63, 69, 74, 79}));
    // The marker line is two pixels wide. At position 200 it covers columns 209 and 210, that is,
    // position + 9 and + 10.
    QCOMPARE(mismatch(f.picture(), clBlack, QRect(209, 30, 2, 59)), QString());
}

void PageTest::captionsFollowBars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<RulerInputs>("picture");
    QTest::newRow("rwsb") << "rwsb" << 315 << "rwlb" << "Ruler Length: 315" << RulerInputs{.length = 315};
    QTest::newRow("rhsb") << "rhsb" << 73 << "rhlb" << "Ruler Height: 73" << RulerInputs{.height = 73};
    QTest::newRow("rngsb") << "rngsb" << 2 << "rnglb" << "Number of Grids: 2" << RulerInputs{.grids = 2};
    QTest::newRow("rminsb") << "rminsb" << 3 << "rminlb" << "Minor Grids: 3" << RulerInputs{.minorGrids = 3};
    // The first change drops the start-up caption's trailing space.
    QTest::newRow("rmajsb") << "rmajsb" << 2 << "rmajlb" << "Major Grid Starts at: 2" << RulerInputs{.firstMajor = 2};
    QTest::newRow("rstartsb") << "rstartsb" << 100 << "rstartlb" << "Grid Value: 100"
                              << RulerInputs{.startValue = 100};
    // The marker's bar has no caption of its own, so this row checks that the length caption stays
    // as it was.
    QTest::newRow("rlensb") << "rlensb" << 17 << "rwlb" << "Ruler Length: 550" << RulerInputs{.markerPosition = 17};
}

void PageTest::captionsFollowBars()
{
    QFETCH(QString, bar);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(RulerInputs, picture);
    Fixture f;
    f.bar(qPrintable(bar))->setValue(value);
    QCOMPARE(f.caption(qPrintable(label)), caption);
    QCOMPARE(f.redraws.count(), 1);
    QCOMPARE(f.pictureDiffers(picture), QString());
    // The copy area has to follow the length and height bars; for the other bars it keeps its
    // start-up size.
    QCOMPARE(f.page.copySize(), QSize(picture.length + 20, picture.height + 20));
}

void PageTest::markerFollowsShrinkingRuler()
{
    Fixture f;
    QScrollBar* length = f.bar("rwsb");
    QScrollBar* marker = f.bar("rlensb");
    int expectedRedraws = 0;
    // Goes down one key press at a time, so the marker is checked at each length. Lengths 549 to
    // 200 redraw once, 350 in all; 199 to 50 redraw twice, 300 more, because lowering the marker's
    // maximum also moves its value.
    for (int r = 549; r >= 50; --r) {
        QTest::keyClick(length, Qt::Key_Left);
        QCOMPARE(length->value(), r);
        QCOMPARE(marker->value(), std::min(200, r));
        // Below the marker, the clamped marker redraws once more.
        expectedRedraws += r < 200 ? 2 : 1;
        QCOMPARE(f.redraws.count(), expectedRedraws);
    }
    QCOMPARE(marker->maximum(), 50);
    QCOMPARE(f.caption("rwlb"), QStringLiteral("Ruler Length: 50"));
    QCOMPARE(f.pictureDiffers({.length = 50, .markerPosition = 50}), QString());

    f.redraws.clear();
    // Growing the ruler raises the marker's maximum but does not bring back its former position,
    // so nothing but the length changes and one redraw is enough.
    length->setValue(300);
    QCOMPARE(marker->value(), 50);
    QCOMPARE(marker->maximum(), 300);
    QCOMPARE(f.redraws.count(), 1);
}

void PageTest::firstMajorFollowsMinorCount()
{
    Fixture f;
    QScrollBar* firstMajor = f.bar("rmajsb");
    QScrollBar* minor = f.bar("rminsb");
    // The bar clamps 7 to its start-up maximum of 5. Raising the minor count to 8 then widens the
    // range without moving the value.
    firstMajor->setValue(7);
    QCOMPARE(firstMajor->value(), 5);
    minor->setValue(8);
    QCOMPARE(firstMajor->maximum(), 8);
    QCOMPARE(firstMajor->value(), 5);

    f.redraws.clear();
    // Here the new maximum falls below the value 5, which is pulled to 4. That change redraws and
    // updates its caption, and the minor count's own redraw makes two.
    minor->setValue(4);
    QCOMPARE(firstMajor->maximum(), 4);
    QCOMPARE(firstMajor->value(), 4);
    QCOMPARE(f.caption("rmajlb"), QStringLiteral("Major Grid Starts at: 4"));
    QCOMPARE(f.redraws.count(), 2);
    QCOMPARE(f.pictureDiffers({.minorGrids = 4, .firstMajor = 4}), QString());
}

void PageTest::inchMode()
{
    Fixture f;
    f.find<QRadioButton>("irb")->click();
    QVERIFY(!f.find<QRadioButton>("mrb")->isChecked());
    QCOMPARE(f.caption("rminlb"), QStringLiteral("Minor Grids: 16"));
    // Sixteen lies above the bar's metric maximum of 10, so inch mode has to widen the range for
    // this value to hold.
    QCOMPARE(f.bar("rminsb")->value(), 16);
    QCOMPARE(f.bar("rmajsb")->maximum(), 16);
    QVERIFY(!f.find<QLabel>("rminlb")->isEnabled());
    QVERIFY(!f.bar("rminsb")->isEnabled());
    QVERIFY(!f.find<QComboBox>("rinccb")->isEnabled());
    // The page switches the increment to 1 by itself and then locks it, which is why the expected
    // picture has incrementIndex 0.
    QCOMPARE(f.find<QComboBox>("rinccb")->currentText(), QStringLiteral("1"));
    // rminsbChange, then irbClick.
    QCOMPARE(f.redraws.count(), 2);
    QCOMPARE(f.pictureDiffers({.minorGrids = 16, .incrementIndex = 0, .metric = false}), QString());
    // Ticks 1..9 at step 5.4: H, 20, 25, 20, 30, 20, 25, 20, 40.
    const int columns[] = {20, 25, 31, 36, 42, 47, 52, 58};
    // The first tick, as tall as the ruler, is left out, so the arrays begin with the tick on
    // column 20. Lengths follow the fraction of an inch: sixteenths 20, eighths 25, quarters 30
    // and the half 40.
    const int lengths[] = {20, 25, 20, 30, 20, 25, 20, 40};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(tickMismatch(f.picture(), columns[i], lengths[i]), QString());
}

void PageTest::metricAfterInch()
{
    Fixture f;
    f.find<QRadioButton>("irb")->click();
    // Twelve is possible in inch mode only, where there are sixteen minor grids. Going back to
    // metric must therefore pull it down to 10.
    f.bar("rmajsb")->setValue(12);
    f.redraws.clear();
    f.find<QRadioButton>("mrb")->click();
    QCOMPARE(f.bar("rminsb")->value(), 10);
    QCOMPARE(f.bar("rminsb")->maximum(), 10);
    QCOMPARE(f.caption("rminlb"), QStringLiteral("Minor Grids: 10"));
    QCOMPARE(f.bar("rmajsb")->value(), 10);
    QCOMPARE(f.caption("rmajlb"), QStringLiteral("Major Grid Starts at: 10"));
    // The increment is unlocked again but not restored: it stays at 1 and not at the 10 the page
    // started with.
    QCOMPARE(f.find<QComboBox>("rinccb")->currentText(), QStringLiteral("1"));
    QVERIFY(f.find<QComboBox>("rinccb")->isEnabled());
    QVERIFY(f.find<QLabel>("rminlb")->isEnabled());
    QVERIFY(f.bar("rminsb")->isEnabled());
    // rmajsbChange inside rminsbChange, then irbClick.
    QCOMPARE(f.redraws.count(), 3);
    QCOMPARE(f.pictureDiffers({.firstMajor = 10, .incrementIndex = 0}), QString());
}

void PageTest::checkedMetricAgainDoesNothing()
{
    Fixture f;
    QRadioButton* metric = f.find<QRadioButton>("mrb");
    // Qt sends clicked even when an exclusive button that is already on is clicked again, so the
    // page must not take the signal for a change of mode. Both the call and a real mouse click are
    // tried.
    metric->click();
    QTest::mouseClick(metric, Qt::LeftButton);
    QVERIFY(metric->isChecked());
    QCOMPARE(f.redraws.count(), 0);
    QCOMPARE(f.caption("rminlb"), QStringLiteral("Minor Grids: 10"));
    QVERIFY(!f.page.rulerim()->hasBitmap());
}

void PageTest::showMarking()
{
    Fixture f;
    QComboBox* style = f.find<QComboBox>("smcb");
    QTest::keyClick(style, Qt::Key_Down);
    QTest::keyClick(style, Qt::Key_Down);
    QCOMPARE(style->currentText(), QStringLiteral("Arrow 2"));
    f.bar("rlensb")->setValue(100);
    // Two key presses in the style box and one move of the marker make three redraws.
    QCOMPARE(f.redraws.count(), 3);

    QCheckBox* show = f.find<QCheckBox>("Smarkcb");
    show->click();
    QCOMPARE(f.redraws.count(), 4);
    // Hiding the marker takes its two controls away as well, while their values stay and come back
    // with the next click.
    QVERIFY(style->isHidden());
    QVERIFY(f.bar("rlensb")->isHidden());
    const RulerInputs arrowAt100{.markerPosition = 100, .markerStyle = 2};
    RulerInputs hidden = arrowAt100;
    hidden.markerOn = false;
    QCOMPARE(f.pictureDiffers(hidden), QString());
    // At position 100 the marker covers columns 109 and 110. The ticks nearby stand on 106 and
    // 112, so column 110 is white once the marker is gone.
    QCOMPARE(mismatch(f.picture(), clWhite, column(110, 50, 88)), QString());

    show->click();
    QCOMPARE(f.redraws.count(), 5);
    QVERIFY(!style->isHidden());
    QVERIFY(!f.bar("rlensb")->isHidden());
    QCOMPARE(f.pictureDiffers(arrowAt100), QString());
    // Column 115 lies between the ticks on 112 and 117 and five columns right of the shaft, so
    // black here can only come from the arrow's head.
    QCOMPARE(f.picture().pixel(115, 15), clBlack);
}

void PageTest::comboChoices()
{
    Fixture f;
    QComboBox* increment = f.find<QComboBox>("rinccb");
    // An index set by code leaves the picture alone, while a choice made by key redraws. inchMode
    // relies on this: setting the increment there adds no redraw to its two.
    increment->setCurrentIndex(1);
    QCOMPARE(f.redraws.count(), 0);
    QTest::keyClick(increment, Qt::Key_Up);
    QCOMPARE(increment->currentText(), QStringLiteral("1"));
    QCOMPARE(f.redraws.count(), 1);
    QCOMPARE(f.pictureDiffers({.incrementIndex = 0}), QString());

    QComboBox* style = f.find<QComboBox>("smcb");
    // Again no redraw for the index set by code. The key press then moves on to style 3, and the
    // picture also shows the increment chosen earlier.
    style->setCurrentIndex(2);
    QCOMPARE(f.redraws.count(), 1);
    QTest::keyClick(style, Qt::Key_Down);
    QCOMPARE(f.redraws.count(), 2);
    QCOMPARE(f.pictureDiffers({.incrementIndex = 0, .markerStyle = 3}), QString());
}

void PageTest::numberFontChange()
{
    Fixture f;
    f.page.plotrbt()->click();
    TFont large = windowFont();
    large.Height = -30;
    // The page has to notice a font changed after it was built, at its next redraw and without
    // being told.
    f.fsize.setFont(large);
    f.page.plotrbt()->click();
    TBitmap reference(579, 147);
    // The expected picture gets a TextMeasure of its own, so it does not depend on the fixture's
    // object having taken the new font.
    drawRuler({}, reference.Canvas(), TextMeasure(large));
    QCOMPARE(difference(f.picture(), QRect(0, 0, 579, 147), reference, {0, 0}), QString());
}

void PageTest::readingAfterEveryRedraw()
{
    Fixture f;
    // The recorder has to exist before the first change, since its count is compared with all the
    // redraws since the page was built.
    const KeyRecorder readings(f.page, [](const RulerInputs& in, ReadingRule rule) { return rulerKey(in, rule); });
    // The marker covers columns 213 and 214. Its centre at 214.0 is 4.5 of the 5 columns past tick
    // 36, which gives 36.9.
    f.bar("rlensb")->setValue(204);
    f.bar("rwsb")->setValue(100); // the marker is pulled to 100 first, with a redraw of its own
    f.find<QCheckBox>("Smarkcb")->click();
    QCOMPARE(readings.count(), f.redraws.count());
    // At R 100 the marker's centre stands 4.5 columns past the last tick (100), 0.9 columns a tick.
    const QStringList expected{"Marker reads 36.9 mm", "Marker reads 105.0 mm", "Marker reads 105.0 mm", "No marker shown"};
    // The shortened ruler accounts for two equal readings: the marker's own redraw already sees
    // the new length, so 105.0 comes twice.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(readings.at(i), expected[i]);
}

void PageTest::randomReading_data()
{
    QTest::addColumn<RandomSource>("random");
    QTest::addColumn<RulerInputs>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("redraws");
    // A random source returns a number from 0 up to, but not including, its bound, so these two
    // lambdas pick the ends of the range. They are stored as RandomSource because the column
    // accepts that type and not a lambda's own.
    const RandomSource lowest = [](int) { return 0; };
    const RandomSource highest = [](int bound) { return bound - 1; };
    // The marker's left column on the first tick: its centre half a pixel past it.
    QTest::newRow("lowest: the first tick") << lowest << RulerInputs{} << 6 << "Marker reads 0.1 mm" << 1;
    // The marker's right column stands on the last tick, column 555. Tick 99 is on 549, so the
    // centre at 555.0 is 5.5 of 6 columns along, 99.9.
    QTest::newRow("highest: the last tick") << highest << RulerInputs{} << 545 << "Marker reads 99.9 mm" << 1;
    // The check box redraws when it is set, and the marker's bar redraws when it moves, hence two.
    QTest::newRow("a hidden marker is shown first") << lowest << RulerInputs{.markerOn = false} << 6
                                                    << "Marker reads 0.1 mm" << 2;
    // Position 6 is taken, so the lowest draw lands on 7. The centre is 1.5 pixels past the first
    // tick, 1.5 / 5 = 0.3.
    QTest::newRow("the current position is left out") << lowest << RulerInputs{.markerPosition = 6} << 7
                                                      << "Marker reads 0.3 mm" << 1;
    // The last tick is taken where it is drawn: position 44 puts the marker's right column on 54.
    QTest::newRow("truncated step: the last tick on column 54")
        << highest << RulerInputs{.length = 50, .grids = 15, .markerPosition = 50} << 44 << "Marker reads 14.8 mm" << 1;
}

// A new reading goes through the marker's bar and the check box, as the user's
// moves do: their handlers redraw, and the picture and the reading follow.
void PageTest::randomReading()
{
    QFETCH(RandomSource, random);
    QFETCH(RulerInputs, before);
    QFETCH(int, position);
    QFETCH(QString, reading);
    QFETCH(int, redraws);
    Fixture f;
    // The length comes first because it limits the marker's bar; a position set earlier could be
    // pulled down.
    f.bar("rwsb")->setValue(before.length);
    f.bar("rngsb")->setValue(before.grids);
    f.bar("rlensb")->setValue(before.markerPosition);
    f.find<QCheckBox>("Smarkcb")->setChecked(before.markerOn);
    // Recorder and cleared spy both start after the setup, so their counts cover the random move
    // alone and can be compared.
    const KeyRecorder readings(f.page, [](const RulerInputs& in, ReadingRule rule) { return rulerKey(in, rule); });
    f.redraws.clear();

    f.page.newRandomReading(random);
    QCOMPARE(f.bar("rlensb")->value(), position);
    QCOMPARE(f.redraws.count(), redraws);
    QCOMPARE(readings.count(), redraws);
    QCOMPARE(readings.last(), reading);
    QVERIFY(f.find<QCheckBox>("Smarkcb")->isChecked());
    QVERIFY(!f.bar("rlensb")->isHidden());
    QVERIFY(!f.find<QComboBox>("smcb")->isHidden());
    // Apart from the marker's position and its being shown, the picture must keep the settings
    // from before.
    RulerInputs after = before;
    after.markerOn = true;
    after.markerPosition = position;
    QCOMPARE(f.pictureDiffers(after), QString());
}

void PageTest::randomReadingsStayOnGraduations()
{
    Fixture f;
    f.bar("rngsb")->setValue(7); // ticks from column 15 to 554
    // The fixed seed gives the same sequence on each run, so a failure can be repeated. The lambda
    // holds the generator by reference, which lets the sequence go on from draw to draw.
    QRandomGenerator generator(20261218);
    const RandomSource random = [&generator](int bound) { return static_cast<int>(generator.bounded(bound)); };
    QSet<int> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const int before = f.bar("rlensb")->value();
        f.redraws.clear();
        f.page.newRandomReading(random);
        const int after = f.bar("rlensb")->value();
        // At 6 the marker's left column is on the first tick, 6 + 9 = 15, and at 544 its right
        // column is on the last, 544 + 10 = 554. A draw must also differ from the position before
        // it, or the bar would not change and no redraw would follow.
        QVERIFY2(after >= 6 && after <= 544 && after != before, qPrintable(QString::number(after)));
        QCOMPARE(f.redraws.count(), 1);
        seen.insert(after);
    }
    // Drawn from the whole span, not from a corner of it.
    QVERIFY(*std::min_element(seen.begin(), seen.end()) < 60);
    // Each limit leaves 54 of the 539 possible positions at its end, which 400 draws spread over
    // the whole span will reach.
    QVERIFY(*std::max_element(seen.begin(), seen.end()) > 490);
}
