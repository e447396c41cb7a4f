#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QLabel;
class QScrollBar;
class QWidget;

// Widens a control whose caption is its content (a label, a check box, a radio
// button) to the whole caption when the caption is wider than the control; a
// label that wraps its text grows in height instead. Its position stays, and
// it never shrinks.
void fitToText(QWidget* control);
void fitToText(std::initializer_list<QWidget*> controls);

// Widens a label that shows a setting to the widest caption it can show:
// `prefix` followed by any value from `lowest` to `highest`.
void fitToWidestValue(QLabel* label, const QString& prefix, int lowest, int highest);
// The same over the whole range of `bar`.
void fitToWidestValue(QLabel* label, const QString& prefix, const QScrollBar* bar);

// Narrows `neighbour` from its left, keeping its right edge, until `control`
// no longer runs into it; what lies further right stays clear.
void clearOf(const QWidget* control, QWidget* neighbour);

// Moves `neighbour` right, keeping its size, until `control` no longer runs
// into it, with a small gap: for a neighbour that cannot narrow, as a list or
// a button whose own text would be cut.
void moveClearOf(const QWidget* control, QWidget* neighbour);

// Moves `neighbour` right, keeping its size, where what `control` paints
// (its text's ink, not its box) would reach it, until that stands clear with
// a small gap: for a caption whose box may lie under the neighbour as long as
// its letters do not.
void moveClearOfInk(QWidget* control, QWidget* neighbour);

// Moves `control` right, keeping its size, where what it paints would reach
// back onto `neighbour` on its left, until it stands clear with a small gap.
void moveInkClearOf(const QWidget* neighbour, QWidget* control);

// Runs `fit` now and again whenever `page`'s font changes, as it does when the
// page joins its window and takes the window's font.
void fitOnFontChange(QWidget* page, std::function<void()> fit);

// A caption that shows a setting: its fixed prefix and the value in decimal.
// The label was fitted to the widest of them beforehand (fitToWidestValue),
// so a step of a bar measures no text.
void showValue(QLabel* label, const QString& prefix, int value);
