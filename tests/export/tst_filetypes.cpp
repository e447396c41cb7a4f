#include "../common/specialfiles.h"
#include "app/quizbuttons.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"
#include "export/filetypes.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

enum class Dialog { SavePicture, SavePdf, SaveOdt, SaveQuiz, Print };

QByteArray pngBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "png");
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Dialog)

// Every list of files the program's dialogs show, the print dialog's
// completion of a file name among them, judges a file's type by its name:
// reading the file to judge it, on the window's thread, would hang the
// window on a file that never ends.
class TestFileTypes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsJudgeTypesByName_data();
    void dialogsJudgeTypesByName();
};

void TestFileTypes::initTestCase()
{
    judgeFileTypesByName();
}

void TestFileTypes::dialogsJudgeTypesByName_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("Save Picture As") << Dialog::SavePicture;
    QTest::newRow("Save PDF") << Dialog::SavePdf;
    QTest::newRow("Save ODT") << Dialog::SaveOdt;
    QTest::newRow("Save Quiz") << Dialog::SaveQuiz;
    QTest::newRow("Print") << Dialog::Print;
}

// A PNG picture without a suffix is no picture to the dialog, and one named
// ".txt" is text: the type its name gives, never the one its content would.
void TestFileTypes::dialogsJudgeTypesByName()
{
    QFETCH(Dialog, dialog);
    const QTemporaryDir folder;
    const QStringList names{QStringLiteral("picture"), QStringLiteral("notes.txt")};
    for (const QString& name : names)
        writeFile(folder.filePath(name), pngBytes());

    TScalec window;
    WorksheetDialog sheet([](const QString&) {});
    QuizButtons buttons(&sheet);
    QPrinter printer;
    std::unique_ptr<QPrintDialog> print;
    QDialog* shown = nullptr;
    switch (dialog) {
    case Dialog::SavePicture:
        shown = window.saveDialog();
        break;
    case Dialog::SavePdf:
        shown = sheet.saveDialog();
        break;
    case Dialog::SaveOdt:
        shown = buttons.odtDialog();
        break;
    case Dialog::SaveQuiz:
        shown = buttons.quizDialog();
        break;
    case Dialog::Print:
        print = std::make_unique<QPrintDialog>(&printer);
        shown = print.get();
        break;
    }
    shown->show();
    const QList<QFileSystemModel*> lists = shown->findChildren<QFileSystemModel*>();
    QVERIFY(!lists.isEmpty());
    const QMimeDatabase types;
    for (QFileSystemModel* list : lists)
        for (const QString& name : names) {
            const QString path = folder.filePath(name);
            const QModelIndex type = list->index(path, 2);
            QVERIFY(type.isValid());
            const QString byName = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).comment();
            QVERIFY(byName != types.mimeTypeForFile(path, QMimeDatabase::MatchContent).comment());
            QTRY_COMPARE(list->data(type).toString(), byName);
        }
    shown->hide();
}

int runFileTypeTests(int argc, char** argv)
{
    TestFileTypes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filetypes.moc"
