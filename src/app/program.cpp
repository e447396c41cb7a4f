#include "program.h"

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
    registerFontSubstitutions();
}
