#pragma once

#include <QString>

class QImage;

// `path` as a picture file's name: ".png" appended unless it already ends so
// (in any case).
QString pngFileName(const QString& path);

// Writes `picture` as a PNG file at `path`, its resolution included. The file
// is written whole to a temporary file beside it and then renamed over it, so
// a failed save leaves any earlier file at `path` as it was and nothing
// half-written. Returns the system's reason for a failure, empty on success.
QString savePng(const QImage& picture, const QString& path);
