#pragma once

#include <filesystem>

// The folder of the settings files: the user's configuration folder for this
// program (on Linux ~/.config/Quarnel/Quarnel, or below XDG_CONFIG_HOME). Sets
// the application and organisation names it is built from, so it can be asked
// before the QApplication exists.
std::filesystem::path einstellungsordner();
