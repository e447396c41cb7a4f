#include "program.h"

#include "desktop/programicon.h"

#include <QApplication>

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
