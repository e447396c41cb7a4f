// The least a Qt Widgets program does to show a window of the main window's
// client size: the yardstick for the program's start-up.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(623, 409);
    exitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
