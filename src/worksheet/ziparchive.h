#pragma once

#include <QByteArray>
#include <QString>

#include <list>

struct zip;
struct zip_source;

// A zip archive built in memory, so that nothing reaches the disk until the
// whole archive is made. Entries keep the order they are added in.
class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    enum class Compression { Deflate, Store };
    // Adds `bytes` as the entry `name`; false (and error() says why) if it
    // cannot.
    bool add(const QString& name, const QByteArray& bytes, Compression compression = Compression::Deflate);
    // The whole archive's bytes, or empty with error() set. The archive takes
    // no entries afterwards.
    QByteArray finish();
    QString error() const { return m_error; }

    // Adds a part that a writer made, which is empty when it could not be
    // made: false, with `why` as the error, for an empty one.
    bool addMade(const QString& name, const QByteArray& bytes, const QString& why,
                 Compression compression = Compression::Deflate);

private:
    zip_source* m_source = nullptr;
    zip* m_archive = nullptr;
    // libzip reads the entries' bytes only when the archive is closed.
    std::list<QByteArray> m_entries;
    QString m_error;
};
