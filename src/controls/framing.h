#pragma once

#include "canvas/types.h"

class QFrame;

// "Times New Roman", 16 pixels, bold: the font of the main window and its controls.
TFont windowFont();

// The khaki frame around a picture: 2 pixels of panel colour inside a 1-pixel
// raised bevel, so that the image inside it sits at (3, 3).
void makeFramePanel(QFrame* panel);
