#include "picturecopier.h"

#include "clipboard.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Shown the way the application shows any error that escapes a command.
void showErrorBox(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QGuiApplication::applicationDisplayName(), message);
}

} // namespace

PictureCopier::PictureCopier(ClipboardSink& clipboard) : showError(showErrorBox), m_clipboard(&clipboard)
{
}

bool PictureCopier::copy(const TCanvas& source, QSize size)
{
    return copyRect(source, Rect(0, 0, size.width(), size.height()));
}

bool PictureCopier::copyRect(const TCanvas& source, const TRect& rect)
{
    // Height first, then width, and the size read back: the bitmap clamps
    // what it cannot hold.
    m_copyim.SetHeight(rect.Height());
    m_copyim.SetWidth(rect.Width());
    const int width = m_copyim.Width();
    const int height = m_copyim.Height();
    m_copyim.Canvas().CopyRect(Rect(0, 0, width, height), source,
                               Rect(rect.Left, rect.Top, rect.Left + width, rect.Top + height));
    return reported(m_clipboard->setPicture(m_copyim.image()));
}

bool PictureCopier::copyText(const QString& text)
{
    return reported(m_clipboard->setText(text));
}

bool PictureCopier::reported(bool copied)
{
    if (!copied)
        showError(cannotOpenClipboard);
    return copied;
}
