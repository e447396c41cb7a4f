#pragma once

#include "balance/balancerenderer.h"
#include "caliper/caliperreading.h"
#include "caliper/caliperrenderer.h"
#include "canvas/answerkey.h"
#include "canvas/canvas.h"
#include "canvas/types.h"
#include "controls/randomsource.h"
#include "cylinder/cylinderrenderer.h"
#include "ruler/rulerrenderer.h"
#include "thermometer/thermometerrenderer.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

// The instruments, in the notebook's order.
enum class Instrument { Ruler, Cylinder, Balance, Thermometer, Caliper };
constexpr int instrumentCount = 5;

// One picture's settings, of whichever instrument it shows.
using InstrumentInputs = std::variant<RulerInputs, CylinderInputs, BalanceInputs, ThermometerInputs, CaliperInputs>;

// An exercise: an instrument at one setting, drawn as its page draws it, and
// the key to what it reads.
struct Exercise {
    InstrumentInputs inputs;
    // The number font, as the cylinder page's font dialog holds it (the ruler
    // measures its numbers in it too); a thermometer's or a caliper's, as its
    // own page's does.
    TFont numberFont;
    // The ruler prints true to scale (File > True-Scale Ruler).
    bool trueScale = true;
    ReadingRule rule = ReadingRule::TenthOfDivision;

    Instrument instrument() const;
    AnswerKey key() const;
};

// The exercise of a page's start-up settings, as the window first shows it.
Exercise startupExercise(Instrument instrument);
// Every page's start-up exercise, in the pages' order.
std::array<Exercise, instrumentCount> startupExercises();

// The whole-picture copy of `exercise` drawn at `scale` (1 the screen's
// picture, 4 print resolution), with the resolution it prints at.
QImage exercisePicture(const Exercise& exercise, int scale);

// The bitmaps a picture is drawn again on and taken into, kept from one
// picture to the next: a print picture's bitmaps are megabytes, which a new
// bitmap has the system hand over and clear again for every picture.
struct PictureBitmaps {
    TBitmap redrawn;
    TBitmap picture;
};
// exercisePicture drawn on `bitmaps`. The image shares `bitmaps.picture`'s
// pixels: it holds this picture until the next one is drawn on them.
QImage drawExercisePicture(const Exercise& exercise, int scale, PictureBitmaps& bitmaps);
// The size the picture prints at, in millimetres: the ruler true to scale
// where the exercise asks for it, every other picture at 96 pixels per inch.
QSizeF printedSizeMm(const Exercise& exercise);
// The resolution of the picture at scale 1, in pixels per metre.
double exercisePixelsPerMetre(const Exercise& exercise);

// "Ruler", "Cylinder", "Balance", "Caliper": the word a question's name starts with.
QString instrumentName(Instrument instrument);
// The question a quiz asks of the instrument's picture.
QString questionText(const Exercise& exercise);
// Describes the picture and its scale for a reader who cannot see it,
// without giving its reading away.
QString altText(const Exercise& exercise);

// Random numbers from a seed: the same seed always draws the same numbers.
RandomSource seededRandom(std::uint32_t seed);

// What a set of exercises is drawn from: for each instrument, its base
// settings (the page's, or the start-up ones) and how many exercises.
struct ExerciseRequest {
    std::array<Exercise, instrumentCount> bases;
    std::array<int, instrumentCount> counts{};
    std::uint32_t seed = 0;
    // Mixes the instruments; otherwise each instrument's exercises come together,
    // in the notebook's order.
    bool shuffle = false;
};

// The exercises of a request: each a new random reading of its base, by the
// same function as the page's New Random Reading. The same request always
// gives the same exercises.
std::vector<Exercise> makeExercises(const ExerciseRequest& request);
