/*
 * Builds Moodle quiz banks from the fixture questions and checks the XML as an importing platform
 * would meet it. Most tests pass the bank through parseXml and query the resulting tree, while the
 * one on exact texts walks the raw token stream, because the tree no longer shows how a text was
 * written. Number formatting is checked directly, from tables of rows. The whole suite runs under
 * a German default locale, set before the first test and replaced after the last. Expected strings
 * containing "Set 11" rely on the default set number of the bank helper.
 */
#include "quizfixtures.h"
#include "worksheet/moodlexml.h"
#include "export/pngencoder.h"

#include <QImage>
#include <QXmlStreamReader>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

namespace {

// The numerical questions of a bank, the category left out.
std::vector<const XmlNode*> numericalQuestions(const XmlNode& root)
{
    // The search covers the whole subtree, so callers may pass the nameless root or the quiz
    // element. The pointers belong to that tree, which has to outlive the returned vector.
    std::vector<const XmlNode*> numerical;
    for (const XmlNode* question : root.all(QStringLiteral("question")))
        if (question->attribute(QStringLiteral("type")) == QLatin1String("numerical"))
            numerical.push_back(question);
    return numerical;
}

// Builds the bank through fixtureSet, so the title and set number are the sole sheet settings a
// test varies. The error text is dropped here; callers judge the result by the XML they get.
QByteArray bank(const QString& title, const std::vector<QuizQuestion>& questions, std::uint32_t set = 11)
{
    QString error;
    return moodleXml(fixtureSet(title, set), questions, &error);
}

// Every <text> of the bank in document order, each as the platform's reader
// takes it: a text it reads as it stands only where it is character data
// (CDATA) whole; null where any of it is escaped text, whose spaces between
// two entities that reader drops.
std::vector<std::optional<QString>> literalTexts(const QByteArray& xml)
{
    // One entry per <text>, starting as an empty string, so an element with nothing in it differs
    // from one that held escaped text (null).
    std::vector<std::optional<QString>> texts;
    QXmlStreamReader reader(xml);
    bool inText = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            inText = true;
            texts.emplace_back(QString());
        } else if (reader.isEndElement()) {
            // The end of any element closes the text, which suits <text> elements without
            // children. White space between elements is then ignored instead of turning the last
            // entry null.
            inText = false;
        } else if (inText && reader.isCDATA() && texts.back()) {
            *texts.back() += reader.text();
        } else if (inText && reader.isCharacters()) {
            // Character data arriving after escaped text lands here too, since the branch above
            // needs an entry with a value. Once null, a text therefore stays null. Several CDATA
            // sections in a row are joined by that branch.
            texts.back() = std::nullopt;
        }
    }
    // XML that is not well formed gives an empty list, which fails the caller's count check before
    // any entry is indexed.
    return reader.hasError() ? std::vector<std::optional<QString>>() : texts;
}

// Returns the value exactly as written between the quotes, with entities such as &quot; left
// undecoded, or an empty string when nothing matches. The pattern cannot cross a ">", so it stays
// within one img tag: for <img src="a" width="384"> and "width" it gives 384.
QString htmlAttribute(const QString& html, const QString& name)
{
    const QRegularExpression pattern(QStringLiteral("<img [^>]*%1=\"([^\"]*)\"").arg(name));
    return pattern.match(html).captured(1);
}

} // namespace

class MoodleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void quizNumbers_data();
    void quizNumbers();
    void keyNumbers_data();
    void keyNumbers();
    void oneQuestionPerExercise();
    void answersToleranceAndUnit();
    void pictureIsTheExercisePng();
    void textsAreNeverMarkup();
    void textsArriveAsTheyStand_data();
    void textsArriveAsTheyStand();
    void setsStayApart();
};

// German writes 32.9 as 32,9 and groups thousands with points, so a number formatted through the
// default locale would fail the comparisons below.
void MoodleTest::initTestCase()
{
    // A platform reads numbers with a point whatever the teacher's language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void MoodleTest::cleanupTestCase()
{
    // The default locale is shared by the whole process and main() runs further suites after this
    // one, so the German setting must not outlast these tests. This sets the C locale; it does not
    // restore whichever was there before.
    QLocale::setDefault(QLocale::c());
}

void MoodleTest::quizNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one decimal") << 32.9 << "32.9";
    // In doubles, 33.0 - 32.8 is slightly more than 0.2, so the half width carries stray digits
    // far behind the 0.1 that must be written.
    QTest::newRow("a range's half width with float noise") << (33.0 - 32.8) / 2 << "0.1";
    QTest::newRow("sixteenths of an inch") << 2.3125 << "2.3125";
    QTest::newRow("half a sixteenth") << 1.0 / 32 << "0.03125";
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("negative") << -1.5 << "-1.5";
    // The sign of a negative zero has to go, as "-0" would otherwise reach the bank.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("below nine decimals") << 1e-12 << "0";
    // Eleven significant digits must all survive, with neither an exponent nor rounding to fewer
    // digits.
    QTest::newRow("large") << 123456789.25 << "123456789.25";
}

void MoodleTest::quizNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(quizNumber(value), expected);
}

void MoodleTest::keyNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // Unlike quizNumber, which writes 100.0 as "100", keyNumber pads to the key's decimals.
    QTest::newRow("whole, read to tenths") << 38.0 << 1 << "38.0";
    QTest::newRow("hundredths from a product") << 29 * 0.01 << 2 << "0.29";
    QTest::newRow("negative tenths from a product") << -509 * 0.1 << 1 << "-50.9";
    // Cutting digits off instead of rounding would give 0.28 here, and 107.9 in the next row.
    QTest::newRow("a hair below a hundredth's step") << 0.29 - 1e-12 << 2 << "0.29";
    QTest::newRow("a hair below a whole number") << 108.0 - 1e-9 << 1 << "108.0";
    QTest::newRow("a tolerance of two hundredths") << (12.74 - 12.70) / 2 << 2 << "0.02";
    // Rounded to one decimal this is zero, and the minus sign must not remain as "-0.0".
    QTest::newRow("a hair below zero") << -1e-13 << 1 << "0.0";
    QTest::newRow("whole steps") << 66.0 << 0 << "66";
    QTest::newRow("sixteenths of an inch") << 2.3125 << 4 << "2.3125";
    QTest::newRow("thousands, no separator") << 1234.5 << 1 << "1234.5";
}

// The numbers a platform reads keep the decimals the key prints, whatever
// float noise the reading carries and whatever the teacher's language.
void MoodleTest::keyNumbers()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    AnswerKey key;
    key.decimals = decimals;
    QCOMPARE(keyNumber(key, value), expected);
}

void MoodleTest::oneQuestionPerExercise()
{
    const auto questions = fixtureQuestions();
    const auto root = parseXml(bank(QStringLiteral("Reading Instruments"), questions));
    QVERIFY(root);
    const XmlNode* quiz = root->child(QStringLiteral("quiz"));
    QVERIFY(quiz);
    // child() returns the first match, so this also checks that the category comes ahead of the
    // questions it is to hold.
    const XmlNode* category = quiz->child(QStringLiteral("question"));
    QCOMPARE(category->attribute(QStringLiteral("type")), QStringLiteral("category"));
    QCOMPARE(category->textAt(QStringLiteral("category/text")),
             QStringLiteral("$course$/top/Reading Instruments/Set 11"));

    const auto numerical = numericalQuestions(*quiz);
    QCOMPARE(numerical.size(), questions.size());
    for (std::size_t i = 0; i < questions.size(); ++i) {
        QCOMPARE(numerical[i]->textAt(QStringLiteral("name/text")), questions[i].name + QStringLiteral(" (Set 11)"));
        const XmlNode* text = numerical[i]->child(QStringLiteral("questiontext"));
        QCOMPARE(text->attribute(QStringLiteral("format")), QStringLiteral("html"));
        const QString html = text->textAt(QStringLiteral("text"));
        // The fixture wordings contain nothing that HTML escapes, so they can be sought in the
        // markup unchanged.
        QVERIFY2(html.contains(questions[i].question), qPrintable(html));
        QCOMPARE(htmlAttribute(html, QStringLiteral("alt")), questions[i].altText);
    }
}

void MoodleTest::answersToleranceAndUnit()
{
    const auto questions = fixtureQuestions();
    const auto root = parseXml(bank(QStringLiteral("Set"), questions));
    QVERIFY(root);
    const auto numerical = numericalQuestions(*root);
    QCOMPARE(numerical.size(), std::size_t(3));
    const QStringList answers{QStringLiteral("7.35"), QStringLiteral("32.9"), QStringLiteral("12.0")};
    // Each tolerance is half the accepted range: (7.4 - 7.3) / 2 = 0.05, (33.0 - 32.8) / 2 = 0.1
    // and (12.5 - 11.5) / 2 = 0.5.
    const QStringList tolerances{QStringLiteral("0.05"), QStringLiteral("0.1"), QStringLiteral("0.5")};
    for (std::size_t i = 0; i < numerical.size(); ++i) {
        const auto answerNodes = numerical[i]->all(QStringLiteral("answer"));
        QCOMPARE(answerNodes.size(), std::size_t(1));
        QCOMPARE(answerNodes[0]->attribute(QStringLiteral("fraction")), QStringLiteral("100"));
        QCOMPARE(answerNodes[0]->textAt(QStringLiteral("text")), answers[i]);
        QCOMPARE(answerNodes[0]->textAt(QStringLiteral("tolerance")), tolerances[i]);
        const XmlNode* units = numerical[i]->child(QStringLiteral("units"));
        // A key without a unit must leave out the units element altogether, not write an empty
        // one.
        if (questions[i].key.unit.isEmpty()) {
            QVERIFY(!units);
            continue;
        }
        QVERIFY(units);
        QCOMPARE(units->textAt(QStringLiteral("unit/unit_name")), questions[i].key.unit);
        // A multiplier of 1 means the answer is already expressed in this unit.
        QCOMPARE(units->textAt(QStringLiteral("unit/multiplier")), QStringLiteral("1"));
    }
}

void MoodleTest::pictureIsTheExercisePng()
{
    const auto questions = fixtureQuestions();
    const auto pictures = fixturePictures();
    const auto root = parseXml(bank(QStringLiteral("Set"), questions));
    QVERIFY(root);
    const auto numerical = numericalQuestions(*root);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const XmlNode* text = numerical[i]->child(QStringLiteral("questiontext"));
        const XmlNode* file = text->child(QStringLiteral("file"));
        QVERIFY(file);
        QCOMPARE(file->attribute(QStringLiteral("encoding")), QStringLiteral("base64"));
        const QString html = text->textAt(QStringLiteral("text"));
        // The image source has to name the embedded file exactly, as that name is the link between
        // the HTML and the base64 data.
        QCOMPARE(htmlAttribute(html, QStringLiteral("src")),
                 QStringLiteral("@@PLUGINFILE@@/") + file->attribute(QStringLiteral("name")));

        const QByteArray png = QByteArray::fromBase64(file->text.toLatin1());
        QCOMPARE(png, questions[i].png);
        const QImage picture = QImage::fromData(png, "PNG");
        // Images of different formats do not compare equal, so the decoded picture is first
        // brought to the fixture's format.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), pictures[i]);
        QCOMPARE(picture.dotsPerMeterX(), pictures[i].dotsPerMeterX());
        // Shown at the size it prints: 96 screen pixels to the inch.
        QCOMPARE(htmlAttribute(html, QStringLiteral("width")).toInt(),
                 qRound(questions[i].sizeMm.width() / 25.4 * 96));
        // For the first ruler, 101.6 mm gives a width of 384 pixels, and 15.24 mm gives 57.6,
        // rounded to a height of 58.
        QCOMPARE(htmlAttribute(html, QStringLiteral("height")).toInt(),
                 qRound(questions[i].sizeMm.height() / 25.4 * 96));
    }
}

void MoodleTest::textsAreNeverMarkup()
{
    auto questions = fixtureQuestions();
    questions.resize(1);
    questions[0].question = QStringLiteral("Read <b>this</b> & <img src=x onerror=alert(1)>");
    questions[0].altText = QStringLiteral("A \"quoted\" <ruler>");
    const QString title = QStringLiteral("Year 7/8 <i>Physics</i> & more");
    const auto root = parseXml(bank(title, questions));
    QVERIFY(root);
    // A slash separates category levels, so one inside the title is doubled: "7/8" becomes "7//8"
    // and "</i>" becomes "<//i>". The angle brackets appear plain because parseXml has already
    // undone the XML level.
    QCOMPARE(root->child(QStringLiteral("quiz"))->textAt(QStringLiteral("question/category/text")),
             QStringLiteral("$course$/top/Year 7//8 <i>Physics<//i> & more/Set 11"));
    const QString html = numericalQuestions(*root)[0]->textAt(QStringLiteral("questiontext/text"));
    QVERIFY2(html.contains(QStringLiteral("Read &lt;b&gt;this&lt;/b&gt; &amp; &lt;img src=x onerror=alert(1)&gt;")),
             qPrintable(html));
    // The one tag counted is the exercise picture; the img in the question's wording stays escaped
    // text.
    QCOMPARE(html.count(QStringLiteral("<img ")), 1);
    QCOMPARE(htmlAttribute(html, QStringLiteral("alt")), QStringLiteral("A &quot;quoted&quot; &lt;ruler&gt;"));
}

void MoodleTest::textsArriveAsTheyStand_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("spaces around entities") << "Forces & Motion: < 5 N >  \"two\"  'three'";
    QTest::newRow("spaces only between entities") << "& & < >";
    QTest::newRow("leading, trailing and repeated spaces") << "  Year   7  ";
    // "]]>" would close a CDATA section early, so it has to be spread over several sections, which
    // literalTexts joins again.
    QTest::newRow("the end of character data") << "a]]>b ]]> ]]]]>";
}

// The title, the names and the question's HTML reach the platform's import
// as they stand: each as character data.
void MoodleTest::textsArriveAsTheyStand()
{
    QFETCH(QString, title);
    auto questions = fixtureQuestions();
    questions.resize(1);
    // One title serves as sheet title, question name and wording, so each row tests all three
    // places. None of the rows contains a slash, so the category path needs no doubling.
    questions[0].name = title;
    questions[0].question = title;
    const auto texts = literalTexts(bank(title, questions));
    // The category's path, the question's name, its HTML, the answer.
    QCOMPARE(texts.size(), std::size_t(4));
    QCOMPARE(texts[0], std::optional<QString>(QStringLiteral("$course$/top/") + title + QStringLiteral("/Set 11")));
    QCOMPARE(texts[1], std::optional<QString>(title + QStringLiteral(" (Set 11)")));
    // Null means some of the HTML came as escaped text; this has to be ruled out before the value
    // is dereferenced below.
    QVERIFY(texts[2]);
    QVERIFY2(texts[2]->startsWith(QStringLiteral("<p>") + title.toHtmlEscaped() + QStringLiteral("</p>")),
             qPrintable(*texts[2]));
}

// Two sets of one title land in categories of their own, each question
// named with its set; the same set again lands in its own category.
void MoodleTest::setsStayApart()
{
    const auto questions = fixtureQuestions();
    // Gives the category path followed by the question names, or an empty list if the bank does
    // not parse.
    const auto categoryAndNames = [&questions](std::uint32_t set) {
        QStringList texts;
        const auto root = parseXml(bank(QStringLiteral("Reading Instruments"), questions, set));
        if (!root)
            return texts;
        texts << root->textAt(QStringLiteral("quiz/question/category/text"));
        for (const XmlNode* question : numericalQuestions(*root))
            texts << question->textAt(QStringLiteral("name/text"));
        return texts;
    };
    const QStringList eleven = categoryAndNames(11);
    QCOMPARE(eleven, (QStringList{QStringLiteral("$course$/top/Reading Instruments/Set 11"),
                                  QStringLiteral("Ruler 01 (Set 11)"), QStringLiteral("Cylinder 02 (Set 11)"),
                                  QStringLiteral("Ruler 03 (Set 11)")}));
    QCOMPARE(categoryAndNames(11), eleven);
    const QStringList twelve = categoryAndNames(12);
    // Without this check an empty list for set 12 would pass the loop below unnoticed.
    QCOMPARE(twelve.size(), eleven.size());
    for (const QString& text : twelve)
        QVERIFY2(!eleven.contains(text), qPrintable(text));
}

// Returns qExec's result, zero when every test passes, which main() adds to those of the other
// suites.
int runMoodleTests(int argc, char** argv)
{
    MoodleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moodle.moc"
