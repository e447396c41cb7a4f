/*
 * Checks the QTI packages made by qtiPackage and the single items made by qtiItem, from the
 * outside, as an importing platform would meet them. The package tests unzip the result with
 * packageEntries, find entries by name and parse them, then compare identifiers, files, pictures
 * and numbers with the fixtures; one test hands the unpacked files to xmllint. The key tests skip
 * the zip: itemXml wraps one answer key in an item, and ItemScorer runs that item's response
 * processing on given answers. Helpers answer failure with an empty result, so a caller has to
 * check for that before its other comparisons mean anything.
 */
#include "quizfixtures.h"
#include "zipentries.h"
#include "export/pngencoder.h"
#include "worksheet/qtipackage.h"
#include "exercise/exercise.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <set>

namespace {

// Runs xmllint on `files` against `schema` (from the schema folder); its
// complaints, empty when every file is valid.
QString schemaComplaints(const QString& schema, const QStringList& files)
{
    QProcess xmllint;
    // xmllint writes its complaints to standard error, so the channels are merged for the single
    // readAll below to pick them up.
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    // With --noout the documents are not echoed into the output, and with --nonet nothing is
    // fetched, so every schema the main one imports has to resolve on this machine.
    xmllint.start(QStringLiteral("xmllint"),
                  QStringList{QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                              QStringLiteral(PONDARIL_SCHEMA_DIR "/") + schema} +
                      files);
    // This is also false when the program could not be started, so a machine without xmllint fails
    // the test instead of passing it. The limit is two minutes.
    if (!xmllint.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish: ") + xmllint.errorString();
    const QString output = QString::fromLocal8Bit(xmllint.readAll());
    // The exit code decides, not the output, since xmllint prints a line for a valid file too.
    // That text is dropped on success so that empty can mean valid.
    return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0 ? QString() : output;
}

// The unzipped entries of a package, or none when qtiPackage reports an error. The error text is
// dropped here, so a test sees a failed export as an empty list or as an entry it cannot find.
std::vector<ZipEntry> packageEntries(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions)
{
    QString error;
    const QByteArray package = qtiPackage(sheet, questions, &error);
    return error.isEmpty() ? zipEntries(package) : std::vector<ZipEntry>();
}

// Takes the set number that fixtureSet gives by default, which shows as 11 in the item titles
// checked by itemsCarryValueAndRange.
std::vector<ZipEntry> packageEntries(const QString& title, const std::vector<QuizQuestion>& questions)
{
    return packageEntries(fixtureSet(title), questions);
}

// The identifiers a platform knows a package by: the manifest's, its
// resources' and its items', each item's checked against its resource's.
QStringList packageIdentifiers(const std::vector<ZipEntry>& entries)
{
    // The result starts with the manifest's identifier, followed by one for each resource in
    // document order. Anything missing or unreadable on the way gives an empty list.
    const ZipEntry* manifestEntry = findEntry(entries, QStringLiteral("imsmanifest.xml"));
    const auto manifest = manifestEntry ? parseXml(manifestEntry->bytes) : nullptr;
    if (!manifest)
        return {};
    // The parsed tree has a node above the root element, so the root is reached as a child by its
    // name.
    QStringList identifiers{manifest->child(QStringLiteral("manifest"))->attribute(QStringLiteral("identifier"))};
    for (const XmlNode* resource : manifest->all(QStringLiteral("resource"))) {
        const ZipEntry* itemEntry = findEntry(entries, resource->attribute(QStringLiteral("href")));
        const auto item = itemEntry ? parseXml(itemEntry->bytes) : nullptr;
        const QString identifier = resource->attribute(QStringLiteral("identifier"));
        const XmlNode* assessmentItem = item ? item->child(QStringLiteral("assessmentItem")) : nullptr;
        // One bad item empties the whole list rather than shortening it, so the callers' size
        // checks fail for a lost item as well as for a mismatched one.
        if (!assessmentItem || assessmentItem->attribute(QStringLiteral("identifier")) != identifier)
            return {};
        identifiers << identifier;
    }
    return identifiers;
}

// One item on its own, without a package around it. Everything but the key is fixed, so
// differences between two results come from their keys alone.
QByteArray itemXml(const AnswerKey& key)
{
    QuizQuestion question;
    question.name = QStringLiteral("Ruler 01");
    question.key = key;
    return qtiItem(question, {QStringLiteral("item"), question.name, quizPictureName(0), QStringLiteral("en-US")});
}

// Scores a response by an item's response processing as a delivery engine
// does, every number in binary doubles. A rule built of anything the scorer
// does not know gives no score at all, so that no rule of an item goes
// unchecked.
class ItemScorer {
public:
    explicit ItemScorer(const XmlNode& item) : m_item(item) {}

    // The SCORE for `response`, the number a learner typed (none: left empty).
    std::optional<double> score(std::optional<double> response)
    {
        // All three are set afresh, so one scorer can take many answers in turn and an unknown
        // rule met for one answer does not spoil the next.
        m_response = response;
        m_score = std::nullopt;
        m_known = true;
        const XmlNode* processing = m_item.child(QStringLiteral("responseProcessing"));
        if (!processing)
            return std::nullopt;
        run(*processing);
        // Without a score here, either no rule set one or something unknown was met. Both differ
        // from a score of 0, and a score already set is dropped once m_known is false.
        return m_known ? m_score : std::nullopt;
    }

private:
    // A number, or null as QTI's NULL.
    std::optional<double> number(const XmlNode& expression)
    {
        // Null for an empty answer, which then passes up through truth and keeps the condition
        // from holding.
        if (expression.name == QLatin1String("variable"))
            return m_response;
        if (expression.name == QLatin1String("correct"))
            return m_item.textAt(QStringLiteral("responseDeclaration/correctResponse/value")).toDouble();
        if (expression.name == QLatin1String("baseValue"))
            return expression.text.toDouble();
        // The flag stays down until the next call of score, whatever the callers do with the null
        // returned here.
        m_known = false;
        return std::nullopt;
    }

    // A condition, or null when an operand is: a null condition does not hold.
    std::optional<bool> truth(const XmlNode& expression)
    {
        const QString& name = expression.name;
        if (name == QLatin1String("and")) {
            // An "and" starts out true and a null operand outweighs a false one in either order:
            // false with null gives null, as does null with false. For runCondition the two come
            // to the same, since neither holds.
            std::optional<bool> all = true;
            // There is no early exit on a false operand, because the later ones must still be
            // visited for an unknown expression in them to be noticed.
            for (const auto& operand : expression.children) {
                const std::optional<bool> holds = truth(*operand);
                if (!holds)
                    all = std::nullopt;
                else if (!*holds && all)
                    all = false;
            }
            return all;
        }
        // Whatever is not an "and" has to be a comparison of two operands, and this check also
        // guards the two indexed reads below.
        if (expression.children.size() != 2) {
            m_known = false;
            return std::nullopt;
        }
        // Both operands are worked out before either is tested for null, so an unknown one on the
        // right is noticed even when the left is null.
        const std::optional<double> x = number(*expression.children[0]);
        const std::optional<double> y = number(*expression.children[1]);
        if (!x || !y)
            return std::nullopt;
        if (name == QLatin1String("gte"))
            return *x >= *y;
        if (name == QLatin1String("lte"))
            return *x <= *y;
        // The two tolerances reach below and above x. With x 7.35 and "0.05 0.05" the accepted
        // answers run from 7.35 - 0.05 to 7.35 + 0.05, and those sums are rounded in binary, so an
        // end may miss the double that "7.30" or "7.40" parses to.
        if (name == QLatin1String("equal")
            && expression.attribute(QStringLiteral("toleranceMode")) == QLatin1String("absolute")) {
            const QStringList tolerances = expression.attribute(QStringLiteral("tolerance")).split(u' ');
            return *y >= *x - tolerances.value(0).toDouble() && *y <= *x + tolerances.value(1).toDouble();
        }
        // Reached by comparisons of other names and by an "equal" with another tolerance mode.
        m_known = false;
        return std::nullopt;
    }

    // The rules of `rules` from its child `first` on, in order.
    void run(const XmlNode& rules, std::size_t first = 0)
    {
        // Rules act one after the other on the same m_score, so a later setOutcomeValue overwrites
        // an earlier one. A nested responseCondition runs in its place in that order.
        for (std::size_t i = first; i < rules.children.size(); ++i) {
            const XmlNode& rule = *rules.children[i];
            if (rule.name == QLatin1String("responseCondition"))
                runCondition(rule);
            else if (rule.name == QLatin1String("setOutcomeValue") && rule.children.size() == 1)
                m_score = number(*rule.children[0]);
            else
                m_known = false;
        }
    }

    // The first branch whose condition holds runs its rules, else the
    // responseElse runs.
    void runCondition(const XmlNode& condition)
    {
        // A branch other than responseElse carries its condition as its first child and its rules
        // after it. When no branch holds and there is no responseElse, the score stays as it was.
        for (const auto& branch : condition.children) {
            if (branch->name == QLatin1String("responseElse")) {
                run(*branch);
                return;
            }
            // Without a first child there is no condition to read, so the branch counts as unknown
            // instead of being indexed past its end.
            if (branch->children.empty()) {
                m_known = false;
                return;
            }
            if (truth(*branch->children[0]).value_or(false)) {
                // Child 0 is the condition just tested; handed to run, it would be taken for an
                // unknown rule and void the score.
                run(*branch, 1);
                return;
            }
        }
    }

    // Only a reference: the parsed document that holds the item has to outlive the scorer.
    const XmlNode& m_item;
    std::optional<double> m_response;
    // Null until a rule sets it, which keeps "never scored" apart from a score of 0.
    std::optional<double> m_score;
    // Cleared by whichever method meets something it cannot interpret, and raised again only by
    // score.
    bool m_known = true;
};

// The keys of many random exercises of every instrument, the inch ruler read
// to its nearest mark among them.
std::vector<AnswerKey> randomKeys()
{
    // Asks for thirty exercises from each of five bases, once for every seed in the loop below.
    ExerciseRequest request;
    request.bases = startupExercises();
    request.counts = {30, 30, 30, 30, 30};
    Exercise inchRuler = request.bases[0];
    // The first base has to be the ruler, or std::get throws. The edit goes into a copy, so the
    // request still holds the ruler as it starts up.
    auto& ruler = std::get<RulerInputs>(inchRuler.inputs);
    ruler.metric = false;
    ruler.minorGrids = 16;
    inchRuler.rule = ReadingRule::NearestMark;
    std::vector<AnswerKey> keys;
    // The seeds are fixed, so that a key which fails a test can be met again in the next run.
    for (std::uint32_t seed : {0u, 7u, 11u}) {
        request.seed = seed;
        for (const Exercise& exercise : makeExercises(request))
            keys.push_back(exercise.key());
        // The swap comes after the first round: seed 0 uses the ruler as it starts up, while seeds
        // 7 and 11 use the inch ruler. Keys of both kinds therefore reach the tests.
        request.bases[0] = inchRuler;
    }
    return keys;
}

} // namespace

// Qt Test runs the private slots in the order declared. They share no members, so each builds the
// package or items it needs and can be run alone.
class QtiTest : public QObject {
    Q_OBJECT
private slots:
    void itemsAndManifestAreValid();
    void manifestListsEveryFile();
    void itemsCarryValueAndRange();
    void rangeScoresInDoubles();
    void numbersAreTheKeys();
    void picturesAreTheExercisePngs();
    void setsStayApart();
    void itemsDeclareTheLanguage();
};

void QtiTest::itemsAndManifestAreValid()
{
    // Chosen to strain the output: the title holds characters that XML must escape, the number is
    // the largest that 32 unsigned bits hold, and the language carries a country.
    WorksheetSettings sheet = fixtureSet(QStringLiteral("Year 7 & <8>"), 4294967295u);
    sheet.language = QLocale(QLocale::French, QLocale::Canada);
    const auto entries = packageEntries(sheet, fixtureQuestions());
    QVERIFY(!entries.empty());
    // xmllint reads files, so the package is unpacked here; the folder and its contents go when
    // the test returns.
    QTemporaryDir folder;
    QStringList items;
    for (const ZipEntry& entry : entries) {
        // Checked before anything is written, since a name with ".." or a leading slash could put
        // the file outside the temporary folder.
        QVERIFY2(!entry.name.contains(QStringLiteral("..")) && !entry.name.startsWith(QLatin1Char('/')),
                 qPrintable(entry.name));
        const QString path = folder.filePath(entry.name);
        // QFile does not create folders, so those in an entry's name are made first.
        QDir().mkpath(QFileInfo(path).path());
        // Local to the loop body, so the file is closed and its bytes are flushed before xmllint
        // opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.bytes);
        if (entry.name.endsWith(QStringLiteral(".xml")) && entry.name != QLatin1String("imsmanifest.xml"))
            items << path;
    }
    // Every XML file but the manifest counts as an item. Without this check, a package lacking
    // items would leave xmllint nothing to judge.
    QCOMPARE(items.size(), 3);
    const QString itemComplaints = schemaComplaints(QStringLiteral("qtiv2p1/imsqti_v2p1.xsd"), items);
    QVERIFY2(itemComplaints.isEmpty(), qPrintable(itemComplaints));
    // The manifest follows the content packaging schema rather than the item schema, hence a
    // second run.
    const QString manifestComplaints =
        schemaComplaints(QStringLiteral("imscp_v1p1.xsd"), {folder.filePath(QStringLiteral("imsmanifest.xml"))});
    QVERIFY2(manifestComplaints.isEmpty(), qPrintable(manifestComplaints));
}

void QtiTest::manifestListsEveryFile()
{
    const QString title = QStringLiteral("Year 7 & <8>");
    const auto entries = packageEntries(title, fixtureQuestions());
    const ZipEntry* manifestEntry = findEntry(entries, QStringLiteral("imsmanifest.xml"));
    QVERIFY(manifestEntry);
    const auto manifest = parseXml(manifestEntry->bytes);
    QVERIFY(manifest);
    // The parser undoes the escaping, so the title must come back exactly as it was given.
    QCOMPARE(manifest->textAt(QStringLiteral("manifest/metadata/lom/general/title/langstring")), title);

    std::set<QString> listed;
    const auto resources = manifest->all(QStringLiteral("resource"));
    QCOMPARE(resources.size(), std::size_t(3));
    for (const XmlNode* resource : resources) {
        QCOMPARE(resource->attribute(QStringLiteral("type")), QStringLiteral("imsqti_item_xmlv2p1"));
        const QString item = resource->attribute(QStringLiteral("href"));
        const ZipEntry* itemEntry = findEntry(entries, item);
        QVERIFY2(itemEntry, qPrintable(item));
        // The item's picture is among the resource's files.
        const auto parsed = parseXml(itemEntry->bytes);
        QVERIFY(parsed);
        const QString picture = parsed->all(QStringLiteral("img")).at(0)->attribute(QStringLiteral("src"));
        std::set<QString> files;
        for (const XmlNode* file : resource->all(QStringLiteral("file")))
            files.insert(file->attribute(QStringLiteral("href")));
        // Compared as whole sets: a resource that leaves out its picture fails, and so does one
        // that names a file of another item.
        QCOMPARE(files, (std::set<QString>{item, picture}));
        listed.insert(files.begin(), files.end());
    }
    std::set<QString> archived;
    for (const ZipEntry& entry : entries)
        archived.insert(entry.name);
    // The manifest does not list itself, so it is taken out before the comparison.
    archived.erase(QStringLiteral("imsmanifest.xml"));
    // Equality works both ways, catching an archived file that no resource names and a named file
    // that is not in the archive.
    QCOMPARE(archived, listed);
}

void QtiTest::itemsCarryValueAndRange()
{
    const auto questions = fixtureQuestions();
    const auto entries = packageEntries(QStringLiteral("Set"), questions);
    // Kept as text because the decimals count: the first key is 7.35 with 0.05 either way, and its
    // low end must read "7.30", not "7.3". The other two reach 0.1 and 0.5 either way.
    const QStringList values{QStringLiteral("7.35"), QStringLiteral("32.9"), QStringLiteral("12.0")};
    const QStringList lows{QStringLiteral("7.30"), QStringLiteral("32.8"), QStringLiteral("11.5")};
    const QStringList highs{QStringLiteral("7.40"), QStringLiteral("33.0"), QStringLiteral("12.5")};
    for (int i = 0; i < 3; ++i) {
        const ZipEntry* entry = findEntry(entries, qtiItemFileName(i));
        QVERIFY(entry);
        const auto parsed = parseXml(entry->bytes);
        QVERIFY(parsed);
        const XmlNode* item = parsed->child(QStringLiteral("assessmentItem"));
        QCOMPARE(item->attribute(QStringLiteral("title")), questions[i].name + QStringLiteral(" (Set 11)"));
        const XmlNode* declaration = item->child(QStringLiteral("responseDeclaration"));
        QCOMPARE(declaration->attribute(QStringLiteral("baseType")), QStringLiteral("float"));
        QCOMPARE(declaration->textAt(QStringLiteral("correctResponse/value")), values[i]);

        const auto interactions = item->all(QStringLiteral("textEntryInteraction"));
        // A single entry field, tied by its identifier to the declaration that holds the correct
        // value; with another identifier the typed number would not reach the scoring.
        QCOMPARE(interactions.size(), std::size_t(1));
        QCOMPARE(interactions[0]->attribute(QStringLiteral("responseIdentifier")),
                 declaration->attribute(QStringLiteral("identifier")));
        // The range's ends as the key prints them, compared as they stand.
        const auto gte = item->all(QStringLiteral("gte"));
        const auto lte = item->all(QStringLiteral("lte"));
        QCOMPARE(gte.size(), std::size_t(1));
        QCOMPARE(lte.size(), std::size_t(1));
        QCOMPARE(gte[0]->textAt(QStringLiteral("baseValue")), lows[i]);
        QCOMPARE(lte[0]->textAt(QStringLiteral("baseValue")), highs[i]);
        // An "equal" would leave the engine to compute the ends from a tolerance, with the
        // rounding that brings. With gte and lte they are read from the text as printed.
        QVERIFY(item->all(QStringLiteral("equal")).empty());
        QCOMPARE(item->all(QStringLiteral("img")).at(0)->attribute(QStringLiteral("alt")), questions[i].altText);
    }
}

// Every answer the key accepts scores 1 and every other 0 when an engine
// computes in doubles: the value, both ends as the key prints them, and a
// tenth of a step inside and outside each end.
void QtiTest::rangeScoresInDoubles()
{
    std::vector<AnswerKey> keys;
    for (const QuizQuestion& question : fixtureQuestions())
        keys.push_back(question.key);
    const std::vector<AnswerKey> random = randomKeys();
    keys.insert(keys.end(), random.begin(), random.end());
    bool sawFraction = false;
    for (const AnswerKey& key : keys) {
        // An unreadable key has no range worth scoring, so the test stops there.
        QVERIFY(key.readable());
        const auto parsed = parseXml(itemXml(key));
        QVERIFY(parsed);
        ItemScorer scorer(*parsed->child(QStringLiteral("assessmentItem")));
        // What a learner types: the key's own text; an inch key's fraction as
        // the decimal it is, exact in binary.
        sawFraction = sawFraction || key.denominator > 0;
        // Printing and parsing again gives the double nearest to the printed decimal, the same one
        // the item's text parses to. The key's own double may come from arithmetic and differ in
        // its last bit, which matters exactly at the ends.
        const auto typed = [&key](double v) {
            return key.denominator > 0 ? v : key.number(v, QLocale::c()).toDouble();
        };
        // Far larger than any rounding error, so these answers need no printing. With a low end of
        // 7.30 and a step of 0.05 it is 0.005: 7.305 must score 1 and 7.295 must score 0.
        const double tenth = key.step / 10;
        const std::pair<double, double> answers[] = {
            {typed(key.value), 1},      {typed(key.low), 1},         {typed(key.high), 1},
            {key.low + tenth, 1},       {key.high - tenth, 1},       {key.low - tenth, 0},
            {key.high + tenth, 0},
        };
        for (const auto& [answer, expected] : answers) {
            const std::optional<double> scored = scorer.score(answer);
            // No score fails as a wrong one does, so a rule unknown to the scorer shows up here.
            // Seventeen digits tell any two doubles apart in the message.
            QVERIFY2(scored && *scored == expected,
                     qPrintable(QStringLiteral("%1 answered %2 scores %3")
                                    .arg(key.answerWithRange(QLocale::c()))
                                    .arg(answer, 0, 'g', 17)
                                    .arg(scored ? QString::number(*scored) : QStringLiteral("nothing"))));
        }
        // An empty answer must be given an explicit 0, not be left without a score.
        QCOMPARE(scorer.score(std::nullopt), std::optional<double>(0));
    }
    // Fails if no key had a denominator, in which case the fraction branch of typed would have
    // gone untested.
    QVERIFY(sawFraction);
}

// Over random sets of every instrument, the item's numbers are the key's as
// it prints them in the C locale, decimals and all; an inch key's fractions
// are the exact decimals of their values.
void QtiTest::numbersAreTheKeys()
{
    for (const AnswerKey& key : randomKeys()) {
        const auto parsed = parseXml(itemXml(key));
        QVERIFY(parsed);
        const XmlNode* item = parsed->child(QStringLiteral("assessmentItem"));
        // In the order of the values below: correct answer, low end, high end.
        const QString written[] = {item->textAt(QStringLiteral("responseDeclaration/correctResponse/value")),
                                   item->all(QStringLiteral("gte")).at(0)->textAt(QStringLiteral("baseValue")),
                                   item->all(QStringLiteral("lte")).at(0)->textAt(QStringLiteral("baseValue"))};
        const double values[] = {key.value, key.low, key.high};
        for (int i = 0; i < 3; ++i) {
            // Fractions are compared as numbers, not as text. A sixteenth is 0.0625 and three are
            // 0.1875, decimals that a double holds exactly.
            if (key.denominator > 0)
                QCOMPARE(written[i].toDouble(), values[i]);
            else
                QCOMPARE(written[i], key.number(values[i], QLocale::c()));
        }
    }
}

void QtiTest::picturesAreTheExercisePngs()
{
    const auto questions = fixtureQuestions();
    const auto pictures = fixturePictures();
    const auto entries = packageEntries(QStringLiteral("Set"), questions);
    for (int i = 0; i < 3; ++i) {
        const auto item = parseXml(findEntry(entries, qtiItemFileName(i))->bytes);
        QVERIFY(item);
        const QString src = item->all(QStringLiteral("img")).at(0)->attribute(QStringLiteral("src"));
        const ZipEntry* picture = findEntry(entries, src);
        QVERIFY(picture);
        // The archive must give back the very bytes of the question's PNG; the decoding below then
        // ties those bytes to the picture drawn.
        QCOMPARE(picture->bytes, questions[i].png);
        const QImage decoded = QImage::fromData(picture->bytes);
        // Images of different formats do not compare equal, and the PNG reader picks its own, so
        // the decoded one is converted first.
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), pictures[i]);
        // Comparing images leaves their resolution out, so it is checked by itself.
        QCOMPARE(decoded.dotsPerMeterX(), pictures[i].dotsPerMeterX());
    }
}

// Identifiers stay the same for the same set, so that importing it again
// replaces it, and differ for another number or another title, so that it
// lands beside it.
void QtiTest::setsStayApart()
{
    const auto questions = fixtureQuestions();
    const QString title = QStringLiteral("Reading Instruments");
    const QStringList eleven = packageIdentifiers(packageEntries(fixtureSet(title, 11), questions));
    // One for the manifest and three for the items; the empty list of a failed lookup stops here.
    QCOMPARE(eleven.size(), 4);
    // The set's number, and the first digits of the title's SHA-1.
    QCOMPARE(eleven.value(0), QStringLiteral("set11-7cb68139"));
    QCOMPARE(eleven.value(1), QStringLiteral("set11-7cb68139-question01"));
    // A set drops duplicates, so equal sizes mean that the four identifiers all differ.
    QCOMPARE(QSet<QString>(eleven.begin(), eleven.end()).size(), eleven.size());
    // The package is built a second time from the same input, so anything random or taken from the
    // clock in an identifier would show.
    QCOMPARE(packageIdentifiers(packageEntries(fixtureSet(title, 11), questions)), eleven);
    // Number 1 is there beside 12 because its digits begin those of 11, where a careless joining
    // of the parts could collide.
    const WorksheetSettings others[] = {fixtureSet(title, 12), fixtureSet(title, 1),
                                        fixtureSet(QStringLiteral("Unit 3"), 11)};
    for (const WorksheetSettings& other : others) {
        const QStringList identifiers = packageIdentifiers(packageEntries(other, questions));
        // Needed before the loop, which would pass on an empty list without checking anything.
        QCOMPARE(identifiers.size(), eleven.size());
        for (const QString& identifier : identifiers)
            QVERIFY2(!eleven.contains(identifier), qPrintable(identifier));
    }
}

void QtiTest::itemsDeclareTheLanguage()
{
    WorksheetSettings sheet = fixtureSet(QStringLiteral("Set"));
    sheet.language = QLocale(QLocale::German, QLocale::Austria);
    const auto entries = packageEntries(sheet, fixtureQuestions());
    for (int i = 0; i < 3; ++i) {
        const auto item = parseXml(findEntry(entries, qtiItemFileName(i))->bytes);
        QVERIFY(item);
        // The attribute takes a language tag with a hyphen, not the "de_AT" that QLocale::name
        // gives.
        QCOMPARE(item->child(QStringLiteral("assessmentItem"))->attribute(QStringLiteral("xml:lang")),
                 QStringLiteral("de-AT"));
    }
}

// Leaves main to the caller, so these tests can share a program with others. The result is 0 when
// all pass, otherwise it is nonzero.
int runQtiTests(int argc, char** argv)
{
    QtiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qti.moc"
