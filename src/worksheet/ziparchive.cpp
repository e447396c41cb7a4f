/*
 * Builds a zip archive with libzip over a memory source instead of a file. The constructor opens
 * it, add() queues entries, and finish() closes the archive and copies the result out of the
 * source. A null m_archive, after a failed opening or a successful close, makes add() and finish()
 * return at once without touching m_error.
 */
#include "ziparchive.h"

#include <zip.h>

namespace {

QString errorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

ZipArchive::ZipArchive()
{
    zip_error_t error;
    zip_error_init(&error);
    m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (m_source) {
        // Kept past the archive's close, which would otherwise free it with
        // the bytes the archive was written into.
        zip_source_keep(m_source);
        m_archive = zip_open_from_source(m_source, ZIP_TRUNCATE, &error);
    }
    if (!m_archive)
        m_error = errorText(&error);
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive()
{
    // Still set when finish() was not called or its close failed; discarding drops the queued
    // entries unwritten.
    if (m_archive)
        zip_discard(m_archive);
    if (m_source)
        zip_source_free(m_source);
}

bool ZipArchive::add(const QString& name, const QByteArray& bytes, Compression compression)
{
    if (!m_archive)
        return false;
    // The stored QByteArray shares the caller's data and keeps it alive, since libzip is given
    // only a pointer (the final 0 means it will not free it).
    const QByteArray& kept = m_entries.emplace_back(bytes);
    zip_source_t* entry = zip_source_buffer(m_archive, kept.constData(), kept.size(), 0);
    const zip_int64_t index =
        entry ? zip_file_add(m_archive, name.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // zip_file_add takes ownership of the source only on success.
        if (entry)
            zip_source_free(entry);
        m_error = QString::fromUtf8(zip_strerror(m_archive));
        return false;
    }
    if (compression == Compression::Store && zip_set_file_compression(m_archive, index, ZIP_CM_STORE, 0) < 0) {
        m_error = QString::fromUtf8(zip_strerror(m_archive));
        return false;
    }
    return true;
}

bool ZipArchive::addMade(const QString& name, const QByteArray& bytes, const QString& why, Compression compression)
{
    if (bytes.isEmpty()) {
        m_error = why;
        return false;
    }
    return add(name, bytes, compression);
}

QByteArray ZipArchive::finish()
{
    if (!m_archive)
        return {};
    if (zip_close(m_archive) < 0) {
        m_error = QString::fromUtf8(zip_strerror(m_archive));
        return {};
    }
    // A successful zip_close has freed the handle, so the destructor must not discard it.
    m_archive = nullptr;
    m_entries.clear();

    zip_stat_t stat;
    if (zip_source_stat(m_source, &stat) < 0 || zip_source_open(m_source) < 0) {
        m_error = errorText(zip_source_error(m_source));
        return {};
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(m_source, bytes.data(), stat.size);
    zip_source_close(m_source);
    // Catches both a failed read (-1) and a short one.
    if (read != static_cast<zip_int64_t>(stat.size)) {
        m_error = errorText(zip_source_error(m_source));
        return {};
    }
    return bytes;
}
