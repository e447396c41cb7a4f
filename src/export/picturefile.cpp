#include "picturefile.h"

#include "safefile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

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
