#pragma once

#include "exercise/exercise.h"
#include "textlanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// The paper a sheet is laid out on.
enum class Paper { A4, Letter };

// The most exercises of one instrument a sheet takes.
constexpr int maxExercisesPerInstrument = 30;

// The paper of the locale's measurement system: Letter where it is imperial.
inline Paper localePaper(const QLocale& locale = QLocale())
{
    return locale.measurementSystem() == QLocale::MetricSystem ? Paper::A4 : Paper::Letter;
}

// Everything a worksheet, its key and the files made from the same set depend on.
struct WorksheetSettings {
    // Plain text, printed as it stands; at first in the program's language.
    QString title = QCoreApplication::translate("WorksheetSettings", "Reading Instruments");
    // One line under the title; none when empty.
    QString instructions;
    bool nameLine = true;
    bool dateLine = true;
    Paper paper = Paper::A4;
    // The exercises: their bases, counts, seed and order.
    ExerciseRequest request;
    // The language the sheet's texts are in, which its files declare.
    QLocale language = textLanguage();
};

// "Set 11": the set's number, its seed, as the sheet's footer and the quiz
// banks name it.
inline QString setName(const WorksheetSettings& settings)
{
    return QCoreApplication::translate("Worksheet", "Set %1").arg(settings.request.seed);
}
