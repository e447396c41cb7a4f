#include "translations.h"

#include "worksheet/textlanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads `name`_LANGUAGE.qm for the locale from `folder` into a translator the
// application owns; false, with nothing installed, if there is none.
bool install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// Where the program's own translations install, beside the program's folder
// as the installation lays them out.
QString installedFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PONDARIL_TRANSLATIONS_FROM_PROGRAM));
}

} // namespace

bool installTranslations(const QLocale& locale)
{
    // The installed translations first; those built into the program where
    // there are none, as when it runs from its build tree. English is the source.
    if (!install(locale, QStringLiteral("pondaril"), installedFolder())
        && !install(locale, QStringLiteral("pondaril"), QStringLiteral(":/i18n")))
        return false;
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    setTextLanguage(locale);
    return true;
}
