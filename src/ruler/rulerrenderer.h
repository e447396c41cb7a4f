#pragma once

#include "canvas/answerkey.h"
#include "canvas/canvas.h"
#include "canvas/graduation.h"
#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QString>

#include <vector>

// Everything one ruler picture depends on, as the page's controls hold it.
struct RulerInputs {
    int length = 550;         // R: body length in pixels
    int height = 100;         // H: body height, also a major tick's length
    int grids = 100;          // N: intervals between ticks (N + 1 ticks)
    int minorGrids = 10;      // M: intervals from one major tick to the next
    int firstMajor = 1;       // S: number, from 1, of the first major tick
    int startValue = 0;       // V: value written at the first numbered tick
    int incrementIndex = 2;   // 0 steps the numbers by 1, 1 by 5, anything else by 10
    int markerPosition = 200; // P: marker offset from the body's left end
    bool markerOn = true;
    int markerStyle = 0;      // 0 line, 1 arrow above, 2 arrow-headed line, 3 arrow below
    bool metric = true;       // metric tick lengths, inch tick lengths otherwise
};

// Repaints the whole canvas with the ruler: cleared white, body, marker, ticks
// and the numbers of the major ticks. Numbers are placed by their extent in
// `fsize` and drawn in the canvas's own font. Leaves a black 1-pixel pen.
// On a canvas finer than the screen's the ticks stand at their exact places
// and the marker where the key's value by `rule` falls among them.
void drawRuler(const RulerInputs& in, TCanvas& canvas, const TextMeasure& fsize,
               ReadingRule rule = ReadingRule::TenthOfDivision);

// The key to the picture, read by `rule`: the value at the centre of the
// marker's ink (the boundary between its two columns) on the ruler's
// numbering, in the unit the numbers count when the ruler prints true to
// scale (`trueScale`); "No marker shown" when there is no marker. On an inch
// ruler NearestMark gives the nearest mark as a whole number and a fraction.
AnswerKey rulerKey(const RulerInputs& in, ReadingRule rule, bool trueScale = true);

// The numbers the picture writes, from left to right.
std::vector<int> rulerNumbers(const RulerInputs& in);

// The unit the numbers count on a ruler printed true to scale: "cm" for one
// number a centimetre, "mm" for ten, "in" for one an inch; none for any other
// numbering, nor for a ruler that does not print true to scale.
QString rulerUnit(const RulerInputs& in, bool trueScale);

// The marker positions on the graduations, those whose centre lies between
// the middles of the first tick's column and the last's: from the one whose
// left column is the first tick's to the one whose right column is the last
// tick's. One column further either way the marker reads beyond an end tick.
struct MarkerSpan {
    int first;
    int last;
};
MarkerSpan graduatedMarkerSpan(const RulerInputs& in);

// A new reading of `in`: the marker shown, on a column drawn from `random`
// between the first tick and the last (and within the body), never the one it
// stands on when another is possible. Everything else is kept.
RulerInputs randomRulerReading(const RulerInputs& in, const RandomSource& random);

// The resolution at which the ruler prints true to scale: one major division
// (minor grids times the tick step, in pixels) to a centimetre in metric mode,
// to an inch otherwise, in pixels per metre.
double trueScalePixelsPerMetre(const RulerInputs& in);
