/*
 * Keeps a chain of watches for each thread, the newest receiving the pictures and giving way to
 * the outer one when destroyed.
 */
#include "picturewatch.h"

namespace {

thread_local PictureWatch* watching = nullptr;

} // namespace

PictureWatch::PictureWatch(std::function<void(int)> drawn, const std::atomic_bool& cancelled)
    : m_drawn(std::move(drawn)), m_cancelled(cancelled), m_outer(watching)
{
    watching = this;
}

PictureWatch::~PictureWatch()
{
    watching = m_outer;
}

void PictureWatch::pictureDrawn()
{
    PictureWatch* watch = watching;
    if (!watch)
        return;
    // Checked first, so a cancelled picture is never counted.
    if (watch->m_cancelled.load())
        throw PicturesCancelled{};
    watch->m_drawn(++watch->m_count);
}
