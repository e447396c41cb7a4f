/*
 * Picks the writer for a quiz file's format and saves the bytes it returns. The savers named after
 * a format all end in the saveQuizFile() that takes finished questions: it checks the texts,
 * builds the whole file in memory and only then writes to the path, so that a failure before that
 * leaves the path untouched.
 */
#include "quizfile.h"

#include "export/safefile.h"
#include "moodlexml.h"
#include "odtdocument.h"
#include "qtipackage.h"
#include "worksheet.h"

QByteArray quizFile(QuizFileFormat format, const WorksheetSettings& settings,
                    const std::vector<QuizQuestion>& questions, QString* error)
{
    switch (format) {
    case QuizFileFormat::MoodleXml:
        return moodleXml(settings, questions, error);
    case QuizFileFormat::QtiPackage:
        return qtiPackage(settings, questions, error);
    case QuizFileFormat::OpenDocument:
        return odtDocument(settings, questions, error);
    }
    return {};
}

QString saveQuizFile(const QString& path, QuizFileFormat format, const WorksheetSettings& settings,
                     const std::vector<QuizQuestion>& questions)
{
    // Comes before any writer runs, so that a title holding a control character is refused with
    // the same message for every format.
    if (QString problem = textProblem(settings); !problem.isEmpty())
        return problem;
    QString error;
    const QByteArray bytes = quizFile(format, settings, questions, &error);
    // Empty bytes are the sign of failure; only then does `error` hold the answer.
    return bytes.isEmpty() ? error : saveBytes(bytes, path);
}

QString saveQuizFile(const QString& path, QuizFileFormat format, const WorksheetSettings& settings)
{
    // The key's text follows the default locale here, as quizQuestions() is given none.
    return saveQuizFile(path, format, settings, quizQuestions(makeExercises(settings.request)));
}

QString saveWorksheetOdt(const WorksheetSettings& settings, const QString& path)
{
    return saveQuizFile(path, QuizFileFormat::OpenDocument, settings);
}

QString saveMoodleQuiz(const WorksheetSettings& settings, const QString& path)
{
    return saveQuizFile(path, QuizFileFormat::MoodleXml, settings);
}

QString saveQtiQuiz(const WorksheetSettings& settings, const QString& path)
{
    return saveQuizFile(path, QuizFileFormat::QtiPackage, settings);
}

QString quizFileSuffix(QuizFileFormat format)
{
    switch (format) {
    case QuizFileFormat::MoodleXml:
        return QStringLiteral(".xml");
    case QuizFileFormat::QtiPackage:
        return QStringLiteral(".zip");
    case QuizFileFormat::OpenDocument:
        return QStringLiteral(".odt");
    }
    return {};
}
