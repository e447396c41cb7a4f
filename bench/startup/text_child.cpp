// The minimal window with one line of text: it pays for loading the font
// database, which the text-free minimal window never touches.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(623, 409);
    new QLabel(QStringLiteral("Pondaril"), &window);
    exitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
