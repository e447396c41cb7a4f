#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program, read before any window or
// display exists, so that --help, --version and a mistyped option answer
// without one. Qt's own options (-platform, -display, -style and the rest) are
// accepted and stay on the command line for QApplication, which takes them
// out itself.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Run;
    // For standard output: the help or the version line.
    QString output;
    // For standard error: why the command line was refused, then the usage;
    // or, when the program runs anyway, one line about what it ignores.
    QString errors;
    // The values of Qt's -platform and -display, empty when not given.
    QString platform;
    QString display;
};

CommandLine parseCommandLine(const QStringList& arguments);

// The program's name and version as --version prints them.
QString versionLine();
