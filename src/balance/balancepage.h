#pragma once

#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QWidget>

#include <array>
#include <memory>

class QAbstractButton;
class QScrollBar;
class TCanvas;
struct BalanceInputs;
class TImage;

namespace Ui {
class BalancePage;
}

// The balance page: rider bars, readouts and the redraw command.
class BalancePage : public QWidget {
    Q_OBJECT
public:
    explicit BalancePage(QWidget* parent = nullptr);
    ~BalancePage() override;

    QScrollBar* midsb() const;
    QAbstractButton* plottbbt() const;
    QAbstractButton* copytbbt() const;
    TImage* beamim() const;
    // The size of a whole-picture copy: the image less its bottom 10 rows.
    QSize copySize() const;
    // The rider offsets (top, middle, bottom) stored by the last rider change.
    const std::array<int, 3>& riderOffsets() const { return riderpos; }
    // The settings as the controls and the last rider change hold them.
    BalanceInputs currentInputs() const;
    // Draws the picture of the current settings, as the redraw does, on any canvas.
    void drawPicture(TCanvas& canvas) const;

    // Shows the riders and moves them through their bars to a new setting of
    // the three drawn from `random`; each bar's change runs the shared handler,
    // as the user's moves do.
    void newRandomReading(const RandomSource& random);

signals:
    // After every redraw: what the picture reads may have changed, and
    // currentInputs() holds the settings its key is read from.
    void readingChanged();

private:
    // Shared by the three rider bars: rewrites every readout and offset, then redraws.
    void bigsbChange();
    // The "Show Sliders" box changed: redraws.
    void ShowsClick();
    // The redraw command, run by a click of the hidden plottbbt.
    void plottbbtClick();

    std::unique_ptr<Ui::BalancePage> ui;
    // Measures the numbers in the window font, to centre them on their graduations.
    TextMeasure templb;
    std::array<int, 3> riderpos{};
};
