#include "model/turniersystem.h"

#include "model/archiv.h"
#include "model/fixtext.h"
#include "model/speicher.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

bool groessen_index_gueltig(int i) { return i >= 0 && i < LevelInfo::MAX_GROESSEN; }

constexpr std::string_view ANFANG = ">>Turniersystem>>";
constexpr std::string_view ENDE = "<<Turniersystem<<";

} // namespace

// ---- LevelInfo

void LevelInfo::init()
{
    typ = 0;
    anz_groessen = 0;
    groesse.fill(0);
    anzahl.fill(0);
    platz_von = -1;
    platz_bis = -1;
    reserve = -1;
}

int LevelInfo::get_groesse(int i) const { return groessen_index_gueltig(i) ? groesse[i] : 0; }
int LevelInfo::get_anzahl(int i) const { return groessen_index_gueltig(i) ? anzahl[i] : 0; }

void LevelInfo::set_groesse(int i, int s)
{
    if (groessen_index_gueltig(i)) groesse[i] = s;
}

void LevelInfo::set_anzahl(int i, int n)
{
    if (groessen_index_gueltig(i)) anzahl[i] = n;
}

void LevelInfo::gruppe_zaehlen(int s)
{
    // anz_groessen goes on counting past the nine kept sizes, so the search
    // must stop at what is actually stored.
    const int gespeichert = std::clamp(anz_groessen, 0, MAX_GROESSEN);
    int idx = -1;
    for (int i = 0; i < gespeichert; ++i) {
        if (groesse[i] == s) {
            idx = i;
            break;
        }
    }
    if (idx < 0) {
        idx = anz_groessen;
        if (anz_groessen < INT_MAX) ++anz_groessen;
        if (groessen_index_gueltig(idx)) groesse[idx] = s;
    }
    if (groessen_index_gueltig(idx)) ++anzahl[idx];
}

void LevelInfo::typ_bestimmen(int anz_teams)
{
    const int k = anz_groessen;
    if (k <= 0) return;
    const int s0 = get_groesse(0);
    const int c0 = get_anzahl(0);
    if (k == 1) {
        if (s0 == 1) typ = LEVEL_EINZELTEAMS;
        else if (s0 == anz_teams) typ = LEVEL_JEDER_GEGEN_JEDEN;
        else if (s0 != 2) typ = LEVEL_GRUPPEN;
        else {
            switch (c0) {
            case 1: typ = LEVEL_FINALE; break;
            case 2: typ = LEVEL_HALBFINALE; break;
            case 4: typ = LEVEL_VIERTELFINALE; break;
            case 8: typ = LEVEL_ACHTELFINALE; break;
            default: typ = LEVEL_UEBERKREUZ; break;
            }
        }
        return;
    }
    // Only the first two sizes decide: threes followed by at least as many pairs.
    const int s1 = get_groesse(1);
    const int c1 = get_anzahl(1);
    typ = (s0 == 3 && s1 == 2 && c1 >= c0) ? LEVEL_UEBERKREUZ : LEVEL_GRUPPEN;
}

// ---- TsRunde, TsUebersicht

void TsRunde::init()
{
    anzahl_gruppen = 0;
    anzahl_level = 0;
    gruppengroesse.fill(0);
    level_start.fill(-1);
    // One level reset and copied to the others: field by field, each reset
    // of a record would clear 12 x 176 of them element by element in an
    // unoptimised (debug or fuzz) build.
    level[0].init();
    std::fill(level.begin() + 1, level.end(), level[0]);
}

int TsRunde::get_erster_spiel_level() const
{
    const int n = std::min(anzahl_level, MAX_LEVEL);
    for (int l = 0; l < n; ++l)
        if (level[l].typ != LEVEL_EINZELTEAMS) return l;
    return -1;
}

void TsUebersicht::init()
{
    anz_runden = 0;
    anz_teams = 0;
    doppelrundig = 0;
    // One round reset, the others copied from it.
    runde[0].init();
    std::fill(runde.begin() + 1, runde.end(), runde[0]);
}

// ---- Turniersystem

void Turniersystem::init()
{
    Beschreibung.fill('\0');
    Formal.fill('\0');
    AnzSpieleBerechnet = 0;
    Modus = MODUS_STANDARD;
    uebersicht.init();
    knotencode = -1;
}

std::string_view Turniersystem::get_beschreibung() const { return text_von(Beschreibung); }
std::string_view Turniersystem::get_formal() const { return text_von(Formal); }
void Turniersystem::set_beschreibung(std::string_view text) { text_kopieren(Beschreibung, text); }
void Turniersystem::set_formal(std::string_view text) { text_kopieren(Formal, text); }

void Turniersystem::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ANFANG);
    ar_schreibe_string(ar, get_formal(), "Formal", 2);
    ar_schreibe_string(ar, get_beschreibung(), "Beschreibung", 2);
    ar_schreibe_int(ar, Modus, "Modus", 2);
    ar_schreibe_int(ar, AnzSpieleBerechnet, "AnzSpieleBerechnet", 2);
    ar_zeile_schreiben(ar, ENDE);
}

void Turniersystem::lesen(Archiv& ar)
{
    // Whole lines: a notation near the 1023-character limit of its field must
    // come back whole, and the rest of an over-long line never becomes a line
    // of its own. lies_string cuts the value to the field.
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ENDE) return;
        std::string_view key, wert;
        if (!key_value_trennen(zeile, key, wert)) continue;
        zeile_lesen(key, wert);
    }
}

void Turniersystem::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    lies_string(wert, key, "Beschreibung", Beschreibung.data(), Beschreibung.size(), gefunden);
    lies_string(wert, key, "Formal", Formal.data(), Formal.size(), gefunden);
    lies_int(wert, key, "Modus", Modus, gefunden);
    lies_int(wert, key, "AnzSpieleBerechnet", AnzSpieleBerechnet, gefunden);
}

// ---- TsListe

std::array<Turniersystem*, TsListe::KAPAZITAET> TsListe::zeiger()
{
    std::array<Turniersystem*, KAPAZITAET> z{};
    for (std::size_t i = 0; i < z.size(); ++i) z[i] = &eintraege[i];
    return z;
}

std::unique_ptr<TsListe> ts_liste_erzeugen()
{
    // Each entry starts out initialised by its constructor.
    std::unique_ptr<TsListe> liste;
    if (ohne_speicherfehler([&] { liste.reset(new TsListe()); }) != KEIN_FEHLER) return nullptr;
    return liste;
}
