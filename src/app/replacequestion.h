#pragma once

class QString;
class QWidget;

// Asks, over `parent`, whether the existing file `path` may be replaced, with
// No as the answer a stray Enter gives. True for Yes.
bool replaceConfirmed(QWidget* parent, const QString& title, const QString& path);
