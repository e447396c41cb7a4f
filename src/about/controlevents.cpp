/*
 * Turns one widget's raw events into click, enter and leave signals through an event filter. A
 * press sets or clears m_pressed, and the next release reads and clears it to decide on a click.
 * Returning true ends an event here; returning false lets the widget handle it too.
 */
#include "controlevents.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

ControlEvents::ControlEvents(QWidget* control) : QObject(control), m_control(control)
{
    control->installEventFilter(this);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        emit MouseEnter(m_control);
        return false;
    case QEvent::Leave:
        emit MouseLeave(m_control);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A double click's second press opens no second click.
        m_pressed = event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        event->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool clicked = m_pressed && mouse->button() == Qt::LeftButton
            && m_control->rect().contains(mouse->position().toPoint());
        // Cleared before Click is emitted, because a slot may run a nested event loop, such as a
        // modal dialog's, that delivers further events here.
        m_pressed = false;
        event->accept();
        if (clicked)
            emit Click(m_control);
        return true;
    }
    case QEvent::KeyPress: {
        // A control that takes the focus is clicked from the keyboard as a
        // button is: Enter, Return or Space.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        const bool takesFocus = m_control->focusPolicy() & Qt::TabFocus;
        // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Return and a
        // held key's repeats go on to the widget.
        if (!takesFocus || !activates || (key->modifiers() & ~Qt::KeypadModifier) || key->isAutoRepeat())
            return false;
        event->accept();
        emit Click(m_control);
        return true;
    }
    default:
        return false;
    }
}
