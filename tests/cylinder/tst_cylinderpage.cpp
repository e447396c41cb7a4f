/*
 * Checks the cylinder page by working its bars, lists, check box and font button, then looking at
 * captions, public state, pixels and readings. init builds a fresh measurer and page for a test
 * function or data row and repeats the start-up steps; cleanup takes them down. Redraws are
 * counted as clicks of the hidden button cdrawbt, so a test that counts after setting a scene
 * clears m_redraws first. Font tests arm an answer and only then click, because the click blocks
 * while the dialog is open. Expected pixels share one geometry: numbered from the top, the first
 * tick is on row 15; the flat surface is on row level + 20, with liquid from the row below.
 */
#include "tst_cylinderpage.h"

#include "../common/keyrecorder.h"
#include "picture.h"

#include "controls/framing.h"
#include "cylinder/cylinderrenderer.h"
#include "controls/tfontdialog.h"
#include "controls/timage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFontDialog>
#include <QLabel>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// Lets a RandomSource be a column of randomReading_data and be fetched again by QFETCH.
Q_DECLARE_METATYPE(RandomSource)

namespace {

// 0xB0B0B0, the grey of level 11, where csb starts: 11 * 16 = 176 = 0xB0 in each channel.
constexpr TColor startLiquid = 11579568;

// The number box of a cylinder of width w on row y, in the measurer's font.
QRect numberBox(const TextMeasure& fsize, int w, int y, const QString& text)
{
    const QSize extent = fsize.measure(text);
    // The right edge is fixed and the left one follows the text: with w 100 the last column is 107
    // whatever the width. Half the height is taken off y so that the box is centred on its tick
    // row.
    return {w + 8 - extent.width(), y - extent.height() / 2, extent.width(), extent.height()};
}

} // namespace

void CylinderPageTest::init()
{
    // The measurer comes first because the page is built on it and goes on using it: a font
    // confirmed in the dialog shows up in m_fsize too.
    m_fsize = std::make_unique<TextMeasure>(windowFont());
    m_page = std::make_unique<CylinderPage>(*m_fsize);
    m_page->show();
    // The main window's start-up steps for this page.
    TCanvas& swatch = m_page->sim()->Canvas();
    // The brush has to be set before the rectangle, which is filled with it. It also stays on the
    // canvas as the liquid's colour, which swatch() checks along with the pixels.
    swatch.Brush.Color = startLiquid;
    swatch.Rectangle(0, 0, 25, 25);
    m_page->Font1 = m_fsize->font();
    m_page->minim()->Canvas().Font = m_page->Font1;
    // Origin 0 and direction 1 are numbering from the top, matching the list cb at index 0. From
    // the bottom they are height - 10 and -1.
    m_page->gridorigin = 0;
    m_page->griddir = 1;
    // Made last, so the count starts at 0 after the set-up.
    m_redraws = std::make_unique<QSignalSpy>(m_page->cdrawbt(), &QAbstractButton::clicked);
    m_dialogOpened = false;
}

void CylinderPageTest::cleanup()
{
    // Reverse order of init: the spy watches a button of the page, and the page uses the measurer.
    m_redraws.reset();
    m_page.reset();
    m_fsize.reset();
}

template <typename T>
T* CylinderPageTest::control(const char* name) const
{
    // Matches both the object name and the type T, so a control of another class under the same
    // name counts as missing.
    T* found = m_page->findChild<T*>(QString::fromLatin1(name));
    // QVERIFY cannot be used in a function that returns a value. Ending the run here lets callers
    // use the pointer without a null check.
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QScrollBar* CylinderPageTest::bar(const char* name) const
{
    return control<QScrollBar>(name);
}

QLabel* CylinderPageTest::label(const char* name) const
{
    return control<QLabel>(name);
}

QComboBox* CylinderPageTest::list(const char* name) const
{
    return control<QComboBox>(name);
}

void CylinderPageTest::answerFontDialog(const std::function<void(QFontDialog*)>& answer)
{
    // Must be called before the click that opens the dialog. The click does not return until the
    // dialog closes, so the zero timer fires inside the dialog's own event loop. The answer is
    // captured by value because the caller's function object may be gone by then.
    QTimer::singleShot(0, this, [this, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFontDialog*>(modal)) {
            m_dialogOpened = true;
            answer(dialog);
        } else if (modal) {
            // Another modal window would block the test for good, so it is closed. m_dialogOpened
            // then stays false and the caller's check reports it.
            modal->close();
        }
    });
}

void CylinderPageTest::constructorDrawsNothing()
{
    // A page of its own is needed, since init has already drawn on the swatch of m_page.
    TextMeasure fsize(windowFont());
    const CylinderPage page(fsize);
    QVERIFY(!page.minim()->hasBitmap());
    QVERIFY(!page.sim()->hasBitmap());
}

void CylinderPageTest::designTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("cwidthlb") << "cwidthlb" << "Cylinder Width: 100";
    QTest::newRow("chighlb") << "chighlb" << "Cylinder Height: 150";
    QTest::newRow("majglb") << "majglb" << "Number of Grids: 10";
    QTest::newRow("minglb") << "minglb" << "Minor Grids: 10";
    // The trailing space belongs to the design text only; the first move of the bar writes the
    // caption without it. The capital S of "Liquicurve Size" below goes the same way.
    QTest::newRow("majslb") << "majslb" << "Major Grid Starts at: 1 ";
    QTest::newRow("minslb") << "minslb" << "Liquicurve Size: 10";
    QTest::newRow("Label1") << "Label1" << "Liquid Colour";
    QTest::newRow("Startlb") << "Startlb" << "Grid Value: 40";
    QTest::newRow("Label2") << "Label2" << "Scale Increment";
    QTest::newRow("Copybt") << "Copybt" << "&Copy";
    QTest::newRow("Fontbt") << "Fontbt" << "Font";
    QTest::newRow("showmcb") << "showmcb" << "Show Liquicurve";
}

void CylinderPageTest::designTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget* widget = m_page->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Reading the text as a property serves labels, buttons and the check box alike, without a
    // cast to each class.
    QCOMPARE(widget->property("text").toString(), text);
    QVERIFY(widget->isVisibleTo(m_page.get()));
}

void CylinderPageTest::designBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("largeChange");
    // The maximum is the cylinder height less 20: 150 - 20 = 130. It moves when the height does.
    QTest::newRow("minsb") << "minsb" << 0 << 130 << 95 << 1;
    QTest::newRow("cwidthsb") << "cwidthsb" << 10 << 180 << 100 << 1;
    QTest::newRow("chighsb") << "chighsb" << 100 << 280 << 150 << 10;
    QTest::newRow("majgsb") << "majgsb" << 2 << 50 << 10 << 5;
    QTest::newRow("mingsb") << "mingsb" << 2 << 10 << 10 << 5;
    // The maximum of 5 holds only until mingsb first changes; from then on it is the minor count.
    QTest::newRow("majssb") << "majssb" << 1 << 5 << 1 << 1;
    QTest::newRow("minssb") << "minssb" << 1 << 30 << 10 << 1;
    QTest::newRow("csb") << "csb" << 0 << 15 << 11 << 1;
    QTest::newRow("Startsb") << "Startsb" << 0 << 100 << 40 << 1;
}

void CylinderPageTest::designBars()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, largeChange);
    const auto* scrollBar = m_page->findChild<QScrollBar*>(name);
    QVERIFY(scrollBar);
    QCOMPARE(scrollBar->minimum(), minimum);
    QCOMPARE(scrollBar->maximum(), maximum);
    QCOMPARE(scrollBar->value(), value);
    QCOMPARE(scrollBar->singleStep(), 1);
    QCOMPARE(scrollBar->pageStep(), largeChange);
    QCOMPARE(scrollBar->orientation(), name == "minsb" ? Qt::Vertical : Qt::Horizontal);
}

void CylinderPageTest::designLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::newRow("cb") << "cb" << QStringList{"Top", "Bottom"} << 0;
    QTest::newRow("asccb") << "asccb" << QStringList{"Cylinder", "Burette"} << 0;
    // Index 2 selects "10", so the numbers start out stepping by 10.
    QTest::newRow("scb") << "scb" << QStringList{"1", "5", "10"} << 2;
}

void CylinderPageTest::designLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    const auto* combo = m_page->findChild<QComboBox*>(name);
    QVERIFY(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentIndex(), index);
    QVERIFY(!combo->isEditable());
}

void CylinderPageTest::tabOrder()
{
    const QStringList expected{"cwidthsb", "cdrawbt", "majgsb", "mingsb", "majssb", "chighsb", "minsb", "minssb",
                               "scb", "Fontbt", "Startsb", "Copybt", "csb", "showmcb", "cb", "asccb"};
    QStringList chain;
    QWidget* first = bar("cwidthsb");
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it is back at the first bar. Widgets
    // outside the expected list are passed over, which leaves the relative order of the listed
    // ones.
    do {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(chain, expected);
    // The redraw button keeps its place in the chain although it is hidden.
    QVERIFY(m_page->cdrawbt()->isHidden());
    QCOMPARE(m_page->minim()->geometry(), QRect(3, 3, 219, 307));
    QCOMPARE(m_page->minim()->parentWidget()->objectName(), QStringLiteral("Panel1"));
}

void CylinderPageTest::barCaptions_data()
{
    QTest::addColumn<QString>("barName");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("caption");
    // The values in these rows differ from the design values, because setting a bar to the value
    // it already has raises no change and so no redraw.
    QTest::newRow("width") << "cwidthsb" << 50 << "cwidthlb" << "Cylinder Width: 50";
    QTest::newRow("height") << "chighsb" << 200 << "chighlb" << "Cylinder Height: 200";
    QTest::newRow("grids") << "majgsb" << 20 << "majglb" << "Number of Grids: 20";
    // The major start is still 1, below the new count of 5, so it is not pulled down and one
    // redraw remains.
    QTest::newRow("minor grids") << "mingsb" << 5 << "minglb" << "Minor Grids: 5";
    QTest::newRow("major start drops the space") << "majssb" << 3 << "majslb" << "Major Grid Starts at: 3";
    QTest::newRow("meniscus, lower-case s") << "minssb" << 20 << "minslb" << "Liquicurve size: 20";
    QTest::newRow("grid value") << "Startsb" << 60 << "Startlb" << "Grid Value: 60";
    // An empty label name marks a bar without a caption; barCaptions then checks the redraw only.
    QTest::newRow("level") << "minsb" << 60 << "" << "";
    QTest::newRow("colour") << "csb" << 4 << "" << "";
}

// Each bar's own change writes its caption and redraws once.
void CylinderPageTest::barCaptions()
{
    QFETCH(QString, barName);
    QFETCH(int, value);
    QFETCH(QString, labelName);
    QFETCH(QString, caption);
    bar(qPrintable(barName))->setValue(value);
    if (!labelName.isEmpty())
        QCOMPARE(label(qPrintable(labelName))->text(), caption);
    QCOMPARE(m_redraws->count(), 1);
    // Column 10 is the left wall, which stays put at any width, so a black pixel there shows that
    // the cylinder was really drawn.
    const Picture picture(m_page->minim()->Bitmap());
    QCOMPARE(picture.at(10, 50), clBlack);
}

// The bars take the keyboard: page keys step by the large change, the
// vertical arrows by 1.
void CylinderPageTest::keyboardStepsBars()
{
    // Page Up lowers a bar and Page Down raises it: 100 - 1 = 99 here, 150 + 10 = 160 for the
    // height. Down on the level bar raises the value, as a larger level lies lower in the picture.
    QTest::keyClick(bar("cwidthsb"), Qt::Key_PageUp);
    QCOMPARE(label("cwidthlb")->text(), QStringLiteral("Cylinder Width: 99"));
    QTest::keyClick(bar("chighsb"), Qt::Key_PageDown);
    QCOMPARE(label("chighlb")->text(), QStringLiteral("Cylinder Height: 160"));
    QTest::keyClick(bar("minsb"), Qt::Key_Down);
    QCOMPARE(bar("minsb")->value(), 96);
    QCOMPARE(m_redraws->count(), 3);
    QVERIFY(bar("csb")->focusPolicy() & Qt::TabFocus);
}

void CylinderPageTest::listsAndBoxRedraw_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    // The increment list starts on its last entry, so only Up can change it; the other two lists
    // start on their first entry and need Down.
    QTest::newRow("increment") << "scb" << int(Qt::Key_Up);
    QTest::newRow("kind") << "asccb" << int(Qt::Key_Down);
    QTest::newRow("numbering start") << "cb" << int(Qt::Key_Down);
    QTest::newRow("show liquicurve") << "showmcb" << int(Qt::Key_Space);
}

void CylinderPageTest::listsAndBoxRedraw()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QWidget* widget = m_page->findChild<QWidget*>(name);
    QVERIFY(widget);
    // A key press counts as the user's choice, while setting the index from code would raise
    // nothing.
    QTest::keyClick(widget, Qt::Key(key));
    QCOMPARE(m_redraws->count(), 1);
}

// Only the user's choice in a list is a change.
void CylinderPageTest::listIndexFromCodeRaisesNothing()
{
    list("cb")->setCurrentIndex(1);
    list("asccb")->setCurrentIndex(1);
    list("scb")->setCurrentIndex(0);
    QCOMPARE(m_redraws->count(), 0);
    // The list now shows "Bottom", yet the numbering direction is still that of the top.
    QCOMPARE(m_page->griddir, 1);
}

void CylinderPageTest::heightBelowLevelPullsLevelDown()
{
    bar("minsb")->setValue(130);
    m_redraws->clear();
    bar("chighsb")->setValue(120);
    // The new maximum is 120 - 20 = 100, which clamps the level from 130.
    QCOMPARE(bar("minsb")->value(), 100);
    QCOMPARE(bar("minsb")->maximum(), 100);
    // One redraw for the height and one for the level, whose clamping is a change of its own.
    QCOMPARE(m_redraws->count(), 2);
    const Picture picture(m_page->minim()->Bitmap());
    // Column 60 is the middle, 10 + 100 / 2. The black surface line lies on row 100 + 20, the
    // liquid starts right below.
    QCOMPARE(picture.at(60, 120), clBlack);
    QCOMPARE(picture.at(60, 121), startLiquid);
}

void CylinderPageTest::majorStartFollowsMinorCount()
{
    QCOMPARE(bar("majssb")->maximum(), 5);
    bar("mingsb")->setValue(8);
    QCOMPARE(bar("majssb")->maximum(), 8);
    // Under the design maximum of 5 this value would have been cut to 5.
    bar("majssb")->setValue(8);
    QCOMPARE(bar("majssb")->value(), 8);
}

void CylinderPageTest::minorCountBelowMajorStart()
{
    bar("majssb")->setValue(5);
    m_redraws->clear();
    bar("mingsb")->setValue(4);
    // The maximum drops to the minor count of 4 and takes the value with it. That second change
    // writes the major start's caption and brings the second redraw.
    QCOMPARE(bar("majssb")->value(), 4);
    QCOMPARE(bar("majssb")->maximum(), 4);
    QCOMPARE(label("majslb")->text(), QStringLiteral("Major Grid Starts at: 4"));
    QCOMPARE(m_redraws->count(), 2);
}

void CylinderPageTest::bottomNumberingFollowsHeight()
{
    QTest::keyClick(list("cb"), Qt::Key_Down);
    // Height less 10: 150 - 10 = 140, and 190 once the height is 200.
    QCOMPARE(m_page->gridorigin, 140);
    QCOMPARE(m_page->griddir, -1);
    // The list is not touched again, so the height's own handler has to renew the origin.
    bar("chighsb")->setValue(200);
    QCOMPARE(m_page->gridorigin, 190);
    const Picture picture(m_page->minim()->Bitmap());
    // The first tick is on row 15 + 190 = 205. The rows beside it are liquid, since level 95 puts
    // the surface up on row 115.
    QCOMPARE(picture.at(20, 205), clBlack);
    QCOMPARE(picture.at(20, 204), startLiquid);
    QCOMPARE(picture.at(20, 206), startLiquid);
    const QRect box = numberBox(*m_fsize, 100, 205, QStringLiteral("40"));
    QVERIFY(picture.showsText(box.left(), box.top(), QStringLiteral("40"), m_page->Font1));
}

void CylinderPageTest::backToTopNumbering()
{
    QTest::keyClick(list("cb"), Qt::Key_Down);
    // Changing the height in between makes sure that the return to the top drops an origin already
    // moved to 190.
    bar("chighsb")->setValue(200);
    QTest::keyClick(list("cb"), Qt::Key_Up);
    QCOMPARE(m_page->gridorigin, 0);
    QCOMPARE(m_page->griddir, 1);
    const Picture picture(m_page->minim()->Bitmap());
    const QRect box = numberBox(*m_fsize, 100, 15, QStringLiteral("40"));
    QVERIFY(picture.showsText(box.left(), box.top(), QStringLiteral("40"), m_page->Font1));
}

void CylinderPageTest::swatch_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("black") << 0 << TColor(0);
    // Each step of the bar adds 16 to all three channels: 15 * 16 = 240 = 0xF0, and 3 * 16 = 48 =
    // 0x30.
    QTest::newRow("lightest") << 15 << TColor(0xF0F0F0);
    QTest::newRow("dark") << 3 << TColor(0x303030);
}

// The swatch shows the grey in a black frame, and the liquid takes it.
void CylinderPageTest::swatch()
{
    QFETCH(int, level);
    QFETCH(TColor, colour);
    m_page->csb()->setValue(level);
    const Picture swatch(m_page->sim()->Bitmap());
    QCOMPARE(swatch.at(12, 12), colour);
    // The pixel diagonally inside the lower left corner shows that the frame is just one pixel
    // thick.
    QCOMPARE(swatch.at(1, 23), colour);
    QCOMPARE(swatch.at(0, 0), clBlack);
    QCOMPARE(swatch.at(24, 24), clBlack);
    QCOMPARE(m_page->sim()->Canvas().Brush.Color, colour);
    const Picture picture(m_page->minim()->Bitmap());
    // This point is below the surface on row 115, between the ticks on rows 141 and 155 and left
    // of the numbers, so nothing but liquid can be there.
    QCOMPARE(picture.at(50, 150), colour);
    QCOMPARE(m_redraws->count(), 1);
}

void CylinderPageTest::hidingLiquidKeepsLevel()
{
    QCheckBox* show = control<QCheckBox>("showmcb");
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(!show->isChecked());
    QVERIFY(bar("minsb")->isHidden());
    // The rectangle is the whole picture.
    QCOMPARE(Picture(m_page->minim()->Bitmap()).count(QRect(0, 0, 219, 307), startLiquid), 0);
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(!bar("minsb")->isHidden());
    QCOMPARE(bar("minsb")->value(), 95);
    // Level 95 comes back: 95 + 20 = 115 is the surface line, 116 the first liquid row.
    QCOMPARE(Picture(m_page->minim()->Bitmap()).firstRowOf(60, 0, startLiquid), 116);
    QCOMPARE(m_redraws->count(), 2);
}

void CylinderPageTest::fontCancelKeepsFontAndRedraws()
{
    const TFont before = m_page->Font1;
    answerFontDialog([](QFontDialog* dialog) {
        // A different font is selected before the dialog is rejected, so a choice taken over
        // without OK would show up below.
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Sans"), 30));
        dialog->reject();
    });
    QTest::mouseClick(control<QAbstractButton>("Fontbt"), Qt::LeftButton);
    QVERIFY(m_dialogOpened);
    // The page, the measurer and the picture's canvas each hold the font and have to agree, or
    // numbers would be placed by one font and painted in another.
    QCOMPARE(m_page->Font1, before);
    QCOMPARE(m_fsize->font(), before);
    QCOMPARE(m_page->minim()->Canvas().Font, before);
    // Closing the dialog redraws even when it was cancelled.
    QCOMPARE(m_redraws->count(), 1);
}

// A bigger font measures bigger, so the numbers move left and stay centred on
// their ticks; the numbers keep their colour, left as the dialog opened with it.
void CylinderPageTest::fontOkMovesNumbers()
{
    m_page->Font1.Color = clRed;
    // Has to be measured before the click, because OK gives the measurer the new font.
    const QSize small = m_fsize->measure(QStringLiteral("40"));
    answerFontDialog([](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 24, QFont::Bold));
        dialog->accept();
    });
    QTest::mouseClick(control<QAbstractButton>("Fontbt"), Qt::LeftButton);
    QVERIFY(m_dialogOpened);
    // 24 points at 96 dots per inch are 24 * 96 / 72 = 32 pixels; the minus sign marks a character
    // height, as in Windows fonts.
    QCOMPARE(m_page->Font1.Height, -32);
    QCOMPARE(m_page->Font1.Style, unsigned(fsBold));
    QCOMPARE(m_page->Font1.Color, clRed);
    QCOMPARE(m_fsize->font(), m_page->Font1);
    QCOMPARE(m_page->minim()->Canvas().Font, m_page->Font1);
    const QSize big = m_fsize->measure(QStringLiteral("40"));
    QVERIFY(big.width() > small.width());
    QVERIFY(big.height() > small.height());
    const Picture picture(m_page->minim()->Bitmap());
    const QRect box = numberBox(*m_fsize, 100, 15, QStringLiteral("40"));
    QVERIFY(picture.showsText(box.left(), box.top(), QStringLiteral("40"), m_page->Font1));
    QVERIFY(picture.count(box, clRed) > 0);
    QCOMPARE(m_redraws->count(), 1);
}

void CylinderPageTest::pickColour(const QString& colour, int role)
{
    answerFontDialog([this, colour, role](QFontDialog* opened) {
        auto* dialog = qobject_cast<TFontDialog*>(opened);
        QVERIFY(dialog);
        QComboBox* list = dialog->findChild<QComboBox*>(QStringLiteral("colourList"));
        QVERIFY(list);
        m_listedColours.clear();
        for (int i = 0; i < list->count(); ++i)
            m_listedColours << list->itemText(i);
        // Read before the selection below, so it is the colour the dialog opened with and not the
        // one picked.
        m_colourShown = list->currentText();
        // For a name not in the list findText returns -1, which clears the selection, and the
        // comparison that follows fails.
        list->setCurrentIndex(list->findText(colour));
        QCOMPARE(list->currentText(), colour);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::StandardButton(role))->click();
    });
    QTest::mouseClick(control<QAbstractButton>("Fontbt"), Qt::LeftButton);
    QVERIFY(m_dialogOpened);
}

QRect CylinderPageTest::firstNumberBox() const
{
    // Measured with the font in force at the call, so ask for it after the font dialog has closed.
    return numberBox(*m_fsize, 100, 15, QStringLiteral("40"));
}

void CylinderPageTest::colourListOffersStandardColours()
{
    pickColour(QStringLiteral("Teal"), QDialogButtonBox::Ok);
    const QStringList standard{"Black", "Maroon", "Green", "Olive", "Navy",  "Purple",  "Teal", "Gray",
                               "Silver", "Red",   "Lime",  "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    // The order of the entries counts, not just their presence.
    QCOMPARE(m_listedColours, standard);
    // The window text colour of the start is black.
    QCOMPARE(m_colourShown, QStringLiteral("Black"));
    // The next showing selects the colour chosen.
    pickColour(QStringLiteral("Red"), QDialogButtonBox::Cancel);
    // The list was read before Red was picked, so it shows Teal from the first, confirmed dialog.
    QCOMPARE(m_colourShown, QStringLiteral("Teal"));
}

void CylinderPageTest::colourPickedColoursNumbers_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<TColor>("value");
    // TColor keeps red in the lowest byte and blue in the highest, hence 0x0000FF for red and
    // 0x800000 for navy.
    QTest::newRow("Red") << "Red" << TColor(0x0000FF);
    QTest::newRow("Navy") << "Navy" << TColor(0x800000);
    QTest::newRow("Green") << "Green" << TColor(0x008000);
    QTest::newRow("Fuchsia") << "Fuchsia" << TColor(0xFF00FF);
}

// A colour picked and confirmed colours the numbers at the redraw that follows:
// the first number's box holds that colour and the white ground only, and its
// glyphs are the ones the font paints.
void CylinderPageTest::colourPickedColoursNumbers()
{
    QFETCH(QString, colour);
    QFETCH(TColor, value);
    pickColour(colour, QDialogButtonBox::Ok);
    QCOMPARE(m_page->Font1.Color, value);
    QCOMPARE(m_page->minim()->Canvas().Font, m_page->Font1);
    QCOMPARE(m_fsize->font(), m_page->Font1);
    QCOMPARE(m_redraws->count(), 1);
    const Picture picture(m_page->minim()->Bitmap());
    const QRect box = firstNumberBox();
    QVERIFY(picture.showsText(box.left(), box.top(), QStringLiteral("40"), m_page->Font1));
    QVERIFY(picture.count(box, value) > 20);
    // No black also means that the tick line does not run through the number: the box's white
    // ground covers it.
    QCOMPARE(picture.count(box, clBlack), 0);
}

void CylinderPageTest::colourCancelledChangesNothing()
{
    const TFont before = m_page->Font1;
    pickColour(QStringLiteral("Red"), QDialogButtonBox::Cancel);
    QCOMPARE(m_page->Font1, before);
    QCOMPARE(m_page->minim()->Canvas().Font, before);
    const Picture picture(m_page->minim()->Bitmap());
    QVERIFY(picture.count(firstNumberBox(), clBlack) > 20);
    QCOMPARE(picture.count(firstNumberBox(), clRed), 0);
}

void CylinderPageTest::copySizeFollowsCylinder()
{
    // The copied area is 20 larger than the cylinder both ways: 100 + 20 by 150 + 20.
    QCOMPARE(m_page->copySize(), QSize(120, 170));
    bar("cwidthsb")->setValue(180);
    bar("chighsb")->setValue(280);
    QCOMPARE(m_page->copySize(), QSize(200, 300));
    QVERIFY(m_page->Copybt()->isVisibleTo(m_page.get()));
}

void CylinderPageTest::readingAfterEveryRedraw()
{
    const KeyRecorder readings(*m_page, cylinderKey);
    // Surface on row 20, 5 rows below the tick of 40, with ticks 14 rows apart: 40 - 5 / 14 =
    // 39.64, shown as 39.6. At height 100 it is 40 - 5 / 9 = 39.44.
    bar("minsb")->setValue(0);
    bar("chighsb")->setValue(100); // the level bar's range shrinks; the level stays
    QTest::mouseClick(control<QCheckBox>("showmcb"), Qt::LeftButton);
    QCOMPARE(readings.count(), m_redraws->count());
    // At height 100 the ticks stand 9 rows apart: row 20 is 5 rows below 40.
    const QStringList expected{"Liquid level reads 39.6 mL", "Liquid level reads 39.4 mL", "No liquid shown"};
    QCOMPARE(readings.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(readings.at(i), expected[i]);
}

void CylinderPageTest::randomReading_data()
{
    QTest::addColumn<RandomSource>("random");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("redraws");
    // The two ends of what a RandomSource may return: a number from 0 to bound - 1.
    const RandomSource lowest = [](int) { return 0; };
    const RandomSource highest = [](int bound) { return bound - 1; };
    QTest::newRow("lowest level") << lowest << 150 << 95 << true << 0 << "Liquid level reads 39.6 mL" << 1;
    // Level 130 puts the surface on row 150, 135 rows below the 40: 40 - 135 / 14 = 30.36.
    QTest::newRow("highest level") << highest << 150 << 95 << true << 130 << "Liquid level reads 30.4 mL" << 1;
    // Showing the liquid redraws once and moving the level once more, hence 2.
    QTest::newRow("hidden liquid is shown first") << highest << 150 << 95 << false << 130
                                                  << "Liquid level reads 30.4 mL" << 2;
    // The lowest draw would give 0, where the bar already stands. It has to give 1 instead, as an
    // unchanged bar would raise no redraw.
    QTest::newRow("the current level is left out") << lowest << 150 << 0 << true << 1 << "Liquid level reads 39.6 mL"
                                                   << 1;
    // Height 100: the level reaches 80, the surface row 100, 85 rows below 40
    // with the ticks 9 rows apart.
    QTest::newRow("short cylinder, highest level") << highest << 100 << 0 << true << 80
                                                   << "Liquid level reads 30.6 mL" << 1;
}

// A new reading goes through the level bar and the check box, as the user's
// moves do: their handlers redraw, and the picture and the reading follow.
void CylinderPageTest::randomReading()
{
    QFETCH(RandomSource, random);
    QFETCH(int, height);
    QFETCH(int, levelBefore);
    QFETCH(bool, shownBefore);
    QFETCH(int, level);
    QFETCH(QString, reading);
    QFETCH(int, redraws);
    // The height goes first because it sets the level bar's range.
    bar("chighsb")->setValue(height);
    bar("minsb")->setValue(levelBefore);
    QCheckBox* show = control<QCheckBox>("showmcb");
    show->setChecked(shownBefore);
    // The recorder starts and the spy is cleared only now, so that both count just what the new
    // reading causes.
    const KeyRecorder readings(*m_page, cylinderKey);
    m_redraws->clear();

    m_page->newRandomReading(random);
    QCOMPARE(bar("minsb")->value(), level);
    QVERIFY(show->isChecked());
    QVERIFY(!bar("minsb")->isHidden());
    QCOMPARE(m_redraws->count(), redraws);
    QCOMPARE(readings.count(), redraws);
    QCOMPARE(readings.last(), reading);
    // The surface line is on row level + 20, so the liquid begins on level + 21.
    QCOMPARE(Picture(m_page->minim()->Bitmap()).firstRowOf(60, 0, startLiquid), level + 21);
}

void CylinderPageTest::randomLevelsStayInTheCylinder()
{
    bar("chighsb")->setValue(120);
    // A fixed seed gives the same draws on each run, so a failure can be repeated.
    QRandomGenerator generator(20261218);
    // The generator is captured by reference so that successive calls move on through one
    // sequence.
    const RandomSource random = [&generator](int bound) { return static_cast<int>(generator.bounded(bound)); };
    QList<int> levels;
    for (int draw = 0; draw < 200; ++draw) {
        const int before = bar("minsb")->value();
        m_redraws->clear();
        m_page->newRandomReading(random);
        const int after = bar("minsb")->value();
        // Height 120 allows levels 0 to 100. A level equal to the one before fails as well, and
        // would also break the count of one redraw below.
        QVERIFY2(after >= 0 && after <= 100 && after != before, qPrintable(QString::number(after)));
        QCOMPARE(m_redraws->count(), 1);
        levels.append(after);
    }
    // Staying in range is not enough: 200 draws should also come near both ends, which a source
    // stuck in part of the range would not.
    QVERIFY(*std::min_element(levels.begin(), levels.end()) < 10);
    QVERIFY(*std::max_element(levels.begin(), levels.end()) > 90);
}
