#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>

// A file made off the window's thread, so that the window answers while the
// file's pictures are drawn and it is written. The pictures drawn are the
// job's progress; a cancel stops it at its next picture, before its file is
// touched, and a file already being written by then is finished.
class FileJob : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Done, Failed, Cancelled };
    // Makes the file on the job's thread: the reason it failed, empty when it succeeded.
    using Work = std::function<QString()>;

    explicit FileJob(QObject* parent = nullptr);
    // Cancels a job still running and waits for it to end.
    ~FileJob() override;

    // Runs `work`, which draws `pictures` pictures; false (and nothing run)
    // while the last job has not ended.
    bool start(Work work, int pictures);
    // From start() until finished() is emitted.
    bool running() const { return m_running; }
    void cancel();

signals:
    void progressed(int drawn, int pictures);
    void finished(FileJob::Outcome outcome, const QString& reason);

private:
    struct Result {
        Outcome outcome;
        QString reason;
    };
    void jobEnded();

    // The job's thread, which ends with the job's owner, and with it the
    // fonts its pictures were drawn in.
    QThreadPool m_thread;
    QFutureWatcher<Result> m_watcher;
    std::atomic_bool m_cancelled = false;
    bool m_running = false;
    int m_pictures = 0;
};
