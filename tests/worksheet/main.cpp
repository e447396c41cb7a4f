#include <QGuiApplication>

int runMoodleTests(int argc, char** argv);
int runQtiTests(int argc, char** argv);
int runOdtTests(int argc, char** argv);
int runWriteFailureTests(int argc, char** argv);

// The quiz banks and the editable sheet, each written and read back, and
// their failed writes.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (auto run : {runMoodleTests, runQtiTests, runOdtTests, runWriteFailureTests})
        failures += run(argc, argv);
    return failures;
}
