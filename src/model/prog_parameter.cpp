#include "model/prog_parameter.h"

#include "model/archiv.h"
#include "model/einstellungsdatei.h"

namespace {
constexpr const char* ANFANG = "StartOfProgParameter";
constexpr const char* ENDE = "EndOfProgParameter";
} // namespace

int ProgParameter::laden(const std::filesystem::path& ordner)
{
    Flags = 0;
    return einstellungsdatei_laden(ordner, PROG_PARAMETER_DATEI, [this](std::FILE* f) { lesen(f); });
}

int ProgParameter::speichern(const std::filesystem::path& ordner) const
{
    return einstellungsdatei_speichern(ordner, PROG_PARAMETER_DATEI, [this](std::FILE* f) { schreiben(f); });
}

void ProgParameter::lesen(std::FILE* f)
{
    einstellungszeilen_lesen(f, ENDE, [this](std::string_view zeile) { zeile_lesen(zeile); });
}

void ProgParameter::schreiben(std::FILE* f) const
{
    datei_zeile_schreiben(f, ANFANG);
    schreibe_flags(f, Flags, "Flags", 1);
    datei_zeile_schreiben(f, ENDE);
}

void ProgParameter::zeile_lesen(std::string_view zeile)
{
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return;
    bool g = false;
    lies_flags(wert, key, "Flags", Flags, g);
}

void ProgParameter::set_uhr_offen(int offen)
{
    const bool ist_offen = (Flags & UHR_OFFEN) != 0;
    if (ist_offen == (offen != 0)) return;
    if (offen)
        Flags |= UHR_OFFEN;
    else
        Flags &= ~UHR_OFFEN;
}

ProgParameter& globale_progparameter()
{
    static ProgParameter pp;
    return pp;
}
