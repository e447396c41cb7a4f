#include "pngbytes.h"

#include "exercise/exercise.h"
#include "export/picturecopier.h"
#include "xmldocument.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

DrawnPicture drawnPicture(const QImage& image)
{
    DrawnPicture drawn;
    drawn.palette = palettePicture(image);
    if (!drawn.palette)
        drawn.image = image.copy(); // its own pixels: the bitmaps draw the next picture
    return drawn;
}

} // namespace

void encodeAsDrawn(const std::vector<Exercise>& exercises, QThreadPool& pool,
                   const std::function<void(std::size_t index, const DrawnPicture& picture)>& encode,
                   const std::function<void()>& meanwhile)
{
    // One picture waiting for each thread and one more, so that no thread
    // idles while the next is drawn.
    const std::size_t waiting = static_cast<std::size_t>(std::max(pool.maxThreadCount(), 1)) + 1;
    PictureBitmaps bitmaps;
    std::vector<QFuture<void>> tasks;
    tasks.reserve(exercises.size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        if (i >= waiting)
            tasks[i - waiting].waitForFinished();
        tasks.push_back(QtConcurrent::run(&pool, encode, i, drawnPicture(drawExercisePicture(exercises[i], printScale, bitmaps))));
    }
    if (meanwhile)
        meanwhile();
    for (QFuture<void>& task : tasks)
        task.waitForFinished();
}

QByteArray drawnPng(const DrawnPicture& picture)
{
    return picture.palette ? encodePng(*picture.palette) : encodePng(picture.image);
}

std::vector<QByteArray> questionPngs(const std::vector<QuizQuestion>& questions, QString* error)
{
    std::vector<QByteArray> pngs;
    pngs.reserve(questions.size());
    for (const QuizQuestion& question : questions)
        pngs.push_back(question.png);
    if (std::ranges::any_of(pngs, &QByteArray::isEmpty)) {
        *error = unencodablePictureText();
        return {};
    }
    return pngs;
}
