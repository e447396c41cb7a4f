#include "moodlexml.h"

#include "pngbytes.h"
#include "xmldocument.h"

namespace {

void writeText(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

// A slash divides a category path into categories; one in the title itself is
// written twice, which the platform reads as a slash of the name.
QString categoryPath(const QString& title)
{
    return QStringLiteral("$course$/top/") + QString(title).replace(QLatin1Char('/'), QStringLiteral("//"));
}

void writeCategory(QXmlStreamWriter& xml, const QString& title)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), categoryPath(title));
    xml.writeEndElement();
}

// The question's HTML: the question, then the picture at the size it prints.
// Every text is escaped for HTML here and again for XML by the writer, so that
// none of it is ever read as markup.
QString questionHtml(const QuizQuestion& question, const QString& pictureName)
{
    const QSize size = cssPixelSize(question);
    return QStringLiteral("<p>%1</p><p><img src=\"@@PLUGINFILE@@/%2\" alt=\"%3\" width=\"%4\" height=\"%5\"></p>")
        .arg(question.question.toHtmlEscaped(), pictureName, question.altText.toHtmlEscaped())
        .arg(size.width())
        .arg(size.height());
}

void writeQuestionText(QXmlStreamWriter& xml, const QuizQuestion& question, const QString& pictureName,
                       const QByteArray& png)
{
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), questionHtml(question, pictureName));
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("name"), pictureName);
    xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    xml.writeCharacters(QString::fromLatin1(png.toBase64()));
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeAnswer(QXmlStreamWriter& xml, const AnswerKey& key)
{
    xml.writeStartElement(QStringLiteral("answer"));
    xml.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
    xml.writeTextElement(QStringLiteral("text"), keyNumber(key, key.value));
    xml.writeTextElement(QStringLiteral("tolerance"), keyNumber(key, key.tolerance()));
    xml.writeEndElement();
}

// The unit is accepted after the number and not required: a learner who
// writes the number alone is not marked down.
void writeUnit(QXmlStreamWriter& xml, const QString& unit)
{
    if (unit.isEmpty())
        return;
    xml.writeStartElement(QStringLiteral("units"));
    xml.writeStartElement(QStringLiteral("unit"));
    xml.writeTextElement(QStringLiteral("multiplier"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("unit_name"), unit);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("unitgradingtype"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("showunits"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
}

void writeQuestion(QXmlStreamWriter& xml, const QuizQuestion& question, const QString& pictureName,
                   const QByteArray& png)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("numerical"));
    writeText(xml, QStringLiteral("name"), question.name);
    writeQuestionText(xml, question, pictureName, png);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    writeAnswer(xml, question.key);
    writeUnit(xml, question.key.unit);
    xml.writeEndElement();
}

} // namespace

QByteArray moodleXml(const QString& title, const std::vector<QuizQuestion>& questions, QString* error)
{
    const std::vector<QByteArray> pngs = questionPngs(questions, error);
    if (pngs.size() != questions.size())
        return {};
    const QByteArray bytes = xmlDocument(true, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("quiz"));
        writeCategory(xml, title);
        for (std::size_t i = 0; i < questions.size(); ++i)
            writeQuestion(xml, questions[i], quizPictureName(static_cast<int>(i)), pngs[i]);
        xml.writeEndElement();
    });
    if (bytes.isEmpty())
        *error = unwritableXmlText();
    return bytes;
}
