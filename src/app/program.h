#pragma once

#include "about/taboutboxp.h"
#include "about/tlicensefrm.h"
#include "tscalec.h"

// The program's three windows, created in their order and living for the run:
// the main window, the About window and the agreement viewer. Construct it
// once the application object exists; show `window` to start.
struct Program {
    Program();

    TScalec window;
    Taboutboxp aboutboxp;
    Tlicensefrm licensefrm;
};

// The application-wide settings made before any window: its title, version,
// desktop entry and icon, and the stand-in faces of the fonts the windows name.
void prepareApplication();
