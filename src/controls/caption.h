#pragma once

#include <QString>

#include <initializer_list>

class QLabel;

// Widens a label that shows a setting to its whole text when the text is wider
// than the label; its height and position stay, and it never narrows.
void fitToText(QLabel* label);
void fitToText(std::initializer_list<QLabel*> labels);

// A caption that shows a setting: its fixed prefix and the value in decimal,
// never clipped by the label.
void showValue(QLabel* label, const QString& prefix, int value);
