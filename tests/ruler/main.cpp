/*
 * Runs the three test objects one after another under a single QApplication, with the same command
 * line for each, and returns the sum of their failure counts.
 */
#include "keytest.h"
#include "pagetest.h"
#include "renderertest.h"

#include "canvas/types.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    registerFontSubstitutions();
    RendererTest renderer;
    KeyTest key;
    PageTest page;
    const int rendererFailures = QTest::qExec(&renderer, argc, argv);
    const int keyFailures = QTest::qExec(&key, argc, argv);
    const int pageFailures = QTest::qExec(&page, argc, argv);
    return rendererFailures + keyFailures + pageFailures;
}
