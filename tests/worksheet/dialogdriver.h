#pragma once

#include "app/tscalec.h"
#include "app/worksheetdialog.h"

#include <QAction>
#include <QTimer>

#include <functional>

// Opens the worksheet dialog of `window` from the menu item `action`, runs
// `drive` in it while it shows, then closes it. False if it never showed.
inline bool driveWorksheetDialog(TScalec& window, QAction* action, const std::function<void(WorksheetDialog*)>& drive)
{
    WorksheetDialog* dialog = window.worksheetDialog();
    bool driven = false;
    QTimer::singleShot(0, dialog, [&] {
        drive(dialog);
        driven = true;
        dialog->reject();
    });
    action->trigger();
    return driven;
}
