/*
 * Checks the steps between the program's start and its main window: turning arguments into an
 * action with texts and settings, wording the message when no display can be used, holding back
 * log messages while the display opens, and giving the application its names and icon. The parsing
 * tests feed plain argument lists through one helper to the parser and compare the fields of its
 * result. The environment and the installed message handler belong to the whole process, so the
 * tests that change them put the earlier state back before the next test runs.
 */
#include "app/commandline.h"
#include "app/displayopening.h"
#include "app/program.h"

#include <QtTest>

#include <QApplication>

using Action = CommandLine::Action;

Q_LOGGING_CATEGORY(testPlatform, "qt.qpa.test")

namespace {

// Every message that reaches the handler installed before an opening.
QStringList received;
// A message handler is a plain function pointer and can capture nothing, which is why the list it
// fills stands at namespace scope. The category goes in front of the text: a plain qInfo("second")
// becomes "default: second".
void receive(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    received.append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), text));
}

// The parser expects the program's name first, as in argv. The list is taken by value, so the
// caller's own list stays without it.
QStringList withProgram(QStringList arguments)
{
    arguments.prepend(QStringLiteral("pondaril"));
    return arguments;
}

// Sets an environment variable, or removes it when `value` is null, until
// the end of the scope.
class EnvironmentSetting {
public:
    // The initialisers read the old state before the body changes it. Whether the variable was set
    // is kept separately, because qgetenv gives an empty array both for an unset variable and for
    // an empty one.
    EnvironmentSetting(const char* name, const char* value) : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        value ? qputenv(name, value) : qunsetenv(name);
    }
    // Runs on an early return too, so a failing QCOMPARE in the middle of a test still restores
    // the environment.
    ~EnvironmentSetting() { m_wasSet ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_name;
    QByteArray m_old;
    bool m_wasSet;
};

} // namespace

// Qt Test calls the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it fills the table for the slot it is named after, which then runs once for
// each row.
class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void helpNamesTheCommandAndItsOptions();
    void refusalGivesTheReasonThenTheUsage();
    void qtOptionValuesAreNotTakenForArguments();
    void verbTakesEachLimitItself_data();
    void verbTakesEachLimitItself();
    void verbRefusesATitleNoFileHolds_data();
    void verbRefusesATitleNoFileHolds();
    void displayMessages_data();
    void displayMessages();
    void openingHandsHeldMessagesOn();
    void applicationNamesItsDesktopEntryAndIcon();
};

void TestProgramStart::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString version = QStringLiteral("pondaril 1.35\n");
    // The action is streamed as an int because the column is declared as int; Qt Test checks at
    // run time that each value has its column's type.
    const auto row = [](const char* name, const QStringList& arguments, Action action, const QString& output,
                        const QString& errors) {
        QTest::newRow(name) << arguments << int(action) << output << errors;
    };
    row("nothing", {}, Action::Run, {}, {});
    row("--version", {"--version"}, Action::ShowVersion, version, {});
    row("-v", {"-v"}, Action::ShowVersion, version, {});
    // Help wins although --version comes first. The empty output is only a filler, since the test
    // does not compare it for help.
    row("help before version", {"--version", "--help"}, Action::ShowHelp, QString(), {});
    // Rows that refuse give only the first line of the errors, without its line break, because the
    // test cuts the text there. Rows that run give the whole text, line break included.
    row("unknown long option", {"--bogus"}, Action::Refuse, {}, QStringLiteral("pondaril: Unknown option 'bogus'."));
    row("unknown single dash", {"-x"}, Action::Refuse, {}, QStringLiteral("pondaril: Unknown option 'x'."));
    // One unknown option refuses the whole line, even beside an option that would be valid alone.
    row("unknown beside --version", {"--version", "--bogus"}, Action::Refuse, {},
        QStringLiteral("pondaril: Unknown option 'bogus'."));
    row("Qt option without its value", {"-style"}, Action::Refuse, {},
        QStringLiteral("pondaril: Missing value after '-style'."));
    // A stray argument is no reason to refuse: the program still runs and only says what it
    // ignores.
    row("one argument", {"worksheet.odt"}, Action::Run, {},
        QStringLiteral("pondaril: ignoring the arguments after the options: worksheet.odt\n"));
    // -reverse takes no value, so "b" after it counts as an argument and the notice lists "a b".
    row("arguments among options", {"a", "-reverse", "b"}, Action::Run, {},
        QStringLiteral("pondaril: ignoring the arguments after the options: a b\n"));
    // After "--" nothing is an option any more, so --help is reported as a stray argument and no
    // help is shown.
    row("option after --", {"--", "--help"}, Action::Run, {},
        QStringLiteral("pondaril: ignoring the arguments after the options: --help\n"));
    // Qt's own options pass untouched, in both spellings and with either form of value.
    row("-style fusion", {"-style", "fusion"}, Action::Run, {}, {});
    row("-style=fusion", {"-style=fusion"}, Action::Run, {}, {});
    row("--style fusion", {"--style", "fusion"}, Action::Run, {}, {});
    // This name begins with that of another option, -style, yet takes its own value; "look.qss"
    // must not turn up as a stray argument.
    row("-stylesheet", {"-stylesheet", "look.qss"}, Action::Run, {}, {});
    row("-platform and -display", {"-platform", "xcb", "-display", ":5"}, Action::Run, {}, {});
    row("-platformtheme", {"-platformtheme", "gtk3"}, Action::Run, {}, {});
    row("-platformpluginpath", {"-platformpluginpath", "/opt/plugins"}, Action::Run, {}, {});
    row("-plugin", {"-plugin", "evdevmouse"}, Action::Run, {}, {});
    row("-qwindowgeometry", {"-qwindowgeometry", "640x480+10+10"}, Action::Run, {}, {});
    row("-geometry", {"-geometry", "640x480+10+10"}, Action::Run, {}, {});
    row("-qwindowtitle", {"-qwindowtitle", "Worksheet"}, Action::Run, {}, {});
    row("-qwindowicon", {"-qwindowicon", "icon.png"}, Action::Run, {}, {});
    row("-name", {"-name", "lab"}, Action::Run, {}, {});
    row("-session", {"-session", "s1"}, Action::Run, {}, {});
    row("-qmljsdebugger", {"-qmljsdebugger=port:1234"}, Action::Run, {}, {});
    row("-reverse and -widgetcount", {"-reverse", "-widgetcount"}, Action::Run, {}, {});
}

// What the command line asks for, what it prints and on which stream. The
// help is checked on its own below; its row checks only the action.
void TestProgramStart::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    const CommandLine line = parseCommandLine(withProgram(arguments));
    QCOMPARE(int(line.action), action);
    if (line.action != Action::ShowHelp)
        QCOMPARE(line.output, output);
    // A refusal carries the usage after its reason, so only the text before the first line break
    // is compared here. The part that follows has its own test, refusalGivesTheReasonThenTheUsage.
    if (line.action == Action::Refuse)
        QCOMPARE(line.errors.section(u'\n', 0, 0), errors);
    else
        QCOMPARE(line.errors, errors);
}

void TestProgramStart::helpNamesTheCommandAndItsOptions()
{
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLine line = parseCommandLine(withProgram({option}));
        QCOMPARE(line.action, Action::ShowHelp);
        QVERIFY2(line.output.startsWith(QStringLiteral("Usage: pondaril [options]\n")), qPrintable(line.output));
        QVERIFY(line.output.contains(QStringLiteral("-h, --help")));
        QVERIFY(line.output.contains(QStringLiteral("-v, --version")));
        // Qt's options are named in the description, not listed one by one.
        QVERIFY(!line.output.contains(QStringLiteral("--platformpluginpath")));
        QVERIFY(line.errors.isEmpty());
    }
}

// The expected text is built from the real help output, so the wording of the help can change
// without breaking this test. The output must stay empty: a refusal speaks only through the
// errors.
void TestProgramStart::refusalGivesTheReasonThenTheUsage()
{
    const CommandLine line = parseCommandLine(withProgram({QStringLiteral("--bogus")}));
    const CommandLine help = parseCommandLine(withProgram({QStringLiteral("--help")}));
    QCOMPARE(line.action, Action::Refuse);
    QVERIFY(line.output.isEmpty());
    QCOMPARE(line.errors, QStringLiteral("pondaril: Unknown option 'bogus'.\n") + help.output);
}

// Covers a value in the next argument and one joined by "=". The empty errors show that ":7" was
// consumed as the value of -display and not counted as a stray argument.
void TestProgramStart::qtOptionValuesAreNotTakenForArguments()
{
    const CommandLine line = parseCommandLine(
        withProgram({QStringLiteral("-display"), QStringLiteral(":7"), QStringLiteral("--platform=offscreen")}));
    QCOMPARE(line.action, Action::Run);
    QCOMPARE(line.display, QStringLiteral(":7"));
    QCOMPARE(line.platform, QStringLiteral("offscreen"));
    QVERIFY(line.errors.isEmpty());
}

// The instrument column is an index into the request's counts: 0 ruler, 1 cylinder, 2 balance, 3
// thermometer, 4 caliper. Rows that name no instrument look at index 0 and expect the ruler's
// default of 4.
void TestProgramStart::verbTakesEachLimitItself_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("instrument");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<QString>("title");
    const QString longest(200, u'x');
    // Taken from default settings, so rows without --title follow the default wherever it is
    // changed.
    const QString title = WorksheetSettings().title;
    QTest::newRow("--ruler 30") << QStringList{"--ruler", "30"} << 0 << 30 << qint64(1) << title;
    QTest::newRow("--cylinder 30") << QStringList{"--cylinder", "30"} << 1 << 30 << qint64(1) << title;
    QTest::newRow("--balance 30") << QStringList{"--balance", "30"} << 2 << 30 << qint64(1) << title;
    QTest::newRow("--thermometer 30") << QStringList{"--thermometer", "30"} << 3 << 30 << qint64(1) << title;
    QTest::newRow("--caliper 30") << QStringList{"--caliper", "30"} << 4 << 30 << qint64(1) << title;
    QTest::newRow("--ruler 0 beside another") << QStringList{"--ruler", "0", "--caliper", "1"} << 0 << 0 << qint64(1)
                                              << title;
    QTest::newRow("--seed 0") << QStringList{"--seed", "0"} << 0 << 4 << qint64(0) << title;
    // This is 2^32 - 1, the largest unsigned 32-bit number. It does not fit a signed int, hence
    // the 64-bit seed column.
    QTest::newRow("--seed 4294967295") << QStringList{"--seed", "4294967295"} << 0 << 4 << qint64(4294967295)
                                       << title;
    QTest::newRow("a title of 200 characters") << QStringList{"--title", longest} << 0 << 4 << qint64(1) << longest;
    // Beyond the first plane, as a surrogate pair: a character like any other.
    const QString beyond = QStringLiteral("Lab \U0001F9EA");
    QTest::newRow("a title beyond the first plane") << QStringList{"--title", beyond} << 0 << 4 << qint64(1) << beyond;
}

// The top (and bottom) value of each limit is taken as it stands.
void TestProgramStart::verbTakesEachLimitItself()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, instrument);
    QFETCH(int, count);
    QFETCH(qint64, seed);
    QFETCH(QString, title);
    QStringList line = withProgram(QStringList{QStringLiteral("worksheet")} + arguments);
    // Rows that are not about the seed get a fixed one, so that the value of 1 they expect is
    // certain.
    if (!arguments.contains(QStringLiteral("--seed")))
        line << QStringLiteral("--seed") << QStringLiteral("1");
    line << QStringLiteral("-o") << QStringLiteral("sheet.pdf");
    const CommandLine parsed = parseCommandLine(line);
    // Compared before the action, so that a failure shows the parser's own complaint and not just
    // two differing numbers.
    QCOMPARE(parsed.errors, QString());
    QCOMPARE(parsed.action, Action::MakeSet);
    QCOMPARE(parsed.settings.request.counts[instrument], count);
    QCOMPARE(qint64(parsed.settings.request.seed), seed);
    QCOMPARE(parsed.settings.title, title);
}

// Two kinds of code point are covered: Unicode's noncharacters, with both ends of the block U+FDD0
// to U+FDEF, and surrogates without their partner.
void TestProgramStart::verbRefusesATitleNoFileHolds_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("character");
    QTest::newRow("U+FFFE") << QStringLiteral("Unit \uFFFE 3") << "U+FFFE";
    QTest::newRow("U+FFFF") << QStringLiteral("\uFFFF") << "U+FFFF";
    QTest::newRow("U+FDD0") << QStringLiteral("a\uFDD0") << "U+FDD0";
    QTest::newRow("U+FDEF") << QStringLiteral("\uFDEF") << "U+FDEF";
    // Held as two UTF-16 units. The message must name the whole code point, not either half.
    QTest::newRow("U+1FFFE, a pair") << QStringLiteral("\U0001FFFE") << "U+1FFFE";
    QTest::newRow("U+10FFFF, the last") << QStringLiteral("x\U0010FFFF") << "U+10FFFF";
    // Built from a QChar because a string literal cannot name a lone surrogate. Here the unit
    // after it is an ordinary letter, so no pair forms.
    QTest::newRow("half a pair, the first") << QString(QChar(0xD83E)) + u'x' << "U+D83E";
    QTest::newRow("half a pair, the second") << u'x' + QString(QChar(0xDDEA)) << "U+DDEA";
    // The first half stands last, so there is no following unit to examine.
    QTest::newRow("half a pair at the end") << QStringLiteral("Lab ") + QChar(0xD83E) << "U+D83E";
}

// A title with a character that no file can hold is refused, naming it.
void TestProgramStart::verbRefusesATitleNoFileHolds()
{
    QFETCH(QString, title);
    QFETCH(QString, character);
    for (const char* verb : {"worksheet", "quiz"}) {
        const CommandLine parsed = parseCommandLine(withProgram({QString::fromLatin1(verb), QStringLiteral("--title"),
                                                                 title, QStringLiteral("-o"), QStringLiteral("f.zip")}));
        QCOMPARE(parsed.action, Action::Refuse);
        // The whole text is compared: one line that names the verb, with no usage after it, unlike
        // the refusal of an unknown option.
        QCOMPARE(parsed.errors, QStringLiteral("pondaril %1: --title: holds %2, which a file cannot hold\n")
                                    .arg(QString::fromLatin1(verb), character));
    }
}

// The three byte array columns are the values for QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY,
// where empty means unset. Each row expects exactly one of the two messages and leaves the other
// empty.
void TestProgramStart::displayMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("unopened");

    const QString none = QStringLiteral("pondaril: no display available (DISPLAY and WAYLAND_DISPLAY are unset)");
    const auto unopened = [](const char* name) { return QStringLiteral("pondaril: cannot open the display %1").arg(name); };
    QTest::newRow("DISPLAY") << QStringList() << QByteArray() << QByteArray(":99") << QByteArray() << QString()
                             << unopened(":99");
    QTest::newRow("-display over DISPLAY") << QStringList{"-display", ":42"} << QByteArray() << QByteArray(":99")
                                           << QByteArray() << QString() << unopened(":42");
    QTest::newRow("-display alone") << QStringList{"-display", ":42"} << QByteArray() << QByteArray() << QByteArray()
                                    << QString() << unopened(":42");
    // The options after the colon are not part of the platform's name, so this still counts as xcb
    // and DISPLAY names the display.
    QTest::newRow("xcb with options") << QStringList() << QByteArray("xcb:nodpi") << QByteArray(":3") << QByteArray()
                                      << QString() << unopened(":3");
    QTest::newRow("Wayland") << QStringList() << QByteArray("wayland") << QByteArray() << QByteArray("wayland-1")
                             << QString() << unopened("wayland-1");
    QTest::newRow("Wayland only") << QStringList() << QByteArray() << QByteArray() << QByteArray("wayland-2")
                                  << QString() << unopened("wayland-2");
    // DISPLAY is set here, but the message names the platform, since that is what cannot start.
    QTest::newRow("unknown platform") << QStringList() << QByteArray("bogus") << QByteArray(":0") << QByteArray()
                                      << QString() << QStringLiteral("pondaril: cannot start the Qt platform \"bogus\"");
    QTest::newRow("-platform over the environment")
        << QStringList{"-platform", "vnc"} << QByteArray("xcb") << QByteArray(":0") << QByteArray() << QString()
        << QStringLiteral("pondaril: cannot start the Qt platform \"vnc\"");
    QTest::newRow("nothing") << QStringList() << QByteArray() << QByteArray() << QByteArray() << none
                             << QString();
}

void TestProgramStart::displayMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, missing);
    QFETCH(QString, unopened);

    // The parameter must stay a reference: the returned pointer goes into the row's own array, and
    // a copy would be gone when the lambda returns.
    const auto valueOrUnset = [](const QByteArray& value) { return value.isEmpty() ? nullptr : value.constData(); };
    // All three variables are set or removed in each row, so the desktop running the tests cannot
    // influence the result. The objects need names: a temporary would restore its variable at the
    // end of its own statement.
    const EnvironmentSetting platformSetting("QT_QPA_PLATFORM", valueOrUnset(platform));
    const EnvironmentSetting x11Setting("DISPLAY", valueOrUnset(x11));
    const EnvironmentSetting waylandSetting("WAYLAND_DISPLAY", valueOrUnset(wayland));
    const CommandLine line = parseCommandLine(withProgram(arguments));
    QCOMPARE(missingDisplayMessage(line), missing);
    // Where no display is named the program never tries to open one.
    if (missing.isEmpty())
        QCOMPARE(unopenedDisplayMessage(line), unopened);
}

// What Qt says while the display opens comes out once it is open, in order,
// through the handler that was there before; nothing comes out before.
void TestProgramStart::openingHandsHeldMessagesOn()
{
    received.clear();
    // Must be installed before the opening is created, as the opening passes its messages to the
    // handler it finds in place.
    const QtMessageHandler before = qInstallMessageHandler(receive);
    {
        DisplayOpening opening(QStringLiteral("unused"));
        qCWarning(testPlatform) << "first";
        qInfo("second");
        QVERIFY(received.isEmpty());
        opening.finish();
        QCOMPARE(received, (QStringList{"qt.qpa.test: first", "default: second"}));
        // Once finished, the opening holds nothing back, so this arrives as the third message.
        qWarning("after");
    }
    qInstallMessageHandler(before);
    // Checked after the opening is destroyed, so a message delivered a second time by its
    // destructor would show as a count above 3.
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.last(), QStringLiteral("default: after"));
}

// The application object already exists when this runs. The program is created only after
// prepareApplication, so that its windows can take up the icon set there.
void TestProgramStart::applicationNamesItsDesktopEntryAndIcon()
{
    prepareApplication();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.pondaril"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.35"));
    const QIcon icon = QApplication::windowIcon();
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        // Asks for each size to be present in the icon itself, since a pixmap request alone could
        // be met by shrinking a larger picture.
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The corners are transparent, the middle is drawn.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
    Program program;
    // QIcon has no equality operator; equal cache keys show that both icons share the same data.
    QCOMPARE(program.window.windowIcon().cacheKey(), icon.cacheKey());
    // The About window is made when it is first shown; closed at once here.
    QTimer::singleShot(0, &program.window, [&] { program.aboutboxp->reject(); });
    // The closing is queued before this call. Its lambda captures by reference and reads the
    // pointer only when the timer fires, by which time the About window exists.
    program.window.About1->trigger();
    QVERIFY(program.aboutboxp);
    QCOMPARE(program.aboutboxp->windowIcon().cacheKey(), icon.cacheKey());
}

// Creates the QApplication before any test runs, so the environment changes in displayMessages
// affect only the messages under test, not the platform already loaded.
QTEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
