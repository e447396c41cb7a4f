#pragma once

#include "about/taboutboxp.h"
#include "tscalec.h"

#include <memory>

// The program's windows, living for the run: the main window, and the About
// window that it makes when it first shows it, after its own first paint (the
// About window in turn makes the agreement viewer when that is first asked
// for). Construct it once the application object exists; show `window` to start.
struct Program {
    Program();

    TScalec window;
    std::unique_ptr<Taboutboxp> aboutboxp;
};

// The application-wide settings made before any window: its title, version,
// desktop entry and icon, the stand-in faces of the fonts the windows name,
// the light palette under a dark theme, no place for Qt to keep settings in,
// and file dialogs that judge files by their names.
void prepareApplication();

// With no font to draw text in, every caption and number shows as boxes: the
// line that says so and what to install, or nothing when there are fonts.
QString missingFontsMessage();

// Copies, copies for print and their encodings for a pasting program are large,
// short-lived blocks. After each such block is freed, glibc raises the size
// from which it maps blocks on their own, so the next ones come from the heap,
// whose freed middle it keeps: resident memory then climbs in steps to the
// largest mix of copies seen. A fixed size keeps every large block in a mapping
// of its own, handed back when it is freed. Call it first thing in main().
void keepLargeBlocksMapped();
// A verb's process ends as soon as its file is written, and its large blocks
// (each picture at print resolution, the PDF writer's copy of its pixels) come
// one after the other: taken from the heap and kept there when freed, each
// one reuses the pages of the one before instead of a new mapping that the
// kernel clears and faults in page by page. Call it before the verb's work.
void keepFreedBlocksForReuse();
