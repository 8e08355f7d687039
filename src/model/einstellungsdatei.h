#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

// The small settings files of the program in the folder the caller names; an
// empty folder is the current directory.

std::filesystem::path einstellungsdatei_pfad(const std::filesystem::path& ordner, const char* name);

// The file opened for reading (binary), or nullptr.
std::FILE* einstellungsdatei_lesen(const std::filesystem::path& ordner, const char* name);

// Saves the file: schreiben writes the contents into the stream it is given,
// a temporary file beside the settings file that replaces it only once it
// was written whole (Dateiersatz), so a failed save keeps the settings the
// file held. The folder is created when it is missing (a fresh configuration
// folder would otherwise make every save fail silently). 1 when saved, 0 when
// the file could not be created or written.
int einstellungsdatei_speichern(const std::filesystem::path& ordner, const char* name,
                                const std::function<void(std::FILE*)>& schreiben);
