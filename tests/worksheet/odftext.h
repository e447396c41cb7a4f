#pragma once

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

inline const QString textNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// The state of one paragraph as a word processor reads its text.
struct ParagraphReading {
    QString text;
    int depth = 0; // elements open inside it
    bool spacePending = false; // white space in text, read as one space if a character follows
    bool inField = false; // the element open in it is a field, whose text it shows

    void characters(QStringView characters)
    {
        for (const QChar c : characters) {
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
                spacePending = true;
                continue;
            }
            endSpace();
            text += c;
        }
    }
    // White space in text before an element stays one space, none at the start.
    void endSpace()
    {
        if (spacePending && !text.isEmpty())
            text += u' ';
        spacePending = false;
    }
};

// Every paragraph and heading of a document's part, in order, with its text
// as a word processor reads it: a run of white space in text one space, none
// at the paragraph's start or end; text:s its spaces, text:tab a tab,
// text:line-break a line's end, a field its text; what any other element
// inside holds (a frame's title, its description) left out.
inline QStringList paragraphTexts(const QByteArray& xml)
{
    QStringList paragraphs;
    std::optional<ParagraphReading> paragraph;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement() && !paragraph && (name == u"p" || name == u"h")) {
            paragraph.emplace();
        } else if (reader.isStartElement() && paragraph) {
            paragraph->endSpace();
            if (paragraph->depth++ > 0)
                continue;
            paragraph->inField = reader.namespaceUri() == textNamespace;
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString count = QStringLiteral("text:c");
            if (name == u"s")
                paragraph->text += QString(attributes.hasAttribute(count) ? attributes.value(count).toInt() : 1, u' ');
            else if (name == u"tab")
                paragraph->text += u'\t';
            else if (name == u"line-break")
                paragraph->text += u'\n';
        } else if (reader.isEndElement() && paragraph) {
            if (paragraph->depth-- == 0) {
                paragraphs << paragraph->text;
                paragraph.reset();
            }
        } else if (reader.isCharacters() && paragraph
                   && (paragraph->depth == 0 || (paragraph->depth == 1 && paragraph->inField))) {
            paragraph->characters(reader.text());
        }
    }
    return reader.hasError() ? QStringList() : paragraphs;
}

