/*
 * Checks how the windows fit in with a user's desktop: readable text under different themes,
 * dialog frames, placement on small screens, menu letters and keyboard shortcuts. The palette is
 * state of the whole application, so initTestCase() saves it once and cleanup() puts it back after
 * each test or data row. Windows are local to the test that makes them, and the theme test has to
 * set its palette before making them. A modal dialog blocks its caller, so whenShown() queues the
 * work on it before exec() is called. Tests that press keys first wait for the window to be
 * active.
 */
#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "app/helpwindow.h"
#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The relative luminance of a colour on screen, for the contrast ratio of text
// on its background.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve for one component from 0 to 1: a straight line near black, a power
    // curve above it. For example 0xee is 0.933 and gives about 0.855, while 0x35 is 0.208 and
    // gives about 0.036.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1 and black with white gives 1.05 / 0.05 = 21; the 0.05 also keeps black from causing a
    // division by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette of `text` on `background` in every role a theme sets, as dark and
// high-contrast desktop themes have it.
QPalette themePalette(const QColor& text, const QColor& background)
{
    QPalette palette;
    // setColor() without a colour group sets the active, inactive and disabled colours together.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, background);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText, QPalette::PlaceholderText})
        palette.setColor(role, text);
    return palette;
}

// The widgets under `root` that draw their own caption with WindowText on the
// background around them.
QList<QWidget*> captionedWidgets(QWidget* root)
{
    QList<QWidget*> found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Push buttons are left out, as their captions use ButtonText on the button's own
        // background.
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)
            || qobject_cast<QGroupBox*>(widget))
            found.append(widget);
    }
    return found;
}

void checkReadable(QWidget* widget, QPalette::ColorRole text)
{
    // This is the resolved palette: the widget's own colours laid over those it inherits from its
    // parents and the application.
    const QPalette palette = widget->palette();
    const QColor foreground = palette.color(QPalette::Active, text);
    const QColor background = palette.color(QPalette::Active, QPalette::Window);
    const double ratio = contrast(foreground, background);
    // 4.5:1 is the WCAG minimum for text of normal size. QFAIL leaves only this helper, so the
    // caller's loop goes on to the next widget while the test is already marked as failed.
    if (ratio < 4.5)
        QFAIL(qPrintable(QStringLiteral("%1 (%2): text %3 on %4, contrast %5:1")
                             .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
                                  foreground.name(), background.name())
                             .arg(ratio, 0, 'f', 2)));
}

// Runs `action` from the event loop once `dialog` shows: the way to act on a
// modal showing that blocks the test.
void whenShown(QDialog& dialog, std::function<void()> action)
{
    // The timer fires in the event loop that exec() starts, so this must be called before exec().
    // With the dialog as context the call is dropped if the dialog is destroyed first. What
    // `action` captures by reference must still exist then, and `action` itself has to close the
    // dialog or exec() will not return.
    QTimer::singleShot(0, &dialog, [&dialog, action = std::move(action)] {
        // If the dialog does not show within two seconds it is rejected without running `action`,
        // so that a modal exec() still returns and the test can fail.
        if (QTest::qWaitFor([&dialog] { return dialog.isVisible(); }, 2000))
            action();
        else
            dialog.reject();
    });
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_themePalette = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(m_themePalette); }

    void textReadableUnderEveryTheme_data();
    void textReadableUnderEveryTheme();
    void dialogsHaveOnlyCloseButton_data();
    void dialogsHaveOnlyCloseButton();
    void minimisedModalDialogComesBack();
    void placedWithTitleBarOnScreen_data();
    void placedWithTitleBarOnScreen();
    void menuMnemonicsDistinct();
    void quitShortcutEndsProgram();
    void helpKeyShowsUsingSection();

private:
    QPalette m_themePalette;
};

void TestDesktop::textReadableUnderEveryTheme_data()
{
    QTest::addColumn<QPalette>("palette");
    // The palette in force when the rows are made, whatever the desktop supplies.
    QTest::newRow("light") << QApplication::palette();
    // By contrast() this pair comes to about 10.6:1 and the next one to 21:1, so a widget that
    // takes both colours from the theme passes. A failure points to a widget that fixes one colour
    // and leaves the other to the theme.
    QTest::newRow("dark") << themePalette(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35));
    QTest::newRow("high contrast") << themePalette(Qt::white, Qt::black);
}

// Wherever the window fixes a background colour, the text on it keeps a
// readable colour whatever the theme's text colour is.
void TestDesktop::textReadableUnderEveryTheme()
{
    QFETCH(QPalette, palette);
    // The theme's palette is the application's before any window is made.
    QApplication::setPalette(palette);
    TScalec window;
    Taboutboxp about;
    Tlicensefrm& viewer = about.agreementViewer();

    // The style chooses the role it draws menu captions with, so both are checked.
    checkReadable(window.menuBar(), QPalette::ButtonText);
    checkReadable(window.menuBar(), QPalette::WindowText);
    checkReadable(window.readinglb, QPalette::WindowText);
    for (int index = 0; index < window.TabbedNotebook1->count(); ++index) {
        QWidget* page = window.TabbedNotebook1->widget(index);
        const QList<QWidget*> captions = captionedWidgets(page);
        // An empty list would let the loop below pass with nothing checked.
        QVERIFY(!captions.isEmpty());
        for (QWidget* caption : captions)
            checkReadable(caption, QPalette::WindowText);
    }
    const QList<QWidget*> aboutCaptions = captionedWidgets(&about);
    QVERIFY(!aboutCaptions.isEmpty());
    for (QWidget* caption : aboutCaptions)
        checkReadable(caption, QPalette::WindowText);
    // No minimum is asked of the viewer: an empty list passes here, unlike on the pages and in the
    // About window.
    for (QWidget* caption : captionedWidgets(&viewer))
        checkReadable(caption, QPalette::WindowText);
}

void TestDesktop::dialogsHaveOnlyCloseButton_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::newRow("About window") << false;
    QTest::newRow("agreement viewer") << true;
}

void TestDesktop::dialogsHaveOnlyCloseButton()
{
    QFETCH(bool, viewer);
    Taboutboxp about;
    // The cast gives both branches the common type QDialog*, which the conditional expression
    // needs.
    QDialog* dialog = viewer ? static_cast<QDialog*>(&about.agreementViewer()) : &about;
    const Qt::WindowFlags flags = dialog->windowFlags();
    // The low bits of the flags hold the window type as a number, not as separate flags, so they
    // are masked out and compared whole.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    // This hint turns off the default title bar buttons, leaving just those that are asked for by
    // name.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
}

// A window manager that minimises a modal dialog anyway gets it shown again.
void TestDesktop::minimisedModalDialogComesBack()
{
    Taboutboxp about;
    Tlicensefrm& viewer = about.agreementViewer();
    bool restored = false;
    // Capturing by reference is sound here because exec() returns before the locals go out of
    // scope.
    whenShown(viewer, [&] {
        viewer.setWindowState(Qt::WindowMinimized);
        // The restoring may take some turns of the event loop, so it is waited for. If it does not
        // come, `restored` stays false and accept() still ends exec().
        restored = QTest::qWaitFor([&] { return !viewer.isMinimized(); }, 2000) && viewer.isVisible();
        viewer.accept();
    });
    viewer.exec();
    QVERIFY(restored);

    // Not while it is shown without being modal.
    viewer.show();
    viewer.setWindowState(Qt::WindowMinimized);
    // Gives a wrong restoring the time to happen before the state is checked.
    QTest::qWait(20);
    QVERIFY(viewer.isMinimized());
}

void TestDesktop::placedWithTitleBarOnScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("topLeft");
    // 623 x 455 pixels of window.
    QTest::newRow("fits: centred") << QRect(0, 0, 1024, 768) << QPoint(200, 156);
    // Centring is within the area, not the screen: (1024 - 623) / 2 gives 200, and 30 + (738 -
    // 455) / 2 gives 171, both rounded down.
    QTest::newRow("fits below a top panel") << QRect(0, 30, 1024, 738) << QPoint(200, 171);
    QTest::newRow("800 x 600 at 1.25: centred") << QRect(0, 0, 640, 480) << QPoint(8, 12);
    // Centring would put the top at (400 - 455) / 2, above the area and out of reach, so the top
    // edge of the area is expected instead. The left is still centred: (683 - 623) / 2 = 30.
    QTest::newRow("1024 x 600 at 1.5: too low") << QRect(0, 0, 683, 400) << QPoint(30, 0);
    QTest::newRow("1280 x 800 at 2: too low") << QRect(0, 0, 640, 400) << QPoint(8, 0);
    QTest::newRow("too low under a top panel") << QRect(0, 24, 640, 376) << QPoint(8, 24);
    // The area is narrower than 623 and lower than 455, so the window is expected at its top left
    // corner.
    QTest::newRow("too small both ways") << QRect(40, 10, 600, 400) << QPoint(40, 10);
    // The area's own left edge counts: 1024 + (640 - 623) / 2 = 1032.
    QTest::newRow("second screen") << QRect(1024, 0, 640, 400) << QPoint(1032, 0);
}

void TestDesktop::placedWithTitleBarOnScreen()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, topLeft);
    // placedTopLeft() gets plain numbers, so these screens need not exist where the test runs.
    QCOMPARE(placedTopLeft(QSize(623, 455), area), topLeft);
}

// Every item of a menu and every menu of the bar has its own underlined letter.
void TestDesktop::menuMnemonicsDistinct()
{
    TScalec window;
    // The set is new for each call, so a letter has to be distinct only within one menu or within
    // the bar. A failed check leaves just this lambda, and the remaining menus are still looked
    // at.
    const auto checkDistinct = [](const QList<QAction*>& actions, bool allNeedOne) {
        QSet<QKeySequence> seen;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            // Gives Alt with the letter after the ampersand, such as Alt+H for "Pondaril &Help",
            // or an empty sequence when the caption marks none.
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            if (letter.isEmpty()) {
                QVERIFY2(!allNeedOne, qPrintable(action->text()));
                continue;
            }
            QVERIFY2(!seen.contains(letter), qPrintable(action->text()));
            seen.insert(letter);
        }
    };
    checkDistinct(window.File1->actions(), true);
    checkDistinct(window.Help1->actions(), true);
    checkDistinct(window.ReadingRule1->actions(), true);
    // "About" keeps its caption without a letter.
    checkDistinct(window.menuBar()->actions(), false);
}

void TestDesktop::quitShortcutEndsProgram()
{
    TScalec window;
    window.show();
    // Shortcuts are matched for the active window, so a key sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The spy must be connected before the key is sent. It then shows that Ctrl+Q reached Exit1
    // exactly once.
    QSignalSpy exits(window.Exit1, &QAction::triggered);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(exits.size(), 1);
}

void TestDesktop::helpKeyShowsUsingSection()
{
    TScalec window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.Contents1->text(), QStringLiteral("Pondaril &Help"));
    QTest::keyClick(&window, Qt::Key_F1);
    // The help window is looked up as a child of the main window, and only after F1 has been
    // pressed.
    auto* help = window.findChild<HelpWindow*>();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Pondaril Help"));
    QVERIFY(!help->isModal());
    // Plain text drops the markup, so the phrases below do not depend on formatting.
    const QString text = help->text()->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("Pages.")), qPrintable(text.left(80)));
    QVERIFY(text.contains(QStringLiteral("Copy the whole picture.")));
    QVERIFY(text.contains(QStringLiteral("ends the program; no setting is kept")));
    // The README's next section is not help.
    QVERIFY(!text.contains(QStringLiteral("Two commands")));

    // A second F1 shows the same window again.
    help->close();
    // `help` is used again after close(), so closing must hide the window and not delete it. The
    // count below shows that no second one was made.
    QTest::keyClick(&window, Qt::Key_F1);
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(window.findChildren<HelpWindow*>().size(), 1);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
