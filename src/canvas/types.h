#pragma once

#include <QFont>
#include <QString>
#include <QtGui/qrgb.h>

#include <cstdint>

// A colour is 0x00BBGGRR: red in the low byte. A high byte of 0xFF names a
// system colour by the index in the low byte; it is resolved at the pixel write.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnText = 0xFF000012;
constexpr TColor clWindowText = 0xFF000008;

// The pixel value (QImage::Format_RGB32) of a colour, system colours resolved
// to the standard scheme. Inline: every drawing operation asks for it.
constexpr QRgb rgbOf(TColor color)
{
    if ((color >> 24) == 0xFF) {
        // The standard scheme's window and button texts are black; the few other
        // system colours the program could meet are resolved to the same scheme.
        switch (color & 0xFF) {
        case 5: // window background
        case 15: // button face highlight
            return qRgb(255, 255, 255);
        default:
            return qRgb(0, 0, 0);
        }
    }
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
// The colour of an RGB32 pixel value.
constexpr TColor colorOf(QRgb rgb)
{
    return (qBlue(rgb) << 16) | (qGreen(rgb) << 8) | qRed(rgb);
}

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A line from From to To, as MoveTo(From) and LineTo(To) draw it.
struct TLine {
    TPoint From;
    TPoint To;
};

// Right and Bottom are exclusive: the rectangle covers columns Left..Right-1
// and rows Top..Bottom-1.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(std::int32_t x, std::int32_t y) { return {x, y}; }
constexpr TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return {left, top, right, bottom};
}

enum TPenStyle { psSolid };
enum TPenMode { pmCopy };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

enum TBrushStyle { bsSolid = 0, bsClear = 1 };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum TFontPitch { fpDefault, fpVariable, fpFixed };
constexpr int DEFAULT_CHARSET = 1;

// A font as the pictures name it. A negative Height is the character height in
// pixels without internal leading (the pixel size); a positive one the cell height.
struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    unsigned Style = 0;
    TColor Color = clWindowText;
    int Charset = DEFAULT_CHARSET;
    TFontPitch Pitch = fpDefault;

    // The Qt font that draws and measures this font's glyphs in the pictures
    // (never antialiased, so that pictures hold only the colours drawn).
    QFont toQFont() const;
    // The same face, size and style for a control's text, drawn as Qt draws any
    // text (antialiased, hinted and kerned as the desktop asks), so that it
    // also reads right on screens that scale the window.
    QFont toControlFont() const;
    // A font of the given Qt font's face, size and style, in the given colour.
    static TFont fromQFont(const QFont& font, TColor color = clWindowText);
    friend bool operator==(const TFont&, const TFont&) = default;
};

// The face that stands in for a family the pictures name ("Times New Roman",
// "Arial", "MS Sans Serif", "System"); other names are returned as they are.
QString substituteFamily(const QString& family);
// Registers those stand-ins with Qt's font database, for the widgets' fonts.
void registerFontSubstitutions();

enum TFillStyle { fsSurface = 0, fsBorder = 1 };

constexpr std::uint32_t SRCCOPY = 0xCC0020;
