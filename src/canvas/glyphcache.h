#pragma once

#include "types.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

// The pixels of one text in one font, rendered once by Qt's font engine and then
// reused, so that a redraw draws its numbers without a painter.
struct TextGlyphs {
    struct Span {
        int y;
        int x0;
        int x1; // exclusive
    };
    int width = 0;
    int height = 0;
    std::vector<Span> spans; // relative to the text's cell box top-left
    // The box the spans cover, [left, right) x [top, bottom), relative as the
    // spans are; empty when there are none.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    // Where the spans were rendered, in the same coordinates: all the text can
    // reach, or for a text too large for that, the part a bitmap showed.
    QRect area;
    bool rendered = false;
    std::uint64_t lastUse = 0; // the cache's clock when the text was last looked up
    // The cell box's pixels in a solid brush's colour with the ink on it, row
    // by row (see FontFace::boxPixels), for the two colours they were made in.
    std::vector<QRgb> box;
    QRgb boxInk = 0;
    QRgb boxPaper = 0;
};

class GlyphCache;

// Metrics and rendered texts of one font (its colour plays no part).
class FontFace {
public:
    FontFace(const TFont& font, GlyphCache& cache);

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    int width(const QString& text);
    // The pixels of `text`, at least those inside `window` (relative to the
    // text's cell box, as the spans are). A text of a usual size is rendered
    // whole, once. One too large for that (a huge font at print scale) is
    // rendered only where it meets `window`, so that its memory stays within
    // what the window can show, and again when a later window reaches beyond.
    // Throws std::bad_alloc when even that memory cannot be had.
    const TextGlyphs& glyphs(const QString& text, const QRect& window);
    // The pixels that `text` drawn with a solid brush leaves in its cell box
    // (width x line height, row by row): `paper` with the ink in `ink`. Empty
    // where the text sets pixels outside the box, or its box is larger than
    // a number's, whose pixels are kept with its glyphs.
    const std::vector<QRgb>& boxPixels(const QString& text, QRgb ink, QRgb paper);

    // The bytes the face and its texts hold on the heap, as far as the cache
    // can tell: the texts' keys, measures and spans and the hash table.
    std::size_t bytes() const;

private:
    friend class GlyphCache;

    // Texts whose reach (see below) covers more pixels than this are rendered
    // only where a bitmap shows them: the largest size the font dialog lists,
    // at print scale, is still rendered whole.
    static constexpr qint64 largestKeptReach = 4 << 20;
    // Pixels rendered at a time: the scratch image holds no more.
    static constexpr qint64 bandPixels = 1 << 20;
    // The largest cell box kept as pixels: a number of a few figures in the
    // pictures' sizes, at screen scale.
    static constexpr qint64 largestKeptBox = 64 * 32;

    TextGlyphs& entry(const QString& text);
    // Where a text `width` wide may set pixels: its cell with a margin of a
    // line height all round, for glyphs that overhang (italics, some bold faces).
    QRect reach(int width) const;
    // Renders the pixels of `text` inside `area` (cell coordinates) into
    // `glyphs`' spans, a band of rows at a time.
    void render(const QString& text, const QRect& area, TextGlyphs& glyphs) const;

    GlyphCache& m_cache;
    QFont m_font;
    int m_ascent = 0;
    int m_lineHeight = 0;
    std::uint64_t m_lastUse = 0;
    std::size_t m_textBytes = 0;
    // The pictures' texts are numbers of a few characters, looked up twice per
    // number and redraw: a multiply-xor over their UTF-16 units hashes them in a
    // few instructions, where Qt's string hash costs more than drawing them.
    struct TextHash {
        std::size_t operator()(const QString& text) const
        {
            std::uint64_t h = 0xcbf29ce484222325u;
            for (const QChar c : text)
                h = (h ^ c.unicode()) * 0x100000001b3u;
            return static_cast<std::size_t>(h);
        }
    };
    std::unordered_map<QString, TextGlyphs, TextHash> m_texts;
    // The text looked up last and its entry (entries stay where they are
    // until the cache drops them; dropping this one clears the pointer).
    QString m_lastText;
    TextGlyphs* m_last = nullptr;
};

// The faces of the fonts in use and their rendered texts, within a budget of
// bytes: whatever fonts and texts a user goes through, the least recently used
// texts (and, beyond a number of fonts, faces) make room for new ones, and are
// rendered again when they come back.
class GlyphCache {
public:
    // The three pages at their largest pictures and with the most numbers,
    // on screen and in copies for print (drawn at four times the scale, in
    // fonts four times as large), with the cylinder's numbers in the largest
    // size the font dialog lists, hold some 170 kB. The budget leaves room for
    // several such sets (other settings' numbers, other fonts picked) before
    // anything is rendered twice, and keeps a long session's cache small
    // whatever fonts it goes through.
    static constexpr std::size_t budget = 1024 * 1024;
    static constexpr std::size_t maxFaces = 16;

    FontFace& face(const TFont& font);
    std::size_t bytes() const;
    // How many texts were dropped to keep within the budget, since the start.
    std::uint64_t evictions() const { return m_evictions; }
    void clear();

private:
    friend class FontFace;

    std::uint64_t tick() { return ++m_clock; }
    // Called when a face's texts grew: drops the least recently used texts but
    // `keep` until the cache is well within its budget.
    void grew(const TextGlyphs& keep);

    struct Slot {
        TFont font;
        std::unique_ptr<FontFace> face;
    };
    std::deque<Slot> m_faces;
    std::uint64_t m_clock = 0;
    std::uint64_t m_evictions = 0;
};

// The cache shared by every canvas and measurer of the calling thread: the
// GUI thread's, or a background thread's own.
GlyphCache& glyphCache();

// The face of a font, from the shared cache.
FontFace& fontFace(const TFont& font);
