#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <vector>

struct PalettePicture;

// A picture for a PDF file: its size in pixels, how its pixels are coded
// (the image's colour space and bits a component) and its pixels as a PDF
// image holds them, row by row, in one zlib stream.
struct PdfPicture {
    QSize size;
    QByteArray colourSpace;
    int bitsPerComponent = 8;
    QByteArray stream;
};

// The picture of a palette picture: an indexed image, its palette the
// picture's colours, its indices packed in as few bits as hold them,
// deflated on all cores.
PdfPicture pdfPicture(const PalettePicture& picture);
// The picture of `image` as three bytes a pixel, for one of more colours than
// a palette holds; deflated on all cores at zlib's default level, the level
// of Qt's PDF streams.
PdfPicture pdfPicture(const QImage& image);

// What Qt's PDF writer is given to place where picture `index` (from 0)
// goes: one row of white pixels whose count names the picture. Placed in the
// picture's rectangle, it sets the very placement the picture would: the PDF
// maps any image's pixels onto the rectangle it is drawn in.
QImage pdfStandIn(int index);

// `pdf`, as Qt's PDF writer wrote it with stand-ins, with each stand-in's
// image holding the picture that it names, and the file's table of object
// offsets written again. Empty when `pdf` is not laid out as that writer lays
// out its files, or a stand-in or a picture is missing.
QByteArray withPictures(const QByteArray& pdf, const std::vector<PdfPicture>& pictures);
