#pragma once

#include "canvas/answerkey.h"
#include "canvas/canvas.h"
#include "canvas/graduation.h"
#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QString>

#include <vector>

// Everything that shapes one cylinder picture, in pixels unless stated.
struct CylinderInputs {
    int W = 100; // cylinder width: walls on columns 10 and W + 9
    int H = 150; // cylinder height: picture rows 10 to H + 9
    int G = 10; // number of grid intervals (G + 1 ticks), at least 1
    int m = 10; // minor intervals per major interval, at least 1
    int S = 1; // index of the first major tick (tick 1 is the first drawn)
    int R = 10; // meniscus radius
    int L = 95; // liquid level: the flat surface lies on row L + 20
    int V = 40; // number written at the first major tick
    int incIndex = 2; // step between numbers: 0 gives 1, 1 gives 5, any other 10
    int B = 0; // numbering kind: 0 cylinder (numbers fall from V), 1 burette (rise)
    bool showLiquid = true; // draw the liquid and its meniscus
    TColor C = 11579568; // liquid colour
    int O = 0; // row offset of tick 1 from row 15
    int D = 1; // +1: ticks run downward from tick 1, -1: upward
};

// The ticks' spacing: H - 10 pixels over G intervals.
Graduation cylinderTicks(const CylinderInputs& in);

// A new reading of `in`: the liquid shown, its level drawn from `random` over
// every level the page's bar allows (0 to H - 20, which keep the surface
// between the first and the last tick row), never the standing one when
// another is possible. Everything else is kept.
CylinderInputs randomCylinderReading(const CylinderInputs& in, const RandomSource& random);

// The highest liquid level of a cylinder `height` pixels high.
constexpr int highestLevel(int height)
{
    return height - 20;
}

// The key to the picture, read by `rule`: the value at the meniscus's flat
// row on the picture's numbering (absolute, as the numbers are), in "mL";
// "No liquid shown" without liquid.
AnswerKey cylinderKey(const CylinderInputs& in, ReadingRule rule);

// The numbers the picture writes, from the top down, as it writes them
// (without a sign).
std::vector<int> cylinderNumbers(const CylinderInputs& in);

// The row of tick k (1-based): trunc(D * P * (k - 1)) + O + 15 with P the double
// nearest (H - 10) / G, the product taken exactly.
int tickRow(const CylinderInputs& in, int k);

// Repaints the whole canvas with the cylinder: walls, liquid and meniscus, ticks
// and numbers in the canvas font, measured by `fsize` (which carries that font).
// Leaves a black pen and a solid white brush; never changes the font. Without
// liquid: drawOutline, then drawWallsAndScale; with it, drawOutlineAroundBody,
// drawMeniscus, fillMeniscus, then drawWallsAndScale. Its pixels are those of
// drawOutline, drawMeniscus, a border fill of colour C from (11, L + 21) up to
// black, then drawWallsAndScale.
void drawCylinder(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize);

// Clears the whole canvas white and draws the cylinder's outline in black: the
// walls, and the top and bottom edges that close it for the liquid's fill.
void drawOutline(const CylinderInputs& in, TCanvas& canvas);

// The liquid's body: every row below the flat surface (row L + 20) down to the
// outline's bottom edge, wall to wall. Nothing drawn before the scale lies in
// it but the liquid.
TRect liquidBody(const CylinderInputs& in);

// drawOutline with the liquid's body already in colour C: each pixel written
// once, rather than cleared white and then filled.
void drawOutlineAroundBody(const CylinderInputs& in, TCanvas& canvas);

// The liquid's surface in the pen's colour: the lower quarters of two circles
// of radius R against the walls, joined by the flat surface on row L + 20.
void drawMeniscus(const CylinderInputs& in, TCanvas& canvas);

// The liquid above its body, in colour C, on drawOutlineAroundBody and
// drawMeniscus just drawn: row by row up from the body, the runs between the
// walls and the arcs (and along the surface row beside the flat surface) that
// a border fill up to black from the body takes; the meniscus's rows narrow
// or widen going up but never turn down again, so a fill going only up takes
// all of them. Leaves a white brush.
void fillMeniscus(const CylinderInputs& in, TCanvas& canvas);

// Paints the outline's top and bottom edges white, so that the walls remain,
// then the ticks and their numbers; leaves a black pen and a solid white brush.
void drawWallsAndScale(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize);
