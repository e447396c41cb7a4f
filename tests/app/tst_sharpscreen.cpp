#include "drawnatscale.h"

#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "export/clipboard.h"
#include "ruler/rulerpage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QtTest>

namespace {

// Every pixel of `image` as a scale x scale block: the picture pixel-doubled.
QImage blocksOf(const QImage& image, int scale)
{
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// The window on a screen of two device pixels per pixel: each picture shown
// drawn at scale 2, while the pictures' own pixels, their copies and every
// coordinate stay as on any screen.
class TestSharpScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void screenScaleIsWhole();
    void picturesShownDrawnAtScreenScale_data();
    void picturesShownDrawnAtScreenScale();
    void copiesAndDragsKeepPicturePixels();
    void drawingBesidesRedrawShowsTheBitmap();

private:
    std::unique_ptr<TScalec> window;
};

void TestSharpScreen::init()
{
    window = std::make_unique<TScalec>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestSharpScreen::cleanup()
{
    window.reset();
}

void TestSharpScreen::screenScaleIsWhole()
{
    QCOMPARE(window->devicePixelRatioF(), 2.0);
    QCOMPARE(window->rulerPage->rulerim()->screenScale(), 2);
}

void TestSharpScreen::picturesShownDrawnAtScreenScale_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("ruler") << 0;
    QTest::newRow("cylinder") << 1;
    QTest::newRow("balance") << 2;
}

void TestSharpScreen::picturesShownDrawnAtScreenScale()
{
    QFETCH(int, page);
    window->TabbedNotebook1->setCurrentIndex(page);
    TImage* images[] = {window->rulerPage->rulerim(), window->cylinderPage->minim(), window->balancePage->beamim()};
    const std::function<void(TCanvas&)> paints[] = {
        [this](TCanvas& c) { window->rulerPage->drawPicture(c); },
        [this](TCanvas& c) { window->cylinderPage->drawPicture(c); },
        [this](TCanvas& c) { window->balancePage->drawPicture(c); }};
    QAbstractButton* redraws[] = {window->rulerPage->plotrbt(), window->cylinderPage->cdrawbt(),
                                  window->balancePage->plottbbt()};
    redraws[page]->click();
    TImage* image = images[page];
    const TCanvas& canvas = image->Canvas();
    const QImage shown = image->shownImage();
    QCOMPARE(shown.size(), canvas.bitmap().image().size() * 2);
    QCOMPARE(shown, drawnAtScale(paints[page], canvas, 2));
    // Not the picture pixel-doubled: the numbers are drawn in the larger font.
    QVERIFY(shown != blocksOf(canvas.bitmap().image(), 2));
    // And that is what the widget paints, one image pixel per device pixel.
    QImage painted = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.devicePixelRatio(), 2.0);
    painted.setDevicePixelRatio(1);
    QCOMPARE(painted, shown);
}

void TestSharpScreen::copiesAndDragsKeepPicturePixels()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    TImage* rulerim = window->rulerPage->rulerim();
    const QImage picture = rulerim->Bitmap().image();
    window->Copy1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture.copy(0, 0, 570, 120));
    QTest::mousePress(rulerim, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(rulerim, QPoint(60, 40));
    QTest::mouseRelease(rulerim, Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture.copy(10, 10, 50, 30));
    window->CopyPrint1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(2280, 480));
}

// A picture drawn on the canvas by other means than the redraw is shown as it
// is, pixel-doubled, rather than the sharp copy of an older picture.
void TestSharpScreen::drawingBesidesRedrawShowsTheBitmap()
{
    window->TabbedNotebook1->setCurrentIndex(0);
    TImage* rulerim = window->rulerPage->rulerim();
    QCOMPARE(rulerim->shownImage().width(), rulerim->Bitmap().Width() * 2);
    rulerim->Canvas().Rectangle(0, 0, 30, 30);
    QCOMPARE(rulerim->shownImage(), rulerim->Bitmap().image());
    window->rulerPage->plotrbt()->click();
    QCOMPARE(rulerim->shownImage().width(), rulerim->Bitmap().Width() * 2);
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSharpScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharpscreen.moc"
