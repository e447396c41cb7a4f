#pragma once

#include "canvas/canvas.h"

#include <QWidget>

#include <memory>

// Shows a bitmap unscaled at its top-left corner. The first use of Canvas()
// makes a white bitmap of the widget's current size; later resizes of the
// widget do not resize it.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void adopt(std::unique_ptr<TBitmap> bitmap);

    std::unique_ptr<TBitmap> m_bitmap;
    bool m_updatePending = false;
};
