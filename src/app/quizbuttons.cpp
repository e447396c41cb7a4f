#include "quizbuttons.h"

#include "replacequestion.h"
#include "worksheetdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace {

QString moodleFilter()
{
    return QuizButtons::tr("Moodle XML question bank (*.xml)");
}

QString qtiFilter()
{
    return QuizButtons::tr("QTI 2.1 package (*.zip)");
}

// A save dialog in the program's own look, so that tests and users see the same one.
QFileDialog* saveFileDialog(QWidget* parent, const QString& title, const QString& name, const QStringList& filters)
{
    auto* dialog = new QFileDialog(parent, title, QDir::homePath());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->selectFile(name);
    return dialog;
}

QString suffixWithoutDot(QuizFileFormat format)
{
    // Cuts off the first character, the dot, so that a suffix such as ".xml" comes out as "xml".
    return quizFileSuffix(format).mid(1);
}

QuizFileFormat quizFormatOf(const QString& filter)
{
    // The translated filter text is the key that tells the two formats apart, so the two texts
    // must differ in each language. Any other text, an empty one included, counts as Moodle XML.
    return filter == qtiFilter() ? QuizFileFormat::QtiPackage : QuizFileFormat::MoodleXml;
}

struct QuizFileChoice {
    QString path;
    QuizFileFormat format;
};

// The file a name chosen in the dialog asks for: a name ending in ".zip" is a
// QTI package and one ending in ".xml" a Moodle bank, whichever type the
// dialog shows, so that a file's ending always tells what it holds; any other
// name gets the ending of the type shown (`shown`), and is of that type.
QuizFileChoice quizFileChoice(const QString& path, QuizFileFormat shown)
{
    for (const QuizFileFormat format : {QuizFileFormat::MoodleXml, QuizFileFormat::QtiPackage})
        if (path.endsWith(quizFileSuffix(format), Qt::CaseInsensitive))
            return {path, format};
    return {path + quizFileSuffix(shown), shown};
}

} // namespace

QuizButtons::QuizButtons(WorksheetDialog* dialog) : QObject(dialog), m_dialog(dialog)
{
    saveOdtButton = dialog->addFileButton(tr("Save &ODT..."));
    saveOdtButton->setObjectName(QStringLiteral("saveOdtButton"));
    saveQuizButton = dialog->addFileButton(tr("Save &Quiz..."));
    saveQuizButton->setObjectName(QStringLiteral("saveQuizButton"));
    connect(saveOdtButton, &QPushButton::clicked, this, &QuizButtons::saveOdtClick);
    connect(saveQuizButton, &QPushButton::clicked, this, &QuizButtons::saveQuizClick);
}

QFileDialog* QuizButtons::odtDialog()
{
    // The worksheet dialog is the parent and deletes the file dialog, so the pointer kept here
    // needs no delete of its own.
    if (!m_odtDialog) {
        m_odtDialog = saveFileDialog(m_dialog, tr("Save ODT"), QStringLiteral("worksheet.odt"),
                                     {tr("OpenDocument text (*.odt)")});
        m_odtDialog->setObjectName(QStringLiteral("SaveOdtDialog"));
        m_odtDialog->setDefaultSuffix(suffixWithoutDot(QuizFileFormat::OpenDocument));
    }
    return m_odtDialog;
}

QFileDialog* QuizButtons::quizDialog()
{
    if (!m_quizDialog) {
        m_quizDialog = saveFileDialog(m_dialog, tr("Save Quiz"), QStringLiteral("quiz.xml"),
                                      {moodleFilter(), qtiFilter()});
        m_quizDialog->setObjectName(QStringLiteral("SaveQuizDialog"));
        m_quizDialog->setDefaultSuffix(suffixWithoutDot(QuizFileFormat::MoodleXml));
        // The file's ending follows the type chosen.
        QFileDialog* dialog = m_quizDialog;
        // The default suffix is added to a name typed without one. It starts as the Moodle one,
        // which fits the first filter in the list.
        connect(dialog, &QFileDialog::filterSelected, dialog,
                [dialog](const QString& filter) { dialog->setDefaultSuffix(suffixWithoutDot(quizFormatOf(filter))); });
    }
    return m_quizDialog;
}

void QuizButtons::saveOdtClick()
{
    if (const QString path = m_dialog->askForFile(odtDialog()); !path.isEmpty())
        save(path, QuizFileFormat::OpenDocument);
}

void QuizButtons::saveQuizClick()
{
    QFileDialog* dialog = quizDialog();
    const QString path = m_dialog->askForFile(dialog);
    if (path.isEmpty())
        return;
    const QuizFileChoice file = quizFileChoice(path, quizFormatOf(dialog->selectedNameFilter()));
    // The file dialog asked about the name as typed; a name that gains its
    // ending here names another file, which is not replaced unasked.
    if (file.path != path && QFileInfo::exists(file.path) && !replaceConfirmed(m_dialog, dialog->windowTitle(), file.path))
        return;
    save(file.path, file.format);
}

bool QuizButtons::save(const QString& path, QuizFileFormat format)
{
    const QString failure = format == QuizFileFormat::OpenDocument ? tr("Cannot save the worksheet as \"%1\":\n%2")
                                                                   : tr("Cannot save the quiz as \"%1\":\n%2");
    return m_dialog->saveInBackground(path, [format](const WorksheetSettings& sheet, const QString& file) {
        return saveQuizFile(file, format, sheet);
    }, failure);
}
