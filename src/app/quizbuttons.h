#pragma once

#include "worksheet/quizfile.h"

#include <QObject>

class QFileDialog;
class QPushButton;
class WorksheetDialog;

// The worksheet dialog's buttons for the files besides the PDF, made of the
// same set: "Save ODT..." writes the sheet as a document a word processor
// edits; "Save Quiz..." writes the exercises as a quiz bank, a Moodle XML
// file or a QTI 2.1 package, as the file's ending says (".xml", ".zip"), or
// for a name with neither, as the file dialog's type says.
class QuizButtons : public QObject {
    Q_OBJECT
public:
    explicit QuizButtons(WorksheetDialog* dialog);

    QPushButton* saveOdtButton = nullptr;
    QPushButton* saveQuizButton = nullptr;

    // The file dialogs of the two buttons, made on first use.
    QFileDialog* odtDialog();
    QFileDialog* quizDialog();
    // Writes the dialog's set as a file of `format` at `path` in the
    // background, as the dialog saves its PDF; false while another file is
    // still being made.
    bool save(const QString& path, QuizFileFormat format);

private:
    void saveOdtClick();
    void saveQuizClick();

    WorksheetDialog* m_dialog;
    QFileDialog* m_odtDialog = nullptr;
    QFileDialog* m_quizDialog = nullptr;
};
