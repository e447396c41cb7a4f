/*
 * Runs command-line PDF tools and turns what they print or draw into values a test can compare.
 * Both PDF helpers go through runTool, and darkRuns then measures a row of a rendered image.
 */
#include "pdftools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

QString runTool(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.start(program, arguments);
    // The order matters: the exit status and code mean something only once the process has
    // finished, within 60 seconds here.
    const bool ran = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (ok)
        *ok = ran;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage renderedArea(const QString& path, int page, const QRectF& area, int dpi)
{
    QTemporaryDir dir;
    // At 254 dpi this is 10 pixels per mm, so an area starting at 12.5 mm is cropped from pixel
    // 125.
    const double pixelsPerMm = dpi / 25.4;
    const QString out = dir.filePath(QStringLiteral("area"));
    const QString pageText = QString::number(page);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), pageText,
             QStringLiteral("-l"), pageText, QStringLiteral("-x"), QString::number(std::lround(area.x() * pixelsPerMm)),
             QStringLiteral("-y"), QString::number(std::lround(area.y() * pixelsPerMm)), QStringLiteral("-W"),
             QString::number(std::lround(area.width() * pixelsPerMm)), QStringLiteral("-H"),
             QString::number(std::lround(area.height() * pixelsPerMm)), QStringLiteral("-singlefile"), path, out});
    // With -singlefile the name gets no page number. The image is loaded before `dir` goes and
    // deletes the file.
    return QImage(out + QStringLiteral(".pgm"));
}

QList<Run> darkRuns(const QImage& image, int y)
{
    QList<Run> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) >= 128)
            continue;
        // Dark pixels at 3, 4, 5 and 9 give the runs {3, 3} and {9, 1}.
        if (!runs.isEmpty() && runs.last().left + runs.last().width == x)
            ++runs.last().width;
        else
            runs.append({x, 1});
    }
    return runs;
}

QString pdfInfo(const QString& path, const QString& field)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // Multiline mode lets ^ and $ match at each line of the output; an absent field gives an empty
    // string.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption)
            .match(info);
    return match.captured(1).trimmed();
}
