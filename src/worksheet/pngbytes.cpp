#include "pngbytes.h"

#include "exercise/exercise.h"
#include "export/picturecopier.h"
#include "xmldocument.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <numeric>

namespace {

DrawnPicture drawnPicture(const QImage& image)
{
    DrawnPicture drawn;
    drawn.palette = palettePicture(image);
    if (!drawn.palette)
        drawn.image = image.copy(); // its own pixels: the bitmaps draw the next picture
    return drawn;
}

// The exercises' indices with each instrument's together, in their order
// otherwise: a bitmap of a new size is a new allocation, which the system
// hands over and clears page by page, so that drawing a mixed set in its
// own order would pay for a fresh print bitmap at nearly every picture.
std::vector<std::size_t> drawingOrder(const std::vector<Exercise>& exercises)
{
    std::vector<std::size_t> order(exercises.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return exercises[i].instrument(); });
    return order;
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
    // Every task started is waited for, also when drawing stops by an
    // exception (a cancelled save): the tasks hold the caller's `encode`.
    struct Tasks : std::vector<QFuture<void>> {
        ~Tasks()
        {
            for (QFuture<void>& task : *this)
                task.waitForFinished();
        }
    } tasks;
    tasks.reserve(exercises.size());
    for (const std::size_t i : drawingOrder(exercises)) {
        if (tasks.size() >= waiting)
            tasks[tasks.size() - waiting].waitForFinished();
        tasks.push_back(QtConcurrent::run(&pool, encode, i, drawnPicture(drawExercisePicture(exercises[i], printScale, bitmaps))));
    }
    if (meanwhile)
        meanwhile();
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
