/*
 * Builds an OpenDocument text file, a zip package of XML parts and PNG pictures, from a sheet's
 * settings and its questions. odtDocument encodes the pictures first, then has contentXml write
 * the body, stylesXml the named styles, page and footer, and manifestXml the list of entries, and
 * puts them into one archive. The parts hold together by plain strings: a style name, page layout
 * name or picture path written in one part has to be spelled the same in the other. The helpers
 * share one QXmlStreamWriter and write straight into it, so the order of calls is the order of the
 * XML. A failure at any step gives an empty result with a message in `error`.
 */
#include "odtdocument.h"

#include "pngbytes.h"
#include "worksheet.h"
#include "xmldocument.h"
#include "ziparchive.h"

#include <QCoreApplication>
#include <QPageSize>

#include <algorithm>

namespace {

// A reader recognises ODF elements by these URIs and not by the prefixes, so each has to match the
// standard letter for letter. Property keeps references to them, so they must stay objects that
// outlive every call.
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString styleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString drawNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString foNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString svgNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString xlinkNs = QStringLiteral("http://www.w3.org/1999/xlink");
const QString manifestNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString odfVersion = QStringLiteral("1.2");
// Written both as the content of the `mimetype` entry and as the media type of the package's root
// in the manifest; the two have to agree.
const QString odtMediaType = QStringLiteral("application/vnd.oasis.opendocument.text");

// The page and its margins: the text as wide as the printed sheet's pictures
// may be, so that every picture the sheet takes fits between the margins.
struct PageLayout {
    double widthMm;
    double heightMm;
    double textWidthMm;
    // What the text leaves free is shared equally by both sides: a text 180 mm wide on a page of
    // 210 mm gives margins of 15 mm.
    double sideMarginMm() const { return (widthMm - textWidthMm) / 2; }
};

constexpr double topMarginMm = 15;
constexpr double bottomMarginMm = 12; // the footer stands above it

// The page upright, as QPageSize gives its sizes. Any paper other than A4 is laid out as Letter.
PageLayout pageLayout(Paper paper)
{
    const QSizeF size = QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter).size(QPageSize::Millimeter);
    return {size.width(), size.height(), printableWidthMm(paper)};
}

// An ODF length: the number with its unit directly behind it, no space between.
QString mm(double value)
{
    return quizNumber(value) + QStringLiteral("mm");
}

// The path of a picture inside the package, from its index counted from 0. The body's link, the
// manifest and the archive entry all take it from here, so that they name the same file.
QString picturePath(int index)
{
    return QStringLiteral("Pictures/") + quizPictureName(index);
}

// Has to be called before the root element is started: the writer puts the declarations on the
// next element it opens, which makes them hold for the whole part. For a namespace not declared,
// the writer would make up a prefix of its own.
void declareNamespaces(QXmlStreamWriter& xml)
{
    xml.writeNamespace(officeNs, QStringLiteral("office"));
    xml.writeNamespace(styleNs, QStringLiteral("style"));
    xml.writeNamespace(textNs, QStringLiteral("text"));
    xml.writeNamespace(drawNs, QStringLiteral("draw"));
    xml.writeNamespace(foNs, QStringLiteral("fo"));
    xml.writeNamespace(svgNs, QStringLiteral("svg"));
    xml.writeNamespace(xlinkNs, QStringLiteral("xlink"));
}

// `count` spaces as the word processor keeps them: an element, where spaces
// in text would be read as one, or as none at a paragraph's start or end.
void writeSpaces(QXmlStreamWriter& xml, qsizetype count)
{
    // The element alone stands for one space, so the count is written only from two up. `count` is
    // at least 1; for 0 this would still write a space.
    xml.writeEmptyElement(textNs, QStringLiteral("s"));
    if (count > 1)
        xml.writeAttribute(textNs, QStringLiteral("c"), QString::number(count));
}

// The characters that ODF collapses in a paragraph's text. A no-break space is not among them and
// passes through as an ordinary character.
bool isWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The white space of `text` at `from`: a tab as a tab, a line's end ("\n",
// "\r\n" or "\r") as a line break, a run of spaces as one space where it
// stands between two characters (`afterCharacter`, and one follows), and the
// rest of it as an element. Returns where the white space ends.
qsizetype writeWhiteSpace(QXmlStreamWriter& xml, const QString& text, qsizetype from, bool afterCharacter)
{
    // One tab per call: of two in a row, the second is found by writeText's next round.
    if (text[from] == u'\t') {
        xml.writeEmptyElement(textNs, QStringLiteral("tab"));
        return from + 1;
    }
    // The caller passes only positions where isWhiteSpace holds, so what is neither a tab nor a
    // space is a line's end. "\r\n" counts as one break; at the text's last character `mid` gives
    // a single character, which cannot match the pair.
    if (text[from] != u' ') {
        xml.writeEmptyElement(textNs, QStringLiteral("line-break"));
        return text.mid(from, 2) == QLatin1String("\r\n") ? from + 2 : from + 1;
    }
    qsizetype end = from;
    while (end < text.size() && text[end] == u' ')
        ++end;
    // With "a  b" the two spaces become one space as text and an element for the other. With "a "
    // or " b" nothing stands on one side, so the space is written as an element, as is one next to
    // a tab or a line's end.
    const bool single = afterCharacter && end < text.size() && !isWhiteSpace(text[end]);
    if (single)
        xml.writeCharacters(QStringLiteral(" "));
    if (end - from > (single ? 1 : 0))
        writeSpaces(xml, end - from - (single ? 1 : 0));
    // Beyond `from` in every case, as the run holds at least the space it began with; writeText's
    // loop relies on this to come to an end.
    return end;
}

// `text`, a piece of a paragraph, so that the word processor shows it as it
// stands: it reads any run of white space in a paragraph's text as one space,
// and one at the paragraph's start or end as none, so only a single space
// between two characters of the piece stays text.
void writeText(QXmlStreamWriter& xml, const QString& text)
{
    // Takes turns between a stretch of ordinary characters and a piece of white space. An empty
    // text writes nothing.
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype end = std::find_if(text.begin() + i, text.end(), isWhiteSpace) - text.begin();
        if (end > i)
            xml.writeCharacters(text.mid(i, end - i));
        if (end == text.size())
            return;
        // `end > i` says that characters were written just before this white space. It is false at
        // the start of the text and right after another piece, as for the space in "\t b", which
        // then becomes an element.
        i = writeWhiteSpace(xml, text, end, end > i);
    }
}

// A style of `family` named `name`; the caller writes its properties and ends it.
void startStyle(QXmlStreamWriter& xml, const QString& name, const QString& family, const QString& parent = {})
{
    xml.writeStartElement(styleNs, QStringLiteral("style"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), name);
    xml.writeAttribute(styleNs, QStringLiteral("family"), family);
    // A style without a parent, such as Standard, leaves the attribute out rather than writing it
    // empty.
    if (!parent.isEmpty())
        xml.writeAttribute(styleNs, QStringLiteral("parent-style-name"), parent);
}

// Without `bold` no weight is written, so the paragraph keeps the weight it inherits from its
// parent style.
void writeTextProperties(QXmlStreamWriter& xml, const QString& size, bool bold)
{
    xml.writeEmptyElement(styleNs, QStringLiteral("text-properties"));
    xml.writeAttribute(foNs, QStringLiteral("font-size"), size);
    if (bold)
        xml.writeAttribute(foNs, QStringLiteral("font-weight"), QStringLiteral("bold"));
}

// What startStyle needs to open a style; an empty `parent` means that it has none.
struct StyleName {
    QString name;
    QString family;
    QString parent;
};

// One attribute of a style's properties. `ns` refers to one of the namespace constants above and
// is not a copy, so a temporary string must not be kept in it.
struct Property {
    const QString& ns;
    const char* name;
    QString value;
};

// A style whose `element` (its paragraph or graphic properties) holds `properties`.
void writeStyle(QXmlStreamWriter& xml, const StyleName& style, const QString& element,
                std::initializer_list<Property> properties)
{
    startStyle(xml, style.name, style.family, style.parent);
    // Attributes that follow an empty element belong to it until the next element or text is
    // written. The properties therefore go here and not on the style, and nothing may be written
    // in between.
    xml.writeEmptyElement(styleNs, element);
    for (const Property& property : properties)
        xml.writeAttribute(property.ns, QLatin1String(property.name), property.value);
    xml.writeEndElement();
}

// A paragraph style of the sheet: its space below, whether it stays on the
// page of the next paragraph, its text's size in points and weight.
struct ParagraphStyle {
    // The name as the body's paragraphs refer to it, in ODF's encoded form, where _20_ stands for
    // a space.
    const char* name;
    int spaceBelowMm;
    bool keepWithNext;
    int points;
    bool bold;
};

// The flags chain paragraphs together: Exercise keeps with Picture and Picture with the answer
// line, so that a question is not parted from its picture or from the line to answer on.
// Calibration keeps with its label in the same way. The last paragraph of each chain has the flag
// off; set there too, it would tie one exercise to the next. A name changed here has to change
// where the body uses it.
constexpr ParagraphStyle paragraphStyles[] = {
    {"Title", 4, true, 18, true},
    {"Instructions", 4, false, 11, false},
    {"Name_20_Line", 8, false, 11, false},
    {"Calibration", 1, true, 11, false},
    {"Calibration_20_Label", 6, false, 9, false},
    {"Exercise", 2, true, 11, true},
    {"Picture", 2, true, 11, false},
    {"Answer_20_Line", 8, false, 11, false},
    {"Key", 2, false, 11, false},
};

// Font and language are not repeated here: they come from Standard, the parent. Only spacing, page
// keeping, size and weight are the style's own.
void writeParagraphStyle(QXmlStreamWriter& xml, const ParagraphStyle& style)
{
    startStyle(xml, QLatin1String(style.name), QStringLiteral("paragraph"), QStringLiteral("Standard"));
    xml.writeEmptyElement(styleNs, QStringLiteral("paragraph-properties"));
    xml.writeAttribute(foNs, QStringLiteral("margin-bottom"), mm(style.spaceBelowMm));
    if (style.keepWithNext)
        xml.writeAttribute(foNs, QStringLiteral("keep-with-next"), QStringLiteral("always"));
    writeTextProperties(xml, QStringLiteral("%1pt").arg(style.points), style.bold);
    xml.writeEndElement();
}

// The tab stops are the places that the two tabs in writeMasterPage jump to: with a text 180 mm
// wide, the set's name is centred at 90 mm and the page number ends at 180 mm, the text's right
// edge.
void writeFooterStyle(QXmlStreamWriter& xml, const PageLayout& page)
{
    startStyle(xml, QStringLiteral("Footer"), QStringLiteral("paragraph"), QStringLiteral("Standard"));
    xml.writeStartElement(styleNs, QStringLiteral("paragraph-properties"));
    xml.writeStartElement(styleNs, QStringLiteral("tab-stops"));
    const std::pair<QString, double> stops[] = {{QStringLiteral("center"), page.textWidthMm / 2},
                                                {QStringLiteral("right"), page.textWidthMm}};
    for (const auto& [type, position] : stops) {
        xml.writeEmptyElement(styleNs, QStringLiteral("tab-stop"));
        xml.writeAttribute(styleNs, QStringLiteral("position"), mm(position));
        xml.writeAttribute(styleNs, QStringLiteral("type"), type);
    }
    // Closes the tab stops and then the paragraph properties, as the text properties have to stand
    // beside these and not inside them.
    xml.writeEndElement();
    xml.writeEndElement();
    writeTextProperties(xml, QStringLiteral("9pt"), false);
    xml.writeEndElement();
}

// The language every paragraph's text is in, for the word processor's
// spelling, hyphenation and quotes.
void writeLanguage(QXmlStreamWriter& xml, const QLocale& language)
{
    // Opens no element of its own: the attributes land on the one the caller has just written, so
    // the call has to come directly after that element's other attributes.
    xml.writeAttribute(foNs, QStringLiteral("language"), QLocale::languageToCode(language.language()));
    // A locale that names no territory gives a language without a country.
    if (language.territory() != QLocale::AnyTerritory)
        xml.writeAttribute(foNs, QStringLiteral("country"), QLocale::territoryToCode(language.territory()));
}

// Writes Standard first, the style from which the paragraph styles and the footer inherit font,
// size and language; a change to it reaches each of them that does not set its own value.
void writeCommonStyles(QXmlStreamWriter& xml, const PageLayout& page, const QLocale& language)
{
    xml.writeStartElement(officeNs, QStringLiteral("styles"));
    startStyle(xml, QStringLiteral("Standard"), QStringLiteral("paragraph"));
    xml.writeEmptyElement(styleNs, QStringLiteral("text-properties"));
    // Refers to the font face that stylesXml declares under the same name.
    xml.writeAttribute(styleNs, QStringLiteral("font-name"), QStringLiteral("Liberation Sans"));
    xml.writeAttribute(foNs, QStringLiteral("font-family"), QStringLiteral("'Liberation Sans'"));
    xml.writeAttribute(foNs, QStringLiteral("font-size"), QStringLiteral("11pt"));
    // The text properties are still open here, so the language becomes part of them.
    writeLanguage(xml, language);
    xml.writeEndElement();
    for (const ParagraphStyle& style : paragraphStyles)
        writeParagraphStyle(xml, style);
    writeFooterStyle(xml, page);
    xml.writeEndElement();
}

// The layout's name, "Sheet", is what writeMasterPage refers to. Both side margins come from the
// same width as the footer's tab stops, so the stops end where the text does.
void writePageLayout(QXmlStreamWriter& xml, const PageLayout& page)
{
    xml.writeStartElement(officeNs, QStringLiteral("automatic-styles"));
    xml.writeStartElement(styleNs, QStringLiteral("page-layout"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Sheet"));
    xml.writeEmptyElement(styleNs, QStringLiteral("page-layout-properties"));
    xml.writeAttribute(foNs, QStringLiteral("page-width"), mm(page.widthMm));
    xml.writeAttribute(foNs, QStringLiteral("page-height"), mm(page.heightMm));
    xml.writeAttribute(styleNs, QStringLiteral("print-orientation"), QStringLiteral("portrait"));
    xml.writeAttribute(foNs, QStringLiteral("margin-top"), mm(topMarginMm));
    xml.writeAttribute(foNs, QStringLiteral("margin-bottom"), mm(bottomMarginMm));
    xml.writeAttribute(foNs, QStringLiteral("margin-left"), mm(page.sideMarginMm()));
    xml.writeAttribute(foNs, QStringLiteral("margin-right"), mm(page.sideMarginMm()));
    xml.writeStartElement(styleNs, QStringLiteral("footer-style"));
    xml.writeEmptyElement(styleNs, QStringLiteral("header-footer-properties"));
    // No fixed height: the footer is as tall as its text needs, and the 5 mm margin keeps it clear
    // of the body above.
    xml.writeAttribute(foNs, QStringLiteral("min-height"), QStringLiteral("0mm"));
    xml.writeAttribute(foNs, QStringLiteral("margin-top"), QStringLiteral("5mm"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// "Page 1 of 2" with the word processor's fields for the page's number and
// the pages' count, in the order the sheet's language puts them.
void writePageOfPages(QXmlStreamWriter& xml)
{
    // The pattern is cut at its markers instead of being filled in, because fields are elements
    // and cannot go through `arg`. A translation has to keep both %1 and %2, in either order.
    const QString pattern = QCoreApplication::translate("Worksheet", "Page %1 of %2");
    const std::pair<qsizetype, QString> fields[]
        = {{pattern.indexOf(QStringLiteral("%1")), QStringLiteral("page-number")},
           {pattern.indexOf(QStringLiteral("%2")), QStringLiteral("page-count")}};
    // "Page %1 of %2" has its markers at 5 and 11: the pieces are "Page ", then the 11 - 5 - 2 = 4
    // characters " of " from 7 on, then nothing. If a language puts the count first, the two
    // fields swap and the same cuts hold.
    const bool inOrder = fields[0].first <= fields[1].first;
    const auto& first = fields[inOrder ? 0 : 1];
    const auto& second = fields[inOrder ? 1 : 0];
    writeText(xml, pattern.left(first.first));
    // The "1" is only the field's stored text; the word processor puts the real number in its
    // place when it lays out the pages.
    xml.writeTextElement(textNs, first.second, QStringLiteral("1"));
    writeText(xml, pattern.mid(first.first + 2, second.first - first.first - 2));
    xml.writeTextElement(textNs, second.second, QStringLiteral("1"));
    writeText(xml, pattern.mid(second.first + 2));
}

// Every page's footer: the title, the set's seed, the page's number of all.
void writeMasterPage(QXmlStreamWriter& xml, const WorksheetSettings& sheet)
{
    // The only master page, and the body names none, so every page takes its size and footer from
    // here.
    xml.writeStartElement(officeNs, QStringLiteral("master-styles"));
    xml.writeStartElement(styleNs, QStringLiteral("master-page"));
    xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Standard"));
    xml.writeAttribute(styleNs, QStringLiteral("page-layout-name"), QStringLiteral("Sheet"));
    xml.writeStartElement(styleNs, QStringLiteral("footer"));
    xml.writeStartElement(textNs, QStringLiteral("p"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), QStringLiteral("Footer"));
    writeText(xml, sheet.title);
    // Goes to the centre stop of the Footer style; the next tab goes to the right one.
    xml.writeEmptyElement(textNs, QStringLiteral("tab"));
    writeText(xml, setName(sheet));
    xml.writeEmptyElement(textNs, QStringLiteral("tab"));
    writePageOfPages(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

// One PageLayout serves both the footer's tab stops and the page's margins. The sections follow
// the order that ODF prescribes: font faces, common styles, automatic styles, master styles.
QByteArray stylesXml(const WorksheetSettings& sheet)
{
    const PageLayout page = pageLayout(sheet.paper);
    return xmlDocument(false, [&](QXmlStreamWriter& xml) {
        declareNamespaces(xml);
        xml.writeStartElement(officeNs, QStringLiteral("document-styles"));
        xml.writeAttribute(officeNs, QStringLiteral("version"), odfVersion);
        xml.writeStartElement(officeNs, QStringLiteral("font-face-decls"));
        xml.writeEmptyElement(styleNs, QStringLiteral("font-face"));
        xml.writeAttribute(styleNs, QStringLiteral("name"), QStringLiteral("Liberation Sans"));
        xml.writeAttribute(svgNs, QStringLiteral("font-family"), QStringLiteral("'Liberation Sans'"));
        xml.writeEndElement();
        writeCommonStyles(xml, page, sheet.language);
        writePageLayout(xml, page);
        writeMasterPage(xml, sheet);
        xml.writeEndElement();
    });
}

// The styles only the body uses: the key's first paragraph starts a page, and
// a picture sits in its line like a character, with no border or gap.
void writeAutomaticStyles(QXmlStreamWriter& xml)
{
    // These go into content.xml, while the common styles stand in styles.xml. KeyTitle names Title
    // as its parent across the two parts and so looks like the sheet's title, adding only the page
    // break.
    xml.writeStartElement(officeNs, QStringLiteral("automatic-styles"));
    writeStyle(xml, {QStringLiteral("KeyTitle"), QStringLiteral("paragraph"), QStringLiteral("Title")},
               QStringLiteral("paragraph-properties"), {{foNs, "break-before", QStringLiteral("page")}});
    // Filled and without an outline, since a stroke would add its own width to the length being
    // measured.
    const StyleName bar{QStringLiteral("CalibrationBar"), QStringLiteral("graphic"), {}};
    writeStyle(xml, bar, QStringLiteral("graphic-properties"),
               {{drawNs, "fill", QStringLiteral("solid")},
                {drawNs, "fill-color", QStringLiteral("#000000")},
                {drawNs, "stroke", QStringLiteral("none")},
                {styleNs, "vertical-pos", QStringLiteral("middle")},
                {styleNs, "vertical-rel", QStringLiteral("line")}});
    const StyleName picture{QStringLiteral("PictureFrame"), QStringLiteral("graphic"), {}};
    writeStyle(xml, picture, QStringLiteral("graphic-properties"),
               {{styleNs, "vertical-pos", QStringLiteral("top")},
                {styleNs, "vertical-rel", QStringLiteral("baseline")},
                {foNs, "border", QStringLiteral("none")},
                {foNs, "padding", QStringLiteral("0mm")}});
    xml.writeEndElement();
}

// A line's end in `text` does not start a new paragraph: writeText turns it into a line break, so
// instructions of several lines stay one paragraph with one space below.
void writeParagraph(QXmlStreamWriter& xml, const QString& style, const QString& text)
{
    xml.writeStartElement(textNs, QStringLiteral("p"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), style);
    writeText(xml, text);
    xml.writeEndElement();
}

// Differs from a paragraph in being a heading of level 1, which places it in the document's
// outline; the sheet's title and the key's are written this way.
void writeHeading(QXmlStreamWriter& xml, const QString& style, const QString& text)
{
    xml.writeStartElement(textNs, QStringLiteral("h"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), style);
    xml.writeAttribute(textNs, QStringLiteral("outline-level"), QStringLiteral("1"));
    writeText(xml, text);
    xml.writeEndElement();
}

void writeNameLine(QXmlStreamWriter& xml, const WorksheetSettings& sheet)
{
    // With neither line wanted, no paragraph is written, so that no empty one takes up room. The
    // tab further down is needed only to part the two.
    if (!sheet.nameLine && !sheet.dateLine)
        return;
    xml.writeStartElement(textNs, QStringLiteral("p"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), QStringLiteral("Name_20_Line"));
    if (sheet.nameLine)
        writeText(xml, QCoreApplication::translate("Worksheet", "Name: ______________________________"));
    if (sheet.nameLine && sheet.dateLine)
        xml.writeEmptyElement(textNs, QStringLiteral("tab"));
    if (sheet.dateLine)
        writeText(xml, QCoreApplication::translate("Worksheet", "Date: ______________"));
    xml.writeEndElement();
}

// A bar of known length drawn as a shape, and its label.
void writeCalibrationBar(QXmlStreamWriter& xml, Paper paper)
{
    // The bar's length and its label both come from the same paper, so that the label states the
    // length drawn. Anchored as a character, the bar stays in its own paragraph, above the label.
    xml.writeStartElement(textNs, QStringLiteral("p"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), QStringLiteral("Calibration"));
    xml.writeEmptyElement(drawNs, QStringLiteral("rect"));
    xml.writeAttribute(drawNs, QStringLiteral("style-name"), QStringLiteral("CalibrationBar"));
    xml.writeAttribute(drawNs, QStringLiteral("name"), QStringLiteral("Calibration bar"));
    xml.writeAttribute(textNs, QStringLiteral("anchor-type"), QStringLiteral("as-char"));
    xml.writeAttribute(svgNs, QStringLiteral("width"), mm(calibrationBarMm(paper)));
    xml.writeAttribute(svgNs, QStringLiteral("height"), QStringLiteral("2mm"));
    // Closes the paragraph: the bar is an empty element and has no end of its own to write.
    xml.writeEndElement();
    writeParagraph(xml, QStringLiteral("Calibration_20_Label"), calibrationBarLabel(paper));
}

// The picture at the size it prints, named by its question, its description
// for readers who cannot see it.
void writePicture(QXmlStreamWriter& xml, const QuizQuestion& question, int index)
{
    // The frame holds the image, then its title and description, in the order ODF asks for. The
    // frame sets the printed size in millimetres, so the PNG's number of pixels does not affect
    // it.
    xml.writeStartElement(textNs, QStringLiteral("p"));
    xml.writeAttribute(textNs, QStringLiteral("style-name"), QStringLiteral("Picture"));
    xml.writeStartElement(drawNs, QStringLiteral("frame"));
    xml.writeAttribute(drawNs, QStringLiteral("style-name"), QStringLiteral("PictureFrame"));
    xml.writeAttribute(drawNs, QStringLiteral("name"), question.name);
    xml.writeAttribute(textNs, QStringLiteral("anchor-type"), QStringLiteral("as-char"));
    xml.writeAttribute(svgNs, QStringLiteral("width"), mm(question.sizeMm.width()));
    xml.writeAttribute(svgNs, QStringLiteral("height"), mm(question.sizeMm.height()));
    xml.writeEmptyElement(drawNs, QStringLiteral("image"));
    // Relative to the package, and so the very name under which odtDocument adds the picture.
    xml.writeAttribute(xlinkNs, QStringLiteral("href"), picturePath(index));
    xml.writeAttribute(xlinkNs, QStringLiteral("type"), QStringLiteral("simple"));
    xml.writeAttribute(xlinkNs, QStringLiteral("show"), QStringLiteral("embed"));
    xml.writeAttribute(xlinkNs, QStringLiteral("actuate"), QStringLiteral("onLoad"));
    xml.writeTextElement(svgNs, QStringLiteral("title"), question.name);
    xml.writeTextElement(svgNs, QStringLiteral("desc"), question.altText);
    xml.writeEndElement();
    xml.writeEndElement();
}

// Index 0 gives "1. ". The text goes in last, so that a "%1" inside it stays as written instead of
// being taken for a marker.
QString numbered(int index, const QString& text)
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(text);
}

// A unit follows the blank after one space; without a unit the line ends with the blank.
QString answerLine(const QString& unit)
{
    return QCoreApplication::translate("Worksheet", "Answer: ________") + (unit.isEmpty() ? QString() : u' ' + unit);
}

// The index ties the parts together: it gives the exercise's number, its picture's path and, in
// writeKey, the number of its answer. All of them have to walk `questions` in the same order.
void writeExercises(QXmlStreamWriter& xml, const std::vector<QuizQuestion>& questions)
{
    for (int i = 0; i < static_cast<int>(questions.size()); ++i) {
        writeParagraph(xml, QStringLiteral("Exercise"), numbered(i, questions[i].question));
        writePicture(xml, questions[i], i);
        writeParagraph(xml, QStringLiteral("Answer_20_Line"), answerLine(questions[i].key.unit));
    }
}

// The heading's style starts a new page, so the answers can be taken off the exercises. The
// numbers come from `numbered`, as the exercises' do.
void writeKey(QXmlStreamWriter& xml, const std::vector<QuizQuestion>& questions)
{
    writeHeading(xml, QStringLiteral("KeyTitle"), QCoreApplication::translate("Worksheet", "Answer Key"));
    for (int i = 0; i < static_cast<int>(questions.size()); ++i)
        writeParagraph(xml, QStringLiteral("Key"), numbered(i, questions[i].keyText));
}

// The automatic styles come before the body, as ODF requires. Empty instructions are left out
// altogether, as a paragraph of theirs would still take up space.
QByteArray contentXml(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions)
{
    return xmlDocument(false, [&](QXmlStreamWriter& xml) {
        declareNamespaces(xml);
        xml.writeStartElement(officeNs, QStringLiteral("document-content"));
        xml.writeAttribute(officeNs, QStringLiteral("version"), odfVersion);
        writeAutomaticStyles(xml);
        xml.writeStartElement(officeNs, QStringLiteral("body"));
        xml.writeStartElement(officeNs, QStringLiteral("text"));
        writeHeading(xml, QStringLiteral("Title"), sheet.title);
        if (!sheet.instructions.isEmpty())
            writeParagraph(xml, QStringLiteral("Instructions"), sheet.instructions);
        writeNameLine(xml, sheet);
        writeCalibrationBar(xml, sheet.paper);
        writeExercises(xml, questions);
        writeKey(xml, questions);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

void writeManifestEntry(QXmlStreamWriter& xml, const QString& path, const QString& mediaType)
{
    xml.writeEmptyElement(manifestNs, QStringLiteral("file-entry"));
    xml.writeAttribute(manifestNs, QStringLiteral("full-path"), path);
    // Only the package's root entry states the version; the entries for single files carry just a
    // path and a type.
    if (path == QLatin1String("/"))
        xml.writeAttribute(manifestNs, QStringLiteral("version"), odfVersion);
    xml.writeAttribute(manifestNs, QStringLiteral("media-type"), mediaType);
}

// Has to list what odtDocument puts into the archive, path for path, so a new part needs an entry
// here as well. The `mimetype` entry and the manifest itself are not listed.
QByteArray manifestXml(int pictureCount)
{
    return xmlDocument(false, [&](QXmlStreamWriter& xml) {
        xml.writeNamespace(manifestNs, QStringLiteral("manifest"));
        xml.writeStartElement(manifestNs, QStringLiteral("manifest"));
        xml.writeAttribute(manifestNs, QStringLiteral("version"), odfVersion);
        writeManifestEntry(xml, QStringLiteral("/"), odtMediaType);
        writeManifestEntry(xml, QStringLiteral("content.xml"), QStringLiteral("text/xml"));
        writeManifestEntry(xml, QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
        for (int i = 0; i < pictureCount; ++i)
            writeManifestEntry(xml, picturePath(i), QStringLiteral("image/png"));
        xml.writeEndElement();
    });
}

} // namespace

QByteArray odtDocument(const WorksheetSettings& sheet, const std::vector<QuizQuestion>& questions, QString* error)
{
    // Encoded before anything is written, so that a picture that fails ends the work early. Fewer
    // pictures than questions is the sign of failure; `error` was handed on for the message.
    const std::vector<QByteArray> pngs = questionPngs(questions, error);
    if (pngs.size() != questions.size())
        return {};
    ZipArchive archive;
    const int count = static_cast<int>(questions.size());
    // A reader knows the file by its first entry, which must be stored as it is.
    bool added = archive.add(QStringLiteral("mimetype"), odtMediaType.toLatin1(), ZipArchive::Compression::Store) &&
                 archive.addMade(QStringLiteral("content.xml"), contentXml(sheet, questions), unwritableXmlText()) &&
                 archive.addMade(QStringLiteral("styles.xml"), stylesXml(sheet), unwritableXmlText()) &&
                 archive.add(QStringLiteral("META-INF/manifest.xml"), manifestXml(count));
    // `added` carries the first failure onward: once it is false, no further entry is tried. The
    // pictures are stored without compression, since PNG data is compressed already.
    for (int i = 0; added && i < count; ++i)
        added = archive.addMade(picturePath(i), pngs[i], unencodablePictureText(),
                                ZipArchive::Compression::Store);
    // The archive is finished only when every entry went in, so a half-filled package is never
    // returned. An empty result, whether from a failed entry or from finishing, takes its message
    // from the archive; `error` has to point to a string.
    const QByteArray bytes = added ? archive.finish() : QByteArray();
    if (bytes.isEmpty())
        *error = archive.error();
    return bytes;
}
