#pragma once

#include <QString>

class QComboBox;
class QWidget;

// What a screen reader says of the window's controls. Qt names a drop-down list
// by the item it shows, and a picture is an unnamed filler to it; these give
// them the names and roles a reader needs.

// The name of a setting from its caption: the caption up to the colon that
// introduces its value ("Ruler Length: " gives "Ruler Length").
QString nameFromCaption(const QString& caption);

// Names `control` for screen readers; a drop-down list keeps its shown item as its value.
void setAccessibleControlName(QWidget* control, const QString& name);

// Gives the picture `image` (a TImage) the text it shows, which screen readers
// then read from it as a text: a picture of text is only pixels to them.
void setPictureText(QWidget* image, const QString& text);

// Makes screen readers take images (TImage) for pictures, named by their
// accessible name and described by their accessible description.
void installAccessiblePictures();
