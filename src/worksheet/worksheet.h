#pragma once

#include "worksheetsettings.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// The printable width of a page of `paper` for a picture, in millimetres.
double printableWidthMm(Paper paper);
// The width of a word processor's text on a page of `paper` with its usual
// margins, in millimetres: 170 on A4, 6.5 inches on Letter.
double textWidthMm(Paper paper);
// The bar of known length on a sheet's first page, so that a printer's
// scaling shows at a glance: 10 cm on A4, 4 inches on Letter, and its label.
double calibrationBarMm(Paper paper);
QString calibrationBarLabel(Paper paper);
// A ruler's printed length for people, in the locale's decimals: "21.1 cm"
// for a metric ruler, "8.31 in" for an inch ruler.
QString printedLengthText(double mm, bool metric);

// The first character of `text` that no file of a sheet can hold, as
// "U+FFFE": a control character, a noncharacter (U+FFFE, U+FDD0 and their
// kind) or half of a surrogate pair. Empty when the text has none.
QString unwritableCharacter(const QString& text);
// Why the sheet's title or instructions cannot be written into its files:
// the character that no file can hold. Empty when they can.
QString textProblem(const WorksheetSettings& settings);

// Why the set cannot be made into a sheet: its texts (textProblem()), or a
// ruler wider at true scale than the page, named with its width, the page's
// and what would fit. Empty when it can.
QString worksheetProblem(const WorksheetSettings& settings);

// A worksheet laid out on its pages in millimetres from the paper's top-left
// corner: the numbered exercises, then the answer key on pages of its own.
// Every picture is drawn once, at print resolution, when the sheet is made.
class Worksheet {
public:
    // The images a sheet places, one for each of its exercises, in order.
    using PictureSource = std::function<std::vector<QImage>(const std::vector<Exercise>&)>;

    explicit Worksheet(const WorksheetSettings& settings);
    // A sheet that places the images of `pictures` in its exercises' rectangles.
    Worksheet(const WorksheetSettings& settings, const PictureSource& pictures);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const WorksheetSettings& settings() const { return m_settings; }
    const std::vector<Exercise>& exercises() const { return m_exercises; }
    QSizeF pageSizeMm() const;

    // Where exercise `exercise` (from 0) is placed on the sheet: its page and
    // its picture's rectangle in millimetres.
    struct Placement {
        int page = -1;
        QRectF picture;
    };
    Placement placement(int exercise) const;

    // Paints page `page` (from 0) on `painter`, whose device has the paper's
    // size with its origin at the paper's corner.
    void paintPage(QPainter& painter, int page) const;
    // Paints every page on `device` (a PDF writer or a printer set to the
    // whole paper), a new page before each but the first. False when the
    // device cannot be painted on.
    bool paint(QPagedPaintDevice& device) const;

private:
    // One exercise's place on the sheet: its cell, and its picture inside it.
    struct Cell {
        int exercise;
        QPointF origin;
        QSizeF picture;
    };
    // One entry of the answer key.
    struct KeyEntry {
        int exercise;
        QPointF origin;
    };
    struct Page {
        std::vector<Cell> cells;
        std::vector<KeyEntry> keys;
    };

    static QRectF pictureRect(const Cell& cell);
    void layOutExercises();
    void layOutKey();
    void paintHeader(QPainter& painter) const;
    void paintFooter(QPainter& painter, int page) const;
    void paintCell(QPainter& painter, const Cell& cell) const;
    void paintKeyEntry(QPainter& painter, const KeyEntry& entry) const;

    WorksheetSettings m_settings;
    std::vector<Exercise> m_exercises;
    // Each exercise's picture at print resolution.
    std::vector<QImage> m_pictures;
    std::vector<Page> m_pages;
    int m_firstKeyPage = 0;
};

// The worksheet of `settings` as a PDF file's bytes; empty when it cannot be
// made. Each picture is drawn, and its indexed pixels deflated on all cores
// while the next is drawn; Qt's PDF writer lays out the pages around
// stand-ins, which the file then holds the pictures in place of.
QByteArray worksheetPdf(const WorksheetSettings& settings);
// Writes worksheetPdf() to `device`; false when it cannot be made or the
// device takes less than all of it.
bool writeWorksheetPdf(const WorksheetSettings& settings, QIODevice& device);

// Writes the worksheet of `settings` as a PDF file where `path` points (see
// saveFile()), whole or not at all: a failure leaves any earlier file as it
// was. The file is opened only once the sheet is made. Returns the reason for
// a failure, empty on success.
QString saveWorksheetPdf(const WorksheetSettings& settings, const QString& path);
