#include "worksheet.h"
#include "pdfpictures.h"
#include "pngbytes.h"

#include "export/picturecopier.h"
#include "export/safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QThreadPool>

#include <algorithm>

namespace {

// The page's frame, in millimetres.
constexpr double sideMargin = 15;
constexpr double topMargin = 15;
constexpr double bottomMargin = 20; // the footer stands in it
constexpr double footerHeight = 6;
constexpr double gap = 6; // between cells, both ways

// The first page's header.
constexpr double titleHeight = 10;
constexpr double lineHeight = 7; // the instructions, the name and date line
// Holds the bar, from 1 to 3 mm down, and its label in the 8 mm from 4 mm on.
constexpr double calibrationHeight = 12;

// An exercise's cell: its number above its picture, the answer line below.
constexpr double numberHeight = 7;
constexpr double answerHeight = 9;
// Also the least width of a cell, so that a narrow picture still leaves room for its answer line.
constexpr double answerWidth = 60;

// The answer key: one entry under the other, each a small picture beside its key.
constexpr double keyHeadingHeight = 12;
// The 18 mm picture box leaves at least 4 mm before the next entry.
constexpr double keyEntryHeight = 22;
constexpr QSizeF keyPictureBox(34, 18);
// Counted from the entry's left edge: 4 mm clear of the widest picture the box allows.
constexpr double keyTextIndent = 38;

// The calibration bar: 10 cm on A4, 4 inches on Letter.
constexpr double calibrationA4 = 100;
constexpr double calibrationLetter = 4 * 25.4;

const QString fontFamily = QStringLiteral("Liberation Sans");

QFont textFont(double points, bool bold = false)
{
    QFont font(fontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPageSize pageSize(Paper paper)
{
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
}

// Rectangles in millimetres on the painter's device, in its own pixels: the
// sheet is laid out once for every device's resolution.
class Millimetres {
public:
    // The horizontal resolution serves both directions, so the device must have square pixels. At
    // 1200 dots per inch a millimetre is about 47.2 pixels.
    explicit Millimetres(const QPainter& painter) : m_perMm(painter.device()->logicalDpiX() / 25.4) {}

    QRectF rect(double x, double y, double width, double height) const
    {
        return {x * m_perMm, y * m_perMm, width * m_perMm, height * m_perMm};
    }

private:
    double m_perMm;
};

// `size` shrunk to fit `box`, its proportions kept; never enlarged.
QSizeF fitted(QSizeF size, QSizeF box)
{
    // A picture of 170 by 34 mm becomes 34 by 6.8 mm in the key's box of 34 by 18.
    return size.width() <= box.width() && size.height() <= box.height()
        ? size
        : size.scaled(box, Qt::KeepAspectRatio);
}

} // namespace

double printableWidthMm(Paper paper)
{
    // About 180 mm on A4 and 185.9 mm on Letter: the widest picture that stays within both
    // margins.
    return pageSize(paper).size(QPageSize::Millimeter).width() - 2 * sideMargin;
}

double textWidthMm(Paper paper)
{
    // Narrower than printableWidthMm() on both papers: 170 mm against 180 on A4, 165.1 against
    // 185.9 on Letter.
    return paper == Paper::A4 ? 170 : 6.5 * 25.4;
}

double calibrationBarMm(Paper paper)
{
    return paper == Paper::Letter ? calibrationLetter : calibrationA4;
}

QString calibrationBarLabel(Paper paper)
{
    return paper == Paper::Letter
        ? QCoreApplication::translate("Worksheet", "This bar is 4 inches long when printed at actual size")
        : QCoreApplication::translate("Worksheet", "This bar is 10 cm long when printed at actual size");
}

QString printedLengthText(double mm, bool metric)
{
    const QLocale locale;
    // 254 mm reads "25.4 cm" or "10.00 in", with the decimal sign of the default locale.
    return metric ? QStringLiteral("%1 cm").arg(locale.toString(mm / 10, 'f', 1))
                  : QStringLiteral("%1 in").arg(locale.toString(mm / 25.4, 'f', 2));
}

QString unwritableCharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        // A proper pair is joined into one code point and its second half skipped, so that
        // characters beyond U+FFFF pass. A half without its partner stays as it is and is caught
        // below.
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // Control characters include the tab and the line breaks: a line feed is reported as
        // "U+000A".
        if (QChar::isSurrogate(code) || QChar::isNonCharacter(code) || QChar::category(code) == QChar::Other_Control)
            return QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
    }
    return {};
}

QString textProblem(const WorksheetSettings& settings)
{
    // Only the first problem is told: the instructions are looked at once the title passes.
    if (const QString character = unwritableCharacter(settings.title); !character.isEmpty())
        return QCoreApplication::translate("Worksheet", "The title holds %1, which a file cannot hold").arg(character);
    if (const QString character = unwritableCharacter(settings.instructions); !character.isEmpty())
        return QCoreApplication::translate("Worksheet", "The instructions hold %1, which a file cannot hold")
            .arg(character);
    return {};
}

QString worksheetProblem(const WorksheetSettings& settings)
{
    if (QString problem = textProblem(settings); !problem.isEmpty())
        return problem;
    // Rulers are the one instrument held against the page width. The layout never shrinks a
    // picture, so a ruler that is too wide would run past the right margin.
    const int ruler = static_cast<int>(Instrument::Ruler);
    if (settings.request.counts[ruler] <= 0)
        return {};
    // Judged by the request's base ruler, before any exercise is made. A width equal to the page's
    // still passes.
    const Exercise& base = settings.request.bases[ruler];
    const double width = printedSizeMm(base).width();
    const double page = printableWidthMm(settings.paper);
    if (width <= page)
        return {};
    const bool metric = std::get<RulerInputs>(base.inputs).metric;
    const QString paper = settings.paper == Paper::A4 ? QCoreApplication::translate("Worksheet", "an A4 page")
                                                      : QCoreApplication::translate("Worksheet", "a Letter page");
    const QString fix = metric ? QCoreApplication::translate("Worksheet", "use more minor grids or a shorter ruler")
                               : QCoreApplication::translate("Worksheet", "use fewer grids or a shorter ruler");
    return QCoreApplication::translate("Worksheet", "The ruler is %1 long at true scale; %2 holds %3: %4")
        .arg(printedLengthText(width, metric), paper, printedLengthText(page, metric), fix);
}

Worksheet::Worksheet(const WorksheetSettings& settings)
    : Worksheet(settings, [](const std::vector<Exercise>& exercises) {
          std::vector<QImage> pictures;
          // One picture for each exercise, in the same order: painting finds a picture by its
          // exercise's index.
          pictures.reserve(exercises.size());
          for (const Exercise& exercise : exercises)
              pictures.push_back(exercisePicture(exercise, printScale));
          return pictures;
      })
{
}

// Members are initialised in the order they are declared, so m_exercises has to be declared before
// m_pictures, whose initialiser reads it.
Worksheet::Worksheet(const WorksheetSettings& settings, const PictureSource& pictures)
    : m_settings(settings), m_exercises(makeExercises(settings.request)), m_pictures(pictures(m_exercises))
{
    layOutExercises();
    // Must be taken between the two layouts, while the pages hold exercises only. After three such
    // pages the key starts at index 3, which the footer prints as page 4.
    m_firstKeyPage = pageCount();
    layOutKey();
}

QSizeF Worksheet::pageSizeMm() const
{
    return pageSize(m_settings.paper).size(QPageSize::Millimeter);
}

// Row by row, left to right: a cell goes on the row while it fits the width,
// and a row on the page while it fits above the footer.
void Worksheet::layOutExercises()
{
    const QSizeF page = pageSizeMm();
    const double right = page.width() - sideMargin;
    const double bottom = page.height() - bottomMargin;
    // Has to add up to what paintHeader() uses, or the first row would run into the header. The
    // first row starts at 15 + 10 + 12 + 6 = 43 mm, at 50 with instructions, and at 57 with a name
    // or date line too.
    double top = topMargin + titleHeight + calibrationHeight + gap;
    if (!m_settings.instructions.isEmpty())
        top += lineHeight;
    if (m_settings.nameLine || m_settings.dateLine)
        top += lineHeight;
    // Made even for a set without exercises, so that there is a page to carry the header.
    m_pages.emplace_back();
    double x = sideMargin;
    double y = top;
    double rowHeight = 0;
    for (int i = 0; i < static_cast<int>(m_exercises.size()); ++i) {
        const QSizeF picture = printedSizeMm(m_exercises[i]);
        const QSizeF cell(std::max(picture.width(), answerWidth), numberHeight + picture.height() + answerHeight);
        // On A4, where `right` is 195, cells 60 mm wide start at 15 and 81; a third would reach
        // from 147 to 207 and wraps. A cell already at the left margin stays whatever its width,
        // since wrapping it would only waste a gap.
        if (x > sideMargin && x + cell.width() > right) {
            x = sideMargin;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        // A cell taller than the rest of the page starts the next page, also
        // in the middle of a row.
        if (y > topMargin && y + cell.height() > bottom) {
            m_pages.emplace_back();
            x = sideMargin;
            // Pages after the first have no header, so their rows start at the margin itself.
            y = topMargin;
            rowHeight = 0;
        }
        m_pages.back().cells.push_back({i, {x, y}, picture});
        x += cell.width() + gap;
        // The tallest cell so far decides where the next row starts, so that no picture reaches
        // into the row below.
        rowHeight = std::max(rowHeight, cell.height());
    }
}

// One entry under the other, as many as a page holds.
void Worksheet::layOutKey()
{
    const QSizeF page = pageSizeMm();
    // Each key page leaves room for the heading, though only the first one prints it; the number
    // of rows is thus the same on all.
    const double top = topMargin + keyHeadingHeight;
    // On A4, (297 - 20 - 27) / 22 gives 11 whole rows, so the twelfth exercise opens a second key
    // page. The minimum of one keeps the remainder below from dividing by zero.
    const int rows = std::max(1, static_cast<int>((page.height() - bottomMargin - top) / keyEntryHeight));
    for (int i = 0; i < static_cast<int>(m_exercises.size()); ++i) {
        if (i % rows == 0)
            m_pages.emplace_back();
        m_pages.back().keys.push_back({i, {sideMargin, top + (i % rows) * keyEntryHeight}});
    }
    // m_firstKeyPage then still names a page that exists, with the heading and no entries.
    if (m_exercises.empty())
        m_pages.emplace_back();
}

Worksheet::Placement Worksheet::placement(int exercise) const
{
    // Only the exercise pages are searched, not the small pictures of the key. An index that is
    // not on the sheet gets a default Placement.
    for (int page = 0; page < m_firstKeyPage; ++page)
        for (const Cell& cell : m_pages[page].cells)
            if (cell.exercise == exercise)
                return {page, pictureRect(cell)};
    return {};
}

QRectF Worksheet::pictureRect(const Cell& cell)
{
    // The cell's number takes the strip above the picture. placement() and paintCell() both ask
    // here, so the place reported is the place painted.
    return {cell.origin + QPointF(0, numberHeight), cell.picture};
}

void Worksheet::paintPage(QPainter& painter, int page) const
{
    // Paired with the restore at the end, so that the pen and fonts set here do not leak into the
    // caller's painter.
    painter.save();
    painter.setPen(Qt::black);
    if (page == 0)
        paintHeader(painter);
    if (page == m_firstKeyPage) {
        const Millimetres mm(painter);
        painter.setFont(textFont(14, true));
        painter.drawText(mm.rect(sideMargin, topMargin, pageSizeMm().width() - 2 * sideMargin, keyHeadingHeight),
                         Qt::AlignLeft | Qt::AlignTop, QCoreApplication::translate("Worksheet", "Answer Key"));
    }
    // A page holds either cells or key entries, as the key starts on a new page, so at most one of
    // these loops has work.
    for (const Cell& cell : m_pages[page].cells)
        paintCell(painter, cell);
    for (const KeyEntry& entry : m_pages[page].keys)
        paintKeyEntry(painter, entry);
    paintFooter(painter, page);
    painter.restore();
}

void Worksheet::paintHeader(QPainter& painter) const
{
    const Millimetres mm(painter);
    const double width = pageSizeMm().width() - 2 * sideMargin;
    double y = topMargin;
    painter.setFont(textFont(16, true));
    const QRectF title = mm.rect(sideMargin, y, width, titleHeight);
    // Cut to the width in the font just set: the font has to be chosen before its metrics are
    // asked for.
    painter.drawText(title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_settings.title, Qt::ElideRight, int(title.width())));
    y += titleHeight;
    painter.setFont(textFont(11));
    if (!m_settings.instructions.isEmpty()) {
        const QRectF line = mm.rect(sideMargin, y, width, lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_settings.instructions, Qt::ElideRight, int(line.width())));
        y += lineHeight;
    }
    // Name and date share one line, so one of them or both take the same height, as the layout
    // assumes.
    if (m_settings.nameLine || m_settings.dateLine) {
        QStringList fields;
        if (m_settings.nameLine)
            fields << QCoreApplication::translate("Worksheet", "Name: ______________________________");
        if (m_settings.dateLine)
            fields << QCoreApplication::translate("Worksheet", "Date: ______________");
        painter.drawText(mm.rect(sideMargin, y, width, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                         fields.join(QStringLiteral("      ")));
        y += lineHeight;
    }
    // Filled rather than stroked, so that no pen width adds to the length a reader measures.
    painter.fillRect(mm.rect(sideMargin, y + 1, calibrationBarMm(m_settings.paper), 2), Qt::black);
    painter.setFont(textFont(9));
    painter.drawText(mm.rect(sideMargin, y + 4, width, calibrationHeight - 4), Qt::AlignLeft | Qt::AlignTop,
                     calibrationBarLabel(m_settings.paper));
}

void Worksheet::paintFooter(QPainter& painter, int page) const
{
    const Millimetres mm(painter);
    const QSizeF size = pageSizeMm();
    // Centred in the bottom margin, with (20 - 6) / 2 = 7 mm above and below: from 284 to 290 mm
    // on A4.
    const QRectF footer =
        mm.rect(sideMargin, size.height() - bottomMargin + (bottomMargin - footerHeight) / 2, size.width() - 2 * sideMargin,
                footerHeight);
    painter.setFont(textFont(9));
    // The title gets a third of the width at most, which keeps it clear of the set's name in the
    // middle.
    const int third = int(footer.width() / 3);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(m_settings.title, Qt::ElideRight, third));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                     setName(m_settings));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("Worksheet", "Page %1 of %2").arg(page + 1).arg(pageCount()));
}

namespace {

// "Answer: ________ mL"; a zero error, which no picture shows, follows it:
// "Answer: ________ mm (zero error +0.1 mm)".
QString answerLine(const AnswerKey& key)
{
    // Carries its own leading space, so that an answer without a unit ends with no stray blank.
    const QString unit = key.unit.isEmpty() ? QString() : u' ' + key.unit;
    QString line = QCoreApplication::translate("Worksheet", "Answer: ________") + unit;
    if (key.zeroError) {
        const QLocale locale;
        // Only an error above zero gets its sign added here, so that its direction is plain to the
        // reader.
        const QString sign = *key.zeroError > 0 ? locale.positiveSign() : QString();
        line += QCoreApplication::translate("Worksheet", " (zero error %1%2%3)")
                    .arg(sign, key.number(*key.zeroError, locale), unit);
    }
    return line;
}

} // namespace

void Worksheet::paintCell(QPainter& painter, const Cell& cell) const
{
    const Millimetres mm(painter);
    const double x = cell.origin.x();
    const double y = cell.origin.y();
    painter.setFont(textFont(12, true));
    // Counted from the exercise's index, as in paintKeyEntry(), so that a cell and its key entry
    // bear the same number.
    painter.drawText(mm.rect(x, y, answerWidth, numberHeight), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1.").arg(cell.exercise + 1));
    // Placed at its printed size: the device maps the pixels, nothing resamples them.
    const QRectF picture = pictureRect(cell);
    painter.drawImage(mm.rect(picture.x(), picture.y(), picture.width(), picture.height()), m_pictures[cell.exercise]);
    painter.setFont(textFont(11));
    // Starts 2 mm below the picture and is 2 mm shorter than answerHeight, so it ends exactly
    // where the layout ends the cell.
    painter.drawText(mm.rect(x, y + numberHeight + cell.picture.height() + 2,
                             std::max(cell.picture.width(), answerWidth), answerHeight - 2),
                     Qt::AlignLeft | Qt::AlignTop, answerLine(m_exercises[cell.exercise].key()));
}

void Worksheet::paintKeyEntry(QPainter& painter, const KeyEntry& entry) const
{
    const Millimetres mm(painter);
    const Exercise& exercise = m_exercises[entry.exercise];
    const QSizeF small = fitted(printedSizeMm(exercise), keyPictureBox);
    const double x = entry.origin.x();
    const double y = entry.origin.y();
    painter.drawImage(mm.rect(x, y, small.width(), small.height()), m_pictures[entry.exercise]);
    const AnswerKey key = exercise.key();
    const QLocale locale;
    // A picture that gives no reading has no value to print; the key's `absent` text takes its
    // place.
    const QString answer = key.readable() ? key.answerWithRange(locale) : key.absent;
    painter.setFont(textFont(10));
    const double textWidth = pageSizeMm().width() - 2 * sideMargin - keyTextIndent;
    painter.drawText(mm.rect(x + keyTextIndent, y, textWidth, keyEntryHeight - 2), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1. %2").arg(entry.exercise + 1).arg(answer));
}

bool Worksheet::paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The pictures' pixels go into the file as they are, never as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The device starts on its first page, so a new one is asked for only between pages; asking
    // after each would leave a blank page at the end.
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        paintPage(painter, page);
    }
    // Ended here and not by the destructor, so that the caller learns whether it succeeded.
    return painter.end();
}

namespace {

bool paintPdf(const Worksheet& sheet, QIODevice& device)
{
    QPdfWriter writer(&device);
    writer.setPageSize(pageSize(sheet.settings().paper));
    // The layout counts from the paper's edge and brings its own margins; a margin of the writer's
    // would shift everything and add to them.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Set before painting begins, since Millimetres takes its scale from the device's resolution.
    writer.setResolution(1200);
    writer.setTitle(sheet.settings().title);
    writer.setCreator(QStringLiteral("Pondaril"));
    return sheet.paint(writer);
}

} // namespace

QByteArray worksheetPdf(const WorksheetSettings& settings)
{
    // Qt's writer would convert every picture's pixels and deflate them on
    // this thread, one picture after the other: most of a sheet's time. It
    // lays out the pages around stand-ins while the last pictures are
    // deflated. Each picture's task waits for its blocks, deflated on the
    // global pool, so the tasks have a pool of their own.
    const Worksheet sheet(settings, [](const std::vector<Exercise>& exercises) {
        std::vector<QImage> standIns;
        for (std::size_t i = 0; i < exercises.size(); ++i)
            standIns.push_back(pdfStandIn(static_cast<int>(i)));
        return standIns;
    });
    QThreadPool packing;
    // Sized in advance, so that each task fills its own element and the vector never moves under
    // the others.
    std::vector<PdfPicture> pictures(sheet.exercises().size());
    QByteArray laidOut;
    bool paintedPdf = false;
    encodeAsDrawn(
        sheet.exercises(), packing,
        [&pictures](std::size_t i, const DrawnPicture& picture) {
            pictures[i] = picture.palette ? pdfPicture(*picture.palette) : pdfPicture(picture.image);
        },
        [&] {
            QBuffer buffer(&laidOut);
            buffer.open(QIODevice::WriteOnly);
            paintedPdf = paintPdf(sheet, buffer);
        });
    // encodeAsDrawn() must return only when the tasks and the layout are done: they write to these
    // locals by reference, and from here on the results are read.
    if (!paintedPdf)
        return {};
    if (QByteArray pdf = withPictures(laidOut, pictures); !pdf.isEmpty())
        return pdf;
    // A file not laid out as expected: the pictures go through Qt's writer.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // This constructor draws every picture itself, one after the other: slower, but it needs no
    // replacing afterwards. If painting fails here too, the result is empty.
    return paintPdf(Worksheet(settings), buffer) ? pdf : QByteArray();
}

bool writeWorksheetPdf(const WorksheetSettings& settings, QIODevice& device)
{
    const QByteArray pdf = worksheetPdf(settings);
    // The device has to be open for writing already. A write that takes only part of the bytes
    // counts as a failure.
    return !pdf.isEmpty() && device.write(pdf) == pdf.size();
}

QString saveWorksheetPdf(const WorksheetSettings& settings, const QString& path)
{
    // worksheetPdf() does not look at the settings itself, so unwritable text or a ruler wider
    // than the page has to be stopped here.
    if (const QString problem = worksheetProblem(settings); !problem.isEmpty())
        return problem;
    // Drawn and encoded whole before the file is opened, so that a kill while
    // drawing leaves nothing behind.
    const QByteArray pdf = worksheetPdf(settings);
    if (pdf.isEmpty())
        return QCoreApplication::translate("Worksheet", "The PDF could not be written");
    return saveBytes(pdf, path);
}
