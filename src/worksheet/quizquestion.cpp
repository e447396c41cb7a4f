/*
 * Formats a question's numbers, names and picture size for the files that carry it.
 */
#include "quizquestion.h"

#include <cmath>

QString quizNumber(double value)
{
    constexpr int maxDecimals = 9;
    int decimals = 0;
    // Multiplies by ten until the value lies within a millionth of a whole number: 2.3125 stops at
    // four decimals, 0.1 + 0.2 at one, which prints "0.3".
    for (double scaled = value; decimals < maxDecimals; ++decimals, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            break;
    }
    // -0.0 would print a sign a reader of numbers does not expect.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString keyNumber(const AnswerKey& key, double value)
{
    return machineNumber(value, key.decimals);
}

QString questionInSet(const QuizQuestion& question, const QString& setName)
{
    return QStringLiteral("%1 (%2)").arg(question.name, setName);
}

QString quizPictureName(int index)
{
    return QStringLiteral("question%1.png").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QSize cssPixelSize(const QuizQuestion& question)
{
    constexpr double cssPixelsPerMm = 96 / 25.4;
    // 25.4 mm become 96 pixels; each side is rounded by itself, so the proportions can shift by a
    // fraction of a pixel.
    return QSize(qRound(question.sizeMm.width() * cssPixelsPerMm), qRound(question.sizeMm.height() * cssPixelsPerMm));
}
