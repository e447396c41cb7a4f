#pragma once

#include "canvas/textmeasure.h"

#include <QObject>

#include <memory>

// The liquid's fill against the plain border fill from the pixel below the
// surface next to the left wall, pixel for pixel over the settings' ranges.
class LiquidTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void sameAsBorderFill_data();
    void sameAsBorderFill();

private:
    std::unique_ptr<TextMeasure> m_fsize;
};
