#pragma once

#include <QLocale>
#include <QString>

// How finely a picture is read: the step a reading is rounded to, as a share
// of the value between two neighbouring ticks; NearestMark gives the nearest
// tick itself (the inch ruler's sixteenths, as a reduced fraction).
enum class ReadingRule { TenthOfDivision, FifthOfDivision, HalfDivision, NearestMark };

// What a picture reads and what a marker should accept: the value rounded to
// the rule's step, the range around it, and the unit, if the picture has one.
struct AnswerKey {
    // The words before the value: "Marker reads", "Liquid level reads".
    QString subject;
    // Set when the picture shows nothing to read ("No marker shown"); the
    // other fields then mean nothing.
    QString absent;
    double value = 0; // a whole multiple of step
    double low = 0; // the accepted range, value in its middle
    double high = 0;
    double step = 1; // the rule's step in the picture's units
    int decimals = 0; // the step's decimals, trailing zeros kept ("76.0")
    // Above zero: the value is written as a whole number and a reduced
    // fraction of at most this denominator ("2 5/16"), not in decimals.
    int denominator = 0;
    QString unit; // "mL", "g", "cm", "mm", "in", or empty for bare numbers

    bool readable() const { return absent.isEmpty(); }
    // A value in the key's notation, in the locale's decimal separator.
    QString number(double v, const QLocale& locale) const;
    // "32.9 mL" (the unit only where the key has one).
    QString answerText(const QLocale& locale) const;
    // "32.9 mL (accept 32.8 to 33.0)".
    QString answerWithRange(const QLocale& locale) const;
    // The status bar's form: "Liquid level reads 32.9 mL", or `absent`.
    QString shortText(const QLocale& locale = QLocale()) const;
    // Copy Answer's form: "Liquid level reads 32.9 mL (accept 32.8 to 33.0)", or `absent`.
    QString fullText(const QLocale& locale = QLocale()) const;
    // Half the accepted range's width: what a quiz's tolerance accepts.
    double tolerance() const { return (high - low) / 2; }
};

// A number for programs to read: C-locale decimals, no group separators,
// halves away from zero and never "-0".
QString machineNumber(double value, int decimals);

// How many steps of the rule one division holds: 10, 5, 2, or 1 for NearestMark.
int stepsPerDivision(ReadingRule rule);

// `value` rounded to the nearest whole multiple of `step` (above zero),
// halves away from zero; a value that rounds to zero is plain 0, never -0.
double roundToStep(double value, double step);

// The decimals that write every whole multiple of `step`: those of the step
// itself (0.05: 2, 0.125: 3, 2: 0), or, where the step has no finite
// decimals (1/3), the fewest that still tell its multiples apart.
int stepDecimals(double step);

// The key to `reading`, a value read to `step`, where one pixel of the
// picture spans `pixelSpan` at the reading: the value rounded to the step,
// and an accepted range of at least one step either side, wide enough for a
// pixel's span rounded up to the step.
AnswerKey readingKey(const QString& subject, double reading, double step, double pixelSpan, const QString& unit);
