#include "model/einstellungsdatei.h"

#include "model/archiv.h"
#include "model/datei_ersetzen.h"
#include "model/dateiart.h"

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
    // Only a regular file gets here, and one always ends: it is read line by
    // line up to its end line, however far behind blank lines that stands.
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return 0;
    }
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
