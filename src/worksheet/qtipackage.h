#pragma once

#include "quizquestion.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One QTI 2.1 assessment item: a float response whose correct value is the
// key's, entered as text and marked right anywhere in the key's accepted
// range, its ends included, the picture (`pictureName`, a file of the
// package) above it.
QByteArray qtiItem(const QuizQuestion& question, const QString& identifier, const QString& pictureName);

// The content package's manifest: one item resource per question, with its
// item file and its picture.
QByteArray qtiManifest(const QString& title, int questionCount);

// The whole package, a zip of the manifest, the items and their pictures; empty
// with `error` set if it cannot be made.
QByteArray qtiPackage(const QString& title, const std::vector<QuizQuestion>& questions, QString* error);

// The item file of question `index` (from 0) and its identifier.
QString qtiItemFileName(int index);
QString qtiItemIdentifier(int index);
