/*
 * Turns a caliper's scales into an answer key and picks a new random length. Lengths stay whole
 * numbers of least counts until the key's millimetres are worked out.
 */
#include "caliperreading.h"

#include <QCoreApplication>

AnswerKey caliperKey(const CaliperInputs& in, ReadingRule)
{
    const CaliperScale scale(in);
    const double leastCount = 1.0 / in.divisions;
    AnswerKey key;
    key.subject = QCoreApplication::translate("Reading", "Caliper reads");
    key.unit = QStringLiteral("mm");
    key.step = leastCount;
    key.decimals = stepDecimals(leastCount);
    // The length is what the scales show less the error they show with the jaws closed.
    const int length = scale.reading() - in.zeroError;
    // With 10 divisions, 235 shown and a zero error of 1 leave 234 counts: 23.4 mm, accepted from
    // 23.3 to 23.5.
    key.value = length * leastCount;
    key.low = (length - 1) * leastCount;
    key.high = (length + 1) * leastCount;
    if (in.zeroError != 0) {
        key.zeroError = in.zeroError * leastCount;
        key.measured = QCoreApplication::translate("Reading", "length");
    }
    return key;
}

CaliperInputs randomCaliperReading(const CaliperInputs& in, const RandomSource& random)
{
    CaliperInputs next = in;
    next.length = randomOtherThan(random, shortestLength(in), longestLength(in), in.length);
    return next;
}
