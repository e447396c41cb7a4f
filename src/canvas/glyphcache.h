#pragma once

#include "types.h"

#include <QFont>
#include <QString>

#include <cstdint>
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
    bool rendered = false;
};

// Metrics and rendered texts of one font (its colour plays no part).
class FontFace {
public:
    explicit FontFace(const TFont& font);

    int ascent() const { return m_ascent; }
    int lineHeight() const { return m_lineHeight; }
    int width(const QString& text);
    const TextGlyphs& glyphs(const QString& text);

private:
    TextGlyphs& entry(const QString& text);
    void render(const QString& text, TextGlyphs& glyphs) const;

    QFont m_font;
    int m_ascent = 0;
    int m_lineHeight = 0;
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
    // until the cache is emptied, which sets both again).
    QString m_lastText;
    TextGlyphs* m_last = nullptr;
};

// The face of a font, shared by every canvas and measurer of the GUI thread.
FontFace& fontFace(const TFont& font);
