/*
 * Extends Qt's font dialog with a list of colours and converts between the program's fonts and
 * Qt's. The constructor finds places for the list and the sample by searching the dialog's child
 * widgets. A caller uses setChosenFont before showing the dialog and chosenFont after it is
 * accepted. Between the two, the opening colour and its list entry are remembered, so that a
 * colour the user leaves alone comes back exactly as it was given.
 */
#include "tfontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>

namespace {

struct NamedColour {
    const char* name;
    TColor colour;
};

// The 16 standard colours, in their usual order.
constexpr NamedColour standardColours[] = {
    {QT_TRANSLATE_NOOP("TFontDialog", "Black"), 0x000000},   {QT_TRANSLATE_NOOP("TFontDialog", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("TFontDialog", "Green"), 0x008000},   {QT_TRANSLATE_NOOP("TFontDialog", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("TFontDialog", "Navy"), 0x800000},    {QT_TRANSLATE_NOOP("TFontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("TFontDialog", "Teal"), 0x808000},    {QT_TRANSLATE_NOOP("TFontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("TFontDialog", "Silver"), 0xC0C0C0},  {QT_TRANSLATE_NOOP("TFontDialog", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("TFontDialog", "Lime"), 0x00FF00},    {QT_TRANSLATE_NOOP("TFontDialog", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("TFontDialog", "Blue"), 0xFF0000},    {QT_TRANSLATE_NOOP("TFontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("TFontDialog", "Aqua"), 0xFFFF00},    {QT_TRANSLATE_NOOP("TFontDialog", "White"), 0xFFFFFF},
};

QIcon swatch(TColor colour)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(QColor::fromRgb(rgbOf(colour)));
    return QIcon(pixmap);
}

// The group box of the dialog's effects: the one that holds its check boxes.
QGroupBox* effectsBox(const QFontDialog& dialog)
{
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
            return group;
    return nullptr;
}

// The sample text: the one line edit that sits in a group box.
QLineEdit* sampleEdit(const QFontDialog& dialog)
{
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (qobject_cast<QGroupBox*>(edit->parentWidget()))
            return edit;
    return nullptr;
}

} // namespace

TFontDialog::TFontDialog(QWidget* parent) : QFontDialog(parent)
{
    // The same dialog on every desktop: a desktop's own dialog has no colour list.
    setOption(QFontDialog::DontUseNativeDialog);
    addColourList();
}

void TFontDialog::addColourList()
{
    m_colours = new QComboBox(this);
    m_colours->setObjectName(QStringLiteral("colourList"));
    // Each entry carries its TColor as item data, which is what the other methods read; the
    // translated name is for display only.
    for (const NamedColour& entry : standardColours)
        m_colours->addItem(swatch(entry.colour), tr(entry.name), QVariant::fromValue(entry.colour));
    auto* caption = new QLabel(tr("C&olour:"), this);
    // The buddy makes the caption's shortcut, Alt+O in the untranslated text, move the focus to
    // the list.
    caption->setBuddy(m_colours);
    QGroupBox* effects = effectsBox(*this);
    // Without an effects box the list goes into the dialog's own layout, so it is still reachable.
    QLayout* layout = effects ? effects->layout() : this->layout();
    layout->addWidget(caption);
    layout->addWidget(m_colours);

    m_sample = sampleEdit(*this);
    // Connected last: adding the first item already changes the current index, and the sample is
    // looked up only just above.
    connect(m_colours, &QComboBox::currentIndexChanged, this, &TFontDialog::showColourInSample);
}

void TFontDialog::showColourInSample()
{
    // Index -1 means the font's colour is not in the list; the sample then keeps the colour it
    // has.
    if (!m_sample || m_colours->currentIndex() < 0)
        return;
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(rgbOf(m_colours->currentData().value<TColor>())));
    m_sample->setPalette(palette);
}

void TFontDialog::setChosenFont(const TFont& font)
{
    setCurrentFont(font.toQFont());
    m_openedColour = font.Color;
    m_openedIndex = -1;
    // Resolved colours are compared, so a system colour finds its entry: clWindowText resolves to
    // black and selects "Black". A colour with no match leaves the index at -1, which shows no
    // entry.
    for (int i = 0; i < m_colours->count(); ++i)
        if (rgbOf(m_colours->itemData(i).value<TColor>()) == rgbOf(font.Color))
            m_openedIndex = i;
    m_colours->setCurrentIndex(m_openedIndex);
    // The signal comes only when the index changes, so opening with the same entry again needs
    // this direct call.
    showColourInSample();
}

TFont TFontDialog::chosenFont() const
{
    const int index = m_colours->currentIndex();
    // The opening entry stands for the exact opening colour: clWindowText comes back as
    // 0xFF000008, not as the list's 0x000000, even if the user chose another entry and returned.
    // An unlisted colour also survives until an entry is picked.
    const TColor colour = index < 0 || index == m_openedIndex ? m_openedColour : m_colours->currentData().value<TColor>();
    // selectedFont() is the font confirmed with OK, not the one currently highlighted.
    return TFont::fromQFont(selectedFont(), colour);
}
