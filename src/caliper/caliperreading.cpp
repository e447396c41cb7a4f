#include "caliperreading.h"

#include "canvas/graduation.h"

namespace {

// A number of least counts in millimetres, to the least count's decimals.
QString millimetres(const CaliperInputs& in, int counts)
{
    return decimalText({counts, in.divisions}, in.divisions == 10 ? 1 : 2) + QStringLiteral(" mm");
}

} // namespace

AnswerKey caliperKey(const CaliperInputs& in, ReadingRule)
{
    const CaliperScale scale(in);
    const double leastCount = 1.0 / in.divisions;
    AnswerKey key;
    key.subject = QStringLiteral("Caliper reads");
    key.unit = QStringLiteral("mm");
    key.step = leastCount;
    key.decimals = in.divisions == 10 ? 1 : 2;
    // The length is what the scales show less the error they show with the jaws closed.
    const int length = scale.reading() - in.zeroError;
    key.value = length * leastCount;
    key.low = (length - 1) * leastCount;
    key.high = (length + 1) * leastCount;
    if (in.zeroError != 0)
        key.zeroError = in.zeroError * leastCount;
    return key;
}

CaliperInputs randomCaliperReading(const CaliperInputs& in, const RandomSource& random)
{
    CaliperInputs next = in;
    next.length = randomOtherThan(random, shortestLength(in), longestLength(in), in.length);
    return next;
}

QString caliperReading(const CaliperInputs& in)
{
    const int shown = CaliperScale(in).reading();
    const QString reads = QStringLiteral("Caliper reads ") + millimetres(in, shown);
    if (in.zeroError == 0)
        return reads;
    return reads + QStringLiteral(", zero error ") + (in.zeroError > 0 ? QStringLiteral("+") : QString())
        + millimetres(in, in.zeroError) + QStringLiteral(", length ") + millimetres(in, shown - in.zeroError);
}
