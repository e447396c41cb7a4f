#pragma once

#include "quizquestion.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The PNG file of every question's picture, in their order, its resolution
// included, encoded on all cores. Empty, with `error` set, when a picture
// cannot be encoded. Every picture the quiz banks and the editable sheet
// carry is encoded here.
std::vector<QByteArray> questionPngs(const std::vector<QuizQuestion>& questions, QString* error);
