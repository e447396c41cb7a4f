#include "program.h"

#include "controls/lighttheme.h"
#include "desktop/programicon.h"
#include "export/filetypes.h"

#include <QApplication>
#include <QFontInfo>
#include <QPixmapCache>
#include <QSettings>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

Program::Program()
{
    window.setAboutBox([this] {
        aboutboxp = std::make_unique<Taboutboxp>();
        return aboutboxp.get();
    });
}

void prepareApplication()
{
    // Qt keeps what its own dialogs were last left at (the file dialog's view,
    // history and folder) in the user's settings and brings it back in the
    // next run. The program keeps no setting: those settings go nowhere, and
    // each run's dialogs start the same way.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QApplication::setApplicationName(QStringLiteral("Pondaril Create"));
    QApplication::setApplicationVersion(QStringLiteral(PONDARIL_VERSION));
    // Names the desktop entry, so that a Wayland desktop shows the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PONDARIL_APP_ID));
    QApplication::setWindowIcon(programIcon());
    registerFontSubstitutions();
    keepLightTheme();
    // The widget style keeps the pictures of the controls it drew, keyed by
    // size, state and palette, in Qt's pixmap cache. A long random session
    // keeps adding new ones (about a hundred pictures of list boxes, 450 kB, in
    // eight minutes) that Qt's default limit would let grow to 10 MB; the
    // window's controls take some 250 kB, which 1 MB holds with room to spare.
    QPixmapCache::setCacheLimit(1024);
    judgeFileTypesByName();
}

QString missingFontsMessage()
{
    // The font database always lists the generic families (Sans Serif, Serif,
    // Monospace); only a font that resolves to one installed has a family.
    if (!QFontInfo(QFont()).family().isEmpty())
        return {};
    return QCoreApplication::translate("CommandLine", "pondaril: no usable fonts; install fonts-liberation2");
}

void keepLargeBlocksMapped()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void keepFreedBlocksForReuse()
{
#if defined(__GLIBC__)
    // The largest size glibc takes from the heap; blocks beyond it still get
    // mappings of their own.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}
