#include "tscrollbar.h"

#include <QKeyEvent>

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TScrollBar::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left;
    if (orientation() != Qt::Horizontal || (!left && event->key() != Qt::Key_Right)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Towards the screen's left lowers the value unless the layout runs right to left.
    const bool lower = left != isRightToLeft();
    triggerAction(lower ? SliderSingleStepSub : SliderSingleStepAdd);
    event->accept();
}
