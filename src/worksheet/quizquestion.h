#pragma once

#include "canvas/answerkey.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QLocale>
#include <QString>

#include <vector>

// One exercise as the quiz banks and the editable sheet write it: what it asks,
// its picture and its key, worked out once for every writer.
struct QuizQuestion {
    // "Cylinder 07".
    QString name;
    // "What volume does the graduated cylinder show? Give your answer in mL."
    QString question;
    // The picture for a reader who cannot see it, without its reading.
    QString altText;
    // The print-resolution picture's PNG file, its resolution included; empty
    // when it could not be drawn or encoded.
    QByteArray png;
    // The size it prints at.
    QSizeF sizeMm;
    AnswerKey key;
    // The key as the sheet prints it: "32.9 mL (accept 32.8 to 33.0)".
    QString keyText;
};

// A number for a learning platform to read: C-locale, no group separators, as
// few decimals as it needs (at most nine), so that a float's last bits of
// noise never reach the file.
QString quizNumber(double value);

// One of `key`'s numbers (its value, an end of its range, its tolerance) for a
// learning platform to read: C-locale, no group separators, in the decimals
// of the key's step as the key writes it ("38.0", "0.02"), so that a platform
// shows the learner the answer the sheet's key prints. A key in fractions of
// an inch gets the decimals that write its step exactly ("2.3125").
QString keyNumber(const AnswerKey& key, double value);

// The question's name with its set's ("Ruler 01 (Set 11)"), for a platform
// that holds the questions of many sets side by side.
QString questionInSet(const QuizQuestion& question, const QString& setName);

// The name of question `index`'s picture inside a package or a document (index
// from 0): the program's own, never one from outside, so that no title or
// question can put a path into an archive.
QString quizPictureName(int index);

// The size the picture is shown at on a screen of 96 pixels per inch, in whole
// pixels: a platform then shows the picture at the size it prints.
QSize cssPixelSize(const QuizQuestion& question);

struct Exercise;

// The questions of a set of exercises, in their order, each named by its
// instrument and its number in the set ("Cylinder 07"), its picture drawn at
// print resolution and encoded as a PNG file as soon as it is drawn. The
// key's text for people follows `locale`; the numbers for platforms never do.
std::vector<QuizQuestion> quizQuestions(const std::vector<Exercise>& exercises, const QLocale& locale = QLocale());
