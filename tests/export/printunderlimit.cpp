// Copies the cylinder for print with its numbers in a 999-point font, under an
// address-space limit of 64 MB above what the same copy in the default font
// took (with the argument "tight", a few hundred kilobytes). Prints the copy's
// size and how many of its pixels are in the numbers' colour and ends with
// status 0 when the copy was made; else prints why not, with status 1 when the
// copier refused it.
#include "exportfixtures.h"
#include "canvas/textmeasure.h"
#include "cylinder/cylinderpage.h"
#include "app/program.h"
#include "export/picturecopier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QThreadPool>

#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr TColor numberInk = 0x00FF00;
constexpr rlim_t headroom = 64 << 20;

// The process's address space now, in bytes (0 if unknown).
rlim_t addressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("VmSize:\\s*(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return size.hasMatch() ? size.captured(1).toULongLong() * 1024 : 0;
}

void setNumberFont(CylinderPage& page, TextMeasure& fsize, TFont font)
{
    font.Color = numberInk;
    page.Font1 = font;
    page.minim()->Canvas().Font = font;
    fsize.setFont(font);
    page.cdrawbt()->click();
}

// Qt's painter spreads a large fill over the global pool of threads, started
// on first use; each thread's stack is address space, and a thread that
// cannot be made under the limit leaves the fill waiting for ever. The pool
// is held to one thread, kept for good and started here, before the limit,
// so that the limit bounds what the huge font's drawing takes.
void startPainterThreads()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // Tall enough for the painter to share its rows out, small enough to
    // leave no room behind that the tight limit would count on.
    QImage scratch(200, 200, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QPainterPath disc;
    disc.addEllipse(0, 0, 200, 200);
    painter.fillPath(disc, Qt::black);
}

int inkPixels(const QImage& copy)
{
    int count = 0;
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x)
            count += (copy.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does: a freed print bitmap goes back to the system
    // rather than stay on the heap, where a copy under the limit could take it.
    keepLargeBlocksMapped();
    // One heap for every thread: where a block cannot be mapped, malloc tries
    // another thread's heap, whose space was reserved before the limit, and a
    // copy under the limit would find room there or not as the threads ran.
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
    QApplication app(argc, argv);
    TextMeasure fsize;
    CylinderPage page(fsize);
    FakeClipboard clipboard;
    // The first copy's copier keeps its print bitmap; with "tight", the copy
    // under the limit is made by a second copier, which must find the memory
    // for a print bitmap of its own.
    PictureCopier first(clipboard);
    PictureCopier second(clipboard);
    QString error;
    first.showError = second.showError = [&](const QString& message) { error = message; };
    const auto copyForPrint = [&](PictureCopier& copier) {
        const QSize size = page.copySize();
        return copier.copyForPrint(page.minim()->Canvas(), [&](TCanvas& canvas) { page.drawPicture(canvas); },
                                   Rect(0, 0, size.width(), size.height()), screenPixelsPerMetre);
    };

    setNumberFont(page, fsize, page.Font1);
    if (!copyForPrint(first)) {
        std::printf("the copy in the default font failed: %s\n", qPrintable(error));
        return 2;
    }
    TFont huge = page.Font1;
    huge.Height = -999 * 96 / 72;
    // With "tight", the limit leaves too little room even for the picture
    // itself, set after the screen picture has its numbers.
    const bool tight = argc > 1 && qstrcmp(argv[1], "tight") == 0;
    if (tight)
        setNumberFont(page, fsize, huge);
    startPainterThreads();
    const rlim_t used = addressSpace();
    const rlimit limit{used + (tight ? 256 << 10 : headroom), RLIM_INFINITY};
    if (used == 0 || setrlimit(RLIMIT_AS, &limit) != 0) {
        std::printf("cannot limit the address space\n");
        return 3;
    }
    if (!tight)
        setNumberFont(page, fsize, huge);
    const int callsBefore = clipboard.calls;
    if (!copyForPrint(tight ? second : first)) {
        std::printf("failed: %s; %d clipboard calls\n", qPrintable(error), clipboard.calls - callsBefore);
        return 1;
    }
    std::printf("%dx%d %d\n", clipboard.held.width(), clipboard.held.height(), inkPixels(clipboard.held));
    return 0;
}
