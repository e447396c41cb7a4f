#include "helpwindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The README's section "Using it", taken from it at build time.
QString helpMarkdown()
{
    QFile file(QStringLiteral(":/help/using.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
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
