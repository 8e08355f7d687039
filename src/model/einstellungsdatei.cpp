#include "model/einstellungsdatei.h"

#include "model/archiv.h"
#include "model/datei_ersetzen.h"
#include "model/dateiart.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

std::filesystem::path einstellungsdatei_pfad(const std::filesystem::path& ordner, const char* name)
{
    return ordner.empty() ? std::filesystem::path(name) : ordner / name;
}

int einstellungsdatei_laden(const std::filesystem::path& ordner, const char* name,
                            const std::function<void(std::FILE*)>& lesen)
{
    const int fd = gewoehnliche_datei_oeffnen(einstellungsdatei_pfad(ordner, name), O_RDONLY);
    if (fd < 0) return 0;
    // Read whole before a line is looked at, up to the bound; a read error
    // ends the file where it happened, as it did for the stream.
    std::string bytes;
    char puffer[1 << 16];
    while (bytes.size() < EINSTELLUNGSDATEI_GRENZE) {
        const std::size_t wunsch = std::min(sizeof puffer, EINSTELLUNGSDATEI_GRENZE - bytes.size());
        const ssize_t n = ::read(fd, puffer, wunsch);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    std::FILE* f = ::fmemopen(bytes.data(), bytes.size(), "rb");
    if (!f) return 0;
    lesen(f);
    std::fclose(f);
    return 1;
}

void einstellungszeilen_lesen(std::FILE* f, std::string_view ende, const std::function<void(std::string_view)>& zeile)
{
    std::string z;
    while (datei_zeile_lesen(f, z)) {
        if (z == ende) break;
        zeile(z);
    }
}

int einstellungsdatei_speichern(const std::filesystem::path& ordner, const char* name,
                                const std::function<void(std::FILE*)>& schreiben)
{
    if (!ordner.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(ordner, ec);
    }
    Dateiersatz datei(einstellungsdatei_pfad(ordner, name));
    if (!datei.datei()) return 0;
    schreiben(datei.datei());
    return datei.abschliessen() == 0 ? 1 : 0;
}
