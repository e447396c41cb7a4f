#include "program.h"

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
    registerFontSubstitutions();
}
