#pragma once

#include "canvas/types.h"

#include <QFontDialog>

class QComboBox;
class QLineEdit;

// Qt's font dialog with a colour list in its effects section: the 16 standard
// colours by name. It opens on a font in its colour and gives back both.
class TFontDialog : public QFontDialog {
    Q_OBJECT
public:
    explicit TFontDialog(QWidget* parent = nullptr);

    // Opens on `font`'s face, size and style, with its colour selected in the list.
    void setChosenFont(const TFont& font);
    // The font chosen, in the colour chosen; a colour left as the dialog
    // opened with it stays exactly that colour, a system colour included.
    TFont chosenFont() const;
    // The colour list, "Colour:" in the effects section.
    QComboBox* colourList() const { return m_colours; }

private:
    void addColourList();
    void showColourInSample();

    QComboBox* m_colours = nullptr;
    QLineEdit* m_sample = nullptr;
    TColor m_openedColour = clWindowText;
    int m_openedIndex = -1;
};
