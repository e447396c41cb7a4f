#pragma once

#include "filejob.h"
#include "worksheet/worksheetsettings.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QPrinter>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>
#include <vector>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

// File > Make Worksheet: how many exercises of each instrument, the sheet's
// title, instructions, name and date lines, paper, seed and order; a preview
// of the pages; and the buttons that save the sheet as PDF or print it.
// Files are made off the window's thread, one at a time, with their progress
// and a Cancel; the preview's pictures are drawn off it too, and only when
// the exercises change, so that typing in the texts stays quick.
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
    // Shown while a file is made: the pictures drawn of the set's, and the
    // button that stops it.
    QProgressBar* progress = nullptr;
    QPushButton* cancelButton = nullptr;
    // What the last save or print did: "Saved /home/.../unit3.pdf", or why it failed.
    QLabel* statusLabel = nullptr;

    // The file dialog of "Save PDF...", made on first use.
    QFileDialog* saveDialog();
    // The file chosen in `files`, shown modally; empty when none was, and
    // without showing it while it is already open or a file is being made.
    QString askForFile(QFileDialog* files);
    // Saves the sheet as a PDF file at `path` in the background; a failure
    // is shown by showError. False when another file is still being made.
    bool savePdf(const QString& path);
    // Makes the file at `path` in the background with `write` (called on the
    // job's thread with the path and the sheet's settings as they are now):
    // progress and Cancel while it runs, then "Saved PATH", or `failure`
    // (%1 the path, %2 the reason) shown in the dialog and by showError.
    using FileWriter = std::function<QString(const WorksheetSettings&, const QString&)>;
    bool saveInBackground(const QString& path, FileWriter write, const QString& failure);
    // A save or print still running.
    bool fileJobRunning() const { return m_job.running(); }
    // The preview's pictures are still being drawn or its pages are due to
    // be painted again.
    bool previewPending() const;
    // Paints the preview's pages now, from its pictures if they are drawn,
    // or starts drawing them; what the coalescing timer does when it fires.
    void refreshPreview();
    // Called with the message when a save fails.
    std::function<void(const QString&)> showError;

    // Fits the dialog into `room` (the screen's available area less the
    // frame): where its full size does not fit, the preview shrinks and the
    // controls scroll, the buttons under them always in view.
    void fitInto(const QSize& room);

    // Escape and Close stop a file being made rather than leave it running unseen.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void namePreview();
    void buildButtons(QHBoxLayout* row);
    void buildJobRow(QVBoxLayout* column);
    // Refuses a sheet that cannot be made, and paints the preview again soon:
    // once a burst of changes has ended.
    void settingsChanged();
    // The same, when the exercises themselves change and so their pictures.
    void exercisesChanged();
    void drawPreviewPictures();
    void previewPicturesDrawn();
    void paintPreview(QPrinter* printer);
    void savePdfClick();
    void printClick();
    // Runs `work` off the window's thread, `busy` saying what it does, and
    // `report` with how it ended.
    void runJob(const QString& busy, FileJob::Work work,
                std::function<void(FileJob::Outcome, const QString&)> report);
    void enableFileButtons();
    void showStatus(const QString& text);

    std::array<Exercise, instrumentCount> m_bases;
    QScrollArea* m_controlsArea = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    std::vector<QPushButton*> m_fileButtons;
    QFileDialog* m_saveDialog = nullptr;
    // The preview paints through its printer; printing has one of its own,
    // so that the preview can be painted while a print runs.
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_printing;
    // After the printer it prints on, so that it ends first.
    FileJob m_job;
    std::function<void(FileJob::Outcome, const QString&)> m_report;

    QTimer m_previewTimer;
    // The preview's pictures of the set's exercises, when not stale.
    std::vector<QImage> m_pictures;
    bool m_picturesStale = true;
    // From the start of their drawing until they are taken.
    bool m_picturesDrawing = false;
    // The thread they are drawn on, which ends with the dialog.
    QThreadPool m_previewThread;
    QFutureWatcher<std::vector<QImage>> m_drawing;
    // Set to stop the drawing of pictures that a later change made stale.
    std::shared_ptr<std::atomic_bool> m_stopDrawing;
};
