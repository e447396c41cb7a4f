/*
 * Puts ready-made deflated pictures into a finished PDF without decoding the file in general. The
 * pdfPicture overloads prepare the streams, while pdfStandIn makes placeholders whose width
 * carries the picture's index through the PDF writer. withPictures then finds the file's
 * cross-reference table, recognises the placeholders among the objects it lists, and copies the
 * file object by object with the placeholders exchanged. Object numbers stay as they were, so
 * references between objects still hold; only byte offsets change and are written anew. A layout
 * that differs from the expected one gives an empty result, not a partly changed file.
 */
#include "pdfpictures.h"

#include "zlibstream.h"

#include "export/pngencoder.h"

#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// One object of the file: its number and where its text starts.
struct PdfObject {
    int number;
    qsizetype offset;
};

// The file's table of object offsets ("xref", then "0 N" and N entries of
// 20 bytes each, the first the head of the free list) and what follows it.
struct CrossReference {
    static constexpr qsizetype entryLength = 20;
    qsizetype start = 0;
    // The N of "0 N". It counts the free head, entry 0, so object numbers run from 1 to size - 1.
    int size = 0;
    qsizetype entries = 0; // where the first entry starts
    std::vector<PdfObject> objects; // in use, in the order of their offsets
    qsizetype trailer = 0;          // where "trailer" starts
    qsizetype startxref = 0;        // where "startxref" starts
};

// Reads the run of decimal digits at `from`, with no sign or leading space allowed. `end` gets the
// position after the last digit, and only on success.
std::optional<qint64> numberAt(const QByteArray& bytes, qsizetype from, qsizetype* end = nullptr)
{
    qsizetype at = from;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9')
        ++at;
    // Twelve digits leave room for the ten of an offset entry and cannot overflow a qint64.
    if (at == from || at - from > 12)
        return std::nullopt;
    if (end)
        *end = at;
    return QByteArrayView(bytes).sliced(from, at - from).toLongLong();
}

std::optional<CrossReference> crossReference(const QByteArray& pdf)
{
    CrossReference table;
    // Searched from the end, because the last one is the one in force and a stream's bytes could
    // hold the same text earlier.
    table.startxref = pdf.lastIndexOf("startxref\n");
    if (table.startxref < 0)
        return std::nullopt;
    const auto start = numberAt(pdf, table.startxref + 10);
    // The table must lie before "startxref", and as a single section that starts at object 0. The
    // text compared is seven characters long, hence the + 7 below.
    if (!start || *start >= table.startxref || !QByteArrayView(pdf).sliced(*start).startsWith("xref\n0 "))
        return std::nullopt;
    table.start = *start;
    const auto size = numberAt(pdf, table.start + 7, &table.entries);
    // Bounding the count by the bytes available at 20 an entry rejects an absurd count before it
    // is multiplied or used to size a vector.
    if (!size || *size < 1 || *size > table.startxref / CrossReference::entryLength || pdf[table.entries] != '\n')
        return std::nullopt;
    table.size = static_cast<int>(*size);
    ++table.entries;
    // Entries are of fixed length, so the trailer's place is computed: 3 entries from 1000 on put
    // it at 1060. Finding "trailer" there confirms the count.
    table.trailer = table.entries + table.size * CrossReference::entryLength;
    if (table.trailer > table.startxref || !QByteArrayView(pdf).sliced(table.trailer).startsWith("trailer"))
        return std::nullopt;
    for (int number = 1; number < table.size; ++number) {
        const qsizetype entry = table.entries + number * CrossReference::entryLength;
        // An entry is ten digits, a space, five digits, a space and the letter, which puts the
        // letter at 17. Entries not marked 'n' are not in use and stay out of `objects`.
        if (pdf[entry + 17] != 'n')
            continue;
        const auto offset = numberAt(pdf, entry);
        if (!offset || *offset <= 0 || *offset >= table.start)
            return std::nullopt;
        table.objects.push_back({number, *offset});
    }
    // The table goes by object number, but withPictures needs the order in the file, where each
    // object ends at the next one's offset.
    std::sort(table.objects.begin(), table.objects.end(),
              [](const PdfObject& a, const PdfObject& b) { return a.offset < b.offset; });
    return table;
}

// A stand-in's image object: the picture it names and its length's object.
struct StandIn {
    int picture;
    int lengthObject;
};

std::optional<StandIn> standInOf(const QByteArray& pdf, const PdfObject& object)
{
    const QByteArray head = QByteArray::number(object.number)
        + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width ";
    if (!QByteArrayView(pdf).sliced(object.offset).startsWith(head))
        return std::nullopt;
    qsizetype at = 0;
    const auto width = numberAt(pdf, object.offset + head.size(), &at);
    if (!width || !QByteArrayView(pdf).sliced(at).startsWith("\n/Height 1\n"))
        return std::nullopt;
    const qsizetype length = pdf.indexOf("/Length ", at);
    const qsizetype stream = pdf.indexOf(">>\nstream\n", at);
    // "/Length " must stand before the stream begins. A missing stream gives -1, which fails the
    // same comparison. Only an indirect length such as "12 0 R" is accepted, since that object is
    // to be replaced as well.
    const auto lengthObject = length < 0 || length > stream ? std::nullopt : numberAt(pdf, length + 8, &at);
    if (!lengthObject || !QByteArrayView(pdf).sliced(at).startsWith(" 0 R\n"))
        return std::nullopt;
    // Undoes pdfStandIn's index + 1: a width of 5 names picture 4.
    return StandIn{static_cast<int>(*width) - 1, static_cast<int>(*lengthObject)};
}

QByteArray imageObject(int number, int lengthObject, const PdfPicture& picture)
{
    return QByteArray::number(number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
        + QByteArray::number(picture.size.width()) + "\n/Height " + QByteArray::number(picture.size.height())
        + "\n/BitsPerComponent " + QByteArray::number(picture.bitsPerComponent) + "\n/ColorSpace "
        + picture.colourSpace + "\n/Length " + QByteArray::number(lengthObject)
        + " 0 R\n/Filter /FlateDecode\n>>\nstream\n" + picture.stream + "\nendstream\nendobj\n";
}

QByteArray lengthObjectText(int number, qsizetype length)
{
    return QByteArray::number(number) + " 0 obj\n" + QByteArray::number(length) + "\nendobj\n";
}

// Ten digits and ten further characters make the 20 bytes of an entry: 1234 becomes "0000001234
// 00000 n " and a newline.
QByteArray offsetEntry(qsizetype offset)
{
    return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
}

} // namespace

PdfPicture pdfPicture(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Rows are packed without padding: a row 3 pixels wide takes 9 bytes here, though 12 in the
    // RGB32 image. Hence the copy pixel by pixel.
    const qsizetype rowBytes = qsizetype(rgb.width()) * 3;
    QByteArray pixels(rowBytes * rgb.height(), Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(pixels.data());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            *out++ = static_cast<uchar>(qRed(row[x]));
            *out++ = static_cast<uchar>(qGreen(row[x]));
            *out++ = static_cast<uchar>(qBlue(row[x]));
        }
    }
    return {rgb.size(), "/DeviceRGB", 8,
            zlibStream(reinterpret_cast<const uchar*>(pixels.constData()), pixels.size(), Z_DEFAULT_COMPRESSION)};
}

namespace {

// The level the indices are deflated at. A drawing's indices are long runs
// that repeat from row to row: at 8 they shrink by a fifth more than at
// zlib's default, for about twice the work, which all cores share.
constexpr int pdfIndexLevel = 8;

// "[/Indexed /DeviceRGB 2 <ffffff000000b0b0b0>]": the highest index, then
// the palette's colours in the order of their indices.
QByteArray indexedColourSpace(const std::vector<QRgb>& colours)
{
    QByteArray table;
    table.reserve(static_cast<qsizetype>(colours.size()) * 3);
    for (QRgb colour : colours) {
        table.append(static_cast<char>(qRed(colour)));
        table.append(static_cast<char>(qGreen(colour)));
        table.append(static_cast<char>(qBlue(colour)));
    }
    // Indices start at 0, so three colours give a highest index of 2.
    return "[/Indexed /DeviceRGB " + QByteArray::number(colours.size() - 1) + " <" + table.toHex() + ">]";
}

} // namespace

PdfPicture pdfPicture(const PalettePicture& picture)
{
    // The bit depth passed on below must be the one these rows are packed with, as the reader
    // unpacks the indices by it.
    const QByteArray rows = picture.packedRows();
    return {QSize(picture.width, picture.height), indexedColourSpace(picture.colours), picture.bitDepth(),
            zlibStream(reinterpret_cast<const uchar*>(rows.constData()), rows.size(), pdfIndexLevel)};
}

QImage pdfStandIn(int index)
{
    // The + 1 keeps picture 0 from having a width of zero, which would be a null image. standInOf
    // subtracts it again.
    QImage standIn(index + 1, 1, QImage::Format_RGB32);
    standIn.fill(Qt::white);
    return standIn;
}

QByteArray withPictures(const QByteArray& pdf, const std::vector<PdfPicture>& pictures)
{
    const std::optional<CrossReference> table = crossReference(pdf);
    if (!table || table->objects.empty())
        return {};
    // What each object's text becomes: a stand-in's image and its length are replaced.
    std::vector<QByteArray> replaced(static_cast<std::size_t>(table->size));
    std::vector<bool> placed(pictures.size(), false);
    for (const PdfObject& object : table->objects) {
        const std::optional<StandIn> standIn = standInOf(pdf, object);
        if (!standIn)
            continue;
        if (standIn->picture < 0 || standIn->picture >= static_cast<int>(pictures.size())
            || placed[standIn->picture] || standIn->lengthObject <= 0 || standIn->lengthObject >= table->size)
            return {};
        const PdfPicture& picture = pictures[standIn->picture];
        // A zlib stream has a header even for no input, so an empty one means that there is no
        // picture.
        if (picture.stream.isEmpty())
            return {};
        placed[standIn->picture] = true;
        replaced[object.number] = imageObject(object.number, standIn->lengthObject, picture);
        replaced[standIn->lengthObject] = lengthObjectText(standIn->lengthObject, picture.stream.size());
    }
    if (std::find(placed.begin(), placed.end(), false) != placed.end())
        return {};

    QByteArray file;
    file.reserve(pdf.size() + std::accumulate(pictures.begin(), pictures.end(), qsizetype(0),
                                              [](qsizetype sum, const PdfPicture& p) { return sum + p.stream.size(); }));
    file += QByteArrayView(pdf).first(table->objects.front().offset);
    // -1 marks the numbers that are not in use.
    std::vector<qsizetype> offsets(static_cast<std::size_t>(table->size), -1);
    for (std::size_t i = 0; i < table->objects.size(); ++i) {
        const PdfObject& object = table->objects[i];
        // The last object runs up to the old table. Bytes between two objects go with the first of
        // them.
        const qsizetype end = i + 1 < table->objects.size() ? table->objects[i + 1].offset : table->start;
        offsets[object.number] = file.size();
        if (replaced[object.number].isEmpty())
            file += QByteArrayView(pdf).sliced(object.offset, end - object.offset);
        else
            file += replaced[object.number];
    }
    const qsizetype start = file.size();
    file += "xref\n0 " + QByteArray::number(table->size) + "\n";
    constexpr qsizetype entryLength = CrossReference::entryLength;
    // Entries not in use, the free list's head among them, are copied from the old table. The
    // temporary that offsetEntry returns lives until the append is done, so the view of it stays
    // valid.
    for (int number = 0; number < table->size; ++number)
        file += offsets[number] < 0 ? QByteArrayView(pdf).sliced(table->entries + number * entryLength, entryLength)
                                    : QByteArrayView(offsetEntry(offsets[number]));
    // The trailer refers to objects by number and gives their count, neither of which has changed.
    // Only the table's own position after it must be new.
    file += QByteArrayView(pdf).sliced(table->trailer, table->startxref - table->trailer);
    file += "startxref\n" + QByteArray::number(start) + "\n%%EOF\n";
    return file;
}
