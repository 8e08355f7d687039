#include "model/druckparameter.h"

#include <cstring>

#include "model/archiv.h"
#include "model/ascii.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/hilfen.h"

namespace {

constexpr const char* MARKE_DRUCKPARAMETER = ">>>Druckparameter>>>";
constexpr const char* ENDE_DRUCKPARAMETER = "<<<Druckparameter<<<";
constexpr const char* MARKE_PRINT_PARAMS = ">>>print_params>>>";
constexpr const char* ENDE_PRINT_PARAMS = "<<<print_params<<<";
constexpr const char* MARKE_RUNDE = ">>>print_params_runde>>>";
constexpr const char* ENDE_RUNDE = "<<<print_params_runde<<<";

// Indentation levels of the section: 6, 9 and 12 blanks.
constexpr int LEVEL_LAYOUT = 2;
constexpr int LEVEL_PRINT_PARAMS = 3;
constexpr int LEVEL_RUNDE = 4;

bool runde_gueltig(int runde) { return runde >= 0 && runde < DRUCK_ANZ_RUNDEN; }

int bit_gesetzt(int flags, int bit) { return (flags & bit) != 0 ? 1 : 0; }

// Reads lines up to the end marker or the end of the input and drops them.
void abschnitt_ueberspringen(Archiv& ar, const char* ende)
{
    std::string zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ende) return;
    }
}

bool ist_schaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

bool ist_kalenderdatum(int tag, int monat, int jahr)
{
    static constexpr int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    int max = tage[monat - 1];
    if (monat == 2 && ist_schaltjahr(jahr)) max = 29;
    return tag <= max;
}

std::string zweistellig(int n)
{
    std::string s = ascii::zahl_text(n);
    return n < 10 ? "0" + s : s;
}

std::string text_oder(const char (&text)[DRUCK_TEXT_GROESSE], const char* ersatz)
{
    std::string_view t = text_von(text);
    return t.empty() ? std::string(ersatz) : std::string(t);
}

} // namespace

// ---------------------------------------------------------------- print_params_runde

void print_params_runde::init()
{
    Flags = 0;
    DP_IndTeamPlan = -1;
}

int print_params_runde::is_gewaehlt() const
{
    constexpr int alle = DRR_GRUPPENEINTEILUNG | DRR_ERGEBNISLISTE | DRR_ERGEBNISMATRIX | DRR_SPIELPLAN |
                         DRR_TABELLEN | DRR_SPIELBERICHTSBOEGEN | DRR_ZEITPLAENE;
    return (Flags & alle) != 0 ? 1 : 0;
}

void print_params_runde::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, MARKE_RUNDE);
    ar_schreibe_int(ar, DP_IndTeamPlan, "DP_IndTeamPlan", LEVEL_RUNDE);
    ar_schreibe_int(ar, Flags, "Flags", LEVEL_RUNDE);
    ar_zeile_schreiben(ar, ENDE_RUNDE);
}

void print_params_runde::lesen(Archiv& ar)
{
    std::string zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ENDE_RUNDE) return;
        zeile_lesen(zeile);
    }
}

void print_params_runde::zeile_lesen(std::string_view zeile)
{
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return;
    bool gefunden = false;
    lies_int(wert, key, "DP_IndTeamPlan", DP_IndTeamPlan, gefunden);
    lies_int(wert, key, "Flags", Flags, gefunden);
}

// ---------------------------------------------------------------- print_params

void print_params::init()
{
    for (auto& r : runden) r.init();
    runden[0].Flags = DRR_GRUPPENEINTEILUNG | DRR_SPIELPLAN | DRR_SPIELBERICHTSBOEGEN;
    Flags = DRG_TURNIERMODUS | DRG_GESAMTZEITPLAN;
    DP_IndTeamPlan_KOTB = -1;
    IndTeamQuittungStartgeld = -1;
    IndTeamQuittungKautionrueckgabe = -1;
}

void print_params::init_ohne_runden()
{
    init();
    set_turniermodus(0);
    for (auto& r : runden) r.init();
}

int print_params::runden_bit(int runde, int bit) const
{
    if (!runde_gueltig(runde)) return 0;
    return bit_gesetzt(runden[static_cast<std::size_t>(runde)].Flags, bit);
}

void print_params::set_runden_bit(int runde, int bit, int an)
{
    if (!runde_gueltig(runde)) return;
    set_flag(runden[static_cast<std::size_t>(runde)].Flags, bit, an);
}

int print_params::get_gruppeneinteilung(int runde) const { return runden_bit(runde, DRR_GRUPPENEINTEILUNG); }
void print_params::set_gruppeneinteilung(int runde, int an) { set_runden_bit(runde, DRR_GRUPPENEINTEILUNG, an); }
int print_params::get_ergebnisliste(int runde) const { return runden_bit(runde, DRR_ERGEBNISLISTE); }
void print_params::set_ergebnisliste(int runde, int an) { set_runden_bit(runde, DRR_ERGEBNISLISTE, an); }
int print_params::get_ergebnismatrix(int runde) const { return runden_bit(runde, DRR_ERGEBNISMATRIX); }
void print_params::set_ergebnismatrix(int runde, int an) { set_runden_bit(runde, DRR_ERGEBNISMATRIX, an); }
int print_params::get_spielplan(int runde) const { return runden_bit(runde, DRR_SPIELPLAN); }
void print_params::set_spielplan(int runde, int an) { set_runden_bit(runde, DRR_SPIELPLAN, an); }
int print_params::get_tabellen(int runde) const { return runden_bit(runde, DRR_TABELLEN); }
void print_params::set_tabellen(int runde, int an) { set_runden_bit(runde, DRR_TABELLEN, an); }
int print_params::get_spielberichtsboegen(int runde) const { return runden_bit(runde, DRR_SPIELBERICHTSBOEGEN); }
void print_params::set_spielberichtsboegen(int runde, int an) { set_runden_bit(runde, DRR_SPIELBERICHTSBOEGEN, an); }
int print_params::get_zeitplaene(int runde) const { return runden_bit(runde, DRR_ZEITPLAENE); }
void print_params::set_zeitplaene(int runde, int an) { set_runden_bit(runde, DRR_ZEITPLAENE, an); }

int print_params::get_zeitplaene_paarturnier() const { return bit_gesetzt(Flags, DRG_ZEITPLAENE_PAARTURNIER); }
void print_params::set_zeitplaene_paarturnier(int an) { set_flag(Flags, DRG_ZEITPLAENE_PAARTURNIER, an); }
int print_params::get_endstand() const { return bit_gesetzt(Flags, DRG_ENDSTAND); }
void print_params::set_endstand(int an) { set_flag(Flags, DRG_ENDSTAND, an); }
int print_params::get_turniermodus() const { return bit_gesetzt(Flags, DRG_TURNIERMODUS); }
void print_params::set_turniermodus(int an) { set_flag(Flags, DRG_TURNIERMODUS, an); }
int print_params::get_feldnummern() const { return bit_gesetzt(Flags, DRG_FELDNUMMERN); }
void print_params::set_feldnummern(int an) { set_flag(Flags, DRG_FELDNUMMERN, an); }
int print_params::get_quittung_startgeld() const { return bit_gesetzt(Flags, DRG_QUITTUNG_STARTGELD); }
void print_params::set_quittung_startgeld(int an) { set_flag(Flags, DRG_QUITTUNG_STARTGELD, an); }
int print_params::get_quittung_kautionrueckgabe() const { return bit_gesetzt(Flags, DRG_QUITTUNG_KAUTIONRUECKGABE); }
void print_params::set_quittung_kautionrueckgabe(int an) { set_flag(Flags, DRG_QUITTUNG_KAUTIONRUECKGABE, an); }
int print_params::get_leere_seite() const { return bit_gesetzt(Flags, DRG_LEERE_SEITE); }
void print_params::set_leere_seite(int an) { set_flag(Flags, DRG_LEERE_SEITE, an); }
int print_params::get_gesamtzeitplan() const { return bit_gesetzt(Flags, DRG_GESAMTZEITPLAN); }
void print_params::set_gesamtzeitplan(int an) { set_flag(Flags, DRG_GESAMTZEITPLAN, an); }

int print_params::is_runde_gewaehlt(int runde) const
{
    if (!runde_gueltig(runde)) return 0;
    return runden[static_cast<std::size_t>(runde)].is_gewaehlt();
}

int print_params::has_spielberichtsboegen() const
{
    for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r)
        if (get_spielberichtsboegen(r)) return 1;
    return 0;
}

void print_params::preset_alles_aus()
{
    init();
    set_turniermodus(0);
    set_gesamtzeitplan(0);
    for (auto& r : runden) r.init();
}

void print_params::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, MARKE_PRINT_PARAMS);
    ar_schreibe_int(ar, Flags, "Flags", LEVEL_PRINT_PARAMS);
    ar_schreibe_int(ar, DP_IndTeamPlan_KOTB, "DP_IndTeamPlan_KOTB", LEVEL_PRINT_PARAMS);
    ar_schreibe_int(ar, IndTeamQuittungStartgeld, "IndTeamQuittungStartgeld", LEVEL_PRINT_PARAMS);
    ar_schreibe_int(ar, IndTeamQuittungKautionrueckgabe, "IndTeamQuittungKautionrueckgabe", LEVEL_PRINT_PARAMS);
    for (const auto& r : runden) r.schreiben(ar);
    ar_zeile_schreiben(ar, ENDE_PRINT_PARAMS);
}

void print_params::lesen(Archiv& ar)
{
    std::string zeile;
    std::size_t naechste_runde = 0;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ENDE_PRINT_PARAMS) return;
        if (zeile == MARKE_RUNDE) {
            // Only 12 rounds exist. A further round section is dropped whole:
            // read line by line here, its "Flags" would overwrite the global flags.
            if (naechste_runde < runden.size())
                runden[naechste_runde++].lesen(ar);
            else
                abschnitt_ueberspringen(ar, ENDE_RUNDE);
            continue;
        }
        zeile_lesen(zeile);
    }
}

void print_params::zeile_lesen(std::string_view zeile)
{
    // Older files also carry "DP_Turnierplan_anzeigen", "DP_Endstand" and
    // "DP_Individuell_KOTB" here; they no longer mean anything and are dropped.
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return;
    bool gefunden = false;
    lies_int(wert, key, "IndTeamQuittungStartgeld", IndTeamQuittungStartgeld, gefunden);
    lies_int(wert, key, "IndTeamQuittungKautionrueckgabe", IndTeamQuittungKautionrueckgabe, gefunden);
    lies_int(wert, key, "DP_IndTeamPlan_KOTB", DP_IndTeamPlan_KOTB, gefunden);
    lies_int(wert, key, "Flags", Flags, gefunden);
}

// ---------------------------------------------------------------- Layoutparameter

void Layoutparameter::init()
{
    DP_Small_Font = 0;
    DP_Zeit_anzeigen = 1;
    DP_SR_anzeigen = 1;
    DP_Pfeile = 1;
    DP_Teamnamen_in_Plan = 1;
    DP_Gestrichelt = 1;
    DP_Tab_Immer2SP = 0;
    DP_Formulare_Gross = 50;
    DP_Spielplan_Gross = 50;
    DP_Tab_Header = 1;
    DP_Tab_Tore = 1;
    DP_Tab_AllePunkte = 1;
    DP_Tab_Pluspunkte = 0;
    DP_Tab_TorDiff = 1;
    DP_Tab_Saetze = 0;
    DP_FoKlPu = 0;
    DP_FoUnt = 0;
    DP_FoZuKP = 0;
    DP_BrMod = -1;
    DP_HoMod = -1;
    DP_FormTyp = 0;
    DP_GrZeitplan = txt::ZEITPLAN_AUTOMATISCH;
    LP_IntPar.fill(-1);
    LP_IntPar[LPI_QUITTUNGSGROESSE] = 1;
    LP_IntPar[LPI_FELDNUMMERNGROESSE] = 4;
    LP_IntPar[LPI_WAEHRUNG] = 1;
    LP_Flags = 0;
    // Whole buffers cleared, so that equal settings compare equal byte for byte.
    std::memset(Turnierort, 0, sizeof Turnierort);
    std::memset(Startgeld, 0, sizeof Startgeld);
    std::memset(Kaution, 0, sizeof Kaution);
}

int Layoutparameter::is_beachformular() const { return DP_FormTyp == 1 ? 1 : 0; }

int Layoutparameter::get_quittungsgroesse() const
{
    int g = LP_IntPar[LPI_QUITTUNGSGROESSE];
    return (g == 1 || g == 2 || g == 4 || g == 8) ? g : 1;
}

void Layoutparameter::set_quittungsgroesse(int groesse)
{
    if (groesse == 1 || groesse == 2 || groesse == 4 || groesse == 8) LP_IntPar[LPI_QUITTUNGSGROESSE] = groesse;
}

int Layoutparameter::get_feldnummerngroesse() const
{
    int g = LP_IntPar[LPI_FELDNUMMERNGROESSE];
    return (g >= 1 && g <= 4) ? g : 4;
}

void Layoutparameter::set_feldnummerngroesse(int groesse) { LP_IntPar[LPI_FELDNUMMERNGROESSE] = groesse; }

int Layoutparameter::has_kaution() const { return bit_gesetzt(LP_Flags, LPF_KAUTION); }

void Layoutparameter::set_kaution(int an) { set_flag(LP_Flags, LPF_KAUTION, an); }

int Layoutparameter::get_waehrung() const
{
    int w = LP_IntPar[LPI_WAEHRUNG];
    return (w >= 0 && w <= 5) ? w : 0;
}

void Layoutparameter::set_waehrung(int waehrung) { LP_IntPar[LPI_WAEHRUNG] = (waehrung >= 0 && waehrung <= 5) ? waehrung : 0; }

void Layoutparameter::get_quittungsdatum_tmj(int& tag, int& monat, int& jahr) const
{
    tag = LP_IntPar[LPI_QUITTUNG_TAG];
    monat = LP_IntPar[LPI_QUITTUNG_MONAT];
    jahr = LP_IntPar[LPI_QUITTUNG_JAHR];
}

void Layoutparameter::set_quittungsdatum_tmj(int tag, int monat, int jahr)
{
    LP_IntPar[LPI_QUITTUNG_TAG] = tag;
    LP_IntPar[LPI_QUITTUNG_MONAT] = monat;
    LP_IntPar[LPI_QUITTUNG_JAHR] = jahr;
}

LokaleZeit Layoutparameter::get_quittungsdatum() const
{
    int tag, monat, jahr;
    get_quittungsdatum_tmj(tag, monat, jahr);
    // A stored date that is no calendar date (say 31.2., from a file) would
    // hand the date picker an invalid value: today stands in for it, as for
    // an unset date.
    if (!ist_kalenderdatum(tag, monat, jahr)) return lokale_zeit();
    LokaleZeit d;
    d.jahr = jahr;
    d.monat = monat;
    d.tag = tag;
    return d;
}

void Layoutparameter::set_quittungsdatum(const LokaleZeit* datum)
{
    if (!datum) return;
    set_quittungsdatum_tmj(datum->tag, datum->monat, datum->jahr);
}

std::string Layoutparameter::get_turnierort_text() const { return text_oder(Turnierort, "_________________"); }
std::string Layoutparameter::get_startgeld_text() const { return text_oder(Startgeld, "__________"); }
std::string Layoutparameter::get_kaution_text() const { return text_oder(Kaution, "__________"); }

std::string Layoutparameter::get_waehrung_text() const
{
    switch (get_waehrung()) {
    case 1: return "Euro";
    case 2: return "CHF";
    case 3: return "$";
    case 4: return "Pound";
    case 5: return "Pesos";
    default: return "         ";
    }
}

std::string Layoutparameter::get_quittungsdatum_text() const
{
    int tag, monat, jahr;
    get_quittungsdatum_tmj(tag, monat, jahr);
    if (tag < 0 || monat < 0 || jahr < 0) return "____.____.________";
    return zweistellig(tag) + "." + zweistellig(monat) + "." + ascii::zahl_text(jahr);
}

int Layoutparameter::pruefe_quittung_startgeld() const
{
    if (Startgeld[0] == '\0') return txt::QUITTUNG_STARTGELD_FEHLT;
    if (Kaution[0] == '\0') return txt::QUITTUNG_KAUTION_FEHLT;
    if (Turnierort[0] == '\0') return txt::QUITTUNG_ORT_FEHLT;
    return KEIN_FEHLER;
}

// The same three tests: a deposit text is asked for even when no deposit is charged.
int Layoutparameter::pruefe_quittung_kautionrueckgabe() const { return pruefe_quittung_startgeld(); }

// ---------------------------------------------------------------- Druckparameter

void Druckparameter::init()
{
    print_params::init();
    Layoutparameter::init();
}

void Druckparameter::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, MARKE_DRUCKPARAMETER);
    // The order of the flags here is that of the file, not of the record.
    ar_schreibe_jn(ar, DP_Small_Font, "DP_Small_Font", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Zeit_anzeigen, "DP_Zeit_anzeigen", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_SR_anzeigen, "DP_SR_anzeigen", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Pfeile, "DP_Pfeile", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Teamnamen_in_Plan, "DP_Teamnamen_in_Plan", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Gestrichelt, "DP_Gestrichelt", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_Header, "DP_Tab_Header", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_Tore, "DP_Tab_Tore", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_AllePunkte, "DP_Tab_AllePunkte", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_TorDiff, "DP_Tab_TorDiff", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_Pluspunkte, "DP_Tab_Pluspunkte", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_Saetze, "DP_Tab_Saetze", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_Tab_Immer2SP, "DP_Tab_Immer2SP", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_FoKlPu, "DP_FoKlPu", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_FoUnt, "DP_FoUnt", LEVEL_LAYOUT);
    ar_schreibe_jn(ar, DP_FoZuKP, "DP_FoZuKP", LEVEL_LAYOUT);
    ar_schreibe_int(ar, DP_BrMod, "DP_BrMod", LEVEL_LAYOUT);
    ar_schreibe_int(ar, DP_HoMod, "DP_HoMod", LEVEL_LAYOUT);
    ar_schreibe_int(ar, DP_FormTyp, "DP_FormTyp", LEVEL_LAYOUT);
    ar_schreibe_int(ar, DP_GrZeitplan, "DP_GrZeitplan", LEVEL_LAYOUT);
    ar_schreibe_int_array(ar, LP_IntPar.data(), LP_ANZ_INTPAR, "LP_IntPar", LEVEL_LAYOUT);
    ar_schreibe_string(ar, text_von(Turnierort), "Turnierort", LEVEL_LAYOUT);
    ar_schreibe_string(ar, text_von(Startgeld), "Startgeld", LEVEL_LAYOUT);
    ar_schreibe_string(ar, text_von(Kaution), "Kaution", LEVEL_LAYOUT);
    ar_schreibe_int(ar, LP_Flags, "LP_Flags", LEVEL_LAYOUT);
    print_params::schreiben(ar);
    ar_schreibe_int(ar, DP_Spielplan_Gross, "DP_Spielplan_Gross", LEVEL_LAYOUT);
    ar_schreibe_int(ar, DP_Formulare_Gross, "DP_Formulare_Gross", LEVEL_LAYOUT);
    ar_zeile_schreiben(ar, ENDE_DRUCKPARAMETER);
}

void Druckparameter::lesen(Archiv& ar)
{
    std::string zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ENDE_DRUCKPARAMETER) return;
        if (zeile == MARKE_PRINT_PARAMS)
            print_params::lesen(ar);
        else
            zeile_lesen(zeile);
    }
}

void Druckparameter::zeile_lesen(std::string_view zeile)
{
    // Keys of older files ("DP_Anz_Runden", "DP_RXQ_<n>", "DP_R_0".."DP_R_6",
    // "DP_Gruppen", "DP_IndTeamPlan", "DP_IndTeamPlan_KOTB" and others) are
    // accepted and dropped: they match none of the keys below.
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return;
    bool g = false;
    // Straight to the readers of the keys with the line's letter after
    // "DP_", or its first letter: a key matches one reader at most, so the
    // one that takes it is the same as in a run through all of them.
    const bool dp = key.size() > 3 && key.substr(0, 3) == "DP_";
    switch (dp ? key[3] : key.empty() ? '\0' : key[0]) {
    case 'S':
        lies_jn(wert, key, "DP_Small_Font", DP_Small_Font, g);
        lies_jn(wert, key, "DP_SR_anzeigen", DP_SR_anzeigen, g);
        lies_int(wert, key, "DP_Spielplan_Gross", DP_Spielplan_Gross, g);
        lies_string(wert, key, "Startgeld", Startgeld, g);
        break;
    case 'Z': lies_jn(wert, key, "DP_Zeit_anzeigen", DP_Zeit_anzeigen, g); break;
    case 'P': lies_jn(wert, key, "DP_Pfeile", DP_Pfeile, g); break;
    case 'T':
        lies_jn(wert, key, "DP_Teamnamen_in_Plan", DP_Teamnamen_in_Plan, g);
        lies_jn(wert, key, "DP_Tab_Header", DP_Tab_Header, g);
        lies_jn(wert, key, "DP_Tab_Tore", DP_Tab_Tore, g);
        lies_jn(wert, key, "DP_Tab_AllePunkte", DP_Tab_AllePunkte, g);
        lies_jn(wert, key, "DP_Tab_TorDiff", DP_Tab_TorDiff, g);
        lies_jn(wert, key, "DP_Tab_Pluspunkte", DP_Tab_Pluspunkte, g);
        lies_jn(wert, key, "DP_Tab_Saetze", DP_Tab_Saetze, g);
        lies_jn(wert, key, "DP_Tab_Immer2SP", DP_Tab_Immer2SP, g);
        lies_string(wert, key, "Turnierort", Turnierort, g);
        break;
    case 'G':
        lies_jn(wert, key, "DP_Gestrichelt", DP_Gestrichelt, g);
        lies_int(wert, key, "DP_GrZeitplan", DP_GrZeitplan, g);
        break;
    case 'F':
        lies_jn(wert, key, "DP_FoKlPu", DP_FoKlPu, g);
        lies_jn(wert, key, "DP_FoUnt", DP_FoUnt, g);
        lies_jn(wert, key, "DP_FoZuKP", DP_FoZuKP, g);
        lies_int(wert, key, "DP_FormTyp", DP_FormTyp, g);
        lies_int(wert, key, "DP_Formulare_Gross", DP_Formulare_Gross, g);
        break;
    case 'B': lies_int(wert, key, "DP_BrMod", DP_BrMod, g); break;
    case 'H': lies_int(wert, key, "DP_HoMod", DP_HoMod, g); break;
    case 'L':
        lies_int(wert, key, "LP_Flags", LP_Flags, g);
        lies_int_array(wert, key, "LP_IntPar", LP_IntPar.data(), LP_ANZ_INTPAR, g);
        break;
    case 'K': lies_string(wert, key, "Kaution", Kaution, g); break;
    default: break;
    }
}
