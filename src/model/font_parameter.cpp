#include "model/font_parameter.h"

#include "model/archiv.h"
#include "model/einstellungsdatei.h"
#include "model/fixtext.h"

namespace {

constexpr const char* ANFANG = "StartOfFontParameter";
constexpr const char* ENDE = "EndOfFontParameter";

struct Vorgabe {
    const char* name;
    int charset;
};

// Windows-1252 bytes, as every text the engine holds.
constexpr Vorgabe ZEICHENSAETZE[] = {
    {"ANSI (Deutsch, English, Mitteleuropa)", 0},
    {"BALTIC (Baltische Sprachen)", 186},
    {"EASTEUROPE", 238},
    {"GREEK (Griechisch)", 161},
    {"RUSSIAN (Russisch)", 204},
    {"TURKISH (T\xFCrkisch)", 162},
};

} // namespace

// ------------------------------------------------------------------ Zeichensatzliste

Zeichensatzliste::Zeichensatzliste()
{
    for (auto& e : eintraege) {
        text_kopieren(e.name, "ANSI");
        e.charset = 0;
    }
    anz = 0;
    for (const auto& v : ZEICHENSAETZE) {
        text_kopieren(eintraege[static_cast<std::size_t>(anz)].name, v.name);
        eintraege[static_cast<std::size_t>(anz)].charset = v.charset;
        ++anz;
    }
}

int Zeichensatzliste::get_charset(int i) const
{
    if (i < 0 || i >= anz) return 0;
    return eintraege[static_cast<std::size_t>(i)].charset;
}

int Zeichensatzliste::find_charset(int set) const
{
    for (int i = 0; i < anz; ++i)
        if (eintraege[static_cast<std::size_t>(i)].charset == set) return i;
    return 0;
}

std::string_view Zeichensatzliste::get_name(int i) const
{
    if (i < 0 || i >= anz) return {};
    return text_von(eintraege[static_cast<std::size_t>(i)].name);
}

// ------------------------------------------------------------------ FontParameter

void FontParameter::grundeinstellung()
{
    Flags = 0;
    text_kopieren(FontMonospace, "Courier");
    text_kopieren(FontStandard, "Arial");
    text_kopieren(FontHeadline, "Arial");
    Size0 = 8;
    Size1 = 10;
    Size2 = 12;
    Size3 = 14;
    SizeSmall = 6;
    SizeMini = 5;
    SizeUeb = 16;
    CharSet = 1;
    CountDownLevel1 = 120;
    CountDownLevel2 = 60;
}

int FontParameter::laden(const std::filesystem::path& ordner)
{
    grundeinstellung();
    return einstellungsdatei_laden(ordner, FONT_PARAMETER_DATEI, [this](std::FILE* f) { lesen(f); });
}

int FontParameter::speichern(const std::filesystem::path& ordner) const
{
    return einstellungsdatei_speichern(ordner, FONT_PARAMETER_DATEI, [this](std::FILE* f) { schreiben(f); });
}

void FontParameter::lesen(std::FILE* f)
{
    einstellungszeilen_lesen(f, ENDE, [this](std::string_view zeile) { zeile_lesen(zeile); });
}

void FontParameter::schreiben(std::FILE* f) const
{
    datei_zeile_schreiben(f, ANFANG);
    schreibe_string(f, text_von(FontMonospace), "FontMonospace", 1);
    schreibe_string(f, text_von(FontStandard), "FontStandard", 1);
    schreibe_string(f, text_von(FontHeadline), "FontHeadline", 1);
    schreibe_int(f, Size0, "Size0", 1);
    schreibe_int(f, Size1, "Size1", 1);
    schreibe_int(f, Size2, "Size2", 1);
    schreibe_int(f, Size3, "Size3", 1);
    schreibe_int(f, SizeSmall, "SizeSmall", 1);
    schreibe_int(f, SizeMini, "SizeMini", 1);
    schreibe_int(f, SizeUeb, "SizeUeb", 1);
    schreibe_flags(f, Flags, "Flags", 1);
    schreibe_flags(f, CharSet, "CharSet", 1);
    schreibe_int(f, CountDownLevel1, "CountDownLevel1", 1);
    schreibe_int(f, CountDownLevel2, "CountDownLevel2", 1);
    datei_zeile_schreiben(f, ENDE);
}

void FontParameter::zeile_lesen(std::string_view zeile)
{
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return;
    bool g = false;
    lies_string(wert, key, "FontMonospace", FontMonospace, g);
    lies_string(wert, key, "FontStandard", FontStandard, g);
    lies_string(wert, key, "FontHeadline", FontHeadline, g);
    lies_int(wert, key, "Size0", Size0, g);
    lies_int(wert, key, "Size1", Size1, g);
    lies_int(wert, key, "Size2", Size2, g);
    lies_int(wert, key, "Size3", Size3, g);
    lies_int(wert, key, "SizeSmall", SizeSmall, g);
    lies_int(wert, key, "SizeMini", SizeMini, g);
    lies_int(wert, key, "SizeUeb", SizeUeb, g);
    lies_flags(wert, key, "Flags", Flags, g);
    lies_flags(wert, key, "CharSet", CharSet, g);
    lies_int(wert, key, "CountDownLevel1", CountDownLevel1, g);
    lies_int(wert, key, "CountDownLevel2", CountDownLevel2, g);
}

int FontParameter::anz_zeichensaetze() const { return Zeichensatzliste().anz; }

void FontParameter::get_zeichensatz_name(int i, std::string& name) const
{
    name.assign(Zeichensatzliste().get_name(i));
}

int FontParameter::get_zeichensatz_index() const
{
    return Zeichensatzliste().find_charset(static_cast<int>(CharSet));
}

void FontParameter::set_zeichensatz_index(int i)
{
    CharSet = static_cast<std::uint32_t>(Zeichensatzliste().get_charset(i));
}

FontParameter& globale_fontparameter()
{
    static FontParameter fp;
    return fp;
}
