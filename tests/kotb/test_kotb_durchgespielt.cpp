// Pair tournaments played from the schedule build to their last round
// without a user interface: every set typed in through the result entry
// check, every round but the last ended as the program does it.
#include "kotb/kotb_hilfen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/tabellen.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Konfiguration {
    const char* name;
    int personen;
    int felder;
    int pro_seite;
    int runden;
    bool vorrunden;             // option "Vorrunden"
    int schweizer_ab;           // rounds planned in advance before it; -1: every round
    int erstes_schlechtes_feld; // -1: court option off
    bool neu_setzen;
    bool letzte_nach_rangfolge;
};

const Konfiguration KONFIGURATIONEN[] = {
    {"16 auf 4 Feldern", 16, 4, 2, 7, false, 0, -1, true, false},
    {"16 auf 4 Feldern, alles vorab geplant", 16, 4, 2, 7, false, -1, -1, true, false},
    {"14 Personen (4, 4, 6)", 14, 4, 2, 5, false, 0, -1, true, false},
    {"18 Personen zu dritt", 18, 3, 3, 5, false, 0, -1, true, false},
    {"20 Personen, schlechte Felder ab Feld 3", 20, 4, 2, 5, false, 0, 2, true, false},
    {"20 Personen, schlechte Felder ab Feld 3, ohne Neusetzen", 20, 4, 2, 5, false, 0, 2, false, false},
    {"20 Personen vorab geplant, letzte Runde nach Rangfolge", 20, 4, 2, 5, false, -1, 2, true, true},
    {"16 Personen, Schweizer System ab Runde 3 von 6, letzte nach Rangfolge", 16, 4, 2, 6, false, 3, -1, true, true},
    {"16 Personen, 6 Runden mit Vorrunden", 16, 4, 2, 6, true, 0, -1, true, false},
};

std::unique_ptr<Turnier> aufbauen(const Konfiguration& k)
{
    auto t = kotb_turnier(k.personen, k.felder, k.runden, k.pro_seite);
    t->set_vorrunden_aktiv(k.vorrunden ? 1 : 0);
    t->set_schweizer_ab_runde_aktiv(k.schweizer_ab >= 0 ? 1 : 0);
    if (k.schweizer_ab >= 0) t->set_schweizer_ab_runde(k.schweizer_ab);
    t->set_schlechtes_feld_aktiv(k.erstes_schlechtes_feld >= 0 ? 1 : 0);
    if (k.erstes_schlechtes_feld >= 0) t->set_erstes_schlechtes_feld(k.erstes_schlechtes_feld);
    t->set_kotb_neu_setzen(k.neu_setzen ? 1 : 0);
    t->set_letzte_runde_nach_rangfolge(k.letzte_nach_rangfolge ? 1 : 0);
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER) << k.name;
    return t;
}

std::vector<int> sortierte_groessen(const Turnier& t, int runde)
{
    std::vector<int> groessen;
    for (const auto& spiel : kotb_spiele(t, runde)) groessen.push_back(static_cast<int>(spiel.size()));
    std::sort(groessen.begin(), groessen.end());
    return groessen;
}

// Where persons sit out a slot, each game of that slot gets one of them as
// its referee; where everyone plays, nobody can.
void schiedsgerichte_pruefen(const Turnier& t, int runde, const char* name)
{
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    for (int termin = 0; termin < rd.anz_termine(); ++termin) {
        std::vector<bool> spielt(static_cast<std::size_t>(t.AnzTeams), false);
        int spiele = 0;
        for (int feld = 0; feld < t.AnzFelder; ++feld) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (!z.is_spiel()) continue;
            ++spiele;
            for (int p : kotb_personen(z)) spielt[static_cast<std::size_t>(p)] = true;
        }
        const auto freie = std::count(spielt.begin(), spielt.end(), false);
        if (freie < spiele) continue;
        for (int feld = 0; feld < t.AnzFelder; ++feld) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (!z.is_spiel()) continue;
            ASSERT_GE(z.R_I_SR, 0) << name << ": round " << runde << " slot " << termin << " court " << feld;
            ASSERT_LT(z.R_I_SR, t.AnzTeams);
            EXPECT_FALSE(spielt[static_cast<std::size_t>(z.R_I_SR)]) << name << ": round " << runde;
        }
    }
}

void PrintTo(const Konfiguration& k, std::ostream* os) { *os << k.name; }

class Durchgespielt : public ::testing::TestWithParam<Konfiguration> {};

TEST_P(Durchgespielt, VomAufbauBisZurLetztenRunde)
{
    const Konfiguration& k = GetParam();
    RecorderScope r;
    auto t = aufbauen(k);
    ASSERT_FALSE(HasFailure());
    const int runden = t->AnzRunden;
    ASSERT_GT(runden, 1);

    // The rounds that hold their persons from the build on.
    std::map<int, std::vector<std::vector<int>>> beim_aufbau;
    for (int runde = 0; runde < runden; ++runde)
        if (!kotb_spiele(*t, runde).empty()) beim_aufbau[runde] = kotb_spiele(*t, runde);
    // The build fills the preliminary rounds, or every round planned in
    // advance, or round 0 alone.
    std::vector<int> gefuellt;
    for (const auto& eintrag : beim_aufbau) gefuellt.push_back(eintrag.first);
    std::vector<int> erwartet_gefuellt;
    for (int runde = 0; runde < runden; ++runde) {
        const bool gefuellt_erwartet = t->get_kotb_vorrunden() > 0      ? runde < t->get_kotb_vorrunden()
                                       : t->has_kotb_vorab_geplante_runden() ? t->is_kotb_runde_vorab_geplant(runde)
                                                                          : runde == 0;
        if (gefuellt_erwartet) erwartet_gefuellt.push_back(runde);
    }
    EXPECT_EQ(gefuellt, erwartet_gefuellt) << k.name;

    kotb_durchspielen(*t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(t->Akt_Runde, runden - 1);
    // No fill failed, no message at all (no 41887 at these sizes).
    EXPECT_TRUE(r.rec.dialoge().empty()) << k.name << ": first id " << r.rec.ids().front();

    KotbFeldgroessen groessen{};
    int anzahl = 0;
    Turniersystem::kotb_felder_verteilen(*t, groessen, t->AnzTeams, anzahl);
    std::vector<int> erwartet(groessen.begin(), groessen.begin() + anzahl);
    std::sort(erwartet.begin(), erwartet.end());

    for (int runde = 0; runde < runden; ++runde) {
        EXPECT_EQ(t->kotb_runde_pruefen(runde), KEIN_FEHLER) << k.name << ": round " << runde;
        EXPECT_EQ(sortierte_groessen(*t, runde), erwartet) << k.name << ": round " << runde;
        schiedsgerichte_pruefen(*t, runde, k.name);
    }
    for (const auto& [runde, spiele] : beim_aufbau)
        EXPECT_EQ(kotb_spiele(*t, runde), spiele) << k.name << ": round " << runde << " changed after the build";

    // Table 0 over all rounds: what one side wins the other concedes, and
    // every set adds to the Buchholz scores exactly the final points of its
    // persons (opponents count for, partners against each person).
    int fehler = KEIN_FEHLER;
    auto tabellen = tabellen_neu(fehler);
    ASSERT_NE(tabellen, nullptr);
    ASSERT_EQ(t->tabellen_berechnen(runden - 1, tabellen.get()), KEIN_FEHLER);
    const Tabelle& tab = *tabellen->get_tabelle(0);
    ASSERT_EQ(tab.anz_teams(), t->AnzTeams);
    long long punkte_plus = 0, punkte_minus = 0, baelle_plus = 0, baelle_minus = 0, buchholz = 0;
    std::vector<long long> punkte(static_cast<std::size_t>(t->AnzTeams), 0);
    for (int z = 0; z < tab.anz_teams(); ++z) {
        const tab_team& zeile = *tab.zeile(z);
        punkte_plus += zeile.Punkte_plus;
        punkte_minus += zeile.Punkte_minus;
        baelle_plus += zeile.Tore_plus;
        baelle_minus += zeile.Tore_minus;
        buchholz += zeile.Buchholz;
        punkte[static_cast<std::size_t>(zeile.RI)] = zeile.Punkte_plus;
    }
    EXPECT_GT(punkte_plus, 0);
    EXPECT_EQ(punkte_plus, punkte_minus) << k.name;
    EXPECT_EQ(baelle_plus, baelle_minus) << k.name;

    long long buchholz_erwartet = 0;
    for (int runde = 0; runde < runden; ++runde)
        kotb_zellen(*t, runde, [&](const RuEint& z, int, int) {
            if (!z.is_spiel()) return;
            for (int s = 0; s < z.anz_saetze(); ++s) {
                std::array<int, 3> a{};
                std::array<int, 3> b{};
                int na = 0;
                int nb = 0;
                t->get_kotb_satz_seiten(z, s, a, na, b, nb);
                for (int i = 0; i < na; ++i) buchholz_erwartet += punkte[static_cast<std::size_t>(a[i])];
                for (int i = 0; i < nb; ++i) buchholz_erwartet += punkte[static_cast<std::size_t>(b[i])];
            }
        });
    EXPECT_EQ(buchholz, buchholz_erwartet) << k.name;
}

INSTANTIATE_TEST_SUITE_P(Konfigurationen, Durchgespielt, ::testing::ValuesIn(KONFIGURATIONEN),
                         [](const ::testing::TestParamInfo<Konfiguration>& info) {
                             return "Fall" + std::to_string(info.index);
                         });

TEST(KotbDurchgespielt, RundeNullVon16AufVierFeldernNachPersonen)
{
    RecorderScope r;
    auto t = aufbauen(KONFIGURATIONEN[0]);
    EXPECT_EQ(kotb_spiele(*t, 0),
              (std::vector<std::vector<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}));
}

} // namespace
