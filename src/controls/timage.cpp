#include "timage.h"

#include "accessible.h"

#include <QPainter>

#include <cmath>

namespace {

// Device pixel ratios come as doubles: 2 may arrive as 1.9999999.
constexpr double ratioTolerance = 1e-6;

bool isWholeRatio(double ratio)
{
    return std::abs(ratio - std::round(ratio)) < ratioTolerance;
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibleControls();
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
        // Drawing on the canvas other than by Draw() leaves the sharp copy behind.
        if (!m_drawing)
            m_sharpFresh = false;
        if (!m_updatePending) {
            m_updatePending = true;
            update();
        }
    };
    m_sharpFresh = false;
    update();
}

int TImage::screenScale() const
{
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - ratioTolerance)));
}

void TImage::Draw(const Painting& painting)
{
    TCanvas& canvas = Canvas();
    const int scale = screenScale();
    if (scale > 1) {
        const QSize size(m_bitmap->Width() * scale, m_bitmap->Height() * scale);
        if (!m_sharpCanvas || m_sharpCanvas->Scale() != scale || m_sharp->Width() != size.width()
            || m_sharp->Height() != size.height()) {
            m_sharp = std::make_unique<TBitmap>(size.width(), size.height());
            m_sharpCanvas = std::make_unique<TCanvas>(*m_sharp, scale);
        }
        m_sharpCanvas->TakeSettings(canvas);
        painting(*m_sharpCanvas);
    } else {
        m_sharpCanvas.reset();
        m_sharp.reset();
    }
    m_drawing = true;
    painting(canvas);
    m_drawing = false;
    m_sharpFresh = m_sharp != nullptr;
    m_reducedFresh = false;
}

bool TImage::sharpShown() const
{
    return m_sharpFresh && m_sharpCanvas && m_sharpCanvas->Scale() == screenScale();
}

const QImage& TImage::shownImage() const
{
    static const QImage none;
    if (sharpShown()) {
        const double ratio = devicePixelRatioF();
        return isWholeRatio(ratio) ? m_sharp->image() : reducedImage(ratio);
    }
    return m_bitmap ? m_bitmap->image() : none;
}

const QImage& TImage::reducedImage(double ratio) const
{
    const QSize device(qRound(m_bitmap->Width() * ratio), qRound(m_bitmap->Height() * ratio));
    if (!m_reducedFresh || m_reduced.size() != device) {
        m_reduced = m_sharp->image().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_reducedFresh = true;
    }
    return m_reduced;
}

void TImage::paintEvent(QPaintEvent*)
{
    m_updatePending = false;
    QPainter painter(this);
    // Beyond the bitmap the image shows its parent's background.
    QRegion outside(rect());
    if (m_bitmap) {
        // The sharp copy fills the same logical rectangle, one image pixel per
        // device pixel.
        if (sharpShown())
            painter.drawImage(QRect(0, 0, m_bitmap->Width(), m_bitmap->Height()), shownImage());
        else
            painter.drawImage(0, 0, m_bitmap->image());
        outside -= QRect(0, 0, m_bitmap->Width(), m_bitmap->Height());
    }
    for (const QRect& r : outside)
        painter.fillRect(r, palette().window());
}
