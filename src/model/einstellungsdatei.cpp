#include "model/einstellungsdatei.h"

#include <system_error>

std::filesystem::path einstellungsdatei_pfad(const std::filesystem::path& ordner, const char* name)
{
    return ordner.empty() ? std::filesystem::path(name) : ordner / name;
}

std::FILE* einstellungsdatei_lesen(const std::filesystem::path& ordner, const char* name)
{
    return std::fopen(einstellungsdatei_pfad(ordner, name).c_str(), "rb");
}

std::FILE* einstellungsdatei_schreiben(const std::filesystem::path& ordner, const char* name)
{
    if (!ordner.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(ordner, ec);
    }
    return std::fopen(einstellungsdatei_pfad(ordner, name).c_str(), "wb");
}

bool einstellungsdatei_schliessen(std::FILE* f)
{
    if (!f) return false;
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}
