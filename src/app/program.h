#pragma once

#include "about/taboutboxp.h"
#include "tscalec.h"

// The program's windows, living for the run: the main window and the About
// window, which makes the agreement viewer when it is first asked for.
// Construct it once the application object exists; show `window` to start.
struct Program {
    Program();

    TScalec window;
    Taboutboxp aboutboxp;
};

// The application-wide settings made before any window: its title and the
// stand-in faces of the fonts the windows name.
void prepareApplication();
