#include "picturereader.h"

#include "../cylinder/picture.h"

#include "canvas/textmeasure.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

bool isLiquid(TColor colour)
{
    return colour != clBlack && colour != clWhite;
}

// The numbers a scale may carry, as printed (a true minus sign).
QString printed(int value)
{
    return value < 0 ? QChar(0x2212) + QString::number(-value) : QString::number(value);
}

} // namespace

ThermometerPictureReader::ThermometerPictureReader(const TBitmap& bitmap, const TFont& font, int scale)
    : m_bitmap(bitmap), m_font(font), m_scale(scale), m_left(readSide(-1)), m_right(readSide(+1))
{
}

// The bore is the liquid's highest reach: the bulb lies below it.
std::optional<std::pair<int, int>> ThermometerPictureReader::findBore(const TBitmap& picture, int& liquidTop)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (isLiquid(picture.pixel(x, y))) {
                int right = x;
                while (isLiquid(picture.pixel(right + 1, y)))
                    ++right;
                liquidTop = y;
                return std::pair{x, right};
            }
    return std::nullopt;
}

int ThermometerPictureReader::inkBeyondBox(const QString& text) const
{
    const QSize box = textExtent(m_font, text) * m_scale;
    TBitmap drawn(2 * box.width(), box.height());
    TCanvas canvas(drawn, m_scale);
    canvas.Font = m_font;
    canvas.Brush.Style = bsClear;
    canvas.TextOut(0, 0, text);
    int columns = 0;
    for (int x = box.width(); x < drawn.Width(); ++x)
        for (int y = 0; y < drawn.Height(); ++y)
            if (drawn.pixel(x, y) == clBlack)
                columns = x - box.width() + 1;
    return columns;
}

// The number beside a major tick ending at column `tickEnd`: the printed
// value whose glyphs stand there, its box a few columns beyond the tick and
// centred on the tick's row.
std::optional<int> ThermometerPictureReader::readNumber(int tickEnd, int row, int side) const
{
    const Picture picture(m_bitmap);
    // Longer numbers first: the end of "110" shows "10" and "0" as well.
    std::vector<int> values;
    for (int value = -60; value <= 310; value += 5)
        values.push_back(value);
    std::stable_sort(values.begin(), values.end(),
                     [](int a, int b) { return printed(a).size() > printed(b).size(); });
    for (int value : values) {
        const QString text = printed(value);
        const QSize extent = textExtent(m_font, text);
        const int top = row - extent.height() / 2;
        for (int gap = 1; gap <= 6; ++gap) {
            const int x = side < 0 ? tickEnd - gap - extent.width() + 1 : tickEnd + gap;
            // The bitmap column just past the number's ink, which a finer
            // font may carry a little beyond the box the screen's measures.
            const int beyond = side < 0 ? (x - 1) * m_scale : (x + extent.width()) * m_scale + inkBeyondBox(text);
            if (picture.showsText(x, top, text, m_font, m_scale)
                && picture.count(QRect(beyond, top * m_scale, m_scale, extent.height() * m_scale), clBlack) == 0)
                return value;
        }
    }
    return std::nullopt;
}

std::vector<ThermometerPictureReader::Tick> ThermometerPictureReader::ticksAcross(int wall, int glass, int outside,
                                                                                  int side) const
{
    std::vector<Tick> ticks;
    const int column = middle(outside);
    for (int bottom = m_bitmap.Height() - 2; bottom >= 1; --bottom) {
        if (!black(column, bottom) || black(column, bottom + 1))
            continue;
        int top = bottom;
        while (top > 0 && black(column, top - 1))
            --top;
        const int y = (top + bottom) / 2;
        if (bottom - top + 1 != m_scale || !black(middle(wall + side), y) || !black(middle(glass), y))
            continue;
        int length = 0;
        while (black(middle(wall + side * (length + 1)), y))
            ++length;
        ticks.push_back({(top + bottom) / 2.0, length, std::nullopt});
    }
    return ticks;
}

std::optional<ThermometerPictureReader::Side> ThermometerPictureReader::readSide(int side) const
{
    int liquidTop = 0;
    const auto bore = findBore(m_bitmap, liquidTop);
    if (!bore)
        return std::nullopt;
    // The bore's wall, then the glass between it and the stem's wall: a tick
    // crosses the glass, running outward from the bore's wall. In picture
    // columns; beyond the stem's wall only ticks cross the last of them.
    const int wall = side < 0 ? bore->first / m_scale - 1 : bore->second / m_scale + 1;
    Side read{ticksAcross(wall, wall + side * 2, wall + side * 7, side), {}};
    int longest = 0;
    for (const Tick& tick : read.ticks)
        longest = std::max(longest, tick.length);
    for (int i = 0; i < int(read.ticks.size()); ++i) {
        Tick& tick = read.ticks[i];
        if (tick.length != longest)
            continue;
        tick.number = readNumber(wall + side * longest, static_cast<int>(tick.row) / m_scale, side);
        if (tick.number)
            read.numbered.push_back(i);
    }
    if (read.numbered.size() < 2)
        return std::nullopt;
    return read;
}

std::optional<double> ThermometerPictureReader::read(int side, const TBitmap& picture) const
{
    const std::optional<Side>& scale = side < 0 ? m_left : m_right;
    int liquidTop = 0;
    if (!scale || !findBore(picture, liquidTop))
        return std::nullopt;
    // The liquid's top line of pixels, at its middle.
    return valueAt(*scale, liquidTop + (m_scale - 1) / 2.0);
}

std::optional<double> ThermometerPictureReader::valueAt(const Side& side, double level)
{
    const std::vector<Tick>& ticks = side.ticks;
    const std::vector<int>& numbered = side.numbered;
    // Ticks are evenly spaced in value: the numbered ones give the value of
    // every other tick, counted from the nearest numbered pair.
    const auto valueOf = [&](int i) {
        std::size_t pair = 1;
        while (pair + 1 < numbered.size() && numbered[pair] < i)
            ++pair;
        const int a = numbered[pair - 1];
        const int b = numbered[pair];
        const double perTick = double(*ticks[b].number - *ticks[a].number) / (b - a);
        return *ticks[a].number + perTick * (i - a);
    };
    // Ticks run from the bottom up; the liquid's top lies on one or between
    // two, or beyond the last at the same spacing.
    const auto between = [&](int i, int j) {
        const double share = (ticks[i].row - level) / (ticks[i].row - ticks[j].row);
        return valueOf(i) + share * (valueOf(j) - valueOf(i));
    };
    const int last = int(ticks.size()) - 1;
    if (level > ticks[0].row)
        return between(0, 1);
    if (level < ticks[last].row)
        return between(last - 1, last);
    for (int i = 0; i <= last; ++i) {
        if (ticks[i].row == level)
            return valueOf(i);
        if (i < last && ticks[i].row > level && ticks[i + 1].row < level)
            return between(i, i + 1);
    }
    return std::nullopt;
}
