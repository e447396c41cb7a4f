/*
 * Watches a dialog's window state through an event filter and restores it when it is minimised
 * while modal. The restoring waits for the next turn of the event loop. The dialog owns the
 * filter, so nothing has to be removed.
 */
#include "modalsight.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace {

class ModalSight : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QDialog*>(watched);
        if (event->type() == QEvent::WindowStateChange && dialog->isMinimized() && dialog->isModal())
            // Restored from the window manager's own change, not inside it.
            QTimer::singleShot(0, dialog, [dialog] {
                // The state may have changed since the timer was set, so a dialog closed or
                // restored meanwhile is left alone. With the dialog as its context, the timer is
                // dropped if the dialog is destroyed first.
                if (dialog->isMinimized() && dialog->isVisible()) {
                    dialog->showNormal();
                    dialog->raise();
                    dialog->activateWindow();
                }
            });
        return false;
    }
};

} // namespace

void keepInSightWhileModal(QDialog* dialog)
{
    dialog->installEventFilter(new ModalSight(dialog));
}
