#include "firstpaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// With PONDARIL_SMAPS_FILE set, copies the process's memory map with each
// mapping's resident size (/proc/self/smaps) to that file, as the first paint
// leaves it: the benchmark's table of where the resident memory goes. The
// copy goes through one static buffer, so that it adds no heap of its own.
void keepMemoryMap()
{
    const char* path = std::getenv("PONDARIL_SMAPS_FILE");
    if (!path || !*path)
        return;
    static char buffer[1 << 16];
    const int map = ::open("/proc/self/smaps", O_RDONLY);
    const int copy = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t got = 0;
    while (map >= 0 && copy >= 0 && (got = ::read(map, buffer, sizeof buffer)) > 0)
        if (::write(copy, buffer, static_cast<std::size_t>(got)) != got)
            break;
    if (map >= 0)
        ::close(map);
    if (copy >= 0)
        ::close(copy);
}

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
            QTimer::singleShot(0, [] {
                keepMemoryMap();
                std::_Exit(paintedStatus);
            });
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
