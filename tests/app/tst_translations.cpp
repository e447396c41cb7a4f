#include "app/translations.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"

#include <QtTest>

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// What the program says in the language under test, by its English source.
struct Language {
    QString locale;
    QString fileMenu;
    QString reading;
    QString lengthBar;
    QString cancel;
};

const Language languages[] = {
    {QStringLiteral("de_DE"), QStringLiteral("&Datei"), QStringLiteral("Die Waage zeigt 50.00 g"),
     QStringLiteral("Länge"), QStringLiteral("Abbrechen")},
    {QStringLiteral("fr_FR"), QStringLiteral("&Fichier"), QStringLiteral("La balance indique 50.00 g"),
     QStringLiteral("Longueur"), QStringLiteral("Annuler")},
    {QStringLiteral("es_ES"), QStringLiteral("&Archivo"), QStringLiteral("La balanza indica 50.00 g"),
     QStringLiteral("Longitud"), QStringLiteral("Cancelar")},
    {QStringLiteral("C"), QStringLiteral("&File"), QStringLiteral("Balance reads 50.00 g"), QStringLiteral("Ruler Length"),
     QStringLiteral("Cancel")},
    {QStringLiteral("en_GB"), QStringLiteral("&File"), QStringLiteral("Balance reads 50.00 g"),
     QStringLiteral("Ruler Length"), QStringLiteral("Cancel")},
};

// The language PONDARIL_TEST_LOCALE names: a translator once installed stays
// for the run, so each language runs in a process of its own.
const Language& languageUnderTest()
{
    const QString wanted = qEnvironmentVariable("PONDARIL_TEST_LOCALE", QStringLiteral("C"));
    for (const Language& language : languages)
        if (language.locale == wanted)
            return language;
    qFatal("no expected texts for the locale %s", qPrintable(wanted));
}

bool isEnglish(const Language& language)
{
    return language.fileMenu == QLatin1String("&File");
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowSpeaksTheLanguage();
    void qtDialogsSpeakTheLanguage();
    void mnemonicsStayDistinct();
    void worksheetDialogMnemonicsStayDistinct();
};

void TestTranslations::initTestCase()
{
    const Language& language = languageUnderTest();
    QCOMPARE(installTranslations(QLocale(language.locale)), !isEnglish(language));
}

void TestTranslations::windowSpeaksTheLanguage()
{
    const Language& language = languageUnderTest();
    TScalec window;
    QCOMPARE(window.File1->title(), language.fileMenu);
    // The words change, the numbers do not.
    QCOMPARE(window.readinglb->text(), language.reading);
    auto* length = window.findChild<QScrollBar*>(QStringLiteral("rwsb"));
    QCOMPARE(length->accessibleName(), language.lengthBar);
    auto* caption = window.findChild<QLabel*>(QStringLiteral("rwlb"));
    QCOMPARE(caption->text(), language.lengthBar + (language.locale == QLatin1String("fr_FR") ? " : " : ": ")
                                  + QString::number(length->value()));
    // A caption the form brings is translated as well.
    auto* help = window.findChild<QLabel*>(QStringLiteral("Label4"));
    QCOMPARE(help->text().startsWith(QStringLiteral("Click 'Copy'")), isEnglish(language));
}

void TestTranslations::qtDialogsSpeakTheLanguage()
{
    const Language& language = languageUnderTest();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), language.cancel);
}

// In every language the File menu's items, the menus of the bar and the pages'
// tabs (Alt and a letter either way) each have a letter of their own.
void TestTranslations::mnemonicsStayDistinct()
{
    TScalec window;
    const auto letters = [](const QStringList& texts) {
        QList<QKeySequence> found;
        for (const QString& text : texts)
            if (!QKeySequence::mnemonic(text).isEmpty())
                found.append(QKeySequence::mnemonic(text));
        return found;
    };
    QStringList items;
    for (const QAction* action : window.File1->actions())
        if (!action->isSeparator())
            items.append(action->text());
    QStringList bar;
    for (const QAction* action : window.menuBar()->actions())
        bar.append(action->text());
    for (int page = 0; page < window.TabbedNotebook1->count(); ++page)
        bar.append(window.TabbedNotebook1->tabText(page));
    QStringList rules;
    for (const QAction* action : window.ReadingRule1->actions())
        rules.append(action->text());
    for (const QStringList& texts : {items, bar, rules}) {
        const QList<QKeySequence> found = letters(texts);
        QCOMPARE(QSet<QKeySequence>(found.cbegin(), found.cend()).size(), found.size());
    }
    QCOMPARE(letters(items).size(), items.size());
}

// The worksheet dialog's captions and buttons each keep a letter of their own.
void TestTranslations::worksheetDialogMnemonicsStayDistinct()
{
    WorksheetDialog dialog([](const QString&) {});
    QList<QKeySequence> found;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!QKeySequence::mnemonic(label->text()).isEmpty())
            found.append(QKeySequence::mnemonic(label->text()));
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            found.append(QKeySequence::mnemonic(button->text()));
    QVERIFY(found.size() >= 10);
    QCOMPARE(QSet<QKeySequence>(found.cbegin(), found.cend()).size(), found.size());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
