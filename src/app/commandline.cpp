#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// The options that QApplication, QGuiApplication and the X11 platform take
// out of the command line themselves. They are listed so that the parser lets
// them through (and knows which ones take a value), not to act on them.
constexpr std::array qtOptions{
    QtOption{"platform", true},         QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},    QtOption{"plugin", true},
    QtOption{"qmljsdebugger", true},    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},      QtOption{"qwindowtitle", true},
    QtOption{"reverse", false},         QtOption{"session", true},
    QtOption{"display", true},          QtOption{"geometry", true},
    QtOption{"name", true},             QtOption{"style", true},
    QtOption{"stylesheet", true},       QtOption{"widgetcount", false},
};

const QString programName = QStringLiteral("pondaril");

void addQtOptions(QCommandLineParser& parser)
{
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The parser names the program "<executable_name>" until an application
// object exists; the usage line names the command instead.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    return text.replace(0, text.indexOf(u'\n'), QStringLiteral("Usage: %1 [options]").arg(programName));
}

} // namespace

QString versionLine()
{
    return QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(PONDARIL_VERSION));
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-style, -display), as X programs' are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Draws a ruler, a graduated cylinder or burette and a triple beam balance,\n"
        "ready to copy to the clipboard and paste into a worksheet.\n"
        "Qt's own options (-platform, -display, -style, -reverse and others) work too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.errors = QStringLiteral("%1: %2\n%3").arg(programName, parser.errorText(), helpText(parser));
        return line;
    }
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.output = helpText(parser);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.output = versionLine();
        return line;
    }
    line.platform = parser.value(QStringLiteral("platform"));
    line.display = parser.value(QStringLiteral("display"));
    if (!parser.positionalArguments().isEmpty())
        line.errors = QStringLiteral("%1: ignoring the arguments after the options: %2\n")
                          .arg(programName, parser.positionalArguments().join(u' '));
    return line;
}
