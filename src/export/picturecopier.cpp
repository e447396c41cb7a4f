/*
 * Takes a rectangle of a drawn canvas into a bitmap and hands that bitmap's image to the
 * clipboard. An ordinary copy reads the canvas as it stands; a print copy first has the picture
 * painted again on a larger white bitmap, then cuts its rectangle from that by the same route.
 * Both end in offerCopy, and a refusal by the clipboard is shown to the user on the way back to
 * the caller. The free functions show no errors themselves: running out of memory comes back as
 * false, and the copier reports it.
 */
#include "picturecopier.h"

#include "clipboard.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

void showErrorBox(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), programTitle, message);
}

PictureCopier::PictureCopier(ClipboardSink& clipboard) : showError(showErrorBox), m_clipboard(&clipboard)
{
}

bool PictureCopier::copy(const TCanvas& source, QSize size, double pixelsPerMetre)
{
    return copyRect(source, Rect(0, 0, size.width(), size.height()), pixelsPerMetre);
}

bool PictureCopier::copyRect(const TCanvas& source, const TRect& rect, double pixelsPerMetre)
{
    takePicture(m_copyim, source, rect, pixelsPerMetre);
    return offerCopy(m_copyim);
}

bool PictureCopier::copyForPrint(const TCanvas& screen, const Painting& paint, const TRect& rect,
                                 double pixelsPerMetre)
{
    if (!takeRedrawnPicture(m_printCopy, m_printim, screen, paint, rect, printScale, pixelsPerMetre)) {
        showError(QCoreApplication::translate("PictureCopier", notEnoughMemoryText));
        return false;
    }
    return offerCopy(m_printCopy);
}

bool PictureCopier::offerCopy(const TBitmap& copy)
{
    // Set before the clipboard is asked, so copyim() gives this picture even when the clipboard
    // refuses it. Only the address is kept, so `copy` has to outlive the call, as the member
    // bitmaps do.
    m_latest = &copy;
    return reported(m_clipboard->setPicture(copy.image()));
}

bool PictureCopier::copyText(const QString& text)
{
    return reported(m_clipboard->setText(text));
}

bool PictureCopier::reported(bool copied)
{
    if (!copied)
        showError(QCoreApplication::translate("PictureCopier", cannotOpenClipboardText));
    return copied;
}

void takePicture(TBitmap& target, const TCanvas& source, const TRect& rect, double pixelsPerMetre)
{
    const int scale = source.Scale();
    // Height first, then width, and the size read back: the bitmap clamps
    // what it cannot hold.
    target.SetHeight(rect.Height() * scale);
    target.SetWidth(rect.Width() * scale);
    target.SetPixelsPerMetre(pixelsPerMetre * scale);
    const int width = target.Width();
    const int height = target.Height();
    // The source rectangle is worked out from the size the target really got, so a clamped bitmap
    // cuts the picture short instead of squeezing it. Unclamped, a `rect` from 10 to 110 at scale
    // 4 makes a target 400 wide, and the right edge is 10 + 400 / 4 = 110 again.
    target.Canvas().CopyRect(Rect(0, 0, width, height), source,
                             Rect(rect.Left, rect.Top, rect.Left + width / scale, rect.Top + height / scale));
}

namespace {

// takeRedrawnPicture onto `redrawn`, a white bitmap `scale` times the size of
// `screen`'s.
bool takeFromRedrawn(TBitmap& target, TBitmap& redrawn, const TCanvas& screen, const Painting& paint,
                     const TRect& rect, int scale, double pixelsPerMetre)
{
    if (redrawn.image().isNull())
        return false;
    TCanvas canvas(redrawn, scale);
    canvas.TakeSettings(screen);
    paint(canvas);
    takePicture(target, canvas, rect, pixelsPerMetre);
    // A null image means failure only if there was something to copy: an empty `rect` still counts
    // as success.
    return !target.image().isNull() || rect.Width() <= 0 || rect.Height() <= 0;
}

// `bitmap` at the size, all white.
void whiteBitmap(TBitmap& bitmap, int width, int height)
{
    bitmap.SetHeight(height);
    bitmap.SetWidth(width);
    if (bitmap.image().isNull())
        return;
    // Made without a scale, so `width` and `height` here are the bitmap's own pixels. The fill
    // covers the drawing a reused bitmap may still hold.
    TCanvas canvas(bitmap);
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(0, 0, width, height);
}

} // namespace

bool takeRedrawnPicture(TBitmap& target, const TCanvas& screen, const Painting& paint, const TRect& rect, int scale,
                        double pixelsPerMetre)
{
    // `paint` runs inside the try as well, so an allocation that fails while drawing also ends as
    // false.
    try {
        TBitmap redrawn(screen.Width() * scale, screen.Height() * scale);
        return takeFromRedrawn(target, redrawn, screen, paint, rect, scale, pixelsPerMetre);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool takeRedrawnPicture(TBitmap& target, TBitmap& redrawn, const TCanvas& screen, const Painting& paint,
                        const TRect& rect, int scale, double pixelsPerMetre)
{
    try {
        whiteBitmap(redrawn, screen.Width() * scale, screen.Height() * scale);
        return takeFromRedrawn(target, redrawn, screen, paint, rect, scale, pixelsPerMetre);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
