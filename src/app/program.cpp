#include "program.h"

#include <QApplication>

Program::Program()
{
    window.setAboutBox(&aboutboxp);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pondaril Create"));
    registerFontSubstitutions();
}
