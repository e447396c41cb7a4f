#include "types.h"

#include <algorithm>

#include <cmath>

namespace {

struct Substitution {
    const char* family;
    const char* face;
};

// Metric-compatible faces of the families the pictures and windows name.
constexpr Substitution substitutions[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
};

} // namespace

// The whole name must match, in upper or lower case: "arial" gives "Liberation Sans", "Arial
// Black" stays as it is.
QString substituteFamily(const QString& family)
{
    for (const Substitution& s : substitutions)
        if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.face);
    return family;
}

void registerFontSubstitutions()
{
    for (const Substitution& s : substitutions)
        QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.face));
}

QFont TFont::toQFont() const
{
    QFont font = toControlFont();
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

// Height -16 gives 16 pixels and 20 gives lround(17.4) = 17; 0 is raised to 1, because Qt refuses
// a pixel size of zero.
QFont TFont::toControlFont() const
{
    QFont font(substituteFamily(Name));
    // A positive height is the cell height; the pixel size is close to 0.87 of it
    // for the faces used here, and the program itself only uses negative heights.
    font.setPixelSize(Height < 0 ? -Height : std::max(1, static_cast<int>(std::lround(Height * 0.87))));
    font.setWeight((Style & fsBold) ? QFont::Bold : QFont::Normal);
    font.setItalic(Style & fsItalic);
    font.setUnderline(Style & fsUnderline);
    font.setStrikeOut(Style & fsStrikeOut);
    if (Pitch == fpFixed)
        font.setFixedPitch(true);
    return font;
}

TFont TFont::fromQFont(const QFont& font, TColor color)
{
    TFont result;
    result.Name = font.family();
    // A font sized in points has a pixelSize() of -1; its points are converted at 96 dots per
    // inch, so 12 points give a Height of -16.
    if (font.pixelSize() > 0)
        result.Height = -font.pixelSize();
    else
        result.Height = -static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    // DemiBold and heavier count as bold, and lighter weights as normal, so a weight in between is
    // not kept.
    result.Style = (font.weight() >= QFont::DemiBold ? fsBold : 0u) | (font.italic() ? fsItalic : 0u)
        | (font.underline() ? fsUnderline : 0u) | (font.strikeOut() ? fsStrikeOut : 0u);
    result.Color = color;
    result.Pitch = font.fixedPitch() ? fpFixed : fpDefault;
    return result;
}
