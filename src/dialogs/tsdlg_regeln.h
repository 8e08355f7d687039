#pragma once

#include "model/fehler.h"

#include <memory>
#include <string>
#include <vector>

struct Turnier;
struct Turniersystem;

// The decisions of the tournament-parameter dialog, without widgets: the
// working copy and its undo copy, the offered systems, and what each control
// does to the copy. The widgets only read and write their controls.
//
// A handler answers with one of these, or with the id of the message that
// refused the change (shown by the dialog). A refused change has already
// put the whole working copy and the selected row back as they were.
inline constexpr int TSDLG_NICHTS = 0;              // a guard held: nothing happened
inline constexpr int TSDLG_STILL_ABGELEHNT = -2;    // refused without a message
// Refused with the range message, its bounds filled in by TSDlg_melden.
inline constexpr int TSDLG_ERSTES_FELD_ZU_GROSS = -3;      // 1101 above MAX_ERSTES_FELD
inline constexpr int TSDLG_SCHWEIZER_RUNDE_ZU_GROSS = -4;  // 1109 above MAX_SCHWEIZER_AB_RUNDE

// The systems the dialog can hold.
inline constexpr int TSDLG_MAX_SYSTEME = 60;
// Round columns of the list: at least one, at most this many.
inline constexpr int TSDLG_MAX_RUNDENSPALTEN = 8;

// The fields that OK reads (Windows-1252 texts as the edits hold them).
struct TSDlgOkFelder {
    std::string erstes_feld;     // 1101
    std::string runden;          // 1102
    std::string teams_pro_team;  // 1103
    std::string max_pause;       // 1104
    std::string saetze;          // 1110
};

// One row of the system list.
struct TSDlgZeile {
    std::string spiele;                    // empty when the games column is left out
    std::string beschreibung;
    std::vector<std::string> runden;       // one text per round column
};

// The columns of the list: header, width in pixels, right-aligned.
struct TSDlgSpalte {
    std::string titel;
    int breite = 0;
    bool rechts = false;
};

// One control as the visibility rules leave it.
struct TSDlgSicht {
    int id;
    int zeigen;  // -1: left as it is
    int aktiv;   // -1: left as it is
};

// The texts of the statistics.
struct TSDlgStatistik {
    std::string name;        // 1033
    std::string teams;       // 1045
    std::string formal;      // 1041
    std::string spiele;      // 1042
    std::string zeit;        // 1043
    std::string dauer;       // 1044
};

class TSDlgDaten {
public:
    // Copies the tournament into the working copy and fills the offered
    // systems for its team count in list order. std::bad_alloc when memory
    // is short.
    explicit TSDlgDaten(const Turnier& t);
    ~TSDlgDaten();
    TSDlgDaten(const TSDlgDaten&) = delete;
    TSDlgDaten& operator=(const TSDlgDaten&) = delete;

    Turnier& kopie() { return *kopie_; }
    const Turnier& kopie() const { return *kopie_; }

    // ---- the kind at opening
    bool kotb() const { return kotb_; }
    bool double_out() const { return double_out_; }
    bool standard() const { return standard_; }
    // Swiss is the working copy's kind, not the opening's.
    bool schweizer() const;

    // ---- the offered systems and the selected one
    int anz_systeme() const { return anz_systeme_; }
    const Turniersystem& system(int i) const { return *systeme_[static_cast<std::size_t>(i)]; }
    int gewaehlt() const { return gewaehlt_; }
    // The first system whose notation is the working copy's; -1 when none is.
    int vorauswahl() const;
    // The headers of the columns, and each system's row.
    std::vector<TSDlgSpalte> spalten() const;
    TSDlgZeile zeile(int i) const;
    // Largest round count among the offered systems of the standard kind
    // (1..8); 0 for a pair tournament.
    int rundenspalten() const { return rundenspalten_; }

    // The opening's choice: the preselected system (row 0 when none matches)
    // goes into the working copy, built at once unless it is of the standard
    // kind or the tournament a double-out. With no offered system nothing is
    // chosen or built. KEIN_FEHLER, or the id of a refused build (the
    // tournament then stays as it was given, nothing selected unless a row
    // matches it).
    int eroeffnen();
    // A click on row i (also on the selected one).
    int system_waehlen(int i);

    // ---- the handlers of the controls, with the value the control shows
    int runden_geaendert(int wert);          // 1102
    int teams_pro_team_geaendert(int wert);  // 1103
    int max_pause_geaendert(int wert);       // 1104
    int felder_geaendert(int wert);          // 1106
    int schlechtes_feld_geaendert(int wert); // 1107
    int halle1_geaendert(int wert);          // 1108
    int schweizer_runde_geaendert(int wert); // 1109
    int saetze_geaendert(int wert);          // 1110
    int feldwechsel_geklickt(int an);        // 1150
    int schlechtes_feld_geklickt(int an);    // 1162
    int groessen_exakt_geklickt(int exakt);  // 1034 (1) and 1035 (0)
    int letzte_runde_geklickt(int an);       // 1242
    int zwei_hallen_geklickt(int an);        // 1261
    int schweizer_geklickt(int an);          // 1265
    // "Verlängern...": the extra slots the prompt gave (0..MAX_VERLAENGERN); only
    // with a system selected.
    int verlaengern(int termine);
    // After OK in the time-plan dialog: the start times anew.
    int zeitplan_neu();

    // OK: the fields in their order, each tested before it is stored; the
    // first failing rule's message id, or KEIN_FEHLER when the dialog may
    // close. A double-out's bracket is built here, on the snapshot.
    int ok(const TSDlgOkFelder& felder);

    // ---- what the controls show
    std::vector<TSDlgSicht> sichtbarkeit() const;
    TSDlgStatistik statistik() const;

    // Set by the sub-dialogs' OK and the bad-court option: Cancel asks first.
    int geaendert = 0;
    // The last valid entry of the round edit (-1 none).
    int gemerkte_runden = -1;
    // Counts the warning of uneven courts, so that it comes once per dialog.
    int kotb_zaehler = 0;
    // Schedule builds run so far (the opening's included).
    int neubauten = 0;

private:
    // Runs one change on the working copy after copying it into the undo
    // copy; a message id copies the undo copy back whole, the selected row
    // with it. The one way back for every refused change.
    template <class F>
    int aendern(F&& aenderung);
    // The rebuilds, each preceded for a pair tournament by the check that
    // its persons fill the courts.
    int erzeugen();
    int neu_berechnen();
    int berechnen(int verlaengern);
    int kotb_vorab_pruefen();

    std::unique_ptr<Turnier> kopie_;
    std::unique_ptr<Turnier> undo_;
    std::vector<std::unique_ptr<Turniersystem>> systeme_;
    int anz_systeme_ = 0;
    int rundenspalten_ = 0;
    int gewaehlt_ = -1;
    int gewaehlt_undo_ = -1;
    bool kotb_ = false;
    bool double_out_ = false;
    bool standard_ = false;
};

// The list's parts for any systems: the count of round columns (the
// largest round count among the systems of the standard kind, 1..8; 0 for a
// pair tournament), the columns, and one system's row.
int TSDlg_rundenspalten(const std::vector<const Turniersystem*>& systeme, bool kotb);
std::vector<TSDlgSpalte> TSDlg_spalten(int rundenspalten, bool kotb, bool standard);
TSDlgZeile TSDlg_zeile(const Turniersystem& ts, bool kotb, int rundenspalten);

// Shows a message of the dialog, the printf texts filled (12 rounds, 3 teams,
// the ranges of the first court and the Swiss start round).
void TSDlg_melden(int id);
