#include "model/einstellungsdatei.h"

#include "model/archiv.h"
#include "model/datei_ersetzen.h"

#include <string>
#include <system_error>

std::filesystem::path einstellungsdatei_pfad(const std::filesystem::path& ordner, const char* name)
{
    return ordner.empty() ? std::filesystem::path(name) : ordner / name;
}

std::FILE* einstellungsdatei_lesen(const std::filesystem::path& ordner, const char* name)
{
    return std::fopen(einstellungsdatei_pfad(ordner, name).c_str(), "rb");
}

int einstellungsdatei_laden(const std::filesystem::path& ordner, const char* name,
                            const std::function<void(std::FILE*)>& lesen)
{
    std::FILE* f = einstellungsdatei_lesen(ordner, name);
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
