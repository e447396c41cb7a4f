/*
 * Declares the Qt Test slots for the caliper's picture and answer key; a slot whose name ends in
 * _data supplies the rows for the test it is named after.
 */
#pragma once

#include <QObject>

class CaliperRendererTest : public QObject {
    Q_OBJECT
private slots:
    void defaultPicture();
    void rangeEnds_data();
    void rangeEnds();
    void marginStaysWhite_data();
    void marginStaysWhite();
    void legibleCoincidence_data();
    void legibleCoincidence();
    void readerAgreesWithKey_data();
    void readerAgreesWithKey();
    void zeroErrorShiftsTheScales();
    void statusTexts_data();
    void statusTexts();
    void keyReadsToTheLeastCount();
    void randomReadingsStayOnTheScale_data();
    void randomReadingsStayOnTheScale();
};
