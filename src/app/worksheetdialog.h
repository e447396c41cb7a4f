#pragma once

#include "worksheet/worksheetsettings.h"

#include <QDialog>

#include <array>
#include <vector>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSpinBox;

// File > Make Worksheet: how many exercises of each instrument, the sheet's
// title, instructions, name and date lines, paper, seed and order; a preview
// of the pages; and the buttons that save the sheet as PDF or print it.
class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // A failed save is shown by `showSaveError`.
    explicit WorksheetDialog(std::function<void(const QString&)> showSaveError, QWidget* parent = nullptr);
    ~WorksheetDialog() override;

    // Starts the dialog afresh on `bases` (each page's settings): 4 exercises
    // of `shownInstrument`, none of the others, and a new random seed.
    void start(const std::array<Exercise, instrumentCount>& bases, Instrument shownInstrument);
    // The sheet the controls describe.
    WorksheetSettings settings() const;
    // Why the sheet cannot be made as it stands (shown in the dialog); empty when it can.
    QString problem() const;

    // Adds a button beside "Save PDF..." and "Print...", for another kind of
    // file; like them, it is enabled only while the sheet can be made.
    QPushButton* addFileButton(const QString& text);

    std::array<QSpinBox*, instrumentCount> counts{};
    QLineEdit* title = nullptr;
    QLineEdit* instructions = nullptr;
    QCheckBox* nameLine = nullptr;
    QCheckBox* dateLine = nullptr;
    QComboBox* paper = nullptr;
    QLineEdit* seed = nullptr;
    QCheckBox* shuffle = nullptr;
    QLabel* problemLabel = nullptr;
    QPrintPreviewWidget* preview = nullptr;
    QPushButton* savePdfButton = nullptr;
    QPushButton* printButton = nullptr;

    // The file dialog of "Save PDF...", made on first use.
    QFileDialog* saveDialog();
    // Saves the sheet as a PDF file at `path`; a failure is shown by showError.
    bool savePdf(const QString& path);
    // Called with the message when a save fails.
    std::function<void(const QString&)> showError;

private:
    void buildControls();
    void namePreview();
    void buildButtons(QHBoxLayout* row);
    // Redraws the preview and refuses a sheet that cannot be made.
    void settingsChanged();
    void paintPreview(QPrinter* printer);
    void savePdfClick();
    void printClick();

    std::array<Exercise, instrumentCount> m_bases;
    QHBoxLayout* m_buttons = nullptr;
    std::vector<QPushButton*> m_fileButtons;
    QFileDialog* m_saveDialog = nullptr;
    QPrinter* m_printer = nullptr;
};
