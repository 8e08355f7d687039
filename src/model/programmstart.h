#pragma once

// What the program does when it starts, before the user interface exists:
// the developer trace left from the last run is removed first of all.
void programmstart();
