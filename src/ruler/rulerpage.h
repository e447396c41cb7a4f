#pragma once

#include "canvas/textmeasure.h"

#include <QWidget>

class QAbstractButton;
class TImage;

// The ruler page: its controls, their handlers and the redraw command.
class RulerPage : public QWidget {
    Q_OBJECT
public:
    // `fsize` measures the numbers in the cylinder's number font.
    explicit RulerPage(const TextMeasure& fsize, QWidget* parent = nullptr);
    ~RulerPage() override;

    QAbstractButton* plotrbt() const;
    QAbstractButton* copyrbt() const;
    TImage* rulerim() const;
    // The size of a whole-picture copy: the ruler and a 10-pixel margin each side.
    QSize copySize() const;
};
