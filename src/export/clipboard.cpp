#include "clipboard.h"

#include "pngencoder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <optional>

namespace {

const QString qtImageType = QStringLiteral("application/x-qt-image");
const QString pngType = QStringLiteral("image/png");
const QString bmpType = QStringLiteral("image/bmp");

// One picture, each of its formats encoded when a client first asks for it
// and kept for the next paste: most copies are never pasted, and encoding up
// front would slow every copy down. Other programs are offered PNG and BMP,
// which carry the picture whole at any size; listing Qt's own image type would
// have Qt offer every format it can write, icons (256 pixels at most) among
// them. The program's own reads still get the image.
class PictureMimeData : public QMimeData {
public:
    explicit PictureMimeData(const QImage& picture) : m_picture(picture) {}

    QStringList formats() const override { return {pngType, bmpType}; }
    bool hasFormat(const QString& mimeType) const override
    {
        return mimeType == qtImageType || formats().contains(mimeType);
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        if (mimeType == qtImageType)
            return m_picture;
        if (mimeType == pngType)
            return kept(m_png, [this] { return encodePng(m_picture); });
        if (mimeType == bmpType)
            return kept(m_bmp, [this] { return qtEncoded(m_picture, "BMP"); });
        return {};
    }

private:
    template <typename Encode>
    static const QByteArray& kept(std::optional<QByteArray>& bytes, Encode encode)
    {
        if (!bytes)
            bytes = encode();
        return *bytes;
    }

    QImage m_picture;
    mutable std::optional<QByteArray> m_png;
    mutable std::optional<QByteArray> m_bmp;
};

} // namespace

bool QtClipboard::setPicture(const QImage& picture)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (picture.isNull()) {
        clipboard->clear();
        const QMimeData* held = clipboard->mimeData();
        return !held || !held->hasImage();
    }
    auto* data = new PictureMimeData(picture);
    clipboard->setMimeData(data);
    // Reading the content back asks the platform who owns the clipboard now (on
    // X11 a round trip to the server): our data only if we took it.
    return clipboard->mimeData() == data;
}

bool QtClipboard::setText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data);
    return clipboard->mimeData() == data;
}

ClipboardSink& systemClipboard()
{
    static QtClipboard clipboard;
    return clipboard;
}
