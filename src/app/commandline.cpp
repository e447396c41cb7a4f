/*
 * Turns the argument list into a CommandLine that tells the caller what to do, without printing,
 * exiting or writing a file itself. parseCommandLine looks at the first word: a verb from setVerbs
 * goes to parseSetVerb, which has its own parser and options, and anything else is parsed as the
 * start of the windowed program. Problems travel as strings, where an empty one means success, and
 * the first problem found ends the reading. The verb and format pointers in the result point into
 * the static table in setVerbs, so they stay valid after the parsers are gone.
 */
#include "commandline.h"

#include "worksheet/quizfile.h"
#include "worksheet/worksheet.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <array>
#include <limits>
#include <optional>

namespace {

struct QtOption {
    const char* name;
    // Without this the parser would take the value for a separate argument: in "-platform
    // offscreen", the word offscreen would end up among the ignored arguments.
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
        // A value name is what makes QCommandLineParser expect a value after the option.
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
    return text.replace(0, text.indexOf(u'\n'),
                        QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(programName));
}

// The exercises of each instrument when the command line names none.
constexpr int defaultCount = 4;
// The longest title a sheet takes.
constexpr int maxTitleLength = 200;

// Compares with case, so "Quiz" is no verb and goes on to the ordinary parser.
const SetVerb* verbNamed(const QString& word)
{
    for (const SetVerb& verb : setVerbs())
        if (verb.name == word)
            return &verb;
    return nullptr;
}

// `text` as a whole number from `low` to `high`, or nothing.
std::optional<qint64> boundedNumber(const QString& text, qint64 low, qint64 high)
{
    bool ok = false;
    // toLongLong fails on an empty text, on stray letters and on numbers beyond 64 bits. The wide
    // type lets a seed of 4294967296 be read in full and refused by the upper bound, instead of
    // wrapping to 0.
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// Between the last two of the choices a message names.
QString orSeparator()
{
    return QCoreApplication::translate("CommandLine", " or ");
}

// "moodle or qti": the names --format takes.
QString formatNames(const SetVerb& verb, const QString& separator = orSeparator())
{
    QStringList names;
    for (const OutputFormat& format : verb.formats)
        names << format.name;
    return names.join(separator);
}

// Unlike verbs, format names match in any case: "PDF" finds pdf. Null makes readOutput refuse the
// name.
const OutputFormat* formatNamed(const SetVerb& verb, const QString& name)
{
    for (const OutputFormat& format : verb.formats)
        if (format.name.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    return nullptr;
}

// The options that every verb making a set shares, and how they are read.
class SetOptions {
public:
    // m_format is set here because its help and value name list the verb's own formats; the other
    // options have initialisers at their declarations. The parser must know the options before it
    // parses, so parseSetVerb builds this object first.
    SetOptions(QCommandLineParser& parser, const SetVerb& verb)
        : m_format(QStringLiteral("format"),
                   QCoreApplication::translate("CommandLine", "The file's format: %1.").arg(formatNames(verb)),
                   formatNames(verb, QStringLiteral("|")))
    {
        for (const QCommandLineOption& option : options())
            parser.addOption(option);
    }

    bool helpAsked(const QCommandLineParser& parser) const { return parser.isSet(m_help); }

    // The first option given a second time, as it was written the second time
    // ("--output"); empty when none is. A second value would otherwise win
    // over the first without a word.
    QString repeatedOption(const QCommandLineParser& parser) const
    {
        // optionNames lists the names in the order given, repeats included. Each is traced back to
        // its option's first name, so that short and long spellings count as one: for "-o a.pdf
        // --output b.pdf", o is noted first, then output leads to o again and "--output" is
        // returned.
        QStringList seen;
        for (const QString& name : parser.optionNames())
            for (const QCommandLineOption& option : options()) {
                if (!option.names().contains(name))
                    continue;
                if (seen.contains(option.names().constFirst()))
                    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
                seen << option.names().constFirst();
            }
        return {};
    }

    // Fills `line` from the parsed options; the one-line reason when one is wrong.
    QString read(const QCommandLineParser& parser, const SetVerb& verb, CommandLine& line) const
    {
        // The order of the steps decides which problem is reported when there are several: counts,
        // seed, paper, title, then output. The counts and the seed are laid over the start-up
        // exercises.
        WorksheetSettings& settings = line.settings;
        settings.request.bases = startupExercises();
        if (QString problem = readCounts(parser, settings.request); !problem.isEmpty())
            return problem;
        if (parser.isSet(m_seed)) {
            const auto seed = boundedNumber(parser.value(m_seed), 0, std::numeric_limits<std::uint32_t>::max());
            if (!seed)
                return QCoreApplication::translate("CommandLine", "--seed: \"%1\" is not a whole number from 0 to %2")
                    .arg(parser.value(m_seed))
                    .arg(std::numeric_limits<std::uint32_t>::max());
            settings.request.seed = static_cast<std::uint32_t>(*seed);
        } else {
            // The seed is drawn here and kept in the settings, so they name one particular set
            // from this point on.
            settings.request.seed = QRandomGenerator::system()->generate();
        }
        if (parser.isSet(m_paper)) {
            // Lower case serves the comparison, so "A4" and "Letter" pass; the message quotes the
            // word as typed.
            const QString paper = parser.value(m_paper).toLower();
            if (paper != QStringLiteral("a4") && paper != QStringLiteral("letter"))
                return QCoreApplication::translate("CommandLine", "--paper: \"%1\" is not a4 or letter")
                    .arg(parser.value(m_paper));
            settings.paper = paper == QStringLiteral("a4") ? Paper::A4 : Paper::Letter;
        } else {
            settings.paper = localePaper();
        }
        if (parser.isSet(m_title)) {
            if (QString problem = titleProblem(parser.value(m_title)); !problem.isEmpty())
                return problem;
            settings.title = parser.value(m_title);
        }
        settings.nameLine = !parser.isSet(m_noNameLine);
        return readOutput(parser, verb, line);
    }

private:
    QList<QCommandLineOption> options() const
    {
        // The one list behind both adding the options to the parser and finding repeats: an option
        // left out here would be unknown to the parser. Its order is also that of the help.
        QList<QCommandLineOption> all(m_counts.begin(), m_counts.end());
        all << m_seed << m_paper << m_title << m_noNameLine << m_output << m_help << m_format;
        return all;
    }

    QString readCounts(const QCommandLineParser& parser, ExerciseRequest& request) const
    {
        // Notes whether a count was given at all, whatever its value. With none, the five
        // instruments get 4 each, which makes 20 exercises. With at least one, even "--ruler 0",
        // the fill is skipped and the instruments not named keep the count the request came with.
        bool anyCount = false;
        for (int i = 0; i < instrumentCount; ++i) {
            if (!parser.isSet(m_counts[i]))
                continue;
            anyCount = true;
            const auto count = boundedNumber(parser.value(m_counts[i]), 0, maxExercisesPerInstrument);
            if (!count)
                return QCoreApplication::translate("CommandLine", "--%1: \"%2\" is not a count from 0 to %3")
                    .arg(m_counts[i].names().constFirst(), parser.value(m_counts[i]))
                    .arg(maxExercisesPerInstrument);
            request.counts[i] = static_cast<int>(*count);
        }
        if (!anyCount)
            request.counts.fill(defaultCount);
        // The empty braces make an array of zeros to compare with. The test comes after the fill,
        // so it judges the counts that will be used.
        if (request.counts == std::array<int, instrumentCount>{})
            return QCoreApplication::translate("CommandLine", "no exercises: every count is 0");
        return {};
    }

    static QString titleProblem(const QString& title)
    {
        // size counts UTF-16 units, so a character outside the basic plane, such as an emoji,
        // takes two of the 200.
        if (title.size() > maxTitleLength)
            return QCoreApplication::translate("CommandLine", "--title: longer than %1 characters").arg(maxTitleLength);
        // Tabs and line feeds fall in this category too.
        for (const QChar c : title)
            if (c.category() == QChar::Other_Control)
                return QCoreApplication::translate("CommandLine", "--title: holds a control character");
        if (const QString character = unwritableCharacter(title); !character.isEmpty())
            return QCoreApplication::translate("CommandLine", "--title: holds %1, which a file cannot hold")
                .arg(character);
        return {};
    }

    QString readOutput(const QCommandLineParser& parser, const SetVerb& verb, CommandLine& line) const
    {
        const QString suffixes = suffixList(verb);
        // An empty value, as from -o "", is treated like a missing one. For the worksheet verb the
        // hint reads "give -o FILE.pdf or FILE.odt".
        if (!parser.isSet(m_output) || parser.value(m_output).isEmpty())
            return QCoreApplication::translate("CommandLine", "no file to write: give -o %1")
                .arg(suffixList(verb, QStringLiteral("FILE")));
        line.outputPath = parser.value(m_output);
        // --format outweighs the ending: "-o sheet.txt --format pdf" asks for a PDF named
        // sheet.txt. An unknown format name is refused even when the ending would have settled it.
        if (parser.isSet(m_format)) {
            line.format = formatNamed(verb, parser.value(m_format));
            return line.format ? QString()
                               : QCoreApplication::translate("CommandLine", "--format: \"%1\" is not %2")
                                     .arg(parser.value(m_format), formatNames(verb));
        }
        // The "-" for the standard output has no ending, so it gives null here and needs --format.
        line.format = outputFormat(verb, line.outputPath);
        if (line.format)
            return {};
        return QCoreApplication::translate("CommandLine", "-o: \"%1\" does not end in %2: give --format %3")
            .arg(line.outputPath, suffixes, formatNames(verb));
    }

    // ".pdf or .odt", or with `prefix` "FILE.pdf or FILE.odt".
    static QString suffixList(const SetVerb& verb, const QString& prefix = {})
    {
        QStringList suffixes;
        for (const OutputFormat& format : verb.formats)
            suffixes << prefix + format.suffix;
        return suffixes.join(orSeparator());
    }

    // readCounts pairs m_counts[i] with request.counts[i], so the order here must be the request's
    // order of instruments; swapping two entries would hand one instrument's count to the other.
    // The 30 in the texts is written out, while the check uses maxExercisesPerInstrument, so a new
    // limit has to be entered in both places.
    const std::array<QCommandLineOption, instrumentCount> m_counts{
        QCommandLineOption(QStringLiteral("ruler"),
                           QCoreApplication::translate("CommandLine", "Exercises of the ruler (0 to 30)."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("cylinder"),
                           QCoreApplication::translate("CommandLine", "Exercises of the graduated cylinder (0 to 30)."),
                           QStringLiteral("N")),
        QCommandLineOption(
            QStringLiteral("balance"),
            QCoreApplication::translate("CommandLine", "Exercises of the triple beam balance (0 to 30)."),
            QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("thermometer"),
                           QCoreApplication::translate("CommandLine", "Exercises of the thermometer (0 to 30)."),
                           QStringLiteral("N")),
        QCommandLineOption(QStringLiteral("caliper"),
                           QCoreApplication::translate("CommandLine", "Exercises of the vernier caliper (0 to 30)."),
                           QStringLiteral("N")),
    };
    const QCommandLineOption m_seed{
        QStringLiteral("seed"),
        QCoreApplication::translate("CommandLine",
                                    "The set's number (0 to 4294967295): the same number makes the "
                                    "same set. A new one when not given."),
        QStringLiteral("S")};
    const QCommandLineOption m_paper{
        QStringLiteral("paper"),
        QCoreApplication::translate("CommandLine", "a4 or letter; the locale's paper when not given."),
        QStringLiteral("a4|letter")};
    const QCommandLineOption m_title{
        QStringLiteral("title"),
        QCoreApplication::translate("CommandLine", "The sheet's title, as plain text (\"Reading Instruments\")."),
        QStringLiteral("TEXT")};
    const QCommandLineOption m_noNameLine{QStringLiteral("no-name-line"),
                                          QCoreApplication::translate("CommandLine", "Leaves out the Name line.")};
    const QCommandLineOption m_output{{QStringLiteral("o"), QStringLiteral("output")},
                                      QCoreApplication::translate("CommandLine",
                                                                  "The file to write, or - for the standard output."),
                                      QStringLiteral("FILE")};
    const QCommandLineOption m_help{{QStringLiteral("h"), QStringLiteral("help")},
                                    QCoreApplication::translate("CommandLine", "Shows this help and exits.")};
    const QCommandLineOption m_format;
};

QString verbHelpText(const QCommandLineParser& parser, const SetVerb& verb)
{
    // The parser's own usage line, up to the first line break, gives way to one that names the
    // verb. For quiz it reads "Usage: pondaril quiz [options] [--format moodle|qti] -o
    // FILE.xml|FILE.zip".
    QString text = parser.helpText();
    QStringList suffixes;
    for (const OutputFormat& format : verb.formats)
        suffixes << QStringLiteral("FILE") + format.suffix;
    const QString format = QStringLiteral("[--format %1] ").arg(formatNames(verb, QStringLiteral("|")));
    return text.replace(0, text.indexOf(u'\n'),
                        QCoreApplication::translate("CommandLine", "Usage: %1 %2 [options] %3-o %4")
                            .arg(programName, verb.name, format, suffixes.join(QStringLiteral("|"))));
}

// The verb's command line, after the program's name and the verb.
CommandLine parseSetVerb(const SetVerb& verb, const QStringList& arguments)
{
    // Qt's own options are not added for a verb, so "-platform" after one is refused as unknown.
    // The parser also keeps its default reading of single dashes, where -osheet.pdf means -o with
    // the value sheet.pdf.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", verb.description));
    const SetOptions options(parser, verb);
    CommandLine line;
    const QString prefix = QStringLiteral("%1 %2: ").arg(programName, verb.name);
    // A refusal names the program and the verb but leaves out the usage text that parseCommandLine
    // adds. The lambda changes line and returns a copy, so settings that read had already stored
    // stay in it beside the Refuse action.
    const auto refuse = [&](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.errors = prefix + why + u'\n';
        return line;
    };
    QStringList withoutVerb = arguments;
    // The parser skips the first argument as the program's name and would count the verb as a
    // positional argument. So index 1 is taken out and the name stays; the caller has made sure
    // that both exist.
    withoutVerb.removeAt(1);
    if (!parser.parse(withoutVerb))
        return refuse(parser.errorText());
    // Help is answered before the checks below, so "quiz --help" works without -o. An unknown
    // option has already been refused by then.
    if (options.helpAsked(parser)) {
        line.action = CommandLine::Action::ShowHelp;
        line.output = verbHelpText(parser, verb);
        return line;
    }
    if (const QString repeated = options.repeatedOption(parser); !repeated.isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "%1: given more than once").arg(repeated));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"")
                          .arg(parser.positionalArguments().constFirst()));
    if (const QString problem = options.read(parser, verb, line); !problem.isEmpty())
        return refuse(problem);
    // Set once the checks have passed; until then the action is still the default, Run.
    line.action = CommandLine::Action::MakeSet;
    line.verb = &verb;
    return line;
}

} // namespace

const OutputFormat* outputFormat(const SetVerb& verb, const QString& path)
{
    // The first format whose ending fits is taken, in any case: "SHEET.PDF" gives pdf. Only the
    // name is looked at, not the file.
    for (const OutputFormat& format : verb.formats)
        if (path.endsWith(format.suffix, Qt::CaseInsensitive))
            return &format;
    return nullptr;
}

const std::vector<SetVerb>& setVerbs()
{
    // Built on the first call and not changed after, which keeps pointers to its verbs and formats
    // valid. The descriptions are only marked for translation here; parseSetVerb translates them
    // at each use, so a language installed after the table was built still counts. The help, the
    // messages and the lookups read this table, so a new format here reaches them all.
    static const std::vector<SetVerb> verbs{
        {QStringLiteral("worksheet"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Makes a worksheet of reading exercises from the pages' start-up settings, with its answer\n"
                           "key, and prints the file's path. Needs no display. Without a count, 4 of each instrument."),
         {{QStringLiteral(".pdf"), saveWorksheetPdf, QStringLiteral("pdf")},
          {QStringLiteral(".odt"), saveWorksheetOdt, QStringLiteral("odt")}}},
        {QStringLiteral("quiz"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Makes a quiz bank of the same exercises as the worksheet verb, each question with its\n"
                           "picture and its answer, and prints the file's path. Needs no display. The format is\n"
                           "--format's, or the file's ending: .xml a Moodle XML bank, .zip a QTI 2.1 package."),
         {{QStringLiteral(".xml"), saveMoodleQuiz, QStringLiteral("moodle")},
          {QStringLiteral(".zip"), saveQtiQuiz, QStringLiteral("qti")}}},
    };
    return verbs;
}

QString versionLine()
{
    return QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(PONDARIL_VERSION));
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    // A verb counts only as the first word. In "pondaril -style fusion quiz" the ordinary parser
    // runs, and quiz becomes an ignored argument.
    if (arguments.size() > 1)
        if (const SetVerb* verb = verbNamed(arguments.at(1)))
            return parseSetVerb(*verb, arguments);
    QCommandLineParser parser;
    // Qt's options are single-dash words (-style, -display), as X programs' are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Draws a ruler, a graduated cylinder or burette, a triple beam balance, a\n"
                                    "thermometer and a vernier caliper, ready to copy to the clipboard and paste\n"
                                    "into a worksheet.\n"
                                    "Qt's own options (-platform, -display, -style, -reverse and others) work too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Shows the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    CommandLine line;
    // parse reports failure and leaves the rest to this function, where process would print the
    // message and end the program itself.
    if (!parser.parse(arguments)) {
        line.action = CommandLine::Action::Refuse;
        line.errors = QStringLiteral("%1: %2\n%3").arg(programName, parser.errorText(), helpText(parser));
        return line;
    }
    // Tested before the version, so help wins when both are given.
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
    // From here on the action stays at its default, Run. The two values are copied out for the
    // caller, and the arguments themselves are left as they were.
    line.platform = parser.value(QStringLiteral("platform"));
    line.display = parser.value(QStringLiteral("display"));
    // Stray words do not stop the program: after "pondaril worksheets", a mistyped verb, the
    // action is still Run, and errors holds one line that names the word.
    if (!parser.positionalArguments().isEmpty())
        line.errors = QCoreApplication::translate("CommandLine", "%1: ignoring the arguments after the options: %2\n")
                          .arg(programName, parser.positionalArguments().join(u' '));
    return line;
}
