#pragma once

#include <QByteArray>
#include <QString>

#include <zip.h>

#include <vector>

// One entry of a zip archive as it is stored.
struct ZipEntry {
    QString name;
    QByteArray bytes;
    bool stored = false; // not compressed
};

// The entries of the archive `archive` in their order in it; empty when it is
// not a readable zip.
inline std::vector<ZipEntry> zipEntries(const QByteArray& archive)
{
    std::vector<ZipEntry> entries;
    zip_source_t* source = zip_source_buffer_create(archive.constData(), archive.size(), 0, nullptr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr;
    if (!zip) {
        if (source)
            zip_source_free(source);
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_stat_index(zip, i, 0, &stat) == 0 ? zip_fopen_index(zip, i, 0) : nullptr;
        if (!file)
            break;
        ZipEntry entry{QString::fromUtf8(stat.name), QByteArray(static_cast<qsizetype>(stat.size), Qt::Uninitialized),
                       stat.comp_method == ZIP_CM_STORE};
        const zip_int64_t read = zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size))
            break;
        entries.push_back(std::move(entry));
    }
    zip_close(zip);
    return entries;
}

inline const ZipEntry* findEntry(const std::vector<ZipEntry>& entries, const QString& name)
{
    for (const ZipEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}
