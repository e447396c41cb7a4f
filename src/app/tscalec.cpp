#include "tscalec.h"

#include "about/taboutboxp.h"
#include "balance/balancepage.h"
#include "controls/framing.h"
#include "controls/timage.h"
#include "export/clipboard.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr QSize clientSize(623, 409);
constexpr QRgb windowColour = 0xFFFEFDC7; // 13106686 as a pixel value: pale cream

} // namespace

TScalec::TScalec(QWidget* parent, RandomSource random)
    : QMainWindow(parent), copier(systemClipboard()), m_fsize(windowFont()), m_random(std::move(random))
{
    setObjectName(QStringLiteral("Scalec"));
    setWindowTitle(QStringLiteral("Pondaril"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(windowFont().toQFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(windowColour));
    setPalette(pal);

    buildMenus();
    buildNotebook();
    buildCopying();
    buildStatusBar();
    setFixedSize(clientSize.width(),
                 clientSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    centreOnScreen();

    FormCreate();
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TScalec::TabbedNotebook1Change);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TScalec::showReading);
}

TScalec::~TScalec() = default;

void TScalec::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = geometry();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void TScalec::buildMenus()
{
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    Copy1 = File1->addAction(QStringLiteral("&Copy"), this, &TScalec::Copy1Click);
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Copy1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    buildAnswerItems();
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = File1->addAction(QStringLiteral("E&xit"), this, &TScalec::Exit1Click);
    Exit1->setObjectName(QStringLiteral("Exit1"));
    About1 = menuBar()->addAction(QStringLiteral("About"), this, &TScalec::About1Click);
    About1->setObjectName(QStringLiteral("About1"));
}

void TScalec::buildAnswerItems()
{
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    NewRandom1 = File1->addAction(QStringLiteral("&New Random Reading"), this, &TScalec::NewRandom1Click);
    NewRandom1->setObjectName(QStringLiteral("NewRandom1"));
    NewRandom1->setShortcut(QKeySequence(Qt::Key_F5));
    CopyAnswer1 = File1->addAction(QStringLiteral("Copy &Answer"), this, &TScalec::CopyAnswer1Click);
    CopyAnswer1->setObjectName(QStringLiteral("CopyAnswer1"));
    CopyAnswer1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
}

void TScalec::buildNotebook()
{
    auto* client = new QWidget(this);
    client->setFixedSize(clientSize);
    setCentralWidget(client);

    TabbedNotebook1 = new QTabWidget(client);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->setGeometry(8, 8, 609, 393);
    TFont tabFont;
    tabFont.Color = clBtnText;
    TabbedNotebook1->tabBar()->setFont(tabFont.toQFont());

    rulerPage = new RulerPage(m_fsize);
    cylinderPage = new CylinderPage(m_fsize);
    balancePage = new BalancePage();
    TabbedNotebook1->addTab(rulerPage, QStringLiteral("&Ruler"));
    TabbedNotebook1->addTab(cylinderPage, QStringLiteral("&Graduated Cylinder/Burrette"));
    TabbedNotebook1->addTab(balancePage, QStringLiteral("&Triple Beam Balance"));
    TabbedNotebook1->setCurrentIndex(2);
}

void TScalec::buildCopying()
{
    copymenu1 = new QMenu(this);
    copymenu1->setObjectName(QStringLiteral("copymenu1"));
    Copy2 = copymenu1->addAction(QStringLiteral("Copy"), this, &TScalec::Copy1Click);
    Copy2->setObjectName(QStringLiteral("Copy2"));
    // Shown in the menu; Qt matches it only while the menu is open, so it
    // never competes with the File menu's Ctrl+C.
    Copy2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    connect(rulerPage->copyrbt(), &QAbstractButton::clicked, this, &TScalec::copyrbtClick);
    connect(cylinderPage->Copybt(), &QAbstractButton::clicked, this, &TScalec::CopybtClick);
    connect(balancePage->copytbbt(), &QAbstractButton::clicked, this, &TScalec::copytbbtClick);

    rulerimSelection = new DragSelection(rulerPage->rulerim(), QStringLiteral("copysh"), drag, copier);
    minimSelection = new DragSelection(cylinderPage->minim(), QStringLiteral("copysh1"), drag, copier);
    beamimSelection = new DragSelection(balancePage->beamim(), QStringLiteral("scopy"), drag, copier);
    for (DragSelection* selection : {rulerimSelection, minimSelection, beamimSelection})
        connect(selection, &DragSelection::popupRequested, copymenu1, [this](const QPoint& at) { copymenu1->popup(at); });
}

void TScalec::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    readinglb = new QLabel(bar);
    readinglb->setObjectName(QStringLiteral("readinglb"));
    // In line with the notebook's left edge.
    readinglb->setContentsMargins(6, 0, 0, 0);
    // A widget of the bar rather than its message, which a menu's hover clears.
    bar->addWidget(readinglb, 1);
    connect(rulerPage, &RulerPage::readingChanged, this, [this](const QString& reading) { keepReading(0, reading); });
    connect(cylinderPage, &CylinderPage::readingChanged, this, [this](const QString& reading) { keepReading(1, reading); });
    connect(balancePage, &BalancePage::readingChanged, this, [this](const QString& reading) { keepReading(2, reading); });
}

// A hidden page redraws too (the ruler's, as the balance page comes up): its
// reading waits until its page shows.
void TScalec::keepReading(int page, const QString& reading)
{
    m_readings[page] = reading;
    if (TabbedNotebook1->currentIndex() == page)
        showReading();
}

void TScalec::showReading()
{
    readinglb->setText(m_readings[TabbedNotebook1->currentIndex()]);
}

void TScalec::FormCreate()
{
    balancePage->midsb()->setValue(5);

    TCanvas& swatch = cylinderPage->sim()->Canvas();
    swatch.Brush.Color = 11579568;
    swatch.Rectangle(0, 0, cylinderPage->sim()->width(), cylinderPage->sim()->height());
    cylinderPage->csb()->setValue(11);

    cylinderPage->Font1 = m_fsize.font();
    cylinderPage->minim()->Canvas().Font = cylinderPage->Font1;

    cylinderPage->gridorigin = 0;
    cylinderPage->griddir = 1;

    if (TabbedNotebook1->currentIndex() == 1)
        cylinderPage->cdrawbt()->click();
    else
        rulerPage->plotrbt()->click();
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
    return QMainWindow::event(event);
}

void TScalec::FormActivate()
{
    emit activated();
    if (!m_aboutbox)
        return;
    m_aboutbox->ProductName()->setText(QStringLiteral("Product Name:Pondaril"));
    m_aboutbox->setWindowTitle(QStringLiteral("Pondaril"));
    m_aboutbox->Version()->setText(QStringLiteral("Version: 1.35"));
    About1->trigger();
}

void TScalec::TabbedNotebook1Change(int NewTab)
{
    if (NewTab == 1)
        cylinderPage->cdrawbt()->click();
    else
        rulerPage->plotrbt()->click();
    drag.dragging = false;
}

void TScalec::Copy1Click()
{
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
    default:
        break;
    }
}

void TScalec::copyrbtClick()
{
    copier.copy(rulerPage->rulerim()->Canvas(), rulerPage->copySize());
}

void TScalec::CopybtClick()
{
    copier.copy(cylinderPage->minim()->Canvas(), cylinderPage->copySize());
}

void TScalec::copytbbtClick()
{
    copier.copy(balancePage->beamim()->Canvas(), balancePage->copySize());
}

void TScalec::NewRandom1Click()
{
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
    default:
        break;
    }
}

void TScalec::CopyAnswer1Click()
{
    copier.copyText(readinglb->text());
}

void TScalec::Exit1Click()
{
    QApplication::exit(0);
}

void TScalec::About1Click()
{
    // A window already showing cannot be shown modally a second time.
    if (m_aboutbox && !m_aboutbox->isVisible())
        m_aboutbox->exec();
}
