#pragma once

#include <QIcon>

// The program's icon at every size the desktop may ask for, for the windows'
// title bars and task bars.
QIcon programIcon();
