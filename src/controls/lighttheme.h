#pragma once

class QPalette;

// True when `palette` draws light text on a dark window: a dark or
// high-contrast desktop theme.
bool isDarkPalette(const QPalette& palette);

// The light theme's palette, Fusion's light one, whatever the desktop's theme.
QPalette lightPalette();

// The windows' own colours are light and fixed (the main window's cream, the
// khaki frames, the white pictures and agreement), and everything drawn on
// them is drawn for a light background. Under a dark theme the program keeps
// the light palette whole, rather than mixing the theme's light text and dark
// panels with its own colours: a style that draws for dark backgrounds only
// gives way to Fusion, and a dark palette to lightPalette(). A light theme is
// left as it is. Call it once the application object exists, before any
// window is made.
void keepLightTheme();
