#pragma once

#include <QString>
#include <QtMessageHandler>

struct CommandLine;

// The one line the program ends with when there is no display to show its
// window on, or an empty string while there may be one: DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM or the command line's -display or
// -platform name one.
QString missingDisplayMessage(const CommandLine& line);

// The one line the program ends with when Qt cannot open the display the
// command line and the environment name.
QString unopenedDisplayMessage(const CommandLine& line);

// Lives while QApplication connects to the display. Qt reports a display that
// does not answer in several lines and then aborts; while an opening lives,
// Qt's messages are held back, and a fatal one prints `failure` alone and ends
// the program with status 1. Once the display is open, finish() hands the
// held messages on as Qt would have printed them.
class DisplayOpening {
public:
    explicit DisplayOpening(QString failure);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    void finish();

private:
    QtMessageHandler m_previous = nullptr;
    bool m_finished = false;
};

// From now on, Qt's word that the X11 connection broke (the X server ended or
// went out of reach) ends the program with status 1 and one line of ours that
// names the display, in place of Qt's and Xlib's lines.
void endOnLostDisplay(const CommandLine& line);
