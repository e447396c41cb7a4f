/*
 * Recovers a caliper's reading from picture pixels. Line positions come from the rows just above
 * and just below the contact row, one printed number fixes the millimetre of the main lines, and
 * the vernier supplies the fraction. The result is empty as soon as one of these steps finds
 * nothing to go on.
 */
#include "picturereader.h"

#include <QString>

namespace {

bool black(const TBitmap& bitmap, int x, int y)
{
    return bitmap.pixel(x, y) == clBlack;
}

// The black columns of row y from x0 to x1, each run of them by its left edge.
std::vector<int> runsOnRow(const TBitmap& bitmap, int y, int x0, int x1)
{
    std::vector<int> starts;
    // At x0 the left neighbour is not consulted, so a run already under way there counts from x0.
    // Black columns 40, 41 and 60 give 40 and 60.
    for (int x = x0; x <= x1; ++x)
        if (black(bitmap, x, y) && (x == x0 || !black(bitmap, x - 1, y)))
            starts.push_back(x);
    return starts;
}

// Whether the number `value`, drawn as the picture draws it centred on
// column x with its top at row y, is what the picture holds there.
bool showsNumber(const TBitmap& bitmap, int x, int y, int value, const TFont& font, int scale)
{
    const QString text = QString::number(value);
    const QSize extent = textExtent(font, text);
    TBitmap reference(extent.width() * scale, extent.height() * scale);
    TCanvas canvas(reference, scale);
    canvas.Font = font;
    canvas.TextOut(0, 0, text);
    // The half width rounds down: a number 13 wide centred on column 50 starts at column 44.
    const int left = (x - extent.width() / 2) * scale;
    for (int j = 0; j < reference.Height(); ++j)
        for (int i = 0; i < reference.Width(); ++i)
            if (bitmap.pixel(left + i, y * scale + j) != reference.pixel(i, j))
                return false;
    return true;
}

} // namespace

std::optional<PictureReading> readPicture(const TBitmap& bitmap, const CaliperLayout& layout, const TFont& font,
                                          int scale)
{
    PictureReading reading;
    const int contact = layout.contactRow * scale;
    const int above = contact - 1;
    // The contact row is a block of scale pixel rows, so the plate begins that far below its top.
    const int below = contact + scale;
    reading.mainColumns = runsOnRow(bitmap, above, (layout.beamLeft + 1) * scale, layout.beamRight * scale - 1);
    reading.vernierColumns = runsOnRow(bitmap, below, (layout.plateLeft + 1) * scale, layout.plateRight * scale - 1);
    if (reading.mainColumns.empty() || reading.vernierColumns.size() < 2)
        return std::nullopt;
    for (int x : reading.mainColumns) {
        int top = above;
        while (black(bitmap, x, top - 1))
            --top;
        reading.mainLengths.push_back((contact - top) / scale);
    }
    // The first numbered line tells the millimetre of every line.
    bool numbered = false;
    for (std::size_t k = 0; k < reading.mainColumns.size() && !numbered; ++k) {
        if (reading.mainLengths[k] != majorTick)
            continue;
        for (int cm = 0; cm <= 20 && !numbered; ++cm)
            if (showsNumber(bitmap, reading.mainColumns[k] / scale, layout.mainNumberTop, cm, font, scale)) {
                // Main lines count as one millimetre apart: a 2 above the line with index 7 puts
                // the first line at 20 - 7 = 13.
                reading.firstMainMm = cm * 10 - static_cast<int>(k);
                numbered = true;
            }
    }
    if (!numbered)
        return std::nullopt;
    const int zero = reading.vernierColumns.front();
    int before = -1;
    for (std::size_t k = 0; k < reading.mainColumns.size() && reading.mainColumns[k] <= zero; ++k)
        before = static_cast<int>(k);
    // On a whole millimetre the vernier's first and last lines both coincide, and stopping at the
    // first gives 0.
    for (std::size_t i = 0; i < reading.vernierColumns.size() && reading.coinciding < 0; ++i)
        for (int x : reading.mainColumns)
            if (x == reading.vernierColumns[i])
                reading.coinciding = static_cast<int>(i);
    if (before < 0 || reading.coinciding < 0)
        return std::nullopt;
    const int divisions = static_cast<int>(reading.vernierColumns.size()) - 1;
    reading.shown = (reading.firstMainMm + before) * divisions + reading.coinciding;
    return reading;
}
