#pragma once

#include "canvas/textmeasure.h"

#include <QWidget>

class QAbstractButton;
class QScrollBar;
class TImage;

// The cylinder page: its controls, their handlers, the swatch, the number font
// and the redraw command.
class CylinderPage : public QWidget {
    Q_OBJECT
public:
    // `fsize` carries the number font; the page sets its font.
    explicit CylinderPage(TextMeasure& fsize, QWidget* parent = nullptr);
    ~CylinderPage() override;

    QAbstractButton* cdrawbt() const;
    QAbstractButton* Copybt() const;
    TImage* minim() const;
    // The size of a whole-picture copy: the cylinder and a 10-pixel margin each side.
    QSize copySize() const;
    TImage* sim() const;
    QScrollBar* csb() const;

    // The font dialog's current font.
    TFont Font1;
    // Row offset of the first tick from row 15, and the direction of the ticks.
    int gridorigin = 0;
    int griddir = 1;
};
