#pragma once

#include "quizquestion.h"

#include "export/pngencoder.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QThreadPool;
struct Exercise;

// A print picture as drawn, to be encoded on another thread: its palette
// form, or, for a picture of more colours than a palette holds, the image
// itself. Neither when it could not be drawn.
struct DrawnPicture {
    std::optional<PalettePicture> palette;
    QImage image;
};

// Draws the print picture of each exercise on this thread (the renderers'
// caches are this thread's), all on one set of bitmaps, each instrument's
// together, and hands it with its index to `encode` on a thread of `pool`; then runs `meanwhile`
// here while the last pictures are encoded, and returns when every `encode`
// has. A few pictures wait to be encoded at any time, so that the memory
// held is the encoded pictures', whatever their number.
void encodeAsDrawn(const std::vector<Exercise>& exercises, QThreadPool& pool,
                   const std::function<void(std::size_t index, const DrawnPicture& picture)>& encode,
                   const std::function<void()>& meanwhile = {});

// The PNG file of a drawn picture, its resolution included (see encodePng);
// empty when it has none.
QByteArray drawnPng(const DrawnPicture& picture);

// The PNG file of every question's picture, in their order. Empty, with
// `error` set, when a picture could not be encoded. Every picture the quiz
// banks and the editable sheet carry comes from here.
std::vector<QByteArray> questionPngs(const std::vector<QuizQuestion>& questions, QString* error);
