/*
 * Packs a question set as an IMS QTI 2.1 content package: a zip archive with a manifest, one XML
 * item for each question and the pictures they show. qtiPackage drives the work: it collects the
 * PNGs, adds the manifest, then adds each item with its picture. File names and identifiers come
 * from small functions of the set and the question's index, so the manifest, the items and the
 * archive's entries agree without passing lists around. Inside an item, the declarations, the
 * answer field and the scoring rule are tied together by two shared variable names.
 */
#include "qtipackage.h"

#include "pngbytes.h"
#include "xmldocument.h"
#include "ziparchive.h"

#include <QCryptographicHash>

namespace {

const QString qtiNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");
const QString cpNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");
const QString mdNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsmd_v1p2");
const QString xsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// Must be the same in the declaration, the text field and the comparisons; a differing name would
// leave the learner's entry unconnected to its scoring.
const QString response = QStringLiteral("RESPONSE");
const QString score = QStringLiteral("SCORE");

// Relative to the package's root. The items lie there as well, so one path serves as the image's
// source, the manifest's reference and the archive's entry name.
QString picturePath(const QString& pictureName)
{
    return QStringLiteral("images/") + pictureName;
}

void writeValue(QXmlStreamWriter& xml, const QString& element, const QString& value)
{
    xml.writeStartElement(element);
    xml.writeTextElement(QStringLiteral("value"), value);
    xml.writeEndElement();
}

// Declares the two variables the rest of the item uses: the response, a single number with the
// key's value as the correct one, and the score, which starts at 0. The accepted range is not
// declared here but tested in writeResponseProcessing.
void writeDeclarations(QXmlStreamWriter& xml, const AnswerKey& key)
{
    xml.writeStartElement(QStringLiteral("responseDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), response);
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
    writeValue(xml, QStringLiteral("correctResponse"), keyNumber(key, key.value));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("outcomeDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), score);
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
    writeValue(xml, QStringLiteral("defaultValue"), QStringLiteral("0"));
    xml.writeEndElement();
}

// Writes three paragraphs: the question, its picture, and the answer field with the unit. The
// picture and the field are inline elements, which QTI does not allow directly in the item's body,
// hence a paragraph around each.
void writeBody(QXmlStreamWriter& xml, const QuizQuestion& question, const QString& pictureName)
{
    xml.writeStartElement(QStringLiteral("itemBody"));
    xml.writeTextElement(QStringLiteral("p"), question.question);

    // Without a stated size, a browser would show the PNG at one CSS pixel for each of its own
    // pixels.
    const QSize size = cssPixelSize(question);
    xml.writeStartElement(QStringLiteral("p"));
    xml.writeEmptyElement(QStringLiteral("img"));
    xml.writeAttribute(QStringLiteral("src"), picturePath(pictureName));
    xml.writeAttribute(QStringLiteral("alt"), question.altText);
    xml.writeAttribute(QStringLiteral("width"), QString::number(size.width()));
    xml.writeAttribute(QStringLiteral("height"), QString::number(size.height()));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("p"));
    // An empty element takes the attributes written next and needs no end call of its own; the
    // writeEndElement below closes the paragraph.
    xml.writeEmptyElement(QStringLiteral("textEntryInteraction"));
    xml.writeAttribute(QStringLiteral("responseIdentifier"), response);
    const QString value = keyNumber(question.key, question.key.value);
    // A hint for the field's width, two characters more than the key's text: "12.5" gives 6.
    xml.writeAttribute(QStringLiteral("expectedLength"), QString::number(value.size() + 2));
    // The unit stands after the field as plain text, so that the learner types only a number, as
    // the float response requires.
    if (!question.key.unit.isEmpty())
        xml.writeCharacters(QLatin1Char(' ') + question.key.unit);
    xml.writeEndElement();

    xml.writeEndElement();
}

// Takes the number as text, so the digits that keyNumber produced reach the file without another
// conversion.
void writeFloat(QXmlStreamWriter& xml, const QString& value)
{
    xml.writeStartElement(QStringLiteral("baseValue"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
    xml.writeCharacters(value);
    xml.writeEndElement();
}

void writeScore(QXmlStreamWriter& xml, const QString& value)
{
    xml.writeStartElement(QStringLiteral("setOutcomeValue"));
    xml.writeAttribute(QStringLiteral("identifier"), score);
    writeFloat(xml, value);
    xml.writeEndElement();
}

// `response` compared by `comparison` ("gte", "lte") with the number `bound`.
void writeComparison(QXmlStreamWriter& xml, const QString& comparison, const QString& bound)
{
    xml.writeStartElement(comparison);
    // The order of the operands matters: the response comes first and the bound second, so "gte"
    // reads as response >= bound.
    xml.writeEmptyElement(QStringLiteral("variable"));
    xml.writeAttribute(QStringLiteral("identifier"), response);
    writeFloat(xml, bound);
    xml.writeEndElement();
}

// Full marks when the response lies in the key's accepted range, both ends
// included; none otherwise, an empty response included. The ends are the two
// numbers the key prints, compared as they stand: an engine that added a
// tolerance to the value in binary floating point would land a hair inside
// an end and mark the end itself wrong.
void writeResponseProcessing(QXmlStreamWriter& xml, const AnswerKey& key)
{
    xml.writeStartElement(QStringLiteral("responseProcessing"));
    xml.writeStartElement(QStringLiteral("responseCondition"));
    xml.writeStartElement(QStringLiteral("responseIf"));
    // With ends of 9.5 and 10.5, a response of 10.5 passes both tests and 10.6 fails the second.
    // An empty response is null in QTI, which makes the comparisons null and not true, so the else
    // branch applies.
    xml.writeStartElement(QStringLiteral("and"));
    writeComparison(xml, QStringLiteral("gte"), keyNumber(key, key.low));
    writeComparison(xml, QStringLiteral("lte"), keyNumber(key, key.high));
    xml.writeEndElement();
    writeScore(xml, QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("responseElse"));
    writeScore(xml, QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// Puts the title into a LOM record, whose elements belong to a namespace of their own; schema and
// schemaversion stay in the manifest's default one. The caller must have declared the imsmd
// prefix, or the writer would make one up.
void writeManifestMetadata(QXmlStreamWriter& xml, const QString& title)
{
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("QTIv2.1 Package"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.0.0"));
    xml.writeStartElement(mdNamespace, QStringLiteral("lom"));
    xml.writeStartElement(mdNamespace, QStringLiteral("general"));
    xml.writeStartElement(mdNamespace, QStringLiteral("title"));
    xml.writeTextElement(mdNamespace, QStringLiteral("langstring"), title);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// Lists one item with the files it needs. The identifier and the file names are derived from
// `index`, counted from 0, exactly as qtiPackage derives them for the item and its archive
// entries.
void writeResource(QXmlStreamWriter& xml, const QString& set, int index)
{
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), qtiItemIdentifier(set, index));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("imsqti_item_xmlv2p1"));
    xml.writeAttribute(QStringLiteral("href"), qtiItemFileName(index));
    for (const QString& file : {qtiItemFileName(index), picturePath(quizPictureName(index))}) {
        xml.writeEmptyElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("href"), file);
    }
    xml.writeEndElement();
}

} // namespace

QString qtiItemFileName(int index)
{
    // Two digits are a minimum, not a limit: index 0 gives question01.xml and index 99 gives
    // question100.xml. Padding keeps the names in order when sorted as text, up to 99 questions.
    return QStringLiteral("question%1.xml").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString qtiItemIdentifier(const QString& set, int index)
{
    // For index 2 the ending is "-question03". The second arg() also sees the text of `set`, so
    // that must contain no "%1" or the like; qtiSetIdentifier's results do not.
    return QStringLiteral("%1-question%2").arg(set).arg(index + 1, 2, 10, QLatin1Char('0'));
}

// Depends on the seed and the title alone, so exporting the same sheet again gives the same
// identifiers, while a new title gives others. The title is hashed because it may hold spaces or
// other characters that an identifier cannot. The leading "set" matters too: an XML identifier may
// not begin with a digit.
QString qtiSetIdentifier(const WorksheetSettings& sheet)
{
    constexpr int digestDigits = 8;
    const QByteArray digest = QCryptographicHash::hash(sheet.title.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("set%1-%2").arg(sheet.request.seed).arg(QLatin1String(digest.left(digestDigits)));
}

QByteArray qtiItem(const QuizQuestion& question, const QtiItemNames& names)
{
    return xmlDocument(true, [&](QXmlStreamWriter& xml) {
        // Namespaces written before the first element are declared on that element, so both calls
        // must come before writeStartElement.
        xml.writeDefaultNamespace(qtiNamespace);
        xml.writeNamespace(xsiNamespace, QStringLiteral("xsi"));
        xml.writeStartElement(qtiNamespace, QStringLiteral("assessmentItem"));
        // The attribute's value is a pair, the namespace and then its schema's address, with a
        // space between them.
        xml.writeAttribute(xsiNamespace, QStringLiteral("schemaLocation"),
                           qtiNamespace + QStringLiteral(" http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd"));
        xml.writeAttribute(QStringLiteral("identifier"), names.identifier);
        xml.writeAttribute(QStringLiteral("title"), names.title);
        xml.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
        xml.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));
        // The xml prefix is built into XML and needs no declaration, so the qualified name can be
        // written directly.
        xml.writeAttribute(QStringLiteral("xml:lang"), names.language);
        // The schema fixes this order: declarations, body, response processing.
        writeDeclarations(xml, question.key);
        writeBody(xml, question, names.pictureName);
        writeResponseProcessing(xml, question.key);
        xml.writeEndElement();
    });
}

// `questionCount` must be the number of items the archive really gets, since a resource is listed
// for each index below it without looking at the questions.
QByteArray qtiManifest(const WorksheetSettings& sheet, int questionCount)
{
    const QString set = qtiSetIdentifier(sheet);
    return xmlDocument(true, [&](QXmlStreamWriter& xml) {
        xml.writeDefaultNamespace(cpNamespace);
        xml.writeNamespace(mdNamespace, QStringLiteral("imsmd"));
        xml.writeStartElement(cpNamespace, QStringLiteral("manifest"));
        xml.writeAttribute(QStringLiteral("identifier"), set);
        writeManifestMetadata(xml, sheet.title);
        // Content packaging requires this element even when, as here, no order or hierarchy is
        // given.
        xml.writeEmptyElement(QStringLiteral("organizations"));
        xml.writeStartElement(QStringLiteral("resources"));
        for (int i = 0; i < questionCount; ++i)
            writeResource(xml, set, i);
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

QByteArray qtiPackage(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions, QString* error)
{
    // On failure questionPngs sets the error and returns nothing, which the sizes reveal. An empty
    // set passes, as 0 equals 0, and yields a package with only the manifest.
    const std::vector<QByteArray> pngs = questionPngs(questions, error);
    if (pngs.size() != questions.size())
        return {};
    ZipArchive archive;
    const int count = static_cast<int>(questions.size());
    bool added = archive.addMade(QStringLiteral("imsmanifest.xml"), qtiManifest(sheet, count), unwritableXmlText());
    const QString set = qtiSetIdentifier(sheet);
    // `added` ends the loop at the first failure, so that nothing more is added after it and the
    // archive's error is the one reported.
    for (int i = 0; added && i < count; ++i) {
        const QtiItemNames names{qtiItemIdentifier(set, i), questionInSet(questions[i], setName(sheet)),
                                 quizPictureName(i), languageTag(sheet.language)};
        // The names given to the item are used again for its picture's entry, which keeps the
        // image's source pointing at a file that exists. PNG data is already deflated, so it is
        // stored as it is.
        added = archive.addMade(qtiItemFileName(i), qtiItem(questions[i], names), unwritableXmlText()) &&
                archive.addMade(picturePath(names.pictureName), pngs[i], unencodablePictureText(),
                                ZipArchive::Compression::Store);
    }
    // Bytes can be empty because adding failed or because finish() did; in both cases the archive
    // holds the reason.
    const QByteArray bytes = added ? archive.finish() : QByteArray();
    if (bytes.isEmpty())
        *error = archive.error();
    return bytes;
}
