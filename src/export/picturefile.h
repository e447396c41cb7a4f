#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// `path` as a picture file's name: ".png" appended unless it already ends so
// (in any case).
QString pngFileName(const QString& path);

// Writes `bytes` as the whole file at `path`. The file is written to a
// temporary file beside it and then renamed over it, so a failed write leaves
// any earlier file at `path` as it was and nothing half-written. Returns the
// system's reason for a failure, empty on success.
QString saveBytes(const QByteArray& bytes, const QString& path);

// Writes `picture` as a PNG file at `path`, its resolution included. The file
// is written as saveBytes() writes, with the same answer.
QString savePng(const QImage& picture, const QString& path);
