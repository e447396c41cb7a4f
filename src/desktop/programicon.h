#pragma once

#include <QIcon>

// The program's icon for its windows' title bars and task bars, at the sizes
// they draw (16 to 64 pixels).
QIcon programIcon();
