#pragma once

#include <QIcon>

// The program's icon, painted: no image files to ship or to load.
QIcon programmsymbol();
// The tool bar symbol of a command: the desktop theme's when it has one,
// otherwise a small painted sign.
QIcon befehlssymbol(int id);
