/*
 * Qt Test runs these private slots one by one to check how a thermometer is drawn and read. A slot
 * with a partner of the same name plus _data runs once per row of the table that partner fills
 * beforehand; one without, such as noLiquidWhenHidden, runs once.
 */
#pragma once

#include "thermometer/thermometerrenderer.h"

#include <QObject>

// The thermometer picture, its reading and its key from plain inputs.
class ThermometerRendererTest : public QObject {
    Q_OBJECT
private slots:
    void tickRows_data();
    void tickRows();
    void ticksOverTheRanges_data();
    void ticksOverTheRanges();
    void fahrenheitBesideCelsius_data();
    void fahrenheitBesideCelsius();
    void numbersWholeAndInPlace_data();
    void numbersWholeAndInPlace();
    void liquidTop_data();
    void liquidTop();
    void noLiquidWhenHidden();
    void glassAroundTheBore();
    void readingAgainstPictureReader_data();
    void readingAgainstPictureReader();
    void readings_data();
    void readings();
    void keys_data();
    void keys();
    void randomReadingsInsideTheScale_data();
    void randomReadingsInsideTheScale();
    void printScaleDrawsTheSameBlocks_data();
    void printScaleDrawsTheSameBlocks();
    void leavesBlackPenAndWhiteBrush();
    void redrawForgetsEarlierPicture();
};
