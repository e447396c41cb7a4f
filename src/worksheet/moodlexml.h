#pragma once

#include "quizquestion.h"
#include "worksheetsettings.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A Moodle XML question bank: the category of the sheet's set ("Set 11")
// under its title's, then one numerical question per entry of `questions`,
// named with the set, its picture embedded in the question text. Empty, with
// `error` set, if a text holds a character that XML cannot hold or a picture
// cannot be encoded.
QByteArray moodleXml(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions, QString* error);
