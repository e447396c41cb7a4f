#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: the ways of using the program, in the user's language where
// a translation of them is built in. It is not modal, so the main window can
// be tried out beside it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* text() const { return m_text; }

private:
    QTextBrowser* m_text;
};

// The help text as Markdown: the resource of the first of `languages` (such as
// "de" or "de-DE") that has one, the English text otherwise.
QString helpMarkdown(const QStringList& languages);
