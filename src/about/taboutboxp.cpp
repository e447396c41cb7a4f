#include "taboutboxp.h"

#include "controlevents.h"
#include "homepage.h"
#include "tlicensefrm.h"
#include "ui_taboutboxp.h"

#include "canvas/types.h"
#include "controls/accessible.h"
#include "controls/framing.h"
#include "controls/modalsight.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace {

constexpr QSize clientSize(449, 285);
constexpr TColor khaki = 7181993;
constexpr TColor paleCream = 13106686;
constexpr int ticksToClose = 20;
constexpr int selfClosedTag = 10;

TFont arial(int height, unsigned style = 0)
{
    return TFont{QStringLiteral("Arial"), height, style};
}

void setColour(QWidget* widget, QPalette::ColorRole role, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(rgbOf(colour)));
    widget->setPalette(palette);
}

} // namespace

Taboutboxp::Taboutboxp(QWidget* parent)
    : QDialog(parent), openUrl(&QDesktopServices::openUrl), ui(std::make_unique<Ui::Taboutboxp>()),
      m_timer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(clientSize);
    keepInSightWhileModal(this);
    applyFonts();
    applyColours();
    ui->urllb->setText(homepageAddress());
    ui->l2img->setBitmap(std::make_unique<TBitmap>(QImage(QStringLiteral(":/about/logo.png"))));
    setAccessibleControlName(ui->l2img, tr("Pondaril logo"));
    // The agreement opens from the keyboard too: the link is a tab stop.
    ui->Licenselb->setFocusPolicy(Qt::StrongFocus);
    setAccessibleLink(ui->Licenselb);
    hideFromScreenReaders(ui->returnbt);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(200);
    connectHandlers();
}

Taboutboxp::~Taboutboxp() = default;

QLabel* Taboutboxp::ProductName() const
{
    return ui->ProductName;
}

QLabel* Taboutboxp::Version() const
{
    return ui->Version;
}

// Designer forms carry point sizes only; the window's fonts are pixel heights.
void Taboutboxp::applyFonts()
{
    setFont(TFont{QStringLiteral("System"), -13}.toControlFont());
    ui->ProductName->setFont(arial(-11, fsBold).toControlFont());
    ui->Version->setFont(arial(-11).toControlFont());
    ui->Comments->setFont(arial(-11, fsBold).toControlFont());
    ui->Label9->setFont(arial(-11).toControlFont());
    ui->Label5->setFont(arial(-12, fsBold).toControlFont());
    ui->weblb->setFont(arial(-13, fsBold).toControlFont());
    ui->urllb->setFont(arial(-13, fsBold | fsUnderline).toControlFont());
}

void Taboutboxp::applyColours()
{
    setColour(ui->Panel1, QPalette::Window, khaki);
    setColour(ui->Panel2, QPalette::Window, paleCream);
    keepTextDark(ui->Panel1);
    setColour(ui->Label5, QPalette::WindowText, clBlack);
    setColour(ui->urllb, QPalette::WindowText, clNavy);
    setColour(ui->Licenselb, QPalette::WindowText, clWindowText);
}

void Taboutboxp::connectHandlers()
{
    const auto watch = [this](QWidget* control, void (Taboutboxp::*onClick)()) {
        auto* events = new ControlEvents(control);
        if (onClick)
            connect(events, &ControlEvents::Click, this, onClick);
        return events;
    };
    for (QWidget* background :
         std::initializer_list<QWidget*>{ui->Panel1, ui->Panel2, ui->Comments, ui->Label9, ui->Label5, ui->weblb})
        watch(background, &Taboutboxp::Panel1Click);
    // The product name and the version take their clicks and do nothing with them.
    watch(ui->ProductName, nullptr);
    watch(ui->Version, nullptr);
    watch(ui->l2img, &Taboutboxp::urllb2Click);
    for (ControlEvents* link :
         {watch(ui->urllb, &Taboutboxp::urllb2Click), watch(ui->Licenselb, &Taboutboxp::LicenselbClick)}) {
        connect(link, &ControlEvents::MouseEnter, this, &Taboutboxp::urllbMouseEnter);
        connect(link, &ControlEvents::MouseLeave, this, &Taboutboxp::urllbMouseLeave);
    }
    // The button's modal result is set before its handler runs.
    connect(ui->returnbt, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    connect(ui->returnbt, &QPushButton::clicked, this, &Taboutboxp::returnbtClick);
    connect(m_timer, &QTimer::timeout, this, &Taboutboxp::Timer1Timer);
}

// Auto-sized labels fit the captions written while the window was hidden.
void Taboutboxp::fitLabels()
{
    for (QLabel* label : {ui->ProductName, ui->Version, ui->Comments, ui->Label5, ui->weblb, ui->urllb, ui->Licenselb})
        label->adjustSize();
}

void Taboutboxp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        fitLabels();
        FormActivate();
        // A window manager may still stack the main window, mapped just
        // before, over this one: it is raised again once both are up.
        QTimer::singleShot(100, this, [this] {
            if (isVisible())
                raise();
        });
    }
}

void Taboutboxp::keyPressEvent(QKeyEvent* event)
{
    // Without a cancel button, Escape does not close the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Taboutboxp::setModalResult(int result)
{
    if (m_viewerOpen) {
        setResult(result);
        m_pendingResult = result;
    } else {
        done(result);
    }
}

void Taboutboxp::reject()
{
    setModalResult(mrCancel);
}

void Taboutboxp::FormActivate()
{
    m_ticks = 0;
    if (m_tag == 0 && !m_timer->isActive())
        m_timer->start();
}

void Taboutboxp::Timer1Timer()
{
    if (++m_ticks == ticksToClose) {
        m_timer->stop();
        m_tag = selfClosedTag;
        ui->returnbt->click();
    }
}

void Taboutboxp::returnbtClick()
{
    m_timer->stop();
}

void Taboutboxp::Panel1Click()
{
    ui->returnbt->click();
}

void Taboutboxp::urllb2Click()
{
    const QUrl url(homepageAddress(), QUrl::StrictMode);
    if (isWebAddress(url) && openUrl)
        openUrl(url);
}

void Taboutboxp::urllbMouseEnter(QWidget* Sender)
{
    setColour(Sender, QPalette::WindowText, clBlue);
}

void Taboutboxp::urllbMouseLeave(QWidget* Sender)
{
    setColour(Sender, QPalette::WindowText, clBlack);
}

Tlicensefrm& Taboutboxp::agreementViewer()
{
    // The agreement picture is large and rarely looked at: it is built when
    // first asked for, never before the main window's first paint. The viewer
    // is this window's child, and so its transient: it stacks above the About
    // window, which stays on top, on every window manager.
    if (!m_viewer)
        m_viewer = new Tlicensefrm(this);
    return *m_viewer;
}

void Taboutboxp::LicenselbClick()
{
    Tlicensefrm& viewer = agreementViewer();
    m_viewerOpen = true;
    viewer.exec();
    m_viewerOpen = false;
    if (m_pendingResult)
        done(*std::exchange(m_pendingResult, std::nullopt));
}
