/*
 * Runs one piece of work at a time on a single pool thread. start() launches it under a watch that
 * passes on drawn pictures as progress and is handed the cancel flag. jobEnded() then signals the
 * outcome.
 */
#include "filejob.h"

#include "exercise/picturewatch.h"

#include <QtConcurrent/QtConcurrentRun>

FileJob::FileJob(QObject* parent) : QObject(parent)
{
    m_thread.setMaxThreadCount(1);
    connect(&m_watcher, &QFutureWatcher<Result>::progressValueChanged, this,
            [this](int drawn) { emit progressed(drawn, m_pictures); });
    connect(&m_watcher, &QFutureWatcher<Result>::finished, this, &FileJob::jobEnded);
}

FileJob::~FileJob()
{
    // The work reads this object's members, so it must end before they are destroyed.
    m_cancelled = true;
    m_watcher.waitForFinished();
}

bool FileJob::start(Work work, int pictures)
{
    if (m_running)
        return false;
    m_running = true;
    m_cancelled = false;
    m_pictures = pictures;
    m_watcher.setFuture(QtConcurrent::run(&m_thread, [this, work = std::move(work)](QPromise<Result>& promise) {
        promise.setProgressRange(0, m_pictures);
        const PictureWatch watch([&promise](int drawn) { promise.setProgressValue(drawn); }, m_cancelled);
        try {
            const QString reason = work();
            promise.addResult(Result{reason.isEmpty() ? Outcome::Done : Outcome::Failed, reason});
        } catch (const PicturesCancelled&) {
            promise.addResult(Result{Outcome::Cancelled, {}});
        }
    }));
    return true;
}

void FileJob::cancel()
{
    m_cancelled = true;
}

void FileJob::jobEnded()
{
    // Cleared before the signal so that a slot on finished() can start the next job, whose future
    // replaces this one.
    m_running = false;
    const Result result = m_watcher.result();
    emit finished(result.outcome, result.reason);
}
