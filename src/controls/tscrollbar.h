#pragma once

#include <QScrollBar>

// A scroll bar that is a tab stop and whose Left and Right keys lower and
// raise the value, as Up, Down, Page Up and Page Down already do, in either
// orientation. (Qt's own scroll bar takes no focus when horizontal and runs
// Left and Right backwards.)
class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
