// Presentation questions that screen and paper must answer alike: how the
// results and standings of a round are laid out, the chart pages and zoom, the
// view mode the kind offers, receipt texts and the stored sort priorities.
#include "model/tab_sort_params.h"
#include "model/texte.h"
#include "model/turnier.h"

#include <algorithm>

namespace {

// The width a standings column takes, by its kind (0..5).
constexpr std::array<int, MAX_TABELLENSPALTEN> spaltengewicht{10, 20, 18, 20, 18, 15};
// Above this total width two tables no longer fit side by side.
constexpr int MAX_GEWICHT_ZWEI_TABELLEN = 45;

// The most pages across and down that the layout dialog lets one set for
// the tiled chart.
constexpr int MAX_SEITEN_TURNIERMODUS = 4;

} // namespace

// ------------------------------------------------------------------ results and standings layout

bool Turnier::ergebnisse_nach_gruppen(int runde) const
{
    // Results are laid out by group only in a standard tournament whose round has more than one
    // playing group and whose largest group holds fewer than 10 teams.
    if (!is_standardturnier() || !runde_gueltig(runde)) return false;
    int max_groesse = -1;
    const int spielgruppen = runden[runde].get_anz_spielgruppen(max_groesse);
    return spielgruppen > 1 && max_groesse < 10;
}

bool Turnier::ergebnisse_mit_tabellen(int runde) const
{
    // Tables go beside the group results only when the largest group is smaller still, under 8
    // teams.
    if (!ergebnisse_nach_gruppen(runde)) return false;
    int max_groesse = -1;
    runden[runde].get_anz_spielgruppen(max_groesse);
    return max_groesse < 8;
}

int Turnier::get_ergebniszeilen_gruppe(int runde, int gruppe) const
{
    if (!ergebnisse_nach_gruppen(runde)) return 0;
    const int n = get_gruppengroesse(runde, gruppe);
    // A pair needs just 2 rows; n of 1 or less, including -1 for a bad group, needs none. For n =
    // 4 with tables: 6 games + 4 + 8 = 18 rows; without tables, 6 + 4 = 10.
    if (n == 2) return 2;
    if (n <= 1) return 0;
    return n * (n - 1) / 2 + (ergebnisse_mit_tabellen(runde) ? n + 8 : 4);
}

int Turnier::get_tabellen_pro_zeile(int runde) const
{
    Tabellenspalten arten{};
    int anzahl = 0;
    get_tabellenspalten(runde, arten, anzahl);
    int summe = 0;
    // The weights add up: three columns of kinds 0, 1 and 2 give 10 + 20 + 18 = 48, above 45, so
    // one table per row.
    for (int i = 0; i < anzahl; ++i) summe += spaltengewicht[arten[i]];
    return summe > MAX_GEWICHT_ZWEI_TABELLEN ? 1 : 2;
}

void Turnier::get_tabellenspalten(int runde, Tabellenspalten& arten, int& anzahl) const
{
    arten.fill(-1);
    anzahl = 0;
    // Each of the five checks below appends at most one column, and spaltengewicht's initializer
    // shows the array holds at least six.
    auto anhaengen = [&](Tabellenspalte art) { arten[anzahl++] = art; };
    const Layoutparameter& lp = druckparameter;
    if (lp.DP_Tab_AllePunkte != 0) anhaengen(SPALTE_PUNKTE);
    if (lp.DP_Tab_Pluspunkte != 0) anhaengen(SPALTE_PLUSPUNKTE);
    // Swiss and pair tournaments always show Buchholz in place of sets. Sets need a round inside
    // MAX_RUNDEN, because spielparameter is indexed by it.
    if (is_schweizer_system() || is_kotb()) {
        anhaengen(SPALTE_BUCHHOLZ);
    } else if (runde >= 0 && runde < MAX_RUNDEN && lp.DP_Tab_Saetze != 0) {
        if (mit_gewinnsaetzen(spielparameter[runde].satzmodus())) anhaengen(SPALTE_SAETZE);
    }
    if (lp.DP_Tab_Tore != 0) anhaengen(SPALTE_BAELLE);
    if (lp.DP_Tab_TorDiff != 0) anhaengen(SPALTE_BALLDIFFERENZ);
    // The list is never empty: with every option off, points is the one column.
    if (anzahl == 0) anhaengen(SPALTE_PUNKTE);
}

int Turnier::get_spalten_ergebnisliste(int runde) const
{
    // Two columns only when games run to one set and every team name is under 8 characters.
    if (is_kotb() || is_double_out()) return 1;
    return get_max_saetze(runde) == 1 && has_kurze_teamnamen() ? 2 : 1;
}

bool Turnier::has_kurze_teamnamen() const
{
    const int n = anz_teams();
    for (int i = 0; i < n; ++i)
        if (teams[i].get_name().size() >= 8) return false;
    return true;
}

void Turnier::get_satzraster(int gruppengroesse, int saetze, int& spalten, int& zeilen)
{
    // A group of 4 playing 5 sets takes 2 columns and (5 + 1) / 2 = 3 rows. With 5 teams or more,
    // it takes 1 column and 5 rows.
    const bool kleine_gruppe = gruppengroesse < 5;
    if (saetze == 1) {
        spalten = 1;
        zeilen = 1;
    } else if (saetze == 2) {
        spalten = kleine_gruppe ? 2 : 1;
        zeilen = kleine_gruppe ? 1 : 2;
    } else if (saetze == 3) {
        spalten = 1;
        zeilen = 3;
    } else if (kleine_gruppe && saetze > 1) {
        spalten = 2;
        zeilen = (saetze + 1) / 2;
    } else {
        // No sets (or a negative count from a file) gives no rows.
        spalten = 1;
        zeilen = std::max(saetze, 0);
    }
}

// ------------------------------------------------------------------ view, chart, title, options

void Turnier::fenstermodus_pruefen()
{
    bool angeboten = false;
    // A mode the tournament's kind does not offer, or an unknown value, falls back to the
    // schedule, which is always offered.
    switch (Fenstermodus) {
    case FENSTER_SPIELPLAN: angeboten = true; break;
    case FENSTER_TABELLEN: angeboten = has_tabellen(); break;
    case FENSTER_GRUPPENEINTEILUNG: angeboten = has_gruppeneinteilung(); break;
    case FENSTER_SPIELERGEBNISSE:
    case FENSTER_ERGEBNISSE_NACH_GRUPPEN: angeboten = has_ergebnisliste(); break;
    case FENSTER_TURNIERMODUS: angeboten = has_turniermodus(); break;
    case FENSTER_ENDSTAND: angeboten = has_endstand(); break;
    default: break;
    }
    if (!angeboten) Fenstermodus = FENSTER_SPIELPLAN;
}

void Turnier::get_seiten_turniermodus(int flag, int& runter, int& quer) const
{
    const Layoutparameter& lp = druckparameter;
    // Stored page counts count only when both are positive. Otherwise both are worked out afresh
    // below.
    if (lp.DP_BrMod > 0 && lp.DP_HoMod > 0) {
        // A file may hold more pages than the layout dialog lets one set.
        quer = std::min(lp.DP_BrMod, MAX_SEITEN_TURNIERMODUS);
        runter = std::min(lp.DP_HoMod, MAX_SEITEN_TURNIERMODUS);
        return;
    }
    quer = 1;
    runter = 1;
    // 7 rounds and 75 teams give quer 2 and runter 3. Below 5 rounds and at 30 teams or fewer, the
    // chart stays one page.
    if (is_standardturnier()) {
        // Ten rounds and more no longer fit two pages wide.
        if (AnzRunden >= 10)
            quer = 3;
        else if (AnzRunden >= 5)
            quer = 2;
        if (AnzTeams > 120)
            runter = 5;
        else if (AnzTeams > 90)
            runter = 4;
        else if (AnzTeams > 60)
            runter = 3;
        else if (AnzTeams > 30)
            runter = 2;
    } else if (is_double_out() && flag == 0) {
        quer = 3;
    }
}

void Turnier::zoom_aendern(int art)
{
    int x = get_zoom_x();
    int y = get_zoom_y();
    // Codes 0 to 2 narrow x, y or both, and 3 to 5 widen them. Any other code writes the values
    // back unchanged.
    switch (art) {
    case 0: zoom_verringern(x); break;
    case 1: zoom_verringern(y); break;
    case 2:
        zoom_verringern(x);
        zoom_verringern(y);
        break;
    case 3: zoom_erhoehen(x); break;
    case 4: zoom_erhoehen(y); break;
    case 5:
        zoom_erhoehen(x);
        zoom_erhoehen(y);
        break;
    default: break;
    }
    set_zoom_x(x);
    set_zoom_y(y);
    zoom_pruefen();
}

void Turnier::runden_combo_fuellen(std::vector<std::string>* liste) const
{
    if (!liste) return;
    // The all-rounds entry comes first, so round text r lands at index r.
    liste->push_back(lade_text(txt::ALLE_RUNDEN));
    const int n = anz_runden();
    for (int r = 1; r <= n; ++r) liste->push_back(get_runden_text(r));
}

bool Turnier::has_individuelle_zeitplaene() const
{
    // Pair tournaments have individual schedules only when more than one round is planned in
    // advance.
    return has_zeitplaene() || (is_kotb() && get_kotb_anz_vorab_geplante_runden() > 1);
}

bool Turnier::get_sr_anzeigen() const { return druckparameter.DP_SR_anzeigen != 0; }

// ------------------------------------------------------------------ receipt texts

std::string Turnier::get_quittung_ort() const { return druckparameter.get_turnierort_text(); }
std::string Turnier::get_quittung_datum() const { return druckparameter.get_quittungsdatum_text(); }
std::string Turnier::get_quittung_waehrung() const { return druckparameter.get_waehrung_text(); }
std::string Turnier::get_quittung_startgeld() const { return druckparameter.get_startgeld_text(); }
std::string Turnier::get_quittung_kaution() const { return druckparameter.get_kaution_text(); }

// ------------------------------------------------------------------ sort priorities

void Turnier::get_sortierparameter(tab_sort_params* p) const
{
    if (!p) return;
    p->clear_prioritaeten();
    // Each slot is checked against the raw priorities before it. Priorities 3, 1, 3, 1 give 3 and
    // 1, and the last two slots stay as clear_prioritaeten left them.
    for (int i = 0; i < intpar::ANZ_SORTIERPRIORITAETEN; ++i) {
        const int kriterium = get_sortierprioritaet(i);
        bool schon_da = false;
        for (int j = 0; j < i; ++j)
            if (get_sortierprioritaet(j) == kriterium) schon_da = true;
        // A criterion decides once; a repeat leaves its place empty.
        if (!schon_da) p->m_sort_prioritaet[i] = kriterium;
    }
}

void Turnier::set_sortierparameter(const tab_sort_params* p)
{
    if (!p) return;
    // Writes every slot as given, cleared ones included, so a get followed by a set can drop
    // repeated criteria from storage.
    for (int i = 0; i < intpar::ANZ_SORTIERPRIORITAETEN; ++i) set_sortierprioritaet(i, p->m_sort_prioritaet[i]);
}
