/*
 * Checks that a save which fails returns a reason and does not touch what is at its path. One test
 * crosses the quiz formats with four faults; the other gives unusable text to these formats and to
 * the PDF, and expects the same words from each. Both put an earlier file in a temporary folder
 * where the row allows it, save over it and read it back. The tests are started through
 * runWriteFailureTests.
 */
#include "quizfixtures.h"
#include "worksheet/quizfile.h"
#include "worksheet/worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// textNoFileHoldsIsRefusedAlike picks from this array by index, so its own list of names has to
// keep the same order.
const std::pair<const char*, QuizFileFormat> formats[] = {
    {"Moodle XML", QuizFileFormat::MoodleXml},
    {"QTI package", QuizFileFormat::QtiPackage},
    {"ODT", QuizFileFormat::OpenDocument},
};

// What failedWriteKeepsTheFile spoils before it saves; each value changes one input and leaves the
// others good.
enum class Fault { ControlCharacterInTitle, ControlCharacterInQuestion, PictureNotEncodable, MissingFolder };

} // namespace

// Lets the test tables carry the two enums as column types.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(QuizFileFormat)

// A write that fails says why and leaves the file at its path as it was: an
// earlier file kept whole, no file where there was none.
class WriteFailureTest : public QObject {
    Q_OBJECT
private slots:
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void textNoFileHoldsIsRefusedAlike_data();
    void textNoFileHoldsIsRefusedAlike();
};

void WriteFailureTest::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<QuizFileFormat>("format");
    QTest::addColumn<Fault>("fault");
    const std::pair<const char*, Fault> faults[] = {
        {"control character in the title", Fault::ControlCharacterInTitle},
        {"control character in a question", Fault::ControlCharacterInQuestion},
        {"picture that cannot be encoded", Fault::PictureNotEncodable},
        {"folder that does not exist", Fault::MissingFolder},
    };
    // Three formats with four faults each make 12 rows.
    for (const auto& [formatName, format] : formats)
        for (const auto& [faultName, fault] : faults)
            QTest::addRow("%s, %s", formatName, faultName) << format << fault;
}

void WriteFailureTest::failedWriteKeepsTheFile()
{
    QFETCH(QuizFileFormat, format);
    QFETCH(Fault, fault);
    WorksheetSettings sheet;
    // A copy of its own for each row, free to be spoilt. The faults reach up to index 2, so at
    // least three questions are needed.
    auto questions = fixtureQuestions();
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("earlier"));
    const QByteArray earlier("the teacher's earlier file");
    switch (fault) {
    case Fault::ControlCharacterInTitle:
        sheet.title = QStringLiteral("Set\x01 one");
        break;
    case Fault::ControlCharacterInQuestion:
        // The escape character, which XML 1.0 does not allow even when written as a reference.
        questions[1].question += QChar(0x1B);
        break;
    case Fault::PictureNotEncodable:
        // Without bytes there is no picture to put in the file.
        questions[2].png.clear();
        break;
    case Fault::MissingFolder:
        path = folder.filePath(QStringLiteral("missing/file"));
        break;
    }
    if (fault != Fault::MissingFolder) {
        // The braces end the file object's life, which flushes and closes it before the save
        // starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }

    // An empty string means success, so any text at all counts as the reason here.
    QVERIFY(!saveQuizFile(path, format, sheet, questions).isEmpty());
    if (fault == Fault::MissingFolder) {
        QVERIFY(!QFile::exists(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
    // Nothing else is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
             fault == Fault::MissingFolder ? 0 : 1);
}

void WriteFailureTest::textNoFileHoldsIsRefusedAlike_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("inTitle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    const QString titleReason = QStringLiteral("The title holds %1, which a file cannot hold");
    const QString instructionsReason = QStringLiteral("The instructions hold %1, which a file cannot hold");
    // The PDF is the last "format": the printed sheet.
    const char* names[] = {"Moodle XML", "QTI package", "ODT", "PDF"};
    // Four outputs with three texts each make 12 rows. The tab is among the refused characters,
    // although XML itself allows it.
    for (int format = 0; format < 4; ++format) {
        QTest::addRow("%s, U+FFFE in the title", names[format])
            << format << true << QStringLiteral("Unit\uFFFE") << titleReason.arg(QStringLiteral("U+FFFE"));
        QTest::addRow("%s, U+FFFF in the instructions", names[format])
            << format << false << QStringLiteral("Read \uFFFF") << instructionsReason.arg(QStringLiteral("U+FFFF"));
        QTest::addRow("%s, a control character in the instructions", names[format])
            << format << false << QStringLiteral("Read\tthe scale") << instructionsReason.arg(QStringLiteral("U+0009"));
    }
}

// A title or instructions holding a character that no file can hold fails
// every format with the same reason, the printed sheet too, before any file
// is touched.
void WriteFailureTest::textNoFileHoldsIsRefusedAlike()
{
    QFETCH(int, format);
    QFETCH(bool, inTitle);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    WorksheetSettings sheet;
    sheet.request.bases = startupExercises();
    // The PDF is drawn from these settings, so it needs one exercise to be a sheet at all. The
    // quiz formats get ready-made questions instead.
    sheet.request.counts = {1, 0, 0, 0, 0};
    (inTitle ? sheet.title : sheet.instructions) = text;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("earlier"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("the teacher's earlier file");
    earlier.close();

    // Index 3 is the PDF and has no entry in `formats`, so it must be sorted out before the array
    // is read.
    const QString result = format == 3 ? saveWorksheetPdf(sheet, path)
                                       : saveQuizFile(path, formats[format].second, sheet, fixtureQuestions());
    QCOMPARE(result, reason);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("the teacher's earlier file"));
}

// A plain function instead of a main, so that a program can run these tests along with others. It
// returns 0 when all of them pass.
int runWriteFailureTests(int argc, char** argv)
{
    WriteFailureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_writefailures.moc"
