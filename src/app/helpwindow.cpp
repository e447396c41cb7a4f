#include "helpwindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString englishHelp = QStringLiteral(":/help/using.md");

// The README's section "Using it", taken from it at build time, in the
// language of the translation installed: each names the file of its own.
QString helpMarkdown()
{
    //: The help text's file in this language: :/help/using_LANGUAGE.md
    QFile file(HelpWindow::tr(":/help/using.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        file.setFileName(englishHelp);
        if (!file.open(QIODevice::ReadOnly))
            return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_text(new QTextBrowser(this))
{
    setWindowTitle(tr("Pondaril Help"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_text->setObjectName(QStringLiteral("helptext"));
    m_text->setOpenLinks(false);
    m_text->setMarkdown(helpMarkdown());
    m_text->setAccessibleName(tr("Pondaril Help"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(600, 480);
}
