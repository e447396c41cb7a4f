#pragma once

#include <QRandomGenerator>

#include <functional>

// Draws a whole number from 0 to bound - 1 (bound at least 1). The program's
// random readings come from one, so that a test can hand in its own.
using RandomSource = std::function<int(int bound)>;

// The desktop's random numbers, seeded afresh on every run.
inline RandomSource systemRandom()
{
    return [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); };
}

// A value from `low` to `high` drawn from `random`, other than `current`
// whenever the range holds another one: a new reading is always a new one.
inline int randomOtherThan(const RandomSource& random, int low, int high, int current)
{
    const bool skipCurrent = current >= low && current <= high && high > low;
    const int value = low + random(high - low + 1 - (skipCurrent ? 1 : 0));
    return skipCurrent && value >= current ? value + 1 : value;
}
