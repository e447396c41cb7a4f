#include "dragselection.h"

#include "controls/timage.h"
#include "controls/tshape.h"
#include "picturecopier.h"

#include <QMouseEvent>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace {

QPoint pixelAt(const QPointF& position)
{
    return {qFloor(position.x()), qFloor(position.y())};
}

} // namespace

DragSelection::DragSelection(TImage* image, const QString& frameName, SelectionState& state, PictureCopier& copier,
                             PictureRecipe recipe)
    : QObject(image), m_image(image), m_frame(new TShape(image->parentWidget())), m_state(state), m_copier(copier),
      m_recipe(std::move(recipe))
{
    m_frame->setObjectName(frameName);
    m_frame->hide();
    m_frame->raise();
    // The pop-up menu opens after the release has copied, not at the press.
    image->setContextMenuPolicy(Qt::PreventContextMenu);
    image->installEventFilter(this);
}

void DragSelection::MouseDown(int X, int Y)
{
    m_state.dragging = true;
    m_state.dragx0 = X;
    m_state.dragy0 = Y;
    // Empty at the press point itself until the first move.
    m_frame->resize(0, 0);
    m_frame->show();
    m_frame->move(X, Y);
}

void DragSelection::MouseMove(int X, int Y)
{
    if (!m_state.dragging)
        return;
    m_state.dragx1 = X;
    m_state.dragy1 = Y;
    const int left = X < m_state.dragx0 ? X : m_state.dragx0;
    const int top = Y < m_state.dragy0 ? Y : m_state.dragy0;
    m_frame->move(left + m_image->x(), top + m_image->y());
    m_frame->resize(std::abs(m_state.dragx0 - m_state.dragx1), std::abs(m_state.dragy0 - m_state.dragy1));
}

void DragSelection::MouseUp(int, int, Qt::KeyboardModifiers modifiers)
{
    if (m_state.dragging) {
        m_frame->hide();
        if (!copyFramed(modifiers.testFlag(Qt::ShiftModifier)))
            return;
    }
    m_state.dragging = false;
}

bool DragSelection::copyFramed(bool forPrint)
{
    const int sx = m_frame->x() - m_image->x();
    const int sy = m_frame->y() - m_image->y();
    TRect framed = Rect(sx, sy, sx + m_frame->width(), sy + m_frame->height());
    // A print copy is drawn again at four times the size: only the part on the
    // picture is worth drawing, however far past it the pointer went.
    if (forPrint)
        framed = onPicture(framed);
    // A click, or a drag along one line, selects nothing: whatever the
    // clipboard holds, perhaps another program's, stays there.
    if (framed.Width() <= 0 || framed.Height() <= 0)
        return true;
    const double resolution = m_recipe.pixelsPerMetre();
    // A refused copy leaves the selection flag set; the next press starts afresh.
    return forPrint ? m_copier.copyForPrint(m_image->Canvas(), m_recipe.paint, framed, resolution)
                    : m_copier.copyRect(m_image->Canvas(), framed, resolution);
}

TRect DragSelection::onPicture(const TRect& rect) const
{
    const TCanvas& canvas = m_image->Canvas();
    return Rect(std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, canvas.Width()),
                std::min(rect.Bottom, canvas.Height()));
}

bool DragSelection::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // a second click in quick succession is a press too
        const QPoint at = pixelAt(static_cast<QMouseEvent*>(event)->position());
        MouseDown(at.x(), at.y());
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint at = pixelAt(static_cast<QMouseEvent*>(event)->position());
        MouseMove(at.x(), at.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = pixelAt(mouse->position());
        MouseUp(at.x(), at.y(), mouse->modifiers());
        if (mouse->button() == Qt::RightButton)
            emit popupRequested(mouse->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}
