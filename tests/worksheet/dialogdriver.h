#pragma once

#include "app/tscalec.h"
#include "app/worksheetdialog.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <functional>

// Waits for the save or print that `dialog` runs in the background to end;
// false if it is still running after a minute.
inline bool waitForFileJob(const WorksheetDialog* dialog)
{
    return QTest::qWaitFor([dialog] { return !dialog->fileJobRunning(); }, 60000);
}

// Opens the worksheet dialog of `window` from the menu item `action`, runs
// `drive` in it while it shows, waits for a file it started, then closes it.
// False if it never showed.
inline bool driveWorksheetDialog(TScalec& window, QAction* action, const std::function<void(WorksheetDialog*)>& drive)
{
    WorksheetDialog* dialog = window.worksheetDialog();
    bool driven = false;
    QTimer::singleShot(0, dialog, [&] {
        drive(dialog);
        driven = waitForFileJob(dialog);
        dialog->reject();
    });
    action->trigger();
    return driven;
}
