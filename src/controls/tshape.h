#pragma once

#include <QWidget>

// A rectangle outline drawn over its siblings: a 1-pixel dotted black pen on
// the outermost pixels and a clear brush, so what lies beneath shows through.
// It takes no mouse input; presses reach the widget underneath.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
