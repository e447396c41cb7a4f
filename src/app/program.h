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
// desktop entry and icon, and the stand-in faces of the fonts the windows name.
void prepareApplication();
