#pragma once

#include <QString>

#include <functional>

class QScrollBar;
class QWidget;

// What a screen reader says of the window's controls. Qt names a drop-down list
// by the item it shows, gives a scroll bar's raw position as its value, lists
// hidden buttons and takes a picture for an unnamed filler; these give the
// controls the names, values and roles a reader needs.

// The name of a setting from its caption: the caption up to the colon that
// introduces its value ("Ruler Length: " gives "Ruler Length").
QString nameFromCaption(const QString& caption);

// Names `control` for screen readers. A drop-down list keeps its shown item
// as its value and its text; a scroll bar (TScrollBar) its spoken value.
void setAccessibleControlName(QWidget* control, const QString& name);

// A value as a screen reader hears it: the number, in the unit the words
// give it, and the words ("32.9 mL").
struct SpokenValue {
    double number = 0;
    QString text;
};

// Makes screen readers hear the scroll bar `bar` (a TScrollBar) at a
// position as `valueAt` says it, in the words of its caption or of what the
// picture then reads, rather than as the raw position. Without it a bar is
// heard by its position, which is then what its caption says.
void setSpokenValue(QScrollBar* bar, std::function<SpokenValue(int position)> valueAt);

// Leaves the hidden `control` out of what screen readers find: a button that
// only carries a command, which no user can reach.
void hideFromScreenReaders(QWidget* control);

// Makes screen readers take the label `label` for a link, named by its text;
// their press action gives it a Space key, which the label acts on as on a click.
void setAccessibleLink(QWidget* label);

// Makes screen readers describe the picture `image` (a TImage) as `describe`
// says when they ask, so that the description is always the picture's as it
// stands and costs nothing while no reader asks.
void setPictureDescription(QWidget* image, std::function<QString()> describe);

// Tells screen readers that the picture `image` and the scroll bar `bar`
// (either may be null) now say something else: the picture's reading changed.
void announceReadingChange(QWidget* image, QScrollBar* bar);

// Gives the picture `image` (a TImage) the text it shows, which screen readers
// then take for a text and read: a picture of text is only pixels to them.
void setPictureText(QWidget* image, const QString& text);

// Makes screen readers take images (TImage) for pictures, named by their
// accessible name and described by their accessible description, and hear
// lists (TComboBox) and scroll bars (TScrollBar) as above. Each of these
// controls calls it as it is made, before a reader can ask for it.
void installAccessibleControls();
