#include "model/team.h"

#include "model/archiv.h"
#include "model/fixtext.h"

void Team::init() { *this = Team{}; }

std::string_view Team::get_name() const { return text_von(Name); }

void Team::set_name(std::string_view name) { text_kopieren(Name, name, TEAMNAME_MAX); }

std::string_view Team::get_name_lang() const { return text_von(NameLang); }

void Team::set_name_lang(std::string_view name) { text_kopieren(NameLang, name); }

// ------------------------------------------------------------------ file section

void Team::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ">>Team>>");
    if (!zeilenwert_leer(get_name())) ar_schreibe_string(ar, get_name(), "Name", 2);
    ar_schreibe_jn(ar, Freilos, "Freilos", 2);
    if (!zeilenwert_leer(get_name_lang())) ar_schreibe_string(ar, get_name_lang(), "NameLang", 2);
    ar_schreibe_int(ar, NrSeed, "NrSeed", 2);
    ar_schreibe_flags(ar, Flags, "Flags", 2);
    ar_zeile_schreiben(ar, "<<Team<<");
}

void Team::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Team<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void Team::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    if (key == "Name") {
        // A longer name from a file keeps its first 40 bytes, not what the buffer would hold.
        set_name(wert);
        return;
    }
    lies_jn(wert, key, "Freilos", Freilos, gefunden);
    lies_string(wert, key, "NameLang", NameLang, gefunden);
    lies_int(wert, key, "NrSeed", NrSeed, gefunden);
    lies_flags(wert, key, "Flags", Flags, gefunden);
}
