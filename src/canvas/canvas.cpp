#include "canvas.h"

#include "glyphcache.h"
#include "textmeasure.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <immintrin.h>

namespace {

constexpr QRgb whitePixel = 0xFFFFFFFF;

// The RGB32 pixels of a bitmap with the one clipping rule that every operation
// shares: writes outside the bitmap are dropped.
class Surface {
public:
    // The bitmap's size as the bitmap keeps it, so that an operation asks the
    // image only for its pixels: an RGB32 row is exactly its width of pixels,
    // and a bitmap 0 pixels wide or high has no pixels to write.
    Surface(QImage& image, int width, int height)
        : m_bits(reinterpret_cast<QRgb*>(image.bits())), m_stride(width), m_width(width), m_height(height)
    {
        Q_ASSERT(image.isNull() || image.format() == QImage::Format_RGB32);
        Q_ASSERT(image.isNull() || (image.width() == width && image.height() == height));
        Q_ASSERT(image.isNull() || image.bytesPerLine() == 4 * width);
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    QRgb* row(int y) const { return m_bits + static_cast<std::ptrdiff_t>(y) * m_stride; }
    QRgb get(int x, int y) const { return row(y)[x]; }

    // Asks for the cache lines of row y from column x0 to x1 (either order)
    // ahead of writing them, where they lie on the bitmap.
    void prefetch(int x0, int x1, int y) const
    {
        if (y < 0 || y >= m_height)
            return;
        const int left = std::clamp(std::min(x0, x1), 0, m_width - 1);
        const int right = std::clamp(std::max(x0, x1), 0, m_width - 1);
        __builtin_prefetch(row(y) + left, 1);
        __builtin_prefetch(row(y) + right, 1);
    }
    void plot(int x, int y, QRgb c) const
    {
        if (contains(x, y))
            row(y)[x] = c;
    }
    // Columns x0..x1-1 of row y.
    void span(int x0, int x1, int y, QRgb c) const
    {
        if (y < 0 || y >= m_height)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, m_width);
        if (x0 < x1)
            fillRun(row(y) + x0, x1 - x0, c);
    }
    // Columns x0..x1-1 of rows y0..y1-1. Rows that span the whole bitmap lie
    // end to end in memory and are filled as one run.
    void block(int x0, int y0, int x1, int y1, QRgb c) const
    {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, m_width);
        y0 = std::max(y0, 0);
        y1 = std::min(y1, m_height);
        if (x0 >= x1 || y0 >= y1)
            return;
        if (x1 - x0 == 1) {
            column(x0, y0, y1, c);
            return;
        }
        if (x1 - x0 == m_stride) {
            fillRun(row(y0), static_cast<std::ptrdiff_t>(y1 - y0) * m_stride, c);
            return;
        }
        for (int y = y0; y < y1; ++y)
            fillRun(row(y) + x0, x1 - x0, c);
    }
    // Rows y0..y1-1 of column x, clipped once rather than pixel by pixel.
    void column(int x, int y0, int y1, QRgb c) const
    {
        if (x < 0 || x >= m_width)
            return;
        y0 = std::max(y0, 0);
        y1 = std::min(y1, m_height);
        if (y0 >= y1)
            return;
        // Four rows a step: a tick's pixels are each a store of their own.
        QRgb* p = row(y0) + x;
        int y = y0;
        for (; y + 4 <= y1; y += 4, p += 4 * m_stride) {
            p[0] = c;
            p[m_stride] = c;
            p[2 * m_stride] = c;
            p[3 * m_stride] = c;
        }
        for (; y < y1; ++y, p += m_stride)
            *p = c;
    }

    // A run of a few pixels (a glyph's stroke), stored one by one: the
    // set-up of vector stores would cost more than the stores.
    static void fillShortRun(QRgb* first, int count, QRgb c)
    {
        for (int i = 0; i < count; ++i) {
            first[i] = c;
            // Keeps the compiler from vectorising the loop.
            asm volatile("" ::: "memory");
        }
    }

    // A short row of pixels (a text's cell box) copied in vector stores, the
    // last one overlapping the one before it: no call and no loop per pixel.
    static void copyShortRow(QRgb* to, const QRgb* from, int count)
    {
        constexpr int vector = 4;
        if (count < vector) {
            std::copy_n(from, count, to);
            return;
        }
        const auto copyVector = [&](int at) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
        };
        for (int at = 0; at + vector <= count; at += vector)
            copyVector(at);
        if (count % vector != 0)
            copyVector(count - vector);
    }

    // The one writer of solid runs, in vector stores of several pixels each, so
    // that a long run costs what a memset of it costs. Short runs (a glyph's
    // stroke, a tick) stay inline.
    static void fillRun(QRgb* first, std::ptrdiff_t count, QRgb c)
    {
        if (count < longRun)
            std::fill_n(first, count, c);
        else
            fillLongRun(first, count, c);
    }

private:
    static constexpr std::ptrdiff_t longRun = 64;
    // The widest stores the processor has, chosen once when the program loads.
    // A store that straddles two cache lines costs about two, and a large
    // bitmap's pixels may start anywhere in a line: the vector stores start
    // on a boundary of the widest vector.
    [[gnu::noinline, gnu::target_clones("avx2", "default")]] static void fillLongRun(QRgb* first,
                                                                                       std::ptrdiff_t count, QRgb c)
    {
        constexpr std::uintptr_t vectorBytes = 32;
        const auto misalignment = reinterpret_cast<std::uintptr_t>(first) % vectorBytes;
        const std::ptrdiff_t head = misalignment == 0 ? 0 : (vectorBytes - misalignment) / sizeof(QRgb);
        std::fill_n(first, head, c);
        std::fill_n(first + head, count - head, c);
    }

    QRgb* m_bits;
    std::ptrdiff_t m_stride;
    int m_width;
    int m_height;
};

// Picture pixels on a bitmap drawn at a whole scale k: pixel (x, y) is the
// k x k block of bitmap pixels at (kx, ky). Every primitive maps its
// coordinates here and writes through the surface's clipped writers.
class Blocks {
public:
    // `shiftX` moves every block that many bitmap pixels to the right.
    Blocks(const Surface& surface, int scale, int shiftX = 0) : m_surface(surface), m_scale(scale), m_shiftX(shiftX) {}

    const Surface& surface() const { return m_surface; }
    int scale() const { return m_scale; }

    // Columns x0..x1-1 of rows y0..y1-1.
    void block(int x0, int y0, int x1, int y1, QRgb c) const
    {
        m_surface.block(x0 * m_scale + m_shiftX, y0 * m_scale, x1 * m_scale + m_shiftX, y1 * m_scale, c);
    }
    // Columns x0..x1-1 of row y.
    void span(int x0, int x1, int y, QRgb c) const { block(x0, y, x1, y + 1, c); }
    void plot(int x, int y, QRgb c) const { block(x, y, x + 1, y + 1, c); }

    // The bitmap pixel in the middle of pixel (x, y)'s block.
    TPoint middle(int x, int y) const { return {x * m_scale + m_scale / 2 + m_shiftX, y * m_scale + m_scale / 2}; }
    // The bitmap width of a pen `width` picture pixels wide.
    int penWidth(int width) const { return width * m_scale; }
    // Where a pen of `width` picture pixels stands in the bitmap when it stands
    // on (x, y): its scaled dot then covers exactly the blocks of the dot there.
    TPoint penCentre(int x, int y, int width) const
    {
        const int offset = penWidth(width) / 2 - m_scale * (width / 2);
        return {x * m_scale + offset + m_shiftX, y * m_scale + offset};
    }

private:
    // A copy, so that the compiler keeps the row pointer and stride in registers.
    Surface m_surface;
    int m_scale;
    int m_shiftX;
};

// The pen's footprint at one point of its path: a single pixel for a 1-pixel
// pen, a round dot of the pen's width centred on the point otherwise.
class PenDot {
public:
    PenDot(const Surface& surface, int width, QRgb colour)
        : m_surface(surface), m_colour(colour), m_rows(rowsOf(width)), m_reach(width / 2)
    {
    }

    // The points whose dot can touch the bitmap: no pixel of the dot lies
    // farther than width / 2 from its point in either direction.
    TRect reach() const
    {
        return {-m_reach, -m_reach, m_surface.width() + m_reach, m_surface.height() + m_reach};
    }

    void stamp(int x, int y) const
    {
        for (const Row& r : m_rows)
            m_surface.span(x + r.x0, x + r.x1, y + r.dy, m_colour);
    }
    // Every stamp along the axis-parallel path from (x0, y0) to (x1, y1), both
    // ends included and x0 <= x1, y0 <= y1: each row of the dot sweeps one
    // rectangle, so the union is a few block fills instead of a stamp per pixel.
    void sweep(int x0, int y0, int x1, int y1) const
    {
        for (const Row& r : m_rows)
            m_surface.block(x0 + r.x0, y0 + r.dy, x1 + r.x1, y1 + r.dy + 1, m_colour);
    }

private:
    struct Row {
        int dy;
        int x0;
        int x1;
    };

    // The rows of the dot of a pen `width` pixels wide. A picture strokes
    // many lines with one pen: the dot of the last width asked for is kept,
    // which is why an operation has one dot at a time.
    static const std::vector<Row>& rowsOf(int width)
    {
        thread_local int keptWidth = 0;
        thread_local std::vector<Row> kept;
        if (width == keptWidth)
            return kept;
        kept.clear();
        const int lo = -(width / 2);
        const int hi = (width - 1) / 2;
        const double centre = (lo + hi) / 2.0;
        const double radius = width / 2.0;
        for (int dy = lo; dy <= hi; ++dy) {
            int first = hi + 1;
            int last = lo - 1;
            for (int dx = lo; dx <= hi; ++dx) {
                const double ex = dx - centre;
                const double ey = dy - centre;
                if (ex * ex + ey * ey <= radius * radius + 1e-9) {
                    first = std::min(first, dx);
                    last = std::max(last, dx);
                }
            }
            if (first <= last)
                kept.push_back({dy, first, last + 1});
        }
        keptWidth = width;
        return kept;
    }

    const Surface& m_surface;
    QRgb m_colour;
    const std::vector<Row>& m_rows;
    int m_reach;
};

// Visits the pixels of the Bresenham line from (x0, y0) to (x1, y1); the end
// pixel is visited only when `withEnd` is set.
template <typename Visit>
void walkLine(int x0, int y0, int x1, int y1, bool withEnd, Visit visit)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        visit(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (withEnd)
        visit(x1, y1);
}

// The pixels a 1-pixel line from a to b covers along its axis, the end
// excluded: [first, last).
std::pair<int, int> withoutEnd(int a, int b)
{
    return a <= b ? std::pair{a, b} : std::pair{b + 1, a + 1};
}

void strokeLine(const Surface& surface, const TPen& pen, int x0, int y0, int x1, int y1)
{
    const QRgb colour = rgbOf(pen.Color);
    if (pen.Width <= 1) {
        if (x0 == x1 && y0 != y1) {
            // The common case of the pictures' ticks: a vertical run.
            const auto [top, bottom] = withoutEnd(y0, y1);
            surface.column(x0, top, bottom, colour);
            return;
        }
        if (y0 == y1) {
            const auto [left, right] = withoutEnd(x0, x1);
            surface.span(left, right, y0, colour);
            return;
        }
        walkLine(x0, y0, x1, y1, false, [&](int x, int y) { surface.plot(x, y, colour); });
        return;
    }
    const PenDot dot(surface, pen.Width, colour);
    if (x0 == x1 || y0 == y1)
        dot.sweep(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    else
        walkLine(x0, y0, x1, y1, true, [&](int x, int y) { dot.stamp(x, y); });
}

void strokeLine(const Blocks& blocks, const TPen& pen, int x0, int y0, int x1, int y1)
{
    if (blocks.scale() == 1) {
        strokeLine(blocks.surface(), pen, x0, y0, x1, y1);
        return;
    }
    const QRgb colour = rgbOf(pen.Color);
    if (pen.Width <= 1) {
        // The blocks of the pixels the same line paints at scale 1.
        if (x0 == x1) {
            const auto [top, bottom] = withoutEnd(y0, y1);
            blocks.block(x0, top, x0 + 1, bottom, colour);
        } else if (y0 == y1) {
            const auto [left, right] = withoutEnd(x0, x1);
            blocks.block(left, y0, right, y0 + 1, colour);
        } else {
            walkLine(x0, y0, x1, y1, false, [&](int x, int y) { blocks.plot(x, y, colour); });
        }
        return;
    }
    const PenDot dot(blocks.surface(), blocks.penWidth(pen.Width), colour);
    const TPoint from = blocks.penCentre(x0, y0, pen.Width);
    const TPoint to = blocks.penCentre(x1, y1, pen.Width);
    walkLine(from.X, from.Y, to.X, to.Y, true, [&](int x, int y) { dot.stamp(x, y); });
}

// The directions from an ellipse's centre that an arc covers: counter-clockwise
// on screen from the start ray to the end ray, both rays included; the same ray
// twice covers the whole ellipse. Coordinates are doubled to integers, so the
// cross products are exact (for coordinates within +-2^24, far beyond any
// picture) and no angle is computed.
class ArcSector {
public:
    ArcSector(double doubledCx, double doubledCy, TPoint from, TPoint to)
        : m_cx(doubledCx), m_cy(doubledCy), m_start(direction(from)), m_end(direction(to)),
          m_turn(cross(m_start, m_end)),
          m_whole(m_turn == 0 && m_start.x * m_end.x + m_start.y * m_end.y > 0)
    {
    }

    bool contains(TPoint p) const
    {
        if (m_whole)
            return true;
        const Direction v = direction(p);
        if (m_turn > 0)
            return cross(m_start, v) >= 0 && cross(v, m_end) >= 0;
        if (m_turn < 0)
            return !(cross(m_end, v) > 0 && cross(v, m_start) > 0);
        return cross(m_start, v) >= 0;
    }

private:
    // Doubled, with y pointing up so that counter-clockwise on screen is positive.
    struct Direction {
        double x;
        double y;
    };
    static double cross(Direction a, Direction b) { return a.x * b.y - a.y * b.x; }
    // The centre itself points along the x axis.
    Direction direction(TPoint p) const
    {
        const Direction d{2.0 * p.X - m_cx, m_cy - 2.0 * p.Y};
        return d.x == 0 && d.y == 0 ? Direction{1, 0} : d;
    }

    double m_cx;
    double m_cy;
    Direction m_start;
    Direction m_end;
    double m_turn;
    bool m_whole;
};

// std::lround of a value that is not negative, without the library call: the
// fraction above the whole part is exact, and a half rounds up.
int roundedNonNegative(double v)
{
    const int whole = static_cast<int>(v);
    return whole + (v - whole >= 0.5 ? 1 : 0);
}

// Visits every pixel of the outline of the ellipse inscribed in columns
// x1..x2-1 and rows y1..y2-1 that lies inside `within` (a pixel may be
// visited twice): the union of one point per column and one per row on each
// side, which keeps the outline eight-connected. The columns and rows outside
// `within` are not worked out at all.
template <typename Visit>
void visitEllipseOutline(int x1, int y1, int x2, int y2, const TRect& within, Visit visit)
{
    const auto inside = [&](int x, int y) {
        return x >= within.Left && x < within.Right && y >= within.Top && y < within.Bottom;
    };
    const double a = (x2 - x1 - 1) / 2.0;
    const double b = (y2 - y1 - 1) / 2.0;
    const double cx = x1 + a;
    const double cy = y1 + b;
    const int firstColumn = std::max(x1, within.Left);
    const int endColumn = std::min(x2, within.Right);
    const int firstRow = std::max(y1, within.Top);
    const int endRow = std::min(y2, within.Bottom);
    if (a <= 0 || b <= 0) {
        for (int y = firstRow; y < endRow; ++y)
            for (int x = firstColumn; x < endColumn; ++x)
                visit(TPoint{x, y});
        return;
    }
    for (int x = firstColumn; x < endColumn; ++x) {
        const double t = (x - cx) / a;
        const double dy = b * std::sqrt(std::max(0.0, 1 - t * t));
        const int k = roundedNonNegative(b - dy);
        if (inside(x, y1 + k))
            visit(TPoint{x, y1 + k});
        if (inside(x, y2 - 1 - k))
            visit(TPoint{x, y2 - 1 - k});
    }
    for (int y = firstRow; y < endRow; ++y) {
        const double t = (y - cy) / b;
        const double dx = a * std::sqrt(std::max(0.0, 1 - t * t));
        const int k = roundedNonNegative(a - dx);
        if (inside(x1 + k, y))
            visit(TPoint{x1 + k, y});
        if (inside(x2 - 1 - k, y))
            visit(TPoint{x2 - 1 - k, y});
    }
}

// A four-neighbour flood fill, span by span: each span is scanned once and
// seeds the rows above and below it, and only where it overhangs its parent
// span is the parent's row scanned again. Every pixel is read about once and
// written once, both in the same pass a vector at a time: a picture's liquid
// is tens of thousands of pixels.
template <TFillStyle style>
class SpanFill {
public:
    // fsBorder spreads up to pixels of `target`, fsSurface over them; a surface
    // fill must not have the surface's own colour, or it would never end.
    SpanFill(const Surface& surface, QRgb target, QRgb fill)
        : m_surface(surface), m_target(target), m_fill(fill), m_scans(scratch().scans), m_runs(scratch().runs),
          m_rowRuns(scratch().rowRuns)
    {
        Q_ASSERT(style == fsBorder || fill != target);
        m_scans.clear();
        m_runs.clear();
        m_rowRuns.assign(surface.height(), -1);
    }

    // Whether the pixel can join the region. A surface fill's own pixels leave
    // the surface; a border fill's pixels look like any pixel of the fill
    // colour, so those are looked up among the runs filled so far.
    bool open(const QRgb* row, int y, int x) const
    {
        const QRgb p = row[x] | 0xFF000000;
        if (style == fsSurface)
            return p == m_target;
        return p != m_target && (p != m_fill || !taken(y, x));
    }

    void fill(int x, int y)
    {
        m_scans = {{x, x, y, 1}, {x, x, y - 1, -1}};
        spread();
    }

private:
    void spread()
    {
        while (!m_scans.empty()) {
            const Scan scan = m_scans.back();
            m_scans.pop_back();
            if (scan.y >= 0 && scan.y < m_surface.height())
                fillRow(scan);
        }
    }

    struct Scan {
        int x1;
        int x2;
        int y;
        int dy; // the row scanned next from here: y + dy
    };
    struct Run {
        int x0;
        int x1; // exclusive
        int next; // the row's previous run, or -1
    };

    // Fills the runs of open pixels that start within [x1, x2] of the scan's row.
    void fillRow(Scan scan)
    {
        QRgb* row = m_surface.row(scan.y);
        int x1 = scan.x1;
        int start = x1;
        if (open(row, scan.y, start)) {
            while (start > 0 && open(row, scan.y, start - 1))
                --start;
            if (start < x1)
                m_scans.push_back({start, x1 - 1, scan.y - scan.dy, -scan.dy});
        }
        while (x1 <= scan.x2) {
            const int from = x1;
            x1 = fillRunFrom(row, scan.y, from);
            if (x1 > start) {
                Surface::fillRun(row + start, from - start, m_fill);
                m_runs.push_back({start, x1, m_rowRuns[scan.y]});
                m_rowRuns[scan.y] = static_cast<int>(m_runs.size()) - 1;
                m_scans.push_back({start, x1 - 1, scan.y + scan.dy, scan.dy});
            }
            if (x1 - 1 > scan.x2)
                m_scans.push_back({scan.x2 + 1, x1 - 1, scan.y - scan.dy, -scan.dy});
            ++x1;
            while (x1 < scan.x2 && !open(row, scan.y, x1))
                ++x1;
            start = x1;
        }
    }

    // Fills the run of open pixels from x and returns its end (exclusive). A
    // pixel that may stop the fill but is open (a border fill's pixel of the
    // fill colour outside the region) already has the fill colour: the run
    // goes on past it.
    int fillRunFrom(QRgb* row, int y, int x) const
    {
        const int width = m_surface.width();
        int end = x;
        for (;;) {
            end = fillUntilMayStop(row, end, width, m_target, m_fill);
            if (end == width || !open(row, y, end))
                return end;
            ++end;
        }
    }

    // Fills pixels from x up to the first that may stop the fill and returns
    // where that one is (or `width`): each group of pixels is tested and
    // written in one pass, with the processor's widest compares and stores.
    static int fillUntilMayStop(QRgb* row, int x, int width, QRgb target, QRgb fill)
    {
        static const bool wide = __builtin_cpu_supports("avx2");
        return wide ? fillUntilMayStopAvx2(row, x, width, target, fill)
                    : fillUntilMayStopSse2(row, x, width, target, fill);
    }

    // The pixels of a vector that may stop the fill, as all-ones lanes.
    [[gnu::target("avx2")]] static __m256i mayStopLanes(__m256i q, __m256i target, __m256i fill)
    {
        const __m256i isTarget = _mm256_cmpeq_epi32(q, target);
        if constexpr (style == fsSurface)
            return _mm256_xor_si256(isTarget, _mm256_set1_epi32(-1));
        else
            return _mm256_or_si256(isTarget, _mm256_cmpeq_epi32(q, fill));
    }
    static __m128i mayStopLanes(__m128i q, __m128i target, __m128i fill)
    {
        const __m128i isTarget = _mm_cmpeq_epi32(q, target);
        if constexpr (style == fsSurface)
            return _mm_xor_si128(isTarget, _mm_set1_epi32(-1));
        else
            return _mm_or_si128(isTarget, _mm_cmpeq_epi32(q, fill));
    }

    [[gnu::noinline, gnu::target("avx2")]] static int fillUntilMayStopAvx2(QRgb* row, int x, int width, QRgb target,
                                                                          QRgb fill)
    {
        const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        const __m256i t = _mm256_set1_epi32(static_cast<int>(target));
        const __m256i f = _mm256_set1_epi32(static_cast<int>(fill));
#define load(at) _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + (at))), alpha)
#define store(at) _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + (at)), f)
        // Four vectors a step while none of them may stop the fill.
        for (; x + 32 <= width; x += 32) {
            const __m256i stop = _mm256_or_si256(
                _mm256_or_si256(mayStopLanes(load(x), t, f), mayStopLanes(load(x + 8), t, f)),
                _mm256_or_si256(mayStopLanes(load(x + 16), t, f), mayStopLanes(load(x + 24), t, f)));
            if (!_mm256_testz_si256(stop, stop))
                break;
            store(x);
            store(x + 8);
            store(x + 16);
            store(x + 24);
        }
        for (; x + 8 <= width; x += 8) {
            const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(mayStopLanes(load(x), t, f)));
            if (mask != 0) {
                const int stop = x + std::countr_zero(static_cast<unsigned>(mask));
                std::fill(row + x, row + stop, fill);
                return stop;
            }
            store(x);
        }
#undef load
#undef store
        return fillPixelsUntilMayStop(row, x, width, target, fill);
    }

    [[gnu::noinline]] static int fillUntilMayStopSse2(QRgb* row, int x, int width, QRgb target, QRgb fill)
    {
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i t = _mm_set1_epi32(static_cast<int>(target));
        const __m128i f = _mm_set1_epi32(static_cast<int>(fill));
        for (; x + 4 <= width; x += 4) {
            const __m128i q = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), alpha);
            const int mask = _mm_movemask_ps(_mm_castsi128_ps(mayStopLanes(q, t, f)));
            if (mask != 0) {
                const int stop = x + std::countr_zero(static_cast<unsigned>(mask));
                std::fill(row + x, row + stop, fill);
                return stop;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), f);
        }
        return fillPixelsUntilMayStop(row, x, width, target, fill);
    }

    // The last pixels of a row, narrower than a vector, one by one.
    static int fillPixelsUntilMayStop(QRgb* row, int x, int width, QRgb target, QRgb fill)
    {
        for (; x < width; ++x) {
            if (mayStop(row + x, target, fill))
                return x;
            row[x] = fill;
        }
        return width;
    }

    // Whether a pixel might stop the fill.
    static bool mayStop(const QRgb* p, QRgb target, QRgb fill)
    {
        const QRgb q = *p | 0xFF000000;
        if constexpr (style == fsSurface)
            return q != target;
        else
            return q == target || q == fill;
    }

    bool taken(int y, int x) const
    {
        for (int i = m_rowRuns[y]; i >= 0; i = m_runs[i].next)
            if (x >= m_runs[i].x0 && x < m_runs[i].x1)
                return true;
        return false;
    }

    // The fill's lists, kept from one fill to the next so that a redraw's
    // fill does not allocate them again; one fill at a time uses them.
    struct Scratch {
        std::vector<Scan> scans;
        std::vector<Run> runs;
        std::vector<int> rowRuns;
    };
    static Scratch& scratch()
    {
        thread_local Scratch kept;
        return kept;
    }

    const Surface& m_surface;
    QRgb m_target;
    QRgb m_fill;
    std::vector<Scan>& m_scans;
    std::vector<Run>& m_runs;
    std::vector<int>& m_rowRuns; // per row, its last run filled, or -1
};

// A border fill that goes only up, row by row, from runs already filled: each
// row's runs are the maximal runs of open pixels that share a column with a
// run of the row below. It reads each pixel of the rows it fills once and
// keeps no list of what it took beyond the row below's runs.
class UpwardFill {
public:
    UpwardFill(const Surface& surface, QRgb border, QRgb fill) : m_surface(surface), m_border(border), m_fill(fill) {}

    // Rows y - 1 upward, from the filled run [x0, x1) of row y.
    void fillAbove(int x0, int x1, int y)
    {
        std::vector<Run> below{{x0, x1}};
        std::vector<Run> runs;
        for (--y; y >= 0 && !below.empty(); --y) {
            fillRow(m_surface.row(y), below, runs);
            std::swap(below, runs);
        }
    }

private:
    struct Run {
        int x0;
        int x1; // exclusive
    };

    bool open(const QRgb* row, int x) const { return (row[x] | 0xFF000000) != m_border; }

    // The row's runs over `below`'s, in order, filled and listed in `runs`.
    void fillRow(QRgb* row, const std::vector<Run>& below, std::vector<Run>& runs) const
    {
        runs.clear();
        int x = 0; // columns before x are taken or closed
        for (const Run& under : below) {
            for (int from = std::max(under.x0, x); from < under.x1; ++from) {
                if (!open(row, from))
                    continue;
                int start = from;
                while (start > x && open(row, start - 1))
                    --start;
                int end = from + 1;
                while (end < m_surface.width() && open(row, end))
                    ++end;
                Surface::fillRun(row + start, end - start, m_fill);
                runs.push_back({start, end});
                x = end;
                from = end;
            }
        }
    }

    const Surface& m_surface;
    QRgb m_border;
    QRgb m_fill;
};

// The colour of a source pixel for CopyRect: white outside the bitmap, a one-bit
// bitmap's pixels as black or white.
class SourceReader {
public:
    explicit SourceReader(const QImage& image)
        : m_bits(image.constBits()),
          m_stride(image.bytesPerLine()),
          m_width(image.width()),
          m_height(image.height()),
          m_mono(image.format() == QImage::Format_Mono)
    {
        if (m_mono) {
            const QList<QRgb> table = image.colorTable();
            m_index0 = table.size() > 0 ? (table[0] | 0xFF000000) : 0xFF000000;
            m_index1 = table.size() > 1 ? (table[1] | 0xFF000000) : whitePixel;
        }
    }

    QRgb get(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return whitePixel;
        const uchar* line = m_bits + static_cast<std::ptrdiff_t>(y) * m_stride;
        if (m_mono)
            return (line[x >> 3] >> (7 - (x & 7))) & 1 ? m_index1 : m_index0;
        return reinterpret_cast<const QRgb*>(line)[x] | 0xFF000000;
    }

    bool rgb32() const { return !m_mono; }

private:
    const uchar* m_bits;
    std::ptrdiff_t m_stride;
    int m_width;
    int m_height;
    bool m_mono;
    QRgb m_index0 = 0;
    QRgb m_index1 = 0;
};

// The source indices [first, last) that land on destination index i when n
// source pixels are fitted to m destination pixels.
std::pair<int, int> sourceRange(int i, int n, int m)
{
    const int first = static_cast<int>(static_cast<long long>(i) * n / m);
    const int last = static_cast<int>(static_cast<long long>(i + 1) * n / m);
    return {first, std::max(last, first + 1)};
}

// A same-size copy row by row; source pixels outside the source are white.
// The source's size and rows are asked for once, not row by row.
void copyUnscaled(const Surface& surface, const TRect& dest, const QImage& source, const TRect& from)
{
    const int w = dest.Width();
    const int sourceHeight = source.height();
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    // Columns that lie inside both bitmaps.
    const int i0 = std::max({0, -dest.Left, -from.Left});
    const int i1 = std::min({w, surface.width() - dest.Left, source.width() - from.Left});
    for (int j = 0; j < dest.Height(); ++j) {
        const int dy = dest.Top + j;
        const int sy = from.Top + j;
        if (dy < 0 || dy >= surface.height())
            continue;
        const bool copied = sy >= 0 && sy < sourceHeight && i0 < i1;
        // White where no source pixel lands: a row copied whole has none.
        if (!copied || i0 > 0 || i1 < w)
            surface.span(dest.Left, dest.Left + w, dy, whitePixel);
        if (!copied)
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(sourceBits + sy * sourceStride) + from.Left + i0;
        std::copy(in, in + (i1 - i0), surface.row(dy) + dest.Left + i0);
    }
}

// The rectangle between two corners given in either order.
TRect boundingRect(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

TRect scaled(const TRect& r, int scale)
{
    return {r.Left * scale, r.Top * scale, r.Right * scale, r.Bottom * scale};
}

// The even-odd inside of a closed outline, at pixel centres, each edge counted
// on [top, bottom).
void fillEvenOdd(const Surface& surface, std::span<const TPoint> points, QRgb fill)
{
    const auto [lowY, highY] = std::minmax_element(points.begin(), points.end(),
                                                   [](const TPoint& a, const TPoint& b) { return a.Y < b.Y; });
    std::vector<double> crossings;
    for (int y = std::max(lowY->Y, 0); y <= std::min(highY->Y, surface.height() - 1); ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint& a = points[i];
            const TPoint& b = points[(i + 1) % points.size()];
            if ((a.Y <= y && y < b.Y) || (b.Y <= y && y < a.Y))
                crossings.push_back(a.X + double(y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            surface.span(static_cast<int>(std::ceil(crossings[i])), static_cast<int>(std::ceil(crossings[i + 1])), y,
                         fill);
    }
}

// A text `width` wide with a solid brush at scale 1 whose box lies inside the bitmap:
// every pixel it sets is one of its box's, which are copied row by row from
// the box the face keeps in the brush's and the font's colours. False, and
// nothing drawn, where the face keeps no such box (ink beyond the box, a
// large font) or the box is clipped.
bool textBoxCopied(const Surface& surface, FontFace& face, int x, int y, int width, const QString& text, QRgb ink,
                   QRgb paper)
{
    const int height = face.lineHeight();
    if (x < 0 || y < 0 || x + width > surface.width() || y + height > surface.height())
        return false;
    const std::vector<QRgb>& box = face.boxPixels(text, ink, paper);
    if (box.empty())
        return false;
    for (int row = 0; row < height; ++row)
        Surface::copyShortRow(surface.row(y + row) + x, box.data() + static_cast<std::size_t>(row) * width, width);
    return true;
}

// A font `scale` times the size of `font`.
TFont scaledFont(TFont font, int scale)
{
    font.Height *= scale;
    return font;
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height)
{
    resize(width, height);
}

TBitmap::TBitmap(const QImage& image)
    : m_width(image.width()),
      m_height(image.height()),
      m_image(image.format() == QImage::Format_Mono ? image : image.convertToFormat(QImage::Format_RGB32))
{
}

TBitmap::~TBitmap() = default;

void TBitmap::resize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const QImage::Format format = m_image.isNull() ? QImage::Format_RGB32 : m_image.format();
    const QImage old = m_image;
    m_width = width;
    m_height = height;
    if (width == 0 || height == 0) {
        m_image = QImage();
        return;
    }
    m_image = QImage(width, height, format);
    if (format == QImage::Format_Mono) {
        m_image.setColorTable(old.colorTable());
        m_image.fill(1);
    } else {
        m_image.fill(whitePixel);
    }
    const int rows = std::min(height, old.height());
    const int bytes = std::min(m_image.bytesPerLine(), old.bytesPerLine());
    for (int y = 0; y < rows; ++y)
        std::copy_n(old.constScanLine(y), bytes, m_image.scanLine(y));
}

void TBitmap::SetWidth(int width)
{
    if (width != Width())
        resize(width, Height());
}

void TBitmap::SetHeight(int height)
{
    if (height != Height())
        resize(Width(), height);
}

TCanvas& TBitmap::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(*this);
    return *m_canvas;
}

void TBitmap::SetPixelsPerMetre(double pixelsPerMetre)
{
    const int dots = static_cast<int>(std::lround(pixelsPerMetre));
    m_image.setDotsPerMeterX(dots);
    m_image.setDotsPerMeterY(dots);
}

TColor TBitmap::pixel(int x, int y) const
{
    return colorOf(SourceReader(m_image).get(x, y));
}

TCanvas::TCanvas(TBitmap& target, int scale) : m_bitmap(&target), m_scale(std::max(scale, 1))
{
}

int TCanvas::Width() const
{
    return m_bitmap->Width() / m_scale;
}

int TCanvas::Height() const
{
    return m_bitmap->Height() / m_scale;
}

void TCanvas::TakeSettings(const TCanvas& other)
{
    Pen = other.Pen;
    Brush = other.Brush;
    Font = other.Font;
    CopyMode = other.CopyMode;
    PenPos = other.PenPos;
}

void TCanvas::MoveTo(int x, int y)
{
    PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const TLine line{PenPos, {x, y}};
    Lines({&line, 1});
}

void TCanvas::Lines(std::span<const TLine> lines)
{
    ShiftedLines(lines, 0);
}

void TCanvas::ShiftedLines(std::span<const TLine> lines, int bitmapDx)
{
    if (lines.empty())
        return;
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    // At scale 1 the surface itself, not a copy in Blocks: a picture strokes
    // its ticks one short line at a time, and the copy's wide load of the
    // surface just stored waits for every store before it, the last line's
    // pixels among them.
    if (m_scale == 1) {
        for (const TLine& line : lines)
            strokeLine(surface, Pen, line.From.X + bitmapDx, line.From.Y, line.To.X + bitmapDx, line.To.Y);
    } else {
        const Blocks blocks(surface, m_scale, bitmapDx);
        for (const TLine& line : lines)
            strokeLine(blocks, Pen, line.From.X, line.From.Y, line.To.X, line.To.Y);
    }
    PenPos = lines.back().To;
    m_bitmap->changed();
}

void TCanvas::RowPattern(int left, int top, int bottom, std::span<const TColor> colours)
{
    if (bottom <= top || colours.empty())
        return;
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    // One bitmap row of the band, each colour `scale` pixels wide, then only
    // its columns that lie on the bitmap.
    const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(left) * m_scale;
    QVarLengthArray<QRgb, 128> row;
    row.reserve(static_cast<qsizetype>(colours.size()) * m_scale);
    for (TColor colour : colours)
        row.insert(row.end(), m_scale, rgbOf(colour));
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, -start);
    const std::ptrdiff_t last = std::min<std::ptrdiff_t>(row.size(), surface.width() - start);
    const int y0 = std::max(top * m_scale, 0);
    const int y1 = std::min(bottom * m_scale, surface.height());
    if (first >= last || y0 >= y1)
        return;
    // The rows a few ahead are asked for while these are written: a band
    // drawn over a cleared picture finds few of its rows in the nearest cache.
    constexpr int ahead = 8;
    const int count = static_cast<int>(last - first);
    for (int y = y0; y < y1; ++y) {
        if (y + ahead < y1)
            surface.prefetch(start + first, start + first + count - 1, y + ahead);
        Surface::copyShortRow(surface.row(y) + start + first, row.data() + first, count);
    }
    m_bitmap->changed();
}

void TCanvas::VerticalLineAt(int bitmapX, int y0, int y1)
{
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    surface.block(bitmapX, y0 * m_scale, bitmapX + m_scale, y1 * m_scale, rgbOf(Pen.Color));
    PenPos = {bitmapX / m_scale, y1};
    m_bitmap->changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const auto [left, top, right, bottom] = boundingRect(x1, y1, x2, y2);
    if (right <= left || bottom <= top)
        return;
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    const Blocks blocks(surface, m_scale);
    const bool filled = Brush.Style == bsSolid;
    if (Pen.Width <= 1 && filled && rgbOf(Pen.Color) == rgbOf(Brush.Color)) {
        // Outline and inside alike: one block, as a picture's clear is. Over
        // the whole bitmap that is the image's own fill, the fastest there is.
        if (left * m_scale <= 0 && top * m_scale <= 0 && right * m_scale >= surface.width()
            && bottom * m_scale >= surface.height())
            m_bitmap->m_image.fill(rgbOf(Brush.Color));
        else
            blocks.block(left, top, right, bottom, rgbOf(Brush.Color));
        m_bitmap->changed();
        return;
    }
    if (filled)
        blocks.block(left + 1, top + 1, right - 1, bottom - 1, rgbOf(Brush.Color));
    if (Pen.Width <= 1) {
        const QRgb pen = rgbOf(Pen.Color);
        blocks.span(left, right, top, pen);
        blocks.span(left, right, bottom - 1, pen);
        blocks.block(left, top, left + 1, bottom, pen);
        blocks.block(right - 1, top, right, bottom, pen);
    } else {
        const TPoint corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
        for (int i = 0; i < 4; ++i) {
            const TPoint& a = corners[i];
            const TPoint& b = corners[(i + 1) % 4];
            strokeLine(blocks, Pen, a.X, a.Y, b.X, b.Y);
        }
    }
    m_bitmap->changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const auto [left, top, right, bottom] = boundingRect(x1, y1, x2, y2);
    if (right <= left || bottom <= top)
        return;
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    const Blocks blocks(surface, m_scale);
    // The pen's path: the first and last outline pixels and the rays' points
    // where the pen stands on them, so that the scaled arc keeps the centre and
    // every direction of the arc at scale 1.
    const int width = std::max(Pen.Width, 1);
    const TPoint first = blocks.penCentre(left, top, width);
    const TPoint last = blocks.penCentre(right - 1, bottom - 1, width);
    const ArcSector sector(double(first.X) + last.X, double(first.Y) + last.Y, blocks.penCentre(x3, y3, width),
                           blocks.penCentre(x4, y4, width));
    const PenDot dot(surface, blocks.penWidth(width), rgbOf(Pen.Color));
    // Points whose dot lies wholly outside the bitmap are left out before the
    // sector's test: an arc can reach far past the picture's edge.
    visitEllipseOutline(first.X, first.Y, last.X + 1, last.Y + 1, dot.reach(), [&](TPoint p) {
        if (sector.contains(p))
            dot.stamp(p.X, p.Y);
    });
    m_bitmap->changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    const TPoint seed = Blocks(surface, m_scale).middle(x, y);
    x = seed.X;
    y = seed.Y;
    if (!surface.contains(x, y))
        return;
    const QRgb target = rgbOf(color);
    const QRgb fill = rgbOf(Brush.Color);
    if (style == fsBorder) {
        SpanFill<fsBorder> region(surface, target, fill);
        if (!region.open(surface.row(y), y, x))
            return;
        region.fill(x, y);
    } else {
        // A surface filled with its own colour stays as it is.
        if (fill == target)
            return;
        SpanFill<fsSurface> region(surface, target, fill);
        if (!region.open(surface.row(y), y, x))
            return;
        region.fill(x, y);
    }
    m_bitmap->changed();
}

void TCanvas::FillUpwardFrom(const TRect& filled, TColor color)
{
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    const TRect device = scaled(filled, m_scale);
    const int x0 = std::max(device.Left, 0);
    const int x1 = std::min(device.Right, surface.width());
    if (x0 >= x1 || device.Top >= device.Bottom || device.Bottom <= 0 || device.Top >= surface.height())
        return;
    UpwardFill(surface, rgbOf(color), rgbOf(Brush.Color)).fillAbove(x0, x1, device.Top);
    m_bitmap->changed();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    FontFace& face = fontFace(Font);
    const int width = face.width(text);
    if (m_scale == 1 && Brush.Style == bsSolid && textBoxCopied(surface, face, x, y, width, text, rgbOf(Font.Color), rgbOf(Brush.Color))) {
        PenPos = {x + width, y};
        m_bitmap->changed();
        return;
    }
    if (Brush.Style == bsSolid)
        Blocks(surface, m_scale).block(x, y, x + width, y + face.lineHeight(), rgbOf(Brush.Color));
    const int left = x * m_scale;
    int top = y * m_scale;
    // The scaled face may push the picture's face out of the cache: nothing
    // of that face is used beyond its baseline.
    const int baseline = face.ascent() * m_scale;
    FontFace& inkFace = m_scale == 1 ? face : fontFace(scaledFont(Font, m_scale));
    if (m_scale != 1)
        top += baseline - inkFace.ascent();
    // Only the ink that can land on the bitmap need be rendered.
    const QRect onBitmap(-left, -top, surface.width(), surface.height());
    const TextGlyphs* glyphs = &inkFace.glyphs(text, onBitmap);
    const QRgb ink = rgbOf(Font.Color);
    if (left + glyphs->left >= 0 && left + glyphs->right <= surface.width() && top + glyphs->top >= 0
        && top + glyphs->bottom <= surface.height()) {
        // The usual case, every glyph inside the bitmap: no span needs clipping.
        for (const TextGlyphs::Span& s : glyphs->spans)
            Surface::fillShortRun(surface.row(top + s.y) + left + s.x0, s.x1 - s.x0, ink);
    } else {
        for (const TextGlyphs::Span& s : glyphs->spans)
            surface.span(left + s.x0, left + s.x1, top + s.y, ink);
    }
    PenPos = {x + width, y};
    m_bitmap->changed();
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (points.empty())
        return;
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    const Blocks blocks(surface, m_scale);
    if (Brush.Style == bsSolid && points.size() >= 3) {
        // Vertices on block corners: an edge along the grid bounds the same
        // blocks as it bounds pixels at scale 1.
        std::vector<TPoint> corners;
        if (m_scale != 1)
            for (const TPoint& p : points)
                corners.push_back({p.X * m_scale, p.Y * m_scale});
        fillEvenOdd(surface, m_scale == 1 ? points : std::span<const TPoint>(corners), rgbOf(Brush.Color));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % points.size()];
        strokeLine(blocks, Pen, a.X, a.Y, b.X, b.Y);
    }
    if (points.size() == 1 && Pen.Width > 1) {
        const TPoint at = blocks.penCentre(points[0].X, points[0].Y, Pen.Width);
        PenDot(surface, blocks.penWidth(Pen.Width), rgbOf(Pen.Color)).stamp(at.X, at.Y);
    }
    m_bitmap->changed();
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& from, const TRect& sourceRect)
{
    const TRect dest = scaled(destRect, m_scale);
    const TRect source = scaled(sourceRect, from.m_scale);
    const int dw = dest.Width();
    const int dh = dest.Height();
    const int sw = source.Width();
    const int sh = source.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const Surface surface(m_bitmap->m_image, m_bitmap->Width(), m_bitmap->Height());
    // The source is read from a copy when it is this very bitmap, so that
    // overlapping rectangles copy what was there before.
    const QImage sourceImage = from.m_bitmap == m_bitmap ? m_bitmap->m_image.copy() : from.m_bitmap->m_image;
    const SourceReader reader(sourceImage);
    if (dw == sw && dh == sh && reader.rgb32()) {
        copyUnscaled(surface, dest, sourceImage, source);
        m_bitmap->changed();
        return;
    }
    // Which source columns land on each destination column, worked out once;
    // each destination row then reads its source rows once, ANDed together.
    std::vector<std::pair<int, int>> columns(dw);
    for (int i = 0; i < dw; ++i)
        columns[i] = sourceRange(i, sw, dw);
    std::vector<QRgb> sourceRow(sw);
    const int first = std::max(0, -dest.Left);
    const int last = std::min(dw, surface.width() - dest.Left);
    for (int j = 0; j < dh; ++j) {
        const int dy = dest.Top + j;
        if (dy < 0 || dy >= surface.height() || first >= last)
            continue;
        const auto [sy0, sy1] = sourceRange(j, sh, dh);
        std::fill(sourceRow.begin(), sourceRow.end(), 0xFFFFFFFF);
        for (int sy = sy0; sy < sy1; ++sy)
            for (int sx = 0; sx < sw; ++sx)
                sourceRow[sx] &= reader.get(source.Left + sx, source.Top + sy);
        QRgb* row = surface.row(dy) + dest.Left;
        for (int i = first; i < last; ++i) {
            QRgb value = 0xFFFFFFFF;
            for (int sx = columns[i].first; sx < columns[i].second; ++sx)
                value &= sourceRow[sx];
            row[i] = value;
        }
    }
    m_bitmap->changed();
}

TColor TCanvas::Pixels(int x, int y) const
{
    const int half = m_scale / 2;
    return m_bitmap->pixel(x * m_scale + half, y * m_scale + half);
}

QSize TCanvas::TextExtent(const QString& text) const
{
    return textExtent(Font, text);
}
