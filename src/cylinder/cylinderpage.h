#pragma once

#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QWidget>

#include <memory>

class QAbstractButton;
class QScrollBar;
class TCanvas;
struct CylinderInputs;
class TFontDialog;
class TImage;

namespace Ui {
class CylinderPage;
}

// The cylinder page: its controls, their handlers, the swatch, the number font
// and the redraw command. Nothing is drawn until cdrawbt is clicked.
class CylinderPage : public QWidget {
    Q_OBJECT
public:
    // `fsize` carries the number font; the page sets its font when one is chosen.
    explicit CylinderPage(TextMeasure& fsize, QWidget* parent = nullptr);
    ~CylinderPage() override;

    // Its click is the redraw command; never shown.
    QAbstractButton* cdrawbt() const;
    QAbstractButton* Copybt() const;
    TImage* minim() const;
    // The size of a whole-picture copy: the cylinder and a 10-pixel margin each side.
    QSize copySize() const;
    // The liquid colour swatch; its canvas's brush colour is the liquid colour.
    TImage* sim() const;
    QScrollBar* csb() const;
    // The liquid level's bar.
    QScrollBar* minsb() const;
    // The settings as the controls, the swatch and the grid origin hold them.
    CylinderInputs currentInputs() const;
    // Draws the picture of the current settings, as the redraw does, on any
    // canvas; the numbers are in the canvas's font.
    void drawPicture(TCanvas& canvas) const;

    // Shows the liquid and moves it through the level bar to a new level drawn
    // from `random`: the bar's own handler redraws, as for the user's move.
    void newRandomReading(const RandomSource& random);

    // The font dialog's current font, which is also the number font.
    TFont Font1;
    // Row offset of the first tick from row 15, and the direction of the ticks.
    int gridorigin = 0;
    int griddir = 1;

signals:
    // After every redraw: what the picture reads may have changed, and
    // currentInputs() holds the settings its key is read from.
    void readingChanged();

private slots:
    void cwidthsbChange();
    void chighsbChange();
    void majgsbChange();
    void mingsbChange();
    void majssbChange();
    void minssbChange();
    void minsbChange();
    void StartsbChange();
    void scbChange();
    void asccbChange();
    void csbChange();
    void showmcbClick();
    void cbChange();
    void FontbtClick();
    void cdrawbtClick();

private:
    void connectHandlers();
    // Names the controls and the picture for screen readers.
    void nameControls();
    // Fits the captions to the page's font, making room where one outgrows its place.
    void fitCaptions();
    // The font dialog, made on first use: listing the fonts costs start-up time.
    TFontDialog* fontDialog();
    void redraw();

    std::unique_ptr<Ui::CylinderPage> ui;
    TextMeasure& fsize;
    TFontDialog* m_fontDialog = nullptr;
};
