#pragma once

#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QComboBox;
class QScrollBar;
class TCanvas;
struct ThermometerInputs;
class TFontDialog;
class TImage;

namespace Ui {
class ThermometerPage;
}

// The thermometer page: its controls, their handlers, the number font and the
// redraw command. Nothing is drawn until tdrawbt is clicked.
class ThermometerPage : public QWidget {
    Q_OBJECT
public:
    explicit ThermometerPage(QWidget* parent = nullptr);
    ~ThermometerPage() override;

    // Its click is the redraw command; never shown.
    QAbstractButton* tdrawbt() const;
    QAbstractButton* copythbt() const;
    TImage* thermim() const;
    // The liquid level bar beside the picture: rows above the lowest mark.
    QScrollBar* levelsb() const;
    // The size of a whole-picture copy: the thermometer and a 10-pixel margin each side.
    QSize copySize() const;
    // Draws the picture of the current settings, as the redraw does, on any
    // canvas; the numbers are in the canvas's font.
    void drawPicture(TCanvas& canvas) const;
    // The settings as the controls hold them.
    ThermometerInputs currentInputs() const;

    // Shows the liquid and moves it through the level bar to a new level
    // drawn from `random`, as randomThermometerReading draws it: the bar's own
    // handler redraws, as for the user's move.
    void newRandomReading(const RandomSource& random);

    // The font dialog's current font, which is also the number font.
    TFont Font1;

signals:
    // After every redraw: what the new picture reads.
    void readingChanged(const QString& reading);

private slots:
    void heightsbChange();
    void lowsbChange();
    void highsbChange();
    void divcbChange();
    void numcbChange();
    void scaleChange(bool checked);
    void liquidcbChange();
    void showlcbClick();
    void levelsbChange();
    void FontbtClick();
    void tdrawbtClick();

private:
    void connectHandlers();
    // Names the controls for screen readers.
    void nameControls();
    void fitCaptions();
    TFontDialog* fontDialog();
    void redraw();
    void fitBitmap();
    // The marks' span allows no division closer than the legible gap.
    void limitHighestMark();
    // Offers the divisions, then the numberings, that fit the present scale,
    // keeping the ones chosen where they still fit and the finest otherwise.
    void offerDivisions();
    void offerNumberings();

    std::unique_ptr<Ui::ThermometerPage> ui;
    // Measures the numbers in Font1.
    TextMeasure m_fsize;
    TFontDialog* m_fontDialog = nullptr;
};

// Fills `list` with `values` (tenths of a degree shown as degrees where
// `tenths`), keeping the value chosen if it is among them and choosing the
// first otherwise. Nothing is raised: the handlers run for the user alone.
void offerChoices(QComboBox* list, const std::vector<int>& values, bool tenths);
