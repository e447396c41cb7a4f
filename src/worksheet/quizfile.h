#pragma once

#include "quizquestion.h"
#include "worksheetsettings.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The files a set of exercises is written to besides the printed sheet.
enum class QuizFileFormat {
    MoodleXml, // a question bank for Moodle
    QtiPackage, // a QTI 2.1 content package (zip) for other learning platforms
    OpenDocument, // the sheet as a text document a word processor edits
};

// The file's bytes, or empty with `error` saying why it cannot be made.
QByteArray quizFile(QuizFileFormat format, const WorksheetSettings& settings,
                    const std::vector<QuizQuestion>& questions, QString* error);

// Makes the file and writes it whole where `path` points (see saveFile()): a
// failure leaves any earlier file there as it was. The reason for a failure,
// empty on success.
QString saveQuizFile(const QString& path, QuizFileFormat format, const WorksheetSettings& settings,
                     const std::vector<QuizQuestion>& questions);

// The same for the exercises that `settings` asks for, drawn here.
QString saveQuizFile(const QString& path, QuizFileFormat format, const WorksheetSettings& settings);
// Each format's writer of that, for the command line's verbs.
QString saveWorksheetOdt(const WorksheetSettings& settings, const QString& path);
QString saveMoodleQuiz(const WorksheetSettings& settings, const QString& path);
QString saveQtiQuiz(const WorksheetSettings& settings, const QString& path);

// The suffix a file of `format` is named with: ".xml", ".zip", ".odt".
QString quizFileSuffix(QuizFileFormat format);
