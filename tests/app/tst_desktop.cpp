#include "../common/scrollbarparts.h"

#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "app/helpwindow.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"
#include "balance/balancepage.h"
#include "controls/lighttheme.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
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

// The contrast of what is drawn in `region` of `picture`: its commonest colour,
// the background, against the colour that stands out from it most, the ink.
double drawnContrast(const QImage& picture, const QRect& region)
{
    QHash<QRgb, int> counts;
    const QRect inside = region & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    if (counts.isEmpty())
        return 1;
    QRgb background = counts.constBegin().key();
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count)
        if (count.value() > counts.value(background))
            background = count.key();
    double most = 1;
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count)
        most = std::max(most, contrast(QColor::fromRgb(background), QColor::fromRgb(count.key())));
    return most;
}

// A text or a shape that a control draws, named, and where in the window's picture.
struct DrawnText {
    QString name;
    QRect region;
};

QRect inWindow(const QWidget* widget, const QRect& rect)
{
    return rect.translated(widget->mapTo(widget->window(), QPoint()));
}

// Where a check box or a radio button draws its caption or its indicator.
QRect buttonPart(const QAbstractButton* button, QStyle::SubElement part)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(part, &option, button);
}

QRect groupBoxTitle(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
}

// Every text the visible controls of `window` draw: captions, buttons, lists,
// fields, tabs and menus.
QList<DrawnText> drawnTexts(QWidget* window)
{
    QList<DrawnText> texts;
    const auto add = [&texts](const QString& name, const QWidget* widget, const QRect& rect) {
        if (!name.trimmed().isEmpty())
            texts.append({name, inWindow(widget, rect)});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text(), label, label->contentsRect());
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            add(box->text(), box, buttonPart(box, QStyle::SE_CheckBoxContents));
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            add(radio->text(), radio, buttonPart(radio, QStyle::SE_RadioButtonContents));
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            add(button->text(), button, button->rect());
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            add(list->currentText(), list, list->rect());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            add(spin->text(), spin, spin->rect());
        else if (auto* field = qobject_cast<QLineEdit*>(widget);
                 field && !qobject_cast<QAbstractSpinBox*>(field->parent()))
            add(field->text(), field, field->rect());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title(), group, groupBoxTitle(group));
        else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            add(browser->toPlainText(), browser->viewport(), browser->viewport()->rect());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs->tabText(tab), tabs, tabs->tabRect(tab));
        } else if (auto* menus = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : menus->actions())
                add(action->text(), menus, menus->actionGeometry(action));
        }
    }
    return texts;
}

QRect listArrow(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
}

// The shapes that show what the visible controls of `window` are: the arrows
// at the ends of the scroll bars, the lists' buttons and the check boxes' and
// radio buttons' indicators.
QList<DrawnText> controlShapes(QWidget* window)
{
    QList<DrawnText> shapes;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const QString name = widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
        if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            for (const QStyle::SubControl end : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
                shapes.append({name, inWindow(bar, scrollBarPart(bar, end))});
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            shapes.append({name, inWindow(list, listArrow(list))});
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            shapes.append({name, inWindow(box, buttonPart(box, QStyle::SE_CheckBoxIndicator))});
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            shapes.append({name, inWindow(radio, buttonPart(radio, QStyle::SE_RadioButtonIndicator))});
        }
    }
    return shapes;
}

// A visible shape's least contrast. The light theme draws some a little
// fainter (an unchecked box's outline): those need only be as clear as there.
constexpr double shapeContrast = 3;

// Fails with the name of each text in `window`'s picture drawn at less than
// 4.5:1, and of each control's shape drawn fainter than shapeContrast and than
// `lightShapes`, the same shapes' contrasts under the light theme.
void checkDrawnReadable(QWidget* window, const QList<double>& lightShapes)
{
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStringList faint;
    const auto check = [&](const DrawnText& drawn, double least) {
        const double ratio = drawnContrast(picture, drawn.region);
        if (ratio < least)
            faint.append(QStringLiteral("\"%1\" %2:1").arg(drawn.name.left(30)).arg(ratio, 0, 'f', 2));
    };
    const QList<DrawnText> texts = drawnTexts(window);
    QVERIFY2(!texts.isEmpty(), qPrintable(window->objectName()));
    for (const DrawnText& text : texts)
        check(text, 4.5);
    const QList<DrawnText> shapes = controlShapes(window);
    QCOMPARE(shapes.size(), lightShapes.size());
    for (qsizetype index = 0; index < shapes.size(); ++index)
        check(shapes[index], std::min(shapeContrast, lightShapes[index]));
    QVERIFY2(faint.isEmpty(),
             qPrintable(window->windowTitle() + QStringLiteral(": ") + faint.join(QStringLiteral(", "))));
}

QList<double> shapeContrasts(QWidget* window)
{
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<double> contrasts;
    for (const DrawnText& shape : controlShapes(window))
        contrasts.append(drawnContrast(picture, shape.region));
    return contrasts;
}

// Hands `look` each view of the program's windows in turn: every page of the
// main window, the About window, the agreement viewer, the worksheet dialog
// and the help window.
void forEachView(const std::function<void(QWidget*)>& look)
{
    TScalec window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int index = 0; index < window.TabbedNotebook1->count(); ++index) {
        window.TabbedNotebook1->setCurrentIndex(index);
        look(&window);
    }
    Taboutboxp about;
    look(&about);
    look(&about.agreementViewer());
    WorksheetDialog* worksheet = window.worksheetDialog();
    worksheet->start(window.pageExercises(), Instrument::Ruler);
    look(worksheet);
    HelpWindow help(&window);
    look(&help);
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
    void initTestCase()
    {
        m_themePalette = QApplication::palette();
        m_themeStyle = QApplication::style()->name();
        forEachView([this](QWidget* shown) { m_lightShapes.append(shapeContrasts(shown)); });
    }
    void cleanup()
    {
        if (QApplication::style()->name() != m_themeStyle)
            QApplication::setStyle(QStyleFactory::create(m_themeStyle));
        QApplication::setPalette(m_themePalette);
    }

    void textReadableUnderEveryTheme_data();
    void textReadableUnderEveryTheme();
    void lightPaletteIsLightTheme();
    void lightThemeLeftAsItIs();
    void dialogsHaveOnlyCloseButton_data();
    void dialogsHaveOnlyCloseButton();
    void minimisedModalDialogComesBack();
    void placedWithTitleBarOnScreen_data();
    void placedWithTitleBarOnScreen();
    void fittedToScreen_data();
    void fittedToScreen();
    void focusScrollsControlIntoView();
    void menuMnemonicsDistinct();
    void quitShortcutEndsProgram();
    void helpKeyShowsUsingSection();

private:
    QPalette m_themePalette;
    QString m_themeStyle;
    // The contrast of each control's shape in each view under the light theme.
    QList<QList<double>> m_lightShapes;
};

void TestDesktop::textReadableUnderEveryTheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("style");
    QTest::newRow("light") << QApplication::palette() << QString();
    QTest::newRow("dark") << themePalette(QColor(0xee, 0xee, 0xee), QColor(0x35, 0x35, 0x35)) << QString();
    QTest::newRow("high contrast") << themePalette(Qt::white, Qt::black) << QString();
    // A style drawn for dark backgrounds, with its own palette.
    QTest::newRow("dark style") << QPalette() << QStringLiteral("Adwaita-Dark");
}

// Whatever the desktop's theme, every text of the windows is drawn readably
// on what is drawn around it, and the scroll bars keep their arrows.
void TestDesktop::textReadableUnderEveryTheme()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, style);
    // The theme's style and palette are the application's before any window is made.
    if (!style.isEmpty()) {
        QStyle* themeStyle = QStyleFactory::create(style);
        if (!themeStyle)
            QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
        QApplication::setStyle(themeStyle);
        palette = themeStyle->standardPalette();
        QVERIFY(isDarkPalette(palette));
    }
    QApplication::setPalette(palette);
    keepLightTheme();

    qsizetype view = 0;
    forEachView([&](QWidget* shown) { checkDrawnReadable(shown, m_lightShapes.value(view++)); });
}

// Under a dark theme the windows take the light theme's palette, the one
// Fusion gives where no theme is dark.
void TestDesktop::lightPaletteIsLightTheme()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    QVERIFY(!isDarkPalette(light));
    const QPalette kept = lightPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            QVERIFY2(kept.color(colourGroup, colourRole).rgba() == light.color(colourGroup, colourRole).rgba(),
                     qPrintable(QStringLiteral("group %1 role %2: %3, not %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(kept.color(colourGroup, colourRole).name(QColor::HexArgb),
                                         light.color(colourGroup, colourRole).name(QColor::HexArgb))));
        }
    }
}

// A light theme's palette and style stay as they are.
void TestDesktop::lightThemeLeftAsItIs()
{
    QPalette theme = themePalette(QColor(0x20, 0x20, 0x40), QColor(0xf0, 0xe8, 0xd0));
    QApplication::setPalette(theme);
    const QString style = QApplication::style()->name();
    keepLightTheme();
    QCOMPARE(QApplication::palette().color(QPalette::Window), theme.color(QPalette::Window));
    QCOMPARE(QApplication::palette().color(QPalette::WindowText), theme.color(QPalette::WindowText));
    QCOMPARE(QApplication::style()->name(), style);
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

void TestDesktop::fittedToScreen_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("size");
    // 623 x 506 pixels of window, scroll bars 14 pixels thick.
    QTest::newRow("fits") << QSize(1024, 738) << QSize(623, 506);
    QTest::newRow("fits exactly") << QSize(623, 506) << QSize(623, 506);
    QTest::newRow("1024 x 600 at 1.5 under a title bar: lower, and wider by a bar") << QSize(682, 386)
                                                                                     << QSize(637, 386);
    QTest::newRow("lower, with no room for the bar's width") << QSize(630, 386) << QSize(630, 386);
    QTest::newRow("narrower, and higher by a bar") << QSize(600, 700) << QSize(600, 520);
    QTest::newRow("narrower, with no room for the bar's height") << QSize(600, 510) << QSize(600, 510);
    QTest::newRow("too small both ways") << QSize(500, 300) << QSize(500, 300);
}

// On a screen too small for the window it shrinks to the room there is, and
// its pages scroll inside it.
void TestDesktop::fittedToScreen()
{
    QFETCH(QSize, room);
    QFETCH(QSize, size);
    QCOMPARE(fittedWindowSize(QSize(623, 506), room, 14), size);
}

// In a window shrunk to a small screen the keyboard reaches every control of
// a page, and the page scrolls to show the one that takes the focus.
void TestDesktop::focusScrollsControlIntoView()
{
    TScalec window;
    // 1024 x 600 at 1.5 under a title bar.
    window.setFixedSize(637, 386);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* scroller = qobject_cast<QScrollArea*>(window.centralWidget());
    QVERIFY(scroller);
    QCOMPARE(scroller->verticalScrollBar()->value(), 0);
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QWidget* page = window.TabbedNotebook1->currentWidget();
    const QRect view = scroller->viewport()->rect();
    QSet<QWidget*> reached;
    bool scrolled = false;
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!page->isAncestorOf(focused))
            continue;
        reached.insert(focused);
        const QRect shown(focused->mapTo(scroller->viewport(), QPoint()), focused->size());
        QVERIFY2(view.contains(shown), qPrintable(focused->objectName()));
        scrolled |= scroller->verticalScrollBar()->value() > 0;
    }
    QVERIFY(scrolled);
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (control->isVisibleTo(page) && control->focusPolicy() & Qt::TabFocus)
            QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
    }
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
