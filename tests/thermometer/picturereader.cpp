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

// The bore is the liquid's highest reach: the bulb lies below it.
std::optional<std::pair<int, int>> ThermometerPictureReader::findBore(int& liquidTop) const
{
    for (int y = 0; y < m_bitmap.Height(); ++y)
        for (int x = 0; x < m_bitmap.Width(); ++x)
            if (isLiquid(m_bitmap.pixel(x, y))) {
                int right = x;
                while (isLiquid(m_bitmap.pixel(right + 1, y)))
                    ++right;
                liquidTop = y;
                return std::pair{x, right};
            }
    return std::nullopt;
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
            const int beyond = side < 0 ? x - 1 : x + extent.width();
            if (picture.showsText(x, top, text, m_font)
                && picture.count(QRect(beyond, top, 1, extent.height()), clBlack) == 0)
                return value;
        }
    }
    return std::nullopt;
}

std::optional<double> ThermometerPictureReader::read(int side) const
{
    int liquidTop = 0;
    const auto bore = findBore(liquidTop);
    if (!bore)
        return std::nullopt;
    // The bore's wall, then the glass between it and the stem's wall: a tick
    // crosses the glass, running outward from the bore's wall.
    const int wall = side < 0 ? bore->first - 1 : bore->second + 1;
    const int glass = wall + side * 2;
    // Beyond the stem's wall only ticks cross this column, each a line one row thick.
    const int outside = wall + side * 7;
    std::vector<Tick> ticks;
    for (int y = m_bitmap.Height() - 2; y >= 1; --y) {
        if (!black(wall + side, y) || !black(glass, y) || !black(outside, y) || black(outside, y - 1)
            || black(outside, y + 1))
            continue;
        int length = 0;
        while (black(wall + side * (length + 1), y))
            ++length;
        ticks.push_back({y, length, std::nullopt});
    }
    int longest = 0;
    for (const Tick& tick : ticks)
        longest = std::max(longest, tick.length);
    std::vector<int> numbered;
    for (int i = 0; i < int(ticks.size()); ++i)
        if (ticks[i].length == longest) {
            ticks[i].number = readNumber(wall + side * longest, ticks[i].row, side);
            if (ticks[i].number)
                numbered.push_back(i);
        }
    if (numbered.size() < 2)
        return std::nullopt;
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
        const double share = double(ticks[i].row - liquidTop) / (ticks[i].row - ticks[j].row);
        return valueOf(i) + share * (valueOf(j) - valueOf(i));
    };
    const int last = int(ticks.size()) - 1;
    if (liquidTop > ticks[0].row)
        return between(0, 1);
    if (liquidTop < ticks[last].row)
        return between(last - 1, last);
    for (int i = 0; i <= last; ++i) {
        if (ticks[i].row == liquidTop)
            return valueOf(i);
        if (i < last && ticks[i].row > liquidTop && ticks[i + 1].row < liquidTop)
            return between(i, i + 1);
    }
    return std::nullopt;
}
