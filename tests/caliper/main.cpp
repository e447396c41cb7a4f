/*
 * Runs the renderer tests, then the page tests, and returns their summed failures as the exit
 * code.
 */
#include "tst_caliperpage.h"
#include "tst_caliperrenderer.h"

#include "canvas/types.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    // The application object must exist before fonts and widgets are used.
    QApplication app(argc, argv);
    registerFontSubstitutions();
    int failures = 0;
    {
        CaliperRendererTest renderer;
        failures += QTest::qExec(&renderer, argc, argv);
    }
    {
        CaliperPageTest page;
        failures += QTest::qExec(&page, argc, argv);
    }
    return failures;
}
