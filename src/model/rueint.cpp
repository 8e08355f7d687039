#include "model/rueint.h"

#include "model/archiv.h"
#include "model/ascii.h"

void RuEint::init() { *this = RuEint{}; }

void RuEint::set_leer()
{
    Leer = 1;
    RTI[0] = -1;
}

void RuEint::set_platzhalter()
{
    Param = PARAM_PLATZHALTER;
    RTI[0] = -1;
    Leer = 0;
}

void RuEint::clear_platzhalter()
{
    Param = 0;
    Leer = 0;
}

void RuEint::set_sr_manuell(int an)
{
    if (an)
        Param2 |= PARAM2_SR_MANUELL;
    else
        Param2 &= ~PARAM2_SR_MANUELL;
}

int RuEint::anz_saetze() const
{
    int n = 0;
    while (n < ANZ_SAETZE && SatzH[n] >= 0 && SatzV[n] >= 0) ++n;
    return n;
}

int RuEint::gewonnene_saetze(int seite) const
{
    if (seite != 0 && seite != 1) return 0;
    int n = 0;
    for (int i = 0; i < ANZ_SAETZE; ++i) {
        const int h = SatzH[i];
        const int v = SatzV[i];
        if (h < 0 || v < 0 || (h == 0 && v == 0)) continue;
        if (seite == 0 ? h > v : v > h) ++n;
    }
    return n;
}

int RuEint::anz_teams() const
{
    int n = 0;
    while (n < ANZ_RTI && RTI[n] >= 0) ++n;
    return n;
}

bool RuEint::is_beteiligt(int wert) const
{
    if (wert < 0) return false;
    if (R_I_SR == wert) return true;
    for (int t : RTI)
        if (t == wert) return true;
    return false;
}

std::string satz_text(int punkte1, int punkte2)
{
    if (punkte1 < 0 || punkte2 < 0) return "  :  ";
    std::string s;
    if (punkte1 < 10) s += ' ';
    s += ascii::zahl_text(punkte1);
    s += ':';
    if (punkte2 < 10) s += ' ';
    s += ascii::zahl_text(punkte2);
    return s;
}

// ------------------------------------------------------------------ file section

void RuEint::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ">>RuEint>>");
    ar_schreibe_int_array(ar, RTI, "RTI", 4);
    ar_schreibe_int_array(ar, SatzH, "SatzH", 4);
    ar_schreibe_int_array(ar, SatzV, "SatzV", 4);
    ar_schreibe_int(ar, R_I_SR, "R-I_SR", 2);
    ar_schreibe_int(ar, Param, "Param", 2);
    ar_schreibe_flags(ar, Param2, "Param2", 2);
    ar_schreibe_int(ar, IndFeld, "IndFeld", 2);
    ar_schreibe_int(ar, IndSptg, "IndSptg", 2);
    ar_schreibe_jn(ar, Leer, "Leer", 2);
    ar_zeile_schreiben(ar, "<<RuEint<<");
}

void RuEint::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<RuEint<<" || zeile == "<<Rundeneinteilung<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void RuEint::zeile_lesen(std::string_view key, std::string_view wert)
{
    // A cell is 22 lines and a big file holds 24,000 cells: each line goes
    // straight to the readers whose key starts with its first letter (no key
    // matches two readers, so the one that takes it is the same).
    if (key.empty()) return;
    bool gefunden = false;
    switch (key[0]) {
    case 'R':
        lies_int_array(wert, key, "RTI", RTI, gefunden);
        lies_int(wert, key, "R-I_SR", R_I_SR, gefunden);
        lies_int(wert, key, "R-Index SR", R_I_SR, gefunden);  // older files
        break;
    case 'S':
        lies_int_array(wert, key, "SatzH", SatzH, gefunden);
        lies_int_array(wert, key, "SatzV", SatzV, gefunden);
        break;
    case 'P':
        lies_int(wert, key, "Param", Param, gefunden);
        lies_flags(wert, key, "Param2", Param2, gefunden);
        break;
    case 'I':
        lies_int(wert, key, "IndFeld", IndFeld, gefunden);
        lies_int(wert, key, "IndSptg", IndSptg, gefunden);
        break;
    case 'L': lies_jn(wert, key, "Leer", Leer, gefunden); break;
    default: break;
    }
}
