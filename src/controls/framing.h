#pragma once

#include "canvas/types.h"

#include <QPalette>

#include <initializer_list>

class QFrame;
class QWidget;

// "Times New Roman", 16 pixels, bold: the font of the main window and its controls.
TFont windowFont();

// The khaki frame around a picture: 2 pixels of panel colour inside a 1-pixel
// raised bevel, so that the image inside it sits at (3, 3).
void makeFramePanel(QFrame* panel);

// Gives the text that `widget` and its children draw in `roles` the light
// theme's black, active or not, for a widget on one of the window's fixed light
// backgrounds: a dark or high-contrast theme's light text would barely show on
// them. Disabled text keeps the theme's colour.
void keepTextDark(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles = {QPalette::WindowText});
