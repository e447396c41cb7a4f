#pragma once

#include "canvas/answerkey.h"
#include "canvas/textmeasure.h"
#include "controls/randomsource.h"
#include "exercise/exercise.h"
#include "export/dragselection.h"
#include "export/picturecopier.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>

#include <array>

#include <functional>

class BalancePage;
class CaliperPage;
class CylinderPage;
class HelpWindow;
class QAction;
class QActionGroup;
class QFileDialog;
class QLabel;
class QMenu;
class QScrollBar;
class QTabWidget;
class RulerPage;
class Taboutboxp;
class QPushButton;
class QuizButtons;
class ThermometerPage;
class TImage;
class WorksheetDialog;

// Where a window of size `window` goes in the screen's available `area`: in its
// middle, but never above or left of it, so that a window larger than the area
// keeps its title bar and menu on the screen.
QPoint placedTopLeft(QSize window, const QRect& area);

// The size of a window whose contents ask for `natural`, where `room` is what
// the screen leaves it inside its frame: `natural` where it fits, or else
// bounded by `room`, the pages scrolling inside, and a scroll bar of
// thickness `scrollBar` wider or higher where the room allows.
QSize fittedWindowSize(QSize natural, QSize room, int scrollBar);

// The main window: the notebook of the pages, the menus and the start-up
// state of the pages.
class TScalec : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int pageCount = 5;

    // New random readings draw their numbers from `random`.
    explicit TScalec(QWidget* parent = nullptr, RandomSource random = systemRandom());
    ~TScalec() override;

    QTabWidget* TabbedNotebook1 = nullptr;
    RulerPage* rulerPage = nullptr;
    CylinderPage* cylinderPage = nullptr;
    BalancePage* balancePage = nullptr;
    ThermometerPage* thermometerPage = nullptr;
    CaliperPage* caliperPage = nullptr;

    QMenu* File1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* CopyPrint1 = nullptr;
    QAction* SavePicture1 = nullptr;
    QAction* MakeWorksheet1 = nullptr;
    QAction* ExportQuiz1 = nullptr;
    // Checked: ruler copies carry the resolution that prints them true to scale.
    QAction* TrueScale1 = nullptr;
    QAction* NewRandom1 = nullptr;
    QAction* CopyAnswer1 = nullptr;
    // File > "Reading Rule": how finely the keys read the pictures, one rule
    // checked. The inch ruler keeps a rule of its own, "Nearest Mark" until
    // one is chosen while it shows; every other picture shares the other,
    // "Tenth of a Division" at start. "Nearest Mark" is offered for the inch
    // ruler only.
    QMenu* ReadingRule1 = nullptr;
    QActionGroup* readingRules = nullptr;
    QAction* TenthRule1 = nullptr;
    QAction* FifthRule1 = nullptr;
    QAction* HalfRule1 = nullptr;
    QAction* NearestMarkRule1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* Help1 = nullptr;
    // "Pondaril Help" (F1): the help window with the ways of using the program.
    QAction* Contents1 = nullptr;
    // The pictures' pop-up menu: "Copy" and "Copy for Print".
    QMenu* copymenu1 = nullptr;
    QAction* Copy2 = nullptr;
    QAction* CopyPrint2 = nullptr;
    // The status bar's text: the short form of the key to the picture of the
    // page showing.
    QLabel* readinglb = nullptr;
    // After the reading on the ruler's page: a warning when the ruler's
    // true-scale copy is wider than a page's text.
    QLabel* widthlb = nullptr;

    // Every copy goes through it, whole pictures and dragged rectangles alike.
    PictureCopier copier;
    // The drag selection shared by the pictures, and its one handler set per picture.
    SelectionState drag;
    DragSelection* rulerimSelection = nullptr;
    DragSelection* minimSelection = nullptr;
    DragSelection* beamimSelection = nullptr;
    DragSelection* thermimSelection = nullptr;
    DragSelection* calimSelection = nullptr;

    // Makes the About window that the first activation and "About" show, when
    // it is first needed: after the first paint, which does not need it. The
    // window it returns is not owned.
    void setAboutBox(std::function<Taboutboxp*()> makeAboutBox) { m_makeAboutBox = std::move(makeAboutBox); }

    // The resolution of the ruler's copies: true scale while TrueScale1 is
    // checked, the screen's otherwise.
    double rulerPixelsPerMetre() const;
    // The rule the picture of the page showing is read by.
    ReadingRule shownRule() const;
    // The key to the picture of the page showing, read by shownRule().
    AnswerKey shownKey() const;
    // Page `page`'s settings as the window reads its picture: by the rule it
    // is read by, the ruler as File > True-Scale Ruler has it.
    Exercise readExercise(int page) const;
    // The key to the picture of page `page`, read as it would be shown.
    AnswerKey pageKey(int page) const;
    // The file dialog of "Save Picture As...", made on first use.
    QFileDialog* saveDialog();
    // Saves the showing page's picture, the rectangle a copy takes, as a PNG file
    // at `path` (".png" appended if missing), drawn at `scale` times the screen's
    // resolution. A failure is shown by showSaveError; nothing else changes.
    bool savePicture(const QString& path, int scale);
    // Called with the message when a save fails; shows an error box unless replaced.
    PictureCopier::ErrorReport showSaveError;
    // The dialog of "Make Worksheet..." and "Export Quiz...", made on first use.
    WorksheetDialog* worksheetDialog();
    // Its buttons for the editable sheet and the quiz banks.
    QuizButtons* quizButtons();
    // Each page's settings as an exercise: the worksheet's bases.
    std::array<Exercise, instrumentCount> pageExercises() const;

signals:
    // Raised once, when the window first becomes the program's active window.
    void activated();

public slots:
    void TabbedNotebook1Change(int NewTab);
    void Copy1Click();
    void copyrbtClick();
    void CopybtClick();
    void copytbbtClick();
    void copythbtClick();
    void calcopybtClick();
    void CopyPrint1Click();
    void SavePicture1Click();
    void MakeWorksheet1Click();
    void ExportQuiz1Click();
    void NewRandom1Click();
    void CopyAnswer1Click();
    void Exit1Click();
    void About1Click();
    void Contents1Click();

protected:
    bool event(QEvent* event) override;
    // Keys the focused control does not take arrive here.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A page's picture as copies and saves take it.
    struct PagePicture {
        TImage* image;
        std::function<QSize()> copySize;
        PictureRecipe recipe;
        // The name the save dialog suggests.
        QString fileName;
    };
    const PagePicture& shownPicture() const;

    void buildMenus();
    void buildNotebook();
    void buildCopying();
    void buildAnswerItems();
    void buildReadingRules();
    // Opens the worksheet dialog on the pages' settings, titled `title`, with
    // `defaultButton` the one Enter presses.
    void openWorksheetDialog(const QString& title, QPushButton* defaultButton);
    // The status bar, which follows each redraw of the page showing, the
    // page, the rule and the true-scale setting.
    void buildStatusBar();
    // Sets the rule of the picture showing: the inch ruler's own, or the
    // one every other picture shares.
    void chooseRule(ReadingRule rule);
    bool inchRulerShown() const;
    // The rule the ruler's picture is read by: the inch ruler keeps its own.
    ReadingRule rulerRule() const;
    // Checks the rule of the picture showing in the menu, and writes its key
    // in the status bar.
    void showReading();
    // Page `page`'s picture for screen readers: its scale and its key.
    QString pictureDescription(int page) const;
    // Tells screen readers that page `page`'s picture and reading bar now say
    // its new key.
    void speakReading(int page);
    // Describes every picture by pictureDescription, and gives the bars that
    // move a picture's mark (the ruler's marker, the liquid levels, the
    // caliper's reading) the picture's reading as their value.
    void speakReadings();
    // The ruler's printed width warning, for the page showing.
    void showWidthWarning();
    // Sizes the window to the screen's available area less a frame of
    // `frame`, and places it in the middle of the area where it first shows.
    void fitToScreen(const QMargins& frame);
    // Once the window manager has framed the window, fits it again if its
    // frame reaches past the screen.
    void fitFrameToScreen();
    // Selects the page whose caption underlines the letter typed; false if none does.
    bool selectPageByLetter(const QKeyEvent& event);
    void FormCreate();
    void FormActivate();

    // Measures the ruler's and the cylinder's numbers in the number font.
    TextMeasure m_fsize;
    // The About window, made on first use; null without a maker.
    Taboutboxp* aboutBox();

    std::array<PagePicture, pageCount> m_pictures;
    // The bar that moves each page's mark, where it has one.
    std::array<QScrollBar*, pageCount> m_readingBars{};
    QFileDialog* m_saveDialog = nullptr;
    HelpWindow* m_helpWindow = nullptr;
    WorksheetDialog* m_worksheetDialog = nullptr;
    QuizButtons* m_quizButtons = nullptr;
    std::function<Taboutboxp*()> m_makeAboutBox;
    Taboutboxp* m_aboutbox = nullptr;
    RandomSource m_random;
    ReadingRule m_rule = ReadingRule::TenthOfDivision;
    ReadingRule m_inchRule = ReadingRule::NearestMark;
    bool m_activated = false;
    // The frame the window was last fitted to the screen with.
    QMargins m_fittedFrame;
};
