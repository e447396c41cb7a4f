/*
 * Declares the Qt Test slots for a caliper page; Qt Test runs init before and cleanup after each
 * test function, and the tests share one page pointer.
 */
#pragma once

#include <QObject>

class CaliperPage;

class CaliperPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnItsDefaults();
    void everyControlRedraws_data();
    void everyControlRedraws();
    void zeroErrorKeepsTheReadingOnTheScale_data();
    void zeroErrorKeepsTheReadingOnTheScale();
    void leastCountKeepsTheLength_data();
    void leastCountKeepsTheLength();
    void imageTakesThePictureSize();
    void numberFont();
    void newRandomReading();

private:
    CaliperPage* page = nullptr;
};
