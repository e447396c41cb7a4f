#include "commandline.h"
#include "displayopening.h"
#include "program.h"
#include "translations.h"

#include "canvas/types.h"
#include "export/safefile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <csignal>
#include <cstdio>

namespace {

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// What the command line asks, and what to say of a display that is missing or
// does not open, read in the user's language. The application object that
// reads them lives only for that: the one that runs the program needs a
// display, or is the verb's own.
struct CommandLineReading {
    CommandLine line;
    QString missingDisplay;
    QString unopenedDisplay;
};

CommandLineReading readCommandLine(int argc, char* argv[])
{
    int count = 1;
    QCoreApplication reading(count, argv);
    installTranslations(QLocale());
    CommandLineReading result;
    result.line = parseCommandLine(argumentList(argc, argv));
    result.missingDisplay = missingDisplayMessage(result.line);
    result.unopenedDisplay = unopenedDisplayMessage(result.line);
    return result;
}

// Writes the file a verb asks for, with no window and no display: Qt's
// offscreen platform is chosen before the application object exists.
int makeSet(char* programPath, const CommandLine& line)
{
    keepFreedBlocksForReuse();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the program's name: the verb's own options are not Qt's.
    int argc = 1;
    char* argv[] = {programPath, nullptr};
    QGuiApplication app(argc, argv);
    installTranslations(QLocale());
    registerFontSubstitutions();
    const QString path = QDir::toNativeSeparators(QFileInfo(line.outputPath).absoluteFilePath());
    // A file written to the standard output is all that goes there.
    const bool toStandardOutput = isStandardOutput(line.outputPath);
    const QString reason = line.format->write(line.settings, line.outputPath);
    if (!reason.isEmpty()) {
        print(stderr,
              QCoreApplication::translate("CommandLine", "pondaril %1: cannot write \"%2\": %3\n")
                  .arg(line.verb->name, toStandardOutput ? line.outputPath : path, reason));
        return 1;
    }
    if (!toStandardOutput)
        print(stdout, path + u'\n');
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    keepLargeBlocksMapped();
    // A file that outgrows the user's limit on file sizes fails its write,
    // which is reported and leaves the earlier file, instead of ending the
    // program on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    const CommandLineReading reading = readCommandLine(argc, argv);
    const CommandLine& line = reading.line;
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        print(stdout, line.output);
        return 0;
    case CommandLine::Action::Refuse:
        print(stderr, line.errors);
        return 2;
    case CommandLine::Action::MakeSet:
        return makeSet(argv[0], line);
    case CommandLine::Action::Run:
        print(stderr, line.errors);
        break;
    }
    if (!reading.missingDisplay.isEmpty()) {
        print(stderr, reading.missingDisplay + u'\n');
        return 1;
    }

    DisplayOpening opening(reading.unopenedDisplay);
    QApplication app(argc, argv);
    opening.finish();
    installTranslations(QLocale());
    endOnLostDisplay(line);

    prepareApplication();
    if (const QString missing = missingFontsMessage(); !missing.isEmpty())
        print(stderr, missing + u'\n');
    Program program;
    program.window.show();
    return QApplication::exec();
}
