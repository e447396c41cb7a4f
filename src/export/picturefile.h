#pragma once

#include <QString>

class QImage;

// `path` as a picture file's name: ".png" appended unless it already ends so
// (in any case).
QString pngFileName(const QString& path);

// Writes `picture` as a PNG file at `path`, its resolution included. The file
// is written where `path` points, as saveFile() writes, with the same answer.
QString savePng(const QImage& picture, const QString& path);
