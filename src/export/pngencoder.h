#pragma once

#include <QByteArray>

#include <vector>

class QImage;
class QThreadPool;

// `picture` as a PNG file's bytes, its resolution included (pHYs). A picture
// of 256 colours or fewer is written with a palette of its colours in the
// order they first appear, row by row: smaller and quicker to encode than
// true colour, and decoded it gives every pixel back exactly. A picture with
// more colours is written as it is. Empty for a null picture.
QByteArray encodePng(const QImage& picture);

// `picture` in the file format Qt's writer names `format` ("PNG", "BMP"), as
// that writer makes it; empty if it cannot.
QByteArray qtEncoded(const QImage& picture, const char* format);

// encodePng of each picture, in their order, spread over the threads of
// `pool` (by default the application's, one per core). Each picture's bytes
// are those encodePng gives it alone, whatever the number of threads.
std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures);
std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures, QThreadPool& pool);
