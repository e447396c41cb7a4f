#pragma once

#include "canvas/textmeasure.h"
#include "cylinder/cylinderpage.h"

#include <QObject>
#include <QSignalSpy>

#include <functional>
#include <memory>

class QComboBox;
class QFontDialog;
class QLabel;
class QScrollBar;

// The cylinder page driven through its own controls, set up as the main
// window sets it up at start.
class CylinderPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void constructorDrawsNothing();
    void designTexts_data();
    void designTexts();
    void designBars_data();
    void designBars();
    void designLists_data();
    void designLists();
    void tabOrder();
    void barCaptions_data();
    void barCaptions();
    void keyboardStepsBars();
    void listsAndBoxRedraw_data();
    void listsAndBoxRedraw();
    void listIndexFromCodeRaisesNothing();
    void heightBelowLevelPullsLevelDown();
    void majorStartFollowsMinorCount();
    void minorCountBelowMajorStart();
    void bottomNumberingFollowsHeight();
    void backToTopNumbering();
    void swatch_data();
    void swatch();
    void hidingLiquidKeepsLevel();
    void fontCancelKeepsFontAndRedraws();
    void fontOkMovesNumbers();
    void copySizeFollowsCylinder();
    void colourListOffersStandardColours();
    void colourPickedColoursNumbers_data();
    void colourPickedColoursNumbers();
    void colourCancelledChangesNothing();
    void readingAfterEveryRedraw();
    void randomReading_data();
    void randomReading();
    void randomLevelsStayInTheCylinder();

private:
    template <typename T>
    T* control(const char* name) const;
    QScrollBar* bar(const char* name) const;
    QLabel* label(const char* name) const;
    QComboBox* list(const char* name) const;
    // Runs `answer` on the font dialog once it is open, and notes that it opened.
    void answerFontDialog(const std::function<void(QFontDialog*)>& answer);
    // Opens the font dialog with the Font button, picks `colour` from its list
    // and closes it with the button of `role` (Ok or Cancel).
    void pickColour(const QString& colour, int role);
    // The number box of "40", the first number at the defaults, in the number font.
    QRect firstNumberBox() const;
    // The colour list as the dialog showed it when it last opened.
    QStringList m_listedColours;
    QString m_colourShown;

    std::unique_ptr<TextMeasure> m_fsize;
    std::unique_ptr<CylinderPage> m_page;
    std::unique_ptr<QSignalSpy> m_redraws;
    bool m_dialogOpened = false;
};
