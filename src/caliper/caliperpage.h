#pragma once

#include "caliperscale.h"

#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QComboBox;
class QScrollBar;
class TCanvas;
class TFontDialog;
class TImage;

namespace Ui {
class CaliperPage;
}

// The vernier caliper page: its controls and their handlers, the number font
// and the redraw command. Nothing is drawn until caldrawbt is clicked.
class CaliperPage : public QWidget {
    Q_OBJECT
public:
    explicit CaliperPage(QWidget* parent = nullptr);
    ~CaliperPage() override;

    // Its click is the redraw command; never shown.
    QAbstractButton* caldrawbt() const;
    QAbstractButton* calcopybt() const;
    TImage* calim() const;
    // The length between the jaws, in least counts.
    QScrollBar* readsb() const;
    QScrollBar* zerosb() const;
    QComboBox* lccb() const;
    // The size of a whole-picture copy: the instrument and its 10-pixel margin.
    QSize copySize() const;
    // Draws the picture of the current settings, as the redraw does, on any
    // canvas; the numbers are in the canvas's font.
    void drawPicture(TCanvas& canvas) const;
    // The settings as the controls hold them.
    CaliperInputs currentInputs() const;

    // Moves the reading bar to a new length from `random`: the bar's own
    // handler redraws, as for the user's move.
    void newRandomReading(const RandomSource& random);

    // The number font: the font dialog's, and the picture's canvas's.
    TFont Font1;

signals:
    // After every redraw: what the picture reads may have changed, and
    // currentInputs() holds the settings its key is read from.
    void readingChanged();

private slots:
    void readsbChange();
    void lccbChange(int index);
    void ppmsbChange();
    void zerosbChange();
    void jawscbClick();
    void FontbtClick();
    void caldrawbtClick();

private:
    void connectHandlers();
    // Names the controls for screen readers.
    void nameControls();
    void offerLeastCounts();
    void fitCaptions();
    TFontDialog* fontDialog();
    void redraw();
    // The reading bar spans the lengths whose reading stays on the scale.
    void fitReadingRange();

    std::unique_ptr<Ui::CaliperPage> ui;
    // Measures the numbers in Font1.
    TextMeasure m_fsize;
    TFontDialog* m_fontDialog = nullptr;
    // The divisions of the vernier the reading and zero error bars count in:
    // a new least count converts the reading from it.
    int m_divisions = 10;
};
