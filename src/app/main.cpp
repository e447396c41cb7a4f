#include "commandline.h"
#include "displayopening.h"
#include "program.h"
#include "translations.h"

#include <QApplication>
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

    prepareApplication();
    installTranslations(QLocale());
    Program program;
    program.window.show();
    return QApplication::exec();
}
