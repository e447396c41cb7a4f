#include "app/commandline.h"
#include "app/helpwindow.h"
#include "app/translations.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"
#include "about/taboutboxp.h"
#include "balance/balancepage.h"
#include "caliper/caliperpage.h"
#include "thermometer/thermometerpage.h"
#include "worksheet/quizfile.h"
#include "worksheet/worksheet.h"

#include "../worksheet/odftext.h"
#include "../worksheet/zipentries.h"

#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// What the program says in the language under test, by its English source.
struct Language {
    // Must equal the environment variable letter for letter, and is also the name QLocale is built
    // from.
    QString locale;
    // Written with its ampersand, as the menu stores it. isEnglish() decides by this text.
    QString fileMenu;
    QString reading;
    // The bar's accessible name. The label beside the bar shows the same words followed by a colon
    // and the value.
    QString lengthBar;
    // Looked up in a context of Qt's own, so it shows whether Qt's translation is installed beside
    // the program's.
    QString cancel;
};

// Two rows hold the English source texts, C and en_GB: for both, no translation is expected to be
// installed. A new language needs a row here and one in sheets, or sheetUnderTest() would hold it
// to the English texts.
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

// What the rest of the program says in each language: the help, the sheet
// and its key, the quiz banks, the command line and the newer pages.
struct Sheet {
    QString locale;
    QString help;
    QString question;
    QString answerLine;
    QString footer;
    QString lastPage;
    QString calibration;
    QString keyLine;
    QString usage;
    QString verbUsage;
    QString countError;
    QString titleError;
    QString thermometerHeight;
    QString zeroError;
    QString thermometerTab;
    QString reading;
};

const Sheet sheets[] = {
    {QStringLiteral("de_DE"), QStringLiteral("Ein Messgerät wählen Sie"),
     QStringLiteral("Welche Temperatur zeigt das Thermometer? Gib die Antwort in °C an."),
     QStringLiteral("Antwort: ________ °C"), QStringLiteral("Satz 2026"), QStringLiteral("Seite %1 von %2"),
     QStringLiteral("In Originalgröße gedruckt ist dieser Balken 10 cm lang"), QStringLiteral("(gelten lassen: "),
     QStringLiteral("Aufruf: pondaril [Optionen]"),
     QStringLiteral("Aufruf: pondaril worksheet [Optionen] [--format pdf|odt] -o FILE.pdf"),
     QStringLiteral("pondaril worksheet: --ruler: „31“ ist keine Anzahl von 0 bis 30\n"),
     QStringLiteral("pondaril worksheet: --title: enthält U+FFFE, das keine Datei aufnehmen kann\n"),
     QStringLiteral("Thermometerhöhe: 300"), QStringLiteral("Nullpunktfehler: 0"), QStringLiteral("&Thermometer"),
     QStringLiteral("Das Thermometer zeigt 32.4 °C")},
    {QStringLiteral("fr_FR"), QStringLiteral("Choisissez un instrument"),
     QStringLiteral("Quelle température le thermomètre indique-t-il ? Donne ta réponse en °C."),
     QStringLiteral("Réponse : ________ °C"), QStringLiteral("Série 2026"), QStringLiteral("Page %1 sur %2"),
     QStringLiteral("Cette barre mesure 10 cm une fois imprimée à taille réelle"), QStringLiteral("(accepter de "),
     QStringLiteral("Utilisation : pondaril [options]"),
     QStringLiteral("Utilisation : pondaril worksheet [options] [--format pdf|odt] -o FILE.pdf"),
     QStringLiteral("pondaril worksheet: --ruler : « 31 » n’est pas un nombre de 0 à 30\n"),
     QStringLiteral("pondaril worksheet: --title : contient U+FFFE, qu’aucun fichier ne peut contenir\n"),
     QStringLiteral("Hauteur : 300"), QStringLiteral("Erreur de zéro : 0"), QStringLiteral("&Thermomètre"),
     QStringLiteral("Le thermomètre indique 32.4 °C")},
    {QStringLiteral("es_ES"), QStringLiteral("Elija un instrumento"),
     QStringLiteral("¿Qué temperatura indica el termómetro? Da tu respuesta en °C."),
     QStringLiteral("Respuesta: ________ °C"), QStringLiteral("Serie 2026"), QStringLiteral("Página %1 de %2"),
     QStringLiteral("Esta barra mide 10 cm si se imprime a tamaño real"), QStringLiteral("(aceptar de "),
     QStringLiteral("Uso: pondaril [opciones]"),
     QStringLiteral("Uso: pondaril worksheet [opciones] [--format pdf|odt] -o FILE.pdf"),
     QStringLiteral("pondaril worksheet: --ruler: «31» no es una cantidad de 0 a 30\n"),
     QStringLiteral("pondaril worksheet: --title: contiene U+FFFE, que ningún archivo puede contener\n"),
     QStringLiteral("Altura: 300"),
     QStringLiteral("Error de cero: 0"), QStringLiteral("T&ermómetro"), QStringLiteral("El termómetro indica 32.4 °C")},
};

const Sheet englishSheet{QStringLiteral("C"),
                         QStringLiteral("Pick an instrument by its tab"),
                         QStringLiteral("What temperature does the thermometer show? Give your answer in °C."),
                         QStringLiteral("Answer: ________ °C"),
                         QStringLiteral("Set 2026"),
                         QStringLiteral("Page %1 of %2"),
                         QStringLiteral("This bar is 10 cm long when printed at actual size"),
                         QStringLiteral("(accept "),
                         QStringLiteral("Usage: pondaril [options]"),
                         QStringLiteral("Usage: pondaril worksheet [options] [--format pdf|odt] -o FILE.pdf"),
                         QStringLiteral("pondaril worksheet: --ruler: \"31\" is not a count from 0 to 30\n"),
                         QStringLiteral("pondaril worksheet: --title: holds U+FFFE, which a file cannot hold\n"),
                         QStringLiteral("Thermometer Height: 300"),
                         QStringLiteral("Zero Error: 0"),
                         QStringLiteral("T&hermometer"),
                         QStringLiteral("Thermometer reads 32.4 °C")};

// The language PONDARIL_TEST_LOCALE names: a translator once installed stays
// for the run, so each language runs in a process of its own.
const Language& languageUnderTest()
{
    // With the variable unset the run checks the English texts. A variable that is set but empty
    // is not replaced by C; it matches no row and ends in the fatal message below.
    const QString wanted = qEnvironmentVariable("PONDARIL_TEST_LOCALE", QStringLiteral("C"));
    for (const Language& language : languages)
        if (language.locale == wanted)
            return language;
    // A misspelt locale stops the run here instead of quietly testing another language. qFatal
    // does not return, so no return statement follows.
    qFatal("no expected texts for the locale %s", qPrintable(wanted));
}

const Sheet& sheetUnderTest()
{
    // The outer search has already accepted the locale, so finding no row here means English and
    // not an unknown language.
    for (const Sheet& sheet : sheets)
        if (sheet.locale == languageUnderTest().locale)
            return sheet;
    return englishSheet;
}

// Four thermometer exercises of a set that is the same in every language.
WorksheetSettings thermometerSet()
{
    // The seed is fixed, so the tests that write the set to a file and the one that counts its
    // pages get the same exercises. The counts are indexed by the instrument's enum value.
    WorksheetSettings settings;
    settings.request.bases = startupExercises();
    settings.request.counts[static_cast<int>(Instrument::Thermometer)] = 4;
    settings.request.seed = 2026;
    return settings;
}

bool isEnglish(const Language& language)
{
    // Goes by the menu's caption and not by the locale's name, so C and en_GB both count as
    // English.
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
    void helpSpeaksTheLanguage();
    void translatedHelpKeepsTheItems_data();
    void translatedHelpKeepsTheItems();
    void worksheetSpeaksTheLanguage();
    void quizSpeaksTheLanguage();
    void editableSheetSpeaksTheLanguage();
    void commandLineSpeaksTheLanguage();
    void newPagesSpeakTheLanguage();
    void everyMenuKeepsDistinctLetters();
    void pagesKeepLettersOfTheBar();
    void quizDialogKeepsDistinctLetters();
    void aboutTextFitsItsPlace();
    void captionsKeepClearOfTheirNeighbours();
    void pagesWriteTheLocalesDecimals();
};

void TestTranslations::initTestCase()
{
    // The return value is part of the check: true for a translated language, false for the English
    // ones. A failure here keeps the other tests from running against the wrong texts.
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
    // French sets a space before the colon too, the others only after it. The number is read from
    // the bar, so the test does not depend on the bar's starting value.
    QCOMPARE(caption->text(), language.lengthBar + (language.locale == QLatin1String("fr_FR") ? " : " : ": ")
                                  + QString::number(length->value()));
    // A caption the form brings is translated as well.
    auto* help = window.findChild<QLabel*>(QStringLiteral("Label4"));
    // The comparison works both ways: the label must begin with the English words in English and
    // must not in a translation.
    QCOMPARE(help->text().startsWith(QStringLiteral("Click 'Copy'")), isEnglish(language));
}

void TestTranslations::qtDialogsSpeakTheLanguage()
{
    const Language& language = languageUnderTest();
    // Asks the translators directly, so no dialog has to be opened. With no translation installed,
    // translate() hands back the source text, which is what the English rows expect.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), language.cancel);
}

// In every language the File menu's items, the menus of the bar and the pages'
// tabs (Alt and a letter either way) each have a letter of their own.
void TestTranslations::mnemonicsStayDistinct()
{
    TScalec window;
    // Turns captions into key sequences, for example "&Datei" into Alt+D. A caption without an
    // ampersand gives an empty sequence, which is left out; otherwise two captions without letters
    // would look like a clash.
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
    // The three groups are checked apart, because the letters inside a menu count only while it is
    // open. In English the File menu's "&True-Scale Ruler" and the tab "&Triple Beam Balance" may
    // therefore share the T. A repeated letter falls together in the set and makes it smaller than
    // the list.
    for (const QStringList& texts : {items, bar, rules}) {
        const QList<QKeySequence> found = letters(texts);
        QCOMPARE(QSet<QKeySequence>(found.cbegin(), found.cend()).size(), found.size());
    }
    // Only the File menu must have a letter on each item. The bar may hold entries without one, as
    // About is in English.
    QCOMPARE(letters(items).size(), items.size());
}

// The worksheet dialog's captions and buttons each keep a letter of their own.
void TestTranslations::worksheetDialogMnemonicsStayDistinct()
{
    // The dialog needs a function that takes a text. An empty one will do, since the test only
    // reads captions.
    WorksheetDialog dialog([](const QString&) {});
    QList<QKeySequence> found;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (!QKeySequence::mnemonic(label->text()).isEmpty())
            found.append(QKeySequence::mnemonic(label->text()));
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            found.append(QKeySequence::mnemonic(button->text()));
    // Without a lower bound the next check would also pass for a dialog that had lost its letters.
    QVERIFY(found.size() >= 10);
    QCOMPARE(QSet<QKeySequence>(found.cbegin(), found.cend()).size(), found.size());
}

namespace {

// A resource that cannot be opened gives an empty text. listItems() then counts nothing in it, so
// a missing translation fails the comparison with the English help.
QString resourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// How many items the help's list has at each of its two levels.
QPair<int, int> listItems(const QString& markdown)
{
    // Counts lines by how they begin: "- **" for the outer level, two spaces and "- " for the
    // inner. The lines "- **A**", "  - b" and "  - c" give {1, 2}. An outer item that does not
    // open in bold is not counted.
    const QStringList lines = markdown.split(u'\n');
    const auto count = [&](const QString& start) {
        return static_cast<int>(
            std::count_if(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.startsWith(start); }));
    };
    return {count(QStringLiteral("- **")), count(QStringLiteral("  - "))};
}

} // namespace

// F1 shows the help in the program's language, or in English.
void TestTranslations::helpSpeaksTheLanguage()
{
    TScalec window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    // Found through the parent, so the help has to be a child of the main window.
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    const QString text = help->text()->toPlainText();
    QVERIFY2(text.contains(sheetUnderTest().help), qPrintable(text.left(120)));
    // English can be checked word for word. The Markdown goes through a second text browser, so
    // both sides have lost the same markup before they are compared.
    if (isEnglish(languageUnderTest())) {
        QTextBrowser english;
        english.setMarkdown(resourceText(QStringLiteral(":/help/using.md")));
        QCOMPARE(text, english.toPlainText());
    }
    // Finding the translated opening is not enough: the English one must also be absent unless
    // English is under test.
    QCOMPARE(text.contains(englishSheet.help), isEnglish(languageUnderTest()));
    // The whole section, to its last item.
    QVERIFY(text.contains(QStringLiteral("~/.config/QtProject.conf")));
}

void TestTranslations::translatedHelpKeepsTheItems_data()
{
    QTest::addColumn<QString>("path");
    // These rows read the resources by path and do not depend on the installed language, so each
    // process checks all three translations.
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QStringLiteral(":/help/using_%1.md").arg(QLatin1String(language));
}

// Each translation of the help says what the English says, item for item.
void TestTranslations::translatedHelpKeepsTheItems()
{
    QFETCH(QString, path);
    const QPair<int, int> english = listItems(resourceText(QStringLiteral(":/help/using.md")));
    // Guards against an empty pass: if neither resource could be read, both counts would be {0, 0}
    // and equal.
    QVERIFY(english.first > 20);
    QCOMPARE(listItems(resourceText(path)), english);
}

// The sheet as the real painter writes it, read back from the PDF.
void TestTranslations::worksheetSpeaksTheLanguage()
{
    const Sheet& expected = sheetUnderTest();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    // The result is an error text, so an empty one means the file was written.
    QCOMPARE(saveWorksheetPdf(thermometerSet(), path), QString());
    QProcess pdftotext;
    // Needs the pdftotext program on the path. The final "-" sends the text to standard output,
    // and -layout keeps words that share a line together. If the program cannot start, the wait
    // returns false and the test fails.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString& line : {expected.answerLine, expected.footer, expected.calibration, expected.keyLine})
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text.left(600)));
    // Building the set again gives the number of pages the PDF should have. There must be more
    // than one, so that the footer looked for is really that of a later page.
    const int pages = Worksheet(thermometerSet()).pageCount();
    QVERIFY(pages > 1);
    // The first arg() fills %1 and the second %2, both with the last page's number: for three
    // pages the German text becomes "Seite 3 von 3".
    QVERIFY(text.contains(expected.lastPage.arg(pages).arg(pages)));
}

// The Moodle bank's question, name and key come from the same texts.
void TestTranslations::quizSpeaksTheLanguage()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quiz.xml"));
    QCOMPARE(saveQuizFile(path, QuizFileFormat::MoodleXml, thermometerSet()), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // toHtmlEscaped() replaces only &, <, > and the double quote, so accents and the degree sign
    // have to stand in the file as plain UTF-8.
    QVERIFY(xml.contains(sheetUnderTest().question.toHtmlEscaped()));
    // The name is the translated instrument and a number of two digits, starting at 01.
    QVERIFY(xml.contains(QCoreApplication::translate("Exercise", "Thermometer") + QStringLiteral(" 01")));
    // The platform's numbers keep their point in every language.
    QVERIFY(xml.contains(QStringLiteral("<tolerance>")));
}

// The ODT: its question, answer line and key in the text, the set and the
// page's fields in the footer, the language declared.
void TestTranslations::editableSheetSpeaksTheLanguage()
{
    const Sheet& expected = sheetUnderTest();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.odt"));
    QCOMPARE(saveWorksheetOdt(thermometerSet(), path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString content;
    QByteArray styles;
    for (const ZipEntry& entry : zipEntries(file.readAll())) {
        if (entry.name == QLatin1String("content.xml"))
            content = QString::fromUtf8(entry.bytes);
        if (entry.name == QLatin1String("styles.xml"))
            styles = entry.bytes;
    }
    for (const QString& text : {expected.question, expected.answerLine, expected.calibration, expected.keyLine})
        QVERIFY2(content.contains(text), qPrintable(text));
    const QString footer = paragraphTexts(styles).value(0);
    const QString setAndPage = u'\t' + expected.footer + u'\t' + expected.lastPage.arg(1).arg(1);
    QVERIFY2(footer.endsWith(setAndPage), qPrintable(footer));
    // English, the source, in the user's English or none; else the translation's.
    const QLocale locale(languageUnderTest().locale);
    const QString language =
        isEnglish(languageUnderTest()) ? QStringLiteral("en") : QLocale::languageToCode(locale.language());
    const QString declared = QStringLiteral("fo:language=\"%1\"").arg(language);
    QVERIFY2(QString::fromUtf8(styles).contains(declared), qPrintable(declared));
    if (!isEnglish(languageUnderTest()))
        QVERIFY(QString::fromUtf8(styles).contains(
            QStringLiteral("fo:country=\"%1\"").arg(QLocale::territoryToCode(locale.territory()))));
}

void TestTranslations::commandLineSpeaksTheLanguage()
{
    const Sheet& expected = sheetUnderTest();
    const CommandLine help = parseCommandLine({QStringLiteral("pondaril"), QStringLiteral("--help")});
    QVERIFY2(help.output.startsWith(expected.usage + u'\n'), qPrintable(help.output));
    const CommandLine verbHelp
        = parseCommandLine({QStringLiteral("pondaril"), QStringLiteral("worksheet"), QStringLiteral("--help")});
    QVERIFY2(verbHelp.output.startsWith(expected.verbUsage), qPrintable(verbHelp.output));
    const CommandLine wrong = parseCommandLine(
        {QStringLiteral("pondaril"), QStringLiteral("worksheet"), QStringLiteral("--ruler"), QStringLiteral("31")});
    QCOMPARE(wrong.errors, expected.countError);
    const CommandLine unwritable = parseCommandLine({QStringLiteral("pondaril"), QStringLiteral("worksheet"),
                                                     QStringLiteral("--title"), QStringLiteral("\uFFFE")});
    QCOMPARE(unwritable.errors, expected.titleError);
}

// The thermometer's and caliper's captions, tab and reading.
void TestTranslations::newPagesSpeakTheLanguage()
{
    const Sheet& expected = sheetUnderTest();
    TScalec window;
    QCOMPARE(window.thermometerPage->findChild<QLabel*>(QStringLiteral("heightlb"))->text(),
             expected.thermometerHeight);
    QCOMPARE(window.caliperPage->findChild<QLabel*>(QStringLiteral("zerolb"))->text(), expected.zeroError);
    // Index 3 is the thermometer's place among the tabs. Selecting it below brings its reading
    // into the status bar.
    QCOMPARE(window.TabbedNotebook1->tabText(3), expected.thermometerTab);
    window.TabbedNotebook1->setCurrentIndex(3);
    QCOMPARE(window.readinglb->text(), expected.reading);
}

// Every menu of the window, the picture's own included, gives each of its
// items a letter of its own.
void TestTranslations::everyMenuKeepsDistinctLetters()
{
    TScalec window;
    // The search goes through all levels below the window, so submenus and context menus are found
    // along with those of the bar.
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    QVERIFY(menus.size() >= 4);
    for (const QMenu* menu : menus) {
        QSet<QKeySequence> seen;
        for (const QAction* action : menu->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            // Items without a letter share the empty sequence, so the second of them would be
            // reported as a clash if they were not skipped.
            if (action->isSeparator() || letter.isEmpty())
                continue;
            QVERIFY2(!seen.contains(letter), qPrintable(menu->title() + QStringLiteral(": ") + action->text()));
            seen.insert(letter);
        }
    }
}

// Alt and a letter reaches one thing only: on each page, no button of the page
// takes the letter of a menu or of a tab.
void TestTranslations::pagesKeepLettersOfTheBar()
{
    TScalec window;
    QList<QKeySequence> bar;
    for (const QAction* action : window.menuBar()->actions())
        bar.append(QKeySequence::mnemonic(action->text()));
    for (int page = 0; page < window.TabbedNotebook1->count(); ++page)
        bar.append(QKeySequence::mnemonic(window.TabbedNotebook1->tabText(page)));
    // Drops the entries without a letter, such as the English About.
    bar.removeAll(QKeySequence());
    for (int page = 0; page < window.TabbedNotebook1->count(); ++page) {
        for (const QAbstractButton* button : window.TabbedNotebook1->widget(page)->findChildren<QAbstractButton*>()) {
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            // Compares each button with the menus and tabs only; two buttons of one page are not
            // compared with each other.
            QVERIFY2(letter.isEmpty() || !bar.contains(letter),
                     qPrintable(window.TabbedNotebook1->tabText(page) + QStringLiteral(": ") + button->text()));
        }
    }
}

// With the quiz and ODT buttons the window adds, the dialog's captions and
// buttons still each have a letter of their own.
void TestTranslations::quizDialogKeepsDistinctLetters()
{
    TScalec window;
    // Asked for before the dialog's captions are collected, so that the added buttons are among
    // them.
    QVERIFY(window.quizButtons());
    const WorksheetDialog* dialog = window.worksheetDialog();
    QList<QKeySequence> found;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        found.append(QKeySequence::mnemonic(label->text()));
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        found.append(QKeySequence::mnemonic(button->text()));
    found.removeAll(QKeySequence());
    // Two more than the plain dialog has to show in worksheetDialogMnemonicsStayDistinct().
    QVERIFY(found.size() >= 12);
    QCOMPARE(QSet<QKeySequence>(found.cbegin(), found.cend()).size(), found.size());
}

// The About window's description, which names every instrument, keeps to
// the lines its place holds as the window shows it.
void TestTranslations::aboutTextFitsItsPlace()
{
    Taboutboxp about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto* description = about.findChild<QLabel*>(QStringLiteral("Label9"));
    QVERIFY(description);
    QVERIFY2(description->heightForWidth(description->width()) <= description->height(),
             qPrintable(QStringLiteral("%1 rows needed, %2 given")
                            .arg(description->heightForWidth(description->width()))
                            .arg(description->height())));
}

namespace {

// The pixels of `image` painted at least half opaque, in runs along each
// row: the faint edge of a smoothed glyph marks nothing.
QRegion paintedIn(const QImage& image)
{
    QRegion painted;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int start = x;
            while (x < image.width() && qAlpha(image.pixel(x, y)) >= 128)
                ++x;
            if (x > start)
                painted += QRect(start, y, x - start, 1);
        }
    }
    return painted;
}

// The pixels a control paints itself, its children and the background
// behind it left out, in its own coordinates.
QRegion paintedBy(QWidget* control)
{
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return paintedIn(image);
}

// Where a caption's text is laid out in its control, and the room it has
// there: a text wider than its room is cut off.
struct Caption {
    QRect laidOut;
    QRect room;
};

Caption labelCaption(const QLabel* label)
{
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
        | (label->wordWrap() ? int(Qt::TextWordWrap) : 0) | (label->buddy() ? int(Qt::TextShowMnemonic) : 0);
    return {label->fontMetrics().boundingRect(room, flags, label->text()), room};
}

// A check box's or radio button's text beside its indicator, a push button's
// centred on its face, in the rectangles its style gives them.
Caption buttonCaption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int flags = Qt::TextShowMnemonic
        | (contents == QStyle::SE_PushButtonContents ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter));
    return {button->fontMetrics().boundingRect(room, flags, button->text()), room};
}

// The caption of a label or a button; nothing for any other control or for
// one without text.
std::optional<Caption> captionOf(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label && !label->text().isEmpty())
        return labelCaption(label);
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (button && !button->text().isEmpty())
        return buttonCaption(button);
    return std::nullopt;
}

struct Shown {
    QWidget* control;
    QRegion painted; // on the page
};

// The controls a page shows, each with the pixels it paints.
QList<Shown> shownControls(QWidget* page)
{
    QList<Shown> controls;
    for (QWidget* control : page->findChildren<QWidget*>())
        if (control->isVisibleTo(page) && !control->isWindow())
            controls.append({control, paintedBy(control).translated(control->mapTo(page, QPoint(0, 0)))});
    return controls;
}

// The middle row of each line of a caption, in its control's coordinates.
QList<int> lineMiddles(const QWidget* control, const Caption& caption)
{
    const QFontMetrics metrics = control->fontMetrics();
    QList<int> middles;
    for (int top = caption.laidOut.top(); top + metrics.height() <= caption.laidOut.bottom() + 1;
         top += metrics.lineSpacing())
        middles.append(top + metrics.height() / 2);
    return middles;
}

// Whether `other` paints on any of the rows, on the page.
bool paintsOnRows(const Shown& other, const QList<int>& rows, int pageWidth)
{
    return std::any_of(rows.cbegin(), rows.cend(),
                       [&](int row) { return other.painted.intersects(QRect(0, row, pageWidth, 1)); });
}

bool related(const QWidget* a, const QWidget* b)
{
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

} // namespace

namespace {

// What is wrong with the captions `page` shows as it stands: a caption laid
// out wider than its room, or painting where a control beside it paints.
QStringList captionFaults(QWidget* page)
{
    QStringList faults;
    const QList<Shown> controls = shownControls(page);
    for (const Shown& shown : controls) {
        const std::optional<Caption> caption = captionOf(shown.control);
        if (!caption)
            continue;
        const QString name
            = QStringLiteral("%1 \"%2\"").arg(shown.control->objectName(), shown.control->property("text").toString());
        if (caption->laidOut.left() < caption->room.left() || caption->laidOut.right() > caption->room.right())
            faults.append(QStringLiteral("%1 needs %2 pixels across, has %3")
                              .arg(name)
                              .arg(caption->laidOut.width())
                              .arg(caption->room.width()));
        // The languages change a caption's width, not its rows: it is
        // checked against the controls beside it on its lines.
        QList<int> rows = lineMiddles(shown.control, *caption);
        const int top = shown.control->mapTo(page, QPoint(0, 0)).y();
        for (int& row : rows)
            row += top;
        for (const Shown& other : controls)
            if (other.control != shown.control && !related(shown.control, other.control)
                && paintsOnRows(other, rows, page->width()) && shown.painted.intersects(other.painted))
                faults.append(QStringLiteral("%1 runs into %2").arg(name, other.control->objectName()));
    }
    return faults;
}

// The language's own locale, as the program takes it from the environment,
// for as long as this lives; the test's own is put back after.
struct LanguagesLocale {
    QLocale before;
    LanguagesLocale() { QLocale::setDefault(QLocale(languageUnderTest().locale)); }
    ~LanguagesLocale() { QLocale::setDefault(before); }
};

void setEveryBar(QWidget* page, bool highest)
{
    for (QScrollBar* bar : page->findChildren<QScrollBar*>())
        bar->setValue(highest ? bar->maximum() : bar->minimum());
}

} // namespace

// On every page, in every language, each caption is laid out whole inside
// its control, and no pixel it paints falls where a control beside it
// paints: as the page starts, and with its bars at their ends, where the
// captions show their longest and shortest values.
void TestTranslations::captionsKeepClearOfTheirNeighbours()
{
    const LanguagesLocale locale;
    TScalec window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults;
    for (int index = 0; index < window.TabbedNotebook1->count(); ++index) {
        window.TabbedNotebook1->setCurrentIndex(index);
        QWidget* page = window.TabbedNotebook1->widget(index);
        faults += captionFaults(page);
        setEveryBar(page, true);
        faults += captionFaults(page);
        setEveryBar(page, false);
        faults += captionFaults(page);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Under the language's own locale the pages' readouts and lists write their
// decimals as the status bar does: a comma in German, French and Spanish.
void TestTranslations::pagesWriteTheLocalesDecimals()
{
    const LanguagesLocale locale;
    TScalec window;
    const QString point = isEnglish(languageUnderTest()) ? QStringLiteral(".") : QStringLiteral(",");

    QCOMPARE(window.balancePage->findChild<QLabel*>(QStringLiteral("totaltblb"))->text(),
             QCoreApplication::translate("BalancePage", "Total is ") + QStringLiteral("50") + point + QStringLiteral("00 g"));
    auto* bottom = window.balancePage->findChild<QScrollBar*>(QStringLiteral("smsb"));
    bottom->setValue(345);
    QCOMPARE(window.balancePage->findChild<QLabel*>(QStringLiteral("smlb"))->text(),
             QStringLiteral("3") + point + QStringLiteral("45 g"));
    window.TabbedNotebook1->setCurrentIndex(int(Instrument::Balance));
    QVERIFY2(window.readinglb->text().contains(QStringLiteral(" 53") + point),
             qPrintable(window.readinglb->text()));

    // A short span over the longest scale offers the finest divisions.
    ThermometerPage* thermometer = window.thermometerPage;
    thermometer->findChild<QScrollBar*>(QStringLiteral("heightsb"))->setValue(330);
    thermometer->findChild<QScrollBar*>(QStringLiteral("lowsb"))->setValue(0);
    thermometer->findChild<QScrollBar*>(QStringLiteral("highsb"))->setValue(20);
    auto* divisions = thermometer->findChild<QComboBox*>(QStringLiteral("divcb"));
    QCOMPARE(divisions->itemText(0), QStringLiteral("0") + point + QStringLiteral("2"));
    QCOMPARE(divisions->itemText(1), QStringLiteral("0") + point + QStringLiteral("5"));

    const QComboBox* leastCounts = window.caliperPage->lccb();
    QVERIFY2(leastCounts->itemText(0).startsWith(QStringLiteral("0") + point + QStringLiteral("1 mm (10 ")),
             qPrintable(leastCounts->itemText(0)));
    QVERIFY2(leastCounts->itemText(1).startsWith(QStringLiteral("0") + point + QStringLiteral("05 mm (20 ")),
             qPrintable(leastCounts->itemText(1)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
