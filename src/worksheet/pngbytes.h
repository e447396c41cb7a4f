#pragma once

#include <QByteArray>

class QImage;

// `picture` as the bytes of a PNG file, its resolution included (the pHYs
// chunk), or empty if it cannot be encoded. Every picture the quiz banks and
// the editable sheet carry is encoded here.
QByteArray encodePng(const QImage& picture);
