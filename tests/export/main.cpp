#include <QApplication>

int runCopierTests(int argc, char** argv);
int runDragTests(int argc, char** argv);
int runWindowCopyTests(int argc, char** argv);

// The export tests in one program: the copier, the drag handlers, and both
// wired into the main window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runCopierTests, runDragTests, runWindowCopyTests})
        failures += run(argc, argv);
    return failures;
}
