#pragma once

class QImage;
class QString;

// Where a copied picture goes. Each call replaces everything the clipboard held.
class ClipboardSink {
public:
    virtual ~ClipboardSink() = default;
    // Puts `picture` on the clipboard as its only content; a null picture leaves
    // the clipboard empty. False when the clipboard could not be taken.
    virtual bool setPicture(const QImage& picture) = 0;
    // Puts `text` on the clipboard as plain text, its only content. False when
    // the clipboard could not be taken.
    virtual bool setText(const QString& text) = 0;
};

// The desktop's clipboard through Qt: a picture is offered as image/png and
// image/bmp, each encoded when a client first asks for it and kept with the
// copy for the pastes after. The PNG is encodePng's.
class QtClipboard : public ClipboardSink {
public:
    bool setPicture(const QImage& picture) override;
    bool setText(const QString& text) override;
};

// The program's one desktop clipboard.
ClipboardSink& systemClipboard();
