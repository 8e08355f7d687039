#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

// The small settings files of the program in the folder the caller names; an
// empty folder is the current directory.

std::filesystem::path einstellungsdatei_pfad(const std::filesystem::path& ordner, const char* name);

// Loads the file: lesen reads the contents from the stream it is given, which
// is closed afterwards. 1 when the file opened, 0 when it did not (lesen is
// then not called). Anything but a regular file counts as missing, decided
// before it is opened (a pipe would make the start wait for a writer, a
// device such as /dev/zero would be read for ever). A regular file is read to
// its end.
int einstellungsdatei_laden(const std::filesystem::path& ordner, const char* name,
                            const std::function<void(std::FILE*)>& lesen);

// The lines of a settings file up to its end marker (a line that is exactly
// ende) or the end of the stream, each handed to zeile; the begin marker is a
// line like any other.
void einstellungszeilen_lesen(std::FILE* f, std::string_view ende, const std::function<void(std::string_view)>& zeile);

// Saves the file: schreiben writes the contents into the stream it is given,
// a temporary file beside the settings file that replaces it only once it
// was written whole (Dateiersatz), so a failed save keeps the settings the
// file held. The folder is created when it is missing (a fresh configuration
// folder would otherwise make every save fail silently). 1 when saved, 0 when
// the file could not be created or written.
int einstellungsdatei_speichern(const std::filesystem::path& ordner, const char* name,
                                const std::function<void(std::FILE*)>& schreiben);
