#pragma once

#include "canvas/textmeasure.h"
#include "controls/randomsource.h"
#include "rulerrenderer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;
class QScrollBar;
class TImage;

namespace Ui {
class RulerPage;
}

// The ruler page: its controls, their handlers and the redraw command.
// Building it draws nothing: the main window draws the first picture.
class RulerPage : public QWidget {
    Q_OBJECT
public:
    // `fsize` measures the numbers in the cylinder's number font; it must
    // outlive the page.
    explicit RulerPage(const TextMeasure& fsize, QWidget* parent = nullptr);
    ~RulerPage() override;

    QAbstractButton* plotrbt() const;
    QAbstractButton* copyrbt() const;
    TImage* rulerim() const;
    // The marker's bar.
    QScrollBar* rlensb() const;
    // The size of a whole-picture copy: the ruler and a 10-pixel margin each side.
    QSize copySize() const;
    // The settings as the controls hold them at this moment.
    RulerInputs currentInputs() const;
    // Draws the picture of the current settings, as the redraw does, on any canvas.
    void drawPicture(TCanvas& canvas) const;
    // Where the window keeps the rule the picture is read by, which places
    // the marker of a picture drawn finer than the screen; the tenth of a
    // division until set. Draws nothing: the window redraws the page when
    // the rule changes.
    void setReadingRule(std::function<ReadingRule()> rule);

    // Shows the marker and moves it through its bar to a new column drawn from
    // `random`, between the first tick and the last: the bar's own handler
    // redraws, as for the user's move.
    void newRandomReading(const RandomSource& random);

signals:
    // After every redraw: what the picture reads may have changed, and
    // currentInputs() holds the settings its key is read from.
    void readingChanged();

private:
    void connectHandlers();
    // Fits the captions to the page's font.
    void fitCaptions();
    // Names the controls and the picture for screen readers.
    void nameControls();

    // Each handler updates its caption and dependent ranges, then redraws by
    // clicking plotrbt.
    void rwsbChange();
    void rhsbChange();
    void rngsbChange();
    void rminsbChange();
    void rmajsbChange();
    void rstartsbChange();
    void rinccbChange();
    void rlensbChange();
    void smcbChange();
    void SmarkcbClick();
    void irbClick();
    // The redraw command: paints rulerim from the controls' current values.
    void plotrbtClick();

    void redraw();

    std::unique_ptr<Ui::RulerPage> ui;
    const TextMeasure& m_fsize;
    std::function<ReadingRule()> m_readingRule = [] { return ReadingRule::TenthOfDivision; };
};
