#pragma once

#include <atomic>
#include <functional>

// Thrown out of exercisePicture() on a watched thread once its job is
// cancelled, so that a writer stops at its next picture, before it has
// touched its file; whatever the writer holds is released as it unwinds.
struct PicturesCancelled {};

// Follows the exercise pictures a long job draws on its own thread, without
// the writers it calls knowing of it: while a watch lives, each picture
// finished on this thread is counted and reported to `drawn`, and one
// finished after `cancelled` is set stops the job (PicturesCancelled).
// Pictures drawn on other threads are neither counted nor stopped.
class PictureWatch {
public:
    PictureWatch(std::function<void(int drawn)> drawn, const std::atomic_bool& cancelled);
    ~PictureWatch();
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;

    // Called by exercisePicture() for every picture it has drawn.
    static void pictureDrawn();

private:
    std::function<void(int)> m_drawn;
    const std::atomic_bool& m_cancelled;
    int m_count = 0;
    PictureWatch* m_outer;
};
