#include "displayopening.h"

#include "commandline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

QString environment(const char* name) { return qEnvironmentVariable(name); }

// The platform plugin Qt will try first: the command line's, else the
// environment's, without its options (xcb:foo) or fallbacks (wayland;xcb).
QString chosenPlatform(const CommandLine& line)
{
    const QString platform = line.platform.isEmpty() ? environment("QT_QPA_PLATFORM") : line.platform;
    return platform.section(u';', 0, 0).section(u':', 0, 0);
}

QString x11DisplayName(const CommandLine& line)
{
    return line.display.isEmpty() ? environment("DISPLAY") : line.display;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The state of the one opening that may live at a time; a message handler
// is a plain function and cannot carry its own.
struct OpeningState {
    QString failure;
    QList<HeldMessage> held;
};
std::optional<OpeningState> opening;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", opening->failure.toLocal8Bit().constData());
        std::fflush(stderr);
        // The application object is half built: end without running destructors.
        std::_Exit(1);
    }
    opening->held.append({type, context.file, context.line, context.function, context.category, text});
}

// What the program ends with once Qt says the X11 connection broke, and the
// handler that was there before.
QString lostDisplay;
QtMessageHandler beforeWatch = nullptr;

void endOnBrokenConnection(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QStringLiteral("The X11 connection broke"))) {
        std::fprintf(stderr, "%s\n", lostDisplay.toLocal8Bit().constData());
        std::fflush(stderr);
        // Nothing can reach the server any more; Xlib would add lines of its own.
        std::_Exit(1);
    }
    if (beforeWatch)
        beforeWatch(type, context, text);
    else
        qt_message_output(type, context, text);
}

} // namespace

QString missingDisplayMessage(const CommandLine& line)
{
    const bool named = !line.platform.isEmpty() || !line.display.isEmpty() || !environment("QT_QPA_PLATFORM").isEmpty()
                       || !environment("DISPLAY").isEmpty() || !environment("WAYLAND_DISPLAY").isEmpty();
    return named ? QString()
                 : QCoreApplication::translate(
                     "CommandLine", "pondaril: no display available (DISPLAY and WAYLAND_DISPLAY are unset)");
}

QString unopenedDisplayMessage(const CommandLine& line)
{
    const QString platform = chosenPlatform(line);
    if (platform.startsWith(QStringLiteral("wayland")))
        return QCoreApplication::translate("CommandLine", "pondaril: cannot open the display %1")
            .arg(environment("WAYLAND_DISPLAY").isEmpty() ? QStringLiteral("wayland-0")
                                                          : environment("WAYLAND_DISPLAY"));
    if (!platform.isEmpty() && platform != QStringLiteral("xcb"))
        return QCoreApplication::translate("CommandLine", "pondaril: cannot start the Qt platform \"%1\"")
            .arg(platform);
    const QString x11 = x11DisplayName(line);
    if (x11.isEmpty() && !environment("WAYLAND_DISPLAY").isEmpty())
        return QCoreApplication::translate("CommandLine", "pondaril: cannot open the display %1")
            .arg(environment("WAYLAND_DISPLAY"));
    return QCoreApplication::translate("CommandLine", "pondaril: cannot open the display %1").arg(x11);
}

DisplayOpening::DisplayOpening(QString failure)
{
    Q_ASSERT(!opening);
    opening.emplace(OpeningState{std::move(failure), {}});
    m_previous = qInstallMessageHandler(holdOrFail);
}

DisplayOpening::~DisplayOpening() { finish(); }

void DisplayOpening::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    qInstallMessageHandler(m_previous);
    for (const HeldMessage& message : opening->held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    opening.reset();
}

void endOnLostDisplay(const CommandLine& line)
{
    lostDisplay = QCoreApplication::translate("CommandLine", "pondaril: lost the connection to the display %1")
                      .arg(x11DisplayName(line));
    beforeWatch = qInstallMessageHandler(endOnBrokenConnection);
}
