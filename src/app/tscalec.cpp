#include "tscalec.h"

#include "about/taboutboxp.h"
#include "balance/balancepage.h"
#include "balance/balancerenderer.h"
#include "caliper/caliperpage.h"
#include "controls/accessible.h"
#include "controls/framing.h"
#include "controls/timage.h"
#include "export/clipboard.h"
#include "helpwindow.h"
#include "export/picturefile.h"
#include "cylinder/cylinderpage.h"
#include "exercise/exercise.h"
#include "cylinder/cylinderrenderer.h"
#include "ruler/rulerpage.h"
#include "thermometer/thermometerpage.h"
#include "worksheet/worksheet.h"
#include "quizbuttons.h"
#include "replacequestion.h"
#include "worksheetdialog.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Tall enough for the thermometer page's picture at its tallest; the notebook
// and its pages grow with it, and the other pages keep their coordinates.
constexpr int pageGrowth = 51;
// 409 + 51 makes the client area 460 high; the constructor adds the heights of the menu bar and
// the status bar to that.
constexpr QSize clientSize(623, 409 + pageGrowth);
constexpr QRgb windowColour = 0xFFFEFDC7; // 13106686 as a pixel value: pale cream

// The pages' coordinates count from here in the notebook, below the row of tabs.
constexpr QPoint pageOrigin(4, 30);
constexpr int pageMargin = 4; // right and bottom, as on the left

// The widget style in use, but with the notebook's pages at pageOrigin
// whatever the style's own pane; a style whose tabs reach lower than that
// keeps the pages below its tabs.
class NotebookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subElementRect(element, option, widget);
        if (element != SE_TabWidgetTabContents)
            return rect;
        const QRect notebook = option->rect;
        // The bottom right corner of a QRect lies inside it. For the notebook's 609 by 444 pixels
        // that corner is 608,443, so the pages reach from 4,30 to 604,439 and measure 601 by 410.
        QRect pages(notebook.topLeft() + pageOrigin,
                    notebook.bottomRight() - QPoint(pageMargin, pageMargin));
        // Moves the top edge alone. With a style whose contents start at 36, the pages begin at 36
        // instead of 30 and lose 6 pixels of height, while their bottom stays inside the notebook.
        pages.setTop(std::max(pages.top(), rect.top()));
        return pages;
    }
};

// The save dialog's two file types: the same PNG at two resolutions, in the
// user's language.
QString screenPngFilter()
{
    return TScalec::tr("PNG picture, screen resolution (*.png)");
}

// SavePicture1Click() compares the selected filter with this text to tell print from screen
// resolution, so the two filters must differ in each translation.
QString printPngFilter()
{
    return TScalec::tr("PNG picture, print resolution (*.png)");
}

// The desktop's keys for quitting a program; Ctrl+Q on a platform that names none.
QList<QKeySequence> quitKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return keys;
}

// Where the save dialog opens: the home folder, or the working folder when
// HOME names no folder that can be read.
QString saveFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    const QFileInfo folder(home);
    // The path is made absolute, so a relative HOME still names one definite folder.
    return !home.isEmpty() && folder.isDir() && folder.isReadable() ? folder.absoluteFilePath() : QDir::currentPath();
}

} // namespace

TScalec::TScalec(QWidget* parent, RandomSource random)
    : QMainWindow(parent), copier(systemClipboard()), m_fsize(windowFont()), m_random(std::move(random))
{
    showSaveError = showErrorBox;
    setObjectName(QStringLiteral("Scalec"));
    setWindowTitle(programTitle);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(windowFont().toControlFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(windowColour));
    setPalette(pal);

    buildMenus();
    buildNotebook();
    buildCopying();
    buildStatusBar();
    fitToScreen(QMargins());

    FormCreate();
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TScalec::TabbedNotebook1Change);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TScalec::showReading);
}

TScalec::~TScalec() = default;

void TScalec::fitToScreen(const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize natural(clientSize.width(),
                        clientSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    const QSize room = area.size().shrunkBy(frame);
    setFixedSize(fittedWindowSize(natural, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    // The bars and the pages take their places at once, not at the next show.
    layout()->activate();
    move(placedTopLeft(size().grownBy(frame), area));
}

void TScalec::fitFrameToScreen()
{
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull() || frame == m_fittedFrame)
        return;
    m_fittedFrame = frame;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !screen->availableGeometry().contains(frameGeometry()))
        fitToScreen(frame);
}

QSize fittedWindowSize(QSize natural, QSize room, int scrollBar)
{
    QSize size = natural.boundedTo(room);
    // A bar's thickness more the other way, where there is room for it,
    // spares the pages a second bar.
    if (size.height() < natural.height())
        size.setWidth(std::min(natural.width() + scrollBar, room.width()));
    if (size.width() < natural.width())
        size.setHeight(std::min(natural.height() + scrollBar, room.height()));
    return size;
}

QPoint placedTopLeft(QSize window, const QRect& area)
{
    QRect placed(QPoint(), window);
    // A window of 623 by 500 on an area of 640 by 480 at 0,0 centres to 8,-10. The top is then
    // raised to 0 and the result is 8,0, with the overhang at the bottom.
    placed.moveCenter(area.center());
    // The title bar and the menu stay reachable on a screen too small for the window.
    return {std::max(placed.left(), area.left()), std::max(placed.top(), area.top())};
}

void TScalec::buildMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    Copy1 = File1->addAction(tr("&Copy"), this, &TScalec::Copy1Click);
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    CopyPrint1 = File1->addAction(tr("Copy for &Print"), this, &TScalec::CopyPrint1Click);
    CopyPrint1->setObjectName(QStringLiteral("CopyPrint1"));
    CopyPrint1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    SavePicture1 = File1->addAction(tr("&Save Picture As..."), this, &TScalec::SavePicture1Click);
    SavePicture1->setObjectName(QStringLiteral("SavePicture1"));
    SavePicture1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MakeWorksheet1 = File1->addAction(tr("Make &Worksheet..."), this, &TScalec::MakeWorksheet1Click);
    MakeWorksheet1->setObjectName(QStringLiteral("MakeWorksheet1"));
    ExportQuiz1 = File1->addAction(tr("Export &Quiz..."), this, &TScalec::ExportQuiz1Click);
    ExportQuiz1->setObjectName(QStringLiteral("ExportQuiz1"));
    File1->addSeparator()->setObjectName(QStringLiteral("N3"));
    TrueScale1 = File1->addAction(tr("&True-Scale Ruler"));
    TrueScale1->setObjectName(QStringLiteral("TrueScale1"));
    TrueScale1->setCheckable(true);
    TrueScale1->setChecked(true);
    // Connected after the first tick is set. The other way round, setChecked(true) would call
    // showWidthWarning() before the notebook and its label exist.
    connect(TrueScale1, &QAction::toggled, this, &TScalec::showWidthWarning);
    // Items appear in the order they are added, so this call puts the answer items between the
    // true-scale item and Exit.
    buildAnswerItems();
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = File1->addAction(tr("E&xit"), this, &TScalec::Exit1Click);
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setShortcuts(quitKeys());
    // An action placed straight in the menu bar, with no menu under it. FormActivate() triggers
    // the same action to show the About window at the start.
    About1 = menuBar()->addAction(tr("About"), this, &TScalec::About1Click);
    About1->setObjectName(QStringLiteral("About1"));
    Help1 = menuBar()->addMenu(tr("Hel&p"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Contents1 = Help1->addAction(tr("Pondaril &Help"), this, &TScalec::Contents1Click);
    Contents1->setObjectName(QStringLiteral("Contents1"));
    Contents1->setShortcut(QKeySequence::HelpContents);
    keepTextDark(menuBar(), {QPalette::WindowText, QPalette::ButtonText});
}

void TScalec::buildAnswerItems()
{
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    NewRandom1 = File1->addAction(tr("&New Random Reading"), this, &TScalec::NewRandom1Click);
    NewRandom1->setObjectName(QStringLiteral("NewRandom1"));
    NewRandom1->setShortcut(QKeySequence(Qt::Key_F5));
    CopyAnswer1 = File1->addAction(tr("Copy &Answer"), this, &TScalec::CopyAnswer1Click);
    CopyAnswer1->setObjectName(QStringLiteral("CopyAnswer1"));
    CopyAnswer1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    buildReadingRules();
}

void TScalec::buildReadingRules()
{
    ReadingRule1 = File1->addMenu(tr("&Reading Rule"));
    ReadingRule1->setObjectName(QStringLiteral("ReadingRule1"));
    readingRules = new QActionGroup(this);
    readingRules->setExclusive(true);
    const auto addRule = [this](const char* name, const QString& text, ReadingRule rule) {
        QAction* action = ReadingRule1->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        // The rule travels with its action as a number, by which showReading() finds the action to
        // tick.
        action->setData(static_cast<int>(rule));
        readingRules->addAction(action);
        // triggered, unlike toggled, is not sent by setChecked(). showReading() can therefore move
        // the tick without coming back here through chooseRule().
        connect(action, &QAction::triggered, this, [this, rule] { chooseRule(rule); });
        return action;
    };
    TenthRule1 = addRule("TenthRule1", tr("&Tenth of a Division"), ReadingRule::TenthOfDivision);
    FifthRule1 = addRule("FifthRule1", tr("&Fifth of a Division"), ReadingRule::FifthOfDivision);
    HalfRule1 = addRule("HalfRule1", tr("&Half a Division"), ReadingRule::HalfDivision);
    NearestMarkRule1 = addRule("NearestMarkRule1", tr("&Nearest Mark"), ReadingRule::NearestMark);
    TenthRule1->setChecked(true);
    // The notebook opens on the balance, where this rule is not offered. showReading() enables it
    // while the ruler shows inches.
    NearestMarkRule1->setEnabled(false);
}

void TScalec::buildNotebook()
{
    // On a screen too small for the window the pages scroll inside it; where
    // the window fits, the scroll area draws nothing of its own.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("PageScroller1"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->viewport()->setAutoFillBackground(false);
    auto* client = new QWidget(scroller);
    client->setFixedSize(clientSize);
    scroller->setWidget(client);
    setCentralWidget(scroller);

    TabbedNotebook1 = new QTabWidget(client);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->setGeometry(8, 8, 609, 393 + pageGrowth);
    auto* style = new NotebookStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(TabbedNotebook1);
    TabbedNotebook1->setStyle(style);
    TFont tabFont;
    tabFont.Color = clBtnText;
    TabbedNotebook1->tabBar()->setFont(tabFont.toControlFont());

    // Made inside the notebook, the pages fit their captions to the window's font at once.
    rulerPage = new RulerPage(m_fsize, TabbedNotebook1);
    rulerPage->setReadingRule([this] { return rulerRule(); });
    cylinderPage = new CylinderPage(m_fsize, TabbedNotebook1);
    balancePage = new BalancePage(TabbedNotebook1);
    thermometerPage = new ThermometerPage(TabbedNotebook1);
    caliperPage = new CaliperPage(TabbedNotebook1);
    TabbedNotebook1->addTab(rulerPage, tr("&Ruler"));
    TabbedNotebook1->addTab(cylinderPage, tr("&Graduated Cylinder/Burrette"));
    TabbedNotebook1->addTab(balancePage, tr("&Triple Beam Balance"));
    TabbedNotebook1->addTab(thermometerPage, tr("T&hermometer"));
    TabbedNotebook1->addTab(caliperPage, tr("&Vernier Caliper"));
    // The pages lie on the window's cream; the tabs keep the theme's own colours.
    for (QWidget* page :
         std::initializer_list<QWidget*>{rulerPage, cylinderPage, balancePage, thermometerPage, caliperPage})
        keepTextDark(page);
    TabbedNotebook1->setCurrentIndex(2);
}

void TScalec::buildCopying()
{
    copymenu1 = new QMenu(this);
    copymenu1->setObjectName(QStringLiteral("copymenu1"));
    Copy2 = copymenu1->addAction(tr("Copy"), this, &TScalec::Copy1Click);
    Copy2->setObjectName(QStringLiteral("Copy2"));
    // Shown in the menu; Qt matches it only while the menu is open, so it
    // never competes with the File menu's Ctrl+C.
    Copy2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    CopyPrint2 = copymenu1->addAction(tr("Copy for &Print"), this, &TScalec::CopyPrint1Click);
    CopyPrint2->setObjectName(QStringLiteral("CopyPrint2"));
    CopyPrint2->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    const auto screenResolution = [] { return screenPixelsPerMetre; };
    // One entry for each tab, in the order of the tabs: the image, the size to copy, the recipe
    // for redrawing it with its resolution, and the name suggested for saving. Size and resolution
    // are functions, so they are asked for at the moment of use and follow the page's current
    // settings.
    m_pictures = {{
        {rulerPage->rulerim(), [this] { return rulerPage->copySize(); },
         {[this](TCanvas& canvas) { rulerPage->drawPicture(canvas); }, [this] { return rulerPixelsPerMetre(); }},
         QStringLiteral("ruler.png")},
        {cylinderPage->minim(), [this] { return cylinderPage->copySize(); },
         {[this](TCanvas& canvas) { cylinderPage->drawPicture(canvas); }, screenResolution},
         QStringLiteral("cylinder.png")},
        {balancePage->beamim(), [this] { return balancePage->copySize(); },
         {[this](TCanvas& canvas) { balancePage->drawPicture(canvas); }, screenResolution},
         QStringLiteral("balance.png")},
        {thermometerPage->thermim(), [this] { return thermometerPage->copySize(); },
         {[this](TCanvas& canvas) { thermometerPage->drawPicture(canvas); }, screenResolution},
         QStringLiteral("thermometer.png")},
        {caliperPage->calim(), [this] { return caliperPage->copySize(); },
         {[this](TCanvas& canvas) { caliperPage->drawPicture(canvas); }, screenResolution},
         QStringLiteral("caliper.png")},
    }};

    // These buttons are the common path of copying: the menu's Copy clicks the button of the page
    // that shows, so both end in the same slot.
    connect(rulerPage->copyrbt(), &QAbstractButton::clicked, this, &TScalec::copyrbtClick);
    connect(cylinderPage->Copybt(), &QAbstractButton::clicked, this, &TScalec::CopybtClick);
    connect(balancePage->copytbbt(), &QAbstractButton::clicked, this, &TScalec::copytbbtClick);
    connect(thermometerPage->copythbt(), &QAbstractButton::clicked, this, &TScalec::copythbtClick);
    connect(caliperPage->calcopybt(), &QAbstractButton::clicked, this, &TScalec::calcopybtClick);

    // The five selections share one drag state and one copier. TabbedNotebook1Change() can
    // therefore end a drag without knowing which picture it began on.
    rulerimSelection = new DragSelection(rulerPage->rulerim(), QStringLiteral("copysh"), drag, copier,
                                         m_pictures[0].recipe);
    minimSelection = new DragSelection(cylinderPage->minim(), QStringLiteral("copysh1"), drag, copier,
                                       m_pictures[1].recipe);
    beamimSelection = new DragSelection(balancePage->beamim(), QStringLiteral("scopy"), drag, copier,
                                        m_pictures[2].recipe);
    thermimSelection = new DragSelection(thermometerPage->thermim(), QStringLiteral("thermsh"), drag, copier,
                                         m_pictures[3].recipe);
    calimSelection = new DragSelection(caliperPage->calim(), QStringLiteral("calcopysh"), drag, copier,
                                       m_pictures[4].recipe);
    for (DragSelection* selection :
         {rulerimSelection, minimSelection, beamimSelection, thermimSelection, calimSelection})
        connect(selection, &DragSelection::popupRequested, copymenu1, [this](const QPoint& at) { copymenu1->popup(at); });
}

void TScalec::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    keepTextDark(bar);
    readinglb = new QLabel(bar);
    readinglb->setObjectName(QStringLiteral("readinglb"));
    // In line with the notebook's left edge.
    readinglb->setContentsMargins(6, 0, 0, 0);
    // A widget of the bar rather than its message, which a menu's hover clears.
    bar->addWidget(readinglb, 1);
    widthlb = new QLabel(bar);
    widthlb->setObjectName(QStringLiteral("widthlb"));
    bar->addWidget(widthlb);
    // A hidden page redraws too (the ruler's, as the balance page comes up):
    // its key waits until its page shows, but a screen reader hears its
    // picture and its reading bar as they are.
    const auto followRedraws = [this](QWidget* page) {
        return [this, page] {
            speakReading(TabbedNotebook1->indexOf(page));
            if (TabbedNotebook1->currentWidget() == page)
                showReading();
        };
    };
    connect(rulerPage, &RulerPage::readingChanged, this, followRedraws(rulerPage));
    connect(cylinderPage, &CylinderPage::readingChanged, this, followRedraws(cylinderPage));
    connect(balancePage, &BalancePage::readingChanged, this, followRedraws(balancePage));
    connect(thermometerPage, &ThermometerPage::readingChanged, this, followRedraws(thermometerPage));
    connect(caliperPage, &CaliperPage::readingChanged, this, followRedraws(caliperPage));
    // The ruler's unit depends on whether it prints true to scale.
    connect(TrueScale1, &QAction::toggled, this, &TScalec::showReading);
    connect(TrueScale1, &QAction::toggled, this, [this] { speakReading(0); });
    speakReadings();
}

bool TScalec::inchRulerShown() const
{
    return TabbedNotebook1->currentWidget() == rulerPage && !rulerPage->currentInputs().metric;
}

ReadingRule TScalec::shownRule() const
{
    // Two rules are remembered, one for the ruler in inches and one for everything else. Choosing
    // the nearest mark for inches thus leaves the balance, say, at a tenth of a division.
    // chooseRule() uses the same test, so a choice is stored where this reads it.
    return inchRulerShown() ? m_inchRule : m_rule;
}

ReadingRule TScalec::rulerRule() const
{
    return rulerPage->currentInputs().metric ? m_rule : m_inchRule;
}

void TScalec::chooseRule(ReadingRule rule)
{
    (inchRulerShown() ? m_inchRule : m_rule) = rule;
    // A ruler drawn finer than the screen stands its marker at the reading by the rule.
    rulerPage->plotrbt()->click();
    showReading();
    for (int page = 0; page < pageCount; ++page)
        speakReading(page);
}

AnswerKey TScalec::shownKey() const
{
    return pageKey(std::clamp(TabbedNotebook1->currentIndex(), 0, pageCount - 1));
}

Exercise TScalec::readExercise(int page) const
{
    Exercise exercise = pageExercises()[page];
    exercise.trueScale = TrueScale1->isChecked();
    return exercise;
}

AnswerKey TScalec::pageKey(int page) const
{
    return readExercise(page).key();
}

void TScalec::showReading()
{
    NearestMarkRule1->setEnabled(inchRulerShown());
    const int rule = static_cast<int>(shownRule());
    for (QAction* action : readingRules->actions())
        if (action->data().toInt() == rule)
            action->setChecked(true);
    readinglb->setText(shownKey().shortText());
    showWidthWarning();
}

// A screen reader hears what the picture shows, as its alt text says it, and
// then what it reads.
QString TScalec::pictureDescription(int page) const
{
    return altText(pageExercises()[page]).chopped(1) + QStringLiteral(". ") + pageKey(page).shortText();
}

void TScalec::speakReading(int page)
{
    announceReadingChange(m_pictures[page].image, m_readingBars[page]);
}

void TScalec::speakReadings()
{
    for (int page = 0; page < pageCount; ++page)
        setPictureDescription(m_pictures[page].image, [this, page] { return pictureDescription(page); });

    // Places the mark the bar moves at a position, shown whether or not the
    // picture shows it: the bar still says where it stands.
    using Placing = void (*)(InstrumentInputs&, int);
    const auto speak = [this](int page, QScrollBar* bar, Placing place) {
        m_readingBars[page] = bar;
        setSpokenValue(bar, [this, page, place](int position) {
            Exercise exercise = readExercise(page);
            place(exercise.inputs, position);
            const AnswerKey key = exercise.key();
            // The number as the words write it in decimals, not the sum's
            // binary remainder; a fraction of an inch as it is.
            const double number
                = key.denominator > 0 ? key.value : QString::number(key.value, 'f', key.decimals).toDouble();
            return SpokenValue{number, key.answerText(QLocale())};
        });
    };
    speak(0, rulerPage->rlensb(), [](InstrumentInputs& inputs, int position) {
        auto& ruler = std::get<RulerInputs>(inputs);
        ruler.markerOn = true;
        ruler.markerPosition = position;
    });
    speak(1, cylinderPage->minsb(), [](InstrumentInputs& inputs, int position) {
        auto& cylinder = std::get<CylinderInputs>(inputs);
        cylinder.showLiquid = true;
        cylinder.L = position;
    });
    speak(3, thermometerPage->levelsb(), [](InstrumentInputs& inputs, int position) {
        auto& thermometer = std::get<ThermometerInputs>(inputs);
        thermometer.showLiquid = true;
        thermometer.level = position;
    });
    speak(4, caliperPage->readsb(), [](InstrumentInputs& inputs, int position) {
        std::get<CaliperInputs>(inputs).length = position;
    });
}

void TScalec::showWidthWarning()
{
    QString warning;
    if (TabbedNotebook1->currentIndex() == 0 && TrueScale1->isChecked()) {
        // Entry 0 is filled with the ruler's inputs, so taking RulerInputs out of it further down
        // cannot fail.
        const Exercise ruler = pageExercises()[0];
        const double width = printedSizeMm(ruler).width();
        // Compares millimetres with millimetres: the ruler's printed width and the width left for
        // text on the paper of the user's locale. A ruler exactly as wide as the text still fits.
        if (width > textWidthMm(localePaper()))
            warning = tr("Prints %1 wide: wider than a page")
                          .arg(printedLengthText(width, std::get<RulerInputs>(ruler.inputs).metric));
    }
    // Set on each path, so that an empty text clears a warning which no longer holds.
    widthlb->setText(warning);
}

void TScalec::FormCreate()
{
    // The starting values go in before the buttons below are clicked, so that the first drawings
    // are made from them.
    balancePage->midsb()->setValue(5);

    TCanvas& swatch = cylinderPage->sim()->Canvas();
    swatch.Brush.Color = 11579568;
    swatch.Rectangle(0, 0, cylinderPage->sim()->width(), cylinderPage->sim()->height());
    cylinderPage->csb()->setValue(11);

    cylinderPage->Font1 = m_fsize.font();
    // The canvas gets its font here, ahead of any drawing that a click on the page's button asks
    // for.
    cylinderPage->minim()->Canvas().Font = cylinderPage->Font1;

    cylinderPage->gridorigin = 0;
    cylinderPage->griddir = 1;

    // During construction the balance is the current page, index 2, so the ruler's branch runs.
    // The cylinder and the thermometer have their buttons clicked when their tabs are opened.
    if (TabbedNotebook1->currentIndex() == 1)
        cylinderPage->cdrawbt()->click();
    else
        rulerPage->plotrbt()->click();
    // Like the balance, the caliper is drawn now and after each change of its settings.
    caliperPage->caldrawbt()->click();
}

bool TScalec::event(QEvent* event)
{
    // The window becomes the program's active window once per run, when it is
    // first shown: modal windows hand the focus back without a new activation.
    // The first paint counts as well, for desktops without a window manager,
    // which never activate a window; the About window then follows the first
    // picture of the main window.
    const bool activation = event->type() == QEvent::WindowActivate || event->type() == QEvent::Paint;
    if (activation && !m_activated) {
        m_activated = true;
        QMetaObject::invokeMethod(this, &TScalec::FormActivate, Qt::QueuedConnection);
    }
    // The window manager's frame is known once it has placed the window.
    if (event->type() == QEvent::Move)
        fitFrameToScreen();
    return QMainWindow::event(event);
}

// A page's underlined letter selects it with Alt (the notebook's own shortcut)
// or alone, once the focused control has passed the key on: buttons, boxes
// and scroll bars take no typed characters, while a list searches its items
// with them and keeps the letter.
void TScalec::keyPressEvent(QKeyEvent* event)
{
    if (selectPageByLetter(*event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TScalec::selectPageByLetter(const QKeyEvent& event)
{
    // With Ctrl, Alt or Meta held, the key is left to shortcuts. Shift and the keypad's flag make
    // no difference to which letter is meant.
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    // Turns the plain key into the Alt shortcut the notebook would know it by. An R becomes Alt+R,
    // which is the mnemonic of "&Ruler", and selects page 0.
    const QKeySequence typed(Qt::ALT | Qt::Key(event.key()));
    for (int page = 0; page < TabbedNotebook1->count(); ++page) {
        // The mnemonic is read from the tab's text, so the letters follow the translation. Where
        // two tabs share a letter the first one wins, and a tab without one gives an empty
        // sequence that matches no key.
        if (QKeySequence::mnemonic(TabbedNotebook1->tabText(page)) == typed) {
            TabbedNotebook1->setCurrentIndex(page);
            return true;
        }
    }
    return false;
}

void TScalec::FormActivate()
{
    // Sent before the About window opens; after it, listeners would wait until the user had closed
    // that window.
    emit activated();
    Taboutboxp* aboutbox = aboutBox();
    if (!aboutbox)
        return;
    // The captions are filled in before the window is shown below, as trigger() returns only after
    // it is closed.
    aboutbox->ProductName()->setText(tr("Product Name:Pondaril"));
    aboutbox->setWindowTitle(programTitle);
    aboutbox->Version()->setText(tr("Version: %1").arg(QStringLiteral("1.35")));
    About1->trigger();
}

void TScalec::TabbedNotebook1Change(int NewTab)
{
    // Pages 0, 2 and 4 all end in the last branch, so the ruler is redrawn even when the balance
    // or the caliper comes up.
    if (NewTab == 1)
        cylinderPage->cdrawbt()->click();
    else if (NewTab == 3)
        thermometerPage->tdrawbt()->click();
    else
        rulerPage->plotrbt()->click();
    // The drag state is shared by all the pictures, so one begun on the page just left must not go
    // on over the new page.
    drag.dragging = false;
}

void TScalec::Copy1Click()
{
    // Clicks the page's own button instead of copying here, so that menu, popup menu and button
    // behave alike. The index is -1 when there is no page, and then nothing is copied.
    switch (TabbedNotebook1->currentIndex()) {
    case 0:
        rulerPage->copyrbt()->click();
        break;
    case 1:
        cylinderPage->Copybt()->click();
        break;
    case 2:
        balancePage->copytbbt()->click();
        break;
    case 3:
        thermometerPage->copythbt()->click();
        break;
    case 4:
        caliperPage->calcopybt()->click();
        break;
    default:
        break;
    }
}

void TScalec::copyrbtClick()
{
    // The one page that passes a resolution of its own: with the true-scale item ticked, the
    // picture carries the pixels per metre worked out from the ruler's settings.
    copier.copy(rulerPage->rulerim()->Canvas(), rulerPage->copySize(), rulerPixelsPerMetre());
}

void TScalec::CopybtClick()
{
    copier.copy(cylinderPage->minim()->Canvas(), cylinderPage->copySize());
}

void TScalec::copytbbtClick()
{
    copier.copy(balancePage->beamim()->Canvas(), balancePage->copySize());
}

void TScalec::copythbtClick()
{
    copier.copy(thermometerPage->thermim()->Canvas(), thermometerPage->copySize());
}

void TScalec::calcopybtClick()
{
    copier.copy(caliperPage->calim()->Canvas(), caliperPage->copySize());
}

double TScalec::rulerPixelsPerMetre() const
{
    // The tick is read at each call, so changing it affects the next copy or save and leaves the
    // picture on the screen as it is.
    return TrueScale1->isChecked() ? trueScalePixelsPerMetre(rulerPage->currentInputs()) : screenPixelsPerMetre;
}

const TScalec::PagePicture& TScalec::shownPicture() const
{
    // The clamp keeps the index inside the array: a notebook without a current page reports -1 and
    // gets the ruler's picture.
    return m_pictures[std::clamp(TabbedNotebook1->currentIndex(), 0, pageCount - 1)];
}

void TScalec::CopyPrint1Click()
{
    const PagePicture& picture = shownPicture();
    const QSize size = picture.copySize();
    // Hands over the screen's canvas together with the function that draws the picture anew, which
    // lets the copy be made at a finer resolution than the screen's. The rectangle covers the
    // whole picture from 0,0.
    copier.copyForPrint(picture.image->Canvas(), picture.recipe.paint, Rect(0, 0, size.width(), size.height()),
                        picture.recipe.pixelsPerMetre());
}

QFileDialog* TScalec::saveDialog()
{
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(this, tr("Save Picture As"), saveFolder());
        m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
        // The same dialog on every desktop, so that its two file types behave alike.
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilters({screenPngFilter(), printPngFilter()});
        m_saveDialog->setDefaultSuffix(QStringLiteral("png"));
        // The dialog would ask about the name as typed; the file written may be
        // another (".png" is added to "notes.txt"), so the question is ours.
        m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return m_saveDialog;
}

void TScalec::SavePicture1Click()
{
    QFileDialog* dialog = saveDialog();
    dialog->selectFile(shownPicture().fileName);
    // Asked again until the name is one to write: the file the name comes to,
    // ".png" and all, is replaced only when the user says so.
    while (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        const QString typed = dialog->selectedFiles().constFirst();
        const QString fileName = pngFileName(typed);
        if (QFileInfo::exists(fileName) && !replaceConfirmed(this, saveDialog()->windowTitle(), fileName)) {
            dialog->selectFile(typed);
            continue;
        }
        savePicture(fileName, dialog->selectedNameFilter() == printPngFilter() ? printScale : 1);
        return;
    }
}

bool TScalec::savePicture(const QString& path, int scale)
{
    const PagePicture& picture = shownPicture();
    const QSize size = picture.copySize();
    const TRect rect = Rect(0, 0, size.width(), size.height());
    TBitmap saved;
    bool drawn = true;
    // At scale 1 the pixels come from the canvas itself. Any other scale draws the picture anew
    // from its recipe, which can fail for want of memory.
    if (scale == 1)
        takePicture(saved, picture.image->Canvas(), rect, picture.recipe.pixelsPerMetre());
    else
        drawn = takeRedrawnPicture(saved, picture.image->Canvas(), picture.recipe.paint, rect, scale,
                                   picture.recipe.pixelsPerMetre());
    // The ending is settled here too, so a direct call follows the same naming as the dialog and
    // the message names the file actually meant.
    const QString fileName = pngFileName(path);
    // A picture that could not be drawn is not written at all; its reason takes the place of the
    // one savePng() would give. An empty reason means success.
    const QString reason =
        drawn ? savePng(saved.image(), fileName) : QCoreApplication::translate("PictureCopier", notEnoughMemoryText);
    if (reason.isEmpty())
        return true;
    showSaveError(tr("Cannot save the picture as \"%1\":\n%2")
                      .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

std::array<Exercise, instrumentCount> TScalec::pageExercises() const
{
    std::array<Exercise, instrumentCount> exercises;
    exercises[0].inputs = rulerPage->currentInputs();
    exercises[1].inputs = cylinderPage->currentInputs();
    exercises[2].inputs = balancePage->currentInputs();
    for (Exercise& exercise : exercises) {
        exercise.numberFont = cylinderPage->Font1;
        exercise.rule = m_rule;
    }
    // Read by the rule the window reads the page's picture by.
    exercises[0].rule = rulerRule();
    // The thermometer's and the caliper's numbers are in their pages' own fonts.
    const int thermometer = static_cast<int>(Instrument::Thermometer);
    exercises[thermometer].inputs = thermometerPage->currentInputs();
    exercises[thermometer].numberFont = thermometerPage->Font1;
    const int caliper = static_cast<int>(Instrument::Caliper);
    exercises[caliper].inputs = caliperPage->currentInputs();
    exercises[caliper].numberFont = caliperPage->Font1;
    return exercises;
}

WorksheetDialog* TScalec::worksheetDialog()
{
    if (!m_worksheetDialog) {
        m_worksheetDialog = new WorksheetDialog([this](const QString& message) { showSaveError(message); }, this);
        // Made together with the dialog, so once the dialog exists its quiz buttons do as well.
        m_quizButtons = new QuizButtons(m_worksheetDialog);
    }
    return m_worksheetDialog;
}

QuizButtons* TScalec::quizButtons()
{
    // Called for its effect: it makes the dialog and, with it, the buttons returned next.
    worksheetDialog();
    return m_quizButtons;
}

void TScalec::openWorksheetDialog(const QString& title, QPushButton* defaultButton)
{
    WorksheetDialog* dialog = worksheetDialog();
    if (dialog->isVisible())
        return;
    dialog->setWindowTitle(title);
    defaultButton->setDefault(true);
    dialog->start(pageExercises(), static_cast<Instrument>(std::clamp(TabbedNotebook1->currentIndex(), 0, instrumentCount - 1)));
    dialog->exec();
}

void TScalec::MakeWorksheet1Click()
{
    openWorksheetDialog(tr("Make Worksheet"), worksheetDialog()->savePdfButton);
}

// The worksheet's settings make the quiz's set, so the quiz is saved from
// the same dialog.
void TScalec::ExportQuiz1Click()
{
    // quizButtons() makes the dialog if need be, so the button exists before openWorksheetDialog()
    // is entered.
    openWorksheetDialog(tr("Export Quiz"), quizButtons()->saveQuizButton);
}

void TScalec::NewRandom1Click()
{
    // The pages all draw from the one random source given to the constructor, so the numbers one
    // page takes move the sequence on for the others.
    switch (TabbedNotebook1->currentIndex()) {
    case 0:
        rulerPage->newRandomReading(m_random);
        break;
    case 1:
        cylinderPage->newRandomReading(m_random);
        break;
    case 2:
        balancePage->newRandomReading(m_random);
        break;
    case 3:
        thermometerPage->newRandomReading(m_random);
        break;
    case 4:
        caliperPage->newRandomReading(m_random);
        break;
    default:
        break;
    }
}

void TScalec::CopyAnswer1Click()
{
    // The status bar shows the key's short text; the clipboard gets the full one, worked out anew
    // from the page's current inputs and rule.
    copier.copyText(shownKey().fullText());
}

void TScalec::Exit1Click()
{
    // Ends the event loop, so that exec() in main() returns 0 and the program's objects are
    // destroyed in the usual way.
    QApplication::exit(0);
}

void TScalec::Contents1Click()
{
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(this);
        m_helpWindow->setObjectName(QStringLiteral("HelpWindow1"));
        m_helpWindow->placeBeside(this);
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void TScalec::About1Click()
{
    // A window already showing cannot be shown modally a second time.
    Taboutboxp* aboutbox = aboutBox();
    // exec() returns when the user closes the window. Without a maker set there is no About
    // window, and the command does nothing.
    if (aboutbox && !aboutbox->isVisible())
        aboutbox->exec();
}

Taboutboxp* TScalec::aboutBox()
{
    // The maker runs once and its result is kept. Program's maker replaces the window it owns at
    // each call, so calling it again would delete the one m_aboutbox points to.
    if (!m_aboutbox && m_makeAboutBox)
        m_aboutbox = m_makeAboutBox();
    return m_aboutbox;
}
