#include "program.h"

#include <QApplication>

Program::Program()
{
    aboutboxp.setAgreementViewer(&licensefrm);
    window.setAboutBox(&aboutboxp);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pondaril Create"));
    registerFontSubstitutions();
}
