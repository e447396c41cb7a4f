#pragma once

#include <QObject>

// The picture as drawThermometer draws it, with the parts it copies from
// drawings made once, against the same picture drawn by the canvas's
// general routines alone, pixel for pixel over the settings' ranges.
class GeneralRoutinesTest : public QObject {
    Q_OBJECT
private slots:
    void samePixels_data();
    void samePixels();
    void samePixelsOnOtherCanvases_data();
    void samePixelsOnOtherCanvases();
};
