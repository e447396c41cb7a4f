#include "../common/specialfiles.h"
#include "export/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <optional>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

namespace {

// Content of `size` bytes that no earlier content matches by chance.
QByteArray newContent(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

bool makeSocket(const QString& path)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (descriptor < 0 || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(descriptor);
    return bound;
}

// A writer such as Qt's PDF writer: it writes its content in pieces and
// never looks at a write's result.
QString carelessWriter(QIODevice& device, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024)
        device.write(bytes.mid(at, 64 * 1024));
    return {};
}

enum class Fill { FullDisk, SizeLimit };
enum class Writer { Bytes, Careless, CarelessInOnePiece };

} // namespace

Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Writer)

// The file writer behind every file the program writes: what becomes of the
// file a path points to, whatever kind of file that is, and of the earlier
// file when a write fails.
class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void replacesTheFileTheLinksLeadTo_data();
    void replacesTheFileTheLinksLeadTo();
    void followsALinkAsTheSystemDoes_data();
    void followsALinkAsTheSystemDoes();
    void keepsTheEarlierModeAndOwner_data();
    void keepsTheEarlierModeAndOwner();
    void writesADeviceInPlace_data();
    void writesADeviceInPlace();
    void writesToAPipesReader();
    void refusesWhatTakesNoFile_data();
    void refusesWhatTakesNoFile();
    void writesTheStandardOutput();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
};

void TestSafeFile::replacesTheFileTheLinksLeadTo_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QString>("file");
    // Each link leads to the next, the last to `file`; the path written is
    // the first link's, or the file's when there is none.
    QTest::newRow("a new file") << QStringList() << false << "sheet.pdf";
    QTest::newRow("an earlier file") << QStringList() << true << "sheet.pdf";
    QTest::newRow("a link to a file") << QStringList{"link.pdf"} << true << "sheet.pdf";
    QTest::newRow("a link into another folder") << QStringList{"link.pdf"} << true << "other/sheet.pdf";
    QTest::newRow("a link to a link to a file") << QStringList{"first.pdf", "second.pdf"} << true << "sheet.pdf";
    QTest::newRow("a link to no file yet") << QStringList{"link.pdf"} << false << "sheet.pdf";
}

// The file that the links lead to holds the new content; every link stays,
// leading where it led, and nothing else is left in the folders.
void TestSafeFile::replacesTheFileTheLinksLeadTo()
{
    const QTemporaryDir folder;
    QFETCH(QStringList, links);
    QFETCH(bool, earlier);
    QFETCH(QString, file);
    QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(file)).path()));
    if (earlier)
        writeFile(folder.filePath(file), "the earlier file, longer than the new one is");
    for (int i = 0; i < links.size(); ++i) {
        // Relative, as `ln -s` makes them: they lead from the link's folder.
        const QString next = i + 1 < links.size() ? links[i + 1] : file;
        QVERIFY(QFile::link(next, folder.filePath(links[i])));
    }
    const QStringList before = entries(folder.path());
    const QByteArray content = newContent(5000);

    QCOMPARE(saveBytes(content, folder.filePath(links.isEmpty() ? file : links.first())), QString());
    QCOMPARE(contents(folder.filePath(file)), content);
    QCOMPARE(fileKind(folder.filePath(file)), mode_t(S_IFREG));
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(fileKind(folder.filePath(links[i])), mode_t(S_IFLNK));
        QCOMPARE(QFile::symLinkTarget(folder.filePath(links[i])),
                 QFileInfo(folder.filePath(i + 1 < links.size() ? links[i + 1] : file)).absoluteFilePath());
    }
    QStringList after = entries(folder.path());
    if (!earlier && !file.contains(u'/'))
        after.removeOne(file);
    QCOMPARE(after, before);
    if (file.contains(u'/'))
        QCOMPARE(entries(QFileInfo(folder.filePath(file)).path()), QStringList{QFileInfo(file).fileName()});
}

void TestSafeFile::followsALinkAsTheSystemDoes_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::newRow("to an earlier file") << true;
    QTest::newRow("to no file yet") << false;
}

// A link in a linked folder leading to "../sheet.pdf" leads out of the
// folder linked to, as the shell's `echo > link` would take it, not out of
// the folder of the link's name.
void TestSafeFile::followsALinkAsTheSystemDoes()
{
    QFETCH(bool, earlier);
    const QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("real/sub"))));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("real/sub")), folder.filePath(QStringLiteral("alias"))));
    QVERIFY(QFile::link(QStringLiteral("../sheet.pdf"), folder.filePath(QStringLiteral("alias/link.pdf"))));
    const QString file = folder.filePath(QStringLiteral("real/sheet.pdf"));
    if (earlier)
        writeFile(file, "the earlier sheet");

    QCOMPARE(saveBytes("the new sheet", folder.filePath(QStringLiteral("alias/link.pdf"))), QString());
    QCOMPARE(contents(file), QByteArray("the new sheet"));
    QCOMPARE(entries(folder.path()), (QStringList{QStringLiteral("alias"), QStringLiteral("real")}));
    QCOMPARE(fileKind(folder.filePath(QStringLiteral("real/sub/link.pdf"))), mode_t(S_IFLNK));
}

void TestSafeFile::keepsTheEarlierModeAndOwner_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("givenAway");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("private") << 0600u << false << false;
    QTest::newRow("readable by all") << 0644u << false << false;
    QTest::newRow("executable") << 0755u << false << false;
    QTest::newRow("read-only, through a link") << 0440u << false << true;
    // The set-group-id bit is one that a change of owner clears.
    QTest::newRow("another's, set-group-id") << 02750u << true << false;
    QTest::newRow("another's, through a link") << 0640u << true << true;
}

// A replaced file is a new file (not the earlier one written over) with the
// earlier one's mode, and its owner and group where the user may give them.
void TestSafeFile::keepsTheEarlierModeAndOwner()
{
    const QTemporaryDir folder;
    QFETCH(uint, mode);
    QFETCH(bool, givenAway);
    QFETCH(bool, throughLink);
    if (givenAway && geteuid() != 0)
        QSKIP("Only root may give a file to another user");
    const QString file = folder.filePath(QStringLiteral("bank.xml"));
    writeFile(file, "the earlier bank");
    const uid_t owner = givenAway ? 65534 : geteuid();
    const gid_t group = givenAway ? 65534 : getegid();
    QCOMPARE(chown(QFile::encodeName(file).constData(), owner, group), 0);
    QCOMPARE(chmod(QFile::encodeName(file).constData(), mode), 0);
    const ino_t earlierInode = fileStatus(file).st_ino;
    const QString written = throughLink ? folder.filePath(QStringLiteral("link.xml")) : file;
    if (throughLink)
        QVERIFY(QFile::link(file, written));

    QCOMPARE(saveBytes("the new bank", written), QString());
    QCOMPARE(contents(file), QByteArray("the new bank"));
    const struct stat now = fileStatus(file);
    QVERIFY(now.st_ino != earlierInode);
    QCOMPARE(now.st_mode & 07777, mode);
    QCOMPARE(now.st_uid, owner);
    QCOMPARE(now.st_gid, group);
}

void TestSafeFile::writesADeviceInPlace_data()
{
    QTest::addColumn<unsigned>("device");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a device that takes everything") << nullDevice << false << "";
    QTest::newRow("a link to it") << nullDevice << true << "";
    QTest::newRow("a device that is always full") << fullDevice << false << "No space left on device";
    QTest::newRow("a link to a full device") << fullDevice << true << "No space left on device";
}

// A device node, a private one of the memory driver's, is written as it is,
// whether it takes the file or fails: it stays the same device.
void TestSafeFile::writesADeviceInPlace()
{
    const QTemporaryDir folder;
    QFETCH(unsigned, device);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    const QString node = folder.filePath(QStringLiteral("device"));
    if (!makeDeviceNode(node, device))
        QSKIP("This process may not make a device node");
    const QString written = throughLink ? folder.filePath(QStringLiteral("link.odt")) : node;
    if (throughLink)
        QVERIFY(QFile::link(node, written));

    const QString result = saveBytes(newContent(300000), written);
    QVERIFY2(reason.isEmpty() ? result.isEmpty() : result.contains(reason), qPrintable(result));
    QCOMPARE(fileKind(node), mode_t(S_IFCHR));
    QCOMPARE(fileStatus(node).st_rdev, makedev(memoryDriver, device));
    if (throughLink)
        QCOMPARE(fileKind(written), mode_t(S_IFLNK));
    QCOMPARE(entries(folder.path()).size(), throughLink ? 2 : 1);
}

// A pipe is written in place to the program reading it, the whole content
// however many times the pipe fills.
void TestSafeFile::writesToAPipesReader()
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    QVERIFY(makeFifo(fifo));
    // The reader is there before the writer opens the pipe.
    const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    std::atomic<bool> written = false;
    QByteArray received;
    std::thread reading([&] {
        char block[4096];
        for (;;) {
            const ssize_t count = read(reader, block, sizeof block);
            if (count > 0)
                received.append(block, count);
            else if (written && count == 0)
                return;
            else
                usleep(1000);
        }
    });
    const QByteArray content = newContent(1 << 20);
    const QString result = saveBytes(content, fifo);
    written = true;
    reading.join();
    close(reader);
    QCOMPARE(result, QString());
    QCOMPARE(received.size(), content.size());
    QVERIFY(received == content);
    QCOMPARE(fileKind(fifo), mode_t(S_IFIFO));
}

void TestSafeFile::refusesWhatTakesNoFile_data()
{
    QTest::addColumn<mode_t>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pipe that nothing reads") << mode_t(S_IFIFO) << "No program is reading from the pipe";
    QTest::newRow("a socket") << mode_t(S_IFSOCK) << "It is a socket, which takes no file";
    QTest::newRow("a folder") << mode_t(S_IFDIR) << "Is a directory";
}

// Refused at once, with the reason, and left as it was.
void TestSafeFile::refusesWhatTakesNoFile()
{
    const QTemporaryDir folder;
    QFETCH(mode_t, kind);
    QFETCH(QString, reason);
    const QString target = folder.filePath(QStringLiteral("quiz.zip"));
    switch (kind) {
    case S_IFIFO:
        QVERIFY(makeFifo(target));
        break;
    case S_IFSOCK:
        QVERIFY(makeSocket(target));
        break;
    default:
        QVERIFY(QDir().mkpath(target + QStringLiteral("/kept")));
    }
    QCOMPARE(saveBytes("a package", target), reason);
    QCOMPARE(fileKind(target), kind);
    QCOMPARE(entries(folder.path()), QStringList{QStringLiteral("quiz.zip")});
    if (kind == S_IFDIR)
        QCOMPARE(entries(target), QStringList{QStringLiteral("kept")});
}

// "-" writes to the standard output as it is, here a file; a path to the
// file the standard output is open on names it too.
void TestSafeFile::writesTheStandardOutput()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("output"));
    const int output = open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(output >= 0);
    std::fflush(stdout);
    const int kept = dup(STDOUT_FILENO);
    dup2(output, STDOUT_FILENO);
    close(output);
    const QString result = saveBytes("a bank on the standard output", QStringLiteral("-"));
    const bool dashIsOutput = isStandardOutput(QStringLiteral("-"));
    const bool fileIsOutput = isStandardOutput(file);
    const bool otherIsOutput = isStandardOutput(folder.path());
    dup2(kept, STDOUT_FILENO);
    close(kept);

    QCOMPARE(result, QString());
    QCOMPARE(contents(file), QByteArray("a bank on the standard output"));
    QVERIFY(dashIsOutput);
    QVERIFY(fileIsOutput);
    QVERIFY(!otherIsOutput);
}

void TestSafeFile::failedWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("reason");
    const std::pair<const char*, Writer> writers[] = {
        {"bytes", Writer::Bytes},
        {"a writer that ignores the writes' results", Writer::Careless},
        {"the same, in one short write", Writer::CarelessInOnePiece},
    };
    for (const auto& [name, writer] : writers) {
        QTest::addRow("full disk, %s", name) << Fill::FullDisk << writer << "No space left on device";
        QTest::addRow("file size limit, %s", name) << Fill::SizeLimit << writer << "File too large";
    }
}

// A write that fails part way, on a full disk or past the size a file may
// grow to, fails the whole with the system's reason, even when the content's
// writer did not look; the earlier file stays whole and nothing is left.
void TestSafeFile::failedWriteKeepsTheEarlierFile()
{
    const QTemporaryDir folder;
    QFETCH(Fill, fill);
    QFETCH(Writer, writer);
    QFETCH(QString, reason);
    const QString diskFolder = folder.filePath(QStringLiteral("disk"));
    const SmallDisk disk(diskFolder, 1 << 20);
    if (fill == Fill::FullDisk && !disk.mounted())
        QSKIP("This process may not mount a small disk");
    const QString file = QDir(diskFolder).filePath(QStringLiteral("sheet.pdf"));
    const QByteArray earlier = "the earlier sheet";
    writeFile(file, earlier);
    if (fill == Fill::FullDisk)
        QVERIFY(disk.fill(QStringLiteral("filler")));
    const QStringList before = entries(diskFolder);
    const QByteArray content = newContent(3 << 20);

    QString result;
    {
        std::optional<FileSizeLimit> limit;
        if (fill == Fill::SizeLimit)
            limit.emplace(64 * 1024);
        switch (writer) {
        case Writer::Bytes:
            result = saveBytes(content, file);
            break;
        case Writer::Careless:
            result = saveFile(file, [&](QIODevice& device) { return carelessWriter(device, content); });
            break;
        case Writer::CarelessInOnePiece:
            result = saveFile(file, [&](QIODevice& device) {
                device.write(content);
                return QString();
            });
            break;
        }
    }
    QVERIFY2(result.contains(reason), qPrintable(result));
    QCOMPARE(contents(file), earlier);
    QCOMPARE(entries(diskFolder), before);
}

QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
