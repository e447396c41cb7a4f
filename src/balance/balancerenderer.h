#pragma once

#include "canvas/answerkey.h"
#include "canvas/canvas.h"
#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QLocale>
#include <QString>

#include <array>

// What the balance picture shows, read from the page's controls at each redraw.
struct BalanceInputs {
    // Whether the three riders are drawn ("Show Sliders").
    bool showRiders = true;
    // Rider offsets, top to bottom: 20 x the top bar, 10 x the middle bar, the bottom bar.
    std::array<int, 3> riderpos{};
    // The picture's width, which spreads the graduations (the page's picture
    // is 592 wide); the drawing takes it from its canvas.
    int pictureWidth = 592;
};

// Each rider's bar, top to bottom: its last position (from 0), and the
// rider's offset per position in BalanceInputs::riderpos.
constexpr std::array<int, 3> riderLastPosition{5, 10, 1000};
constexpr std::array<int, 3> riderOffsetPerPosition{20, 10, 1};

// A new reading of `inputs`: the riders shown, at a setting of the three drawn
// from `random` with every setting as likely as any other, never the standing
// one.
BalanceInputs randomBalanceReading(const BalanceInputs& inputs, const RandomSource& random);

// Paints the whole balance, sized by the canvas's bitmap: three graduated beams
// and, when shown, a red rider on each. Numbers are centred by their width in
// `templb`'s font but drawn in the canvas font, which is left untouched. Ends
// with the brush solid white and the pen black, 1 pixel wide.
void drawBalance(const BalanceInputs& inputs, TCanvas& canvas, const TextMeasure& templb);

// The key to the picture, read by `rule` on the bottom beam's 0.1 g
// divisions: the top and middle riders in their notches, the bottom rider at
// the centre of its notch's tip, in "g"; "No riders shown" without riders.
// A tip that stands before the bottom beam's "0" reads as on it.
AnswerKey balanceKey(const BalanceInputs& inputs, ReadingRule rule);

// A mass in hundredths of a gram as the readouts write it: whole grams, the
// locale's decimal separator, both hundredths digits and " g" ("375.37 g",
// "375,37 g").
QString massText(int hundredths, const QLocale& locale = QLocale());
