#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

// Whether the file system of the folder keeps files without a name, which
// the safe replace writes its new copy into; where it does not (an overlay
// of an older system, a stick's FAT), the copy has its name from the start.
inline bool unbenannte_dateien_moeglich(const std::filesystem::path& ordner)
{
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) != 0) return false;
    const int fd = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
#else
    static_cast<void>(ordner);
    return false;
#endif
}
