#pragma once

#include "canvas/canvas.h"

#include <QSize>
#include <QString>

#include <functional>

class ClipboardSink;

// Carries pictures to the clipboard through one scratch bitmap, `copyim`,
// which keeps the latest copy between copies; and the text of a reading.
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
    // Puts `text` alone on the clipboard as plain text. False, after showError,
    // when the clipboard refused it and kept what it held.
    bool copyText(const QString& text);

    // The scratch bitmap: the picture of the latest copy.
    const TBitmap& copyim() const { return m_copyim; }

    void setClipboard(ClipboardSink& clipboard) { m_clipboard = &clipboard; }
    // Called with the message when a copy fails; shows an error box unless replaced.
    ErrorReport showError;

private:
    // Shows the error of a copy that failed; returns whether it succeeded.
    bool reported(bool copied);

    TBitmap m_copyim;
    ClipboardSink* m_clipboard;
};

// The message of a copy the clipboard refused.
inline const QString cannotOpenClipboard = QStringLiteral("Cannot open clipboard");
