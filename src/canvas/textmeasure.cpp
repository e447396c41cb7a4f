/*
 * Both measurements ask the font's glyph face for width and line height; measure() first turns an
 * empty text into a space.
 */
#include "textmeasure.h"

#include "glyphcache.h"

TextMeasure::TextMeasure(const TFont& font) : m_font(font)
{
}

QSize TextMeasure::measure(const QString& text) const
{
    return textExtent(m_font, text.isEmpty() ? QStringLiteral(" ") : text);
}

QSize textExtent(const TFont& font, const QString& text)
{
    FontFace& face = fontFace(font);
    return {face.width(text), face.lineHeight()};
}
