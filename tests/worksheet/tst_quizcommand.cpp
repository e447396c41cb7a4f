#include "quizfixtures.h"
#include "zipentries.h"
#include "canvas/types.h"
#include "exercise/exercise.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What one run left behind. The status stays -1 when the program did not start, crashed or ran out
// of time; the tests expect 0, 1 or 2, so such a run fails them.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The real program, with the platform the test sets removed: the verbs must
// choose their own.
Run runProgram(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PONDARIL_PROGRAM), arguments);
    // Two minutes cover the whole run. On a timeout or a failed start the caller gets the default
    // Run, and QProcess kills a program that is still running when it is destroyed.
    if (!process.waitForFinished(120000))
        return {};
    // Qt's own note about a missing runtime folder is not the program's.
    QStringList errors = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    errors.removeIf([](const QString& line) { return line.startsWith(QLatin1String("QStandardPaths:")); });
    // An exit code means something only after a normal exit, so a crash becomes -1. The split
    // dropped the line ends of the error text, so a single message compares equal without a
    // trailing newline; standard output keeps its own.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()), errors.join(u'\n')};
}

QStringList words(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* word : list)
        result << QString::fromLatin1(word);
    return result;
}

QByteArray contents(const QString& path)
{
    // A file that cannot be opened gives empty bytes, so a missing file shows up when the caller
    // parses them.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The exercises the verbs make of the start-up pages for these counts and seed.
std::vector<Exercise> expectedExercises(int ruler, int cylinder, int balance, std::uint32_t seed)
{
    ExerciseRequest request;
    request.bases = startupExercises();
    // The counts go by position and must stand in the same order as the start-up pages in bases.
    request.counts = {ruler, cylinder, balance};
    request.seed = seed;
    return makeExercises(request);
}

// The same set as expectedExercises(2, 1, 2, 31), five exercises in all. The two are written out
// separately, so a change to the numbers here has to be made in those calls too.
const QStringList smallSet = words({"--ruler", "2", "--cylinder", "1", "--balance", "2", "--seed", "31"});

} // namespace

// `pondaril quiz` and `pondaril worksheet -o FILE.odt`: the files they write
// hold the set that the same counts and seed make, and their exit codes.
class QuizCommandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void moodleBankHoldsTheSet();
    void qtiPackageHoldsTheSet();
    void worksheetAsOdt();
    void refusals_data();
    void refusals();
    void unwritableFileKeepsTheEarlierOne_data();
    void unwritableFileKeepsTheEarlierOne();

private:
    // Shared by the tests that write successfully; each uses a file name of its own there, so none
    // reads another's output.
    QTemporaryDir m_folder;
};

void QuizCommandTest::initTestCase()
{
    // The program draws its pictures with these stand-ins; so must the
    // pictures it is compared with.
    registerFontSubstitutions();
}

void QuizCommandTest::moodleBankHoldsTheSet()
{
    const QString path = m_folder.filePath(QStringLiteral("bank.xml"));
    // The angle brackets in the title would break the XML if they were written unescaped; after
    // parsing, the category path below must show them again as typed.
    const Run run = runProgram(words({"quiz"}) + smallSet + words({"--title", "Lab <3>", "-o"}) + QStringList{path});
    // The error text is compared before the status, so that a failing run reports its message and
    // not just a number.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QDir::toNativeSeparators(path) + u'\n');

    const auto exercises = expectedExercises(2, 1, 2, 31);
    const auto root = parseXml(contents(path));
    QVERIFY(root);
    QCOMPARE(root->textAt(QStringLiteral("quiz/question/category/text")),
             QStringLiteral("$course$/top/Lab <3>/Set 31"));
    // The category entry is a question element as well, so the exercises are picked out by their
    // type before they are counted.
    std::vector<const XmlNode*> questions;
    for (const XmlNode* question : root->all(QStringLiteral("question")))
        if (question->attribute(QStringLiteral("type")) == QLatin1String("numerical"))
            questions.push_back(question);
    QCOMPARE(questions.size(), exercises.size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const AnswerKey key = exercises[i].key();
        // The number is padded to two digits, so the first name ends in "01 (Set 31)".
        QCOMPARE(questions[i]->textAt(QStringLiteral("name/text")),
                 QStringLiteral("%1 %2 (Set 31)")
                     .arg(instrumentName(exercises[i].instrument()))
                     .arg(i + 1, 2, 10, QChar(u'0')));
        // The answer as the key prints it, in the C locale; the tolerance in its decimals.
        QCOMPARE(questions[i]->textAt(QStringLiteral("answer/text")), key.number(key.value, QLocale::c()));
        QCOMPARE(questions[i]->textAt(QStringLiteral("answer/tolerance")), key.number(key.tolerance(), QLocale::c()));
        QCOMPARE(questions[i]->textAt(QStringLiteral("units/unit/unit_name")), key.unit);

        const QString html = questions[i]->textAt(QStringLiteral("questiontext/text"));
        // Parsing the XML undoes one layer of escaping; what remains is HTML, so the question text
        // is still looked for in its escaped form.
        QVERIFY(html.contains(questionText(exercises[i]).toHtmlEscaped()));
        const QString alt = QRegularExpression(QStringLiteral("alt=\"([^\"]*)\"")).match(html).captured(1);
        // The alt text describes the instrument and its scale, the same at
        // every reading, and never writes the reading itself.
        QCOMPARE(alt, altText(exercises[i]).toHtmlEscaped());
        QCOMPARE(alt, altText(startupExercise(exercises[i].instrument())).toHtmlEscaped());
        // Both decimal signs are tried: a reading of 12.5 could also leak as "12,5".
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)})
            QVERIFY2(!alt.contains(key.number(key.value, locale)), qPrintable(alt + u' ' + key.answerText(locale)));

        // The picture travels inside the question as base64 text. It is decoded and compared with
        // one drawn here at the same scale of 4.
        const XmlNode* file = questions[i]->child(QStringLiteral("questiontext"))->child(QStringLiteral("file"));
        const QImage picture = QImage::fromData(QByteArray::fromBase64(file->text.toLatin1()));
        const QImage expected = exercisePicture(exercises[i], 4);
        QCOMPARE(picture.size(), expected.size());
        QCOMPARE(picture.dotsPerMeterX(), expected.dotsPerMeterX());
        // Both sides are brought to one pixel format, since decoding may choose another than
        // drawing did and QImage compares pixels by format too.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
}

void QuizCommandTest::qtiPackageHoldsTheSet()
{
    // --format picks the format whatever the file's ending.
    const QString path = m_folder.filePath(QStringLiteral("quiz.package"));
    const Run run = runProgram(words({"quiz"}) + smallSet + words({"--format", "qti", "-o"}) + QStringList{path});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const auto entries = zipEntries(contents(path));
    QVERIFY(findEntry(entries, QStringLiteral("imsmanifest.xml")));
    const auto exercises = expectedExercises(2, 1, 2, 31);
    for (int i = 0; i < static_cast<int>(exercises.size()); ++i) {
        // File names count from 01 in the order of the exercises, so the item's number ties it to
        // its exercise.
        const ZipEntry* item = findEntry(entries, QStringLiteral("question%1.xml").arg(i + 1, 2, 10, QChar(u'0')));
        QVERIFY(item);
        const auto parsed = parseXml(item->bytes);
        QVERIFY(parsed);
        const AnswerKey key = exercises[i].key();
        QCOMPARE(parsed->textAt(QStringLiteral("assessmentItem/responseDeclaration/correctResponse/value")),
                 key.number(key.value, QLocale::c()));
        // The first gte and lte in the item hold the ends of the accepted range, which are the
        // key's low and high.
        QCOMPARE(parsed->all(QStringLiteral("gte")).at(0)->textAt(QStringLiteral("baseValue")),
                 key.number(key.low, QLocale::c()));
        QCOMPARE(parsed->all(QStringLiteral("lte")).at(0)->textAt(QStringLiteral("baseValue")),
                 key.number(key.high, QLocale::c()));
    }
}

void QuizCommandTest::worksheetAsOdt()
{
    // No --format is given here, so the upper-case ending alone has to select ODT.
    const QString path = m_folder.filePath(QStringLiteral("sheet.ODT"));
    const Run run = runProgram(words({"worksheet"}) + smallSet + words({"--paper", "letter", "-o"}) + QStringList{path});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const auto entries = zipEntries(contents(path));
    QVERIFY(!entries.empty());
    // The OpenDocument format wants the mimetype entry first in the package, so its position
    // matters as well as its presence.
    QCOMPARE(entries[0].name, QStringLiteral("mimetype"));
    const auto content = parseXml(findEntry(entries, QStringLiteral("content.xml"))->bytes);
    const auto styles = parseXml(findEntry(entries, QStringLiteral("styles.xml"))->bytes);
    QVERIFY(content && styles);
    // Letter is 8.5 inches wide, and 8.5 times 25.4 is 215.9 mm.
    QCOMPARE(styles->all(QStringLiteral("page-layout-properties")).at(0)->attribute(QStringLiteral("fo:page-width")),
             QStringLiteral("215.9mm"));
    const auto exercises = expectedExercises(2, 1, 2, 31);
    const auto frames = content->all(QStringLiteral("frame"));
    // Equal counts mean that the exercise pictures are the only frames in the document, so frame i
    // can be matched to exercise i.
    QCOMPARE(frames.size(), exercises.size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const QSizeF size = printedSizeMm(exercises[i]);
        QCOMPARE(frames[i]->attribute(QStringLiteral("svg:width")), quizNumber(size.width()) + QStringLiteral("mm"));
        QCOMPARE(frames[i]->attribute(QStringLiteral("svg:height")), quizNumber(size.height()) + QStringLiteral("mm"));
    }
}

void QuizCommandTest::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // Each row pairs the arguments with the complete error text, including the verb in front.
    // QtTest turns the plain literals into QString for the second column.
    QTest::newRow("unknown format") << words({"quiz", "--format", "word", "-o", "q.xml"})
                                    << "pondaril quiz: --format: \"word\" is not moodle or qti";
    QTest::newRow("no format and an unknown ending")
        << words({"quiz", "-o", "q.txt"})
        << "pondaril quiz: -o: \"q.txt\" does not end in .xml or .zip: give --format moodle or qti";
    QTest::newRow("no file") << words({"quiz", "--format", "qti"})
                             << "pondaril quiz: no file to write: give -o FILE.xml or FILE.zip";
    // The part after the verb is the wording of Qt's own command line parser.
    QTest::newRow("format without its value") << words({"quiz", "-o", "q.xml", "--format"})
                                              << "pondaril quiz: Missing value after '--format'.";
    // "qti" is valid for the quiz verb, so this row shows that each verb checks against its own
    // formats.
    QTest::newRow("the worksheet takes no quiz format") << words({"worksheet", "--format", "qti", "-o", "w.odt"})
                                                        << "pondaril worksheet: --format: \"qti\" is not pdf or odt";
    QTest::newRow("a worksheet in a quiz's ending")
        << words({"worksheet", "-o", "w.xml"})
        << "pondaril worksheet: -o: \"w.xml\" does not end in .pdf or .odt: give --format pdf or odt";
}

void QuizCommandTest::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run run = runProgram(arguments);
    // Nothing goes to standard output on a refusal, because a path printed there stands for a file
    // that was written.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, error);
    QCOMPARE(run.out, QString());
}

void QuizCommandTest::unwritableFileKeepsTheEarlierOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::newRow("Moodle XML") << words({"quiz"}) << "bank.xml";
    QTest::newRow("QTI package") << words({"quiz", "--format", "qti"}) << "quiz.zip";
    QTest::newRow("ODT") << words({"worksheet"}) << "sheet.odt";
}

void QuizCommandTest::unwritableFileKeepsTheEarlierOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    // A folder where the file should be: as root too, nothing can replace it.
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));
    // One balance exercise is enough to reach the write, which is the step that has to fail.
    const Run run = runProgram(arguments + words({"--balance", "1", "-o"}) + QStringList{path});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QString());
    // The reason after the colon is left open, as its wording depends on the system. The message
    // must stay on one line.
    QVERIFY2(run.err.startsWith(QStringLiteral("pondaril %1: cannot write \"%2\": ").arg(arguments[0], path)) &&
                 !run.err.contains(u'\n'),
             qPrintable(run.err));
    QVERIFY(QFileInfo(path + QStringLiteral("/kept")).isDir());
    // The folder must hold nothing else, so a temporary file left over from the failed write would
    // fail here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{name});
}

QTEST_MAIN(QuizCommandTest)
#include "tst_quizcommand.moc"
