#include "about/homepage.h"
#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"

#include "canvas/canvas.h"
#include "controls/timage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Delivers up to n ticks of the countdown as the platform does: only while
// Timer1 runs.
void tick(Taboutboxp& about, int n)
{
    for (int i = 0; i < n && about.Timer1()->isActive(); ++i)
        about.Timer1Timer();
}

template <class Widget = QWidget>
Widget* child(QObject& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no child named %s", name);
    return widget;
}

// A left click delivered to the window as the platform delivers it, so that it
// lands on whatever control lies under `pos` of `target`.
void clickThroughWindow(QWidget& window, QWidget* target, QPoint pos)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target->mapTo(&window, pos));
}

TColor textColour(const QWidget* widget)
{
    return colorOf(widget->palette().color(QPalette::WindowText).rgb());
}

// Runs `action` from the event loop once `widget` has been shown: the way to act
// inside a modal showing that blocks the test.
class WhenShown : public QObject {
public:
    WhenShown(QWidget& widget, std::function<void()> action) : m_action(std::move(action))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_action) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(m_action, nullptr));
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Runs `action` on every agreement viewer that is shown, wherever it was made,
// from the event loop of its modal showing.
class OnEveryViewerShown : public QObject {
public:
    explicit OnEveryViewerShown(std::function<void(Tlicensefrm&)> action) : m_action(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* viewer = qobject_cast<Tlicensefrm*>(watched); viewer && event->type() == QEvent::Show)
            QTimer::singleShot(0, viewer, [this, viewer] { m_action(*viewer); });
        return false;
    }

private:
    std::function<void(Tlicensefrm&)> m_action;
};

// The About window with the viewer, the captions the main window writes, and
// an opener that records instead of starting a browser.
struct AboutFixture {
    Tlicensefrm viewer;
    Taboutboxp about;
    QList<QUrl> opened;

    AboutFixture()
    {
        about.setAgreementViewer(&viewer);
        about.ProductName()->setText(QStringLiteral("Product Name:Pondaril"));
        about.setWindowTitle(QStringLiteral("Pondaril"));
        about.Version()->setText(QStringLiteral("Version: 1.35"));
        about.openUrl = [this](const QUrl& url) {
            opened << url;
            return false;
        };
    }
};

// A one-bit picture of the agreement's size whose row r shows r in binary:
// bit b is black over columns 20b+4 .. 20b+15 and the columns between stay white.
QImage rowNumberPicture()
{
    QImage picture(450, 1400, QImage::Format_Mono);
    picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    picture.fill(1);
    for (int row = 0; row < picture.height(); ++row)
        for (int bit = 0; bit < 11; ++bit)
            if ((row >> bit) & 1)
                for (int x = 20 * bit + 4; x < 20 * bit + 16; ++x)
                    picture.setPixel(x, row, 0);
    return picture;
}

int rowNumberAt(const TBitmap& bitmap, int row)
{
    int number = 0;
    for (int bit = 0; bit < 11; ++bit)
        if (bitmap.pixel(20 * bit + 10, row) == clBlack)
            number |= 1 << bit;
    return number;
}

// Row `row` of a picture squeezed to `width` columns by the AND rule: column i
// keeps source column i * W / width and takes in the ones dropped up to the next
// kept column, so it is black when any of them is black.
QList<bool> squeezedRow(const TBitmap& picture, int row, int width)
{
    QList<bool> black(width, false);
    for (int i = 0; i < width; ++i)
        for (int x = i * picture.Width() / width; x < (i + 1) * picture.Width() / width; ++x)
            black[i] = black[i] || picture.pixel(x, row) == clBlack;
    return black;
}

QList<bool> blackOfRow(const TBitmap& picture, int row)
{
    QList<bool> black(picture.Width());
    for (int x = 0; x < picture.Width(); ++x)
        black[x] = picture.pixel(x, row) == clBlack;
    return black;
}

// Whether the viewer's window shows the text's rows top .. top + 214, squeezed.
bool windowShowsRowsFrom(Tlicensefrm& viewer, int top)
{
    const TBitmap& text = child<TImage>(viewer, "textim")->Bitmap();
    const TBitmap& window = child<TImage>(viewer, "partim")->Bitmap();
    for (int row = 0; row < window.Height(); ++row)
        if (blackOfRow(window, row) != squeezedRow(text, top + row, window.Width()))
            return false;
    return true;
}

int blackPixels(const TBitmap& picture)
{
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            count += picture.pixel(x, y) == clBlack;
    return count;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void windowsHaveTheirFrames();

    void countdownClosesOnceAfterTwentyTicks();
    void countdownRunsOnTheTimer();
    void clickClosesOrKeepsOpen_data();
    void clickClosesOrKeepsOpen();
    void titleBarCloseLeavesCountdownRunning();
    void escapeDoesNotClose();
    void licenceOpensFromTheKeyboard_data();
    void licenceOpensFromTheKeyboard();
    void viewerOpenWhenCountdownEnds_data();
    void viewerOpenWhenCountdownEnds();
    void linksTurnBlueThenBlack_data();
    void linksTurnBlueThenBlack();

    void linkOpensConfiguredAddress_data();
    void linkOpensConfiguredAddress();
    void webAddressValidation_data();
    void webAddressValidation();

    void agreementIsOneBitText();
    void viewerStartsAtTopOfText();
    void viewerRowsOfPosition_data();
    void viewerRowsOfPosition();
    void viewerSqueezesTextKeepingBlack_data();
    void viewerSqueezesTextKeepingBlack();
    void viewerKeepsPositionAcrossShowings();
    void viewerMadeOnFirstUse();
    void viewerBarKeys_data();
    void viewerBarKeys();
};

void TestAbout::windowsHaveTheirFrames()
{
    AboutFixture f;
    QCOMPARE(f.about.size(), QSize(449, 285));
    QCOMPARE(f.about.minimumSize(), f.about.maximumSize());
    QVERIFY(f.about.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(f.about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QWidget* panel2 = child(f.about, "Panel2");
    QCOMPARE(QRect(panel2->mapTo(&f.about, QPoint(0, 0)), panel2->size()), QRect(8, 8, 433, 269));
    QCOMPARE(child<QLabel>(f.about, "urllb")->text(), QStringLiteral(PONDARIL_HOMEPAGE));
    QCOMPARE(f.about.Timer1()->interval(), 200);
    QVERIFY(!f.about.Timer1()->isActive());
    QCOMPARE(f.about.Tag(), 0);

    QCOMPARE(f.viewer.windowTitle(), QStringLiteral("License Agreement"));
    QCOMPARE(f.viewer.size(), QSize(488, 287));
    QCOMPARE(f.viewer.minimumSize(), f.viewer.maximumSize());
    QCOMPARE(f.viewer.palette().color(QPalette::Window), QColor(Qt::white));
}

void TestAbout::countdownClosesOnceAfterTwentyTicks()
{
    AboutFixture f;
    f.about.open();
    QVERIFY(f.about.Timer1()->isActive());
    tick(f.about, 19);
    QVERIFY(f.about.isVisible());
    QCOMPARE(f.about.Tag(), 0);
    tick(f.about, 1);
    QVERIFY(!f.about.isVisible());
    QCOMPARE(f.about.result(), Taboutboxp::mrOk);
    QCOMPARE(f.about.Tag(), 10);
    QVERIFY(!f.about.Timer1()->isActive());

    // Once the countdown has run out, showings stay until the user closes them.
    f.about.Timer1()->setInterval(1);
    f.about.open();
    QCOMPARE(f.about.timerTicks(), 0);
    QVERIFY(!f.about.Timer1()->isActive());
    QTest::qWait(50);
    QVERIFY(f.about.isVisible());
    clickThroughWindow(f.about, child(f.about, "Panel2"), QPoint(420, 60));
    QVERIFY(!f.about.isVisible());
    QCOMPARE(f.about.Tag(), 10);
}

void TestAbout::countdownRunsOnTheTimer()
{
    AboutFixture f;
    f.about.Timer1()->setInterval(1);
    QSignalSpy finished(&f.about, &QDialog::finished);
    f.about.open();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), Taboutboxp::mrOk);
    QCOMPARE(f.about.timerTicks(), 20);
    QCOMPARE(f.about.Tag(), 10);
}

void TestAbout::clickClosesOrKeepsOpen_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("opensPage");
    const QPoint centre(-1, -1);
    QTest::newRow("Panel1 border") << "Panel1" << QPoint(4, 4) << true << false;
    QTest::newRow("Panel2 background") << "Panel2" << QPoint(420, 60) << true << false;
    QTest::newRow("Comments") << "Comments" << centre << true << false;
    QTest::newRow("Label9") << "Label9" << centre << true << false;
    QTest::newRow("Label5") << "Label5" << centre << true << false;
    QTest::newRow("weblb") << "weblb" << centre << true << false;
    QTest::newRow("ProductName") << "ProductName" << centre << false << false;
    QTest::newRow("ProductName last letter") << "ProductName" << QPoint(-3, -1) << false << false;
    QTest::newRow("Version") << "Version" << centre << false << false;
    QTest::newRow("urllb") << "urllb" << centre << false << true;
    QTest::newRow("l2img") << "l2img" << centre << false << true;
}

// A click on the background or one of its labels closes the window and stops
// the countdown, so the next showing counts down afresh; the name, the version
// and the links leave the window open with the countdown going on.
void TestAbout::clickClosesOrKeepsOpen()
{
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(bool, closes);
    QFETCH(bool, opensPage);
    AboutFixture f;
    f.about.open();
    tick(f.about, 5);
    QWidget* target = child(f.about, control.toLatin1().constData());
    QPoint pos = at;
    if (at == QPoint(-1, -1)) {
        pos = target->rect().center();
    } else if (auto* label = qobject_cast<QLabel*>(target); label && at.x() < 0) {
        // A negative x counts back from the end of the label's text.
        pos = QPoint(label->fontMetrics().horizontalAdvance(label->text()) + at.x(), label->height() / 2);
    }
    clickThroughWindow(f.about, target, pos);

    QCOMPARE(!f.about.isVisible(), closes);
    QCOMPARE(f.opened.size(), opensPage ? 1 : 0);
    QCOMPARE(f.about.Tag(), 0);
    if (!closes) {
        QVERIFY(f.about.Timer1()->isActive());
        tick(f.about, 15);
        QVERIFY(!f.about.isVisible());
        QCOMPARE(f.about.Tag(), 10);
        return;
    }
    QCOMPARE(f.about.result(), Taboutboxp::mrOk);
    QVERIFY(!f.about.Timer1()->isActive());
    f.about.open();
    QCOMPARE(f.about.timerTicks(), 0);
    tick(f.about, 19);
    QVERIFY(f.about.isVisible());
    tick(f.about, 1);
    QVERIFY(!f.about.isVisible());
    QCOMPARE(f.about.Tag(), 10);
}

void TestAbout::titleBarCloseLeavesCountdownRunning()
{
    AboutFixture f;
    f.about.open();
    tick(f.about, 15);
    QVERIFY(f.about.close());
    QCOMPARE(f.about.result(), Taboutboxp::mrCancel);
    QVERIFY(f.about.Timer1()->isActive());

    // A new showing before the 20th tick starts the count again.
    f.about.open();
    QCOMPARE(f.about.timerTicks(), 0);
    tick(f.about, 19);
    QVERIFY(f.about.isVisible());
    QVERIFY(f.about.close());

    // The 20th tick with the window hidden only marks it as self-closed.
    tick(f.about, 1);
    QVERIFY(!f.about.isVisible());
    QCOMPARE(f.about.Tag(), 10);
    f.about.open();
    QVERIFY(!f.about.Timer1()->isActive());
    QVERIFY(f.about.isVisible());
}

void TestAbout::escapeDoesNotClose()
{
    AboutFixture f;
    f.about.open();
    QTest::keyClick(&f.about, Qt::Key_Escape);
    QTest::keyClick(&f.about, Qt::Key_Return);
    QVERIFY(f.about.isVisible());
    QVERIFY(f.about.Timer1()->isActive());
}

void TestAbout::licenceOpensFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("letter L") << int(Qt::Key_L) << Qt::KeyboardModifiers() << false;
}

// "View License Agreement" is the window's tab stop, so it has the focus once
// the window is active, and opens the viewer as a click does.
void TestAbout::licenceOpensFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    AboutFixture f;
    int shown = 0;
    OnEveryViewerShown closeViewer([&](Tlicensefrm& viewer) {
        ++shown;
        child<QPushButton>(viewer, "okbt2")->click();
    });
    f.about.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.about));
    QWidget* licenselb = child(f.about, "Licenselb");
    QCOMPARE(QApplication::focusWidget(), licenselb);
    QTest::keyClick(licenselb, Qt::Key(key), modifiers);
    QCOMPARE(shown, opens ? 1 : 0);
    QVERIFY(f.about.isVisible());
}

void TestAbout::viewerOpenWhenCountdownEnds_data()
{
    QTest::addColumn<int>("ticksWhileOpen");
    QTest::addColumn<bool>("aboutCloses");
    QTest::newRow("countdown runs out") << 20 << true;
    QTest::newRow("countdown still running") << 5 << false;
}

// The countdown goes on while the viewer is up; when it runs out there, the
// About window closes as the viewer closes, not before.
void TestAbout::viewerOpenWhenCountdownEnds()
{
    QFETCH(int, ticksWhileOpen);
    QFETCH(bool, aboutCloses);
    AboutFixture f;
    f.about.open();
    bool viewerShown = false;
    bool aboutShownAtLastTick = false;
    WhenShown closeViewer(f.viewer, [&] {
        viewerShown = f.viewer.isVisible();
        tick(f.about, ticksWhileOpen);
        aboutShownAtLastTick = f.about.isVisible();
        child<QPushButton>(f.viewer, "okbt2")->click();
    });
    QWidget* licenselb = child(f.about, "Licenselb");
    clickThroughWindow(f.about, licenselb, licenselb->rect().center());

    QVERIFY(viewerShown);
    QVERIFY(aboutShownAtLastTick);
    QVERIFY(!f.viewer.isVisible());
    QCOMPARE(!f.about.isVisible(), aboutCloses);
    QCOMPARE(f.about.Tag(), aboutCloses ? 10 : 0);
    QCOMPARE(f.about.timerTicks(), ticksWhileOpen);
    if (aboutCloses)
        QCOMPARE(f.about.result(), Taboutboxp::mrOk);
    else
        QVERIFY(f.about.Timer1()->isActive());
}

void TestAbout::linksTurnBlueThenBlack_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<TColor>("initial");
    QTest::newRow("urllb") << "urllb" << clNavy;
    QTest::newRow("Licenselb") << "Licenselb" << TColor(clBlack);
}

void TestAbout::linksTurnBlueThenBlack()
{
    QFETCH(QString, link);
    QFETCH(TColor, initial);
    AboutFixture f;
    f.about.open();
    QWidget* label = child(f.about, link.toLatin1().constData());
    QCOMPARE(textColour(label), initial);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(label, &enter);
    QCOMPARE(textColour(label), clBlue);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QCOMPARE(textColour(label), clBlack);
    QVERIFY(f.about.isVisible());
}

void TestAbout::linkOpensConfiguredAddress_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("urllb") << "urllb";
    QTest::newRow("l2img") << "l2img";
}

// The opener's refusal (the recording opener answers false) changes nothing.
void TestAbout::linkOpensConfiguredAddress()
{
    QFETCH(QString, control);
    AboutFixture f;
    f.about.open();
    tick(f.about, 3);
    QWidget* link = child(f.about, control.toLatin1().constData());
    clickThroughWindow(f.about, link, link->rect().center());
    QCOMPARE(f.opened, QList<QUrl>{QUrl(QStringLiteral(PONDARIL_HOMEPAGE))});
    QVERIFY(f.about.isVisible());
    QCOMPARE(f.about.timerTicks(), 3);
    QVERIFY(f.about.Timer1()->isActive());
}

void TestAbout::webAddressValidation_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("configured") << homepageAddress() << true;
    QTest::newRow("https") << "https://pondaril.example.org/" << true;
    QTest::newRow("http with port and path") << "http://example.org:8080/about?x=1" << true;
    QTest::newRow("capital scheme") << "HTTPS://EXAMPLE.ORG/" << true;
    QTest::newRow("ftp") << "ftp://example.org/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("no scheme") << "pondaril.example.org" << false;
    QTest::newRow("no host") << "http://" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space in host") << "http://exa mple.org/" << false;
}

void TestAbout::webAddressValidation()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    QCOMPARE(isWebAddress(QUrl(address, QUrl::StrictMode)), accepted);
}

void TestAbout::agreementIsOneBitText()
{
    Tlicensefrm viewer;
    const auto* textim = child<TImage>(viewer, "textim");
    const TBitmap& text = const_cast<TImage*>(textim)->Bitmap();
    QVERIFY(textim->isHidden());
    QCOMPARE(textim->size(), QSize(450, 1400));
    QVERIFY(text.isMonochrome());
    QCOMPARE(QSize(text.Width(), text.Height()), QSize(450, 1400));
    QCOMPARE(text.image().colorTable(), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // Text, not a blank page: the first heading's row band holds black pixels.
    int blackInTopRows = 0;
    for (int y = 0; y < 40; ++y) {
        const QList<bool> row = blackOfRow(text, y);
        blackInTopRows += int(std::count(row.cbegin(), row.cend(), true));
    }
    QVERIFY(blackInTopRows > 50);
}

void TestAbout::viewerStartsAtTopOfText()
{
    Tlicensefrm viewer;
    const auto* bar = child<QScrollBar>(viewer, "updwnsb");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    const TImage* partim = child<TImage>(viewer, "partim");
    QVERIFY(partim->hasBitmap());
    QVERIFY(windowShowsRowsFrom(viewer, 0));
    QVERIFY(blackPixels(const_cast<TImage*>(partim)->Bitmap()) > 500);
}

void TestAbout::viewerRowsOfPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("top");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 11;
    QTest::newRow("2") << 2 << 23;
    QTest::newRow("5") << 5 << 59;
    QTest::newRow("20 (step below 11.85)") << 20 << 236;
    QTest::newRow("37") << 37 << 438;
    QTest::newRow("60") << 60 << 710;
    QTest::newRow("100") << 100 << 1184;
}

// On a picture whose rows carry their own numbers, each row of the window
// names the text row it shows.
void TestAbout::viewerRowsOfPosition()
{
    QFETCH(int, position);
    QFETCH(int, top);
    Tlicensefrm viewer;
    child<TImage>(viewer, "textim")->setBitmap(std::make_unique<TBitmap>(rowNumberPicture()));
    auto* bar = child<QScrollBar>(viewer, "updwnsb");
    bar->setValue(position == 0 ? 1 : 0);
    bar->setValue(position);
    const TBitmap& window = child<TImage>(viewer, "partim")->Bitmap();
    QCOMPARE(rowNumberAt(window, 0), top);
    QCOMPARE(rowNumberAt(window, 107), top + 107);
    QCOMPARE(rowNumberAt(window, 214), top + 214);
}

void TestAbout::viewerSqueezesTextKeepingBlack_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("top");
    QTest::newRow("1") << 1 << 11;
    QTest::newRow("37") << 37 << 438;
}

// The agreement's 450 columns fit into 447 with no black pixel lost, and the
// window differs from the rows one above or below.
void TestAbout::viewerSqueezesTextKeepingBlack()
{
    QFETCH(int, position);
    QFETCH(int, top);
    Tlicensefrm viewer;
    child<QScrollBar>(viewer, "updwnsb")->setValue(position);
    QVERIFY(windowShowsRowsFrom(viewer, top));
    QVERIFY(!windowShowsRowsFrom(viewer, top - 1));
    QVERIFY(!windowShowsRowsFrom(viewer, top + 1));
    QVERIFY(blackPixels(child<TImage>(viewer, "partim")->Bitmap()) > 500);
}

void TestAbout::viewerKeepsPositionAcrossShowings()
{
    Tlicensefrm viewer;
    viewer.open();
    child<QScrollBar>(viewer, "updwnsb")->setValue(37);
    child<QPushButton>(viewer, "okbt2")->click();
    QVERIFY(!viewer.isVisible());
    QCOMPARE(viewer.result(), int(QDialog::Accepted));

    viewer.open();
    QCOMPARE(child<QScrollBar>(viewer, "updwnsb")->value(), 37);
    QVERIFY(windowShowsRowsFrom(viewer, 438));
}

// Without a viewer handed to it, the About window makes none until "View
// License Agreement" asks for it; then it makes one, as its own child, and
// shows that same viewer, at its last position, each time after.
void TestAbout::viewerMadeOnFirstUse()
{
    Taboutboxp about;
    QVERIFY(!about.findChild<Tlicensefrm*>());
    about.open();
    QList<Tlicensefrm*> shown;
    QList<int> positionsWhenShown;
    OnEveryViewerShown scrollAndClose([&](Tlicensefrm& viewer) {
        shown << &viewer;
        auto* bar = child<QScrollBar>(viewer, "updwnsb");
        positionsWhenShown << bar->value();
        bar->setValue(37);
        child<QPushButton>(viewer, "okbt2")->click();
    });
    QWidget* licenselb = child(about, "Licenselb");
    for (int i = 0; i < 2; ++i)
        clickThroughWindow(about, licenselb, licenselb->rect().center());

    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(shown[0]->parent(), &about);
    QCOMPARE(about.findChildren<Tlicensefrm*>().size(), 1);
    QCOMPARE(positionsWhenShown, (QList<int>{0, 37}));
    QVERIFY(about.isVisible());
}

void TestAbout::viewerBarKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    // From position 50, with a large change of 1.
    QTest::newRow("Left") << int(Qt::Key_Left) << 49;
    QTest::newRow("Right") << int(Qt::Key_Right) << 51;
    QTest::newRow("Up") << int(Qt::Key_Up) << 49;
    QTest::newRow("Down") << int(Qt::Key_Down) << 51;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 49;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 51;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 100;
}

// The text moves the way the key points: Left and Up towards its top.
void TestAbout::viewerBarKeys()
{
    QFETCH(int, key);
    QFETCH(int, position);
    Tlicensefrm viewer;
    auto* bar = child<QScrollBar>(viewer, "updwnsb");
    bar->setValue(50);
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), position);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
