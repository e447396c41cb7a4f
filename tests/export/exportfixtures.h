#pragma once

#include "canvas/canvas.h"
#include "controls/timage.h"
#include "export/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <QMetaType>

#include <memory>

Q_DECLARE_METATYPE(TRect)

// A clipboard that records what it is given and can be made to refuse.
struct FakeClipboard : ClipboardSink {
    bool setPicture(const QImage& picture) override
    {
        ++calls;
        if (refuse)
            return false;
        held = picture.copy();
        heldText.clear();
        return true;
    }

    bool setText(const QString& text) override
    {
        ++calls;
        if (refuse)
            return false;
        held = QImage();
        heldText = text;
        return true;
    }

    bool refuse = false;
    int calls = 0;
    QImage held;
    QString heldText;
};

// Every pixel has a colour of its own, and none is white, so that a copy from
// the wrong place or a white margin shows (images up to 1024 x 1024).
inline QImage patterned(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 2)));
    return image;
}

// Gives `image` a patterned bitmap of its own size.
inline void fillWithPattern(TImage* image)
{
    image->setBitmap(std::make_unique<TBitmap>(patterned(image->width(), image->height())));
}

// The rectangle (left, top, width, height) of `source`, white where it lies
// outside the source.
inline QImage expectedCopy(const QImage& source, int left, int top, int width, int height)
{
    QImage expected(width, height, QImage::Format_RGB32);
    expected.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (source.valid(left + x, top + y))
                expected.setPixel(x, y, source.pixel(left + x, top + y));
    return expected;
}

// What the desktop clipboard offers as a picture, as RGB32 (null if none).
inline QImage clipboardPicture()
{
    const QImage image = QGuiApplication::clipboard()->image();
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Puts text on the desktop clipboard, as another program might have.
inline void putEarlierContent()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
}

// The clipboard holds nothing of its earlier content and no picture.
inline bool clipboardEmptied()
{
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    return !held || (!held->hasImage() && !held->hasText());
}
