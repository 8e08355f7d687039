#include "model/tab_sort_params.h"
#include "model/texte.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turniersystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Groups of one round as (size, level) in group order.
void gruppen_setzen(Runde& r, const std::vector<std::pair<int, int>>& gruppen)
{
    r.Anzahl_Gruppen = static_cast<int>(gruppen.size());
    for (std::size_t j = 0; j < gruppen.size(); ++j) {
        r.Gruppen[j].Anzahl_Teams_in_Gruppe = gruppen[j].first;
        r.Gruppen[j].Level = gruppen[j].second;
    }
}

struct LevelErwartung {
    int typ, platz_von, platz_bis;
};

void levels_pruefen(const TsRunde& r, const std::vector<int>& level_start, const std::vector<LevelErwartung>& levels)
{
    ASSERT_EQ(r.anzahl_level, static_cast<int>(levels.size()));
    for (std::size_t l = 0; l < levels.size(); ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(r.level_start[l], level_start[l]);
        EXPECT_EQ(r.level[l].typ, levels[l].typ);
        EXPECT_EQ(r.level[l].platz_von, levels[l].platz_von);
        EXPECT_EQ(r.level[l].platz_bis, levels[l].platz_bis);
    }
    EXPECT_EQ(r.level_start[levels.size()], -1);
}

} // namespace

// "[(4,4)][(2,2)(2,2)][(2)(2)(2)(2)]" with 8 teams, its rounds built by hand.
TEST(TsUebersichtFuellen, VierRundenMitAchtTeams)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 8;
    t->AnzRunden = 3;
    gruppen_setzen(t->runden[0], {{4, 0}, {4, 0}});
    gruppen_setzen(t->runden[1], {{2, 0}, {2, 0}, {2, 1}, {2, 1}});
    gruppen_setzen(t->runden[2], {{2, 0}, {2, 1}, {2, 2}, {2, 3}});

    auto ts = std::make_unique<Turniersystem>();
    ts->set_beschreibung("eigene");
    ts->uebersicht.runde[5].anzahl_level = 9;  // stale: must go
    t->ts_uebersicht_fuellen(ts.get());

    const TsUebersicht& u = ts->uebersicht;
    EXPECT_EQ(u.anz_runden, 3);
    EXPECT_EQ(u.anz_teams, 8);
    EXPECT_EQ(u.runde[5].anzahl_level, 0);
    EXPECT_EQ(ts->get_beschreibung(), "eigene");

    EXPECT_EQ(u.runde[0].anzahl_gruppen, 2);
    EXPECT_EQ(u.runde[0].gruppengroesse[0], 4);
    EXPECT_EQ(u.runde[0].gruppengroesse[1], 4);
    EXPECT_EQ(u.runde[0].gruppengroesse[2], 0);
    levels_pruefen(u.runde[0], {0}, {{LEVEL_GRUPPEN, 0, 7}});
    EXPECT_EQ(u.runde[0].level[0].get_anz_groessen(), 1);
    EXPECT_EQ(u.runde[0].level[0].get_groesse(0), 4);
    EXPECT_EQ(u.runde[0].level[0].get_anzahl(0), 2);

    EXPECT_EQ(u.runde[1].anzahl_gruppen, 4);
    levels_pruefen(u.runde[1], {0, 2}, {{LEVEL_HALBFINALE, 0, 3}, {LEVEL_HALBFINALE, 4, 7}});

    levels_pruefen(u.runde[2], {0, 1, 2, 3},
                   {{LEVEL_FINALE, 0, 1}, {LEVEL_FINALE, 2, 3}, {LEVEL_FINALE, 4, 5}, {LEVEL_FINALE, 6, 7}});
    EXPECT_EQ(u.runde[3].anzahl_gruppen, 0);
}

// "[(4)][(2)(X)]" with 4 teams: a round robin, then a final and two single teams.
TEST(TsUebersichtFuellen, JederGegenJedenUndEinzelteams)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 4;
    t->AnzRunden = 2;
    gruppen_setzen(t->runden[0], {{4, 0}});
    gruppen_setzen(t->runden[1], {{2, 0}, {1, 1}, {1, 2}});

    auto ts = std::make_unique<Turniersystem>();
    t->ts_uebersicht_fuellen(ts.get());
    levels_pruefen(ts->uebersicht.runde[0], {0}, {{LEVEL_JEDER_GEGEN_JEDEN, 0, 3}});
    levels_pruefen(ts->uebersicht.runde[1], {0, 1, 2},
                   {{LEVEL_FINALE, 0, 1}, {LEVEL_EINZELTEAMS, 2, 2}, {LEVEL_EINZELTEAMS, 3, 3}});
    EXPECT_EQ(ts->uebersicht.runde[1].get_erster_spiel_level(), 0);
}

TEST(TsUebersichtFuellen, AndereArtenBekommenNurZahlenUndText)
{
    struct Fall {
        int modus;
        const char* beschreibung;
        int text_id;  // -1: the description stays
    };
    const Fall faelle[] = {
        {MODUS_KOTB, "abc", -1},
        {MODUS_KOTB, "", txt::TS_KOTB},
        {MODUS_SCHWEIZER_SYSTEM, "", txt::TS_SCHWEIZER_SYSTEM},
        {MODUS_DOUBLE_OUT, "", txt::TS_DOUBLE_OUT},
    };
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 12;
    t->AnzRunden = 4;
    gruppen_setzen(t->runden[0], {{6, 0}, {6, 0}});
    auto frisch = std::make_unique<TsUebersicht>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        t->turniersystem.Modus = f.modus;
        auto ts = std::make_unique<Turniersystem>();
        ts->set_beschreibung(f.beschreibung);
        t->ts_uebersicht_fuellen(ts.get());
        EXPECT_EQ(ts->get_beschreibung(), f.text_id < 0 ? std::string(f.beschreibung) : lade_text(f.text_id));
        EXPECT_EQ(ts->uebersicht.anz_runden, 4);
        EXPECT_EQ(ts->uebersicht.anz_teams, 12);
        EXPECT_TRUE(ts->uebersicht.runde == frisch->runde);
    }
    EXPECT_EQ(lade_text(txt::TS_DOUBLE_OUT), "K.O.-System (Double-Out)");
    t->ts_uebersicht_fuellen(nullptr);  // does nothing
}

// Counts beyond the capacities (a damaged file, a careless caller) stay
// within the arrays.
TEST(TsUebersichtFuellen, UeberhoeteZahlenBleibenInDenFeldern)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 99;
    t->AnzRunden = 40;
    for (Runde& r : t->runden) {
        r.Anzahl_Gruppen = 500;
        for (int j = 0; j < MAX_GRUPPEN; ++j) {
            r.Gruppen[j].Anzahl_Teams_in_Gruppe = 99;
            r.Gruppen[j].Level = j;  // every group a level of its own
        }
    }
    auto ts = std::make_unique<Turniersystem>();
    t->ts_uebersicht_fuellen(ts.get());
    const TsRunde& r = ts->uebersicht.runde[11];
    EXPECT_EQ(ts->uebersicht.anz_runden, 40);
    EXPECT_EQ(r.anzahl_gruppen, MAX_GRUPPEN);
    EXPECT_EQ(r.anzahl_level, MAX_LEVEL);
    EXPECT_EQ(r.gruppengroesse[175], MAX_GRUPPENGROESSE);
    EXPECT_EQ(r.level[175].platz_bis, MAX_GRUPPEN * MAX_GRUPPENGROESSE - 1);
}

TEST(TabSortParamsTurnier, PrioritaetenUnveraendertUebernehmen)
{
    auto t = std::make_unique<Turnier>();
    // A fresh tournament holds the list of "Anzahl gewonnener Sätze/Satzdifferenz/Balldifferenz".
    tab_sort_params vorgabe, p;
    vorgabe.set_vorgabe(txt::VORGABE_SAETZE_SATZDIFF_BALLDIFF);
    p.prioritaeten_uebernehmen(t.get());
    EXPECT_EQ(p.prioritaeten_gleich(&vorgabe), 1);

    // Repeats and values without a criterion stay as stored; the switches
    // and the round are not touched.
    const int liste[20] = {1, 4, 4, 0, 12, -1, 1, 8, -1, 3, 3, 3, 2, -1, -1, -1, 5, 6, 7, 8};
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, liste[i]);
    p.Runde = 3;
    p.Buchholz_ignorieren = 1;
    p.prioritaeten_uebernehmen(t.get());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.m_sort_prioritaet[i], liste[i]) << i;
    EXPECT_EQ(p.Runde, 3);
    EXPECT_EQ(p.Buchholz_ignorieren, 1);

    const tab_sort_params vorher = p;
    p.prioritaeten_uebernehmen(nullptr);
    EXPECT_TRUE(p == vorher);
}
