#pragma once

#include "canvas/canvas.h"
#include "canvas/textmeasure.h"
#include "cylinder/cylinderrenderer.h"

#include <QObject>

#include <memory>

class Picture;

// The cylinder picture from plain inputs, on a bitmap of the page image's size.
class CylinderRendererTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void tickRows_data();
    void tickRows();
    void lastTickRow_data();
    void lastTickRow();
    void tickLengths_data();
    void tickLengths();
    void numbers_data();
    void numbers();
    void noNumbersWhenNarrow_data();
    void noNumbersWhenNarrow();
    void liquidBody_data();
    void liquidBody();
    void meniscusRisesAlongWalls_data();
    void meniscusRisesAlongWalls();
    void liquidStaysInsideWalls_data();
    void liquidStaysInsideWalls();
    void clippedMeniscusAboveOpenTop();
    void noLiquidWhenHidden();
    void wallsAndOpenEnds();
    void leavesBlackPenAndWhiteBrush();
    void redrawForgetsEarlierPicture();
    void readings_data();
    void readings();
    void keys_data();
    void keys();
    void keysAgreeWithThePixels_data();
    void keysAgreeWithThePixels();
    void readingFollowsTheLevel_data();
    void readingFollowsTheLevel();

private:
    const TBitmap& draw(const CylinderInputs& in);
    // The cell box of a number drawn on row y of a cylinder of width w.
    QRect numberBox(int w, int y, const QString& text) const;
    bool openEnd(const Picture& picture, const CylinderInputs& in, int y, int tickRow, const QString& number) const;

    std::unique_ptr<TBitmap> m_bitmap;
    std::unique_ptr<TextMeasure> m_fsize;
};
