/*
 * Builds an OpenDocument worksheet in memory, opens it as a zip archive and checks its entries
 * against the settings and questions that went in. Most tests follow one path: fixture settings
 * and questions go through documentEntries, entryXml parses one entry, and the resulting tree is
 * searched for blocks, frames or styles. Text lying directly in a node is read through blockTexts,
 * while paragraphTexts reads an entry's raw bytes where tabs, repeated spaces and line ends
 * matter. The tests share no state, since each builds its own document and changes its own copy of
 * the settings. runOdtTests runs them all from a caller's main.
 */
#include "quizfixtures.h"
#include "zipentries.h"
#include "odftext.h"
#include "worksheet/odtdocument.h"
#include "export/pngencoder.h"
#include "worksheet/worksheet.h"

#include <QtTest>

#include <set>

namespace {

// The title and instructions carry & and angle brackets, so every test using them unchanged also
// covers XML escaping. The seed comes back in the footer as "Set 4711", which the footer tests
// spell out, so the two must change together.
WorksheetSettings fixtureSheet()
{
    WorksheetSettings sheet;
    sheet.title = QStringLiteral("Reading <Instruments> & Scales");
    sheet.instructions = QStringLiteral("Read each instrument to its <finest> step.");
    sheet.request.seed = 4711;
    return sheet;
}

// A failed build gives an empty list rather than a message; entryXml then finds no entry and
// returns null, and the caller's QVERIFY on the tree fails.
std::vector<ZipEntry> documentEntries(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions)
{
    QString error;
    const QByteArray document = odtDocument(sheet, questions, &error);
    return error.isEmpty() ? zipEntries(document) : std::vector<ZipEntry>();
}

// Null stands for a missing entry, so callers check the result before using it. The caller owns
// the tree and must keep it in a variable for as long as it uses node pointers taken from it.
std::unique_ptr<XmlNode> entryXml(const std::vector<ZipEntry>& entries, const QString& name)
{
    const ZipEntry* entry = findEntry(entries, name);
    return entry ? parseXml(entry->bytes) : nullptr;
}

// "210mm" loses its last two characters and reads as 210. A length in another unit, or an empty
// attribute, gives -1, which can never match a picture's size.
double millimetres(const QString& length)
{
    return length.endsWith(QStringLiteral("mm")) ? length.chopped(2).toDouble() : -1;
}

// The body's paragraphs and headings, in order, with their style names.
std::vector<const XmlNode*> blocks(const XmlNode& content)
{
    // These are plain pointers into the tree, which keeps ownership, so they are valid only while
    // `content` lives.
    std::vector<const XmlNode*> found;
    // Children are looked up without their namespace prefix, but attributes with it, as in
    // "text:style-name". The parsed node stands one level above the document element, which is why
    // the path starts at document-content.
    const XmlNode* text = content.child(QStringLiteral("document-content"))
                              ->child(QStringLiteral("body"))
                              ->child(QStringLiteral("text"));
    for (const auto& node : text->children)
        found.push_back(node.get());
    return found;
}

QStringList blockTexts(const XmlNode& content)
{
    // Positions match those of blocks, so index 0 is the title and the tests can address the
    // blocks after it by number.
    QStringList texts;
    for (const XmlNode* block : blocks(content))
        texts << block->text;
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test of
// its own: it fills the table for the slot of the same name, which then runs once for each row, so
// the two names must stay paired.
class OdtTest : public QObject {
    Q_OBJECT
private slots:
    void mimetypeComesFirstAndStored();
    void manifestListsEveryEntry();
    void picturesAtTheirPrintedSize();
    void sheetTexts();
    void nameAndDateLines_data();
    void nameAndDateLines();
    void keyStartsAPage();
    void paperFooterAndBar_data();
    void paperFooterAndBar();
    void textsArriveAsTheyStand_data();
    void textsArriveAsTheyStand();
    void languageIsTheSheets_data();
    void languageIsTheSheets();
};

void OdtTest::mimetypeComesFirstAndStored()
{
    // Calls odtDocument directly because the last checks need the archive's raw bytes, not only
    // its unpacked entries.
    QString error;
    const QByteArray document = odtDocument(fixtureSheet(), fixtureQuestions(), &error);
    QCOMPARE(error, QString());
    const auto entries = zipEntries(document);
    QVERIFY(!entries.empty());
    QCOMPARE(entries[0].name, QStringLiteral("mimetype"));
    QVERIFY(entries[0].stored);
    QCOMPARE(entries[0].bytes, QByteArray("application/vnd.oasis.opendocument.text"));
    // Readers that sniff the file find the name and the type at fixed places:
    // no extra field in the first local header.
    QCOMPARE(document.mid(30, 8), QByteArray("mimetype"));
    // A zip local header has 30 fixed bytes, then the name, then any extra field, then the data.
    // The 8 letters of "mimetype" fill bytes 30 to 37, so the 39-byte type starts at 38 only if
    // the extra field is empty.
    QCOMPARE(document.mid(38, 39), QByteArray("application/vnd.oasis.opendocument.text"));
}

void OdtTest::manifestListsEveryEntry()
{
    const auto entries = documentEntries(fixtureSheet(), fixtureQuestions());
    const auto manifest = entryXml(entries, QStringLiteral("META-INF/manifest.xml"));
    QVERIFY(manifest);
    // Sets make the comparison independent of order, and their equality catches both an entry the
    // manifest omits and one it lists that the archive lacks.
    std::set<QString> listed;
    for (const XmlNode* entry : manifest->all(QStringLiteral("file-entry")))
        listed.insert(entry->attribute(QStringLiteral("manifest:full-path")));
    // "/" names the package itself: the manifest lists it, but no zip entry has that name.
    std::set<QString> archived{QStringLiteral("/")};
    for (const ZipEntry& entry : entries)
        archived.insert(entry.name);
    // The type entry and the manifest itself are expected to be absent from the manifest's own
    // list.
    archived.erase(QStringLiteral("mimetype"));
    archived.erase(QStringLiteral("META-INF/manifest.xml"));
    QCOMPARE(listed, archived);
}

void OdtTest::picturesAtTheirPrintedSize()
{
    const auto questions = fixtureQuestions();
    const auto entries = documentEntries(fixtureSheet(), questions);
    const auto content = entryXml(entries, QStringLiteral("content.xml"));
    QVERIFY(content);
    const auto frames = content->all(QStringLiteral("frame"));
    // A failed QCOMPARE leaves the test, so the loop below can use one index for both lists.
    QCOMPARE(frames.size(), questions.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Anchored as a character, a picture flows with its paragraph's text instead of floating
        // over the page.
        QCOMPARE(frames[i]->attribute(QStringLiteral("text:anchor-type")), QStringLiteral("as-char"));
        const QSizeF size(millimetres(frames[i]->attribute(QStringLiteral("svg:width"))),
                          millimetres(frames[i]->attribute(QStringLiteral("svg:height"))));
        // The size has passed through decimal text, so a thousandth of a millimetre is allowed for
        // rounding.
        QVERIFY(qAbs(size.width() - questions[i].sizeMm.width()) < 1e-3);
        QVERIFY(qAbs(size.height() - questions[i].sizeMm.height()) < 1e-3);
        QCOMPARE(frames[i]->textAt(QStringLiteral("title")), questions[i].name);
        QCOMPARE(frames[i]->textAt(QStringLiteral("desc")), questions[i].altText);
        const XmlNode* image = frames[i]->child(QStringLiteral("image"));
        QVERIFY(image);
        // The link must be the zip entry's exact name, relative to the package root.
        const ZipEntry* picture = findEntry(entries, image->attribute(QStringLiteral("xlink:href")));
        QVERIFY(picture);
        // The PNG must arrive byte for byte, neither re-encoded nor scaled; only the frame sets
        // its printed size.
        QCOMPARE(picture->bytes, questions[i].png);
    }
}

void OdtTest::sheetTexts()
{
    const WorksheetSettings sheet = fixtureSheet();
    const auto questions = fixtureQuestions();
    const auto content = entryXml(documentEntries(sheet, questions), QStringLiteral("content.xml"));
    QVERIFY(content);
    const QStringList texts = blockTexts(*content);
    QCOMPARE(texts.value(0), sheet.title);
    QCOMPARE(texts.value(1), sheet.instructions);
    // A question and its key carry the same number, so question 0 must appear as "1. " before its
    // text and again as "1. " before its key text.
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1) + QStringLiteral(". ");
        QVERIFY2(texts.contains(number + questions[i].question), qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY(texts.contains(number + questions[i].keyText));
    }
    // The count takes whole strings only, so the bare "Answer: ________" below does not also count
    // the lines ending in cm and mL.
    QCOMPARE(texts.count(QStringLiteral("Answer: ________ cm")), 1);
    QCOMPARE(texts.count(QStringLiteral("Answer: ________ mL")), 1);
    QCOMPARE(texts.count(QStringLiteral("Answer: ________")), 1);
}

void OdtTest::nameAndDateLines_data()
{
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("dateLine");
    QTest::addColumn<QString>("expected");
    // Nothing stands between the two blanks here, because blockTexts is compared and not
    // paragraphTexts, which would show a tab as a character.
    QTest::newRow("both") << true << true << "Name: ______________________________Date: ______________";
    QTest::newRow("name only") << true << false << "Name: ______________________________";
    QTest::newRow("neither") << false << false << "";
}

void OdtTest::nameAndDateLines()
{
    QFETCH(bool, nameLine);
    QFETCH(bool, dateLine);
    QFETCH(QString, expected);
    WorksheetSettings sheet = fixtureSheet();
    // With the instructions gone, block 1 is the name and date line if there is one, and otherwise
    // the calibration bar's block, which the comparison below turns into an empty string.
    sheet.instructions.clear();
    sheet.nameLine = nameLine;
    sheet.dateLine = dateLine;
    const auto content = entryXml(documentEntries(sheet, fixtureQuestions()), QStringLiteral("content.xml"));
    QVERIFY(content);
    const QStringList texts = blockTexts(*content);
    // The line follows the title directly: no empty instructions paragraph.
    QCOMPARE(texts.value(1).startsWith(QStringLiteral("Name")) || texts.value(1).startsWith(QStringLiteral("Date"))
                 ? texts.value(1)
                 : QString(),
             expected);
    // Then the calibration bar and its label, then the first exercise.
    const int next = expected.isEmpty() ? 1 : 2;
    // `next` is the bar's own block. With a name line the bar is block 2, its label 3 and the
    // first question 4; without one they are 1, 2 and 3.
    QCOMPARE(texts.value(next + 1), calibrationBarLabel(sheet.paper));
    QCOMPARE(texts.value(next + 2), QStringLiteral("1. ") + fixtureQuestions()[0].question);
}

void OdtTest::keyStartsAPage()
{
    const auto questions = fixtureQuestions();
    const auto content = entryXml(documentEntries(fixtureSheet(), questions), QStringLiteral("content.xml"));
    QVERIFY(content);
    // The style is found by its page break, not by its name, so renaming it does not break the
    // test.
    QString breakingStyle;
    for (const XmlNode* style : content->all(QStringLiteral("style"))) {
        const XmlNode* paragraph = style->child(QStringLiteral("paragraph-properties"));
        if (paragraph && paragraph->attribute(QStringLiteral("fo:break-before")) == QLatin1String("page"))
            breakingStyle = style->attribute(QStringLiteral("style:name"));
    }
    QVERIFY(!breakingStyle.isEmpty());
    const auto body = blocks(*content);
    qsizetype keyStart = -1;
    for (std::size_t i = 0; i < body.size(); ++i)
        if (body[i]->attribute(QStringLiteral("text:style-name")) == breakingStyle)
            keyStart = static_cast<qsizetype>(i);
    // -1 means that no block uses the style, and 0 would put the break before the title.
    QVERIFY(keyStart > 0);
    // Every picture and answer line before the break; every key after it.
    for (std::size_t i = 0; i < body.size(); ++i) {
        // The block that carries the break counts as neither side's content, hence the strict
        // comparison.
        const bool inKey = static_cast<qsizetype>(i) > keyStart;
        const bool isKey = body[i]->text.contains(QStringLiteral("(accept"));
        const bool isExercise = body[i]->child(QStringLiteral("frame")) ||
                                body[i]->text.startsWith(QStringLiteral("Answer:"));
        // Each line reads as an implication: a key must lie after the break, and a picture or
        // answer line must not.
        QVERIFY(!isKey || inKey);
        QVERIFY(!isExercise || !inKey);
    }
    // After the breaking block comes exactly one block per question: with the break at block 12
    // and three questions, the body holds 16 blocks, and 16 - 12 - 1 = 3.
    QCOMPARE(body.size() - keyStart - 1, questions.size());
}

void OdtTest::paperFooterAndBar_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("label");
    // The text as wide as the printed sheet's pictures: 180 mm on A4, 185.9 mm
    // on Letter.
    QTest::newRow("A4") << Paper::A4 << "210mm" << "297mm" << "15mm" << "100mm"
                        << "This bar is 10 cm long when printed at actual size";
    // Letter is 8.5 by 11 inches at 25.4 mm each, and its bar 4 x 25.4 = 101.6 mm. Taking 15 mm
    // off both sides leaves 215.9 - 30 = 185.9 mm for text.
    QTest::newRow("Letter") << Paper::Letter << "215.9mm" << "279.4mm" << "15mm" << "101.6mm"
                            << "This bar is 4 inches long when printed at actual size";
}

void OdtTest::paperFooterAndBar()
{
    QFETCH(Paper, paper);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, margin);
    QFETCH(QString, bar);
    QFETCH(QString, label);
    WorksheetSettings sheet = fixtureSheet();
    sheet.paper = paper;
    const auto entries = documentEntries(sheet, fixtureQuestions());
    // The page's measures and footer are in styles.xml, the bar and its label in content.xml, so
    // both entries are needed.
    const auto styles = entryXml(entries, QStringLiteral("styles.xml"));
    const auto content = entryXml(entries, QStringLiteral("content.xml"));
    QVERIFY(styles && content);
    const auto bars = content->all(QStringLiteral("rect"));
    // The bar must be the only rectangle in the document, which lets the next line take the first
    // one found.
    QCOMPARE(bars.size(), std::size_t(1));
    QCOMPARE(bars[0]->attribute(QStringLiteral("svg:width")), bar);
    QVERIFY(blockTexts(*content).contains(label));
    const auto layouts = styles->all(QStringLiteral("page-layout-properties"));
    QCOMPARE(layouts.size(), std::size_t(1));
    QCOMPARE(layouts[0]->attribute(QStringLiteral("fo:page-width")), width);
    QCOMPARE(layouts[0]->attribute(QStringLiteral("fo:page-height")), height);
    QCOMPARE(layouts[0]->attribute(QStringLiteral("fo:margin-left")), margin);
    QCOMPARE(layouts[0]->attribute(QStringLiteral("fo:margin-right")), margin);
    const auto footers = styles->all(QStringLiteral("footer"));
    QCOMPARE(footers.size(), std::size_t(1));
    const XmlNode* line = footers[0]->child(QStringLiteral("p"));
    QCOMPARE(paragraphTexts(findEntry(entries, QStringLiteral("styles.xml"))->bytes),
             QStringList{sheet.title + QStringLiteral("\tSet 4711\tPage 1 of 1")});
    // The text comparison would also pass with "1 of 1" typed as plain text; these two checks
    // require real fields, which a word processor can update.
    QVERIFY(line->child(QStringLiteral("page-number")));
    QVERIFY(line->child(QStringLiteral("page-count")));
}

void OdtTest::textsArriveAsTheyStand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("spaces around entities") << "Forces & Motion: < 5 N >  \"two\" 'three'"
                                            << "Forces & Motion: < 5 N >  \"two\" 'three'";
    // OpenDocument readers collapse runs of plain white space, so these spaces survive only if the
    // document marks them explicitly.
    QTest::newRow("leading, trailing and repeated spaces") << "  Year   7  " << "  Year   7  ";
    QTest::newRow("a single space alone") << " " << " ";
    QTest::newRow("tabs") << "\tName\t\tDate" << "\tName\t\tDate";
    // CR LF and a lone CR both read back as a single LF, the one place where `read` differs from
    // `text`. The spaces around the last line end stay.
    QTest::newRow("line ends") << "One\nTwo\r\nThree\rFour \n Five" << "One\nTwo\nThree\nFour \n Five";
}

// The title, the instructions, the questions, the keys and the footer's title
// read in the word processor as they were typed.
void OdtTest::textsArriveAsTheyStand()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    WorksheetSettings sheet = fixtureSheet();
    sheet.title = text;
    sheet.instructions = text;
    auto questions = fixtureQuestions();
    // With a single question, both its text and its key are numbered "1. ", so the same string
    // must occur exactly twice.
    questions.resize(1);
    questions[0].question = text;
    questions[0].keyText = text;
    const auto entries = documentEntries(sheet, questions);
    const QStringList paragraphs = paragraphTexts(findEntry(entries, QStringLiteral("content.xml"))->bytes);
    QCOMPARE(paragraphs.value(0), read);
    QCOMPARE(paragraphs.value(1), read);
    QCOMPARE(paragraphs.count(QStringLiteral("1. ") + read), 2);
    QCOMPARE(paragraphTexts(findEntry(entries, QStringLiteral("styles.xml"))->bytes).value(0),
             read + QStringLiteral("\tSet 4711\tPage 1 of 1"));
}

void OdtTest::languageIsTheSheets_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("country");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "de" << "DE";
    QTest::newRow("French in Canada") << QLocale(QLocale::French, QLocale::Canada) << "fr" << "CA";
    QTest::newRow("Spanish in Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "es" << "MX";
    QTest::newRow("English in Britain") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en" << "GB";
}

// Every paragraph style takes its language from the one they all derive from.
void OdtTest::languageIsTheSheets()
{
    QFETCH(QLocale, language);
    QFETCH(QString, code);
    QFETCH(QString, country);
    WorksheetSettings sheet = fixtureSheet();
    sheet.language = language;
    const auto styles = entryXml(documentEntries(sheet, fixtureQuestions()), QStringLiteral("styles.xml"));
    QVERIFY(styles);
    // Stays empty unless a style named Standard is met, so the final comparison fails if the loop
    // never reached one.
    QString standardLanguage;
    for (const XmlNode* style : styles->all(QStringLiteral("style"))) {
        const XmlNode* text = style->child(QStringLiteral("text-properties"));
        const QString name = style->attribute(QStringLiteral("style:name"));
        const QString parent = style->attribute(QStringLiteral("style:parent-style-name"));
        // Each style must be Standard or its direct child, so checking the language on Standard
        // alone covers the rest.
        QVERIFY2(name == QLatin1String("Standard") || parent == QLatin1String("Standard"), qPrintable(name));
        if (name != QLatin1String("Standard"))
            continue;
        // Checked only once the style is known to be Standard, as the others may have no text
        // properties.
        QVERIFY(text);
        QCOMPARE(text->attribute(QStringLiteral("fo:language")), code);
        QCOMPARE(text->attribute(QStringLiteral("fo:country")), country);
        standardLanguage = code;
    }
    QCOMPARE(standardLanguage, code);
}

// Returns Qt Test's result, 0 when no test failed, so that a caller can combine it with other test
// objects' results.
int runOdtTests(int argc, char** argv)
{
    OdtTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_odt.moc"
