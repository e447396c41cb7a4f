#pragma once

#include <QLabel>
#include <QString>

// A caption that shows a setting: its fixed prefix and the value in decimal.
inline void showValue(QLabel* label, const QString& prefix, int value)
{
    label->setText(prefix + QString::number(value));
}
