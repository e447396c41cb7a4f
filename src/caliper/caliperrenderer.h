#pragma once

#include "caliperscale.h"

#include "canvas/canvas.h"
#include "canvas/textmeasure.h"

#include <QSize>

// Where the parts of a caliper picture stand, in picture pixels: a 10-pixel
// margin, the jaws' drawing on the left when shown, then the main scale's
// beam along the top and the vernier plate touching it from below. Rows and
// columns are those of the drawn lines themselves.
struct CaliperLayout {
    int jawsLeft = 0; // the jaws' drawing spans jawsLeft to jawsRight
    int jawsRight = 0;
    int beamLeft = 0; // the beam's outline
    int beamRight = 0;
    int beamTop = 0;
    int contactRow = 0; // the beam's lower edge, on which the vernier's upper edge lies
    int zeroColumn = 0; // the vernier's zero line
    int plateLeft = 0; // the vernier plate's outline, from contactRow down
    int plateRight = 0;
    int plateBottom = 0;
    int mainNumberTop = 0; // the top of the centimetre numbers' boxes
    int vernierNumberTop = 0;
    QSize picture; // the whole picture, margins included
};

// The three tick lengths of both scales, in rows.
constexpr int majorTick = 20;
constexpr int middleTick = 14;
constexpr int minorTick = 9;

// The number font the caliper opens with: "Arial", 13 pixels, bold.
TFont caliperNumberFont();

// The layout of the picture of `in` with its numbers in the font that `fsize` measures.
CaliperLayout caliperLayout(const CaliperInputs& in, const TextMeasure& fsize);

// The tick length of main-scale line `mm`: major at each centimetre, middle
// at each half centimetre.
int mainTickLength(int mm);
// The tick length of vernier line `i`: the lines numbered 0 to 10 at each
// tenth of the span are major at 0, 5 and 10 and middle otherwise; the lines
// between them minor.
int vernierTickLength(int divisions, int i);

// Repaints the whole canvas: the jaws' drawing when shown, the beam with its
// millimetre lines and centimetre numbers, the vernier plate with its lines
// numbered 0 to 10, the numbers in the canvas font measured by `fsize`.
// Leaves a black pen and a solid white brush; never changes the font.
void drawCaliper(const CaliperInputs& in, TCanvas& canvas, const TextMeasure& fsize);
