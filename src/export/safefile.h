#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes a file's whole content to the device it is given: empty when it
// wrote it all, else why it could not. Each of the device's writes writes all
// it is given or fails.
using ContentWriter = std::function<QString(QIODevice&)>;

// Writes the file that `path` points to with `write`, and only that file:
// - a regular file, or none yet: the content goes to a new file beside it,
//   which then takes its place with the earlier file's mode and, where the
//   user may give it, its owner and group. A failure leaves the earlier file
//   as it was and nothing half-written.
// - a symbolic link: the file it leads to is written so; the link stays.
// - a device or a pipe: written in place, as any program writes to one. A
//   pipe that no program reads from is refused rather than waited on.
// - a socket or a folder: refused.
// "-" is the standard output, written in place whatever it is.
// A write that fails on the way fails the whole, whatever `write` says.
// Returns the reason for a failure, empty on success.
QString saveFile(const QString& path, const ContentWriter& write);

// Writes `bytes` as the whole file at `path`, as saveFile() writes.
QString saveBytes(const QByteArray& bytes, const QString& path);

// True when `path` is "-" or names the file that the standard output is
// open on, so that nothing else is to be printed there.
bool isStandardOutput(const QString& path);
