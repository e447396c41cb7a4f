#pragma once

class QLocale;

// Installs the program's translation for `locale`'s languages, and Qt's own
// for its dialogs (from the system's Qt translations), where there are ones:
// German, French and Spanish. Under an English or C locale nothing changes.
// Returns whether the program's own translation was installed; the files the
// program writes then declare the locale's language.
bool installTranslations(const QLocale& locale);
