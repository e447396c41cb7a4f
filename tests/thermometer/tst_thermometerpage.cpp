/*
 * Drives the thermometer page through its own controls and checks what it then shows. Tests hand
 * runStep short text steps, which it turns into scroll bar moves, list choices and button clicks,
 * and then read back the labels, lists and bars. Two spies record the clicks of the redraw button
 * and the readings the page reports, so a test can count redraws and compare the last reading. The
 * picture is compared pixel for pixel with one that drawThermometer makes from the page's current
 * inputs. The page and both spies are made anew around each test and each data row, so steps add
 * up only within a row.
 */
#include "tst_thermometerpage.h"

#include "thermometer/thermometerrenderer.h"

#include "controls/timage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

void ThermometerPageTest::init()
{
    // The spies can only be made once the page exists, and they record nothing that happened while
    // it was built and shown; startUp therefore expects a redraw count of 0.
    m_page = std::make_unique<ThermometerPage>();
    m_page->show();
    m_redraws = std::make_unique<QSignalSpy>(m_page->tdrawbt(), &QAbstractButton::clicked);
    m_readings = std::make_unique<QSignalSpy>(m_page.get(), &ThermometerPage::readingChanged);
}

void ThermometerPageTest::cleanup()
{
    // The spies go before the page whose signals they record, the reverse of the order in init.
    m_readings.reset();
    m_redraws.reset();
    m_page.reset();
}

template <typename T>
T* ThermometerPageTest::control(const char* name) const
{
    // The lookup is by object name and by type together, so a control of another type counts as
    // missing. Asking for QAbstractButton also finds radio buttons and check boxes. A miss ends
    // the whole run, so callers never get a null pointer.
    T* found = m_page->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QScrollBar* ThermometerPageTest::bar(const char* name) const { return control<QScrollBar>(name); }
QComboBox* ThermometerPageTest::list(const char* name) const { return control<QComboBox>(name); }
QLabel* ThermometerPageTest::label(const char* name) const { return control<QLabel>(name); }

QStringList ThermometerPageTest::items(const char* name) const
{
    QStringList texts;
    for (int i = 0; i < list(name)->count(); ++i)
        texts << list(name)->itemText(i);
    return texts;
}

void ThermometerPageTest::runStep(const QString& step)
{
    // The separator picks the kind of step: "highsb=30" sets a bar, "divcb:0.5" chooses from a
    // list, and a name with neither is clicked. A bar clamps a value outside its present range
    // without complaint, and gives no signal for the value it already has.
    if (const QStringList parts = step.split(QLatin1Char('=')); parts.size() == 2) {
        control<QScrollBar>(qPrintable(parts[0]))->setValue(parts[1].toInt());
    } else if (const QStringList choice = step.split(QLatin1Char(':')); choice.size() == 2) {
        QComboBox* box = control<QComboBox>(qPrintable(choice[0]));
        const int index = box->findText(choice[1]);
        // The text must match an offered item exactly. A failure here leaves only this step; the
        // calling test is marked as failed but runs on.
        QVERIFY2(index >= 0, qPrintable(step));
        box->setCurrentIndex(index);
        // Setting the index in code does not raise activated, which Qt keeps for the user's own
        // choice, so it is raised here by hand.
        emit box->activated(index);
    } else {
        control<QAbstractButton>(qPrintable(step))->click();
    }
}

void ThermometerPageTest::answerFontDialog(const std::function<void(QFontDialog*)>& answer)
{
    // This must be called before the click that opens the dialog. The click does not return until
    // the dialog closes, and the timer fires inside the dialog's own event loop. Some other modal
    // window is closed unanswered, so that the test does not hang on it.
    QTimer::singleShot(0, this, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFontDialog*>(modal))
            answer(dialog);
        else if (modal)
            modal->close();
    });
}

// The page opens on its defaults; 1-degree divisions would stand 2.5 rows
// apart at the default height and span, so the list offers 2 degrees alone.
void ThermometerPageTest::startUp()
{
    QCOMPARE(label("heightlb")->text(), QStringLiteral("Thermometer Height: 300"));
    QCOMPARE(label("lowlb")->text(), QStringLiteral("Lowest Mark: -10"));
    QCOMPARE(label("highlb")->text(), QStringLiteral("Highest Mark: 110"));
    QCOMPARE(label("divlb")->text(), QStringLiteral("Degrees per Division: "));
    QCOMPARE(label("numlb")->text(), QStringLiteral("Numbered Every: "));
    QCOMPARE(bar("heightsb")->minimum(), 150);
    QCOMPARE(bar("heightsb")->maximum(), 330);
    QCOMPARE(bar("lowsb")->minimum(), -50);
    QCOMPARE(bar("lowsb")->maximum(), 50);
    QCOMPARE(bar("highsb")->minimum(), 10);
    QCOMPARE(bar("highsb")->maximum(), 150);
    QCOMPARE(items("divcb"), QStringList{"2"});
    QCOMPARE(items("numcb"), (QStringList{"10", "20"}));
    QCOMPARE(list("numcb")->currentText(), QStringLiteral("10"));
    QCOMPARE(items("liquidcb"), (QStringList{"Red (alcohol)", "Blue (alcohol)", "Silver (mercury)"}));
    QCOMPARE(list("liquidcb")->currentIndex(), 0);
    QVERIFY(control<QRadioButton>("crb")->isChecked());
    QCOMPARE(control<QRadioButton>("frb")->text(), QStringLiteral("Fahrenheit"));
    QCOMPARE(control<QRadioButton>("brb")->text(), QStringLiteral("Both"));
    QVERIFY(control<QCheckBox>("showlcb")->isChecked());
    QCOMPARE(control<QCheckBox>("showlcb")->text(), QStringLiteral("Show Liquid"));
    QScrollBar* level = m_page->levelsb();
    QCOMPARE(level->orientation(), Qt::Vertical);
    QVERIFY(level->invertedAppearance());
    QCOMPARE(level->minimum(), 0);
    // The bar has one step for each row of the scale, so its maximum is the thermometer's height.
    QCOMPARE(level->maximum(), 300);
    // 120 degrees over 300 rows make 0.4 degrees a row, so level 106 stands 42.4 degrees above -10
    // and reads 32.4.
    QCOMPARE(level->value(), 106);
    QCOMPARE(m_page->Font1, thermometerNumberFont());
    QCOMPARE(m_page->thermim()->Canvas().Font, thermometerNumberFont());
    QVERIFY(m_page->tdrawbt()->isHidden());
    QCOMPARE(m_redraws->count(), 0);
    // The button is hidden but still carries the redraws: a click made in code works on it, and
    // each one reports one reading.
    m_page->tdrawbt()->click();
    QCOMPARE(m_readings->count(), 1);
    QCOMPARE(m_readings->at(0).at(0).toString(), QStringLiteral("Thermometer reads 32.4 °C"));
}

void ThermometerPageTest::cascades_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("divisions");
    QTest::addColumn<QString>("division");
    QTest::addColumn<QStringList>("numberings");
    QTest::addColumn<QString>("numbering");
    // The highest mark's range and value, then the level bar's maximum and value.
    QTest::addColumn<QList<int>>("bars");
    // 40 degrees over 300 rows: half degrees stand 3.75 rows apart, fifths 1.5.
    QTest::newRow("narrow span offers finer divisions")
        << QStringList{"highsb=30"} << QStringList{"0.5", "1", "2"} << "2" << QStringList{"10", "20"} << "10"
        << QList<int>{10, 150, 30, 300, 106};
    QTest::newRow("half degrees numbered every 5")
        << QStringList{"highsb=30", "divcb:0.5", "numcb:5"} << QStringList{"0.5", "1", "2"} << "0.5"
        << QStringList{"5", "10", "20"} << "5" << QList<int>{10, 150, 30, 300, 106};
    // Back at 120 degrees, half degrees would stand 1.25 rows apart and whole ones 2.5, so only 2
    // is left. Numbers every 5 do not fall on 2-degree ticks, so the numbering moves to 10.
    QTest::newRow("a wider span takes them away: the finest left")
        << QStringList{"highsb=30", "divcb:0.5", "numcb:5", "highsb=110"} << QStringList{"2"} << "2"
        << QStringList{"10", "20"} << "10" << QList<int>{10, 150, 110, 300, 106};
    // 40 degrees over 150 rows give 3.75 rows a degree but only 1.875 a half degree, so the
    // division moves to 1. Numbers every 10 still fit and stay chosen, though every 5 is now
    // offered too.
    QTest::newRow("a shorter scale takes half degrees away")
        << QStringList{"highsb=30", "divcb:0.5", "heightsb=150"} << QStringList{"1", "2"} << "1"
        << QStringList{"5", "10", "20"} << "10" << QList<int>{10, 90, 30, 150, 106};
    // Three rows between 2-degree ticks are enough, so 150 rows hold at most 100 degrees. From -10
    // that puts the limit at 90, and the highest mark comes down from 110.
    QTest::newRow("the shortest scale pulls the highest mark down")
        << QStringList{"heightsb=150"} << QStringList{"2"} << "2" << QStringList{"20"} << "20"
        << QList<int>{10, 90, 90, 150, 106};
    // The same 100 degrees counted from -50 end at 50, and the lower limit follows to -30, 20
    // above the lowest mark.
    QTest::newRow("and the lowest mark with it")
        << QStringList{"heightsb=150", "lowsb=-50"} << QStringList{"2"} << "2" << QStringList{"20"} << "20"
        << QList<int>{-30, 50, 50, 150, 106};
    // 200 rows hold 133 whole degrees at three rows for each 2-degree division, hence the limit of
    // 123. The level is cut from 300 to the new height.
    QTest::newRow("the level follows a shorter scale")
        << QStringList{"levelsb=300", "heightsb=200"} << QStringList{"2"} << "2" << QStringList{"10", "20"} << "10"
        << QList<int>{10, 123, 110, 200, 200};
    // Raising the lowest mark to 0 lifts the lower limit to 20 and pushes the highest mark up from
    // 10. 20 degrees over 300 rows leave fifths exactly three rows apart, so they are offered, yet
    // the chosen 2 still fits and is kept.
    QTest::newRow("the highest mark stays 20 above the lowest")
        << QStringList{"highsb=10", "lowsb=0"} << QStringList{"0.2", "0.5", "1", "2"} << "2"
        << QStringList{"10", "20"} << "10" << QList<int>{20, 150, 20, 300, 106};
    // 330 rows could hold 220 degrees, but the highest mark still stops at 150. At 3.3 rows a
    // degree, whole degrees fit.
    QTest::newRow("the highest marks at the tallest")
        << QStringList{"heightsb=330", "lowsb=50", "highsb=150"} << QStringList{"1", "2"} << "2"
        << QStringList{"10", "20"} << "10" << QList<int>{70, 150, 150, 330, 106};
}

// Every combination the controls allow draws: the divisions and numberings
// offered fit the present height and span, a choice taken away moves to the
// finest that fits, and the marks' bars keep a legible span.
void ThermometerPageTest::cascades()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, divisions);
    QFETCH(QString, division);
    QFETCH(QStringList, numberings);
    QFETCH(QString, numbering);
    QFETCH(QList<int>, bars);
    // Order matters, as each step works on the ranges and lists that the one before it left.
    for (const QString& step : steps)
        runStep(step);
    QCOMPARE(items("divcb"), divisions);
    QCOMPARE(list("divcb")->currentText(), division);
    QCOMPARE(items("numcb"), numberings);
    QCOMPARE(list("numcb")->currentText(), numbering);
    QScrollBar* highest = bar("highsb");
    QCOMPARE((QList<int>{highest->minimum(), highest->maximum(), highest->value(), m_page->levelsb()->maximum(),
                         m_page->levelsb()->value()}),
             bars);
    QCOMPARE(label("highlb")->text(), QStringLiteral("Highest Mark: %1").arg(highest->value()));
    QCOMPARE(label("heightlb")->text(), QStringLiteral("Thermometer Height: %1").arg(bar("heightsb")->value()));
    QCOMPARE(label("lowlb")->text(), QStringLiteral("Lowest Mark: %1").arg(bar("lowsb")->value()));
    // The last redraw drew the settings that the controls now hold.
    QVERIFY(m_redraws->count() >= steps.size());
    QCOMPARE(m_readings->last().at(0).toString(), thermometerReading(m_page->currentInputs()));
}

void ThermometerPageTest::oneRedrawPerChange_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("redraws");
    QTest::newRow("level") << QStringList{} << "levelsb=50" << 1;
    QTest::newRow("height") << QStringList{} << "heightsb=320" << 1;
    QTest::newRow("lowest") << QStringList{} << "lowsb=-20" << 1;
    QTest::newRow("highest") << QStringList{} << "highsb=100" << 1;
    // The shorter scale also moves the highest mark from 110 to 90, and that bar's own change adds
    // the second redraw.
    QTest::newRow("height that pulls the highest mark down") << QStringList{} << "heightsb=150" << 2;
    // The narrower span comes first because 1 is not offered at the default one. Choosing an item
    // raises both the index change and activated, so a count of 1 also shows that the page does
    // not redraw for each of them.
    QTest::newRow("division") << QStringList{"highsb=30"} << "divcb:1" << 1;
    QTest::newRow("numbering") << QStringList{} << "numcb:20" << 1;
    QTest::newRow("liquid") << QStringList{} << "liquidcb:Silver (mercury)" << 1;
    QTest::newRow("Fahrenheit") << QStringList{} << "frb" << 1;
    QTest::newRow("Both") << QStringList{} << "brb" << 1;
    QTest::newRow("Celsius again") << QStringList{"brb"} << "crb" << 1;
    // Clicking a radio button that is already checked changes nothing, so no redraw is due.
    QTest::newRow("the scale already chosen") << QStringList{} << "crb" << 0;
    QTest::newRow("hide the liquid") << QStringList{} << "showlcb" << 1;
}

void ThermometerPageTest::oneRedrawPerChange()
{
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(int, redraws);
    for (const QString& earlier : before)
        runStep(earlier);
    // The preparing steps redraw as well; clearing here leaves only the step under test in the
    // count.
    m_redraws->clear();
    runStep(step);
    QCOMPARE(m_redraws->count(), redraws);
}

// The level bar's top is the highest mark: Up raises the liquid and Down
// lowers it, as the thumb moves; End takes it to the highest mark, Home to
// the lowest.
void ThermometerPageTest::levelKeysMoveTheLiquidAsTheThumb()
{
    QScrollBar* level = m_page->levelsb();
    // A scroll bar by default lowers its value on Up, so the inverted appearance alone would not
    // give this direction.
    QTest::keyClick(level, Qt::Key_Up);
    QCOMPARE(level->value(), 107);
    QTest::keyClick(level, Qt::Key_Down);
    QTest::keyClick(level, Qt::Key_Down);
    QCOMPARE(level->value(), 105);
    QTest::keyClick(level, Qt::Key_End);
    QCOMPARE(level->value(), 300);
    QTest::keyClick(level, Qt::Key_Home);
    QCOMPARE(level->value(), 0);
    QCOMPARE(m_readings->last().at(0).toString(), QStringLiteral("Thermometer reads -10.0 °C"));
}

void ThermometerPageTest::pictureAndReadingFollowTheControls_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("reading");
    // Setting the bar to the 106 it already holds would give no signal and leave no reading to
    // check, so the level goes away and comes back.
    QTest::newRow("defaults") << QStringList{"levelsb=107", "levelsb=106"} << "Thermometer reads 32.4 °C";
    QTest::newRow("lowest mark") << QStringList{"levelsb=0"} << "Thermometer reads -10.0 °C";
    // 32.4 × 9 / 5 + 32 is 90.32, shown to one decimal like the Celsius value.
    QTest::newRow("both") << QStringList{"brb"} << "Thermometer reads 32.4 °C (90.3 °F)";
    // With Fahrenheit alone the marks keep their numbers and only the unit changes, so nothing is
    // converted.
    QTest::newRow("Fahrenheit, blue") << QStringList{"frb", "liquidcb:Blue (alcohol)"} << "Thermometer reads 32.4 °F";
    QTest::newRow("hidden") << QStringList{"showlcb"} << "No liquid shown";
    QTest::newRow("shown again") << QStringList{"showlcb", "showlcb"} << "Thermometer reads 32.4 °C";
    // 40 degrees over 330 rows put level 200 at 14.24, and the reading goes to the nearest
    // twentieth, a tenth of the half-degree division.
    QTest::newRow("half degrees, tall")
        << QStringList{"highsb=30", "divcb:0.5", "numcb:5", "heightsb=330", "levelsb=200"}
        << "Thermometer reads 14.25 °C";
}

// What the image shows is the renderer's picture of the controls' settings,
// and the reading the page reports is the renderer's reading of it.
void ThermometerPageTest::pictureAndReadingFollowTheControls()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, reading);
    for (const QString& step : steps)
        runStep(step);
    QCOMPARE(m_readings->last().at(0).toString(), reading);
    const ThermometerInputs in = m_page->currentInputs();
    // The comparison covers size as well as pixels, so the expected bitmap takes the image's size
    // and not the smaller copy size.
    TBitmap expected(m_page->thermim()->width(), m_page->thermim()->height());
    expected.Canvas().Font = thermometerNumberFont();
    drawThermometer(in, expected.Canvas(), TextMeasure(thermometerNumberFont()));
    QVERIFY(m_page->thermim()->Canvas().bitmap().image() == expected.image());
    QCOMPARE(m_page->copySize(), thermometerLayout(in, TextMeasure(thermometerNumberFont())).size);
    QCOMPARE(m_page->levelsb()->isVisible(), in.showLiquid);
}

// Lets the data table carry callables in a column and QFETCH take them out again.
Q_DECLARE_METATYPE(RandomSource)

void ThermometerPageTest::newRandomReading_data()
{
    QTest::addColumn<RandomSource>("random");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("reading");
    // The two sources return the ends of what a draw may give, 0 and bound - 1, so the results are
    // fixed and must land on the lowest and highest marks.
    QTest::newRow("lowest draw") << RandomSource([](int) { return 0; }) << 0 << "Thermometer reads -10.0 °C";
    QTest::newRow("highest draw") << RandomSource([](int bound) { return bound - 1; }) << 300
                                  << "Thermometer reads 110.0 °C";
}

// A new reading shows the liquid again and moves it through the level bar,
// whose own handler redraws.
void ThermometerPageTest::newRandomReading()
{
    QFETCH(RandomSource, random);
    QFETCH(int, level);
    QFETCH(QString, reading);
    // Hides the liquid first, so that the checks below can see it come back.
    runStep(QStringLiteral("showlcb"));
    m_redraws->clear();
    m_page->newRandomReading(random);
    QCOMPARE(m_page->levelsb()->value(), level);
    QVERIFY(control<QCheckBox>("showlcb")->isChecked());
    QVERIFY(m_page->levelsb()->isVisible());
    // Two things change, the liquid shown again and the level moved, and each brings a redraw.
    QCOMPARE(m_redraws->count(), 2);
    QCOMPARE(m_readings->last().at(0).toString(), reading);
}

// Numbers in a large font make the picture larger than the image: the bitmap
// grows to hold it whole for the copies, and shrinks back with the font.
void ThermometerPageTest::largeFontKeepsTheWholePicture()
{
    runStep(QStringLiteral("brb"));
    runStep(QStringLiteral("heightsb=330"));
    const auto chooseSize = [this](int points) {
        // The answer is queued before the click, since the click waits for the dialog.
        answerFontDialog([points](QFontDialog* dialog) {
            dialog->setCurrentFont(QFont(QStringLiteral("Liberation Sans"), points, QFont::Bold));
            dialog->accept();
        });
        control<QAbstractButton>("Fontbt")->click();
    };
    chooseSize(36);
    const QSize copy = m_page->copySize();
    // The picture must outgrow the image both ways, or the size check below would not show growth
    // in each direction.
    QVERIFY2(copy.width() > m_page->thermim()->width() && copy.height() > m_page->thermim()->height(),
             qPrintable(QStringLiteral("%1 x %2").arg(copy.width()).arg(copy.height())));
    // This reference is read again after the second font choice, so it relies on the canvas
    // keeping the same bitmap object while its size changes.
    const TBitmap& bitmap = m_page->thermim()->Canvas().bitmap();
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), copy);
    TBitmap expected(copy.width(), copy.height());
    expected.Canvas().Font = m_page->Font1;
    drawThermometer(m_page->currentInputs(), expected.Canvas(), TextMeasure(m_page->Font1));
    QVERIFY(bitmap.image() == expected.image());
    chooseSize(10);
    QCOMPARE(QSize(bitmap.Width(), bitmap.Height()), m_page->thermim()->size());
}

void ThermometerPageTest::fontChoice_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// A font chosen draws the numbers and measures them; a tall one no longer
// fits numbers every 10 degrees, and the numbering moves to every 20.
void ThermometerPageTest::fontChoice()
{
    QFETCH(bool, accept);
    // The same font is set in both rows, so the cancelled one shows that a font picked but not
    // accepted is dropped.
    answerFontDialog([accept](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Sans"), 18, QFont::Bold));
        accept ? dialog->accept() : dialog->reject();
    });
    m_redraws->clear();
    control<QAbstractButton>("Fontbt")->click();
    // One redraw is expected whether the dialog was accepted or cancelled.
    QCOMPARE(m_redraws->count(), 1);
    const TFont font = m_page->Font1;
    QCOMPARE(font == thermometerNumberFont(), !accept);
    QCOMPARE(m_page->thermim()->Canvas().Font, font);
    // At 2.5 rows a degree, numbers every 10 stand 25 rows apart and every 20 stand 50.
    QCOMPARE(items("numcb"), accept ? QStringList{"20"} : (QStringList{"10", "20"}));
    const QSize copy = m_page->copySize();
    QCOMPARE(copy, thermometerLayout(m_page->currentInputs(), TextMeasure(font)).size);
    QCOMPARE(copy.width() > 80, accept);
}
