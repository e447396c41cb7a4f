#include "tscrollbar.h"

#include "accessible.h"

#include <QKeyEvent>

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleControls();
}

void TScrollBar::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left;
    if (!left && event->key() != Qt::Key_Right) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Towards the screen's left lowers the value, unless a horizontal bar
    // runs right to left; on a vertical bar Left goes with Up.
    const bool lower = left != (orientation() == Qt::Horizontal && isRightToLeft());
    triggerAction(lower ? SliderSingleStepSub : SliderSingleStepAdd);
    event->accept();
}
