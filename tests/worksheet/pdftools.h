#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

// The standard output of `program` run with `arguments`; fails the test
// (through QVERIFY in the caller's check) when it does not end with status 0.
QString runTool(const QString& program, const QStringList& arguments, bool* ok = nullptr);

// `area` (millimetres from the paper's corner) of page `page` (from 1) of the
// PDF file at `path`, drawn by poppler at `dpi` in shades of grey.
QImage renderedArea(const QString& path, int page, const QRectF& area, int dpi);

// The left columns and widths of the dark runs (below mid-grey) along row `y`.
struct Run {
    int left;
    int width;
};
QList<Run> darkRuns(const QImage& image, int y);

// The value of `field` ("Pages", "Page size") that pdfinfo gives for the PDF file at `path`.
QString pdfInfo(const QString& path, const QString& field);
