#include "caption.h"

#include <QLabel>

void fitToText(QLabel* label)
{
    const int needed = label->sizeHint().width();
    if (needed > label->width())
        label->resize(needed, label->height());
}

void fitToText(std::initializer_list<QLabel*> labels)
{
    for (QLabel* label : labels)
        fitToText(label);
}

void showValue(QLabel* label, const QString& prefix, int value)
{
    label->setText(prefix + QString::number(value));
    fitToText(label);
}
