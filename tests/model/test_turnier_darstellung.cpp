/*
 * Tests the tournament's display queries: whether results are printed by group, which standings
 * columns and how many tables per row appear, the sets grid, window mode correction, page counts,
 * zoom steps, the round list, receipt texts and sort priorities. The helpers set only team count,
 * round count, mode, group sizes and the five standings flags on a fresh Turnier; every other
 * field keeps its default. The table-driven tests build a new tournament for each case, so no
 * state carries from one case to the next.
 */
#include "model/tab_sort_params.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <climits>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Courts are not set here; only teams, rounds and mode differ from a freshly made Turnier.
std::unique_ptr<Turnier> turnier(int teams, int runden, int modus = MODUS_STANDARD)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = teams;
    t->AnzRunden = runden;
    t->turniersystem.Modus = modus;
    return t;
}

// Sets the group count and each group's size on level 0 in round r; team indices are left as they
// are.
void gruppen(Turnier& t, int r, const std::vector<int>& groessen)
{
    Runde& rd = t.runden[r];
    rd.Anzahl_Gruppen = static_cast<int>(groessen.size());
    for (std::size_t g = 0; g < groessen.size(); ++g) {
        rd.Gruppen[g].Anzahl_Teams_in_Gruppe = groessen[g];
        rd.Gruppen[g].Level = 0;
    }
}

// anzahl starts at -1 and the returned vector is cut to the count get_tabellenspalten writes back,
// so only the reported column kinds are compared.
std::vector<int> spalten(const Turnier& t, int runde)
{
    Tabellenspalten arten{};
    int anzahl = -1;
    t.get_tabellenspalten(runde, arten, anzahl);
    return {arten.begin(), arten.begin() + anzahl};
}

// The argument order matches the flags array of the Tabellenspalten cases.
void tabellen_flags(Turnier& t, int alle_punkte, int pluspunkte, int saetze, int tore, int tordiff)
{
    t.druckparameter.DP_Tab_AllePunkte = alle_punkte;
    t.druckparameter.DP_Tab_Pluspunkte = pluspunkte;
    t.druckparameter.DP_Tab_Saetze = saetze;
    t.druckparameter.DP_Tab_Tore = tore;
    t.druckparameter.DP_Tab_TorDiff = tordiff;
}

} // namespace

// ------------------------------------------------------------------ results by group

TEST(TurnierDarstellung, ErgebnisseNachGruppen)
{
    struct Fall {
        const char* name;
        int modus;
        std::vector<int> groessen;
        bool nach_gruppen;
        bool mit_tabellen;
        // Expected get_ergebniszeilen_gruppe value for each group in order; groups of one team
        // give 0 lines.
        std::vector<int> zeilen;  // per group
    } faelle[] = {
        {"drei Vierergruppen", MODUS_STANDARD, {4, 4, 4}, true, true, {18, 18, 18}},
        {"Neunergruppen", MODUS_STANDARD, {9, 9}, true, false, {40, 40}},
        {"Siebener- und Zweiergruppe", MODUS_STANDARD, {7, 2, 1}, true, true, {36, 2, 0}},
        {"Achtergruppen ohne Tabellen", MODUS_STANDARD, {8, 8}, true, false, {32, 32}},
        {"Zehnergruppe", MODUS_STANDARD, {10, 4}, false, false, {0, 0}},
        {"eine Gruppe", MODUS_STANDARD, {4}, false, false, {0}},
        {"eine Spielgruppe und Einzelteams", MODUS_STANDARD, {4, 1, 1}, false, false, {0, 0, 0}},
        {"Schweizer System", MODUS_SCHWEIZER_SYSTEM, {4, 4}, false, false, {0, 0}},
    };
    // Each case uses one round, so round 1 lies beyond AnzRunden and must never be laid out by
    // groups.
    for (const Fall& f : faelle) {
        auto t = turnier(12, 1, f.modus);
        gruppen(*t, 0, f.groessen);
        EXPECT_EQ(t->ergebnisse_nach_gruppen(0), f.nach_gruppen) << f.name;
        EXPECT_EQ(t->ergebnisse_mit_tabellen(0), f.mit_tabellen) << f.name;
        for (std::size_t g = 0; g < f.zeilen.size(); ++g)
            EXPECT_EQ(t->get_ergebniszeilen_gruppe(0, static_cast<int>(g)), f.zeilen[g]) << f.name << " " << g;
        EXPECT_FALSE(t->ergebnisse_nach_gruppen(1)) << f.name;
    }
    auto t = turnier(12, 1);
    gruppen(*t, 0, {4, 4, 4});
    // Group indices outside the round's three groups, above or below, give 0 lines.
    EXPECT_EQ(t->get_ergebniszeilen_gruppe(0, 3), 0);
    EXPECT_EQ(t->get_ergebniszeilen_gruppe(0, -1), 0);
}

TEST(TurnierDarstellung, RundeZaehltSpielgruppen)
{
    auto t = turnier(12, 1);
    const Runde* rd = &t->runden[0];
    int max_groesse = 0;
    // With no groups set the round counts no play group and reports -1 as the largest size.
    EXPECT_EQ(rd->get_anz_spielgruppen(max_groesse), 0);
    EXPECT_EQ(max_groesse, -1);
    gruppen(*t, 0, {1, 3, 2, 5});
    // Groups of a single team do not count: sizes 1, 3, 2, 5 give three play groups, the largest
    // of 5.
    EXPECT_EQ(rd->get_anz_spielgruppen(max_groesse), 3);
    EXPECT_EQ(max_groesse, 5);
}

// ------------------------------------------------------------------ standings columns

TEST(TurnierDarstellung, Tabellenspalten)
{
    struct Fall {
        const char* name;
        int modus;
        int satzmodus;
        // Each flag goes into the DP_Tab_ field of the same name through tabellen_flags.
        std::array<int, 5> flags;  // AllePunkte, Pluspunkte, Saetze, Tore, TorDiff
        std::vector<int> spalten;
        int pro_zeile;
    } faelle[] = {
        {"keine Spalte gewaehlt", MODUS_STANDARD, 2, {0, 0, 0, 0, 0}, {4}, 2},
        {"Vorgaben", MODUS_STANDARD, 2, {1, 0, 0, 1, 1}, {4, 3, 5}, 1},
        {"Saetze nur bei Gewinnsaetzen", MODUS_STANDARD, 2, {1, 0, 1, 0, 0}, {4}, 2},
        {"zwei Gewinnsaetze", MODUS_STANDARD, 4, {1, 0, 1, 1, 0}, {4, 2, 3}, 1},
        {"drei Gewinnsaetze", MODUS_STANDARD, 5, {0, 1, 1, 0, 1}, {0, 2, 5}, 2},
        {"alle", MODUS_STANDARD, 5, {1, 1, 1, 1, 1}, {4, 0, 2, 3, 5}, 1},
        // Buchholz always, before the balls, and never sets.
        {"Schweizer System", MODUS_SCHWEIZER_SYSTEM, 5, {1, 0, 1, 1, 0}, {4, 1, 3}, 1},
        {"Paarturnier ohne Flags", MODUS_KOTB, 2, {0, 0, 0, 0, 0}, {1}, 2},
        // Weights 10 + 20 + 15 make 45: not more than 45, two tables fit.
        {"Gewicht genau 45", MODUS_SCHWEIZER_SYSTEM, 2, {0, 1, 0, 0, 1}, {0, 1, 5}, 2},
        {"Gewicht 48", MODUS_STANDARD, 4, {0, 1, 1, 1, 0}, {0, 2, 3}, 1},
        {"Gewicht 43", MODUS_STANDARD, 2, {1, 1, 0, 0, 1}, {4, 0, 5}, 2},
    };
    for (const Fall& f : faelle) {
        auto t = turnier(12, 2, f.modus);
        // The set mode is written for round 1, the round queried below, not for round 0.
        t->spielparameter[1].SPP_PARAM = f.satzmodus;
        tabellen_flags(*t, f.flags[0], f.flags[1], f.flags[2], f.flags[3], f.flags[4]);
        EXPECT_EQ(spalten(*t, 1), f.spalten) << f.name;
        EXPECT_EQ(t->get_tabellen_pro_zeile(1), f.pro_zeile) << f.name;
    }
    // A round outside the record has no set mode to offer a sets column.
    auto t = turnier(12, 2);
    tabellen_flags(*t, 0, 0, 1, 0, 0);
    // Round 12 is beyond the record, so only column kind 4 remains even with the sets flag on.
    EXPECT_EQ(spalten(*t, 12), std::vector<int>{4});
}

TEST(TurnierDarstellung, SpaltenDerErgebnisliste)
{
    auto t = turnier(3, 1);
    t->teams[0].set_name("Anna");
    t->teams[1].set_name("Bernd12");  // 7 characters
    t->teams[2].set_name("Cem");
    // Index 3 lies beyond the three teams, so this long name must not make the names count as
    // long.
    t->teams[3].set_name("ein langer Name beyond the teams");
    t->spielparameter[0].SPP_PARAM = 1;
    // Names of up to 7 characters count as short; with SPP_PARAM 1 that allows two columns, while
    // SPP_PARAM 2 gives one.
    EXPECT_TRUE(t->has_kurze_teamnamen());
    EXPECT_EQ(t->get_spalten_ergebnisliste(0), 2);

    t->spielparameter[0].SPP_PARAM = 2;
    EXPECT_EQ(t->get_spalten_ergebnisliste(0), 1);

    t->spielparameter[0].SPP_PARAM = 1;
    t->teams[2].set_name("Cem Ozan");  // 8 characters
    EXPECT_FALSE(t->has_kurze_teamnamen());
    EXPECT_EQ(t->get_spalten_ergebnisliste(0), 1);

    t->teams[2].set_name("Cem");
    // In the pair tournament and in double-out the list keeps one column even with short names.
    for (int modus : {MODUS_KOTB, MODUS_DOUBLE_OUT}) {
        t->turniersystem.Modus = modus;
        t->AnzSaeKOTB = 1;
        EXPECT_EQ(t->get_spalten_ergebnisliste(0), 1) << modus;
    }
}

TEST(TurnierDarstellung, Satzraster)
{
    struct Fall {
        // Group size and set count in; columns and rows of the grid out.
        int gruppe, saetze, spalten, zeilen;
    } faelle[] = {
        {4, 1, 1, 1}, {9, 1, 1, 1}, {4, 2, 2, 1}, {5, 2, 1, 2}, {3, 3, 1, 3}, {8, 3, 1, 3},
        {4, 5, 2, 3}, {4, 4, 2, 2}, {5, 5, 1, 5}, {4, 0, 1, 0}, {7, 0, 1, 0}, {4, -2, 1, 0},
    };
    for (const Fall& f : faelle) {
        // Both outputs start at -9 so that a case where the call writes nothing shows.
        int spalten = -9, zeilen = -9;
        // Rows come out as the sets divided by the columns, rounded up: 4 teams and 5 sets give 2
        // columns and 3 rows, 5 teams and 5 sets give 1 column and 5 rows; zero or negative sets
        // give 1 column and 0 rows.
        Turnier::get_satzraster(f.gruppe, f.saetze, spalten, zeilen);
        EXPECT_EQ(spalten, f.spalten) << f.gruppe << "/" << f.saetze;
        EXPECT_EQ(zeilen, f.zeilen) << f.gruppe << "/" << f.saetze;
    }
}

// ------------------------------------------------------------------ view mode, chart, zoom

TEST(TurnierDarstellung, FenstermodusPruefen)
{
    struct Fall {
        // Input mode and window mode, and the window mode fenstermodus_pruefen must leave.
        int modus, fenster, erwartet;
    } faelle[] = {
        {MODUS_STANDARD, 5, 1},          {MODUS_STANDARD, 0, 1},          {MODUS_STANDARD, 2, 2},
        {MODUS_STANDARD, 3, 3},          {MODUS_STANDARD, 4, 4},          {MODUS_STANDARD, 6, 6},
        {MODUS_STANDARD, 8, 8},          {MODUS_STANDARD, 11, 11},        {MODUS_DOUBLE_OUT, 2, 1},
        {MODUS_DOUBLE_OUT, 6, 6},        {MODUS_DOUBLE_OUT, 3, 1},        {MODUS_SCHWEIZER_SYSTEM, 3, 1},
        {MODUS_SCHWEIZER_SYSTEM, 6, 1},  {MODUS_SCHWEIZER_SYSTEM, 2, 2},  {MODUS_KOTB, 11, 11},
        {MODUS_KOTB, 8, 8},
    };
    for (const Fall& f : faelle) {
        auto t = turnier(12, 1, f.modus);
        t->Fenstermodus = f.fenster;
        // A window mode the tournament mode does not offer becomes 1: standard turns 0 and 5 into
        // 1, double-out keeps 6 but turns 2 and 3 into 1, the Swiss system keeps 2 but turns 3 and
        // 6 into 1.
        t->fenstermodus_pruefen();
        EXPECT_EQ(t->Fenstermodus, f.erwartet) << f.modus << "/" << f.fenster;
    }
}

TEST(TurnierDarstellung, SeitenTurniermodus)
{
    struct Fall {
        const char* name;
        int modus, teams, runden, flag, br, ho;
        // Expected page counts down and across.
        int runter, quer;
    } faelle[] = {
        {"klein", MODUS_STANDARD, 30, 4, 0, -1, -1, 1, 1},
        {"5 Runden, 31 Teams", MODUS_STANDARD, 31, 5, 0, -1, -1, 2, 2},
        {"9 Runden, 61 Teams", MODUS_STANDARD, 61, 9, 0, -1, -1, 3, 2},
        {"10 Runden, 91 Teams", MODUS_STANDARD, 91, 10, 0, -1, -1, 4, 3},
        {"12 Runden, 121 Teams", MODUS_STANDARD, 121, 12, 1, -1, -1, 5, 3},
        {"120 Teams", MODUS_STANDARD, 120, 1, 0, -1, -1, 4, 1},
        {"Double-Out hoch", MODUS_DOUBLE_OUT, 24, 1, 0, -1, -1, 1, 3},
        {"Double-Out quer", MODUS_DOUBLE_OUT, 24, 1, 1, -1, -1, 1, 1},
        {"Schweizer System", MODUS_SCHWEIZER_SYSTEM, 100, 10, 0, -1, -1, 1, 1},
        {"Layout gesetzt", MODUS_STANDARD, 121, 12, 0, 4, 2, 2, 4},
        {"nur Breite gesetzt", MODUS_STANDARD, 31, 5, 0, 4, 0, 2, 2},
        // A file may hold any count: never more than the layout dialog allows.
        {"aus der Datei", MODUS_STANDARD, 31, 5, 0, INT_MAX, 5, 4, 4},
        {"aus der Datei, Double-Out", MODUS_DOUBLE_OUT, 24, 1, 0, 3, INT_MAX, 4, 3},
    };
    for (const Fall& f : faelle) {
        auto t = turnier(f.teams, f.runden, f.modus);
        // DP_BrMod and DP_HoMod are -1 in every case not named as a set or file layout.
        t->druckparameter.DP_BrMod = f.br;
        t->druckparameter.DP_HoMod = f.ho;
        int runter = 0, quer = 0;
        // For double-out, flag 1 turns the 3 pages across into 1.
        t->get_seiten_turniermodus(f.flag, runter, quer);
        EXPECT_EQ(runter, f.runter) << f.name;
        EXPECT_EQ(quer, f.quer) << f.name;
        // With flag 0 the layout query must agree with the pages just computed.
        if (f.flag == 0) {
            int r2 = 0, q2 = 0;
            t->get_seiten_turniermodus_layout(r2, q2);
            EXPECT_EQ(r2, runter) << f.name;
            EXPECT_EQ(q2, quer) << f.name;
        }
    }
}

TEST(TurnierDarstellung, ZoomAendern)
{
    struct Fall {
        // Start zoom in x and y, the kind of change, and the zoom expected after it.
        int x, y, art, soll_x, soll_y;
    } faelle[] = {
        {100, 100, 0, 92, 100}, {100, 100, 1, 100, 92}, {100, 100, 2, 92, 92}, {100, 100, 3, 108, 100},
        {100, 100, 4, 100, 108}, {100, 100, 5, 108, 108}, {300, 296, 5, 300, 300}, {45, 50, 2, 45, 45},
        {0, 40, 4, 100, 48}, {0, 100, 3, 45, 100}, {100, 100, 6, 100, 100}, {-4, 350, -1, 100, 300},
    };
    // Kinds 0 to 2 lower x, y or both by 8, kinds 3 to 5 raise them by 8, all kept within 45 to
    // 300: 296 raised stops at 300, 50 lowered stops at 45; kinds 6 and -1 change nothing, and
    // there -4 and 350 read back as 100 and 300.
    for (const Fall& f : faelle) {
        auto t = turnier(12, 1);
        t->set_zoom_x(f.x);
        t->set_zoom_y(f.y);
        t->zoom_aendern(f.art);
        EXPECT_EQ(t->get_zoom_x(), f.soll_x) << f.x << "/" << f.y << " " << f.art;
        EXPECT_EQ(t->get_zoom_y(), f.soll_y) << f.x << "/" << f.y << " " << f.art;
    }
}

// ------------------------------------------------------------------ round list, options, receipts

TEST(TurnierDarstellung, RundenListe)
{
    auto t = turnier(12, 3);
    std::vector<std::string> liste{"schon da"};
    // Entries are appended after what the list holds: first the all-rounds entry, then one per
    // round numbered from 1.
    t->runden_combo_fuellen(&liste);
    EXPECT_EQ(liste, (std::vector<std::string>{"schon da", "Alle Runden", "Runde 1", "Runde 2", "Runde 3"}));
    // A null list is passed to check that the call accepts it.
    t->runden_combo_fuellen(nullptr);

    liste.clear();
    // Without rounds only the all-rounds entry is added.
    t->AnzRunden = 0;
    t->runden_combo_fuellen(&liste);
    EXPECT_EQ(liste, std::vector<std::string>{"Alle Runden"});
}

TEST(TurnierDarstellung, IndividuelleZeitplaeneUndSchiedsrichter)
{
    // Standard tournaments have individual schedules, the Swiss system and double-out do not.
    EXPECT_TRUE(turnier(12, 1)->has_individuelle_zeitplaene());
    EXPECT_FALSE(turnier(12, 3, MODUS_SCHWEIZER_SYSTEM)->has_individuelle_zeitplaene());
    EXPECT_FALSE(turnier(12, 3, MODUS_DOUBLE_OUT)->has_individuelle_zeitplaene());

    auto paar = turnier(12, 3, MODUS_KOTB);
    // In the pair tournament they exist with the Swiss system from round 2, but not when it starts
    // from round 1.
    paar->set_schweizer_ab_runde_aktiv(1);
    paar->set_schweizer_ab_runde(2);
    EXPECT_TRUE(paar->has_individuelle_zeitplaene());
    paar->set_schweizer_ab_runde(1);
    EXPECT_FALSE(paar->has_individuelle_zeitplaene());

    auto t = turnier(12, 1);
    // Referees are shown by default until DP_SR_anzeigen is set to 0.
    EXPECT_TRUE(t->get_sr_anzeigen());
    t->druckparameter.DP_SR_anzeigen = 0;
    EXPECT_FALSE(t->get_sr_anzeigen());
}

TEST(TurnierDarstellung, Quittungstexte)
{
    auto t = turnier(12, 1);
    // Unset receipt fields give blank lines of underscores, and the currency defaults to Euro.
    EXPECT_EQ(t->get_quittung_ort(), "_________________");
    EXPECT_EQ(t->get_quittung_datum(), "____.____.________");
    EXPECT_EQ(t->get_quittung_waehrung(), "Euro");
    EXPECT_EQ(t->get_quittung_startgeld(), "__________");
    EXPECT_EQ(t->get_quittung_kaution(), "__________");

    Layoutparameter& lp = t->druckparameter;
    // snprintf is bounded by the field size so the text always ends inside the fixed char array.
    std::snprintf(lp.Turnierort, sizeof lp.Turnierort, "%s", "Kiel");
    std::snprintf(lp.Startgeld, sizeof lp.Startgeld, "%s", "20,00");
    std::snprintf(lp.Kaution, sizeof lp.Kaution, "%s", "10,00");
    // Currency 0 gives nine spaces, currency 2 gives CHF.
    lp.set_waehrung(0);
    EXPECT_EQ(t->get_quittung_waehrung(), "         ");
    lp.set_waehrung(2);
    // The date comes out as day, month and year with day and month padded to two digits.
    lp.set_quittungsdatum_tmj(5, 11, 2026);
    EXPECT_EQ(t->get_quittung_ort(), "Kiel");
    EXPECT_EQ(t->get_quittung_datum(), "05.11.2026");
    EXPECT_EQ(t->get_quittung_waehrung(), "CHF");
    EXPECT_EQ(t->get_quittung_startgeld(), "20,00");
    EXPECT_EQ(t->get_quittung_kaution(), "10,00");
}

// ------------------------------------------------------------------ sort priorities

TEST(TurnierDarstellung, SortierparameterLesenUndSpeichern)
{
    auto t = turnier(12, 1);
    // All 20 priorities are cleared to -1 first so that only the five set below carry values.
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, -1);
    t->set_sortierprioritaet(0, 1);
    t->set_sortierprioritaet(1, 4);
    t->set_sortierprioritaet(2, 1);
    t->set_sortierprioritaet(3, 5);
    t->set_sortierprioritaet(4, 4);

    tab_sort_params p;
    p.Buchholz_ignorieren = 1;
    p.Runde = 3;
    p.m_sort_prioritaet.fill(7);
    // A value repeated in the stored priorities is read back as -1 after its first place: 1, 4, 1,
    // 5, 4 become 1, 4, -1, 5, -1; the places after are overwritten with -1 too, and the other
    // fields of p are left alone.
    t->get_sortierparameter(&p);
    EXPECT_EQ(p.m_sort_prioritaet[0], 1);
    EXPECT_EQ(p.m_sort_prioritaet[1], 4);
    EXPECT_EQ(p.m_sort_prioritaet[2], -1);
    EXPECT_EQ(p.m_sort_prioritaet[3], 5);
    EXPECT_EQ(p.m_sort_prioritaet[4], -1);
    for (int i = 5; i < 20; ++i) EXPECT_EQ(p.m_sort_prioritaet[i], -1) << i;
    EXPECT_EQ(p.Buchholz_ignorieren, 1);  // flags and round stay
    EXPECT_EQ(p.Runde, 3);

    // Storing keeps repeats and empty places as they are.
    tab_sort_params q;
    q.m_sort_prioritaet.fill(-1);
    q.m_sort_prioritaet[0] = 8;
    q.m_sort_prioritaet[1] = 8;
    q.m_sort_prioritaet[19] = 2;
    t->set_sortierparameter(&q);
    EXPECT_EQ(t->get_sortierprioritaet(0), 8);
    EXPECT_EQ(t->get_sortierprioritaet(1), 8);
    EXPECT_EQ(t->get_sortierprioritaet(2), -1);
    EXPECT_EQ(t->get_sortierprioritaet(19), 2);

    // The whole IntPar array is kept to show that null parameters change nothing.
    const auto vorher = t->IntPar;
    t->set_sortierparameter(nullptr);
    t->get_sortierparameter(nullptr);
    EXPECT_EQ(t->IntPar, vorher);
}

TEST(TurnierDarstellung, AlteSortiervorgabe)
{
    auto t = turnier(12, 1);
    t->IntPar[intpar::ALTE_SORTIER_VORGABE] = 2;
    // The old default 2 becomes the preset for set difference, sets and ball difference, and the
    // old value is reset to -1.
    t->alte_sortier_vorgabe_umsetzen();
    tab_sort_params vorgabe;
    vorgabe.set_vorgabe(txt::VORGABE_SATZDIFF_SAETZE_BALLDIFF);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t->get_sortierprioritaet(i), vorgabe.m_sort_prioritaet[i]) << i;
    EXPECT_EQ(t->IntPar[intpar::ALTE_SORTIER_VORGABE], -1);
}
