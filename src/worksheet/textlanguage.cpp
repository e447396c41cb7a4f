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
    const QLocale user;
    return user.language() == QLocale::English ? user : QLocale(QLocale::English);
}

void setTextLanguage(const QLocale& locale)
{
    installedLanguage() = locale;
}

QString languageTag(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language()) + QLatin1Char('-') + QLocale::territoryToCode(locale.territory());
}
