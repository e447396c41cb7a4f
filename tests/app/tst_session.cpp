// A long random session on the main window, reproducible from its seed. Every
// step changes one thing as a user would, through the control's own signal,
// and then the window is checked against what it must show: captions, the
// ranges that depend on other controls, and the page's picture, which must be
// the picture a freshly built window draws when it is given the same final
// control values directly. A picture that depends on the path taken to its
// settings fails here even when it is stable. Every copy is compared with the
// rectangle of the picture it was taken from.
//
// PONDARIL_SESSION_SEED (decimal) replaces the fixed seed and
// PONDARIL_SESSION_STEPS the number of steps; a failure names both the seed
// and the step, and what the step did.

#include "../export/exportfixtures.h"

#include "app/tscalec.h"
#include "canvas/glyphcache.h"
#include "balance/balancepage.h"
#include "controls/tfontdialog.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace {

constexpr quint32 defaultSeed = 1402;
constexpr int defaultSteps = 2500;

// A whole number from the environment, or `fallback` when the variable is unset.
// Nothing when it is set but not a number.
std::optional<quint32> fromEnvironment(const char* name, quint32 fallback)
{
    if (!qEnvironmentVariableIsSet(name))
        return fallback;
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

TImage* pageImage(const TScalec& window, int page)
{
    TImage* images[] = {window.rulerPage->rulerim(), window.cylinderPage->minim(), window.balancePage->beamim()};
    return images[page];
}

QImage pictureOf(const TScalec& window, int page)
{
    return pageImage(window, page)->Canvas().bitmap().image().copy();
}

// The settings controls a user reaches on the window's pages: scroll bars,
// lists, check boxes and radio buttons, not those inside dialogs or pop-ups.
template <class Control>
QList<Control*> controlsOf(QWidget* page)
{
    QList<Control*> found;
    for (Control* control : page->findChildren<Control*>())
        if (control->window() == page->window() && !control->objectName().isEmpty())
            found.append(control);
    return found;
}

QWidget* pageWidget(const TScalec& window, int page)
{
    QWidget* pages[] = {window.rulerPage, window.cylinderPage, window.balancePage};
    return pages[page];
}

template <class Control>
QList<Control*> allControls(const TScalec& window)
{
    QList<Control*> found;
    for (int page = 0; page < 3; ++page)
        found += controlsOf<Control>(pageWidget(window, page));
    return found;
}

// What the user set: every control's value (and a scroll bar's range, which
// earlier changes of other controls may have moved), the number font and the page.
struct Settings {
    struct Bar {
        int minimum, maximum, value;
        friend bool operator==(const Bar&, const Bar&) = default;
    };
    std::map<QString, Bar> bars;
    std::map<QString, int> lists;
    std::map<QString, bool> boxes;
    TFont numberFont;
    bool trueScale = false;
    int page = 0;
    friend bool operator==(const Settings&, const Settings&) = default;
};

Settings settingsOf(const TScalec& window)
{
    Settings settings;
    for (QScrollBar* bar : allControls<QScrollBar>(window))
        settings.bars[bar->objectName()] = {bar->minimum(), bar->maximum(), bar->value()};
    for (QComboBox* list : allControls<QComboBox>(window))
        settings.lists[list->objectName()] = list->currentIndex();
    for (QCheckBox* box : allControls<QCheckBox>(window))
        settings.boxes[box->objectName()] = box->isChecked();
    for (QRadioButton* radio : allControls<QRadioButton>(window))
        settings.boxes[radio->objectName()] = radio->isChecked();
    settings.numberFont = window.cylinderPage->Font1;
    settings.trueScale = window.TrueScale1->isChecked();
    settings.page = window.TabbedNotebook1->currentIndex();
    return settings;
}

QString describe(const Settings& settings)
{
    QStringList parts;
    for (const auto& [name, bar] : settings.bars)
        parts << QStringLiteral("%1=%2 [%3..%4]").arg(name).arg(bar.value).arg(bar.minimum).arg(bar.maximum);
    for (const auto& [name, index] : settings.lists)
        parts << QStringLiteral("%1=#%2").arg(name).arg(index);
    for (const auto& [name, checked] : settings.boxes)
        parts << QStringLiteral("%1=%2").arg(name, checked ? "on" : "off");
    parts << QStringLiteral("font=%1 %2 %3").arg(settings.numberFont.Name).arg(settings.numberFont.Height).arg(settings.numberFont.Style);
    parts << QStringLiteral("font colour=%1 true scale=%2 page=%3")
                 .arg(settings.numberFont.Color).arg(settings.trueScale ? "on" : "off").arg(settings.page);
    return parts.join(QLatin1Char(' '));
}

// What to do in the font dialog before accepting it; none cancels it.
using FontChoice = std::function<void(TFontDialog&)>;

// Opens the number font dialog by the Font button and answers it with `choose`.
void chooseNumberFont(TScalec& window, const FontChoice& choose)
{
    QTimer::singleShot(0, [choose] {
        auto* dialog = qobject_cast<TFontDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!choose) {
            dialog->reject();
            return;
        }
        choose(*dialog);
        dialog->accept();
    });
    window.cylinderPage->findChild<QAbstractButton*>(QStringLiteral("Fontbt"))->click();
}

QScrollBar* barNamed(const TScalec& window, const QString& name)
{
    return window.findChild<QScrollBar*>(name);
}

// Gives a freshly built window `settings` by setting its controls directly,
// each once, in an order that lets every handler see its inputs final:
// units first (they reset the minor grids), then boxes, bars and lists.
void giveSettings(TScalec& window, const Settings& settings)
{
    for (QRadioButton* radio : allControls<QRadioButton>(window))
        if (settings.boxes.at(radio->objectName()) && !radio->isChecked())
            radio->click();
    for (QCheckBox* box : allControls<QCheckBox>(window))
        box->setChecked(settings.boxes.at(box->objectName()));
    // A bar's handler may move a dependent bar's range: the second pass puts
    // back what the first pass's later bars moved.
    for (int pass = 0; pass < 2; ++pass)
        for (QScrollBar* bar : allControls<QScrollBar>(window)) {
            const Settings::Bar& wanted = settings.bars.at(bar->objectName());
            bar->setRange(wanted.minimum, wanted.maximum);
            bar->setValue(wanted.value);
        }
    for (QComboBox* list : allControls<QComboBox>(window)) {
        const int index = settings.lists.at(list->objectName());
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    if (!(settings.numberFont == window.cylinderPage->Font1))
        chooseNumberFont(window, [font = settings.numberFont](TFontDialog& dialog) { dialog.setChosenFont(font); });
    window.TrueScale1->setChecked(settings.trueScale);
    window.TabbedNotebook1->setCurrentIndex(settings.page);
}

// The first pixel where two pictures differ, for the failure message.
QString firstDifference(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(shown.width()).arg(shown.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2): %3, expected %4")
                    .arg(x).arg(y).arg(shown.pixel(x, y), 6, 16).arg(expected.pixel(x, y), 6, 16);
    return {};
}

struct Caption {
    const char* label;
    const char* prefix;
    const char* bar;
};

// Every setting label shows its prefix and its bar's value once the bar has moved.
constexpr Caption settingCaptions[] = {
    {"rwlb", "Ruler Length: ", "rwsb"},
    {"rhlb", "Ruler Height: ", "rhsb"},
    {"rnglb", "Number of Grids: ", "rngsb"},
    {"rminlb", "Minor Grids: ", "rminsb"},
    {"rmajlb", "Major Grid Starts at: ", "rmajsb"},
    {"rstartlb", "Grid Value: ", "rstartsb"},
    {"cwidthlb", "Cylinder Width: ", "cwidthsb"},
    {"chighlb", "Cylinder Height: ", "chighsb"},
    {"majglb", "Number of Grids: ", "majgsb"},
    {"minglb", "Minor Grids: ", "mingsb"},
    {"majslb", "Major Grid Starts at: ", "majssb"},
    {"minslb", "Liquicurve size: ", "minssb"},
    {"Startlb", "Grid Value: ", "Startsb"},
};

// A bar whose range follows another bar's value: its maximum is that value
// plus `offset` once the other bar has moved, and `designMaximum` until then.
struct DependentRange {
    const char* bar;
    const char* follows;
    int offset;
    int designMaximum;
};

constexpr DependentRange dependentRanges[] = {
    {"rlensb", "rwsb", 0, 550},   // the marker stays on the ruler
    {"rmajsb", "rminsb", 0, 5},   // the first major tick lies within the minor grids
    {"minsb", "chighsb", -20, 130}, // the liquid stays inside the cylinder
    {"majssb", "mingsb", 0, 5},
};

// Keeps every picture it is given, in order, and refuses while told to.
struct RecordingClipboard : ClipboardSink {
    bool setPicture(const QImage& picture) override
    {
        if (refuse)
            return false;
        given.push_back(picture.copy());
        return true;
    }
    bool setText(const QString& text) override
    {
        if (refuse)
            return false;
        texts.push_back(text);
        return true;
    }

    bool refuse = false;
    std::vector<QImage> given;
    std::vector<QString> texts;
};

bool samePicture(const QImage& a, const QImage& b)
{
    return (a.isNull() && b.isNull()) || a == b;
}

QString grams(int whole, int hundredths)
{
    return QString::asprintf("%d.%02d g", whole, hundredths);
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void randomSessionDrawsWhatItsSettingsDescribe();
    void largestPicturesFitTheGlyphBudget();

private:
    // One random step; returns what it did, for the failure message.
    QString step();
    QString changeControl(int page);
    QString changeBar(QScrollBar* bar);
    QString changeList(QComboBox* list);
    QString switchPage();
    QString pickNumberFont();
    QString newRandomReading();
    QString copyAnswer();
    QString copyForPrint();
    QString copyPage();
    QString dragOnPicture();

    // Each check returns what is wrong, or nothing.
    QString checkCaptions() const;
    QString checkRanges() const;
    QString checkPicture();
    QString checkCopies();

    // A copy of `rect` of the page's picture is due (white outside the bitmap).
    void expectCopy(int page, const QRect& rect);

    std::unique_ptr<TScalec> window;
    std::unique_ptr<TScalec> fresh;
    RecordingClipboard clipboard;
    QRandomGenerator random;
    QSet<QString> movedBars;
    std::map<QString, QString> designCaptions;
    // The copies and refusals due since the last check.
    // Nothing stands for a copy for print: it is redrawn at a larger scale and
    // compared with a new window's copy for print of the same settings.
    std::vector<std::optional<QImage>> expectedCopies;
    std::vector<QImage> printCopies;
    std::vector<QString> expectedTexts;
    int expectedRefusals = 0;
    QStringList copyErrors;
};

// The offscreen platform says at every dialog that it cannot pass size hints
// on; thousands of dialogs would bury any other message.
void TestSession::initTestCase()
{
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("does not support propagateSizeHints")))
            standard(type, context, message);
    });
}

void TestSession::init()
{
    // New random readings draw from the session's own numbers.
    window = std::make_unique<TScalec>(nullptr, [this](int bound) { return int(random.bounded(bound)); });
    window->copier.setClipboard(clipboard);
    window->copier.showError = [this](const QString& message) { copyErrors << message; };
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (QScrollBar* bar : allControls<QScrollBar>(*window))
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { movedBars.insert(bar->objectName()); });
    for (const Caption& caption : settingCaptions)
        designCaptions[caption.label] = window->findChild<QLabel*>(caption.label)->text();
}

void TestSession::cleanup()
{
    window.reset();
    fresh.reset();
    movedBars.clear();
    designCaptions.clear();
    expectedCopies.clear();
    printCopies.clear();
    expectedTexts.clear();
    expectedRefusals = 0;
    copyErrors.clear();
    clipboard = {};
}

void TestSession::randomSessionDrawsWhatItsSettingsDescribe()
{
    const std::optional<quint32> seed = fromEnvironment("PONDARIL_SESSION_SEED", defaultSeed);
    const std::optional<quint32> steps = fromEnvironment("PONDARIL_SESSION_STEPS", defaultSteps);
    QVERIFY2(seed && steps, "PONDARIL_SESSION_SEED and PONDARIL_SESSION_STEPS must be whole numbers");
    random.seed(*seed);
    for (quint32 n = 1; n <= *steps; ++n) {
        const QString action = step();
        for (const QString& wrong : {checkCaptions(), checkRanges(), checkCopies(), checkPicture()})
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, step %2 (%3): %4").arg(*seed).arg(n).arg(action, wrong)));
    }
}

QString TestSession::step()
{
    const int page = window->TabbedNotebook1->currentIndex();
    const int roll = random.bounded(100);
    if (roll < 10)
        return switchPage();
    if (roll < 16)
        return copyPage();
    if (roll < 24)
        return dragOnPicture();
    if (roll < 27 && page == 1)
        return pickNumberFont();
    if (roll < 32)
        return newRandomReading();
    if (roll < 35)
        return copyAnswer();
    if (roll < 38)
        return copyForPrint();
    if (roll < 40) {
        window->TrueScale1->trigger();
        return QStringLiteral("true scale %1").arg(window->TrueScale1->isChecked() ? "on" : "off");
    }
    return changeControl(page);
}

QString TestSession::changeControl(int page)
{
    QList<QWidget*> reachable;
    QWidget* pageWidget = ::pageWidget(*window, page);
    for (QWidget* control : controlsOf<QWidget>(pageWidget))
        if (control->isEnabled() && control->isVisibleTo(pageWidget)
            && (qobject_cast<QScrollBar*>(control) || qobject_cast<QComboBox*>(control)
                || qobject_cast<QAbstractButton*>(control)))
            reachable.append(control);
    QWidget* control = reachable[random.bounded(int(reachable.size()))];
    if (auto* bar = qobject_cast<QScrollBar*>(control))
        return changeBar(bar);
    if (auto* list = qobject_cast<QComboBox*>(control))
        return changeList(list);
    auto* button = static_cast<QAbstractButton*>(control);
    if (button == window->rulerPage->copyrbt() || button == window->cylinderPage->Copybt()
        || button == window->balancePage->copytbbt())
        return copyPage();
    if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button))
        return QStringLiteral("nothing (the %1 button is not a setting)").arg(button->objectName());
    button->click();
    return QStringLiteral("clicked %1, now %2").arg(button->objectName(), button->isChecked() ? "on" : "off");
}

// A bar moves by a drag of its thumb, a click on an arrow or beside the thumb,
// or a key, each raising the bar's change at every position it passes.
QString TestSession::changeBar(QScrollBar* bar)
{
    const int before = bar->value();
    const auto anywhere = [&] { return bar->minimum() + random.bounded(bar->maximum() - bar->minimum() + 1); };
    switch (random.bounded(4)) {
    case 0:
        bar->setValue(anywhere());
        break;
    case 1: {
        const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        bar->triggerAction(actions[random.bounded(6)]);
        break;
    }
    case 2: {
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(bar, keys[random.bounded(8)]);
        break;
    }
    default: // the thumb dragged through a few positions
        bar->setSliderDown(true);
        for (int stop = random.bounded(1, 5); stop > 0; --stop)
            bar->setSliderPosition(anywhere());
        bar->setSliderDown(false);
        break;
    }
    return QStringLiteral("%1 from %2 to %3").arg(bar->objectName()).arg(before).arg(bar->value());
}

// A list changes by the user's pick from it or by its arrow keys.
QString TestSession::changeList(QComboBox* list)
{
    if (random.bounded(2)) {
        const int index = random.bounded(list->count());
        list->setCurrentIndex(index);
        emit list->activated(index);
    } else {
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(list, keys[random.bounded(4)]);
    }
    return QStringLiteral("%1 to item %2").arg(list->objectName()).arg(list->currentIndex());
}

QString TestSession::switchPage()
{
    const int page = random.bounded(3);
    QTabBar* tabs = window->TabbedNotebook1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    return QStringLiteral("tab %1 clicked").arg(page);
}

QString TestSession::pickNumberFont()
{
    if (random.bounded(5) == 0) {
        chooseNumberFont(*window, nullptr);
        return QStringLiteral("font dialog cancelled");
    }
    static const QStringList families = [] {
        QStringList found;
        for (const QString& family : QFontDatabase::families())
            if (family.startsWith(QLatin1String("Liberation")) || family.startsWith(QLatin1String("DejaVu")))
                found << family;
        return found.isEmpty() ? QFontDatabase::families() : found;
    }();
    QFont font(families[random.bounded(int(families.size()))], random.bounded(6, 37));
    font.setBold(random.bounded(2));
    font.setItalic(random.bounded(2));
    const int colour = random.bounded(16);
    chooseNumberFont(*window, [font, colour](TFontDialog& dialog) {
        dialog.setCurrentFont(font);
        dialog.colourList()->setCurrentIndex(colour);
        emit dialog.colourList()->activated(colour);
    });
    return QStringLiteral("font %1 %2pt%3%4 in colour %5 chosen")
        .arg(font.family()).arg(font.pointSize()).arg(font.bold() ? " bold" : "").arg(font.italic() ? " italic" : "")
        .arg(colour);
}

// By F5 or File > New Random Reading: the page's controls take new values.
QString TestSession::newRandomReading()
{
    if (random.bounded(2))
        QTest::keyClick(window.get(), Qt::Key_F5);
    else
        window->NewRandom1->trigger();
    return QStringLiteral("new random reading on page %1").arg(window->TabbedNotebook1->currentIndex());
}

// By Ctrl+Shift+C, File > Copy for Print or the pop-up menu's item.
QString TestSession::copyForPrint()
{
    expectedCopies.push_back(std::nullopt);
    switch (random.bounded(3)) {
    case 0:
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case 1:
        window->CopyPrint1->trigger();
        break;
    default:
        window->CopyPrint2->trigger();
        break;
    }
    return QStringLiteral("page %1 copied for print").arg(window->TabbedNotebook1->currentIndex());
}

// By Ctrl+Shift+A or File > Copy Answer: the key, with its range, goes to the
// clipboard as text.
QString TestSession::copyAnswer()
{
    expectedTexts.push_back(window->shownKey().fullText());
    if (random.bounded(2))
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    else
        window->CopyAnswer1->trigger();
    return QStringLiteral("answer \"%1\" copied").arg(window->readinglb->text());
}

void TestSession::expectCopy(int page, const QRect& rect)
{
    expectedCopies.push_back(expectedCopy(pictureOf(*window, page), rect.x(), rect.y(), rect.width(), rect.height()));
}

// The page's whole picture by its Copy button, File > Copy, Ctrl+C or the
// picture's pop-up menu; now and then the clipboard refuses it.
QString TestSession::copyPage()
{
    const int page = window->TabbedNotebook1->currentIndex();
    const QSize sizes[] = {window->rulerPage->copySize(), window->cylinderPage->copySize(),
                           window->balancePage->copySize()};
    clipboard.refuse = random.bounded(10) == 0;
    if (clipboard.refuse)
        ++expectedRefusals;
    else
        expectCopy(page, QRect(QPoint(0, 0), sizes[page]));
    QString route;
    switch (random.bounded(4)) {
    case 0: {
        QAbstractButton* buttons[] = {window->rulerPage->copyrbt(), window->cylinderPage->Copybt(),
                                      window->balancePage->copytbbt()};
        buttons[page]->click();
        route = QStringLiteral("Copy button");
        break;
    }
    case 1:
        window->Copy1->trigger();
        route = QStringLiteral("File > Copy");
        break;
    case 2:
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        route = QStringLiteral("Ctrl+C");
        break;
    default:
        window->Copy2->trigger();
        route = QStringLiteral("pop-up Copy");
        break;
    }
    const QString action = QStringLiteral("page %1 copied by %2%3").arg(page).arg(route, clipboard.refuse ? ", refused" : "");
    clipboard.refuse = false;
    return action;
}

// A drag on the picture, which may leave it on any side; the right button
// opens the pop-up menu after the copy, and the menu is used or closed.
QString TestSession::dragOnPicture()
{
    const int page = window->TabbedNotebook1->currentIndex();
    TImage* image = pageImage(*window, page);
    const auto somewhere = [&] {
        return QPoint(random.bounded(-40, image->width() + 40), random.bounded(-40, image->height() + 40));
    };
    const QPoint press(random.bounded(image->width()), random.bounded(image->height()));
    const Qt::MouseButton button = random.bounded(4) == 0 ? Qt::RightButton : Qt::LeftButton;
    QTest::mousePress(image, button, {}, press);
    QPoint last = press;
    for (int moves = random.bounded(4); moves > 0; --moves) {
        last = somewhere();
        QTest::mouseMove(image, last);
    }
    // The frame ends where the pointer last moved; the release point adds
    // nothing. A frame of no area copies nothing.
    const QRect framed(QPoint(std::min(press.x(), last.x()), std::min(press.y(), last.y())),
                       QSize(std::abs(last.x() - press.x()), std::abs(last.y() - press.y())));
    if (!framed.isEmpty())
        expectCopy(page, framed);
    QTest::mouseRelease(image, button, {}, somewhere());
    const QString action = QStringLiteral("drag on page %1 from (%2, %3) to (%4, %5)")
                               .arg(page).arg(press.x()).arg(press.y()).arg(last.x()).arg(last.y());
    if (button == Qt::LeftButton)
        return action;
    if (!window->copymenu1->isVisible())
        return action + QStringLiteral(" with the right button, and no pop-up menu opened");
    window->copymenu1->hide();
    if (random.bounded(2))
        return action + QStringLiteral(" with the right button, pop-up closed");
    return action + QStringLiteral(" with the right button, then ") + copyPage();
}

QString TestSession::checkCopies()
{
    QString wrong;
    const QStringList refusals(expectedRefusals, cannotOpenClipboard);
    if (copyErrors != refusals)
        wrong = QStringLiteral("copy errors \"%1\", expected %2 refusals").arg(copyErrors.join("; ")).arg(expectedRefusals);
    else if (clipboard.texts != expectedTexts)
        wrong = QStringLiteral("the clipboard was given the texts \"%1\", not \"%2\"")
                    .arg(QStringList(clipboard.texts.begin(), clipboard.texts.end()).join("\", \""),
                         QStringList(expectedTexts.begin(), expectedTexts.end()).join("\", \""));
    else if (clipboard.given.size() != expectedCopies.size())
        wrong = QStringLiteral("%1 pictures reached the clipboard, not %2").arg(clipboard.given.size()).arg(expectedCopies.size());
    for (std::size_t i = 0; wrong.isEmpty() && i < expectedCopies.size(); ++i)
        if (!expectedCopies[i])
            printCopies.push_back(clipboard.given[i]);
        else if (!samePicture(clipboard.given[i], *expectedCopies[i]))
            wrong = QStringLiteral("copy %1 is not the copied rectangle: ").arg(i + 1)
                    + firstDifference(clipboard.given[i], *expectedCopies[i]);
    clipboard.given.clear();
    clipboard.texts.clear();
    expectedCopies.clear();
    expectedTexts.clear();
    expectedRefusals = 0;
    copyErrors.clear();
    return wrong;
}

QString TestSession::checkCaptions() const
{
    for (const Caption& caption : settingCaptions) {
        const QString shown = window->findChild<QLabel*>(caption.label)->text();
        const QString expected = movedBars.contains(caption.bar)
                                     ? caption.prefix + QString::number(barNamed(*window, caption.bar)->value())
                                     : designCaptions.at(caption.label);
        if (shown != expected)
            return QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(caption.label, shown, expected);
    }
    const int b = barNamed(*window, "bigsb")->value();
    const int m = barNamed(*window, "midsb")->value();
    const int s = barNamed(*window, "smsb")->value();
    const std::pair<const char*, QString> readouts[] = {
        {"biglb", QStringLiteral("%1 g").arg(b * 100)},
        {"midlb", QStringLiteral("%1 g").arg(m * 10)},
        {"smlb", grams(s / 100, s % 100)},
        {"totaltblb", QStringLiteral("Total is ") + grams(b * 100 + m * 10 + s / 100, s % 100)},
    };
    for (const auto& [label, expected] : readouts) {
        const QString shown = window->findChild<QLabel*>(label)->text();
        if (shown != expected)
            return QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(label, shown, expected);
    }
    return {};
}

QString TestSession::checkRanges() const
{
    for (const DependentRange& range : dependentRanges) {
        const QScrollBar* bar = barNamed(*window, range.bar);
        const int maximum = movedBars.contains(range.follows)
                                ? barNamed(*window, range.follows)->value() + range.offset
                                : range.designMaximum;
        if (bar->maximum() != maximum || bar->value() > maximum || bar->value() < bar->minimum())
            return QStringLiteral("%1 stands at %2 in %3..%4; its maximum should be %5")
                .arg(range.bar).arg(bar->value()).arg(bar->minimum()).arg(bar->maximum()).arg(maximum);
    }
    const bool inch = window->findChild<QRadioButton*>("irb")->isChecked();
    const QScrollBar* minor = barNamed(*window, "rminsb");
    if (minor->maximum() != (inch ? 16 : 10) || minor->isEnabled() == inch)
        return QStringLiteral("rminsb has maximum %1 and is %2 in %3 units")
            .arg(minor->maximum()).arg(minor->isEnabled() ? "enabled" : "disabled", inch ? "inch" : "metric");
    return {};
}

// Every page at its largest picture and with the most numbers, the numbers in
// the largest size the font dialog lists, on screen and copied for print: the
// rendered texts fit in half the glyph cache's budget, and none is dropped, so
// that normal use never renders a text twice.
void TestSession::largestPicturesFitTheGlyphBudget()
{
    glyphCache().clear();
    const std::uint64_t evictions = glyphCache().evictions();
    const int largest = QFontDatabase::standardSizes().last();
    chooseNumberFont(*window, [largest](TFontDialog& dialog) {
        QFont font = dialog.currentFont();
        font.setPointSize(largest);
        dialog.setCurrentFont(font);
    });
    QCOMPARE(window->cylinderPage->Font1.Height, -largest * 96 / 72);
    const QList<std::pair<int, QStringList>> pages = {
        {0, {"rstartsb=100"}},
        {0, {"irb", "rstartsb=100"}},
        {1, {"cwidthsb=180", "chighsb=280", "majgsb=50", "majssb=1", "Startsb=100"}},
        {2, {}},
    };
    QAbstractButton* redraws[] = {window->rulerPage->plotrbt(), window->cylinderPage->cdrawbt(),
                                  window->balancePage->plottbbt()};
    for (const auto& [page, settings] : pages) {
        window->TabbedNotebook1->setCurrentIndex(page);
        for (const QString& setting : settings) {
            const QStringList nameAndValue = setting.split(u'=');
            if (nameAndValue.size() == 1) {
                window->findChild<QAbstractButton*>(setting)->click();
                continue;
            }
            QScrollBar* bar = barNamed(*window, nameAndValue[0]);
            bar->setValue(nameAndValue[1].toInt());
            QCOMPARE(bar->value(), nameAndValue[1].toInt());
        }
        redraws[page]->click();
        window->Copy1->trigger();
        window->CopyPrint1->trigger();
    }
    const std::size_t bytes = glyphCache().bytes();
    qInfo("the glyph cache holds %zu bytes of %zu", bytes, GlyphCache::budget);
    QCOMPARE(glyphCache().evictions(), evictions);
    QVERIFY2(bytes <= GlyphCache::budget / 2, qPrintable(QString::number(bytes)));
}

QString TestSession::checkPicture()
{
    const Settings settings = settingsOf(*window);
    fresh = std::make_unique<TScalec>();
    giveSettings(*fresh, settings);
    // The new window's font dialog takes the keyboard from the session's window.
    QApplication::setActiveWindow(window.get());
    const Settings taken = settingsOf(*fresh);
    if (!(taken == settings))
        return QStringLiteral("a new window cannot take the settings\n  %1\nit holds\n  %2")
            .arg(describe(settings), describe(taken));
    const QImage shown = pictureOf(*window, settings.page);
    const QImage expected = pictureOf(*fresh, settings.page);
    if (shown != expected)
        return QStringLiteral("page %1 differs from a new window's with the same settings (%2)\n  %3")
            .arg(settings.page).arg(firstDifference(shown, expected), describe(settings));
    for (const QImage& printed : std::exchange(printCopies, {})) {
        RecordingClipboard freshClipboard;
        fresh->copier.setClipboard(freshClipboard);
        fresh->CopyPrint1->trigger();
        fresh->copier.setClipboard(systemClipboard());
        const QImage expectedPrint = freshClipboard.given.empty() ? QImage() : freshClipboard.given.front();
        if (!samePicture(printed, expectedPrint) || printed.dotsPerMeterX() != expectedPrint.dotsPerMeterX()
            || printed.dotsPerMeterY() != expectedPrint.dotsPerMeterY())
            return QStringLiteral("the copy for print of page %1 differs from a new window's (%2; %3 dots a metre, expected %4)")
                .arg(settings.page).arg(firstDifference(printed, expectedPrint))
                .arg(printed.dotsPerMeterX()).arg(expectedPrint.dotsPerMeterX());
    }
    if (window->readinglb->text() != fresh->readinglb->text())
        return QStringLiteral("the status bar reads \"%1\", a new window's with the same settings \"%2\"\n  %3")
            .arg(window->readinglb->text(), fresh->readinglb->text(), describe(settings));
    return {};
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
