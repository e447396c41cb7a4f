/*
 * Drives a caliper page through its own controls and checks the picture, captions, bar ranges and
 * signals that result. Most tests take short text steps, which runStep turns into control changes,
 * and compare the page's image pixel for pixel with one drawn directly by the renderer from the
 * expected inputs. Lengths and zero errors are counted in least counts, so the same length doubles
 * its number when tenths become twentieths. Qt Test calls init and cleanup around each test and
 * each data row, so no state passes between them.
 */
#include "tst_caliperpage.h"

#include "caliper/caliperpage.h"
#include "caliper/caliperreading.h"
#include "caliper/caliperrenderer.h"
#include "controls/tfontdialog.h"
#include "controls/timage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QImage shown(const CaliperPage& page)
{
    // The deep copy keeps the pixels as they are now, whatever the page draws later.
    return page.calim()->Canvas().bitmap().image().copy();
}

// The picture a renderer draws for `in` in the page's opening font.
QImage expectedPicture(const CaliperInputs& in, const TFont& font = caliperNumberFont())
{
    // One text measure serves both the layout and the drawing, so the bitmap's size fits what is
    // drawn on it.
    const TextMeasure fsize(font);
    const QSize size = caliperLayout(in, fsize).picture;
    TBitmap bitmap(size.width(), size.height());
    bitmap.Canvas().Font = font;
    drawCaliper(in, bitmap.Canvas(), fsize);
    return bitmap.image().copy();
}

template <class Control>
Control* child(const CaliperPage& page, const char* name)
{
    // The lookup needs both the name and the control type to match. A miss ends the whole test
    // program, so callers can use the result without checking it.
    auto* found = page.findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void pickLeastCount(CaliperPage& page, int index)
{
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, so it
    // is emitted by hand. That also lets a test pick the item that is already current.
    page.lccb()->setCurrentIndex(index);
    emit page.lccb()->activated(index);
}

} // namespace

void CaliperPageTest::init()
{
    page = new CaliperPage;
    // The redraw button is clicked once so that a picture exists before the test's first step.
    page->caldrawbt()->click();
}

void CaliperPageTest::cleanup()
{
    delete page;
    page = nullptr;
}

void CaliperPageTest::opensOnItsDefaults()
{
    const CaliperInputs in = page->currentInputs();
    QCOMPARE(in.divisions, 10);
    QCOMPARE(in.pixelsPerMm, 20);
    QCOMPARE(in.length, 234);
    QCOMPARE(in.zeroError, 0);
    QVERIFY(in.showJaws);
    QCOMPARE(page->lccb()->currentText(), QStringLiteral("0.1 mm (10 divisions over 9 mm)"));
    QCOMPARE(page->lccb()->itemText(1), QStringLiteral("0.05 mm (20 divisions over 19 mm)"));
    QCOMPARE(child<QLabel>(*page, "ppmlb")->text(), QStringLiteral("Pixels per mm: 20"));
    QCOMPARE(child<QLabel>(*page, "zerolb")->text(), QStringLiteral("Zero Error: 0"));
    QCOMPARE(child<QLabel>(*page, "lclb")->text(), QStringLiteral("Least Count: "));
    QCOMPARE(child<QCheckBox>(*page, "jawscb")->text(), QStringLiteral("Show Jaws"));
    QCOMPARE(child<QScrollBar>(*page, "ppmsb")->minimum(), 20);
    QCOMPARE(child<QScrollBar>(*page, "ppmsb")->maximum(), 40);
    QCOMPARE(page->zerosb()->minimum(), -10);
    QCOMPARE(page->zerosb()->maximum(), 10);
    QCOMPARE(page->readsb()->minimum(), 0);
    QCOMPARE(page->readsb()->maximum(), 1500);
    // The page is not shown yet, so isVisible would be false in any case; isVisibleTo tells
    // whether the button itself is hidden.
    QVERIFY(!page->caldrawbt()->isVisibleTo(page));
    QCOMPARE(page->Font1, caliperNumberFont());
    QCOMPARE(page->Font1.Name, QStringLiteral("Arial"));
    QCOMPARE(shown(*page), expectedPicture(CaliperInputs{}));
}

namespace {

// A step as a user takes it: "bar=value", "lccb=index" or a button's name.
void runStep(CaliperPage& page, const QString& step)
{
    // A step without "=" has a single part and falls through to the button click. An "lccb" step
    // must carry an index, since its second part is read without a check.
    const QStringList parts = step.split(u'=');
    if (parts[0] == QLatin1String("lccb"))
        pickLeastCount(page, parts[1].toInt());
    else if (parts.size() == 2)
        child<QScrollBar>(page, qPrintable(parts[0]))->setValue(parts[1].toInt());
    else
        child<QAbstractButton>(page, qPrintable(parts[0]))->click();
}

} // namespace

void CaliperPageTest::everyControlRedraws_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<CaliperInputs>("expected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    const auto with = [](auto change) {
        CaliperInputs in;
        change(in);
        return in;
    };
    QTest::newRow("magnification") << "ppmsb=40" << with([](CaliperInputs& in) { in.pixelsPerMm = 40; }) << "ppmlb"
                                   << "Pixels per mm: 40";
    QTest::newRow("zero error") << "zerosb=-7" << with([](CaliperInputs& in) { in.zeroError = -7; }) << "zerolb"
                                << "Zero Error: -7";
    QTest::newRow("reading") << "readsb=1499" << with([](CaliperInputs& in) { in.length = 1499; }) << "" << "";
    QTest::newRow("jaws") << "jawscb" << with([](CaliperInputs& in) { in.showJaws = false; }) << "" << "";
    // The length stays 23.4 mm: 234 tenths become 468 twentieths.
    QTest::newRow("least count") << "lccb=1" << with([](CaliperInputs& in) {
        in.divisions = 20;
        in.length = 468;
    }) << "" << "";
}

// Each control's change runs the redraw, writes its caption and tells the
// window what the new picture reads.
void CaliperPageTest::everyControlRedraws()
{
    QFETCH(QString, step);
    QFETCH(CaliperInputs, expected);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    // The spies are set up after init's click, so they count just what the step causes. A step may
    // redraw more than once, but each redraw must announce exactly one reading.
    QSignalSpy redraws(page->caldrawbt(), &QAbstractButton::clicked);
    QSignalSpy readings(page, &CaliperPage::readingChanged);
    runStep(*page, step);
    QVERIFY(redraws.count() >= 1);
    QCOMPARE(readings.count(), redraws.count());
    QCOMPARE(shown(*page), expectedPicture(expected));
    if (!label.isEmpty())
        QCOMPARE(child<QLabel>(*page, qPrintable(label))->text(), caption);
}

void CaliperPageTest::zeroErrorKeepsTheReadingOnTheScale_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The reading, length plus error, has to stay within 0 to 1500. An error of -10 lifts the
    // lowest length to 10 and pulls the length up from 0, while the highest stays at 1500. An
    // error of 4 instead lowers the highest to 1496.
    QTest::newRow("closed jaws, negative error") << QStringList{"readsb=0", "zerosb=-10"} << 10 << 10 << 1500;
    QTest::newRow("full scale, positive error") << QStringList{"readsb=1500", "zerosb=4"} << 1496 << 0 << 1496;
    // Removing the error widens the range again but does not bring back the old length: the 3 it
    // was pushed to remains.
    QTest::newRow("error back to 0") << QStringList{"readsb=0", "zerosb=-3", "zerosb=0"} << 3 << 0 << 1500;
    QTest::newRow("twentieths, positive error") << QStringList{"lccb=1", "readsb=3000", "zerosb=10"} << 2990 << 0 << 2990;
    // The length is converted, 6 tenths to 12 twentieths, but the error keeps its count of -6, so
    // the lowest length is still 6.
    QTest::newRow("error, then twentieths") << QStringList{"zerosb=-6", "readsb=6", "lccb=1"} << 12 << 6 << 3000;
}

// The reading, the length plus the zero error, never leaves the scale: the
// length bar's range follows the error and pulls the length in with it.
void CaliperPageTest::zeroErrorKeepsTheReadingOnTheScale()
{
    QFETCH(QStringList, steps);
    QFETCH(int, length);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    for (const QString& step : steps)
        runStep(*page, step);
    QCOMPARE(page->readsb()->value(), length);
    QCOMPARE(page->readsb()->minimum(), lowest);
    QCOMPARE(page->readsb()->maximum(), highest);
    QCOMPARE(shown(*page), expectedPicture(page->currentInputs()));
}

void CaliperPageTest::leastCountKeepsTheLength_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("highest");
    QTest::newRow("to twentieths") << QStringList{"lccb=1"} << 468 << 3000;
    QTest::newRow("and back") << QStringList{"lccb=1", "lccb=0"} << 234 << 1500;
    // 467 twentieths are 233.5 tenths, and the half is dropped.
    QTest::newRow("an odd twentieth to the tenth below") << QStringList{"lccb=1", "readsb=467", "lccb=0"} << 233 << 1500;
    // Picking the current item again must not convert a second time, which would give 936.
    QTest::newRow("the same item again") << QStringList{"lccb=1", "lccb=1"} << 468 << 3000;
    // This passes only if the bar's maximum grows before its value is set; otherwise the value
    // would be held at 1500.
    QTest::newRow("full scale") << QStringList{"readsb=1500", "lccb=1"} << 3000 << 3000;
}

// A new least count keeps the length in millimetres, counted afresh.
void CaliperPageTest::leastCountKeepsTheLength()
{
    QFETCH(QStringList, steps);
    QFETCH(int, length);
    QFETCH(int, highest);
    for (const QString& step : steps)
        runStep(*page, step);
    QCOMPARE(page->readsb()->value(), length);
    QCOMPARE(page->readsb()->maximum(), highest);
}

// The image is as large as the picture, its copy size, and scrolls where it
// is wider than the view.
void CaliperPageTest::imageTakesThePictureSize()
{
    auto* view = child<QScrollArea>(*page, "calscroll");
    page->resize(601, 363);
    page->show();
    // Sizes and scroll ranges settle only once the window is really laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->calim()->size(), page->copySize());
    QCOMPARE(page->calim()->Canvas().bitmap().Width(), page->copySize().width());
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    runStep(*page, "lccb=1");
    runStep(*page, "ppmsb=40");
    const QSize wide = page->copySize();
    QCOMPARE(wide, caliperLayout(page->currentInputs(), TextMeasure(page->Font1)).picture);
    QCOMPARE(page->calim()->size(), wide);
    // The scroll range follows when layout events are processed, so the check is retried instead
    // of made once.
    QTRY_VERIFY(view->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(shown(*page), expectedPicture(page->currentInputs()));
    runStep(*page, "jawscb");
    QCOMPARE(page->copySize().width(), wide.width() - 100);
}

// The Font button's dialog sets the numbers' font and colour; Cancel keeps them.
void CaliperPageTest::numberFont()
{
    const auto answer = [](bool accept) {
        // The click on the Font button does not return until the modal dialog closes, so the
        // answer is queued beforehand and runs inside the dialog's own event loop. The flag is
        // captured by value because the outer call has ended by then.
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<TFontDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 18));
            dialog->colourList()->setCurrentIndex(9);
            // As with the least count list, a choice made in code has to be announced by hand.
            emit dialog->colourList()->activated(9);
            dialog->accept();
        });
    };
    page->show();
    answer(true);
    child<QAbstractButton>(*page, "Fontbt")->click();
    const TFont chosen = page->Font1;
    // 18 points at 96 dots per inch are 18 * 96 / 72 = 24 pixels, held here as a negative height.
    QCOMPARE(chosen.Height, -24);
    QVERIFY(chosen.Color != caliperNumberFont().Color);
    QCOMPARE(shown(*page), expectedPicture(page->currentInputs(), chosen));
    QCOMPARE(page->copySize(), caliperLayout(page->currentInputs(), TextMeasure(chosen)).picture);
    answer(false);
    child<QAbstractButton>(*page, "Fontbt")->click();
    QCOMPARE(page->Font1, chosen);
}

// A new random reading moves the length bar, whose own handler redraws.
void CaliperPageTest::newRandomReading()
{
    runStep(*page, "zerosb=5");
    QSignalSpy redraws(page->caldrawbt(), &QAbstractButton::clicked);
    page->newRandomReading([](int bound) { return bound - 1; });
    QCOMPARE(page->readsb()->value(), 1495);
    // One new reading gives one redraw; a second would mean the picture is drawn both by the bar's
    // handler and elsewhere.
    QCOMPARE(redraws.count(), 1);
    page->newRandomReading([](int) { return 0; });
    QCOMPARE(page->readsb()->value(), 0);
    QCOMPARE(shown(*page), expectedPicture(page->currentInputs()));
}
