#pragma once

#include <cstdio>
#include <filesystem>

// Opening the small settings files of the program in the folder the caller
// names; an empty folder is the current directory.

std::filesystem::path einstellungsdatei_pfad(const std::filesystem::path& ordner, const char* name);

// The file opened for reading (binary), or nullptr.
std::FILE* einstellungsdatei_lesen(const std::filesystem::path& ordner, const char* name);

// The folder is created when it is missing (a fresh configuration folder
// would otherwise make every save fail silently); the file is created or
// replaced. nullptr when it cannot be created.
std::FILE* einstellungsdatei_schreiben(const std::filesystem::path& ordner, const char* name);

// Closes a file opened for writing: true when everything reached the disk.
bool einstellungsdatei_schliessen(std::FILE* f);
