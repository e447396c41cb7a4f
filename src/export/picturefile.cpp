#include "picturefile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

QString pngFileName(const QString& path)
{
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".png");
}

QString savePng(const QImage& picture, const QString& path)
{
    // Encoded in memory first: a picture that cannot be encoded never touches
    // the file system.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        return writer.errorString();

    return saveBytes(bytes, path);
}

QString saveBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    // Unbuffered, so that a failed write reports the system's reason (a full
    // disk, say) rather than failing later, unexplained, in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A short write is retried for the rest: the system gives its reason only
    // for a write that writes nothing.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += count;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
