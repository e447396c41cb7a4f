#pragma once

#include "quizquestion.h"
#include "worksheetsettings.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The sheet as an OpenDocument text: the title, the instructions, the name
// and date lines, the numbered exercises each with its picture at the size it
// prints and an answer line, then the answer key on a page of its own; every
// footer names the title, the set's seed and the page. Empty with `error` set
// if the archive cannot be made.
QByteArray odtDocument(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions, QString* error);
