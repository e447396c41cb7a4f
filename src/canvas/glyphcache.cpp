#include "glyphcache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

// Bounds that keep the caches small whatever fonts a user picks.
constexpr int maxFaces = 16;
constexpr std::size_t maxTextsPerFace = 4096;

bool sameFace(const TFont& a, const TFont& b)
{
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Pitch == b.Pitch
        && a.Charset == b.Charset;
}

} // namespace

FontFace::FontFace(const TFont& font) : m_font(font.toQFont())
{
    const QFontMetricsF metrics(m_font);
    m_ascent = static_cast<int>(std::ceil(metrics.ascent()));
    m_lineHeight = m_ascent + static_cast<int>(std::ceil(metrics.descent()));
}

TextGlyphs& FontFace::entry(const QString& text)
{
    // A picture measures each of its texts and then draws it: the second
    // look-up is the text of the first.
    if (m_last && m_lastText == text)
        return *m_last;
    auto it = m_texts.find(text);
    if (it == m_texts.end()) {
        if (m_texts.size() >= maxTextsPerFace)
            m_texts.clear();
        TextGlyphs glyphs;
        glyphs.width = QFontMetrics(m_font).horizontalAdvance(text);
        glyphs.height = m_lineHeight;
        it = m_texts.emplace(text, std::move(glyphs)).first;
    }
    m_lastText = text;
    m_last = &it->second;
    return *m_last;
}

int FontFace::width(const QString& text)
{
    return entry(text).width;
}

const TextGlyphs& FontFace::glyphs(const QString& text)
{
    TextGlyphs& glyphs = entry(text);
    if (!glyphs.rendered)
        render(text, glyphs);
    return glyphs;
}

void FontFace::render(const QString& text, TextGlyphs& glyphs) const
{
    // Glyphs may overhang their cell (italics, some bold faces): render with a
    // margin and keep every pixel that the font engine set.
    const int margin = m_lineHeight;
    QImage scratch(glyphs.width + 2 * margin, m_lineHeight + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + m_ascent, text);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x = 0;
        while (x < scratch.width()) {
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < scratch.width() && qAlpha(row[x]) >= 128)
                ++x;
            glyphs.spans.push_back({y - margin, start - margin, x - margin});
        }
    }
    if (!glyphs.spans.empty()) {
        glyphs.top = glyphs.spans.front().y;
        glyphs.bottom = glyphs.spans.back().y + 1;
        glyphs.left = glyphs.spans.front().x0;
        glyphs.right = glyphs.spans.front().x1;
        for (const TextGlyphs::Span& s : glyphs.spans) {
            glyphs.left = std::min(glyphs.left, s.x0);
            glyphs.right = std::max(glyphs.right, s.x1);
        }
    }
    glyphs.rendered = true;
}

FontFace& fontFace(const TFont& font)
{
    struct Slot {
        TFont font;
        std::unique_ptr<FontFace> face;
    };
    static std::deque<Slot> faces;
    // Qt's font engines go away with the application: drop the faces first.
    static const bool cleanupRegistered = [] {
        qAddPostRoutine([] { faces.clear(); });
        return true;
    }();
    Q_UNUSED(cleanupRegistered);
    for (Slot& slot : faces)
        if (sameFace(slot.font, font))
            return *slot.face;
    if (faces.size() >= maxFaces)
        faces.pop_front();
    faces.push_back({font, std::make_unique<FontFace>(font)});
    return *faces.back().face;
}
