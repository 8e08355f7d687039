#pragma once

#include "model/druckparameter.h"
#include "model/feld.h"
#include "model/grenzen.h"
#include "model/grosser_speicher.h"
#include "model/runde.h"
#include "model/spielinfo.h"
#include "model/spielparameter.h"
#include "model/team.h"
#include "model/turniersystem.h"
#include "model/zeit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Archiv;
class Tabellen;
struct Zeitinfos;
struct tab_sort_params;
struct Paarungstabellen;
struct feldinfos;

// Slots of Turnier::IntPar that have a meaning; 40..299 stay 0 and are stored.
namespace intpar {
inline constexpr int SPIELPLAN_EINSPALTIG = 0;
inline constexpr int SPIELPLAN_OPTIMIEREN = 1;
inline constexpr int KOTB_VORRUNDEN = 2;
inline constexpr int KOTB_ZWISCHENRUNDEN = 3;
inline constexpr int KOTB_VORRUNDEN_GRUPPEN = 4;
inline constexpr int KOTB_ZWISCHENRUNDEN_GRUPPEN = 5;
inline constexpr int SCHLECHTES_FELD_AKTIV = 6;
inline constexpr int ERSTES_SCHLECHTES_FELD = 7;
inline constexpr int MANNSCHAFTSGROESSEN_EXAKT = 8;
inline constexpr int ZOOM_X = 9;
inline constexpr int ZOOM_Y = 10;
inline constexpr int KO_ZEILEN_VERSTECKT = 11;
inline constexpr int VORRUNDEN_AKTIV = 12;
inline constexpr int KOTB_NEU_SETZEN = 13;
inline constexpr int LETZTE_RUNDE_NACH_RANGFOLGE = 14;
inline constexpr int FELDER_HALLE1 = 15;
inline constexpr int ZWEI_HALLEN = 16;
inline constexpr int SCHWEIZER_AB_RUNDE_AKTIV = 17;
inline constexpr int SCHWEIZER_AB_RUNDE = 18;
inline constexpr int ALTE_SORTIER_VORGABE = 19;
inline constexpr int SORTIERPRIORITAET = 20;  // 20 entries: 20..39
inline constexpr int ANZ_SORTIERPRIORITAETEN = 20;
} // namespace intpar

// Step of the tournament-mode chart zoom, in percent.
inline constexpr int ZOOM_SCHRITT = 8;

struct tab_sort_params;
struct team_rd_info;
struct SpielRef;
struct Hallenlisten;
struct HtmlExportOptionen;

// Caller buffers of the encounter and court counts: [team value][team value]
// and [team value][court]. About 124 KB and 35 KB: keep them off the stack.
using Begegnungsmatrix = std::array<std::array<int, MAX_TEAMS>, MAX_TEAMS>;
using Feldmatrix = std::array<std::array<int, MAX_FELDER>, MAX_TEAMS>;

// A value column of a standings table.
using Tabellenspalte = int;
inline constexpr Tabellenspalte SPALTE_PLUSPUNKTE = 0;
inline constexpr Tabellenspalte SPALTE_BUCHHOLZ = 1;
inline constexpr Tabellenspalte SPALTE_SAETZE = 2;
inline constexpr Tabellenspalte SPALTE_BAELLE = 3;
inline constexpr Tabellenspalte SPALTE_PUNKTE = 4;  // plus : minus
inline constexpr Tabellenspalte SPALTE_BALLDIFFERENZ = 5;
inline constexpr int MAX_TABELLENSPALTEN = 6;
using Tabellenspalten = std::array<Tabellenspalte, MAX_TABELLENSPALTEN>;

// View modes (Turnier::Fenstermodus).
inline constexpr int FENSTER_SPIELPLAN = 1;
inline constexpr int FENSTER_TABELLEN = 2;
inline constexpr int FENSTER_GRUPPENEINTEILUNG = 3;
inline constexpr int FENSTER_SPIELERGEBNISSE = 4;
inline constexpr int FENSTER_TURNIERMODUS = 6;
inline constexpr int FENSTER_ENDSTAND = 8;
inline constexpr int FENSTER_ERGEBNISSE_NACH_GRUPPEN = 11;

// The whole tournament in one flat record of about 11.7 MB: no pointers, no
// heap members, so a plain copy is a complete, independent tournament. Dialogs
// edit a copy and copy it back; fallible engine steps work on a scratch copy.
// Never on the stack: std::make_unique<Turnier>() (or turnier_kopie.h).
//
// Counts say how much of each array is in use; entries beyond the counts
// keep stale values on purpose (a dialog that lowers and raises a count gets
// them back). Only the reset returns them to their defaults.
struct Turnier {
    // Its storage: see model/grosser_speicher.h.
    static void* operator new(std::size_t groesse) { return grossen_speicher_holen(groesse); }
    static void operator delete(void* p, std::size_t groesse) noexcept { grossen_speicher_freigeben(p, groesse); }

    std::array<char, 256> Turniername{};
    int AnzTeams = 0;
    int AnzFelder = 3;
    int AnzRunden = 0;
    int Akt_Runde = 0;     // the open round, 0-based
    int Fenstermodus = 3;  // view mode
    int Verlaengern = 0;   // extra time slots of the first round
    int Feldoffset = 0;    // court i is shown as number i + Feldoffset + 1
    int Version = 400;
    std::array<char, 256> Feldname{};  // the word for a court
    Druckparameter druckparameter;
    int Doppelrundig = 0;      // every pairing of a group is played twice
    int MitRL = 0;             // the teams are doubles with their participant line in NameLang
    int Wird_ausgewertet = 0;  // result entry has begun: parameters and team count frozen
    int OptDurchVert = 0;      // kept and stored only
    std::array<Team, MAX_TEAMS> teams;
    std::array<Feld, MAX_FELDER> felder;
    std::array<Runde, MAX_RUNDEN> runden;
    std::array<Spielparameter, MAX_RUNDEN> spielparameter;  // one per round
    Turniersystem turniersystem;  // its Modus is the tournament kind
    Zeit zeit;
    int AnzSpKOTB = 0;             // kept and stored only
    int Teams_pro_Team = 2;        // pair tournament: persons per side
    int MaxPauKOTB = 2;            // pair tournament: most games a person may sit out
    int AnzSaeKOTB = 3;            // pair tournament: sets per game
    int FeldwechselVermeiden = 0;  // keep a group's games on one court
    std::array<int, ANZ_INTPAR> IntPar{};
    int AnzSpielInfos = 0;
    std::array<Spielinfo, MAX_SPIELINFOS> spielinfos;

    // ---- construction and reset
    // A new record's rounds are already as Runde::init leaves them (their
    // member defaults, grids included), so only the rest needs its reset:
    // 11 MB less to write.
    Turnier() { zuruecksetzen(Rundenreset::nichts); }
    // Every member and part to its default, the pair-tournament round data
    // cleared, and the process-wide random generator reseeded from the time of day.
    void init();
    // init() for a record whose game grids are known to hold only cells as
    // RuEint::init leaves them (a scratch record that has only ever held
    // parsed systems): the same state without rewriting the 12 grids.
    void init_bei_leerem_raster();
    // How far each round's grid was written since the record was last reset
    // (slot 0 up to, not including, the count): reading files into one
    // record again and again, the reset then clears no more than that.
    using Rasterumfang = std::array<int, MAX_RUNDEN>;
    // init() for a record whose grids hold cells other than RuEint::init
    // leaves them only within umfang.
    void init_im_rasterumfang(const Rasterumfang& umfang);
    // The parts hold nothing to release.
    void exit() {}

    // ---- counts bounded to the capacities: a damaged file must not index past the arrays
    int anz_teams() const { return std::clamp(AnzTeams, 0, MAX_TEAMS); }
    int anz_felder() const { return std::clamp(AnzFelder, 0, MAX_FELDER); }
    int anz_runden() const { return std::clamp(AnzRunden, 0, MAX_RUNDEN); }
    int anz_spielinfos() const { return std::clamp(AnzSpielInfos, 0, MAX_SPIELINFOS); }
    // The round is one of 0 .. anz_runden() - 1.
    bool runde_gueltig(int runde) const { return runde >= 0 && runde < anz_runden(); }
    // The open round: the current round (the one shown, and while result
    // entry runs the one it works on) when it is one the tournament has,
    // else -1. A file may keep any value there; none out of range is ever
    // used as an index.
    int offene_runde() const { return runde_gueltig(Akt_Runde) ? Akt_Runde : -1; }

    // ---- tournament kind (the Modus of the tournament system)
    bool is_standardturnier() const { return turniersystem.is_standardturnier(); }
    bool is_schweizer_system() const { return turniersystem.is_schweizer_system(); }
    bool is_kotb() const { return turniersystem.is_kotb(); }
    bool is_double_out() const { return turniersystem.is_double_out(); }
    Turnierart get_art() const { return turniersystem.get_art(); }

    // ---- views and printouts the kind offers
    bool has_spielplan() const { return true; }
    bool has_ergebnisliste() const { return true; }
    bool has_endstand() const { return true; }
    bool has_spielberichtsboegen() const { return true; }
    bool has_tabellen() const { return !is_double_out(); }
    bool has_gruppeneinteilung() const { return is_standardturnier(); }
    bool has_ergebnismatrix() const { return is_standardturnier(); }
    bool has_zeitplaene() const { return is_standardturnier(); }
    bool has_turniermodus() const { return is_standardturnier() || is_double_out(); }
    bool has_gesamtzeitplan() const { return is_kotb() || is_standardturnier(); }

    // ---- options (IntPar): a flag counts as set only when it is 1; flag setters store 0 or 1
    bool is_spielplan_einspaltig() const { return flag(intpar::SPIELPLAN_EINSPALTIG); }
    void set_spielplan_einspaltig(int an) { set_flag_par(intpar::SPIELPLAN_EINSPALTIG, an); }
    bool is_spielplan_optimieren() const { return flag(intpar::SPIELPLAN_OPTIMIEREN); }
    void set_spielplan_optimieren(int an) { set_flag_par(intpar::SPIELPLAN_OPTIMIEREN, an); }
    bool is_schlechtes_feld_aktiv() const { return flag(intpar::SCHLECHTES_FELD_AKTIV); }
    void set_schlechtes_feld_aktiv(int an) { set_flag_par(intpar::SCHLECHTES_FELD_AKTIV, an); }
    int get_erstes_schlechtes_feld() const { return IntPar[intpar::ERSTES_SCHLECHTES_FELD]; }
    void set_erstes_schlechtes_feld(int feld) { IntPar[intpar::ERSTES_SCHLECHTES_FELD] = feld; }
    bool is_mannschaftsgroessen_exakt() const { return flag(intpar::MANNSCHAFTSGROESSEN_EXAKT); }
    bool is_mehr_teams_pro_feld() const { return !flag(intpar::MANNSCHAFTSGROESSEN_EXAKT); }
    void set_mannschaftsgroessen_exakt(int an) { set_flag_par(intpar::MANNSCHAFTSGROESSEN_EXAKT, an); }
    int get_zoom_x() const { return IntPar[intpar::ZOOM_X]; }
    void set_zoom_x(int zoom) { IntPar[intpar::ZOOM_X] = zoom; }
    int get_zoom_y() const { return IntPar[intpar::ZOOM_Y]; }
    void set_zoom_y(int zoom) { IntPar[intpar::ZOOM_Y] = zoom; }
    // Rows of placed knock-out games hidden at the top of the knock-out time plan.
    int get_ko_ausgeblendete_zeilen() const { return IntPar[intpar::KO_ZEILEN_VERSTECKT]; }
    void set_ko_ausgeblendete_zeilen(int zeilen) { IntPar[intpar::KO_ZEILEN_VERSTECKT] = zeilen; }
    bool is_vorrunden_aktiv() const { return flag(intpar::VORRUNDEN_AKTIV); }
    void set_vorrunden_aktiv(int an) { set_flag_par(intpar::VORRUNDEN_AKTIV, an); }
    bool is_kotb_neu_setzen() const { return flag(intpar::KOTB_NEU_SETZEN); }
    void set_kotb_neu_setzen(int an) { set_flag_par(intpar::KOTB_NEU_SETZEN, an); }
    bool is_letzte_runde_nach_rangfolge() const { return flag(intpar::LETZTE_RUNDE_NACH_RANGFOLGE); }
    void set_letzte_runde_nach_rangfolge(int an) { set_flag_par(intpar::LETZTE_RUNDE_NACH_RANGFOLGE, an); }
    int get_felder_halle1() const { return IntPar[intpar::FELDER_HALLE1]; }
    void set_felder_halle1(int felder_halle1) { IntPar[intpar::FELDER_HALLE1] = felder_halle1; }
    bool is_zwei_hallen() const { return flag(intpar::ZWEI_HALLEN); }
    void set_zwei_hallen(int an) { set_flag_par(intpar::ZWEI_HALLEN, an); }
    bool is_schweizer_ab_runde_aktiv() const { return flag(intpar::SCHWEIZER_AB_RUNDE_AKTIV); }
    void set_schweizer_ab_runde_aktiv(int an) { set_flag_par(intpar::SCHWEIZER_AB_RUNDE_AKTIV, an); }
    int get_schweizer_ab_runde() const { return IntPar[intpar::SCHWEIZER_AB_RUNDE]; }
    void set_schweizer_ab_runde(int runde) { IntPar[intpar::SCHWEIZER_AB_RUNDE] = runde; }
    int get_alte_sortier_vorgabe() const { return IntPar[intpar::ALTE_SORTIER_VORGABE]; }
    void reset_alte_sortier_vorgabe() { IntPar[intpar::ALTE_SORTIER_VORGABE] = -1; }
    // Priority i (0..19) of the standings sort; -1 outside.
    int get_sortierprioritaet(int i) const;
    // Stores priority i (0..19); nothing outside.
    void set_sortierprioritaet(int i, int kriterium);

    // ---- pair-tournament round settings
    int get_kotb_vorrunden() const { return IntPar[intpar::KOTB_VORRUNDEN]; }
    void set_kotb_vorrunden(int n) { IntPar[intpar::KOTB_VORRUNDEN] = n; }
    void set_kotb_zwischenrunden(int n) { IntPar[intpar::KOTB_ZWISCHENRUNDEN] = n; }
    void set_kotb_vorrunden_gruppen(int n) { IntPar[intpar::KOTB_VORRUNDEN_GRUPPEN] = n; }
    void set_kotb_zwischenrunden_gruppen(int n) { IntPar[intpar::KOTB_ZWISCHENRUNDEN_GRUPPEN] = n; }
    // IntPar 2..5 and the preliminary and intermediate flags of all 12 rounds to 0.
    void kotb_vorrunden_loeschen();

    // ---- pair tournament: groups, rotation tables and preliminary rounds (kotb/kotb_vorrunden.cpp)
    int get_kotb_zwischenrunden() const { return IntPar[intpar::KOTB_ZWISCHENRUNDEN]; }
    // Preliminary rounds and their groups from the persons, the rounds and
    // the option "Vorrunden"; none unless every game of a round is full.
    void kotb_parameter_setzen();
    // KEIN_FEHLER, or txt::KOTB_NICHT_MOEGLICH when the persons fill no court.
    // Unequal courts are shown once while zaehler is 0 or less, which counts it up.
    [[nodiscard]] int kotb_pruefen(int& zaehler) const;
    // Fills the preliminary rounds from the rotation tables (handing the bad
    // courts round the groups when the court option is on); KEIN_FEHLER or
    // the first message id, the rounds left as far as they got.
    [[nodiscard]] int kotb_runden_erzeugen();
    [[nodiscard]] int kotb_runden_erzeugen_felder();
    // The good and the bad cells of round 0's slots in use.
    void felder_klassifizieren(feldinfos& infos) const;
    // KEIN_FEHLER when every person plays exactly once in the round;
    // txt::KOTB_TEAMS_MEHRMALS or txt::KOTB_TEAMS_VERGESSEN otherwise.
    [[nodiscard]] int kotb_runde_pruefen(int runde) const;
    // 1 when the persons of the round depend on results not yet final.
    int is_runde_noch_nicht_bekannt(int runde) const;
    // The pair tournament's schedule (kotb/kotb_spielplan.cpp): every
    // round's games reserved, then the first rounds filled, the time plan and,
    // unless vorab (rounds planned in advance), the referees.
    [[nodiscard]] int kotb_spielplan_erzeugen(int vorab);
    // How many rounds get their referees with the schedule: the preliminary
    // rounds when there are fewer of them than rounds, else one (round 0 is
    // always drawn).
    int get_kotb_runden_mit_schiedsgericht() const;

    // ---- pair tournament: rounds from the standings (kotb/kotb_besetzen.cpp,
    //      kotb_neu_setzen.cpp, kotb_verteilen.cpp)
    // Fills round r (0 .. AnzRunden - 1; nothing outside) from the standings
    // of the round before: with minimieren the draw order and the placement
    // search of a round planned in advance, else game by game in ranking
    // order. Re-seeding and the court option refine it. KEIN_FEHLER or the
    // first message id (the round then left as far as it got).
    [[nodiscard]] int kotb_runde_besetzen(int r, int minimieren);
    // Fills every round planned in advance and draws its referees; Akt_Runde
    // is left alone. KEIN_FEHLER or the first message id.
    [[nodiscard]] int kotb_runden_besetzen();
    // The court-option fill: the preliminary groups mixed by D'Hondt onto the
    // good and the bad courts (with re-seeding: kotb_runde_neu_setzen_felder).
    [[nodiscard]] int kotb_runde_besetzen_felder(int r, int minimieren);
    // The court-option fill with re-seeding of the good and the bad persons apart.
    [[nodiscard]] int kotb_runde_neu_setzen_felder(int r, int minimieren);
    // Every cell of round r's used slots on the courts 0 .. AnzFelder - 1,
    // game after game, takes the next persons of table 0 in ranking order;
    // the cells after the last game are marked Leer.
    void kotb_runde_einfach_besetzen(int r, const Tabellen& tabellen);
    // Re-seeds every table of the set in blocks of one game's persons so that
    // they have met as rarely as possible (meetings up to round r - 1);
    // nothing for r <= 0.
    void kotb_neu_setzen_bloecke(int r, Tabellen& tabellen) const;
    // The same after raising the points of persons with repeated meetings
    // (finished games only) and re-sorting; nothing for r <= 0.
    void kotb_neu_setzen(int r, Tabellen& tabellen) const;
    // Places the ranked persons of table 0 onto the round's cells: rows
    // 0 .. b - 1 onto c good games, the rest onto d bad games; without cell
    // classes the first c cells in slot order (d must be 0). Unused cells
    // become empty placeholders. KEIN_FEHLER, txt::KOTB_ALGO_2 or txt::KOTB_ALGO_3.
    [[nodiscard]] int kotb_spieler_verteilen(int r, Runde& runde, const feldinfos* zellen,
                                             const KotbFeldgroessen& groessen, const Tabellen& tabellen, int b, int c,
                                             int d);
    // One court class of the placement (rows erste .. letzte of table 0);
    // KEIN_FEHLER or txt::KOTB_ALGO_3 when a position found nobody who fits.
    [[nodiscard]] int kotb_spieler_auf_felder(int r, Runde& runde, const feldinfos& zellen,
                                              const KotbFeldgroessen& groessen, const Tabellen& tabellen, int erste,
                                              int letzte, int c, int d, bool gut, const Begegnungsmatrix& begegnungen);

    // ---- tournament queries
    // The most sets a game of the round can have; 0 for a round outside
    // 0..11 (outside the pair tournament).
    int get_max_saetze(int runde) const;
    // The fixed plan for 19 teams on 6 courts applies.
    bool is_plan_19_teams_6_felder() const;

    // ---- team list (ablauf/team_liste.cpp for teams_aendern, model/team_liste.cpp)
    // Adds delta teams (delta > 0) or deletes the one or two teams at the
    // indexes (delta -1 or -2, an unneeded index -1), renumbers by seed,
    // takes the catalogue's standard system and rebuilds the schedule. Works
    // on the caller's scratch copy, which is rebuilt even when the schedule
    // fails: KEIN_FEHLER or the message id.
    [[nodiscard]] int teams_aendern(int delta, int erster, int zweiter);
    // Makes the team at the index a new team: defaults, no bye, seed index + 1,
    // and a name (placeholders with MitRL, else asked until valid).
    void neues_team(int index);
    // Orders the non-bye teams at the front of the list by seed (stable) and
    // renumbers their seeds 1..m.
    void teams_nach_setzplatz_sortieren();
    // set_setzplatz on the team at 0..MAX_TEAMS-1; nothing otherwise.
    void set_setzplatz_index(int team, int setzplatz);
    // The team's seed, and with MitRL the seed of its participant line when the line parses.
    void set_setzplatz(Team* team, int setzplatz);
    // Teams among 0 .. AnzTeams - 1 marked as a bye (the double-out's padding).
    int get_anz_freilose() const;

    // ---- standings of a round (results/tabellen_berechnen.cpp, results/kotb_schlechte_felder.cpp)
    // For a round of 0 or more: the tournament's 20 priorities as they stand,
    // and the 19/6-plan flag while that plan applies.
    void sortierparameter_fuer_runde(int runde, tab_sort_params* p) const;
    // Resets the set, then fills and sorts the tables of the round (one of
    // 0 .. AnzRunden - 1) under p; nothing without set or settings. KEIN_FEHLER,
    // or txt::KEIN_SPEICHER with the set left empty.
    [[nodiscard]] int tabellen_berechnen_mit(int runde, Tabellen* tabellen, tab_sort_params* p) const;
    // The same with fresh settings for the round.
    [[nodiscard]] int tabellen_berechnen(int runde, Tabellen* tabellen) const;
    // The same with the #Dopp/draw switch of p on for the computation only.
    // The set is reset even without settings.
    [[nodiscard]] int tabellen_berechnen_mit_los(int runde, Tabellen* tabellen, tab_sort_params* p) const;
    // Pair tournament with good and bad courts: per person the games on bad
    // courts in rounds von .. bis (games with a result, and every game of a
    // round planned in advance); all 0 when the court option is off.
    void count_kotb_schlechte_felder(int von, int bis, std::array<int, MAX_TEAMS>& anzahl) const;

    // ---- round end (ablauf/runde_beenden.cpp by kind, results/runde_beenden.cpp)
    // Closes the open round by the tournament's kind; every outcome is a
    // message through rueckfragen().
    void runde_beenden();
    // Closes the open round and carries its ranked teams into the next
    // round's places.
    void standard_runde_beenden();
    // Swiss system: only closes the open round and opens the next.
    void schweizer_runde_beenden();
    // Pair tournament (kotb/kotb_runde_beenden.cpp): fills the next round
    // from the standings unless it is planned in advance (vorab) and already
    // holds its games, draws its referees and closes the open round.
    void kotb_runde_beenden(bool vorab);

    // ---- rounds, positions and their names (positionen.cpp)
    // The round record for 0..11 (not limited by AnzRunden); nullptr otherwise.
    const Runde* get_runde(int runde) const;
    Runde* get_runde(int runde);
    // Running position of a group place; -1 when round, group or place is out of range.
    int gruppe_zu_position(int runde, int gruppe, int platz) const;
    // Group and place of a running position; group -1 and place 0 when there is none.
    void position_zu_gruppe(int runde, int position, int& gruppe, int& platz) const;
    // The groups of the round on that level, ascending; the rest of the array -1.
    void get_gruppen_im_level(int runde, int level, std::array<int, MAX_GRUPPEN>& gruppen, int& anzahl) const;
    // The team's name at a group place, or while it is unknown the text of its origin.
    std::string get_teamname_gruppenplatz(int runde, int gruppe, int platz) const;
    // Ordinal place and short group name of a running position.
    std::string get_herkunft_text(int runde, int position) const;
    std::string get_gruppenname(int runde, int gruppe, bool kurz) const;
    // Team index at a running position (the position itself in the Swiss
    // system, the pair tournament and the knock-out, whose cells hold team
    // indexes); -1 when the place is empty or missing.
    int get_team_an_position(int runde, int position) const;
    // The first of the positions 0 .. AnzTeams-1 whose team is this one; -1 when none.
    int get_position_von_team(int runde, int team) const;
    // Origin text of a group place; empty in round 0 or without origin.
    std::string get_herkunft_gruppenplatz(int runde, int gruppe, int platz) const;
    // Start of a time slot (delay included), the end of the last game for the
    // slot after the last, "???" beyond, "??? (-1)" for a negative slot.
    std::string get_termin_text(int runde, int termin) const;
    // "Feld 3": the court word and the court's number as shown.
    std::string get_feldname(int feld) const;

    // ---- mode notation: rounds, groups and round links (systems/modus_parser.cpp, systems/rundenverknuepfung.cpp)
    // Rebuilds all rounds of a standard tournament from its notation, seeds
    // round 0 and links the later rounds; KEIN_FEHLER or a message id.
    [[nodiscard]] int runden_aus_modus_erzeugen();
    // The same for a record whose rounds and courts are all as a reset
    // leaves them (reset, then given only a system and a team count):
    // nothing is reset first, so the state is the same.
    [[nodiscard]] int runden_aus_modus_erzeugen_bei_leeren_runden();
    // Splits the notation into rounds and parses each; sets AnzRunden and Doppelrundig.
    [[nodiscard]] int formal_auswerten(std::string_view formal);
    // The groups and levels of round r from the text between its brackets.
    [[nodiscard]] int runde_auswerten(int runde, std::string_view text);
    // Seeds round 0 (snake order) and links every place of a later round to a
    // position of the round before; KEIN_FEHLER for other kinds.
    [[nodiscard]] int runden_verknuepfen();

    // ---- pair tournament: set sides and texts (kotb_saetze.cpp)
    // The persons on each side of one set of a game; both counts 0 when the
    // set has no sides.
    void get_kotb_satz_seiten(const RuEint& spiel, int satz, std::array<int, 3>& seite_a, int& anz_a,
                              std::array<int, 3>& seite_b, int& anz_b) const;
    // The persons' names joined by "+" (or by line breaks).
    std::string teamnamen_verbinden(const int* personen, int anzahl, bool mehrzeilig) const;
    void get_kotb_satz_texte(const RuEint& spiel, bool mehrzeilig, int satz, std::string& text_a,
                             std::string& text_b, std::string& ergebnis) const;
    // Random sample scores (11..30) for every set up to the round's maximum.
    void zufallssaetze_setzen(int runde, RuEint& spiel) const;

    // ---- tournament system summary (ts_uebersicht.cpp)
    // Fills the summary of ts from this tournament's rounds; nothing for null.
    void ts_uebersicht_fuellen(Turniersystem* ts) const;

    // ---- catalogue of tournament systems and the automatic choice (ablauf/ts_katalog.cpp, ts_auswahl.cpp;
    //      the adders of the standard kind and the pair tournament in systems/ts_katalog.cpp)
    // Fills the max slots of t with the systems offered for n teams to this
    // kind and returns how many it filled; a null slot ends the filling. It
    // changes the tournament only for the pair kind (AnzRunden 7 when below
    // 1) and the double-out (schedule rebuilt).
    int ts_katalog_fuellen(int n, Turniersystem** t, int max);
    // The adders of the catalogue: each fills the slot *ret of t and counts
    // it, or does nothing when the list is full, the slot null or n out of range.
    void set_ts_jeder_gegen_jeden(Turniersystem** t, int n, int max, int* ret) const;
    void set_ts_kotb(Turniersystem** t, int n, int max, int* ret) const;
    void set_ts_double_out(Turniersystem** t, int n, int max, int* ret);
    // Replaces the tournament system by the first catalogue entry that can be
    // scheduled on the courts, rounds untouched; KEIN_FEHLER, KEIN_TURNIERMODUS
    // (no entry), PARAMETER_ZU_GROSS (none builds) or KEIN_SPEICHER.
    [[nodiscard]] int turniersystem_automatisch_waehlen();

    // ---- time plan (schedule/zeitplan.cpp)
    // Start minute of every slot in use of rounds 0 .. AnzRunden - 1 and the
    // day of each round's first slot, from the start, the intervals and the
    // breaks; the delay is not added here. Always KEIN_FEHLER.
    [[nodiscard]] int zeitplan_berechnen();
    // Breaks of the time plan, up to the first with its start or end unset.
    int get_anz_pausen() const { return zeit.get_anz_pausen(); }

    // ---- presentation
    // Window and page title: the tournament name.
    std::string get_titel() const;
    // The organiser's name; the record holds none, so it is empty.
    std::string get_veranstalter() const { return {}; }

    // ---- counts, places, round states, encounters (turnier_abfragen.cpp)
    // Games of the whole tournament, by its kind.
    int get_anz_spiele() const;
    // Minutes from the first start to the end of the last game; -1 when the
    // slot length of round 0 is negative.
    int get_turnierdauer() const;
    // Average playing minutes per team (standard kind; 0 otherwise and without teams).
    int get_spielzeit_pro_team() const;
    // Places of the group; -1 for a bad round or group.
    int get_gruppengroesse(int runde, int gruppe) const;
    // The group of round 0 that holds the team index; -1 when none.
    int get_gruppe_von_team(int team) const;
    // Groups with more than one team among erste..letzte and the first of
    // them (-1 none); -1 and -1 for a bad round or a negative first group.
    int count_spielgruppen(int runde, int erste, int letzte, int& erste_spielgruppe) const;
    // Index of the record among the tournament's rounds; -1 when it is none of them.
    int get_rundenindex(const Runde* runde) const;
    // Slot and court of the n-th game between places 0 and 1 of the group; -1 and -1 when none.
    void find_gruppenspiel(int runde, int gruppe, int n, int& termin, int& feld) const;
    // The n-th game of a round: its copy, slot, court and (knock-out) game
    // index; every out -1 first, and nothing more when there is none.
    void get_spiel_nr(int runde, int n, RuEint* spiel, bool freispiele_zaehlen, int& termin, int& feld,
                      int& ko_index) const;
    // First cell of the round that holds the value among its six team entries; all -1 when none.
    void find_team_in_runde(int runde, int wert, int& feld, int& termin, int& eintrag) const;
    // Where find_team_in_runde finds a value.
    struct Fundort {
        int feld = -1;
        int termin = -1;
        int eintrag = -1;
    };
    // find_team_in_runde for every value 0 .. MAX_TEAMS - 1, in one pass over the round.
    void teams_in_runde_finden(int runde, std::array<Fundort, MAX_TEAMS>& orte) const;
    bool runde_beenden_moeglich(int runde) const;
    bool ergebniseingabe_moeglich() const;
    bool endstand_verfuegbar() const;
    bool has_kotb_vorab_geplante_runden() const;
    bool is_kotb_runde_vorab_geplant(int runde) const;
    int get_kotb_anz_vorab_geplante_runden() const;
    bool feldwechsel_vermeiden_moeglich(int runde) const;
    // Standard kind on more than one court (the tournament-wide test; the
    // round's own two-hall test is another function).
    bool zwei_hallen_moeglich() const;
    // How often two team values met in one game (partners and opponents):
    // games with a result, and every game of rounds up to bis_runde when it is 0 or more.
    void begegnungen_zaehlen(Begegnungsmatrix& matrix, int bis_runde) const;
    void begegnungen_zaehlen_fertig(Begegnungsmatrix& matrix) const;
    // How often each team value played on each court, with the same choice of games.
    void felder_zaehlen(Feldmatrix& matrix, int bis_runde) const;
    // One team's duty in each time slot of the round.
    void get_team_rd_info(int team, int runde, team_rd_info& info) const;
    // Bye games among the knock-out game infos; 0 outside the double-out.
    int get_anz_ko_freispiele() const;
    // The knock-out game placed at slot and court; -1 when none or outside the double-out.
    int find_spielinfo(int termin, int feld) const;

    // ---- presentation and option queries (turnier_darstellung.cpp)
    bool ergebnisse_nach_gruppen(int runde) const;
    bool ergebnisse_mit_tabellen(int runde) const;
    // Rows of one group in the group-by-group results; 0 when that layout does not apply.
    int get_ergebniszeilen_gruppe(int runde, int gruppe) const;
    // Standings tables side by side: 1 or 2.
    int get_tabellen_pro_zeile(int runde) const;
    void get_tabellenspalten(int runde, Tabellenspalten& arten, int& anzahl) const;
    // Columns of the results list: 1 or 2.
    int get_spalten_ergebnisliste(int runde) const;
    // Every team name is shorter than 8 characters.
    bool has_kurze_teamnamen() const;
    // Columns and rows of the set scores in one result-matrix cell; rows may be 0.
    static void get_satzraster(int gruppengroesse, int saetze, int& spalten, int& zeilen);
    // A view mode the kind does not offer becomes the schedule.
    void fenstermodus_pruefen();
    // Pages down and across of the tournament-mode chart.
    void get_seiten_turniermodus(int flag, int& runter, int& quer) const;
    void get_seiten_turniermodus_layout(int& runter, int& quer) const { get_seiten_turniermodus(0, runter, quer); }
    // One zoom step (kind 0..5: smaller x, y, both; larger x, y, both), then zoom_pruefen.
    void zoom_aendern(int art);
    // Appends "Alle Runden" and "Runde 1" .. "Runde n"; nothing for null.
    void runden_combo_fuellen(std::vector<std::string>* liste) const;
    bool has_individuelle_zeitplaene() const;
    // Referees are shown in schedules and time plans.
    bool get_sr_anzeigen() const;
    std::string get_quittung_ort() const;
    std::string get_quittung_datum() const;
    std::string get_quittung_waehrung() const;
    std::string get_quittung_startgeld() const;
    std::string get_quittung_kaution() const;
    // The stored priorities, each criterion at its first priority only; nothing for null.
    void get_sortierparameter(tab_sort_params* p) const;
    // Stores the settings' priorities as they are; nothing for null.
    void set_sortierparameter(const tab_sort_params* p);

    // ---- tournament file (turnierdatei.cpp)
    // The ">>Turnier>>" section in the file's order, each part writing its own.
    void schreiben(Archiv& ar) const;
    // Reads the section after the head into this freshly reset record; true
    // when it ended with its "<<Turnier<<" line, false when the input ran out.
    // erkannt (when given) says whether any line was one of a tournament's:
    // a marker, a section it reads or a key it knows.
    // umfang (when given) is raised to cover every slot a cell was read into.
    bool lesen(Archiv& ar, bool* erkannt = nullptr, Rasterumfang* umfang = nullptr);
    // One key line of the section; true when the key is one of the tournament's.
    bool zeile_lesen(std::string_view zeile);
    // The round-end backup into the folder (empty: the current directory),
    // named by sicherungskopie_name (turnierdatei.h), which dateiname receives
    // for the message; returns the message id (SICHERUNG_ERSTELLT on success).
    // turnierdatei is the open tournament's own file (empty: none), which a
    // backup of the same name must never replace.
    [[nodiscard]] int sicherungskopie_schreiben(const std::string& ordner, std::string& dateiname,
                                  const std::string& turnierdatei = {}) const;
    // Each chart zoom of 0 or less becomes 100, then both are kept within 45..300.
    void zoom_pruefen();
    // A sort preset of an older file (IntPar 19) becomes sort priorities.
    void alte_sortier_vorgabe_umsetzen();

    // ---- schedule build by kind (ablauf/spielplan.cpp)
    // Rebuilds the whole schedule from the tournament system by its kind;
    // KEIN_FEHLER or the id of the first failure.
    [[nodiscard]] int spielplan_erzeugen();
    // The same for a record whose game grids hold only cells as RuEint::init
    // leaves them; for the standard kind, whose build starts by resetting
    // every round, the cells are not rewritten first.
    [[nodiscard]] int spielplan_erzeugen_bei_leerem_raster();
    // The scheduler of all rounds without extra time slots.
    [[nodiscard]] int spielplan_neu_berechnen();
    // The scheduler of the kind: standard_spielplan_berechnen, or for the
    // Swiss system, the pair tournament and the double-out their own frames.
    [[nodiscard]] int spielplan_berechnen(int verlaengern);
    // Referees of the rounds the kind draws ahead; ohne != 0 leaves them
    // (except in the knock-out). KEIN_FEHLER or the first failure.
    [[nodiscard]] int schiedsgerichte_bestimmen(int ohne);

    // ---- schedule build (schedule/gruppenrunde.cpp, schweizer_spielplan.cpp, plan_19_6.cpp)
    // Places every group game of rounds 0 .. AnzRunden - 1 on a slot and a
    // court (round 0 gets verlaengern extra slots), then the time plan and
    // the referees. On failure the rounds are left partly built.
    [[nodiscard]] int standard_spielplan_berechnen(int verlaengern);
    // The Swiss system's empty frame: no slots, cleared cells, the time plan.
    [[nodiscard]] int schweizer_spielplan_erzeugen();
    // Every group of the round on one court, the groups of a court taking
    // turns match day by match day; KEIN_FEHLER or the message id.
    [[nodiscard]] int feste_feldverteilung(int runde, const Paarungstabellen& tabellen);
    // Writes rounds 0, 1 and 2 from the fixed tables of the 19-team plan.
    void plan_19_teams_6_felder();

    // ---- referees, two halls, game swaps (schedule/schiedsgericht.cpp, zwei_hallen.cpp, spieltausch.cpp)
    // Referees of rounds 0 .. anzahl_runden - 1 (at least round 0, at most
    // all twelve), round by round; KEIN_FEHLER or the first failure.
    [[nodiscard]] int schiedsgerichte_einteilen(int anzahl_runden);
    // 1 when round runde of a standard tournament is split over two halls.
    // (The tournament-wide test without a round is another function.)
    int zwei_hallen_moeglich(int runde) const;
    // Courts of hall 1 and hall 2 (all and none without two halls); returns hall 2's.
    int get_felder_hallen(std::array<int, 2>& felder) const;
    // Clears the round and builds it anew hall by hall with its referees;
    // KEIN_FEHLER or the message id (the round partly built after a failure
    // of the placement; untouched when the split or the options do not fit).
    [[nodiscard]] int zwei_hallen_runde(int runde);
    // Places the games of one hall's groups (halle 0 or 1) into the cleared round.
    [[nodiscard]] int hallenrunde_einplanen(int runde, int halle, const Hallenlisten& listen);
    // Referees of a round on two halls, hall by hall. Always KEIN_FEHLER.
    [[nodiscard]] int schiedsgerichte_verteilen(int runde);
    // Running number (from 0) of the referenced game in its round; -1 for a bad round.
    int get_laufende_spielnummer(const SpielRef& ref, int runde) const;
    // Exchanges the games of two courts in one slot (and a knock-out game's court).
    void spiele_feld_tauschen(int runde, int termin, int a, int b);
    // Exchanges the games of two slots on one court; KEIN_FEHLER, or
    // txt::SPIELE_NICHT_TAUSCHBAR with nothing changed when a team would then
    // play or referee twice at once. The caller shows the refusal.
    [[nodiscard]] int spiele_termin_tauschen(int runde, int feld, int a, int b);

    // ---- double-out knock-out: set-up, bracket, progress, courts, referees, placing, texts (ko/ko_*.cpp)
    [[nodiscard]] int ko_turnier_vorbereiten();
    [[nodiscard]] int ko_spielplan_erzeugen();
    [[nodiscard]] int ko_spielplan_berechnen();
    [[nodiscard]] int ko_baum_erzeugen();
    [[nodiscard]] int ko_baum_pruefen() const;
    void ko_spielcodes_setzen();
    // One template game (number 1..60): seeds 1.. (0 none), winner flags,
    // source game numbers 1.. (0 none).
    void set_spielinfo_quellen(int nummer, int seed0, int seed1, int winner0, int winner1, int quelle0, int quelle1);
    void ko_spiel_teams(int nummer, int seed0, int seed1) { set_spielinfo_quellen(nummer, seed0, seed1, 0, 0, 0, 0); }
    void ko_spiel_team_quelle(int nummer, int seed0, int winner1, int quelle1)
    {
        set_spielinfo_quellen(nummer, seed0, 0, 0, winner1, 0, quelle1);
    }
    void ko_spiel_quelle_team(int nummer, int winner0, int quelle0, int seed1)
    {
        set_spielinfo_quellen(nummer, 0, seed1, winner0, 0, quelle0, 0);
    }
    void ko_spiel_quellen(int nummer, int winner0, int quelle0, int winner1, int quelle1)
    {
        set_spielinfo_quellen(nummer, 0, 0, winner0, winner1, quelle0, quelle1);
    }
    // The game, or nullptr outside the double-out or 0 .. AnzSpielInfos - 1.
    const Spielinfo* get_spielinfo(int index) const;
    Spielinfo* get_spielinfo(int index);
    bool is_ko_16_teams() const { return is_double_out() && AnzTeams <= 16; }
    bool is_ko_24_teams() const { return is_double_out() && AnzTeams > 16 && AnzTeams <= 24; }
    int ko_sieger_verlierer(int spiel, int& sieger, int& verlierer) const;
    [[nodiscard]] int ko_ergebnisse_weitergeben();
    int ko_ergebnis_eingebbar(int index) const;
    [[nodiscard]] int ko_spiele_ansetzen();
    int ko_spiel_auf_erstes_freies_feld(int spiel);
    int ko_spiel_auf_feld(int spiel, int termin, int feld);
    [[nodiscard]] int spiel_auf_freies_feld(int index);
    [[nodiscard]] int ko_schiedsgerichte_bestimmen();
    void ko_schiedsgericht_setzen(int spiel);
    int get_anz_ko_spiele_angesetzt() const;
    // The cell of round 0 of a placed game; nullptr otherwise.
    const RuEint* get_ko_rueint(int spiel) const;
    RuEint* get_ko_rueint(int spiel);
    void ko_endstand(std::array<int, MAX_TEAMS>& plaetze, std::array<int, MAX_TEAMS>& teams_sortiert) const;
    std::string get_ko_seitenname(int spiel, int seite) const;
    std::string get_ko_schiedsgericht(int spiel) const;
    std::string get_ko_termin_text(int spiel) const;
    void get_ko_zeitinfos(Zeitinfos& liste) const;
    int get_anz_ko_zeiten() const;
    std::string get_ko_zeit_text(int zeile) const;
    const Spielinfo* get_ko_spiel_zu_zeit(int spalte, int zeile) const;
    // 1 with the BeaVIS result line of a decided game, else 0 and an empty line.
    int beavis_ergebniszeile(int index, std::string& zeile) const;

    // ---- BeaVIS exports (exchange/beavis_export.cpp)
    // Each writes its file into the folder (empty: the current directory)
    // under the name exchange/beavis_export.h builds, or "turnier.txt" there
    // when that name cannot be created; dateiname receives the name used
    // (Windows-1252, for the message). 1 when every line reached the file and
    // it was closed without error, else 0. The final standing exists for a
    // double-out only: any other tournament gets txt::NUR_KO_TURNIERE and no
    // file is created.
    [[nodiscard]] int beavis_endstand_exportieren(const std::string& ordner, std::string& dateiname) const;
    [[nodiscard]] int beavis_ergebnisse_exportieren(const std::string& ordner, std::string& dateiname) const;

    // ---- HTML export (exchange/html_export.cpp)
    // Writes the one-page export into the folder (empty: the current
    // directory) under dateiname (Windows-1252); when that file cannot be
    // created, under "turnier.htm", which dateiname then receives. 1 when
    // every part was written and the file closed without error, else 0.
    int html_exportieren(const std::string& ordner, std::string& dateiname,
                         const HtmlExportOptionen& optionen) const;

    bool operator==(const Turnier&) const = default;

private:
    // What a reset or a rebuild of the rounds resets of them.
    enum class Rundenreset { alles, ausser_raster, nichts };
    void zuruecksetzen(Rundenreset runden_reset);
    [[nodiscard]] int spielplan_erzeugen(bool raster_leeren);
    [[nodiscard]] int runden_aus_modus_erzeugen(Rundenreset reset);
    bool flag(int index) const { return IntPar[index] == 1; }
    void set_flag_par(int index, int an) { IntPar[index] = an != 0 ? 1 : 0; }
};

// The caller's zoom percentage one step larger or smaller; the clamping to
// 45..300 is the tournament's.
inline void zoom_erhoehen(int& zoom) { zoom += ZOOM_SCHRITT; }
inline void zoom_verringern(int& zoom) { zoom -= ZOOM_SCHRITT; }

// One-line set texts of a pair-tournament game.
void get_kotb_satz_texte_einzeilig(const Turnier& t, const RuEint& spiel, int satz, std::string& text_a,
                                   std::string& text_b, std::string& ergebnis);

static_assert(std::is_trivially_copyable_v<Turnier>);
// The rounds are nearly all of it.
static_assert(sizeof(std::array<Runde, MAX_RUNDEN>) == 11473872);
// Every member accounted for: a member added by mistake, or one that turned
// into a pointer or a container, changes this sum.
static_assert(sizeof(Turnier) - (2 * 256 + 8 * 4 + sizeof(Druckparameter) + 4 * 4 + sizeof(std::array<Team, MAX_TEAMS>) +
                                 sizeof(std::array<Feld, MAX_FELDER>) + sizeof(std::array<Runde, MAX_RUNDEN>) +
                                 sizeof(std::array<Spielparameter, MAX_RUNDEN>) + sizeof(Turniersystem) +
                                 sizeof(Zeit) + 5 * 4 + ANZ_INTPAR * 4 + 4 +
                                 sizeof(std::array<Spielinfo, MAX_SPIELINFOS>)) <
              4);
static_assert(sizeof(Turnier) > 11'740'000 && sizeof(Turnier) < 11'760'000);
