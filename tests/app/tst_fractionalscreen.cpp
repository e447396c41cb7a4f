#include "drawnatscale.h"

#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

namespace {

// A page's picture, how it is drawn and the hidden button that redraws it.
struct PagePicture {
    TImage* image;
    std::function<void(TCanvas&)> paint;
    QAbstractButton* redraw;
};

PagePicture pagePicture(const TScalec& window, int page)
{
    switch (page) {
    case 0:
        return {window.rulerPage->rulerim(), [&window](TCanvas& c) { window.rulerPage->drawPicture(c); },
                window.rulerPage->plotrbt()};
    case 1:
        return {window.cylinderPage->minim(), [&window](TCanvas& c) { window.cylinderPage->drawPicture(c); },
                window.cylinderPage->cdrawbt()};
    default:
        return {window.balancePage->beamim(), [&window](TCanvas& c) { window.balancePage->drawPicture(c); },
                window.balancePage->plottbbt()};
    }
}

// The ink of each dark mark crossing row `y` of `image`, in device pixels of
// black: a mark one pixel wide and black has ink 1, whatever its spread.
QList<double> inkOfMarks(const QImage& image, int y)
{
    QList<double> marks;
    double ink = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double dark = 1.0 - qGray(image.pixel(x, y)) / 255.0;
        if (dark > 0.02) {
            ink += dark;
        } else if (ink > 0) {
            marks.append(ink);
            ink = 0;
        }
    }
    return marks;
}

} // namespace

// The window on a screen of a fractional scale (QT_SCALE_FACTOR 1.25 or 1.5):
// each picture shown drawn at the next whole scale and smoothly reduced, while
// the pictures' own pixels and their copies stay as at scale 1.
class TestFractionalScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void picturesShownReducedFromNextWholeScale_data();
    void picturesShownReducedFromNextWholeScale();
    void ticksKeepOneWeight();
    void copiesKeepPicturePixels();

private:
    std::unique_ptr<TScalec> window;
};

void TestFractionalScreen::init()
{
    window = std::make_unique<TScalec>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const double ratio = window->devicePixelRatioF();
    QVERIFY2(ratio != std::round(ratio), "run with a fractional QT_SCALE_FACTOR");
}

void TestFractionalScreen::cleanup()
{
    window.reset();
}

void TestFractionalScreen::picturesShownReducedFromNextWholeScale_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("ruler") << 0;
    QTest::newRow("cylinder") << 1;
    QTest::newRow("balance") << 2;
}

void TestFractionalScreen::picturesShownReducedFromNextWholeScale()
{
    QFETCH(int, page);
    window->TabbedNotebook1->setCurrentIndex(page);
    const PagePicture shown = pagePicture(*window, page);
    shown.redraw->click();
    TImage* image = shown.image;
    const double ratio = image->devicePixelRatioF();
    QCOMPARE(image->screenScale(), 2);
    const QImage& picture = image->Canvas().bitmap().image();
    const QSize device(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    const QImage reduced = image->shownImage();
    QCOMPARE(reduced.size(), device);
    QCOMPARE(reduced, drawnAtScale(shown.paint, image->Canvas(), 2).scaled(device, Qt::IgnoreAspectRatio,
                                                                            Qt::SmoothTransformation));
    // What the widget paints is that, one image pixel per device pixel.
    QImage painted = image->grab().toImage().convertToFormat(reduced.format());
    painted.setDevicePixelRatio(1);
    QCOMPARE(painted.copy(QRect(QPoint(), device)), reduced);
}

// The ruler's ticks, all one pixel wide, show on the screen with the same
// weight: enlarged pixel by pixel they would alternate between one and two
// device pixels.
void TestFractionalScreen::ticksKeepOneWeight()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    // Without the marker, whose line may run beside a tick.
    window->findChild<QAbstractButton*>(QStringLiteral("Smarkcb"))->click();
    TImage* rulerim = window->rulerPage->rulerim();
    const double ratio = rulerim->devicePixelRatioF();
    // A row across every tick, below the body's top edge at row 10.
    const int row = qRound(14 * ratio);
    QImage painted = rulerim->grab().toImage();
    painted.setDevicePixelRatio(1);
    QList<double> ticks = inkOfMarks(painted, row);
    // The body's left and right edges are the first and last marks.
    QVERIFY(ticks.size() > 50);
    ticks = ticks.mid(1, ticks.size() - 2);
    const auto [lightest, darkest] = std::minmax_element(ticks.cbegin(), ticks.cend());
    QVERIFY2(*darkest - *lightest < 0.35, qPrintable(QStringLiteral("tick ink from %1 to %2").arg(*lightest).arg(*darkest)));
    QVERIFY(std::abs(*lightest - ratio) < 0.2);

    const QImage enlarged = rulerim->Bitmap().image().scaled(painted.size());
    const QList<double> enlargedTicks = inkOfMarks(enlarged, row);
    const auto [thinnest, thickest] = std::minmax_element(enlargedTicks.cbegin() + 1, enlargedTicks.cend() - 1);
    QVERIFY(*thickest - *thinnest >= 0.9);
}

void TestFractionalScreen::copiesKeepPicturePixels()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    const QImage picture = window->rulerPage->rulerim()->Bitmap().image();
    window->Copy1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             picture.copy(QRect(QPoint(), window->rulerPage->copySize())));
}

QTEST_MAIN(TestFractionalScreen)
#include "tst_fractionalscreen.moc"
