#include "commandline.h"
#include "displayopening.h"
#include "program.h"
#include "translations.h"

#include "canvas/types.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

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
    registerFontSubstitutions();
    const QString path = QDir::toNativeSeparators(QFileInfo(line.outputPath).absoluteFilePath());
    const QString reason = line.format->write(line.settings, line.outputPath);
    if (!reason.isEmpty()) {
        print(stderr, QStringLiteral("pondaril %1: cannot write \"%2\": %3\n").arg(line.verb->name, path, reason));
        return 1;
    }
    print(stdout, path + u'\n');
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    keepLargeBlocksMapped();
    const CommandLine line = parseCommandLine(argumentList(argc, argv));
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
    if (const QString missing = missingDisplayMessage(line); !missing.isEmpty()) {
        print(stderr, missing + u'\n');
        return 1;
    }

    DisplayOpening opening(unopenedDisplayMessage(line));
    QApplication app(argc, argv);
    opening.finish();
    endOnLostDisplay(line);

    prepareApplication();
    installTranslations(QLocale());
    if (const QString missing = missingFontsMessage(); !missing.isEmpty())
        print(stderr, missing + u'\n');
    Program program;
    program.window.show();
    return QApplication::exec();
}
