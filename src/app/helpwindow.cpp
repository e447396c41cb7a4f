#include "helpwindow.h"

#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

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

std::optional<QPoint> besideWindow(const QRect& mainFrame, const QSize& size, const QRect& available)
{
    const int top = std::clamp(mainFrame.top(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    if (mainFrame.right() + size.width() <= available.right())
        return QPoint(mainFrame.right() + 1, top);
    if (mainFrame.left() - size.width() >= available.left())
        return QPoint(mainFrame.left() - size.width(), top);
    return std::nullopt;
}

void HelpWindow::placeBeside(const QWidget* window)
{
    // Not shown yet, this window has no frame of its own: it will have the main window's.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect available = window->screen()->availableGeometry();
    if (const auto place = besideWindow(window->frameGeometry(), size() + frame, available))
        move(*place);
}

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
