/*
 * Runs the cylinder test classes one after another under a single QApplication, destroying each
 * before the next starts, and returns their summed failures, zero meaning success.
 */
#include "tst_cylinderpage.h"
#include "tst_cylinderrenderer.h"
#include "tst_liquid.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerFontSubstitutions();
    int failures = 0;
    {
        CylinderRendererTest renderer;
        failures += QTest::qExec(&renderer, argc, argv);
    }
    {
        LiquidTest liquid;
        failures += QTest::qExec(&liquid, argc, argv);
    }
    {
        CylinderPageTest page;
        failures += QTest::qExec(&page, argc, argv);
    }
    return failures;
}
