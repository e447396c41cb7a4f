#pragma once

#include <QLocale>

// The language the program's texts are in, which the files it writes declare:
// the locale whose translation the program installed; without one, English,
// in the user's English locale if that is one.
QLocale textLanguage();

// Says that the program's texts are now in `locale`'s language: for whoever
// installs the program's translation.
void setTextLanguage(const QLocale& locale);

// "de-DE", "en-US": a language's tag as files declare it ("de" for a locale
// of no country).
QString languageTag(const QLocale& locale);
