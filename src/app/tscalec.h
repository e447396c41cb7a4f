#pragma once

#include "canvas/textmeasure.h"
#include "controls/randomsource.h"
#include "export/dragselection.h"
#include "export/picturecopier.h"

#include <QMainWindow>
#include <QString>

#include <array>

class BalancePage;
class CylinderPage;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class RulerPage;
class Taboutboxp;

// The main window: the notebook of the three pages, the menus and the start-up
// state of the pages.
class TScalec : public QMainWindow {
    Q_OBJECT
public:
    // New random readings draw their numbers from `random`.
    explicit TScalec(QWidget* parent = nullptr, RandomSource random = systemRandom());
    ~TScalec() override;

    QTabWidget* TabbedNotebook1 = nullptr;
    RulerPage* rulerPage = nullptr;
    CylinderPage* cylinderPage = nullptr;
    BalancePage* balancePage = nullptr;

    QMenu* File1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* NewRandom1 = nullptr;
    QAction* CopyAnswer1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;
    // The pictures' pop-up menu, with its one item "Copy".
    QMenu* copymenu1 = nullptr;
    QAction* Copy2 = nullptr;
    // The status bar's text: what the picture of the page showing reads.
    QLabel* readinglb = nullptr;

    // Every copy goes through it, whole pictures and dragged rectangles alike.
    PictureCopier copier;
    // The drag selection shared by the three pictures, and its one handler set per picture.
    SelectionState drag;
    DragSelection* rulerimSelection = nullptr;
    DragSelection* minimSelection = nullptr;
    DragSelection* beamimSelection = nullptr;

    // The About window that the first activation and "About" show; not owned.
    void setAboutBox(Taboutboxp* aboutbox) { m_aboutbox = aboutbox; }

signals:
    // Raised once, when the window first becomes the program's active window.
    void activated();

public slots:
    void TabbedNotebook1Change(int NewTab);
    void Copy1Click();
    void copyrbtClick();
    void CopybtClick();
    void copytbbtClick();
    void NewRandom1Click();
    void CopyAnswer1Click();
    void Exit1Click();
    void About1Click();

protected:
    bool event(QEvent* event) override;

private:
    void buildMenus();
    void buildNotebook();
    void buildCopying();
    void buildAnswerItems();
    // The status bar, which each page's redraw tells what its picture reads.
    void buildStatusBar();
    void keepReading(int page, const QString& reading);
    void showReading();
    // Places the window in the middle of the screen, where it first shows.
    void centreOnScreen();
    void FormCreate();
    void FormActivate();

    // Measures the ruler's and the cylinder's numbers in the number font.
    TextMeasure m_fsize;
    Taboutboxp* m_aboutbox = nullptr;
    RandomSource m_random;
    // The latest reading of each page's picture, by page index.
    std::array<QString, 3> m_readings;
    bool m_activated = false;
};
