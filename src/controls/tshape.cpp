/*
 * Traces the widget's current bounds at paint time, keeping no state between paints.
 */
#include "tshape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The pen adds one pixel each way, so width 100 passes 99 to end on column 99.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
