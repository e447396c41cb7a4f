#pragma once

#include <QObject>

// What the ruler picture reads by each rule, with its unit and accepted range.
class KeyTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void units_data();
    void units();
    void keysAgreeWithThePixels_data();
    void keysAgreeWithThePixels();
};
