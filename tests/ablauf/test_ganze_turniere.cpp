// Whole tournaments of every kind without a user interface: created as the
// new-tournament OK creates them, every result typed in and checked as the
// result entry does, every round ended that the program lets the user end,
// then the invariants a finished tournament must hold.

#include "ablauf/turnier_anlegen.h"

#include "ablauf/operationen.h"
#include "exchange/html_export.h"
#include "ko/ko_hilfen.h"
#include "model/doppel.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/ergebnis_pruefen.h"
#include "results/tabellen.h"
#include "support/rueckfragen_recorder.h"
#include "support/runden_spielen.h"
#include "support/temp_verzeichnis.h"
#include "ablauf/ablauf_turniere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A fresh tournament of the kind with n named teams ("T0", "T1", ...) on the courts.
std::unique_ptr<Turnier> neues_turnier(int modus, int n, int felder)
{
    return turnier_mit_teams(modus, n, felder, "Ganzes Turnier");
}

// Home and guest score of each set typed in; the other rows stay empty.
using Saetze = std::vector<std::pair<int, int>>;

// Types the sets into the entry form of the cell's game and takes the
// result over when the check passes.
void saetze_eingeben(const Turnier& t, int runde, RuEint& zelle, const Saetze& saetze)
{
    std::array<std::string, ANZ_SAETZE> h{};
    std::array<std::string, ANZ_SAETZE> g{};
    for (std::size_t k = 0; k < saetze.size() && k < h.size(); ++k) {
        h[k] = std::to_string(saetze[k].first);
        g[k] = std::to_string(saetze[k].second);
    }
    Satztexte heim{};
    Satztexte gast{};
    for (std::size_t k = 0; k < heim.size(); ++k) {
        heim[k] = h[k];
        gast[k] = g[k];
    }
    RuEint kopie = zelle;
    ASSERT_EQ(ergebnis_eingabe_pruefen(t, runde, heim, gast, kopie), KEIN_FEHLER)
        << "round " << runde << ", slot " << zelle.IndSptg << ", court " << zelle.IndFeld;
    zelle = kopie;
}

// Side `sieger` wins each of the first `saetze` sets 25 to a score that
// varies with `variante`.
void ergebnis_eingeben(const Turnier& t, int runde, RuEint& zelle, int sieger, int saetze, int variante)
{
    Saetze s;
    for (int k = 0; k < saetze; ++k) {
        const int verlierer = 12 + (variante + 3 * k) % 12;
        s.emplace_back(sieger == 0 ? 25 : verlierer, sieger == 0 ? verlierer : 25);
    }
    saetze_eingeben(t, runde, zelle, s);
}

// The sets a result of the round must have.
int pflichtsaetze(const Turnier& t, int runde)
{
    return t.spielparameter[static_cast<std::size_t>(runde)].min_saetze();
}

// Every game cell of the round's slots in use, slot by slot, court by court:
// f(cell, slot, court).
template <class T, class F>
void fuer_spiele(T& t, int runde, F&& f)
{
    auto& r = t.runden[static_cast<std::size_t>(runde)];
    for (int termin = 0; termin < r.anz_termine(); ++termin)
        for (int feld = 0; feld < t.AnzFelder; ++feld) {
            auto& z = r.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (z.is_spiel()) f(z, termin, feld);
        }
}

// The team entries of a game cell as team (person) indexes.
std::vector<int> teams_der_zelle(const Turnier& t, int runde, const RuEint& z)
{
    std::vector<int> teams;
    for (int e : z.RTI)
        if (e >= 0) teams.push_back(t.get_team_an_position(runde, e));
    return teams;
}

// Nobody plays twice in one time slot of the round.
void keiner_zweimal_im_termin(const Turnier& t, int runde)
{
    const int termine = t.runden[static_cast<std::size_t>(runde)].anz_termine();
    std::vector<std::set<int>> je_termin(static_cast<std::size_t>(termine));
    fuer_spiele(t, runde, [&](const RuEint& z, int termin, int feld) {
        for (int team : teams_der_zelle(t, runde, z)) {
            EXPECT_GE(team, 0) << "round " << runde << ", slot " << termin << ", court " << feld;
            EXPECT_TRUE(je_termin[static_cast<std::size_t>(termin)].insert(team).second)
                << "team " << team << " twice in round " << runde << ", slot " << termin;
        }
    });
}

bool ist_permutation(std::vector<int> v, int n)
{
    std::sort(v.begin(), v.end());
    std::vector<int> alle(static_cast<std::size_t>(n));
    std::iota(alle.begin(), alle.end(), 0);
    return v == alle;
}

// The standings of the round: in every table points won and conceded, and
// balls scored and conceded, balance; without a drawn place where none may
// be. Returns the set for further reading.
std::unique_ptr<Tabellen> tabellen_pruefen(const Turnier& t, int runde, bool ohne_zufall)
{
    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    EXPECT_NE(tabellen, nullptr);
    if (!tabellen) return tabellen;
    EXPECT_EQ(t.tabellen_berechnen(runde, tabellen.get()), KEIN_FEHLER);
    for (int i = 0; i < Tabellen::ANZ_TABELLEN; ++i) {
        const Tabelle* tab = tabellen->get_tabelle(i);
        if (!tab || tab->anz_teams() == 0) continue;
        long punkte = 0;
        long baelle = 0;
        for (int z = 0; z < tab->anz_teams(); ++z) {
            punkte += tab->zeile(z)->Punkte_plus - tab->zeile(z)->Punkte_minus;
            baelle += tab->zeile(z)->Tore_plus - tab->zeile(z)->Tore_minus;
        }
        EXPECT_EQ(punkte, 0) << "round " << runde << ", table " << i;
        EXPECT_EQ(baelle, 0) << "round " << runde << ", table " << i;
        if (ohne_zufall) {
            EXPECT_EQ(tab->zufall, 0) << "round " << runde << ", table " << i;
        }
    }
    return tabellen;
}

// The final standings as the export lists them: the tables of the last
// round in group order (one table for the kinds that rank all teams
// together), each row turned into its team.
std::vector<int> endstand_aus_tabellen(const Turnier& t)
{
    const int letzte = t.AnzRunden - 1;
    auto tabellen = tabellen_pruefen(t, letzte, false);
    std::vector<int> endstand;
    if (!tabellen) return endstand;
    const int anz = t.is_standardturnier() ? t.runden[static_cast<std::size_t>(letzte)].anz_gruppen() : 1;
    for (int g = 0; g < anz; ++g) {
        const Tabelle* tab = tabellen->get_tabelle(g);
        if (!tab) continue;
        for (int z = 0; z < tab->anz_teams(); ++z)
            endstand.push_back(t.get_team_an_position(letzte, tab->zeile(z)->RI));
    }
    return endstand;
}

// The HTML export as its command writes it, every part of every round (and
// the statistics of a pair tournament), into a folder of its own: a complete
// page whose final standings name the first `teams_im_endstand` teams.
void html_export_pruefen(const Turnier& t, int teams_im_endstand)
{
    TempVerzeichnis ordner;
    HtmlExportOptionen optionen;
    optionen.statistik = t.is_kotb() ? 1 : 0;
    std::string name = html_dateiname(t, optionen);
    ASSERT_EQ(t.html_exportieren(ordner.pfad().string(), name, optionen), 1);
    const std::string seite = datei_lesen(ordner / name);
    ASSERT_FALSE(seite.empty()) << name;
    EXPECT_EQ(seite.substr(seite.size() - std::min<std::size_t>(seite.size(), 9)), "</html>\r\n");
    for (int i = 0; i < teams_im_endstand; ++i) {
        const std::string zelle = ">" + std::string(t.teams[static_cast<std::size_t>(i)].get_name()) + "</td>";
        EXPECT_NE(seite.find(zelle), std::string::npos) << "team " << i << " missing from the page";
    }
}

// ------------------------------------------------------------------ standard

struct Standardfall {
    int teams;
    int felder;
    int satzmodus;
    int felder_halle1 = 0;          // more than 0: two halls
    int feldwechsel_vermeiden = 0;  // a group keeps its court
};

// A standard tournament created for the case, with several rounds and
// placement games of two at the end; nullptr after a failed check.
std::unique_ptr<Turnier> standardturnier(const Standardfall& fall)
{
    auto t = neues_turnier(MODUS_STANDARD, fall.teams, fall.felder);
    for (Spielparameter& sp : t->spielparameter) sp.SPP_PARAM = fall.satzmodus;
    if (fall.felder_halle1 > 0) {
        t->set_zwei_hallen(1);
        t->set_felder_halle1(fall.felder_halle1);
    }
    t->FeldwechselVermeiden = fall.feldwechsel_vermeiden;
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_GT(t->AnzRunden, 1) << t->turniersystem.get_formal();
    if (t->AnzRunden <= 1) return nullptr;
    const Runde& letzte = t->runden[static_cast<std::size_t>(t->AnzRunden - 1)];
    int zweier = 0;
    for (int g = 0; g < letzte.anz_gruppen(); ++g) zweier += letzte.Gruppen[static_cast<std::size_t>(g)].groesse() == 2;
    EXPECT_GT(zweier, 0) << t->turniersystem.get_formal();
    return t;
}

// What must hold of a standard tournament played to its end: each round's
// places are the teams, nobody plays twice at once, every table balances,
// and the final standings name every team once. Returns the final standings.
std::vector<int> standardturnier_pruefen(const Turnier& t, bool ohne_zufall)
{
    for (int runde = 0; runde < t.AnzRunden; ++runde) {
        std::vector<int> plaetze;
        const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
        for (int g = 0; g < rd.anz_gruppen(); ++g)
            for (int p = 0; p < rd.Gruppen[static_cast<std::size_t>(g)].groesse(); ++p)
                plaetze.push_back(rd.Gruppen[static_cast<std::size_t>(g)].Teamindex[static_cast<std::size_t>(p)]);
        EXPECT_TRUE(ist_permutation(plaetze, t.AnzTeams)) << "places of round " << runde;
        keiner_zweimal_im_termin(t, runde);
        tabellen_pruefen(t, runde, ohne_zufall);
    }
    const std::vector<int> endstand = endstand_aus_tabellen(t);
    EXPECT_TRUE(ist_permutation(endstand, t.AnzTeams));
    return endstand;
}

// Creates, plays and ends a standard tournament; the team with the lower
// (or the higher) index wins every game.
void standardturnier_spielen(const Standardfall& fall, bool niedriger_gewinnt)
{
    auto t = standardturnier(fall);
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(std::string(t->turniersystem.get_formal()));
    RecorderScope r;

    const auto spielen = [&](int runde, int& gespielt) {
        ASSERT_TRUE(t->ergebniseingabe_moeglich());
        fuer_spiele(*t, runde, [&](RuEint& z, int, int) {
            const std::vector<int> teams = teams_der_zelle(*t, runde, z);
            ASSERT_EQ(teams.size(), 2u);
            ergebnis_eingeben(*t, runde, z, (teams[0] < teams[1]) == niedriger_gewinnt ? 0 : 1,
                              pflichtsaetze(*t, runde), gespielt);
            ++gespielt;
        });
        EXPECT_GT(gespielt, 0) << "round " << runde;
        EXPECT_EQ(gespielt, t->runden[static_cast<std::size_t>(runde)].get_anz_spiele(*t)) << "round " << runde;
    };
    const auto beenden = [&](int runde) {
        t->runde_beenden();
        // One team always beats the other: no place is drawn, nothing is asked.
        EXPECT_TRUE(r.rec.dialoge().empty());
        ASSERT_EQ(t->runden[static_cast<std::size_t>(runde)].Fertig_ausgewertet, 1);
    };
    if (!alle_runden_spielen(*t, spielen, beenden)) return;

    const std::vector<int> endstand = standardturnier_pruefen(*t, true);
    // The team that wins every game wins the tournament.
    ASSERT_FALSE(endstand.empty());
    EXPECT_EQ(endstand[0], niedriger_gewinnt ? 0 : t->AnzTeams - 1);
    html_export_pruefen(*t, t->AnzTeams);
}

// Two to four rounds, placement rounds with groups of one and of three
// beside the games of two, and every set mode.
const std::array<Standardfall, 9> STANDARDFAELLE{
    Standardfall{10, 2, 2},       Standardfall{11, 3, 4},       Standardfall{16, 4, 1},
    Standardfall{17, 3, 5},       Standardfall{22, 4, 3},       Standardfall{24, 5, 2},
    Standardfall{28, 6, 2},       Standardfall{16, 5, 2, 2, 0}, Standardfall{22, 6, 4, 0, 1}};

std::string fallname(const Standardfall& fall)
{
    return std::to_string(fall.teams) + " teams, " + std::to_string(fall.felder) + " courts, set mode " +
           std::to_string(fall.satzmodus) + ", hall 1 " + std::to_string(fall.felder_halle1) +
           ", keep courts " + std::to_string(fall.feldwechsel_vermeiden);
}

TEST(GanzesTurnier, StandardDieBesserGesetztenGewinnen)
{
    for (const Standardfall& fall : STANDARDFAELLE) {
        SCOPED_TRACE(fallname(fall));
        standardturnier_spielen(fall, true);
    }
}

// Every round moves teams far from where their seeds put them.
TEST(GanzesTurnier, StandardDieSchlechterGesetztenGewinnen)
{
    for (const Standardfall& fall : STANDARDFAELLE) {
        SCOPED_TRACE(fallname(fall));
        standardturnier_spielen(fall, false);
    }
}

// Results drawn at random, draws wherever the round's rules allow them, and
// every score the same so that teams often end level and places are drawn.
// The first warning about a drawn place is cancelled, as an organiser who
// wants to look at the tables would, then the round is ended with OK.
// gezogen counts the round ends that met a drawn place.
void standardturnier_zufaellig_spielen(const Standardfall& fall, unsigned saat, int& gezogen)
{
    auto t = standardturnier(fall);
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(std::string(t->turniersystem.get_formal()));
    std::mt19937 zufall(saat);

    const auto spielen = [&](int runde, int& gespielt) {
        const int modus = t->spielparameter[static_cast<std::size_t>(runde)].SPP_PARAM;
        fuer_spiele(*t, runde, [&](RuEint& z, int, int) {
            int gruppe = -1;
            int platz = 0;
            t->position_zu_gruppe(runde, z.RTI[0], gruppe, platz);
            const bool ko = t->get_gruppengroesse(runde, gruppe) <= 2;
            const bool remis_erlaubt = !ko && modus >= 1 && modus <= 3;
            const int ausgang = std::uniform_int_distribution<int>(0, remis_erlaubt ? 2 : 1)(zufall);
            if (ausgang == 2)
                saetze_eingeben(*t, runde, z, modus == 1 ? Saetze{{20, 20}} : Saetze{{25, 20}, {20, 25}});
            else
                ergebnis_eingeben(*t, runde, z, ausgang, pflichtsaetze(*t, runde), 0);
            ++gespielt;
        });
    };
    const auto beenden = [&](int runde) {
        {
            RecorderScope r;
            r.rec.antworte_ok_abbrechen(false);
            t->runde_beenden();
            if (r.rec.ids().empty()) {
                ASSERT_EQ(t->Akt_Runde, runde + 1);
                return;
            }
            ASSERT_EQ(r.rec.ids(), (std::vector<int>{txt::RUNDENENDE_ZUFALL, txt::RUNDENENDE_ABGEBROCHEN}));
        }
        ++gezogen;
        EXPECT_EQ(t->Akt_Runde, runde);
        EXPECT_EQ(t->Fenstermodus, FENSTER_TABELLEN);
        ASSERT_TRUE(runde_beenden_anbieten(*t));
        RecorderScope r;
        r.rec.antworte_ok_abbrechen(true);
        t->runde_beenden();
        EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::RUNDENENDE_ZUFALL}));
        ASSERT_EQ(t->Akt_Runde, runde + 1);
    };
    if (!alle_runden_spielen(*t, spielen, beenden)) return;
    standardturnier_pruefen(*t, false);
    html_export_pruefen(*t, t->AnzTeams);
}

TEST(GanzesTurnier, StandardMitZufallsergebnissenUndGezogenenPlaetzen)
{
    unsigned saat = 1;
    int gezogen = 0;
    for (const Standardfall& fall : STANDARDFAELLE) {
        SCOPED_TRACE(fallname(fall));
        standardturnier_zufaellig_spielen(fall, saat++, gezogen);
    }
    // Not a test that never met a drawn place.
    EXPECT_GT(gezogen, 0);
}

// ------------------------------------------------------------------ double-out

// The knock-out game placed at the cell, as the view finds it.
int ko_spiel_der_zelle(const Turnier& t, int termin, int feld) { return t.find_spielinfo(termin, feld); }

// Plays the bracket as the organiser works through the schedule: the placed
// games in slot and court order get their results, each followed by what the
// view does after a knock-out result; when none is left, every game that has
// both teams goes onto a free court ("Spiel auf freies Feld"). Returns the
// games played.
int ko_turnier_spielen(Turnier& t)
{
    int gespielt = 0;
    for (int schritt = 0; schritt < 200; ++schritt) {
        bool weiter = false;
        Runde& r = t.runden[0];
        for (int termin = 0; termin < r.anz_termine() && !weiter; ++termin)
            for (int feld = 0; feld < t.AnzFelder && !weiter; ++feld) {
                RuEint& z = r.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
                if (!z.is_spiel() || z.has_ergebnis()) continue;
                const int spiel = ko_spiel_der_zelle(t, termin, feld);
                EXPECT_GE(spiel, 0) << "slot " << termin << ", court " << feld;
                if (spiel < 0) return gespielt;
                EXPECT_EQ(t.ko_ergebnis_eingebbar(spiel), 1);
                // The lower team index wins.
                ergebnis_eingeben(t, 0, z, z.RTI[0] < z.RTI[1] ? 0 : 1, pflichtsaetze(t, 0), gespielt);
                EXPECT_EQ(t.ko_ergebnisse_weitergeben(), KEIN_FEHLER);
                const int folge = t.find_spielinfo(termin + 1, feld);
                if (folge >= 0) t.ko_schiedsgericht_setzen(folge);
                ++gespielt;
                weiter = true;
            }
        if (weiter) continue;
        for (int i = 0; i < t.AnzSpielInfos; ++i) {
            const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(i)];
            if (si.has_teams() && !si.is_freispiel() && !si.is_angesetzt()) {
                EXPECT_EQ(t.spiel_auf_freies_feld(i), KEIN_FEHLER) << "game " << i + 1;
                weiter = true;
            }
        }
        if (!weiter) break;
    }
    return gespielt;
}

TEST(GanzesTurnier, DoubleOut)
{
    const std::vector<std::pair<int, int>> faelle{{4, 1}, {7, 2}, {12, 3}, {16, 4}, {17, 3}, {24, 6}};
    for (const auto& [n, felder] : faelle) {
        SCOPED_TRACE(testing::Message() << n << " teams, " << felder << " courts");
        auto t = neues_turnier(MODUS_DOUBLE_OUT, n, felder);
        RecorderScope r;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
        const int gepolstert = n <= 16 ? 16 : 24;
        ASSERT_EQ(t->AnzTeams, gepolstert);
        ASSERT_EQ(t->AnzRunden, 1);
        // The catalogue's figure over the padded bracket, byes included.
        EXPECT_EQ(t->get_anz_spiele(), 2 * gepolstert - 2);

        ergebniseingabe_beginnen(*t);
        ASSERT_TRUE(t->ergebniseingabe_moeglich());
        const int gespielt = ko_turnier_spielen(*t);
        // The round of a double-out is never ended.
        EXPECT_FALSE(runde_beenden_anbieten(*t));
        EXPECT_TRUE(r.rec.dialoge().empty());

        EXPECT_EQ(gespielt, t->runden[0].get_anz_spiele(*t));
        EXPECT_EQ(gespielt, 2 * n - 2);
        alle_spiele_entschieden(*t);
        // Never two games in one cell, never a team in two places at once,
        // never a game before the games its teams come from.
        ko_termine_pruefen(*t);
        std::set<std::pair<int, int>> zellen;
        for (int i = 0; i < t->AnzSpielInfos; ++i) {
            const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
            if (si.is_angesetzt()) {
                EXPECT_TRUE(zellen.insert({si.IndSpieltag, si.IndFeld}).second) << "game " << i + 1;
            }
        }

        std::array<int, MAX_TEAMS> plaetze{};
        std::array<int, MAX_TEAMS> teams{};
        t->ko_endstand(plaetze, teams);
        std::vector<int> echte;
        int sieger = -1;
        for (int k = 0; k < t->AnzTeams; ++k) {
            const int team = teams[static_cast<std::size_t>(k)];
            if (team < 0 || t->teams[static_cast<std::size_t>(team)].Freilos != 0) continue;
            EXPECT_GE(plaetze[static_cast<std::size_t>(k)], 0);
            echte.push_back(team);
            if (plaetze[static_cast<std::size_t>(k)] == 0) sieger = team;
        }
        EXPECT_TRUE(ist_permutation(echte, n));
        EXPECT_EQ(sieger, 0);
        // The page ranks the groups of the last round, and the bracket has
        // none: its final standings stay an empty table.
        html_export_pruefen(*t, 0);
    }
}

// A double-out of n player pairs, as the new-tournament OK makes it from an
// imported participant list handed over in reverse seed order: team i is
// the pair of seed i + 1 with the player numbers "<i>01" and "<i>02".
std::unique_ptr<Turnier> double_out_aus_spielerpaaren(int n, int felder)
{
    auto t = neues_turnier(MODUS_DOUBLE_OUT, n, felder);
    t->MitRL = 1;
    for (int i = 0; i < n; ++i) {
        const int seed = n - i;
        Doppel d;
        EXPECT_TRUE(d.setzen(seed, std::to_string(seed - 1) + "01", "Anna", "Nord" + std::to_string(seed - 1),
                             std::to_string(seed - 1) + "02", "Ben", "Sued" + std::to_string(seed - 1), 100, 10));
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name(d.teamname());
        team.NrSeed = d.Setznummer;
        team.set_name_lang(d.als_zeile());
    }
    t->teams_nach_setzplatz_sortieren();
    return t;
}

// The lines of a file written with CR LF line ends, each without its end.
std::vector<std::string> zeilen_crlf(const std::string& inhalt)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        const std::size_t ende = inhalt.find("\r\n", anfang);
        EXPECT_NE(ende, std::string::npos) << "a line without CR LF at the end of the file";
        if (ende == std::string::npos) break;
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

TEST(GanzesTurnier, DoubleOutMitSpielerpaarenUndBeavisExport)
{
    for (const auto& [n, felder] : std::vector<std::pair<int, int>>{{6, 2}, {19, 4}}) {
        SCOPED_TRACE(testing::Message() << n << " pairs, " << felder << " courts");
        auto t = double_out_aus_spielerpaaren(n, felder);
        RecorderScope r;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
        // Sorted by seed: team i holds the pair of seed i + 1.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(t->teams[static_cast<std::size_t>(i)].get_name(),
                      "Nord" + std::to_string(i) + " / Sued" + std::to_string(i));
        ergebniseingabe_beginnen(*t);
        const int gespielt = ko_turnier_spielen(*t);
        ASSERT_EQ(gespielt, 2 * n - 2);
        EXPECT_TRUE(r.rec.dialoge().empty());
        ko_termine_pruefen(*t);

        TempVerzeichnis ordner;
        std::string name;
        ASSERT_EQ(t->beavis_endstand_exportieren(ordner.pfad().string(), name), 1);
        EXPECT_EQ(name, "Ganzes Tur_end_beavis.txt");
        // One line per real team in the order of the final placing, which
        // the better pair wins: the winner's two player numbers first.
        const std::vector<std::string> endstand = zeilen_crlf(datei_lesen(ordner / name));
        ASSERT_EQ(static_cast<int>(endstand.size()), n);
        EXPECT_EQ(endstand[0], "1 ; 001 ; 002");
        std::set<std::string> paare;
        for (const std::string& zeile : endstand) paare.insert(zeile.substr(zeile.find(';')));
        EXPECT_EQ(static_cast<int>(paare.size()), n) << "a pair listed twice";

        ASSERT_EQ(t->beavis_ergebnisse_exportieren(ordner.pfad().string(), name), 1);
        EXPECT_EQ(name, "Ganzes Tur_ergebnisse.txt");
        // One line per game played, the games in bracket order.
        const std::vector<std::string> ergebnisse = zeilen_crlf(datei_lesen(ordner / name));
        ASSERT_EQ(static_cast<int>(ergebnisse.size()), gespielt);
        int vorige = 0;
        for (const std::string& zeile : ergebnisse) {
            std::vector<std::string> felder_der_zeile;
            std::size_t anfang = 0;
            for (std::size_t ende; (ende = zeile.find(';', anfang)) != std::string::npos; anfang = ende + 1)
                felder_der_zeile.push_back(zeile.substr(anfang, ende - anfang));
            felder_der_zeile.push_back(zeile.substr(anfang));
            ASSERT_EQ(felder_der_zeile.size(), 9u) << zeile;
            const int nummer = std::stoi(felder_der_zeile[0]);
            EXPECT_GT(nummer, vorige) << zeile;
            vorige = nummer;
            // The pair with the lower index won two sets to nil, no third set, on a court.
            const int team1 = std::stoi(felder_der_zeile[1]) / 100;
            const int team2 = std::stoi(felder_der_zeile[2]) / 100;
            EXPECT_EQ(felder_der_zeile[3], team1 < team2 ? "2:0" : "0:2") << zeile;
            EXPECT_EQ(felder_der_zeile[6], "") << zeile;
            EXPECT_EQ(felder_der_zeile[7], "0") << zeile;
            const int feld = std::stoi(felder_der_zeile[8]);
            EXPECT_TRUE(feld >= 1 && feld <= felder) << zeile;
        }
        html_export_pruefen(*t, 0);
    }
}

// ------------------------------------------------------------------ Swiss system

// Pairs the open round as nothing in the program does yet: neighbours in
// table 0 of the standings so far, 1st against 2nd, 3rd against 4th, ...,
// the games laid out slot by slot over the courts. Returns the games.
int schweizer_runde_paaren(Turnier& t, int runde)
{
    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    EXPECT_NE(tabellen, nullptr);
    if (!tabellen) return 0;
    // Before the first result the table ranks by team index.
    EXPECT_EQ(t.tabellen_berechnen(std::max(runde - 1, 0), tabellen.get()), KEIN_FEHLER);
    const Tabelle* tab = tabellen->get_tabelle(0);
    EXPECT_NE(tab, nullptr);
    if (!tab) return 0;
    EXPECT_EQ(tab->anz_teams(), t.AnzTeams);
    Runde& r = t.runden[static_cast<std::size_t>(runde)];
    const int spiele = tab->anz_teams() / 2;
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = (spiele + t.AnzFelder - 1) / t.AnzFelder;
    for (int k = 0; k < spiele; ++k) {
        RuEint& z = r.Spiele[static_cast<std::size_t>(k / t.AnzFelder)][static_cast<std::size_t>(k % t.AnzFelder)];
        z.RTI[0] = tab->zeile(2 * k)->RI;
        z.RTI[1] = tab->zeile(2 * k + 1)->RI;
    }
    return spiele;
}

TEST(GanzesTurnier, SchweizerSystem)
{
    for (const auto& [n, felder] : std::vector<std::pair<int, int>>{{8, 2}, {11, 3}, {20, 4}}) {
        SCOPED_TRACE(testing::Message() << n << " teams, " << felder << " courts");
        auto t = neues_turnier(MODUS_SCHWEIZER_SYSTEM, n, felder);
        RecorderScope r;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
        // Only the frame: seven rounds without a game.
        ASSERT_EQ(t->AnzRunden, 7);
        for (int runde = 0; runde < t->AnzRunden; ++runde)
            EXPECT_EQ(t->runden[static_cast<std::size_t>(runde)].get_anz_spiele(*t), 0) << "round " << runde;

        long baelle = 0;
        const auto spielen = [&](int runde, int& gespielt) {
            ASSERT_TRUE(t->ergebniseingabe_moeglich());
            const int gepaart = schweizer_runde_paaren(*t, runde);
            fuer_spiele(*t, runde, [&](RuEint& z, int, int) {
                ergebnis_eingeben(*t, runde, z, z.RTI[0] < z.RTI[1] ? 0 : 1, pflichtsaetze(*t, runde), gespielt);
                for (int k = 0; k < ANZ_SAETZE; ++k)
                    if (z.SatzH[static_cast<std::size_t>(k)] >= 0)
                        baelle += z.SatzH[static_cast<std::size_t>(k)] + z.SatzV[static_cast<std::size_t>(k)];
                ++gespielt;
            });
            EXPECT_EQ(gespielt, gepaart);
            EXPECT_EQ(gespielt, t->runden[static_cast<std::size_t>(runde)].get_anz_spiele(*t));
        };
        const auto beenden = [&](int runde) {
            // The round end only closes the round and opens the next.
            auto erwartet = std::make_unique<Turnier>(*t);
            erwartet->runden[static_cast<std::size_t>(runde)].Fertig_ausgewertet = 1;
            erwartet->Akt_Runde = runde + 1;
            t->runde_beenden();
            EXPECT_TRUE(*t == *erwartet) << "round end of round " << runde;
            EXPECT_TRUE(r.rec.dialoge().empty());
        };
        if (!alle_runden_spielen(*t, spielen, beenden)) return;

        for (int runde = 0; runde < t->AnzRunden; ++runde) {
            keiner_zweimal_im_termin(*t, runde);
            tabellen_pruefen(*t, runde, false);
        }
        // Every round in one table: all teams, all balls of all rounds.
        auto tabellen = tabellen_pruefen(*t, t->AnzRunden - 1, false);
        ASSERT_NE(tabellen, nullptr);
        const Tabelle* tab = tabellen->get_tabelle(0);
        ASSERT_NE(tab, nullptr);
        long tore = 0;
        for (int z = 0; z < tab->anz_teams(); ++z) tore += tab->zeile(z)->Tore_plus;
        EXPECT_EQ(tore, baelle);
        for (int i = 1; i < Tabellen::ANZ_TABELLEN; ++i) {
            const Tabelle* andere = tabellen->get_tabelle(i);
            EXPECT_TRUE(!andere || andere->anz_teams() == 0) << "table " << i;
        }
        const std::vector<int> endstand = endstand_aus_tabellen(*t);
        EXPECT_TRUE(ist_permutation(endstand, n));
        ASSERT_FALSE(endstand.empty());
        EXPECT_EQ(endstand[0], 0);
        html_export_pruefen(*t, n);
    }
}

// ------------------------------------------------------------------ pair tournament

struct Paerchenfall {
    int personen;
    int felder;
    int pro_seite = 2;          // persons per side
    int schweizer_ab = 0;       // more than 0: rounds from this one (1-based) filled at the round ends
    int letzte_nach_rang = 0;   // the last round by plain ranking
    int schlechtes_feld = 0;    // more than 0: the first bad court (1-based)
};

std::string fallname(const Paerchenfall& f)
{
    return std::to_string(f.personen) + " persons, " + std::to_string(f.felder) + " courts, " +
           std::to_string(f.pro_seite) + " a side, Swiss from " + std::to_string(f.schweizer_ab) +
           ", last by rank " + std::to_string(f.letzte_nach_rang) + ", bad court " +
           std::to_string(f.schlechtes_feld);
}

// Every person of the round plays exactly once in it.
void jede_person_einmal(const Turnier& t, int runde)
{
    std::vector<int> anzahl(static_cast<std::size_t>(t.AnzTeams), 0);
    fuer_spiele(t, runde, [&](const RuEint& z, int termin, int feld) {
        for (int person : z.RTI) {
            if (person < 0) continue;
            EXPECT_LT(person, t.AnzTeams) << "round " << runde << ", slot " << termin << ", court " << feld;
            if (person < t.AnzTeams) ++anzahl[static_cast<std::size_t>(person)];
        }
    });
    for (int p = 0; p < t.AnzTeams; ++p)
        EXPECT_EQ(anzahl[static_cast<std::size_t>(p)], 1) << "person " << p << " in round " << runde;
    EXPECT_EQ(t.kotb_runde_pruefen(runde), KEIN_FEHLER) << "round " << runde;
}

void paerchenturnier_spielen(const Paerchenfall& fall)
{
    auto t = neues_turnier(MODUS_KOTB, fall.personen, fall.felder);
    t->Teams_pro_Team = fall.pro_seite;
    if (fall.schweizer_ab > 0) {
        t->set_schweizer_ab_runde_aktiv(1);
        t->set_schweizer_ab_runde(fall.schweizer_ab - 1);
    }
    t->set_letzte_runde_nach_rangfolge(fall.letzte_nach_rang);
    if (fall.schlechtes_feld > 0) {
        t->set_schlechtes_feld_aktiv(1);
        t->set_erstes_schlechtes_feld(fall.schlechtes_feld - 1);
    }
    {
        RecorderScope r;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
        // At most the warning that the courts hold unequal numbers of persons.
        for (int id : r.rec.ids()) EXPECT_EQ(id, txt::KOTB_FELDER_UNGLEICH);
    }
    ASSERT_TRUE(t->is_kotb());
    ASSERT_EQ(t->AnzRunden, 7);

    const auto spielen = [&](int runde, int& gespielt) {
        ASSERT_TRUE(t->ergebniseingabe_moeglich());
        EXPECT_EQ(t->is_runde_noch_nicht_bekannt(runde), 0) << "round " << runde;
        jede_person_einmal(*t, runde);
        keiner_zweimal_im_termin(*t, runde);
        fuer_spiele(*t, runde, [&](RuEint& z, int, int) {
            // Any scores are valid; each set goes to one side or the other.
            Saetze s;
            for (int k = 0; k < t->get_max_saetze(runde); ++k)
                s.emplace_back((gespielt + k) % 2 == 0 ? 21 : 10 + k, (gespielt + k) % 2 == 0 ? 15 + k : 21);
            saetze_eingeben(*t, runde, z, s);
            ++gespielt;
        });
        EXPECT_GT(gespielt, 0) << "round " << runde;
        EXPECT_EQ(gespielt, t->runden[static_cast<std::size_t>(runde)].get_anz_spiele(*t)) << "round " << runde;
    };
    const auto beenden = [&](int runde) {
        RecorderScope r;
        t->runde_beenden();
        EXPECT_TRUE(r.rec.dialoge().empty())
            << "round end of round " << runde << ": message " << (r.rec.ids().empty() ? 0 : r.rec.ids()[0]);
        ASSERT_EQ(t->runden[static_cast<std::size_t>(runde)].Fertig_ausgewertet, 1);
    };
    if (!alle_runden_spielen(*t, spielen, beenden)) return;

    for (int runde = 0; runde < t->AnzRunden; ++runde) tabellen_pruefen(*t, runde, false);
    EXPECT_TRUE(ist_permutation(endstand_aus_tabellen(*t), t->AnzTeams));
    html_export_pruefen(*t, t->AnzTeams);
}

TEST(GanzesTurnier, Paerchenturnier)
{
    const std::vector<Paerchenfall> faelle{
        // Every round planned in advance.
        {8, 2},
        // Rounds from the fourth on filled at the round ends, the last by plain ranking.
        {12, 3, 2, 4, 1},
        // Three a side; good and bad courts.
        {18, 3, 3, 0, 0, 3},
        // Games of four and of six persons.
        {14, 3, 2, 3},
    };
    for (const Paerchenfall& fall : faelle) {
        SCOPED_TRACE(fallname(fall));
        paerchenturnier_spielen(fall);
    }
}

} // namespace
