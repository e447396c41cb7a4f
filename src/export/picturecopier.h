#pragma once

#include "canvas/canvas.h"

#include <QSize>
#include <QString>

#include <functional>

class ClipboardSink;

// Carries pictures to the clipboard through one scratch bitmap, `copyim`,
// which keeps the latest copy between copies.
class PictureCopier {
public:
    // Tells the user that a copy failed.
    using ErrorReport = std::function<void(const QString& message)>;

    // Copies go to `clipboard`; failures are shown in a modal error box.
    explicit PictureCopier(ClipboardSink& clipboard);

    // Copies the top-left `size` pixels of `source`. False, after showError,
    // when the clipboard refused the picture and kept what it held.
    bool copy(const TCanvas& source, QSize size);
    // Copies `rect` of `source`, unscaled, at its full size: pixels outside the
    // source bitmap are white. An empty rectangle empties the clipboard.
    bool copyRect(const TCanvas& source, const TRect& rect);

    // The scratch bitmap: the picture of the latest copy.
    const TBitmap& copyim() const { return m_copyim; }

    void setClipboard(ClipboardSink& clipboard) { m_clipboard = &clipboard; }
    // Called with the message when a copy fails; shows an error box unless replaced.
    ErrorReport showError;

private:
    TBitmap m_copyim;
    ClipboardSink* m_clipboard;
};

// The message of a copy the clipboard refused.
inline const QString cannotOpenClipboard = QStringLiteral("Cannot open clipboard");
