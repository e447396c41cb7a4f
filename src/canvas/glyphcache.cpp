#include "glyphcache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <new>
#include <tuple>

namespace {

// Any font field that changes a glyph's shape or metrics has to be compared here, or two fonts
// would share one face's pixels.
bool sameFace(const TFont& a, const TFont& b)
{
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Pitch == b.Pitch
        && a.Charset == b.Charset;
}

// A text's hash node (its link, cached hash, key and value), the key's
// characters and the spans.
std::size_t textBytes(const QString& text, const TextGlyphs& glyphs)
{
    // An estimate, but it must stay in step with m_textBytes: grew takes this whole sum off when
    // it drops a text, so every change in the capacity of spans or box has to be booked there too.
    constexpr std::size_t node = 2 * sizeof(void*) + sizeof(std::pair<const QString, TextGlyphs>);
    constexpr std::size_t stringHeader = 2 * sizeof(void*);
    return node + stringHeader + static_cast<std::size_t>(text.capacity() + 1) * sizeof(QChar)
        + glyphs.spans.capacity() * sizeof(TextGlyphs::Span) + glyphs.box.capacity() * sizeof(QRgb);
}

} // namespace

FontFace::FontFace(const TFont& font, GlyphCache& cache) : m_cache(cache), m_font(font.toQFont())
{
    const QFontMetricsF metrics(m_font);
    // Ascent and descent are rounded up separately, which puts the baseline on a whole row: 12.3
    // and 3.2 give 13 + 4 = 17 rows, not 16.
    m_ascent = static_cast<int>(std::ceil(metrics.ascent()));
    m_lineHeight = m_ascent + static_cast<int>(std::ceil(metrics.descent()));
}

std::size_t FontFace::bytes() const
{
    return sizeof(FontFace) + m_texts.bucket_count() * sizeof(void*) + m_textBytes;
}

TextGlyphs& FontFace::entry(const QString& text)
{
    // A picture measures each of its texts and then draws it: the second
    // look-up is the text of the first.
    if (m_last && m_lastText == text) {
        m_last->lastUse = m_cache.tick();
        return *m_last;
    }
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        TextGlyphs glyphs;
        glyphs.width = QFontMetrics(m_font).horizontalAdvance(text);
        glyphs.height = m_lineHeight;
        it = m_texts.emplace(text, std::move(glyphs)).first;
        m_textBytes += textBytes(it->first, it->second);
        // May drop the text that m_last points to and null the pointer, so m_last is set only
        // afterwards. The new entry's lastUse is still 0 here, but as the kept one it cannot be
        // dropped.
        m_cache.grew(it->second);
    }
    m_lastText = text;
    m_last = &it->second;
    m_last->lastUse = m_cache.tick();
    return *m_last;
}

int FontFace::width(const QString& text)
{
    return entry(text).width;
}

const TextGlyphs& FontFace::glyphs(const QString& text, const QRect& window)
{
    TextGlyphs& glyphs = entry(text);
    const QRect whole = reach(glyphs.width);
    // The qint64 product keeps a huge font's area from overflowing int.
    const QRect needed = qint64(whole.width()) * whole.height() > largestKeptReach ? whole & window : whole;
    static const TextGlyphs noInk;
    if (needed.isEmpty())
        return noInk;
    if (glyphs.rendered && glyphs.area.contains(needed))
        return glyphs;
    // The old spans leave the count before rendering and the new capacity joins it after. The new
    // area replaces the old one rather than adding to it.
    m_textBytes -= glyphs.spans.capacity() * sizeof(TextGlyphs::Span);
    glyphs.spans = {};
    render(text, needed, glyphs);
    glyphs.area = needed;
    glyphs.rendered = true;
    m_textBytes += glyphs.spans.capacity() * sizeof(TextGlyphs::Span);
    m_cache.grew(glyphs);
    return glyphs;
}

const std::vector<QRgb>& FontFace::boxPixels(const QString& text, QRgb ink, QRgb paper)
{
    static const std::vector<QRgb> none;
    TextGlyphs& kept = entry(text);
    // A box is made only for a text whose ink it holds.
    if (!kept.box.empty() && kept.boxInk == ink && kept.boxPaper == paper)
        return kept.box;
    const int width = kept.width;
    if (qint64(width) * m_lineHeight > largestKeptBox)
        return none;
    // A box this small is well within a text rendered whole.
    glyphs(text, reach(width));
    if (!kept.spans.empty() && (kept.left < 0 || kept.top < 0 || kept.right > width || kept.bottom > m_lineHeight))
        return none;
    m_textBytes -= kept.box.capacity() * sizeof(QRgb);
    kept.box.assign(static_cast<std::size_t>(width) * m_lineHeight, paper);
    // Spans index the box directly, which the check above makes valid: in a box 30 wide, a span at
    // y 2 from x 5 to 9 fills 4 pixels from index 65.
    for (const TextGlyphs::Span& s : kept.spans)
        std::fill_n(kept.box.begin() + s.y * width + s.x0, s.x1 - s.x0, ink);
    kept.boxInk = ink;
    kept.boxPaper = paper;
    m_textBytes += kept.box.capacity() * sizeof(QRgb);
    m_cache.grew(kept);
    return kept.box;
}

QRect FontFace::reach(int width) const
{
    // A text 50 wide with a line height of 20 gets x from -20 to 69 and y from -20 to 39, an area
    // of 90 x 60.
    return {-m_lineHeight, -m_lineHeight, width + 2 * m_lineHeight, 3 * m_lineHeight};
}

void FontFace::render(const QString& text, const QRect& area, TextGlyphs& glyphs) const
{
    if (area.isEmpty())
        return;
    // An area 4000 wide is rendered 262 rows at a time; one wider than bandPixels would give 0 and
    // is raised to a single row.
    const int bandRows = static_cast<int>(std::clamp<qint64>(bandPixels / area.width(), 1, area.height()));
    for (int bandTop = area.top(); bandTop <= area.bottom(); bandTop += bandRows) {
        const int rows = std::min(bandRows, area.bottom() + 1 - bandTop);
        // One byte a pixel, the coverage alone: a quarter of the memory to
        // clear and to read back.
        QImage scratch(area.width(), rows, QImage::Format_Alpha8);
        if (scratch.isNull())
            throw std::bad_alloc();
        scratch.fill(0);
        {
            QPainter painter(&scratch);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(m_font);
            painter.setPen(Qt::black);
            // Moves cell coordinates into the band: with an ascent of 16 and a band starting at
            // row -20, the baseline lies at scratch row 36.
            painter.drawText(-area.left(), m_ascent - bandTop, text);
        }
        // Every pixel the font engine set is ink.
        for (int y = 0; y < rows; ++y) {
            const uchar* row = scratch.constScanLine(y);
            int x = 0;
            while (x < scratch.width()) {
                if (row[x] < 128) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < scratch.width() && row[x] >= 128)
                    ++x;
                glyphs.spans.push_back({bandTop + y, area.left() + start, area.left() + x});
            }
        }
    }
    if (!glyphs.spans.empty()) {
        // Spans are stored top row first, so the first and last give the rows; the columns need
        // the scan.
        glyphs.top = glyphs.spans.front().y;
        glyphs.bottom = glyphs.spans.back().y + 1;
        glyphs.left = glyphs.spans.front().x0;
        glyphs.right = glyphs.spans.front().x1;
        for (const TextGlyphs::Span& s : glyphs.spans) {
            glyphs.left = std::min(glyphs.left, s.x0);
            glyphs.right = std::max(glyphs.right, s.x1);
        }
    }
    // Kept for as long as the text is in use: no room for more spans.
    glyphs.spans.shrink_to_fit();
}

FontFace& GlyphCache::face(const TFont& font)
{
    for (Slot& slot : m_faces)
        if (sameFace(slot.font, font)) {
            slot.face->m_lastUse = tick();
            return *slot.face;
        }
    // A face's m_lastUse moves only in this function, not when its texts are looked up. Dropping a
    // face ends every reference to it handed out earlier.
    if (m_faces.size() >= maxFaces) {
        const auto oldest = std::min_element(m_faces.begin(), m_faces.end(), [](const Slot& a, const Slot& b) {
            return a.face->m_lastUse < b.face->m_lastUse;
        });
        m_evictions += oldest->face->m_texts.size();
        m_faces.erase(oldest);
    }
    m_faces.push_back({font, std::make_unique<FontFace>(font, *this)});
    FontFace& made = *m_faces.back().face;
    made.m_lastUse = tick();
    return made;
}

std::size_t GlyphCache::bytes() const
{
    std::size_t total = 0;
    for (const Slot& slot : m_faces)
        total += sizeof(Slot) + slot.face->bytes();
    return total;
}

void GlyphCache::grew(const TextGlyphs& keep)
{
    std::size_t total = bytes();
    if (total <= budget)
        return;
    // Dropping down to three quarters of the budget leaves room for a while of
    // new texts before the next sort.
    using Text = std::tuple<std::uint64_t, FontFace*, const QString*>;
    std::vector<Text> texts;
    for (const Slot& slot : m_faces)
        for (const auto& [text, glyphs] : slot.face->m_texts)
            if (&glyphs != &keep)
                texts.emplace_back(glyphs.lastUse, slot.face.get(), &text);
    std::sort(texts.begin(), texts.end());
    for (const auto& [lastUse, face, text] : texts) {
        // Stops at 786432 bytes, or when only the kept text is left, however large that is.
        if (total <= budget / 4 * 3)
            break;
        const auto it = face->m_texts.find(*text);
        const std::size_t freed = textBytes(it->first, it->second);
        face->m_textBytes -= freed;
        total -= freed;
        // Without this, the face's next look-up of the same text would return the erased entry.
        // The key behind `text` also dies with the erase.
        if (face->m_last == &it->second)
            face->m_last = nullptr;
        face->m_texts.erase(it);
        ++m_evictions;
    }
}

void GlyphCache::clear()
{
    m_faces.clear();
}

GlyphCache& glyphCache()
{
    // A thread that draws pictures in the background has a cache of its
    // own, gone with the thread, since the faces are not shared safely.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        thread_local GlyphCache own;
        return own;
    }
    static GlyphCache cache;
    // Qt's font engines go away with the application: drop the faces first.
    static const bool cleanupRegistered = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(cleanupRegistered);
    return cache;
}

FontFace& fontFace(const TFont& font)
{
    return glyphCache().face(font);
}
