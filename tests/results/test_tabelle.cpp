// Rows of a standings table and how one game changes them.
#include "model/turnier.h"
#include "results/tabelle.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

RuEint spiel(int heim, int gast, std::vector<std::pair<int, int>> saetze)
{
    RuEint c;
    c.RTI[0] = heim;
    c.RTI[1] = gast;
    for (std::size_t s = 0; s < saetze.size(); ++s) {
        c.SatzH[s] = saetze[s].first;
        c.SatzV[s] = saetze[s].second;
    }
    return c;
}

struct Fall {
    const char* name;
    int modus;
    int pps;
    int ppr;
    unsigned flags;
    RuEint zelle;
    int ergebnis;
    // home, guest: points won, points conceded
    int ph, pg, ph_minus, pg_minus;
    // home: sets won, sets lost; both: drawn sets
    int sh, sg, unentschieden;
    int gewinnt_hg, gewinnt_gh;
    int tore_h, tore_g;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class SpielEintragen : public ::testing::TestWithParam<Fall> {};

TEST_P(SpielEintragen, ZaehltNachWertungDerRunde)
{
    const Fall& f = GetParam();
    auto t = std::make_unique<Turnier>();
    t->spielparameter[0] = {f.modus, f.pps, f.ppr, f.flags};
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(0);
    tab->add_team(1);
    tab->add_team(2);

    EXPECT_EQ(tab->spiel_eintragen(0, &f.zelle, t.get()), f.ergebnis);

    const tab_team& h = *tab->zeile(0);
    const tab_team& g = *tab->zeile(1);
    EXPECT_EQ(h.Punkte_plus, f.ph);
    EXPECT_EQ(g.Punkte_plus, f.pg);
    EXPECT_EQ(h.Punkte_minus, f.ph_minus);
    EXPECT_EQ(g.Punkte_minus, f.pg_minus);
    EXPECT_EQ(h.Saetze_plus, f.sh);
    EXPECT_EQ(h.Saetze_minus, f.sg);
    EXPECT_EQ(g.Saetze_plus, f.sg);
    EXPECT_EQ(g.Saetze_minus, f.sh);
    EXPECT_EQ(h.Saetze_unentschieden, f.unentschieden);
    EXPECT_EQ(g.Saetze_unentschieden, f.unentschieden);
    EXPECT_EQ(tab->get_gewinnt(0, 1), f.gewinnt_hg);
    EXPECT_EQ(tab->get_gewinnt(1, 0), f.gewinnt_gh);
    EXPECT_EQ(h.Gewonnen, f.gewinnt_hg);
    EXPECT_EQ(g.Gewonnen, f.gewinnt_gh);
    EXPECT_EQ(h.Tore_plus, f.tore_h);
    EXPECT_EQ(h.Tore_minus, f.tore_g);
    EXPECT_EQ(g.Tore_plus, f.tore_g);
    EXPECT_EQ(g.Tore_minus, f.tore_h);
    EXPECT_EQ(tab->get_baelle(0, 1), f.tore_h);
    EXPECT_EQ(tab->get_baelle(1, 0), f.tore_g);
    // The third row never plays.
    EXPECT_EQ(*tab->zeile(2), [] { tab_team z; z.RI = 2; z.Startindex = 2; return z; }());
}

const unsigned F21 = SPP_21_BEI_21_SAETZEN;
const unsigned F32 = SPP_21_BEI_32_SAETZEN;

INSTANTIATE_TEST_SUITE_P(
    Wertungen, SpielEintragen,
    ::testing::Values(
        Fall{"zwei_gewinnsaetze_2_1_mit_flag", 4, 3, 1, F21, spiel(0, 1, {{25, 20}, {20, 25}, {15, 10}}), 1,
             2, 1, 1, 2, 2, 1, 0, 1, 0, 60, 55},
        Fall{"zwei_gewinnsaetze_2_1_ohne_flag", 4, 3, 1, 0, spiel(0, 1, {{25, 20}, {20, 25}, {15, 10}}), 1,
             3, 0, 0, 3, 2, 1, 0, 1, 0, 60, 55},
        Fall{"flag_3_2_gilt_nicht_fuer_2_1", 4, 3, 1, F32, spiel(0, 1, {{25, 20}, {20, 25}, {15, 10}}), 1,
             3, 0, 0, 3, 2, 1, 0, 1, 0, 60, 55},
        Fall{"drei_gewinnsaetze_3_2_gast_mit_flag", 5, 3, 1, F32,
             spiel(0, 1, {{25, 20}, {20, 25}, {25, 20}, {20, 25}, {10, 15}}), 1,
             1, 2, 2, 1, 2, 3, 0, 0, 1, 100, 105},
        Fall{"zwei_saetze_getrennt_mit_remis", 2, 2, 1, 0, spiel(0, 1, {{25, 20}, {20, 20}}), 1,
             3, 1, 1, 3, 0, 0, 1, 1, 0, 45, 40},
        Fall{"zwei_saetze_zusammengezaehlt", 3, 2, 1, 0, spiel(0, 1, {{25, 20}, {18, 25}}), 1,
             0, 2, 2, 0, 0, 0, 0, 0, 1, 43, 45},
        Fall{"zusammengezaehlt_ballgleich", 3, 2, 1, 0, spiel(0, 1, {{25, 20}, {20, 25}}), 1,
             1, 1, 1, 1, 0, 0, 0, 0, 0, 45, 45},
        Fall{"zusammengezaehlt_ohne_zweiten_satz", 3, 2, 1, 0, spiel(0, 1, {{25, 20}}), 1,
             2, 0, 0, 2, 0, 0, 0, 1, 0, 25, 20},
        Fall{"ein_satz_remis", 1, 2, 1, 0, spiel(0, 1, {{25, 25}}), 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 25, 25},
        Fall{"zweiter_satz_halb_eingetragen", 4, 2, 1, 0, [] {
                 RuEint c = spiel(0, 1, {{25, 20}});
                 c.SatzH[1] = 25;
                 c.SatzH[2] = 25;
                 c.SatzV[2] = 3;
                 return c;
             }(),
             1, 2, 0, 0, 2, 1, 0, 0, 1, 0, 25, 20},
        Fall{"unbekannter_modus", 7, 2, 1, 0, spiel(0, 1, {{25, 20}}), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 20},
        Fall{"fremdes_team", 4, 2, 1, 0, spiel(0, 5, {{25, 20}}), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Fall{"gleiche_zeile", 4, 2, 1, 0, spiel(1, 1, {{25, 20}}), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Fall{"kein_team", 4, 2, 1, 0, spiel(-1, 1, {{25, 20}}), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(Tabelle, SpielOhneZelleTurnierOderGueltigeRundeWirdAbgelehnt)
{
    auto t = std::make_unique<Turnier>();
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(0);
    tab->add_team(1);
    const RuEint c = spiel(0, 1, {{25, 20}});
    EXPECT_EQ(tab->spiel_eintragen(0, nullptr, t.get()), 0);
    EXPECT_EQ(tab->spiel_eintragen(0, &c, nullptr), 0);
    EXPECT_EQ(tab->spiel_eintragen(-1, &c, t.get()), 0);
    EXPECT_EQ(tab->spiel_eintragen(MAX_RUNDEN, &c, t.get()), 0);
    EXPECT_EQ(tab->zeile(0)->Tore_plus, 0);
}

TEST(Tabelle, RiesigeErgebnisseAusDateiLaufenNichtUeber)
{
    auto t = std::make_unique<Turnier>();
    t->spielparameter[0] = {1, INT_MAX, 1, 0};
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(0);
    tab->add_team(1);
    const RuEint c = spiel(0, 1, {{INT_MAX, 0}});
    ASSERT_EQ(tab->spiel_eintragen(0, &c, t.get()), 1);
    ASSERT_EQ(tab->spiel_eintragen(0, &c, t.get()), 1);
    EXPECT_EQ(tab->zeile(0)->Tore_plus, INT_MAX);
    EXPECT_EQ(tab->zeile(0)->Punkte_plus, INT_MAX);
    EXPECT_EQ(tab->get_baelle(0, 1), INT_MAX);
}

TEST(Tabelle, AddTeamFindTeamUndReset)
{
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(-1);
    EXPECT_EQ(tab->anz_teams(), 0);
    for (int i = 0; i < MAX_TABELLENZEILEN + 3; ++i) tab->add_team(200 + i);
    EXPECT_EQ(tab->anz_teams(), MAX_TABELLENZEILEN);
    EXPECT_EQ(tab->find_team(200), 0);
    EXPECT_EQ(tab->find_team(200 + MAX_TABELLENZEILEN - 1), MAX_TABELLENZEILEN - 1);
    EXPECT_EQ(tab->find_team(200 + MAX_TABELLENZEILEN), -1);
    EXPECT_EQ(tab->zeile(MAX_TABELLENZEILEN - 1)->Startindex, MAX_TABELLENZEILEN - 1);
    EXPECT_EQ(tab->zeile(MAX_TABELLENZEILEN), nullptr);
    EXPECT_EQ(tab->zeile(-1), nullptr);

    // The matrices grew with the rows and kept what was entered.
    auto t = std::make_unique<Turnier>();
    auto klein = std::make_unique<Tabelle>();
    klein->add_team(0);
    klein->add_team(1);
    const RuEint c = spiel(0, 1, {{25, 20}, {25, 20}});
    ASSERT_EQ(klein->spiel_eintragen(0, &c, t.get()), 1);
    for (int i = 2; i < 40; ++i) klein->add_team(i);
    EXPECT_EQ(klein->get_baelle(0, 1), 50);
    EXPECT_EQ(klein->get_baelle(1, 0), 40);
    EXPECT_EQ(klein->get_gewinnt(0, 1), 1);
    EXPECT_EQ(klein->is_direkter_vergleich_ok(39, 0), 1);

    klein->zufall = 1;
    klein->sortierparameter.Runde = 4;
    klein->set_direkter_vergleich_ok(0, 1, 0);
    klein->reset();
    EXPECT_EQ(klein->anz_teams(), 0);
    EXPECT_EQ(klein->zufall, 0);
    EXPECT_EQ(klein->sortierparameter, tab_sort_params{});
    klein->add_team(0);
    klein->add_team(1);
    EXPECT_EQ(klein->get_baelle(0, 1), 0);
    EXPECT_EQ(klein->get_gewinnt(0, 1), 0);
    EXPECT_EQ(klein->is_direkter_vergleich_ok(0, 1), 1);
    EXPECT_EQ(klein->zeile(0)->Punkte_plus, 0);
}

// ------------------------------------------------------------------ pair tournament

class PaarTabelle : public ::testing::Test {
protected:
    void SetUp() override
    {
        t->turniersystem.Modus = 3;
        t->AnzTeams = 4;
        t->AnzSaeKOTB = 3;
        t->spielparameter[0] = {2, 2, 1, 0};
        for (int i = 0; i < 4; ++i) tab->add_team(i);
        zelle.RTI = {0, 1, 2, 3, -1, -1};
        zelle.SatzH = {21, 18, 21, -1, -1};
        zelle.SatzV = {15, 21, 19, -1, -1};
    }
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Tabelle> tab = std::make_unique<Tabelle>();
    RuEint zelle;
};

TEST_F(PaarTabelle, JederSatzZaehltZwischenSeinenSeiten)
{
    // Partners rotate: 0+1 against 2+3, 0+2 against 1+3, 1+2 against 0+3.
    ASSERT_EQ(tab->spiel_eintragen(0, &zelle, t.get()), 1);
    const int punkte[] = {2, 6, 2, 2};
    const int minus[] = {4, 0, 4, 4};
    const int tore_plus[] = {21 + 18 + 19, 21 + 21 + 21, 15 + 18 + 21, 15 + 21 + 19};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const tab_team& z = *tab->zeile(i);
        EXPECT_EQ(z.Punkte_plus, punkte[i]);
        EXPECT_EQ(z.Punkte_minus, minus[i]);
        EXPECT_EQ(z.Tore_plus, tore_plus[i]);
        EXPECT_EQ(z.Tore_plus + z.Tore_minus, 21 + 15 + 18 + 21 + 21 + 19);
        EXPECT_EQ(z.Saetze_plus + z.Saetze_minus + z.Saetze_unentschieden + z.Gewonnen, 0);
    }
    EXPECT_EQ(tab->get_gewinnt(1, 0), 0);
    EXPECT_EQ(tab->get_baelle(0, 1), 0);

    // Opponents' points added, partners' subtracted, set by set.
    ASSERT_EQ(tab->buchholz_eintragen(0, &zelle, t.get()), 1);
    const int buchholz[] = {10, 6, 10, 10};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tab->zeile(i)->Buchholz, buchholz[i]) << i;
}

TEST_F(PaarTabelle, RemisSatzFehlendePersonenUndLeereZellen)
{
    zelle.SatzH = {20, -1, 30, -1, -1};
    zelle.SatzV = {20, -1, 10, -1, -1};
    auto nur_zwei = std::make_unique<Tabelle>();
    nur_zwei->add_team(1);
    nur_zwei->add_team(3);
    // One set counts; persons 0 and 2 have no row here and are skipped.
    ASSERT_EQ(nur_zwei->spiel_eintragen(0, &zelle, t.get()), 1);
    EXPECT_EQ(nur_zwei->zeile(0)->Punkte_plus, 1);
    EXPECT_EQ(nur_zwei->zeile(0)->Punkte_minus, 1);
    EXPECT_EQ(nur_zwei->zeile(1)->Punkte_plus, 1);
    EXPECT_EQ(nur_zwei->zeile(1)->Tore_plus, 20);

    RuEint drei = zelle;
    drei.RTI = {0, 1, 2, -1, -1, -1};
    EXPECT_EQ(tab->spiel_eintragen(0, &drei, t.get()), 1);
    EXPECT_EQ(tab->zeile(0)->Tore_plus, 0);

    RuEint leer = zelle;
    leer.set_leer();
    EXPECT_EQ(tab->spiel_eintragen(0, &leer, t.get()), 0);
    EXPECT_EQ(tab->buchholz_eintragen(0, &leer, t.get()), 0);
    EXPECT_EQ(tab->kotb_spiel_eintragen(0, nullptr, t.get()), 0);
    EXPECT_EQ(tab->kotb_spiel_eintragen(0, &zelle, nullptr), 0);

    RuEint ohne = zelle;
    ohne.SatzH.fill(-1);
    EXPECT_EQ(tab->spiel_eintragen(0, &ohne, t.get()), 1);
    EXPECT_EQ(tab->zeile(0)->Tore_plus, 0);
}

TEST(SchweizerTabelle, BuchholzJeSatzMitWechselndenSeiten)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = 2;
    t->AnzSaeKOTB = 2;
    t->spielparameter[0] = {5, 2, 1, 0};
    auto tab = std::make_unique<Tabelle>();
    tab->add_team(0);
    tab->add_team(1);
    // Three sets, but only the first two have sides.
    const RuEint c = spiel(0, 1, {{25, 20}, {25, 20}, {25, 20}});
    ASSERT_EQ(tab->spiel_eintragen(0, &c, t.get()), 1);
    EXPECT_EQ(tab->zeile(0)->Punkte_plus, 2);
    EXPECT_EQ(tab->zeile(0)->Saetze_plus, 3);
    ASSERT_EQ(tab->buchholz_eintragen(0, &c, t.get()), 1);
    EXPECT_EQ(tab->zeile(0)->Buchholz, 0);
    EXPECT_EQ(tab->zeile(1)->Buchholz, 4);
}

} // namespace
