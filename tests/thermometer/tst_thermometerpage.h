/*
 * Declares a Qt Test class that holds a page and two spies on it, which init makes and cleanup
 * destroys around each test and data row, with helpers that find controls by name and work them.
 */
#pragma once

#include "thermometer/thermometerpage.h"

#include <QObject>
#include <QSignalSpy>

#include <functional>
#include <memory>

class QComboBox;
class QFontDialog;
class QLabel;
class QScrollBar;

// The thermometer page driven through its controls.
class ThermometerPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUp();
    void cascades_data();
    void cascades();
    void oneRedrawPerChange_data();
    void oneRedrawPerChange();
    void levelKeysMoveTheLiquidAsTheThumb();
    void pictureAndReadingFollowTheControls_data();
    void pictureAndReadingFollowTheControls();
    void newRandomReading_data();
    void newRandomReading();
    void largeFontKeepsTheWholePicture();
    void fontChoice_data();
    void fontChoice();

private:
    // Defined in the source file, so it can be used only there.
    template <typename T>
    T* control(const char* name) const;
    QScrollBar* bar(const char* name) const;
    QComboBox* list(const char* name) const;
    QLabel* label(const char* name) const;
    // Runs "bar=value", "list:text" (the user's choice of an item) or "button" (a click).
    void runStep(const QString& step);
    QStringList items(const char* name) const;
    // Queues the answer to a font dialog; call it before the click that opens one.
    void answerFontDialog(const std::function<void(QFontDialog*)>& answer);

    std::unique_ptr<ThermometerPage> m_page;
    std::unique_ptr<QSignalSpy> m_redraws;
    std::unique_ptr<QSignalSpy> m_readings;
};
