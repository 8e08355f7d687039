#pragma once

#include <filesystem>

// What the program does when it starts, before the user interface exists:
// the developer trace left from the last run is removed first of all, then
// the font and program settings are reset and read from the settings folder
// (the user's configuration folder, which the user interface names; an empty
// path is the current directory). A missing file leaves the defaults.
void programmstart(const std::filesystem::path& einstellungsordner = {});
