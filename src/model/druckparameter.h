#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/text_ids.h"
#include "model/uhr.h"

class Archiv;
struct Turnier;

// The print settings of a tournament: what is to be printed (`print_params`,
// with one `print_params_runde` per round) and how it is laid out
// (`Layoutparameter`). Flat values copied with the tournament; the print
// dialogs work on a copy and write it back on OK.

inline constexpr int DRUCK_ANZ_RUNDEN = 12;
inline constexpr int LP_ANZ_INTPAR = 50;
inline constexpr int DRUCK_TEXT_GROESSE = 256;
// The size sliders of the layout (`DP_Formulare_Gross`, `DP_Spielplan_Gross`)
// run from paper-saving (0) to clear (this).
inline constexpr int DRUCK_GROESSE_MAX = 100;

// Bits of print_params_runde::Flags (printouts of one round). Bit 1 is unused.
inline constexpr int DRR_GRUPPENEINTEILUNG = 2;
inline constexpr int DRR_ERGEBNISLISTE = 4;
inline constexpr int DRR_ERGEBNISMATRIX = 8;
inline constexpr int DRR_SPIELPLAN = 16;
inline constexpr int DRR_TABELLEN = 32;
inline constexpr int DRR_SPIELBERICHTSBOEGEN = 64;
inline constexpr int DRR_ZEITPLAENE = 128;

// Bits of print_params::Flags (printouts that belong to no round).
inline constexpr int DRG_ZEITPLAENE_PAARTURNIER = 1;
inline constexpr int DRG_ENDSTAND = 2;
inline constexpr int DRG_TURNIERMODUS = 4;
inline constexpr int DRG_FELDNUMMERN = 8;
inline constexpr int DRG_QUITTUNG_STARTGELD = 16;
inline constexpr int DRG_QUITTUNG_KAUTIONRUECKGABE = 32;
inline constexpr int DRG_LEERE_SEITE = 64;
inline constexpr int DRG_GESAMTZEITPLAN = 128;

// LP_Flags bit: a deposit is charged.
inline constexpr int LPF_KAUTION = 1;

// Slots of Layoutparameter::LP_IntPar.
inline constexpr int LPI_QUITTUNGSGROESSE = 0;
inline constexpr int LPI_FELDNUMMERNGROESSE = 1;
inline constexpr int LPI_WAEHRUNG = 2;
inline constexpr int LPI_QUITTUNG_TAG = 3;
inline constexpr int LPI_QUITTUNG_MONAT = 4;
inline constexpr int LPI_QUITTUNG_JAHR = 5;

struct print_params_runde {
    int Flags = 0;
    int DP_IndTeamPlan = -1;  // team whose time plan is printed; -1 = every team

    void init();
    // Any printout of this round chosen (bits 2..128).
    int is_gewaehlt() const;

    void schreiben(Archiv& ar) const;
    // Called after ">>>print_params_runde>>>"; reads up to its end marker.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view zeile);

    bool operator==(const print_params_runde&) const = default;
};

struct print_params {
    std::array<print_params_runde, DRUCK_ANZ_RUNDEN> runden{};
    int Flags = DRG_TURNIERMODUS | DRG_GESAMTZEITPLAN;
    int DP_IndTeamPlan_KOTB = -1;              // -1 = every player
    int IndTeamQuittungStartgeld = -1;         // -1 = every team
    int IndTeamQuittungKautionrueckgabe = -1;  // -1 = every team

    print_params() { init(); }

    void init();
    void init_ohne_runden();

    // Round bits; a round index outside 0..11 reads 0 and is ignored by the setters.
    int get_gruppeneinteilung(int runde) const;
    void set_gruppeneinteilung(int runde, int an);
    int get_ergebnisliste(int runde) const;
    void set_ergebnisliste(int runde, int an);
    int get_ergebnismatrix(int runde) const;
    void set_ergebnismatrix(int runde, int an);
    int get_spielplan(int runde) const;
    void set_spielplan(int runde, int an);
    int get_tabellen(int runde) const;
    void set_tabellen(int runde, int an);
    int get_spielberichtsboegen(int runde) const;
    void set_spielberichtsboegen(int runde, int an);
    int get_zeitplaene(int runde) const;
    void set_zeitplaene(int runde, int an);

    // Global bits.
    int get_zeitplaene_paarturnier() const;
    void set_zeitplaene_paarturnier(int an);
    int get_endstand() const;
    void set_endstand(int an);
    int get_turniermodus() const;
    void set_turniermodus(int an);
    int get_feldnummern() const;
    void set_feldnummern(int an);
    int get_quittung_startgeld() const;
    void set_quittung_startgeld(int an);
    int get_quittung_kautionrueckgabe() const;
    void set_quittung_kautionrueckgabe(int an);
    int get_leere_seite() const;
    void set_leere_seite(int an);
    int get_gesamtzeitplan() const;
    void set_gesamtzeitplan(int an);

    int is_runde_gewaehlt(int runde) const;
    int has_spielberichtsboegen() const;

    // The presets of the print selection dialog; a missing tournament leaves
    // the base state.
    void preset_vor_turnierbeginn(const Turnier* turnier);
    void preset_vor_runde(int runde, const Turnier* turnier);
    void preset_zwischenstand(const Turnier* turnier);
    void preset_alles_aus();

    void schreiben(Archiv& ar) const;
    // Called after ">>>print_params>>>"; reads up to its end marker.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view zeile);

    bool operator==(const print_params&) const = default;

private:
    int runden_bit(int runde, int bit) const;
    void set_runden_bit(int runde, int bit, int an);
};

struct Layoutparameter {
    int DP_Small_Font = 0;
    int DP_Zeit_anzeigen = 1;
    int DP_SR_anzeigen = 1;
    int DP_Pfeile = 1;
    int DP_Teamnamen_in_Plan = 1;
    int DP_Gestrichelt = 1;
    int DP_Tab_Immer2SP = 0;
    int DP_Formulare_Gross = 50;
    int DP_Spielplan_Gross = 50;
    int DP_Tab_Header = 1;
    int DP_Tab_Tore = 1;
    int DP_Tab_AllePunkte = 1;
    int DP_Tab_Pluspunkte = 0;
    int DP_Tab_TorDiff = 1;
    int DP_Tab_Saetze = 0;
    int DP_FoKlPu = 0;
    int DP_FoUnt = 0;
    int DP_FoZuKP = 0;
    int DP_BrMod = -1;
    int DP_HoMod = -1;
    int DP_FormTyp = 0;      // 0 ordinary score sheet, 1 beach-volleyball form
    int DP_GrZeitplan = txt::ZEITPLAN_AUTOMATISCH;  // string id of the chosen time-plan size
    std::array<int, LP_ANZ_INTPAR> LP_IntPar{};
    int LP_Flags = 0;
    char Turnierort[DRUCK_TEXT_GROESSE] = {};
    char Startgeld[DRUCK_TEXT_GROESSE] = {};
    char Kaution[DRUCK_TEXT_GROESSE] = {};

    Layoutparameter() { init(); }

    void init();

    int is_beachformular() const;
    int get_quittungsgroesse() const;
    void set_quittungsgroesse(int groesse);
    int get_feldnummerngroesse() const;
    void set_feldnummerngroesse(int groesse);
    int has_kaution() const;
    void set_kaution(int an);
    int get_waehrung() const;
    void set_waehrung(int waehrung);
    void get_quittungsdatum_tmj(int& tag, int& monat, int& jahr) const;
    void set_quittungsdatum_tmj(int tag, int monat, int jahr);
    // The receipt date at 00:00:00, or the current date and time (through the
    // clock seam) when it is not set or is no calendar date.
    LokaleZeit get_quittungsdatum() const;
    // Stores day, month and year; nullptr is ignored.
    void set_quittungsdatum(const LokaleZeit* datum);

    std::string get_turnierort_text() const;
    std::string get_startgeld_text() const;
    std::string get_kaution_text() const;
    std::string get_waehrung_text() const;
    std::string get_quittungsdatum_text() const;

    // KEIN_FEHLER when the receipt data is complete, else the id of the message.
    [[nodiscard]] int pruefe_quittung_startgeld() const;
    [[nodiscard]] int pruefe_quittung_kautionrueckgabe() const;

    bool operator==(const Layoutparameter&) const = default;
};

struct Druckparameter : print_params, Layoutparameter {
    void init();

    // The section ">>>Druckparameter>>>" ... "<<<Druckparameter<<<".
    void schreiben(Archiv& ar) const;
    // Called after ">>>Druckparameter>>>"; reads up to its end marker or the
    // end of the input. Fields whose keys are missing keep their values.
    void lesen(Archiv& ar);
    void zeile_lesen(std::string_view zeile);

    bool operator==(const Druckparameter&) const = default;
};

static_assert(std::is_trivially_copyable_v<print_params_runde>);
static_assert(std::is_trivially_copyable_v<print_params>);
static_assert(std::is_trivially_copyable_v<Layoutparameter>);
static_assert(std::is_trivially_copyable_v<Druckparameter>);
