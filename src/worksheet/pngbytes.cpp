/*
 * Encodes the questions' pictures in one batch and lets a single failure, seen as an empty byte
 * array, void the whole list, so callers never get gaps.
 */
#include "pngbytes.h"

#include "export/pngencoder.h"
#include "xmldocument.h"

#include <algorithm>

std::vector<QByteArray> questionPngs(const std::vector<QuizQuestion>& questions, QString* error)
{
    std::vector<QImage> pictures;
    pictures.reserve(questions.size());
    for (const QuizQuestion& question : questions)
        pictures.push_back(question.picture);
    std::vector<QByteArray> pngs = encodePngs(pictures);
    if (std::ranges::any_of(pngs, &QByteArray::isEmpty)) {
        *error = unencodablePictureText();
        return {};
    }
    return pngs;
}
