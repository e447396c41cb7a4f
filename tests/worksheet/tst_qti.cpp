#include "quizfixtures.h"
#include "zipentries.h"
#include "export/pngencoder.h"
#include "worksheet/qtipackage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

// Runs xmllint on `files` against `schema` (from the schema folder); its
// complaints, empty when every file is valid.
QString schemaComplaints(const QString& schema, const QStringList& files)
{
    QProcess xmllint;
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"),
                  QStringList{QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                              QStringLiteral(PONDARIL_SCHEMA_DIR "/") + schema} +
                      files);
    if (!xmllint.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish: ") + xmllint.errorString();
    const QString output = QString::fromLocal8Bit(xmllint.readAll());
    return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0 ? QString() : output;
}

std::vector<ZipEntry> packageEntries(const QString& title, const std::vector<QuizQuestion>& questions)
{
    QString error;
    const QByteArray package = qtiPackage(title, questions, &error);
    return error.isEmpty() ? zipEntries(package) : std::vector<ZipEntry>();
}

} // namespace

class QtiTest : public QObject {
    Q_OBJECT
private slots:
    void itemsAndManifestAreValid();
    void manifestListsEveryFile();
    void itemsCarryValueAndTolerance();
    void picturesAreTheExercisePngs();
};

void QtiTest::itemsAndManifestAreValid()
{
    const auto entries = packageEntries(QStringLiteral("Year 7 & <8>"), fixtureQuestions());
    QVERIFY(!entries.empty());
    QTemporaryDir folder;
    QStringList items;
    for (const ZipEntry& entry : entries) {
        QVERIFY2(!entry.name.contains(QStringLiteral("..")) && !entry.name.startsWith(QLatin1Char('/')),
                 qPrintable(entry.name));
        const QString path = folder.filePath(entry.name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.bytes);
        if (entry.name.endsWith(QStringLiteral(".xml")) && entry.name != QLatin1String("imsmanifest.xml"))
            items << path;
    }
    QCOMPARE(items.size(), 3);
    const QString itemComplaints = schemaComplaints(QStringLiteral("qtiv2p1/imsqti_v2p1.xsd"), items);
    QVERIFY2(itemComplaints.isEmpty(), qPrintable(itemComplaints));
    const QString manifestComplaints =
        schemaComplaints(QStringLiteral("imscp_v1p1.xsd"), {folder.filePath(QStringLiteral("imsmanifest.xml"))});
    QVERIFY2(manifestComplaints.isEmpty(), qPrintable(manifestComplaints));
}

void QtiTest::manifestListsEveryFile()
{
    const QString title = QStringLiteral("Year 7 & <8>");
    const auto entries = packageEntries(title, fixtureQuestions());
    const ZipEntry* manifestEntry = findEntry(entries, QStringLiteral("imsmanifest.xml"));
    QVERIFY(manifestEntry);
    const auto manifest = parseXml(manifestEntry->bytes);
    QVERIFY(manifest);
    QCOMPARE(manifest->textAt(QStringLiteral("manifest/metadata/lom/general/title/langstring")), title);

    std::set<QString> listed;
    const auto resources = manifest->all(QStringLiteral("resource"));
    QCOMPARE(resources.size(), std::size_t(3));
    for (const XmlNode* resource : resources) {
        QCOMPARE(resource->attribute(QStringLiteral("type")), QStringLiteral("imsqti_item_xmlv2p1"));
        const QString item = resource->attribute(QStringLiteral("href"));
        const ZipEntry* itemEntry = findEntry(entries, item);
        QVERIFY2(itemEntry, qPrintable(item));
        // The item's picture is among the resource's files.
        const auto parsed = parseXml(itemEntry->bytes);
        QVERIFY(parsed);
        const QString picture = parsed->all(QStringLiteral("img")).at(0)->attribute(QStringLiteral("src"));
        std::set<QString> files;
        for (const XmlNode* file : resource->all(QStringLiteral("file")))
            files.insert(file->attribute(QStringLiteral("href")));
        QCOMPARE(files, (std::set<QString>{item, picture}));
        listed.insert(files.begin(), files.end());
    }
    std::set<QString> archived;
    for (const ZipEntry& entry : entries)
        archived.insert(entry.name);
    archived.erase(QStringLiteral("imsmanifest.xml"));
    QCOMPARE(archived, listed);
}

void QtiTest::itemsCarryValueAndTolerance()
{
    const auto questions = fixtureQuestions();
    const auto entries = packageEntries(QStringLiteral("Set"), questions);
    const QStringList values{QStringLiteral("7.35"), QStringLiteral("32.9"), QStringLiteral("12")};
    const QStringList tolerances{QStringLiteral("0.05 0.05"), QStringLiteral("0.1 0.1"), QStringLiteral("0.5 0.5")};
    for (int i = 0; i < 3; ++i) {
        const ZipEntry* entry = findEntry(entries, qtiItemFileName(i));
        QVERIFY(entry);
        const auto parsed = parseXml(entry->bytes);
        QVERIFY(parsed);
        const XmlNode* item = parsed->child(QStringLiteral("assessmentItem"));
        QCOMPARE(item->attribute(QStringLiteral("title")), questions[i].name);
        const XmlNode* declaration = item->child(QStringLiteral("responseDeclaration"));
        QCOMPARE(declaration->attribute(QStringLiteral("baseType")), QStringLiteral("float"));
        QCOMPARE(declaration->textAt(QStringLiteral("correctResponse/value")), values[i]);

        const auto interactions = item->all(QStringLiteral("textEntryInteraction"));
        QCOMPARE(interactions.size(), std::size_t(1));
        QCOMPARE(interactions[0]->attribute(QStringLiteral("responseIdentifier")),
                 declaration->attribute(QStringLiteral("identifier")));
        const auto equal = item->all(QStringLiteral("equal"));
        QCOMPARE(equal.size(), std::size_t(1));
        QCOMPARE(equal[0]->attribute(QStringLiteral("toleranceMode")), QStringLiteral("absolute"));
        QCOMPARE(equal[0]->attribute(QStringLiteral("tolerance")), tolerances[i]);
        QCOMPARE(item->all(QStringLiteral("img")).at(0)->attribute(QStringLiteral("alt")), questions[i].altText);
    }
}

void QtiTest::picturesAreTheExercisePngs()
{
    const auto questions = fixtureQuestions();
    const auto pictures = fixturePictures();
    const auto entries = packageEntries(QStringLiteral("Set"), questions);
    for (int i = 0; i < 3; ++i) {
        const auto item = parseXml(findEntry(entries, qtiItemFileName(i))->bytes);
        QVERIFY(item);
        const QString src = item->all(QStringLiteral("img")).at(0)->attribute(QStringLiteral("src"));
        const ZipEntry* picture = findEntry(entries, src);
        QVERIFY(picture);
        QCOMPARE(picture->bytes, questions[i].png);
        const QImage decoded = QImage::fromData(picture->bytes);
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), pictures[i]);
        QCOMPARE(decoded.dotsPerMeterX(), pictures[i].dotsPerMeterX());
    }
}

int runQtiTests(int argc, char** argv)
{
    QtiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qti.moc"
