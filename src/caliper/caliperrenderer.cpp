#include "caliperrenderer.h"

#include "canvas/outline.h"

#include <QString>


namespace {

constexpr int margin = 10; // white all round: the copy is the instrument and this margin
constexpr int jawsWidth = 84;
constexpr int jawsGap = 16; // between the jaws' drawing and the beam
constexpr TColor objectColour = 0xC8C8C8; // the light grey of the object held

void clearPicture(TCanvas& canvas)
{
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

// A rectangle by its outline's own columns and rows, inside filled with the brush.
void box(TCanvas& canvas, int left, int top, int right, int bottom)
{
    canvas.Rectangle(left, top, right + 1, bottom + 1);
}

// The same outline on white that nothing drawn before reaches into.
void frame(TCanvas& canvas, int left, int top, int right, int bottom)
{
    outlineOnClear(canvas, left, top, right + 1, bottom + 1);
}

// A jaw: a body from `top` down and, below it, a narrower tip whose inner
// side is the measuring face, stepped in on the outer side; the step's inner
// part of the body's lower edge is painted out.
void drawJaw(TCanvas& canvas, int left, int right, int top, int bottom, bool faceOnRight)
{
    constexpr int tip = 9; // rows
    constexpr int step = 5; // columns
    frame(canvas, left, top, right, bottom - tip);
    const int tipLeft = faceOnRight ? left + step : left;
    const int tipRight = faceOnRight ? right : right - step;
    frame(canvas, tipLeft, bottom - tip, tipRight, bottom);
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(tipLeft + 1, bottom - tip);
    canvas.LineTo(tipRight, bottom - tip);
    canvas.Pen.Color = clBlack;
}

// A caliper in small: the beam, the fixed jaw at its left end, the slider
// on the beam with the sliding jaw, and a block held between the two
// measuring faces. The beam shows on either side of the slider, all in outline.
void drawJaws(const CaliperLayout& at, TCanvas& canvas)
{
    const int left = at.jawsLeft;
    const int top = at.beamTop;
    const int bottom = at.plateBottom;
    const int fixedFace = left + 13;
    const int slider = at.jawsRight - 45;
    const int sliderRight = slider + 29;
    drawJaw(canvas, left, fixedFace, top + 6, bottom, true);
    frame(canvas, fixedFace, top + 6, slider, top + 17);
    frame(canvas, sliderRight, top + 6, at.jawsRight, top + 17);
    frame(canvas, slider, top, sliderRight, top + 23);
    drawJaw(canvas, slider, slider + 13, top + 23, bottom, false);
    canvas.Brush.Color = objectColour;
    box(canvas, fixedFace, top + 34, slider, bottom - 5);
    canvas.Brush.Color = clWhite;
}

void drawCentredNumber(TCanvas& canvas, const TextMeasure& fsize, int x, int top, int value)
{
    const QString text = QString::number(value);
    canvas.TextOut(x - fsize.measure(text).width() / 2, top, text);
}

void drawMainScale(const CaliperScale& scale, const CaliperLayout& at, TCanvas& canvas, const TextMeasure& fsize)
{
    for (int mm = scale.firstMainLine(); mm <= scale.lastMainLine(); ++mm) {
        const int x = at.zeroColumn + scale.mainLine(mm);
        canvas.MoveTo(x, at.contactRow - mainTickLength(mm));
        canvas.LineTo(x, at.contactRow);
        if (mm % 10 == 0)
            drawCentredNumber(canvas, fsize, x, at.mainNumberTop, mm / 10);
    }
}

void drawVernier(const CaliperScale& scale, const CaliperLayout& at, TCanvas& canvas, const TextMeasure& fsize)
{
    const int n = scale.divisions();
    const int perNumber = n / 10;
    for (int i = 0; i <= n; ++i) {
        const int x = at.zeroColumn + scale.vernierLine(i);
        canvas.MoveTo(x, at.contactRow + 1);
        canvas.LineTo(x, at.contactRow + 1 + vernierTickLength(n, i));
        if (i % perNumber == 0)
            drawCentredNumber(canvas, fsize, x, at.vernierNumberTop, i / perNumber);
    }
}

} // namespace

TFont caliperNumberFont()
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Height = -13;
    font.Style = fsBold;
    return font;
}

CaliperLayout caliperLayout(const CaliperInputs& in, const TextMeasure& fsize)
{
    // Room for half of a two-digit number beyond the outermost lines.
    const QSize number = fsize.measure(QStringLiteral("00"));
    const int pad = number.width() / 2 + 6;
    CaliperLayout at;
    at.jawsLeft = margin;
    at.jawsRight = margin + jawsWidth - 1;
    at.beamLeft = in.showJaws ? at.jawsRight + 1 + jawsGap : margin;
    at.zeroColumn = at.beamLeft + pad + 5 * in.pixelsPerMm;
    at.beamRight = at.zeroColumn + (in.divisions + 1) * in.pixelsPerMm + pad;
    at.plateLeft = at.zeroColumn - pad;
    at.plateRight = at.zeroColumn + (in.divisions - 1) * in.pixelsPerMm + pad;
    at.beamTop = margin;
    at.mainNumberTop = at.beamTop + 3;
    at.contactRow = at.mainNumberTop + number.height() + 3 + majorTick;
    at.vernierNumberTop = at.contactRow + 1 + majorTick + 2;
    at.plateBottom = at.vernierNumberTop + number.height() + 2;
    at.picture = QSize(at.beamRight + 1 + margin, at.plateBottom + 1 + margin);
    return at;
}

int mainTickLength(int mm)
{
    if (mm % 10 == 0)
        return majorTick;
    return mm % 5 == 0 ? middleTick : minorTick;
}

int vernierTickLength(int divisions, int i)
{
    const int perNumber = divisions / 10;
    if (i % perNumber != 0)
        return minorTick;
    return (i / perNumber) % 5 == 0 ? majorTick : middleTick;
}

void drawCaliper(const CaliperInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    const CaliperLayout at = caliperLayout(in, fsize);
    const CaliperScale scale(in);
    clearPicture(canvas);
    canvas.Pen.Color = clBlack;
    if (in.showJaws)
        drawJaws(at, canvas);
    frame(canvas, at.beamLeft, at.beamTop, at.beamRight, at.contactRow);
    frame(canvas, at.plateLeft, at.contactRow, at.plateRight, at.plateBottom);
    // The numbers stand on white that nothing else reaches: their boxes need no painting.
    canvas.Brush.Style = bsClear;
    drawMainScale(scale, at, canvas, fsize);
    drawVernier(scale, at, canvas, fsize);
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
}
