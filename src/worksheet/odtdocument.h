#pragma once

#include "quizquestion.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <cstdint>
#include <vector>

// What the editable sheet says besides its exercises.
struct OdtSheet {
    QString title;
    // One line under the title; none when empty.
    QString instructions;
    bool nameLine = true;
    bool dateLine = true;
    QPageSize::PageSizeId paper = QPageSize::A4;
    // Printed in every page's footer, so that the set can be made again.
    std::uint32_t seed = 0;
};

// The sheet as an OpenDocument text: the title, the instructions, the name and
// date lines, the numbered exercises each with its picture at the size it
// prints and an answer line, then the answer key on a page of its own. Empty
// with `error` set if the archive cannot be made.
QByteArray odtDocument(const OdtSheet& sheet, const std::vector<QuizQuestion>& questions, QString* error);

// Writes the document as the file at `path` (see saveBytes()); the reason for a
// failure, empty on success.
QString saveOdt(const QString& path, const OdtSheet& sheet, const std::vector<QuizQuestion>& questions);

