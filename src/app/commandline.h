#pragma once

#include "worksheet/worksheetsettings.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the command line asks of the program, read before any window or
// display exists, so that --help, --version and a mistyped option answer
// without one. Qt's own options (-platform, -display, -style and the rest) are
// accepted and stay on the command line for QApplication, which takes them
// out itself.
struct SetVerb;
struct OutputFormat;

struct CommandLine {
    // MakeSet: a verb that writes a file of exercises, with no window.
    enum class Action { Run, ShowHelp, ShowVersion, Refuse, MakeSet };

    Action action = Action::Run;
    // For standard output: the help or the version line.
    QString output;
    // For standard error: why the command line was refused, then the usage;
    // or, when the program runs anyway, one line about what it ignores.
    QString errors;
    // The values of Qt's -platform and -display, empty when not given.
    QString platform;
    QString display;

    // For MakeSet: the verb, the set, the file to write and its format.
    const SetVerb* verb = nullptr;
    WorksheetSettings settings;
    QString outputPath;
    const OutputFormat* format = nullptr;
};

// A kind of file that a verb writes, known by its name's ending or by the
// --format option (for the standard output, say).
struct OutputFormat {
    QString suffix; // ".pdf"
    // Writes the set to `path`, whole or not at all; the reason of a failure, or empty.
    QString (*write)(const WorksheetSettings& settings, const QString& path);
    // The value of --format that picks it ("moodle").
    QString name;
};

// A word after the program's name that makes a file of a set of exercises
// from the pages' start-up settings, with the options every such verb shares
// (the counts, --seed, --paper, --title, --no-name-line, -o, --format).
struct SetVerb {
    QString name;
    // The help's description of what the verb makes, in English: shown in the
    // program's language.
    const char* description;
    std::vector<OutputFormat> formats;
};

// The verbs: "worksheet" writes the sheet and its key as PDF or as an
// editable ODT; "quiz" writes the same set as a Moodle XML bank or a QTI 2.1
// package.
const std::vector<SetVerb>& setVerbs();
// The format of `verb` that writes a file named `path`, or null.
const OutputFormat* outputFormat(const SetVerb& verb, const QString& path);

CommandLine parseCommandLine(const QStringList& arguments);

// The program's name and version as --version prints them.
QString versionLine();
