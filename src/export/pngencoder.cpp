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

// A picture as one byte per pixel, each the index of its colour in `colours`.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<QRgb> colours;
    bool translucent = false; // the colours' alpha is to be kept
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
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
bool indexColours(const QImage& picture, IndexedPicture& out)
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

// The fewest bits per pixel that hold every index.
int bitDepth(std::size_t colours)
{
    if (colours <= 2)
        return 1;
    if (colours <= 4)
        return 2;
    return colours <= 16 ? 4 : 8;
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
void setPalette(png_structp png, png_infop info, const IndexedPicture& picture)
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

// The palette picture's PNG through libpng, packed to the fewest bits per
// pixel. A palette's rows are written unfiltered: differences of indices
// predict nothing, and trying each filter on every row is most of the cost of
// writing a PNG. Empty if libpng fails (out of memory).
QByteArray pngOf(const IndexedPicture& picture)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    const int depth = bitDepth(picture.colours.size());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), depth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    setPalette(png, info, picture);
    png_set_pHYs(png, info, static_cast<png_uint_32>(picture.dotsPerMeterX),
                 static_cast<png_uint_32>(picture.dotsPerMeterY), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (depth < 8)
        png_set_packing(png);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, picture.indices.data() + static_cast<std::size_t>(y) * picture.width);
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

QByteArray encodePng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    IndexedPicture indexed;
    if (isTrueColour(picture) && indexColours(picture, indexed))
        return pngOf(indexed);
    return qtEncoded(picture, "PNG");
}

std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures)
{
    return encodePngs(pictures, *QThreadPool::globalInstance());
}

std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures, QThreadPool& pool)
{
    return QtConcurrent::blockingMapped<std::vector<QByteArray>>(&pool, pictures, encodePng);
}
