#include "commandline.h"
#include "displayopening.h"
#include "program.h"

#include <QApplication>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Copies, copies for print and their encodings for a pasting program are large,
// short-lived blocks. After each such block is freed, glibc raises the size
// from which it maps blocks on their own, so the next ones come from the heap,
// whose freed middle it keeps: resident memory then climbs in steps to the
// largest mix of copies seen. A fixed size keeps every large block in a mapping
// of its own, handed back when it is freed.
void keepLargeBlocksMapped()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
    Program program;
    program.window.show();
    return QApplication::exec();
}
