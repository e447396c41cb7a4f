#pragma once

class QWidget;

// Ends the process with status 0 as soon as `window`'s first paint has been
// painted and flushed, or with status 3 if it has not painted within ten seconds.
void exitAfterFirstPaint(QWidget* window);
