#pragma once

#include <QObject>

class QWidget;

// Gives a widget the mouse notifications of the platform's controls. A left
// press on the widget is taken by it, never passed to the widget beneath, and a
// release over the widget after that press is a click. A watched widget without
// a click handler therefore ignores clicks instead of handing them to its parent.
// On a watched widget that takes the focus, Enter, Return or Space is a click too.
class ControlEvents : public QObject {
    Q_OBJECT
public:
    // Watches `control` for as long as it lives.
    explicit ControlEvents(QWidget* control);

signals:
    void Click(QWidget* sender);
    void MouseEnter(QWidget* sender);
    void MouseLeave(QWidget* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    bool m_pressed = false;
};
