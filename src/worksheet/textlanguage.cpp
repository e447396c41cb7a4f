/*
 * Keeps the language of the program's texts in one value for the whole process, and spells a
 * locale as a tag.
 */
#include "textlanguage.h"

#include <optional>

namespace {

std::optional<QLocale>& installedLanguage()
{
    static std::optional<QLocale> language;
    return language;
}

} // namespace

QLocale textLanguage()
{
    if (installedLanguage())
        return *installedLanguage();
    // With nothing installed the texts are English: a user's en-GB is kept, while de-DE gives way
    // to plain English.
    const QLocale user;
    return user.language() == QLocale::English ? user : QLocale(QLocale::English);
}

void setTextLanguage(const QLocale& locale)
{
    installedLanguage() = locale;
}

QString languageTag(const QLocale& locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    if (locale.territory() == QLocale::AnyTerritory)
        return language;
    return language + QLatin1Char('-') + QLocale::territoryToCode(locale.territory());
}
