// Every catalogue entry of every team count on a few court counts: each one
// either builds a schedule that passes the checker (referee rules included,
// and the hall rules on one two-hall layout) or fails with one of the
// messages that say the courts do not fit. An entry that does not expand or
// parse fails the test: every item of the catalogue must be buildable.

#include "model/fehler.h"
#include "model/grenzen.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turniersystem.h"
#include "schedule/hallen_pruefer.h"
#include "schedule/spielplan_pruefer.h"
#include "systems/ts_katalog_daten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A sixth, a quarter and a half of the teams, at least 1, at most 50.
std::set<int> feldzahlen(int n)
{
    std::set<int> f;
    for (int teiler : {6, 4, 2}) f.insert(std::clamp(n / teiler, 1, MAX_FELDER));
    return f;
}

bool passt_nicht_auf_die_felder(int ergebnis)
{
    return ergebnis == txt::ZU_VIELE_SPIELTERMINE || ergebnis == txt::ZU_VIELE_FELDER ||
           ergebnis == txt::FELDWECHSEL_VERMEIDEN_FEHLER;
}

int offene_codes(int n)
{
    int offen = 0;
    for (const TsKatalogPosten& p : ts_katalog_folge(n))
        if (p.art == TsArt::CODE && p.code == TS_CODE_OFFEN) ++offen;
    return offen;
}

// A team count and a share of its entries: the longest sequences (47
// entries for 72 teams) run in shares of every second entry, each a test of
// its own, so that none runs long through the sanitizers.
using Teil = std::pair<int, int>;

int anteile(int n) { return (static_cast<int>(ts_katalog_folge(n).size()) + 39) / 40; }

std::vector<Teil> teile()
{
    std::vector<Teil> t;
    for (int n = TS_KATALOG_MIN_TEAMS; n <= TS_KATALOG_MAX_TEAMS; ++n)
        for (int anteil = 0; anteil < anteile(n); ++anteil) t.emplace_back(n, anteil);
    return t;
}

class KatalogSweep : public ::testing::TestWithParam<Teil> {};

} // namespace

TEST_P(KatalogSweep, JederEintragBautOderPasstNichtAufDieFelder)
{
    const auto [n, anteil] = GetParam();
    const int n_anteile = anteile(n);
    const auto folge = ts_katalog_folge(n);
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    auto liste = ts_liste_erzeugen();
    std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger = liste->zeiger();
    const int anzahl = t->ts_katalog_fuellen(n, zeiger.data(), TsListe::KAPAZITAET);
    ASSERT_EQ(anzahl, static_cast<int>(folge.size()));

    for (int i = 0; i < anzahl; ++i) {
        const TsKatalogPosten& posten = folge[static_cast<std::size_t>(i)];
        if (posten.art == TsArt::CODE && posten.code == TS_CODE_OFFEN) continue;
        if (i % n_anteile != anteil) continue;
        const Turniersystem& eintrag = liste->eintraege[static_cast<std::size_t>(i)];
        const std::string name = std::to_string(n) + " Teams, Eintrag " + std::to_string(i + 1) + " " +
                                 (posten.art == TsArt::CODE ? std::to_string(posten.code) + " " : std::string()) +
                                 std::string(eintrag.get_formal());
        ASSERT_GT(eintrag.AnzSpieleBerechnet, 0) << name;

        int gebaut = 0;
        t->set_zwei_hallen(0);
        for (int felder : feldzahlen(n)) {
            t->turniersystem = eintrag;
            t->AnzFelder = felder;
            const int ergebnis = t->spielplan_erzeugen();
            const std::string fall = name + " auf " + std::to_string(felder) + " Feldern";
            if (ergebnis == KEIN_FEHLER) {
                ++gebaut;
                const auto befund = spielplan_mit_schiedsrichtern_pruefen(*t);
                ASSERT_TRUE(befund.empty()) << fall << "\n" << verstoesse_text(befund);
            } else {
                ASSERT_TRUE(passt_nicht_auf_die_felder(ergebnis)) << fall << ": " << ergebnis;
            }
        }
        EXPECT_GT(gebaut, 0) << name;

        // Two halls on a quarter of the teams, split as evenly as they go.
        const int felder = std::clamp(n / 4, 2, MAX_FELDER);
        t->set_zwei_hallen(1);
        t->set_felder_halle1(felder / 2);
        t->turniersystem = eintrag;
        t->AnzFelder = felder;
        const int ergebnis = t->spielplan_erzeugen();
        const std::string fall = name + " auf " + std::to_string(felder) + " Feldern in zwei Hallen";
        if (ergebnis == KEIN_FEHLER) {
            const auto befund = spielplan_mit_schiedsrichtern_pruefen(*t);
            ASSERT_TRUE(befund.empty()) << fall << "\n" << verstoesse_text(befund);
        } else {
            // Return games never go to two halls.
            ASSERT_TRUE(passt_nicht_auf_die_felder(ergebnis) || ergebnis == txt::ZWEI_HALLEN_FEHLER_2 ||
                        (ergebnis == txt::ZWEI_HALLEN_FEHLER && t->Doppelrundig == 1))
                << fall << ": " << ergebnis;
        }
    }

    if (const int offen = offene_codes(n); offen > 0)
        GTEST_SKIP() << offen << " node codes for " << n << " teams are not designed yet; the other entries passed";
}

namespace {

std::string teilname(const ::testing::TestParamInfo<Teil>& info)
{
    const auto [n, anteil] = info.param;
    return std::to_string(n) + "_Teams" + (anteile(n) > 1 ? "_" + std::to_string(anteil + 1) : std::string());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Katalog, KatalogSweep, ::testing::ValuesIn(teile()), teilname);
