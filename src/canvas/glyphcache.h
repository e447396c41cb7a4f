#pragma once

#include "types.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>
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
    QHash<QString, TextGlyphs> m_texts;
};

// The face of a font, shared by every canvas and measurer of the GUI thread.
FontFace& fontFace(const TFont& font);
