#include "pngencoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int paletteSize = 256;

// The colours of a picture as they are met, each with its index: an open
// addressing table twice the size of the largest palette, so that a probe
// rarely goes past its first slot.
class ColourIndex {
public:
    // The colour's index, a new one when it is first met; -1 once the
    // palette is full and the colour is not in it.
    int indexOf(QRgb colour)
    {
        std::uint32_t slot = hash(colour);
        while (m_used[slot]) {
            if (m_colours[slot] == colour)
                return m_indices[slot];
            slot = (slot + 1) % slotCount;
        }
        if (m_table.size() == paletteSize)
            return -1;
        m_used[slot] = true;
        m_colours[slot] = colour;
        m_indices[slot] = static_cast<std::uint8_t>(m_table.size());
        m_table.push_back(colour);
        return m_indices[slot];
    }

    const std::vector<QRgb>& table() const { return m_table; }

private:
    static constexpr std::uint32_t slotCount = 2 * paletteSize;
    static std::uint32_t hash(QRgb colour) { return (colour * 0x9E3779B1u) >> 23; }

    std::array<bool, slotCount> m_used{};
    std::array<QRgb, slotCount> m_colours{};
    std::array<std::uint8_t, slotCount> m_indices{};
    std::vector<QRgb> m_table;
};

bool sameColour(const QRgb* pixels, QRgb colour)
{
    bool same = true;
    for (int i = 0; i < 8; ++i)
        same &= pixels[i] == colour;
    return same;
}

// The picture's pixels as indices into a table of its colours in the order
// they are met; false when it has more than 256 colours. A run of one colour
// along a row, the common case in a drawing, is looked up once.
bool indexColours(const QImage& picture, PalettePicture& out)
{
    out.width = picture.width();
    out.height = picture.height();
    out.indices.resize(static_cast<std::size_t>(out.width) * out.height);
    ColourIndex colours;
    std::uint8_t* indices = out.indices.data();
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb last = row[0];
        int index = colours.indexOf(last);
        if (index < 0)
            return false;
        for (int x = 0; x < out.width; ++x) {
            if (x + 8 <= out.width && sameColour(row + x, last)) {
                std::memset(indices, index, 8);
                indices += 8;
                x += 7;
                continue;
            }
            if (row[x] != last) {
                last = row[x];
                index = colours.indexOf(last);
                if (index < 0)
                    return false;
            }
            *indices++ = static_cast<std::uint8_t>(index);
        }
    }
    out.colours = colours.table();
    out.translucent = picture.format() == QImage::Format_ARGB32;
    out.dotsPerMeterX = picture.dotsPerMeterX();
    out.dotsPerMeterY = picture.dotsPerMeterY();
    return true;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data),
                                                          static_cast<qsizetype>(length));
}

void flushNothing(png_structp)
{
}

// The palette and, for translucent colours, their alpha (tRNS).
void setPalette(png_structp png, png_infop info, const PalettePicture& picture)
{
    std::vector<png_color> palette;
    std::vector<png_byte> alpha;
    for (QRgb colour : picture.colours) {
        palette.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                           static_cast<png_byte>(qBlue(colour))});
        alpha.push_back(static_cast<png_byte>(qAlpha(colour)));
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // Entries past the last translucent one are opaque without being listed.
    while (!alpha.empty() && alpha.back() == 255)
        alpha.pop_back();
    if (picture.translucent && !alpha.empty())
        png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
}

// The palette picture's PNG through libpng, its rows packed as they are. A
// palette's rows are written unfiltered: differences of indices
// predict nothing, and trying each filter on every row is most of the cost of
// writing a PNG. Empty if libpng fails (out of memory).
QByteArray pngOf(const PalettePicture& picture)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    const int depth = picture.bitDepth();
    const QByteArray rows = picture.packedRows();
    const qsizetype rowBytes = picture.packedRowBytes();
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), depth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    setPalette(png, info, picture);
    png_set_pHYs(png, info, static_cast<png_uint_32>(picture.dotsPerMeterX),
                 static_cast<png_uint_32>(picture.dotsPerMeterY), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(rows.constData()) + y * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Pixels stored as one 32-bit colour each, whose colours a palette can hold
// exactly (alpha included).
bool isTrueColour(const QImage& picture)
{
    return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
}

} // namespace

QByteArray qtEncoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(picture);
    return bytes;
}

int PalettePicture::bitDepth() const
{
    if (colours.size() <= 2)
        return 1;
    if (colours.size() <= 4)
        return 2;
    return colours.size() <= 16 ? 4 : 8;
}

qsizetype PalettePicture::packedRowBytes() const
{
    return (qsizetype(width) * bitDepth() + 7) / 8;
}

QByteArray PalettePicture::packedRows() const
{
    const int depth = bitDepth();
    const qsizetype rowBytes = packedRowBytes();
    QByteArray rows(rowBytes * height, '\0');
    auto* out = reinterpret_cast<std::uint8_t*>(rows.data());
    const std::uint8_t* in = indices.data();
    if (depth == 8) {
        std::memcpy(out, in, indices.size());
        return rows;
    }
    const int perByte = 8 / depth;
    for (int y = 0; y < height; ++y, out += rowBytes) {
        for (int x = 0; x < width; ++x, ++in) {
            // The first pixel of a byte in its highest bits.
            const int shift = 8 - depth * (x % perByte + 1);
            out[x / perByte] |= static_cast<std::uint8_t>(*in << shift);
        }
    }
    return rows;
}

std::optional<PalettePicture> palettePicture(const QImage& picture)
{
    PalettePicture palette;
    if (picture.isNull() || !isTrueColour(picture) || !indexColours(picture, palette))
        return std::nullopt;
    return palette;
}

QByteArray encodePng(const PalettePicture& picture)
{
    return pngOf(picture);
}

QByteArray encodePng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (const std::optional<PalettePicture> palette = palettePicture(picture))
        return pngOf(*palette);
    return qtEncoded(picture, "PNG");
}

std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures)
{
    return encodePngs(pictures, *QThreadPool::globalInstance());
}

std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures, QThreadPool& pool)
{
    return QtConcurrent::blockingMapped<std::vector<QByteArray>>(&pool, pictures, [](const QImage& picture) {
        return encodePng(picture);
    });
}
