#pragma once

#include "canvas/canvas.h"

#include <QSize>
#include <QString>

#include <functional>

class ClipboardSink;

// The program's name as its windows and message boxes show it.
inline const QString programTitle = QStringLiteral("Pondaril");
// Shows `message` in a modal error box over the active window, titled with the
// program's name.
void showErrorBox(const QString& message);

// Pixels per metre of a picture meant to print at the screen's 96 pixels per inch.
constexpr double screenPixelsPerMetre = 96 / 0.0254;
// How many times finer than on screen a print copy is drawn.
constexpr int printScale = 4;

// A picture as the copies take it: drawn again from the same settings by the
// same renderer at another scale, and the resolution it prints at.
struct PictureRecipe {
    Painting paint;
    std::function<double()> pixelsPerMetre;
};

// Puts `rect` (picture pixels) of `source`'s picture into `target` at the
// source's scale, unscaled and at its full size: pixels outside the source
// bitmap are white. The target carries `pixelsPerMetre` times that scale.
void takePicture(TBitmap& target, const TCanvas& source, const TRect& rect, double pixelsPerMetre);
// The same, from the picture `paint` draws at `scale` on a bitmap `scale`
// times the size of `screen`'s, starting from `screen`'s pen, brush and font.
// False, with `target` in no state to use, when the memory to draw it could
// not be had.
bool takeRedrawnPicture(TBitmap& target, const TCanvas& screen, const Painting& paint, const TRect& rect, int scale,
                        double pixelsPerMetre);
// The same, drawn on `redrawn`, which is made that size and white first and
// keeps the drawing afterwards: a bitmap kept from one copy to the next keeps
// its memory, where a new one of several megabytes has the system hand over
// and clear its pages again at every copy.
bool takeRedrawnPicture(TBitmap& target, TBitmap& redrawn, const TCanvas& screen, const Painting& paint,
                        const TRect& rect, int scale, double pixelsPerMetre);

// Carries pictures to the clipboard through scratch bitmaps, which keep their
// copies between copies; and the text of a reading. Ordinary and print copies
// are taken into bitmaps of their own, and a print copy's whole picture is
// drawn on a third: copies of either kind, one after the other, reuse their
// memory where one bitmap would be made again at the other size each time.
class PictureCopier {
public:
    // Tells the user that a copy failed.
    using ErrorReport = std::function<void(const QString& message)>;

    // Copies go to `clipboard`; failures are shown in a modal error box.
    explicit PictureCopier(ClipboardSink& clipboard);

    // Copies the top-left `size` pixels of `source`. False, after showError,
    // when the clipboard refused the picture and kept what it held.
    bool copy(const TCanvas& source, QSize size, double pixelsPerMetre = screenPixelsPerMetre);
    // Copies `rect` of `source`, unscaled, at its full size: pixels outside the
    // source bitmap are white. An empty rectangle empties the clipboard.
    bool copyRect(const TCanvas& source, const TRect& rect, double pixelsPerMetre = screenPixelsPerMetre);
    // Copies `rect` of the picture that `paint` draws again at printScale: the
    // copy is printScale times as wide and high as copyRect's and carries
    // printScale times the resolution, so it prints at the same size. False,
    // after showError, when there was no memory to draw it: the clipboard
    // keeps what it held.
    bool copyForPrint(const TCanvas& screen, const Painting& paint, const TRect& rect, double pixelsPerMetre);
    // Puts `text` alone on the clipboard as plain text. False, after showError,
    // when the clipboard refused it and kept what it held.
    bool copyText(const QString& text);

    // The scratch bitmap of the latest copy, ordinary or for print.
    const TBitmap& copyim() const { return *m_latest; }

    void setClipboard(ClipboardSink& clipboard) { m_clipboard = &clipboard; }
    // Called with the message when a copy fails; shows an error box unless replaced.
    ErrorReport showError;

private:
    // Offers `copy`, the latest copy, to the clipboard.
    bool offerCopy(const TBitmap& copy);
    // Shows the error of a copy that failed; returns whether it succeeded.
    bool reported(bool copied);

    TBitmap m_copyim;
    TBitmap m_printCopy;
    TBitmap m_printim;
    const TBitmap* m_latest = &m_copyim;
    ClipboardSink* m_clipboard;
};

// The message of a copy the clipboard refused, in English; shown in the
// program's language.
inline constexpr char cannotOpenClipboardText[] = QT_TRANSLATE_NOOP("PictureCopier", "Cannot open clipboard");
inline const QString cannotOpenClipboard = QString::fromLatin1(cannotOpenClipboardText);
// The message of a picture that could not be drawn for want of memory, in
// English; shown in the program's language.
inline constexpr char notEnoughMemoryText[] =
    QT_TRANSLATE_NOOP("PictureCopier", "Not enough memory to draw the picture");
