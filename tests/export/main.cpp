#include <QApplication>

int runCopierTests(int argc, char** argv);
int runDragTests(int argc, char** argv);
int runWindowCopyTests(int argc, char** argv);
int runPrintCopyTests(int argc, char** argv);
int runSaveTests(int argc, char** argv);
int runPngTests(int argc, char** argv);
int runClipboardTests(int argc, char** argv);
int runWindowWriteTests(int argc, char** argv);
int runFileTypeTests(int argc, char** argv);

// The export tests in one program: the copier, the drag handlers, both wired
// into the main window, the copies for paper, the saved files, the PNG
// encoder, the clipboard's encoded formats, where the window's writers write,
// and the file dialogs' types of files.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runCopierTests, runDragTests, runWindowCopyTests, runPrintCopyTests, runSaveTests, runPngTests,
                      runClipboardTests, runWindowWriteTests, runFileTypeTests})
        failures += run(argc, argv);
    return failures;
}
