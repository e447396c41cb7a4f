#pragma once

#include "canvas/canvas.h"

#include <QWidget>

#include <memory>

// Shows a bitmap unscaled at its top-left corner. The first use of Canvas()
// makes a white bitmap of the widget's current size; later resizes of the
// widget do not resize it. On a screen of two or more device pixels per pixel,
// a picture made by Draw() is shown as drawn again at that whole scale, so that
// it is as sharp as the screen; the bitmap itself keeps the picture's pixels.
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

    // Draws `painting` on Canvas() and, on a screen of a whole scale of two or
    // more, on the sharp copy that the image then shows.
    void Draw(const Painting& painting);
    // The whole number of device pixels per pixel of the screen the image is on.
    int screenScale() const;
    // The picture the image shows on its screen at screenScale(); the bitmap's
    // own image at scale 1 or when the bitmap was drawn on since the last Draw().
    const QImage& shownImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adopt(std::unique_ptr<TBitmap> bitmap);

    bool sharpShown() const;

    std::unique_ptr<TBitmap> m_bitmap;
    bool m_updatePending = false;
    // The picture drawn again at the screen's scale, current while m_sharpFresh.
    std::unique_ptr<TBitmap> m_sharp;
    std::unique_ptr<TCanvas> m_sharpCanvas;
    bool m_sharpFresh = false;
    bool m_drawing = false;
};
