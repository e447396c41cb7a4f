#pragma once

#include "thermometerscale.h"

#include "canvas/answerkey.h"
#include "canvas/canvas.h"
#include "canvas/textmeasure.h"
#include "controls/randomsource.h"

#include <QSize>
#include <QString>

// The liquids a thermometer may hold, in the page's list order.
enum class ThermometerLiquid { RedAlcohol, BlueAlcohol, Mercury };
// The colour each liquid is drawn in.
TColor liquidColour(ThermometerLiquid liquid);

// Everything that shapes one thermometer picture.
struct ThermometerInputs {
    int height = 300; // rows from the lowest mark's row up to the highest's
    int lowest = -10; // the marks, in degrees of the left-hand scale's unit
    int highest = 110;
    // The left-hand scale's marking; with Both the Fahrenheit side's follows
    // from the height and the span.
    Marking marking{20, 10};
    ThermometerScale scale = ThermometerScale::Celsius;
    ThermometerLiquid liquid = ThermometerLiquid::RedAlcohol;
    bool showLiquid = true;
    // The liquid's flat top, in rows above the lowest mark's row: 0 to height.
    int level = 106;
};

// The number font: Liberation Sans ("Arial"), 13 pixels, bold, black.
TFont thermometerNumberFont();

// Where the picture's parts stand, in picture pixels. The instrument starts
// 10 pixels from the top and the left, and `size` holds it with a 10-pixel
// margin on every side: the size of a whole-picture copy.
struct ThermometerLayout {
    int stemLeft = 0; // the stem's left wall; the bore's walls are 5 and 10 columns right of it
    int highestRow = 0; // the highest mark's row
    int lowestRow = 0; // the lowest mark's row
    QSize size;
    constexpr int boreLeft() const { return stemLeft + 5; }
    constexpr int boreRight() const { return stemLeft + 10; }
    constexpr int stemRight() const { return stemLeft + 15; }
    // The row `rowsUp` rows above the lowest mark.
    constexpr int row(int rowsUp) const { return lowestRow - rowsUp; }
};
// The numbers are measured by `fsize`, which carries the number font.
ThermometerLayout thermometerLayout(const ThermometerInputs& in, const TextMeasure& fsize);

// The height of a number in `fsize`, which spaces the Fahrenheit side's numbers.
int numberLineHeight(const TextMeasure& fsize);

// The graduated sides of the picture: the left one, and with Both the
// Fahrenheit one on the right (numbered as finely as `lineHeight` allows).
ThermometerGraduation thermometerGraduation(const ThermometerInputs& in);
ScaleSide leftSide(const ThermometerInputs& in, const ThermometerGraduation& graduation);
ScaleSide fahrenheitSide(const ThermometerInputs& in, const ThermometerGraduation& graduation, int lineHeight);

// The divisions and numberings the page offers for a height and span, finest first.
std::vector<int> fittingDivisions(int height, int degrees);
std::vector<int> fittingNumberings(int height, int degrees, int divisionTenths, int lineHeight);
// The highest mark the marks' span allows above `lowest` on a scale `height`
// rows long: the coarsest division still stands legibleGap rows apart.
int highestMarkLimit(int lowest, int height);

// Repaints the whole canvas with the thermometer: stem, bore, bulb, liquid,
// ticks and numbers in the canvas font, measured by `fsize` (which carries it).
// Leaves a black pen and a solid white brush; never changes the font.
void drawThermometer(const ThermometerInputs& in, TCanvas& canvas, const TextMeasure& fsize);
// The same picture with every part drawn by the canvas's general routines
// (the bulb an arc with the walls run down to it and a border fill inside):
// drawThermometer draws it so only where the bulb's box is clipped or the pen
// is wider, and elsewhere copies the bulb from that drawing, made once. Both
// draw the same pixels.
void drawThermometerWithGeneralRoutines(const ThermometerInputs& in, TCanvas& canvas, const TextMeasure& fsize);

// What the picture reads at the liquid's top under `rule`, as its key's short
// text: "Thermometer reads 32.4 °C", with Both the same temperature in
// Fahrenheit after it to as many decimals, "Thermometer reads 32.4 °C
// (90.3 °F)"; "No liquid shown" without liquid.
QString thermometerReading(const ThermometerInputs& in, ReadingRule rule = ReadingRule::TenthOfDivision);
// The key to the picture's reading under `rule`, in the left-hand scale's unit.
AnswerKey thermometerKey(const ThermometerInputs& in, ReadingRule rule);

// The same thermometer with its liquid shown at a new level drawn from
// `random`, anywhere from the lowest mark to the highest.
ThermometerInputs randomThermometerReading(const ThermometerInputs& in, const RandomSource& random);
