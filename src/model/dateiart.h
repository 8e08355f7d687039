#pragma once

#include <filesystem>

#include <sys/types.h>

// What stands under a name, links followed. Only a regular file can be read
// to its end or replaced without harm: a named pipe makes whoever opens it
// wait for the other side, a device may never end (/dev/zero), and renaming
// a new file over a device puts a plain file in its place for everyone.
enum class Dateiart {
    gewoehnlich,  // a regular file
    fehlt,        // nothing, or a link to nothing
    andere,       // a pipe, a device, a folder, a socket, a loop of links,
                  // or a name the system would not look at
};

Dateiart dateiart(const std::filesystem::path& pfad);

// Opens the name only when it is a regular file (or missing, with O_CREAT in
// flags), and never waits on the way: anything else is refused by its name
// before it is opened, and looked at once more on the open handle, since the
// name may have changed in between. flags as for open(2). The descriptor
// (close-on-exec, blocking), or -1 with errno set (EINVAL for anything but a
// regular file).
int gewoehnliche_datei_oeffnen(const std::filesystem::path& pfad, int flags, mode_t modus = 0666);
