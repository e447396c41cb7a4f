#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links that lead to links: as many as the system itself follows.
constexpr int maxLinks = 40;

const QString standardOutputName = QStringLiteral("-");

// All of `bytes` written to `file`, however many writes it takes: false when
// one fails, and the file's error says why.
bool writeAll(QFileDevice& file, const char* bytes, qint64 size)
{
    // A short write is retried for the rest: the system gives its reason
    // only for a write that writes nothing.
    for (qint64 written = 0; written < size;) {
        const qint64 count = file.write(bytes + written, size - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// The file as a content's writer sees it: every write writes all it is given
// or fails, and the first failure is kept. A writer that ignores a write's
// result (Qt's PDF writer does) then cannot leave a file cut short that
// looks whole.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QFileDevice& file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    QString failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* bytes, qint64 size) override
    {
        if (!m_failure.isEmpty())
            return -1;
        if (writeAll(m_file, bytes, size))
            return size;
        m_failure = m_file.errorString();
        setErrorString(m_failure);
        return -1;
    }

private:
    QFileDevice& m_file;
    QString m_failure;
};

// A failure on the way (a full disk, a file too large) outweighs what the
// content's writer made of it.
QString writeContent(QFileDevice& file, const ContentWriter& write)
{
    WholeWrites device(file);
    const QString reason = write(device);
    return device.failure().isEmpty() ? reason : device.failure();
}

// Gives the new file the earlier one's owner and group where the user may,
// else the group alone where the user belongs to it; a file the user may give
// neither stays the user's own, as any new file is.
bool giveOwner(int descriptor, const struct stat& earlier)
{
    return fchown(descriptor, earlier.st_uid, earlier.st_gid) == 0
        || fchown(descriptor, static_cast<uid_t>(-1), earlier.st_gid) == 0;
}

void keepModeAndOwner(int descriptor, const struct stat& earlier)
{
    giveOwner(descriptor, earlier);
    // After the owner, whose change clears the set-id bits.
    fchmod(descriptor, earlier.st_mode & 07777);
}

// The regular file at `path` (none, or `earlier`) replaced whole by a new one.
QString replaceFile(const QString& path, const struct stat* earlier, const ContentWriter& write)
{
    QSaveFile file(path);
    // Unbuffered, so that a failed write reports the system's reason (a full
    // disk, say) rather than failing later, unexplained, in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (earlier)
        keepModeAndOwner(file.handle(), *earlier);
    if (const QString reason = writeContent(file, write); !reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

// Writes through a descriptor that this writes and closes.
QString writeDescriptor(int descriptor, const ContentWriter& write, QFileDevice::FileHandleFlags flags)
{
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, flags))
        return file.errorString();
    return writeContent(file, write);
}

// A device or a pipe, written as it is. Opened without waiting, so that a
// pipe nobody reads from is refused at once; written then with waiting, as a
// reader takes its time.
QString writeInPlace(const QString& path, bool isPipe, const ContentWriter& write)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (isPipe && errno == ENXIO)
            return QCoreApplication::translate("SafeFile", "No program is reading from the pipe");
        return qt_error_string(errno);
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return writeDescriptor(descriptor, write, QFileDevice::AutoCloseHandle);
}

// What the symbolic link at `path` holds, as it holds it; empty when `path`
// is no link.
QString linkText(const QString& path)
{
    char text[PATH_MAX];
    const ssize_t size = readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return size > 0 ? QFile::decodeName(QByteArray(text, size)) : QString();
}

// The file a chain of symbolic links leads to, which need not exist yet. A
// link's relative target starts from the folder the link really is in, as
// the system takes it: "../sheet.pdf" in a linked folder leaves the folder
// linked to, not the link's.
QString linkEnd(QString path)
{
    for (int depth = 0; depth < maxLinks; ++depth) {
        const QString target = linkText(path);
        if (target.isEmpty())
            break;
        path = QDir(QDir(QFileInfo(path).path()).canonicalPath()).filePath(target);
    }
    return path;
}

} // namespace

QString saveFile(const QString& path, const ContentWriter& write)
{
    if (path == standardOutputName)
        return writeDescriptor(STDOUT_FILENO, write, QFileDevice::DontCloseHandle);
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) {
        // A new file, or the one a dangling link names; any other failure
        // (a folder that is a file, a name too long) is the system's to tell.
        return errno == ENOENT ? replaceFile(linkEnd(path), nullptr, write) : qt_error_string(errno);
    }
    if (S_ISREG(target.st_mode))
        return replaceFile(linkEnd(path), &target, write);
    if (S_ISDIR(target.st_mode))
        return qt_error_string(EISDIR);
    if (S_ISSOCK(target.st_mode))
        return QCoreApplication::translate("SafeFile", "It is a socket, which takes no file");
    return writeInPlace(path, S_ISFIFO(target.st_mode), write);
}

QString saveBytes(const QByteArray& bytes, const QString& path)
{
    return saveFile(path, [&bytes](QIODevice& file) { return file.write(bytes) < 0 ? file.errorString() : QString(); });
}

bool isStandardOutput(const QString& path)
{
    if (path == standardOutputName)
        return true;
    struct stat target {};
    struct stat output {};
    return ::stat(QFile::encodeName(path).constData(), &target) == 0 && fstat(STDOUT_FILENO, &output) == 0
        && target.st_dev == output.st_dev && target.st_ino == output.st_ino;
}
