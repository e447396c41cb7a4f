#include "quizfixtures.h"
#include "worksheet/moodlexml.h"
#include "worksheet/odtdocument.h"
#include "worksheet/qtipackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Save = std::function<QString(const QString& path, const WorksheetSettings&, const std::vector<QuizQuestion>&)>;

struct Writer {
    const char* name;
    Save save;
};

const Writer writers[] = {
    {"Moodle XML",
     [](const QString& path, const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions) {
         return saveMoodleXml(path, sheet.title, questions);
     }},
    {"QTI package",
     [](const QString& path, const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions) {
         return saveQtiPackage(path, sheet.title, questions);
     }},
    {"ODT", saveOdt},
};

enum class Fault { ControlCharacterInTitle, ControlCharacterInQuestion, PictureNotEncodable, MissingFolder };

} // namespace

Q_DECLARE_METATYPE(Fault)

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
    QTest::addColumn<int>("writer");
    QTest::addColumn<Fault>("fault");
    const std::pair<const char*, Fault> faults[] = {
        {"control character in the title", Fault::ControlCharacterInTitle},
        {"control character in a question", Fault::ControlCharacterInQuestion},
        {"picture that cannot be encoded", Fault::PictureNotEncodable},
        {"folder that does not exist", Fault::MissingFolder},
    };
    for (int w = 0; w < int(std::size(writers)); ++w)
        for (const auto& [name, fault] : faults)
            QTest::addRow("%s, %s", writers[w].name, name) << w << fault;
}

void WriteFailureTest::failedWriteKeepsTheFile()
{
    QFETCH(int, writer);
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
        questions[2].picture = QImage();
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

    QVERIFY(!writers[writer].save(path, sheet, questions).isEmpty());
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
