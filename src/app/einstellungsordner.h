#pragma once

#include <QString>

#include <filesystem>

// The folder of the settings files: the user's configuration folder for this
// program (on Linux ~/.config/Quarnel/Quarnel, or below XDG_CONFIG_HOME). Sets
// the application and organisation names it is built from, so it can be asked
// before the QApplication exists.
std::filesystem::path einstellungsordner();

// The file in which the toolkit's settings object keeps the program's
// settings (the recent files): on Linux ~/.config/Quarnel/Quarnel.conf, or
// below XDG_CONFIG_HOME. Only named, nothing is opened; sets the same names
// as einstellungsordner.
QString qt_einstellungsdatei();
