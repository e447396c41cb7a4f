/*
 * Runs three test classes in turn in one process and returns the sum of their failures, so zero
 * means that all passed.
 */
#include "tst_generalroutines.h"
#include "tst_thermometerpage.h"
#include "tst_thermometerrenderer.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerFontSubstitutions();
    int failures = 0;
    {
        // The block destroys this test object before the next one is built.
        ThermometerRendererTest renderer;
        failures += QTest::qExec(&renderer, argc, argv);
    }
    {
        GeneralRoutinesTest generalRoutines;
        failures += QTest::qExec(&generalRoutines, argc, argv);
    }
    {
        ThermometerPageTest page;
        failures += QTest::qExec(&page, argc, argv);
    }
    return failures;
}
