#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <vector>

class QImage;
class QThreadPool;

// A picture of at most 256 colours as one byte a pixel, row by row, each the
// index of its colour in `colours`, the colours in the order they are first
// met. The PNG files and the PDF's images both hold this form, packed.
struct PalettePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<QRgb> colours;
    bool translucent = false; // the colours' alpha is to be kept
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;

    // The fewest bits a pixel that hold every index: 1, 2, 4 or 8.
    int bitDepth() const;
    // The indices packed at bitDepth(), the first pixel of a byte in its
    // highest bits, each row starting on a new byte: as PNG and PDF images
    // hold indices.
    QByteArray packedRows() const;
    qsizetype packedRowBytes() const;
};

// The palette form of `picture`; none for a null picture, one with more than
// 256 colours or one whose pixels are not one 32-bit colour each.
std::optional<PalettePicture> palettePicture(const QImage& picture);

// `picture` as a PNG file's bytes, its resolution included (pHYs). A picture
// of 256 colours or fewer is written with a palette of its colours in the
// order they first appear, row by row: smaller and quicker to encode than
// true colour, and decoded it gives every pixel back exactly. A picture with
// more colours is written as it is. Empty for a null picture.
QByteArray encodePng(const QImage& picture);
// The PNG file of a palette picture, as encodePng gives it for its image.
QByteArray encodePng(const PalettePicture& picture);

// `picture` in the file format Qt's writer names `format` ("PNG", "BMP"), as
// that writer makes it; empty if it cannot.
QByteArray qtEncoded(const QImage& picture, const char* format);

// encodePng of each picture, in their order, spread over the threads of
// `pool` (by default the application's, one per core). Each picture's bytes
// are those encodePng gives it alone, whatever the number of threads.
std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures);
std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures, QThreadPool& pool);
