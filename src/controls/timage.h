#pragma once

#include "canvas/canvas.h"

#include <QWidget>

#include <memory>

// Shows a bitmap unscaled at its top-left corner. The first use of Canvas()
// makes a white bitmap of the widget's current size; later resizes of the
// widget do not resize it. On a screen of more than one device pixel per pixel,
// a picture made by Draw() is shown as drawn again at that scale, so that it is
// as sharp as the screen; a fractional scale (1.25, 1.5) draws it at the next
// whole scale and reduces that smoothly to the screen's pixels, so that every
// line keeps one weight and every digit its shape. The bitmap itself keeps the
// picture's pixels.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    // The bitmap's canvas, the bitmap made first if the image has none.
    TCanvas& Canvas();
    // The picture as a bitmap: an image without one gets an empty 0 x 0 bitmap.
    TBitmap& Bitmap();
    // Makes `bitmap` the picture (a bitmap loaded with its window).
    void setBitmap(std::unique_ptr<TBitmap> bitmap);
    bool hasBitmap() const { return m_bitmap != nullptr; }

    // Draws `painting` on Canvas() and, on a screen of more than one device
    // pixel per pixel, on the sharp copy that the image then shows.
    void Draw(const Painting& painting);
    // The whole scale the sharp copy is drawn at for the screen the image is on:
    // its device pixels per pixel, rounded up.
    int screenScale() const;
    // The picture the image shows on its screen, one pixel per device pixel:
    // the sharp copy, reduced at a fractional scale; the bitmap's own image at
    // scale 1 or when the bitmap was drawn on since the last Draw().
    const QImage& shownImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adopt(std::unique_ptr<TBitmap> bitmap);

    bool sharpShown() const;
    // The sharp copy reduced to the screen's `ratio`, made when first asked for.
    const QImage& reducedImage(double ratio) const;

    std::unique_ptr<TBitmap> m_bitmap;
    bool m_updatePending = false;
    // The picture drawn again at the screen's scale, current while m_sharpFresh.
    std::unique_ptr<TBitmap> m_sharp;
    std::unique_ptr<TCanvas> m_sharpCanvas;
    bool m_sharpFresh = false;
    mutable QImage m_reduced;
    // Whether m_reduced is the current sharp copy reduced.
    mutable bool m_reducedFresh = false;
    bool m_drawing = false;
};
