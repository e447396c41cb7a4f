#pragma once

#include "quizquestion.h"
#include "worksheetsettings.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What names one item of a set.
struct QtiItemNames {
    QString identifier;
    QString title; // "Ruler 01 (Set 11)"
    QString pictureName; // its picture, a file of the package
    QString language; // the tag of the language its texts are in: "de-DE"
};

// One QTI 2.1 assessment item: a float response whose correct value is the
// key's, entered as text and marked right anywhere in the key's accepted
// range, its ends included, the picture above it.
QByteArray qtiItem(const QuizQuestion& question, const QtiItemNames& names);

// What names the sheet's set on a platform: its number and a digest of its
// title ("set11-7cb68139"). The same set, written again, has the same, so that
// importing it again replaces it; any other set, of the same title or of the
// same number, has another, so that it lands beside it.
QString qtiSetIdentifier(const WorksheetSettings& sheet);

// The content package's manifest, named by the set: one item resource per
// question, with its item file and its picture.
QByteArray qtiManifest(const WorksheetSettings& sheet, int questionCount);

// The whole package, a zip of the manifest, the items and their pictures; empty
// with `error` set if it cannot be made.
QByteArray qtiPackage(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions, QString* error);

// The item file of question `index` (from 0), and its identifier in the set
// named `set` ("set11-7cb68139-question01"), its resource's in the manifest too.
QString qtiItemFileName(int index);
QString qtiItemIdentifier(const QString& set, int index);
