#pragma once

#include "caliperscale.h"

#include "canvas/answerkey.h"
#include "controls/randomsource.h"

// What the caliper measures: the length between its jaws, to its least count
// (the reading rule does not apply: a caliper is never read finer than its
// vernier), accepting one least count either side. With a zero error the key
// also carries it, and the status bar gives what the scales show, the error
// and the length.
AnswerKey caliperKey(const CaliperInputs& in, ReadingRule rule);

// The same settings at a new length, a whole number of least counts other
// than the present one, whose reading stays on the scale.
CaliperInputs randomCaliperReading(const CaliperInputs& in, const RandomSource& random);
