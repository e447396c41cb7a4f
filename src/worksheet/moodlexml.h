#pragma once

#include "quizquestion.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A Moodle XML question bank: the category `title`, then one numerical
// question per entry of `questions`, its picture embedded in the question text.
// Empty, with `error` set, if a text holds a character that XML cannot hold or
// a picture cannot be encoded.
QByteArray moodleXml(const QString& title, const std::vector<QuizQuestion>& questions, QString* error);
