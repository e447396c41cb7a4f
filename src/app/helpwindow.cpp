#include "helpwindow.h"

#include <QFile>
#include <QLocale>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString helpMarkdown(const QStringList& languages)
{
    for (const QString& language : languages) {
        const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0);
        const QString text = readResource(QStringLiteral(":/help/using_%1.md").arg(code));
        if (!text.isEmpty())
            return text;
    }
    return readResource(QStringLiteral(":/help/using.md"));
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_text(new QTextBrowser(this))
{
    setWindowTitle(tr("Pondaril Help"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_text->setObjectName(QStringLiteral("helptext"));
    m_text->setOpenLinks(false);
    m_text->setMarkdown(helpMarkdown(QLocale().uiLanguages()));
    m_text->setAccessibleName(tr("Pondaril Help"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(600, 480);
}
