#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

// An XML document written into bytes by `write(QXmlStreamWriter&)`; empty when
// the writer fails, as it does on a character that XML cannot hold (a control
// character in a title, say), rather than a document cut short. `indented`
// lays the elements out for people; a document whose white space between
// elements counts (a word processor's paragraphs) is written without.
template <typename Write>
QByteArray xmlDocument(bool indented, Write write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(indented);
    xml.writeStartDocument();
    write(xml);
    xml.writeEndDocument();
    return xml.hasError() ? QByteArray() : bytes;
}

// Why an XML document could not be written.
inline QString unwritableXmlText()
{
    return QStringLiteral("The text holds a character that XML cannot hold");
}

// Why a picture could not be added.
inline QString unencodablePictureText()
{
    return QStringLiteral("A picture could not be encoded as PNG");
}
