#pragma once

#include "types.h"

#include <QSize>
#include <QString>

// Measures texts in one font as a self-sizing label does: the width is the
// text's advance, the height the font's ceil(ascent) + ceil(descent). An empty
// text measures as one space. TCanvas::TextOut draws exactly these extents.
class TextMeasure {
public:
    explicit TextMeasure(const TFont& font = TFont{});

    const TFont& font() const { return m_font; }
    void setFont(const TFont& font) { m_font = font; }

    QSize measure(const QString& text) const;

private:
    TFont m_font;
};

// The width and line height of a text in a font (an empty text is not widened).
QSize textExtent(const TFont& font, const QString& text);
