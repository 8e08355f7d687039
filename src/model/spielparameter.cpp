#include "model/spielparameter.h"

#include "model/archiv.h"
#include "model/ascii.h"

void Spielparameter::init() { *this = Spielparameter{}; }

int max_saetze(Satzmodus modus)
{
    switch (modus) {
    case Satzmodus::ein_satz: return 1;
    case Satzmodus::zwei_saetze_getrennt:
    case Satzmodus::zwei_saetze_addiert: return 2;
    case Satzmodus::zwei_gewinnsaetze: return 3;
    case Satzmodus::drei_gewinnsaetze: return 5;
    }
    return 1;
}

int min_saetze(Satzmodus modus)
{
    switch (modus) {
    case Satzmodus::ein_satz: return 1;
    case Satzmodus::zwei_saetze_getrennt:
    case Satzmodus::zwei_saetze_addiert:
    case Satzmodus::zwei_gewinnsaetze: return 2;
    case Satzmodus::drei_gewinnsaetze: return 3;
    }
    return 1;
}

int Spielparameter::max_saetze() const { return ::max_saetze(satzmodus()); }

int Spielparameter::min_saetze() const { return ::min_saetze(satzmodus()); }

void Spielparameter::set_21_bei_32_saetzen(int an)
{
    if (an)
        SPP_FLAGS |= SPP_21_BEI_32_SAETZEN;
    else
        SPP_FLAGS &= ~SPP_21_BEI_32_SAETZEN;
}

void Spielparameter::set_21_bei_21_saetzen(int an)
{
    if (an)
        SPP_FLAGS |= SPP_21_BEI_21_SAETZEN;
    else
        SPP_FLAGS &= ~SPP_21_BEI_21_SAETZEN;
}

void tabellen_mustertext(int /*flag*/, int wert, std::string& text)
{
    if (wert <= 0) return;
    const std::string zahl = ascii::zahl_text(wert);
    text = " " + zahl + "- " + zahl;
}

// ------------------------------------------------------------------ file section

void Spielparameter::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ">>Spielparameter>>");
    ar_schreibe_int(ar, SPP_PARAM, "SPP_PARAM", 2);
    ar_schreibe_int(ar, SPP_PPS, "SPP_PPS", 2);
    ar_schreibe_int(ar, SPP_PPR, "SPP_PPR", 2);
    ar_schreibe_flags(ar, SPP_FLAGS, "SPP_FLAGS", 2);
    ar_zeile_schreiben(ar, "<<Spielparameter<<");
}

void Spielparameter::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Spielparameter<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void Spielparameter::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    lies_int(wert, key, "SPP_PARAM", SPP_PARAM, gefunden);
    lies_int(wert, key, "SPP_PPS", SPP_PPS, gefunden);
    lies_int(wert, key, "SPP_PPR", SPP_PPR, gefunden);
    lies_flags(wert, key, "SPP_FLAGS", SPP_FLAGS, gefunden);
}
