#include "program.h"

#include "desktop/programicon.h"

#include <QApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

Program::Program()
{
    window.setAboutBox([this] {
        aboutboxp = std::make_unique<Taboutboxp>();
        return aboutboxp.get();
    });
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pondaril Create"));
    QApplication::setApplicationVersion(QStringLiteral(PONDARIL_VERSION));
    // Names the desktop entry, so that a Wayland desktop shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDARIL_APP_ID));
    QApplication::setWindowIcon(programIcon());
    registerFontSubstitutions();
}

void keepLargeBlocksMapped()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
