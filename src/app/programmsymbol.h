#pragma once

#include <QIcon>

// The program's icon, painted: no image files to ship or to load.
QIcon programmsymbol();
// The tool bar symbol of a command: the desktop icon theme's under its
// freedesktop name when the theme has one, otherwise our own picture of the
// same name (":/symbole/<name>.png"). Null for a command without a symbol.
QIcon befehlssymbol(int id);
