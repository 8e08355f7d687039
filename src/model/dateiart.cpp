#include "model/dateiart.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Dateiart dateiart(const std::filesystem::path& pfad)
{
    struct stat art {};
    errno = 0;
    if (::stat(pfad.c_str(), &art) == 0) return S_ISREG(art.st_mode) ? Dateiart::gewoehnlich : Dateiart::andere;
    return errno == ENOENT ? Dateiart::fehlt : Dateiart::andere;
}

int gewoehnliche_datei_oeffnen(const std::filesystem::path& pfad, int flags, mode_t modus)
{
    const Dateiart vorher = dateiart(pfad);
    if (vorher == Dateiart::andere || (vorher == Dateiart::fehlt && (flags & O_CREAT) == 0)) {
        errno = vorher == Dateiart::fehlt ? ENOENT : EINVAL;
        return -1;
    }
    const int fd = ::open(pfad.c_str(), flags | O_NONBLOCK | O_CLOEXEC, modus);
    if (fd < 0) return -1;
    struct stat art {};
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
