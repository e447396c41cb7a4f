#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QTextBrowser;

// The help window: the ways of using the program, the README's section on
// them, in the program's language where it is translated. It is not modal, so the main window can be tried out
// beside it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* text() const { return m_text; }
    // Moves the window beside `window` where its screen has room, so that
    // both can be seen at once; elsewhere it stays where the desktop puts it.
    void placeBeside(const QWidget* window);

private:
    QTextBrowser* m_text;
};

// Where a window whose frame is `size` goes beside the frame `mainFrame` on
// the screen's `available` area: right of it, else left of it, its top level
// with the main window's top as far as the screen lets it; none when neither
// side has room for it.
std::optional<QPoint> besideWindow(const QRect& mainFrame, const QSize& size, const QRect& available);
