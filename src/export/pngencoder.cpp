#include "pngencoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <array>
#include <cstdint>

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
        m_table.append(colour);
        return m_indices[slot];
    }

    const QList<QRgb>& table() const { return m_table; }

private:
    static constexpr std::uint32_t slotCount = 2 * paletteSize;
    static std::uint32_t hash(QRgb colour) { return (colour * 0x9E3779B1u) >> 23; }

    std::array<bool, slotCount> m_used{};
    std::array<QRgb, slotCount> m_colours{};
    std::array<std::uint8_t, slotCount> m_indices{};
    QList<QRgb> m_table;
};

// The picture as indices into a table of its colours, resolution kept; null
// when it has more than 256 colours. A run of one colour along a row, the
// common case in a drawing, is looked up once.
QImage paletted(const QImage& picture)
{
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    ColourIndex colours;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        QRgb last = row[0];
        int index = colours.indexOf(last);
        if (index < 0)
            return {};
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] != last) {
                last = row[x];
                index = colours.indexOf(last);
                if (index < 0)
                    return {};
            }
            out[x] = static_cast<uchar>(index);
        }
    }
    indexed.setColorTable(colours.table());
    indexed.setDotsPerMeterX(picture.dotsPerMeterX());
    indexed.setDotsPerMeterY(picture.dotsPerMeterY());
    return indexed;
}

// Pixels stored as one 32-bit colour each, whose colours a palette can hold
// exactly (alpha included).
bool isTrueColour(const QImage& picture)
{
    return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
}

QByteArray written(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(picture);
    return bytes;
}

} // namespace

QByteArray encodePng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (isTrueColour(picture)) {
        const QImage indexed = paletted(picture);
        if (!indexed.isNull())
            return written(indexed);
    }
    return written(picture);
}

std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures)
{
    return encodePngs(pictures, *QThreadPool::globalInstance());
}

std::vector<QByteArray> encodePngs(const std::vector<QImage>& pictures, QThreadPool& pool)
{
    return QtConcurrent::blockingMapped<std::vector<QByteArray>>(&pool, pictures, encodePng);
}
