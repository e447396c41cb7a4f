#include "timage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas()
{
    if (!m_bitmap)
        adopt(std::make_unique<TBitmap>(width(), height()));
    return m_bitmap->Canvas();
}

TBitmap& TImage::Bitmap()
{
    if (!m_bitmap)
        adopt(std::make_unique<TBitmap>());
    return *m_bitmap;
}

void TImage::setBitmap(std::unique_ptr<TBitmap> bitmap)
{
    adopt(std::move(bitmap));
}

void TImage::adopt(std::unique_ptr<TBitmap> bitmap)
{
    m_bitmap = std::move(bitmap);
    // One repaint request per burst of drawing: a redraw makes hundreds of
    // canvas calls, and the screen shows their result once the handler returns.
    m_bitmap->onChanged = [this] {
        if (!m_updatePending) {
            m_updatePending = true;
            update();
        }
    };
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    m_updatePending = false;
    QPainter painter(this);
    // Beyond the bitmap the image shows its parent's background.
    QRegion outside(rect());
    if (m_bitmap) {
        painter.drawImage(0, 0, m_bitmap->image());
        outside -= QRect(0, 0, m_bitmap->Width(), m_bitmap->Height());
    }
    for (const QRect& r : outside)
        painter.fillRect(r, palette().window());
}
