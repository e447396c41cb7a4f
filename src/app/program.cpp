#include "program.h"

#include "desktop/programicon.h"

#include <QApplication>

// The viewer is the About window's child, and so its transient: it stacks
// above the About window, which stays on top, on every window manager.
Program::Program() : licensefrm(&aboutboxp)
{
    aboutboxp.setAgreementViewer(&licensefrm);
    window.setAboutBox(&aboutboxp);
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
