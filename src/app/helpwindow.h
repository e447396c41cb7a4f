#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: the ways of using the program, the README's section on
// them, in the program's language where it is translated. It is not modal, so the main window can be tried out
// beside it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* text() const { return m_text; }

private:
    QTextBrowser* m_text;
};
