// The program's own start-up, ended at the main window's first paint.
#include "firstpaint.h"

#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    keepLargeBlocksMapped();
    QApplication app(argc, argv);
    prepareApplication();
    Program program;
    exitAfterFirstPaint(&program.window);
    program.window.show();
    return QApplication::exec();
}
