#pragma once

// Files that are not regular files, and a disk that fills up, made in a test's
// own temporary folder: never the system's /dev nodes or its disks.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

inline QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A test's fixture file; a test using it fails when it cannot be written.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry of `folder`, hidden ones too, by name.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The character devices of Linux's memory driver: one that takes everything,
// one that is always full.
constexpr unsigned nullDevice = 3;
constexpr unsigned fullDevice = 7;
constexpr unsigned memoryDriver = 1;

// A private device node at `path` of the memory driver's device `minor`; false
// when the system does not let this process make one (only root may).
inline bool makeDeviceNode(const QString& path, unsigned minor)
{
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(memoryDriver, minor)) == 0;
}

inline bool makeFifo(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The kind of file at `path`, links not followed: S_IFREG, S_IFCHR, S_IFIFO,
// S_IFLNK...; 0 when there is none.
inline mode_t fileKind(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

inline struct stat fileStatus(const QString& path)
{
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A folder on a file system of its own, as small as `bytes`, for as long as
// the guard lives: it can be filled as a full disk is without filling any
// other. Only root may mount one; mounted() says whether it could.
class SmallDisk {
public:
    SmallDisk(const QString& path, qint64 bytes) : m_path(path)
    {
        QDir().mkpath(path);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        m_mounted = mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Takes every block left with the file `name`, so that the next write
    // anywhere on the disk fails as it does on a full one.
    bool fill(const QString& name) const
    {
        QFile filler(QDir(m_path).filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

// Files may grow to only `bytes` while the guard lasts, as under `ulimit -f`:
// a write beyond fails with "File too large" instead of a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
