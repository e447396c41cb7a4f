/*
 * Makes the questions that the quiz writers share, in two passes: texts, size and key for each
 * exercise in order, then the PNG files, which encodeAsDrawn() hands back by index.
 */
#include "exercise/exercise.h"
#include "pngbytes.h"
#include "quizquestion.h"

#include <QThreadPool>

namespace {

QString questionName(const Exercise& exercise, int index)
{
    // Padded to two digits: index 6 gives "07", index 99 gives "100".
    return QStringLiteral("%1 %2").arg(instrumentName(exercise.instrument())).arg(index + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

std::vector<QuizQuestion> quizQuestions(const std::vector<Exercise>& exercises, const QLocale& locale)
{
    std::vector<QuizQuestion> questions;
    questions.reserve(exercises.size());
    for (int i = 0; i < static_cast<int>(exercises.size()); ++i) {
        const Exercise& exercise = exercises[i];
        const AnswerKey key = exercise.key();
        // The braces follow the order of QuizQuestion's fields. The picture stays empty until the
        // second pass, which needs the vector at its final size, as its tasks write through a
        // reference to it.
        questions.push_back({questionName(exercise, i), questionText(exercise), altText(exercise), {},
                             printedSizeMm(exercise), key, key.readable() ? key.answerWithRange(locale) : key.absent});
    }
    // Each question writes only its own picture.
    encodeAsDrawn(exercises, *QThreadPool::globalInstance(),
                  [&questions](std::size_t i, const DrawnPicture& picture) { questions[i].png = drawnPng(picture); });
    return questions;
}
