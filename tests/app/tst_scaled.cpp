#include "about/taboutboxp.h"
#include "app/tscalec.h"

#include <QtTest>

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The widest run of blank columns between two inked columns of a picture of
// dark text on a light ground.
int widestGapBetweenGlyphs(const QImage& picture)
{
    int widest = 0;
    int gap = -1; // no ink yet
    for (int x = 0; x < picture.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < picture.height() && !ink; ++y)
            ink = qGray(picture.pixel(x, y)) < 128;
        if (ink) {
            widest = std::max(widest, gap);
            gap = 0;
        } else if (gap >= 0) {
            ++gap;
        }
    }
    return widest;
}

// `text` in `font` at the given pixel size, drawn unscaled: how the text looks
// when its font is simply that much larger.
QImage drawnLarger(QFont font, const QString& text, int pixelSize)
{
    font.setPixelSize(pixelSize);
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 4 * pixelSize, metrics.height() + 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent() + 2), text);
    return picture;
}

} // namespace

// Runs on a screen that scales the window (QT_SCALE_FACTOR): the controls'
// text must scale as text does, without glyphs drifting apart or together.
class TestScaled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsKeepTheirSpacing_data();
    void captionsKeepTheirSpacing();

private:
    qreal m_scale = 1;
};

void TestScaled::initTestCase()
{
    m_scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    QVERIFY2(m_scale > 1, "run with QT_SCALE_FACTOR above 1");
}

void TestScaled::captionsKeepTheirSpacing_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("word");
    struct Row {
        bool about;
        const char* label;
        const char* word;
    };
    const Row rows[] = {
        {false, "minglb", "Minor"},       {false, "chighlb", "Cylinder"},
        {false, "Label2", "Increment"},   {false, "rwlb", "Length"},
        {false, "totaltblb", "Total"},    {true, "Comments", "Comments"},
        {true, "Label9", "worksheets"},   {true, "weblb", "visit"},
    };
    // Only fonts whose scaled size is a whole number of pixels can be drawn larger to compare.
    TScalec window;
    Taboutboxp about;
    for (const Row& row : rows) {
        QWidget& owner = row.about ? static_cast<QWidget&>(about) : window;
        const int size = owner.findChild<QLabel*>(QString::fromLatin1(row.label))->font().pixelSize();
        if (std::abs(size * m_scale - std::round(size * m_scale)) < 1e-9)
            QTest::addRow("%s %s", row.label, row.word) << row.about << row.label << row.word;
    }
}

// A word of a caption, shown on the scaled screen, has no gap between its
// glyphs wider than the same word in a font that much larger.
void TestScaled::captionsKeepTheirSpacing()
{
    QFETCH(bool, about);
    QFETCH(QString, label);
    QFETCH(QString, word);
    TScalec window;
    Taboutboxp aboutWindow;
    QWidget& owner = about ? static_cast<QWidget&>(aboutWindow) : window;
    auto* caption = owner.findChild<QLabel*>(label);
    QVERIFY(caption);
    caption->setWordWrap(false);
    caption->setText(word);
    caption->adjustSize();
    const QImage shown = caption->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), m_scale);

    const int largerSize = int(std::lround(caption->font().pixelSize() * m_scale));
    const int expected = widestGapBetweenGlyphs(drawnLarger(caption->font(), word, largerSize));
    QVERIFY2(widestGapBetweenGlyphs(shown) <= expected,
             qPrintable(QStringLiteral("widest gap %1 device pixels, %2 in the font drawn larger")
                            .arg(widestGapBetweenGlyphs(shown))
                            .arg(expected)));
}

QTEST_MAIN(TestScaled)
#include "tst_scaled.moc"
