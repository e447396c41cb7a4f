#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links that lead to links: as many as the system itself follows.
constexpr int maxLinks = 40;

const QString standardOutputName = QStringLiteral("-");

// A failure on the way (a full disk, a file too large) outweighs what the
// content's writer made of it, which may not have looked at a write's result.
QString writeContent(QFileDevice& file, const ContentWriter& write)
{
    const QString reason = write(file);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return reason;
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

// The file a chain of symbolic links leads to, which need not exist yet.
QString linkEnd(QString path)
{
    for (int depth = 0; depth < maxLinks && QFileInfo(path).isSymLink(); ++depth)
        path = QFileInfo(path).symLinkTarget();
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

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    // A short write is retried for the rest: the system gives its reason
    // only for a write that writes nothing.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

QString saveBytes(const QByteArray& bytes, const QString& path)
{
    return saveFile(path, [&bytes](QIODevice& file) { return writeAll(file, bytes) ? QString() : file.errorString(); });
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
