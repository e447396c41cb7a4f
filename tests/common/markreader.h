#pragma once

// A reading taken as a student takes it from a picture: where a mark's centre
// lies among the centres of the ticks around it, and whether a key agrees.

#include "canvas/answerkey.h"
#include "canvas/canvas.h"

#include <QList>
#include <QString>

#include <cmath>

// A run of neighbouring pixels of one colour on a row, its ends included.
struct InkRun {
    int first;
    int last;
    double middle() const { return (first + last) / 2.0; }
    int length() const { return last - first + 1; }
};

// The runs of `colour` on row y of `bitmap`, left to right.
inline QList<InkRun> runsOnRow(const TBitmap& bitmap, int y, TColor colour)
{
    QList<InkRun> runs;
    for (int x = 0; x < bitmap.Width(); ++x) {
        if (bitmap.pixel(x, y) != colour)
            continue;
        if (!runs.isEmpty() && runs.last().last == x - 1)
            runs.last().last = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// Whether `mark` lies between the first and the last of `ticks`.
inline bool betweenEnds(const QList<double>& ticks, double mark)
{
    return mark >= ticks.first() && mark <= ticks.last();
}

// Where `mark` lies among the tick centres `ticks` (ascending, at least two),
// in ticks from the first: between two ticks in proportion to its distance
// from each, beyond the end ticks at their mean spacing.
inline double placeAmongTicks(const QList<double>& ticks, double mark)
{
    const qsizetype last = ticks.size() - 1;
    const double meanSpacing = (ticks[last] - ticks[0]) / last;
    if (mark < ticks[0])
        return (mark - ticks[0]) / meanSpacing;
    if (mark >= ticks[last])
        return last + (mark - ticks[last]) / meanSpacing;
    qsizetype i = 0;
    while (ticks[i + 1] <= mark)
        ++i;
    return i + (mark - ticks[i]) / (ticks[i + 1] - ticks[i]);
}

// Empty when `key` accepts `reading` (within its range), lies in the middle
// of its range and, for a mark between the first tick and the last
// (`betweenTicks`), within half a step of it; otherwise what fails. Beyond
// the end ticks a reader guesses the spacing, and only the range must hold.
inline QString keyDisagreement(const AnswerKey& key, double reading, bool betweenTicks)
{
    constexpr double slack = 1e-9;
    const QString values = QStringLiteral(": key %1 (%2 to %3, step %4), picture %5")
                               .arg(key.value)
                               .arg(key.low)
                               .arg(key.high)
                               .arg(key.step)
                               .arg(reading, 0, 'f', 6);
    if (!key.readable())
        return QStringLiteral("no key") + values;
    if (reading < key.low - slack || reading > key.high + slack)
        return QStringLiteral("outside the range") + values;
    if (betweenTicks && std::abs(key.value - reading) > key.step / 2 + slack)
        return QStringLiteral("more than half a step away") + values;
    if (std::abs((key.high - key.value) - (key.value - key.low)) > slack)
        return QStringLiteral("not in the middle of its range") + values;
    return {};
}
