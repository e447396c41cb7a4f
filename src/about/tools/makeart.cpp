// Build-time tool: draws the About window's pictures from the repository's own
// text, so that what the program shows can never drift from what it ships.
//
//   makeart agreement OUT.png TEXT...   the agreement picture: 450 x 1400, one
//                                       bit per pixel, the texts word-wrapped
//   makeart logo OUT.png                the 171 x 84 logo
//
// Runs on the offscreen platform; exits non-zero when a picture cannot be made
// (the texts do not fit, a file cannot be read or written).

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int agreementWidth = 450;
constexpr int agreementHeight = 1400;
constexpr int margin = 10;
constexpr int paragraphGap = 10;

QFont agreementFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(bold);
    // Glyph edges must fall on whole pixels: the picture has no grey.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The paragraphs of a text file: blocks separated by blank lines, each block's
// hard line breaks joined with spaces so that the picture wraps them afresh.
QStringList paragraphsOf(const QString& text)
{
    QStringList paragraphs;
    static const QRegularExpression blankLine(QStringLiteral("\\n[ \\t]*\\n"));
    for (const QString& block : text.split(blankLine, Qt::SkipEmptyParts)) {
        const QString paragraph = block.simplified();
        if (!paragraph.isEmpty())
            paragraphs << paragraph;
    }
    return paragraphs;
}

bool readText(const char* path, QString& text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "makeart: cannot read %s\n", path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Black text on white; each file's first paragraph is its heading, in bold.
// Returns the row below the last paragraph.
int paintAgreement(QImage& page, const QList<QStringList>& files)
{
    QPainter painter(&page);
    painter.setPen(Qt::black);
    const int textWidth = agreementWidth - 2 * margin;
    int y = margin;
    for (const QStringList& paragraphs : files) {
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            painter.setFont(agreementFont(i == 0));
            QRect used;
            painter.drawText(QRect(margin, y, textWidth, agreementHeight), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                             paragraphs[i], &used);
            y += used.height() + paragraphGap;
        }
        y += paragraphGap;
    }
    return y;
}

// The one-bit picture, index 0 black and 1 white; any pixel not white is black.
QImage toMonochrome(const QImage& page)
{
    QImage mono(page.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            mono.setPixel(x, y, (page.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0);
    return mono;
}

int makeAgreement(const char* out, int count, char** paths)
{
    QList<QStringList> files;
    for (int i = 0; i < count; ++i) {
        QString text;
        if (!readText(paths[i], text))
            return 1;
        files << paragraphsOf(text);
    }
    QImage page(agreementWidth, agreementHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int bottom = paintAgreement(page, files);
    if (bottom > agreementHeight) {
        std::fprintf(stderr, "makeart: the agreement needs %d rows, the picture has %d\n", bottom, agreementHeight);
        return 1;
    }
    return toMonochrome(page).save(QString::fromLocal8Bit(out), "PNG") ? 0 : 1;
}

// A graduated cylinder with liquid, a ruler strip and the name.
void paintLogo(QPainter& painter)
{
    const QColor navy(0, 0, 128);
    const QColor khaki(169, 150, 109);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 171, 84), QColor(254, 253, 199));
    painter.setPen(QPen(navy, 2));
    painter.drawRoundedRect(QRectF(1, 1, 169, 82), 8, 8);

    painter.setPen(QPen(navy, 1.5));
    painter.setBrush(QColor(120, 170, 230));
    painter.drawRect(QRectF(16, 34, 18, 30));
    painter.setBrush(Qt::NoBrush);
    QPainterPath walls;
    walls.moveTo(16, 12);
    walls.lineTo(16, 64);
    walls.lineTo(34, 64);
    walls.lineTo(34, 12);
    painter.drawPath(walls);
    painter.drawLine(QPointF(10, 66), QPointF(40, 66));
    for (int y = 18; y < 64; y += 8)
        painter.drawLine(QPointF(16, y), QPointF(y % 16 == 2 ? 25 : 21, y));

    painter.fillRect(QRect(48, 58, 112, 14), khaki);
    painter.setPen(QPen(navy, 1));
    for (int i = 0; i <= 22; ++i) {
        const int x = 50 + i * 5;
        painter.drawLine(x, 58, x, i % 5 == 0 ? 68 : 63);
    }

    QFont name(QStringLiteral("Liberation Serif"));
    name.setPixelSize(28);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(navy);
    painter.drawText(QRect(44, 10, 122, 44), Qt::AlignCenter, QStringLiteral("Pondaril"));
}

int makeLogo(const char* out)
{
    QImage logo(171, 84, QImage::Format_RGB32);
    QPainter painter(&logo);
    paintLogo(painter);
    painter.end();
    return logo.save(QString::fromLocal8Bit(out), "PNG") ? 0 : 1;
}

int usage()
{
    std::fputs("usage: makeart agreement OUT.png TEXT... | makeart logo OUT.png\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return usage();
    const QByteArray what(argv[1]);
    if (what == "agreement" && argc >= 4)
        return makeAgreement(argv[2], argc - 3, argv + 3);
    if (what == "logo" && argc == 3)
        return makeLogo(argv[2]);
    return usage();
}
