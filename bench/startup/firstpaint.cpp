#include "firstpaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

constexpr int paintedStatus = 0;
constexpr int neverPaintedStatus = 3;
constexpr int watchdogMs = 10000;

// Sees the window's first paint event; the exit is queued so that it runs
// after the whole widget tree has been painted and flushed, not before.
class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] { std::_Exit(paintedStatus); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void exitAfterFirstPaint(QWidget* window)
{
    window->installEventFilter(new FirstPaintWatcher(window));
    QTimer::singleShot(watchdogMs, [] { std::_Exit(neverPaintedStatus); });
}
