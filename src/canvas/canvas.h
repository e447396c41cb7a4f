#pragma once

#include "types.h"

#include <QImage>

#include <functional>
#include <memory>
#include <span>

class TCanvas;

// A picture drawn onto a canvas: a renderer with its inputs bound, so that the
// same picture can be drawn at more than one scale.
using Painting = std::function<void(TCanvas&)>;

// A picture's pixels. A bitmap the program makes is RGB32; one made from a
// one-bit image (the agreement text) keeps its one-bit format.
class TBitmap {
public:
    // An empty (0 x 0) bitmap, or one of the given size filled white.
    TBitmap();
    TBitmap(int width, int height);
    // Wraps an existing image; a Format_Mono image keeps its format, any other
    // is converted to RGB32.
    explicit TBitmap(const QImage& image);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // A new size keeps the old pixels top-left aligned and fills the rest white;
    // the current size does nothing.
    void SetWidth(int width);
    void SetHeight(int height);

    // The bitmap's one canvas, created on first use with a fresh canvas's defaults.
    TCanvas& Canvas();
    // The resolution that copies and files of the bitmap carry, in pixels per
    // metre; metadata only, no pixel changes.
    void SetPixelsPerMetre(double pixelsPerMetre);

    const QImage& image() const { return m_image; }
    bool isMonochrome() const { return m_image.format() == QImage::Format_Mono; }

    // The colour of a pixel inside the bitmap.
    TColor pixel(int x, int y) const;

    // Called after each drawing operation changed pixels (a TImage repaints).
    std::function<void()> onChanged;

private:
    friend class TCanvas;

    void resize(int width, int height);
    void changed() const
    {
        if (onChanged)
            onChanged();
    }

    // The size is kept apart from the image: a bitmap may be 0 pixels wide and
    // still some pixels high, which a QImage cannot hold.
    int m_width = 0;
    int m_height = 0;
    QImage m_image;
    std::unique_ptr<TCanvas> m_canvas;
};

// Draws into one bitmap with the exact pixel rules of the pictures. Nothing
// outside the bitmap is drawn: every operation clips silently at its edges.
//
// A canvas of scale k draws the same picture k times finer: picture pixel
// (x, y) is the k x k block of bitmap pixels at (kx, ky), a pen of width w is
// k w pixels wide, a font's size is k times its own, and the bitmap is k times
// the picture's size. Coordinates given to every operation are picture pixels;
// scale 1 draws the bitmap's own pixels.
class TCanvas {
public:
    explicit TCanvas(TBitmap& target, int scale = 1);

    TPen Pen;
    TBrush Brush;
    TFont Font;
    std::uint32_t CopyMode = SRCCOPY;
    TPoint PenPos;

    TBitmap& bitmap() const { return *m_bitmap; }
    int Scale() const { return m_scale; }
    // The picture's size: the bitmap's, in picture pixels.
    int Width() const;
    int Height() const;
    // Takes the pen, brush, font, copy mode and pen position of `other`, so
    // that a picture drawn here starts as it would there.
    void TakeSettings(const TCanvas& other);

    // Moves the pen position; paints nothing.
    void MoveTo(int x, int y);
    // Line from the pen position to (x, y); a 1-pixel pen leaves the end pixel
    // unpainted, a wider pen covers it. The pen position becomes (x, y). At a
    // larger scale a 1-pixel pen paints the blocks of exactly those pixels.
    void LineTo(int x, int y);
    // The lines in turn, each exactly as MoveTo(From) and LineTo(To) draw it,
    // in one call: a scale's many ticks. The pen position becomes the last
    // line's end; no lines leave it where it was.
    void Lines(std::span<const TLine> lines);
    // The lines as Lines draws them, moved `bitmapDx` bitmap pixels to the
    // right: a mark of a scaled picture placed to one bitmap pixel rather
    // than to a whole picture pixel. At scale 1 that moves whole pixels.
    void ShiftedLines(std::span<const TLine> lines, int bitmapDx);
    // Rows top..bottom-1 from column `left` on take `colours`, one picture
    // pixel each, whatever they held: a band of rows that are all the same,
    // such as a tube's walls and what it holds, written in one pass rather
    // than one for each wall. The pen position is left as it was.
    void RowPattern(int left, int top, int bottom, std::span<const TColor> colours);
    // The line a 1-pixel pen draws from (x, y0) down to (x, y1), y0 < y1, the
    // end pixel unpainted, but with its block's left edge at bitmap column
    // `bitmapX` rather than at x times the scale, so that a scaled picture
    // can place it to one bitmap pixel. The pen position becomes
    // (bitmapX / scale, y1); at scale 1 it is MoveTo and LineTo exactly.
    void VerticalLineAt(int bitmapX, int y0, int y1);
    // Corners in either order; outline on columns L and R-1 and rows T and B-1,
    // inside filled with a solid brush, untouched with a clear one.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Outline of the ellipse inscribed in (x1, y1)-(x2, y2), right and bottom
    // excluded, counter-clockwise on screen from the ray through (x3, y3) to the
    // ray through (x4, y4); the same ray twice draws the whole ellipse.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Four-neighbour fill with the brush colour from (x, y): fsBorder spreads up
    // to pixels of `color`, fsSurface over pixels of `color`; a seed that ends
    // the fill at once (or lies outside) fills nothing.
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    // The rows above `filled`, a rectangle that the caller has painted with the
    // brush already, as a fill going only up from it takes them: from the
    // rectangle's top upward, each run of pixels other than `color` that
    // shares a column with a run filled in the row below is filled with the
    // brush, until a row has none. That is FloodFill(fsBorder)'s region above
    // the rectangle wherever no part of it is reached only from above (a
    // liquid's meniscus), with the rectangle's sides and bottom closed by
    // `color`. An empty rectangle, or one wholly outside, fills nothing.
    void FillUpwardFrom(const TRect& filled, TColor color);
    // Text with its cell box (width x line height) at (x, y): a solid brush paints
    // the box first, a clear one leaves it. The pen position becomes (x + width, y).
    // At a larger scale the box is the picture's box scaled, and the glyphs of
    // the scaled font sit on the scaled baseline.
    void TextOut(int x, int y, const QString& text);
    // Closed outline through the points in the pen's colour and width, inside
    // filled by the even-odd rule with a solid brush.
    void Polygon(std::span<const TPoint> points);
    // Copies `source` of `from` into `dest`, stretched or squeezed to fit; pixels
    // dropped by a squeeze are ANDed into the kept ones, so black survives on
    // white. Source pixels outside `from`'s bitmap read as white. Each rectangle
    // is in its own canvas's picture pixels.
    void CopyRect(const TRect& dest, const TCanvas& from, const TRect& source);

    // The colour of a picture pixel (the middle of its block), white outside the bitmap.
    TColor Pixels(int x, int y) const;
    // The text's width and line height in the canvas font.
    QSize TextExtent(const QString& text) const;

private:
    TBitmap* m_bitmap;
    int m_scale;
};
