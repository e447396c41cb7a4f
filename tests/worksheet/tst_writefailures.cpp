#include "quizfixtures.h"
#include "worksheet/quizfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const std::pair<const char*, QuizFileFormat> formats[] = {
    {"Moodle XML", QuizFileFormat::MoodleXml},
    {"QTI package", QuizFileFormat::QtiPackage},
    {"ODT", QuizFileFormat::OpenDocument},
};

enum class Fault { ControlCharacterInTitle, ControlCharacterInQuestion, PictureNotEncodable, MissingFolder };

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(QuizFileFormat)

// A write that fails says why and leaves the file at its path as it was: an
// earlier file kept whole, no file where there was none.
class WriteFailureTest : public QObject {
    Q_OBJECT
private slots:
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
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
    for (const auto& [formatName, format] : formats)
        for (const auto& [faultName, fault] : faults)
            QTest::addRow("%s, %s", formatName, faultName) << format << fault;
}

void WriteFailureTest::failedWriteKeepsTheFile()
{
    QFETCH(QuizFileFormat, format);
    QFETCH(Fault, fault);
    WorksheetSettings sheet;
    auto questions = fixtureQuestions();
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("earlier"));
    const QByteArray earlier("the teacher's earlier file");
    switch (fault) {
    case Fault::ControlCharacterInTitle:
        sheet.title = QStringLiteral("Set\x01 one");
        break;
    case Fault::ControlCharacterInQuestion:
        questions[1].question += QChar(0x1B);
        break;
    case Fault::PictureNotEncodable:
        questions[2].png.clear();
        break;
    case Fault::MissingFolder:
        path = folder.filePath(QStringLiteral("missing/file"));
        break;
    }
    if (fault != Fault::MissingFolder) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }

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

int runWriteFailureTests(int argc, char** argv)
{
    WriteFailureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_writefailures.moc"
