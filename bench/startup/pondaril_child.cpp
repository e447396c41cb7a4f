// The program's own start-up, ended at the main window's first paint.
#include "firstpaint.h"

#include "app/tscalec.h"
#include "canvas/types.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pondaril Create"));
    registerFontSubstitutions();

    TScalec window;
    exitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
