/*
 * Keeps a thermometer's settings consistent while the user changes them, and draws the result. The
 * choices form a chain: height and lowest mark limit the highest mark, height and span decide
 * which divisions are offered, and these with the number font decide the numberings. A handler
 * renews the chain from its own link down, then clicks the draw button, whose handler sizes the
 * bitmap, paints it and sends out the new reading. The number font is held by the page, the canvas
 * and the measurer, which must change together.
 */
#include "thermometerpage.h"

#include "thermometerrenderer.h"
#include "ui_thermometerpage.h"

#include "controls/accessible.h"
#include "controls/caption.h"
#include "controls/framing.h"
#include "controls/tfontdialog.h"
#include "controls/timage.h"

#include <QComboBox>
#include <QLocale>

#include <algorithm>

namespace {
// Marked for translation here and looked up by tr() at use, under the same context.
constexpr char heightCaption[] = QT_TRANSLATE_NOOP("ThermometerPage", "Thermometer Height: ");
constexpr char lowestCaption[] = QT_TRANSLATE_NOOP("ThermometerPage", "Lowest Mark: ");
constexpr char highestCaption[] = QT_TRANSLATE_NOOP("ThermometerPage", "Highest Mark: ");

// The scale bars' own limits; the span between the marks narrows them further.
constexpr int highestMarkTop = 150;
constexpr int narrowestSpan = 20;

// A choice in the locale's decimals.
QString choiceText(int value, bool tenths)
{
    // A value of 5 reads 0.5, or 0,5 where the locale has a decimal comma; 10 reads 1.
    return tenths ? QLocale().toString(value / 10.0) : QString::number(value);
}
} // namespace

// Refills `list` and keeps the chosen value, not its index: 20 chosen from 5, 10, 20 is found
// again at index 1 of 10, 20, 50. A value no longer offered gives way to the first. With no values
// the list has no current item, and its data then reads as 0.
void offerChoices(QComboBox* list, const std::vector<int>& values, bool tenths)
{
    // Taken before clear(), which drops the current item.
    const QVariant chosen = list->currentData();
    list->clear();
    for (int value : values)
        list->addItem(choiceText(value, tenths), value);
    const int kept = list->findData(chosen);
    list->setCurrentIndex(kept >= 0 ? kept : 0);
}

// Members are initialised in the order the class declares them, so Font1 must be declared before
// m_fsize, which is built from it.
ThermometerPage::ThermometerPage(QWidget* parent)
    : QWidget(parent), Font1(thermometerNumberFont()), ui(std::make_unique<Ui::ThermometerPage>()), m_fsize(Font1)
{
    ui->setupUi(this);
    makeFramePanel(ui->Panel4);
    // The bar's top is the highest mark: its value counts rows up from the lowest.
    ui->levelsb->setInvertedAppearance(true);
    // A QScrollBar's controls are inverted by default; then the wheel turned up and Page Up would
    // lower the level.
    ui->levelsb->setInvertedControls(false);
    ui->thermim->Canvas().Font = Font1;
    // The divisions depend on the highest mark, so its limits come first. No handler is connected
    // yet, so a value moved by them starts no redraw.
    limitHighestMark();
    offerDivisions();
    fitOnFontChange(this, [this] { fitCaptions(); });
    connectHandlers();
    nameControls();
}

void ThermometerPage::nameControls()
{
    setAccessibleControlName(ui->levelsb, tr("Liquid Level"));
    setAccessibleControlName(ui->heightsb, tr("Thermometer Height"));
    setAccessibleControlName(ui->lowsb, tr("Lowest Mark"));
    setAccessibleControlName(ui->highsb, tr("Highest Mark"));
    setAccessibleControlName(ui->divcb, tr("Degrees per Division"));
    setAccessibleControlName(ui->numcb, tr("Numbered Every"));
    setAccessibleControlName(ui->liquidcb, tr("Liquid"));
    setAccessibleControlName(ui->thermim, tr("Thermometer"));
    hideFromScreenReaders(ui->tdrawbt);
}

// Defined where the form's class is complete, as deleting it requires.
ThermometerPage::~ThermometerPage() = default;

QAbstractButton* ThermometerPage::tdrawbt() const { return ui->tdrawbt; }
QAbstractButton* ThermometerPage::copythbt() const { return ui->copythbt; }
TImage* ThermometerPage::thermim() const { return ui->thermim; }
QScrollBar* ThermometerPage::levelsb() const { return ui->levelsb; }

QSize ThermometerPage::copySize() const
{
    return thermometerLayout(currentInputs(), m_fsize).size;
}

// Redraws through the controls' own handlers, which run only for a value that really changes.
void ThermometerPage::newRandomReading(const RandomSource& random)
{
    const ThermometerInputs drawn = randomThermometerReading(currentInputs(), random);
    ui->showlcb->setChecked(drawn.showLiquid);
    ui->levelsb->setValue(drawn.level);
}

TFontDialog* ThermometerPage::fontDialog()
{
    if (!m_fontDialog) {
        // Made on first use and kept; the page, as its parent, deletes it.
        m_fontDialog = new TFontDialog(this);
        m_fontDialog->setObjectName(QStringLiteral("Font2"));
    }
    return m_fontDialog;
}

void ThermometerPage::connectHandlers()
{
    // The handlers take no value: the signal's argument is dropped and they read the bar again.
    const auto onChange = [this](QScrollBar* bar, void (ThermometerPage::*handler)()) {
        connect(bar, &QScrollBar::valueChanged, this, handler);
    };
    onChange(ui->heightsb, &ThermometerPage::heightsbChange);
    onChange(ui->lowsb, &ThermometerPage::lowsbChange);
    onChange(ui->highsb, &ThermometerPage::highsbChange);
    onChange(ui->levelsb, &ThermometerPage::levelsbChange);
    // activated is silent when code changes the list, so offerChoices() can clear and refill it
    // without a redraw from a half-filled list.
    connect(ui->divcb, &QComboBox::activated, this, &ThermometerPage::divcbChange);
    connect(ui->numcb, &QComboBox::activated, this, &ThermometerPage::numcbChange);
    connect(ui->liquidcb, &QComboBox::activated, this, &ThermometerPage::liquidcbChange);
    for (QAbstractButton* scale : {ui->crb, ui->frb, ui->brb})
        connect(scale, &QAbstractButton::toggled, this, &ThermometerPage::scaleChange);
    connect(ui->showlcb, &QCheckBox::toggled, this, &ThermometerPage::showlcbClick);
    connect(ui->Fontbt, &QPushButton::clicked, this, &ThermometerPage::FontbtClick);
    connect(ui->tdrawbt, &QPushButton::clicked, this, &ThermometerPage::tdrawbtClick);
}

void ThermometerPage::fitCaptions()
{
    fitToWidestValue(ui->heightlb, tr(heightCaption), ui->heightsb);
    fitToWidestValue(ui->lowlb, tr(lowestCaption), ui->lowsb);
    // The highest mark's bar has a range that moves with the other two, so the caption is fitted
    // to the widest range instead: from 20 above the lowest possible lowest mark up to 150.
    fitToWidestValue(ui->highlb, tr(highestCaption), ui->lowsb->minimum() + narrowestSpan, highestMarkTop);
    fitToText({ui->divlb, ui->numlb, ui->scalelb, ui->liquidlb, ui->crb, ui->frb, ui->brb, ui->showlcb});
    clearOf(ui->heightlb, ui->heightsb);
    clearOf(ui->lowlb, ui->lowsb);
    clearOf(ui->highlb, ui->highsb);
    moveClearOf(ui->divlb, ui->divcb);
    moveClearOf(ui->numlb, ui->numcb);
    moveClearOf(ui->liquidlb, ui->liquidcb);
}

void ThermometerPage::redraw()
{
    ui->tdrawbt->click();
}

void ThermometerPage::limitHighestMark()
{
    const int lowest = ui->lowsb->value();
    // A lowest mark of 30 allows no highest mark under 50. A mark outside the new range is moved
    // into it, which runs highsbChange() once the handlers are connected.
    ui->highsb->setMinimum(lowest + narrowestSpan);
    // Qt lowers the minimum along with a smaller maximum, so the limit must be at least the lowest
    // mark plus 20 for the narrowest span to hold.
    ui->highsb->setMaximum(std::min(highestMarkTop, highestMarkLimit(lowest, ui->heightsb->value())));
}

void ThermometerPage::offerDivisions()
{
    // Divisions are held in tenths, hence `true`. The numberings are renewed after them because
    // they read the division now chosen.
    offerChoices(ui->divcb, fittingDivisions(ui->heightsb->value(), ui->highsb->value() - ui->lowsb->value()), true);
    offerNumberings();
}

void ThermometerPage::offerNumberings()
{
    offerChoices(ui->numcb,
                 fittingNumberings(ui->heightsb->value(), ui->highsb->value() - ui->lowsb->value(),
                                   ui->divcb->currentData().toInt(), numberLineHeight(m_fsize)),
                 false);
}

// A shorter scale may take away the highest mark (whose own handler runs
// first) and the level, and the divisions that no longer fit.
void ThermometerPage::heightsbChange()
{
    const int height = ui->heightsb->value();
    showValue(ui->heightlb, tr(heightCaption), height);
    limitHighestMark();
    // A level of 300 drops to 250 when the height does, and levelsbChange() then draws with the
    // old divisions; the redraw at the end puts that right.
    ui->levelsb->setMaximum(height);
    offerDivisions();
    redraw();
}

// Raising the lowest mark from 0 to 40 lifts a highest mark of 50 to 60. highsbChange() runs
// inside limitHighestMark() then, and the steps after it serve the case where the highest mark
// stays.
void ThermometerPage::lowsbChange()
{
    showValue(ui->lowlb, tr(lowestCaption), ui->lowsb->value());
    limitHighestMark();
    offerDivisions();
    redraw();
}

void ThermometerPage::highsbChange()
{
    // Also reached when limitHighestMark() moves the mark, which keeps the caption true to the
    // bar.
    showValue(ui->highlb, tr(highestCaption), ui->highsb->value());
    offerDivisions();
    redraw();
}

void ThermometerPage::divcbChange()
{
    offerNumberings();
    redraw();
}

void ThermometerPage::numcbChange()
{
    redraw();
}

// Only the button that becomes checked redraws.
void ThermometerPage::scaleChange(bool checked)
{
    if (checked)
        redraw();
}

void ThermometerPage::liquidcbChange()
{
    redraw();
}

// Hiding the level bar keeps its position for when the liquid comes back.
void ThermometerPage::showlcbClick()
{
    ui->levelsb->setVisible(ui->showlcb->isChecked());
    redraw();
}

void ThermometerPage::levelsbChange()
{
    redraw();
}

// Cancel keeps the current font; either way the picture and the measurer take
// the dialog's font, colour included, and the numbering fits the new font.
void ThermometerPage::FontbtClick()
{
    TFontDialog* dialog = fontDialog();
    // The dialog is reused, so it is given the current font each time rather than starting from
    // its last choice.
    dialog->setChosenFont(Font1);
    if (dialog->exec() == QDialog::Accepted)
        Font1 = dialog->chosenFont();
    ui->thermim->Canvas().Font = Font1;
    m_fsize.setFont(Font1);
    // A taller font can rule out the current numbering, so the choices are renewed before the
    // redraw reads them.
    offerNumberings();
    redraw();
}

// The bitmap is the image's size, or the picture's where a large number font
// makes the picture larger: the screen shows its top left, and copies and
// print copies take the whole picture.
void ThermometerPage::fitBitmap()
{
    // Width and height are chosen apart: an image of 400 by 600 and a picture of 450 by 580 give a
    // bitmap of 450 by 600.
    const QSize picture = copySize();
    TBitmap& bitmap = ui->thermim->Canvas().bitmap();
    bitmap.SetWidth(std::max(ui->thermim->width(), picture.width()));
    bitmap.SetHeight(std::max(ui->thermim->height(), picture.height()));
}

void ThermometerPage::tdrawbtClick()
{
    // Done before drawing, so that the whole picture has room on the bitmap.
    fitBitmap();
    ui->thermim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
    emit readingChanged(thermometerReading(currentInputs()));
}

void ThermometerPage::drawPicture(TCanvas& canvas) const
{
    drawThermometer(currentInputs(), canvas, m_fsize);
}

ThermometerInputs ThermometerPage::currentInputs() const
{
    ThermometerInputs in;
    in.height = ui->heightsb->value();
    in.lowest = ui->lowsb->value();
    in.highest = ui->highsb->value();
    // The items' data, not their indexes: the division in tenths, then the numbering step as
    // shown.
    in.marking = {ui->divcb->currentData().toInt(), ui->numcb->currentData().toInt()};
    // Celsius is also the result when no scale button is checked.
    in.scale = ui->frb->isChecked()   ? ThermometerScale::Fahrenheit
        : ui->brb->isChecked()        ? ThermometerScale::Both
                                      : ThermometerScale::Celsius;
    // The list's items must stand in the order of the enumerators' values, since the index is cast
    // directly.
    in.liquid = static_cast<ThermometerLiquid>(ui->liquidcb->currentIndex());
    in.showLiquid = ui->showlcb->isChecked();
    in.level = ui->levelsb->value();
    return in;
}
