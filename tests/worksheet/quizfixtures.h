#pragma once

#include "export/pngencoder.h"
#include "worksheet/quizquestion.h"
#include "worksheet/worksheetsettings.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

// An XML element read back: its name (local, namespaces dropped), attributes,
// text and children, for tests to query without walking a stream.
struct XmlNode {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<std::unique_ptr<XmlNode>> children;

    QString attribute(const QString& name) const { return attributes.value(name).toString(); }
    // The first child named `name`, or null.
    const XmlNode* child(const QString& name) const
    {
        for (const auto& node : children)
            if (node->name == name)
                return node.get();
        return nullptr;
    }
    // Every element below this one named `name`, in document order.
    void collect(const QString& name, std::vector<const XmlNode*>& found) const
    {
        for (const auto& node : children) {
            if (node->name == name)
                found.push_back(node.get());
            node->collect(name, found);
        }
    }
    std::vector<const XmlNode*> all(const QString& name) const
    {
        std::vector<const XmlNode*> found;
        collect(name, found);
        return found;
    }
    // The text of the child path "a/b/c", empty when a step is missing.
    QString textAt(const QString& path) const
    {
        const XmlNode* node = this;
        for (const QString& step : path.split(QLatin1Char('/'))) {
            node = node->child(step);
            if (!node)
                return {};
        }
        return node->text;
    }
};

// The document `xml` as a tree whose root is a nameless node holding the
// document element; null when the XML is not well formed.
inline std::unique_ptr<XmlNode> parseXml(const QByteArray& xml)
{
    auto root = std::make_unique<XmlNode>();
    std::vector<XmlNode*> open{root.get()};
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_unique<XmlNode>();
            node->name = reader.name().toString();
            node->attributes = reader.attributes();
            XmlNode* raw = node.get();
            open.back()->children.push_back(std::move(node));
            open.push_back(raw);
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            open.back()->text += reader.text();
        }
    }
    return reader.hasError() ? nullptr : std::move(root);
}

// A picture whose every pixel differs from its neighbours, at a resolution
// that prints it `widthMm` wide.
inline QImage fixturePicture(int width, int height, double widthMm, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + seed) % 256, (x + y) % 256));
    const int dotsPerMeter = qRound(width / (widthMm / 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// A sheet of `title`, set `seed`: what names a bank on a platform.
inline WorksheetSettings fixtureSet(const QString& title, std::uint32_t seed = 11)
{
    WorksheetSettings sheet;
    sheet.title = title;
    sheet.request.seed = seed;
    return sheet;
}

inline AnswerKey fixtureKey(double value, double low, double high, double step, int decimals, const QString& unit)
{
    AnswerKey key;
    key.subject = QStringLiteral("Reads");
    key.value = value;
    key.low = low;
    key.high = high;
    key.step = step;
    key.decimals = decimals;
    key.unit = unit;
    return key;
}

// The pictures of fixtureQuestions(), in their order.
inline std::vector<QImage> fixturePictures()
{
    return {fixturePicture(640, 96, 101.6, 1), fixturePicture(200, 400, 52.9167, 2), fixturePicture(300, 80, 79.375, 3)};
}

// Three questions as the exercise model would make them: a true-scale ruler
// picture, a cylinder whose range is a float's sum, a bare number with no
// unit read to half a division, a whole number written with its step's
// decimal.
inline std::vector<QuizQuestion> fixtureQuestions()
{
    const std::vector<QImage> pictures = fixturePictures();
    std::vector<QuizQuestion> questions(3);
    questions[0] = {QStringLiteral("Ruler 01"), QStringLiteral("Where does the marker point? Give your answer in cm."),
                    QStringLiteral("A metric ruler marked in millimetres."), encodePng(pictures[0]),
                    QSizeF(101.6, 15.24), fixtureKey(7.35, 7.3, 7.4, 0.05, 2, QStringLiteral("cm")),
                    QStringLiteral("7.35 cm (accept 7.30 to 7.40)")};
    questions[1] = {QStringLiteral("Cylinder 02"),
                    QStringLiteral("What volume does the graduated cylinder show? Give your answer in mL."),
                    QStringLiteral("A graduated cylinder marked every 1 mL."), encodePng(pictures[1]),
                    QSizeF(52.9167, 105.8333), fixtureKey(32.9, 32.8, 33.0, 0.1, 1, QStringLiteral("mL")),
                    QStringLiteral("32.9 mL (accept 32.8 to 33.0)")};
    questions[2] = {QStringLiteral("Ruler 03"), QStringLiteral("Which number does the marker point at?"),
                    QStringLiteral("A ruler numbered without a unit."), encodePng(pictures[2]),
                    QSizeF(79.375, 21.1667), fixtureKey(12, 11.5, 12.5, 0.5, 1, QString()),
                    QStringLiteral("12.0 (accept 11.5 to 12.5)")};
    return questions;
}
