#include "moodlexml.h"

#include "pngbytes.h"
#include "xmldocument.h"

namespace {

// Whether every character of `text` is one that XML can hold, a surrogate
// pair's whole character included.
bool holdsOnlyXmlCharacters(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const bool valid = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
        if (!valid)
            return false;
    }
    return true;
}

// A text as character data, which the platform's reader takes as it stands:
// escaped text it reads with the spaces between two entities dropped. The
// writer does not check character data, so a text XML cannot hold goes
// through its checked path, which fails the document.
void writeTextField(QXmlStreamWriter& xml, const QString& text)
{
    xml.writeStartElement(QStringLiteral("text"));
    if (holdsOnlyXmlCharacters(text))
        xml.writeCDATA(text);
    else
        xml.writeCharacters(text);
    xml.writeEndElement();
}

void writeText(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    writeTextField(xml, text);
    xml.writeEndElement();
}

// A slash divides a category path into categories; one in a name itself is
// written twice, which the platform reads as a slash of the name.
QString categoryName(const QString& name)
{
    return QString(name).replace(QLatin1Char('/'), QStringLiteral("//"));
}

// Each set in a category of its own under the title's, so that two sets of
// one title stay apart and a set imported again lands beside its own.
QString categoryPath(const WorksheetSettings& sheet)
{
    return QStringLiteral("$course$/top/") + categoryName(sheet.title) + QLatin1Char('/')
           + categoryName(setName(sheet));
}

void writeCategory(QXmlStreamWriter& xml, const WorksheetSettings& sheet)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), categoryPath(sheet));
    xml.writeEndElement();
}

// The question's HTML: the question, then the picture at the size it prints.
// Every text is escaped for HTML here, so that none of it is ever read as
// markup.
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
    writeTextField(xml, questionHtml(question, pictureName));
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

void writeQuestion(QXmlStreamWriter& xml, const QuizQuestion& question, const QString& setName,
                   const QString& pictureName, const QByteArray& png)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("numerical"));
    writeText(xml, QStringLiteral("name"), questionInSet(question, setName));
    writeQuestionText(xml, question, pictureName, png);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    writeAnswer(xml, question.key);
    writeUnit(xml, question.key.unit);
    xml.writeEndElement();
}

} // namespace

QByteArray moodleXml(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions, QString* error)
{
    const std::vector<QByteArray> pngs = questionPngs(questions, error);
    if (pngs.size() != questions.size())
        return {};
    const QByteArray bytes = xmlDocument(true, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("quiz"));
        writeCategory(xml, sheet);
        for (std::size_t i = 0; i < questions.size(); ++i)
            writeQuestion(xml, questions[i], setName(sheet), quizPictureName(static_cast<int>(i)), pngs[i]);
        xml.writeEndElement();
    });
    if (bytes.isEmpty())
        *error = unwritableXmlText();
    return bytes;
}
