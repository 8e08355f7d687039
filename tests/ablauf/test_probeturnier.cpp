// The kept scratch record of the trial builds: the catalogue and the
// automatic choice reuse one record, reset and copied without rewriting
// grids they do not touch. Their results must be those of a new record per
// trial, for every team count, whatever the record held before.

#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "model/turniersystem.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

struct Liste {
    std::unique_ptr<TsListe> daten = ts_liste_erzeugen();
    std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger = daten->zeiger();

    int fuellen(Turnier& t, int n) { return t.ts_katalog_fuellen(n, zeiger.data(), TsListe::KAPAZITAET); }
    bool operator==(const Liste& b) const
    {
        return std::memcmp(daten->eintraege.data(), b.daten->eintraege.data(), sizeof(daten->eintraege)) == 0;
    }
};

std::unique_ptr<Turnier> turnier(int teams)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = teams;
    t->AnzFelder = std::max(1, (teams + 2) / 5);
    return t;
}

// A record whose grids, groups and counts hold something everywhere.
std::unique_ptr<Turnier> voller_record()
{
    auto q = turnier(40);
    text_kopieren(q->Turniername, "voll");
    q->AnzRunden = 5;
    for (Runde& r : q->runden) {
        r.Anzahl_Gruppen = 3;
        r.Gruppen[7].Level = 4;
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 9;
        r.Spielbeginn[3] = 600;
        for (auto& termin : r.Spiele)
            for (RuEint& z : termin) z.RTI[0] = 5;
        r.Spiele[199][49].SatzH[4] = 21;
    }
    q->turniersystem.set_formal("[(4,4)]");
    return q;
}

class ProbeSweep : public ::testing::TestWithParam<int> {};

} // namespace

TEST(Probeturnier, ResetAndCopiesMatchANewRecordAndAWholeCopy)
{
    const auto q = voller_record();
    const auto neu = std::make_unique<Turnier>();
    Probeturnier probe;
    // A whole copy leaves the grids used: the next reset rewrites them.
    Turnier* t = probe.kopie_von(*q);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(*t == *q);
    EXPECT_TRUE(*probe.frisch(Probeturnier::Raster::unberuehrt) == *neu);
    // The copy without cells: everything of q, the cells of a new record.
    t = probe.kopie_ausser_raster_von(*q);
    auto erwartet = std::make_unique<Turnier>(*q);
    for (std::size_t r = 0; r < erwartet->runden.size(); ++r) erwartet->runden[r].Spiele = neu->runden[r].Spiele;
    EXPECT_TRUE(*t == *erwartet);
    // Resets without rewriting the clean grids, also after a parse.
    EXPECT_TRUE(*probe.frisch(Probeturnier::Raster::unberuehrt) == *neu);
    probe.frisch(Probeturnier::Raster::unberuehrt)->turniersystem.set_formal("[(6,6)][(3x4)]");
    t->AnzTeams = 12;
    ASSERT_TRUE(probe.raster_leer());
    ASSERT_EQ(t->runden_aus_modus_erzeugen_bei_leeren_runden(), KEIN_FEHLER);
    auto geparst = std::make_unique<Turnier>();
    geparst->turniersystem.set_formal("[(6,6)][(3x4)]");
    geparst->AnzTeams = 12;
    ASSERT_EQ(geparst->runden_aus_modus_erzeugen(), KEIN_FEHLER);
    EXPECT_TRUE(*t == *geparst);
    // Straight after a reset, after a parse and after a whole copy, the
    // rounds need no reset of their own.
    t = probe.kopie_von(*q);
    t = probe.frisch(Probeturnier::Raster::unberuehrt);
    t->turniersystem.set_formal("[(6,6)][(3x4)]");
    t->AnzTeams = 12;
    ASSERT_EQ(t->runden_aus_modus_erzeugen_bei_leeren_runden(), KEIN_FEHLER);
    EXPECT_TRUE(*t == *geparst);
    EXPECT_TRUE(*probe.frisch(Probeturnier::Raster::unberuehrt) == *neu);
}

TEST(Probeturnier, ASecondLoanWhileTheFirstIsOutGetsItsOwnRecord)
{
    Probeturnier a;
    Probeturnier b;
    Turnier* ta = a.frisch(Probeturnier::Raster::benutzt);
    Turnier* tb = b.frisch(Probeturnier::Raster::benutzt);
    ASSERT_NE(ta, nullptr);
    ASSERT_NE(tb, nullptr);
    EXPECT_NE(ta, tb);
}

// Each team count on its usual courts: the catalogue filled twice (the kept
// record clean, then used by the automatic choice's builds) and the
// automatic choice itself give byte for byte what a new record per trial gives.
TEST_P(ProbeSweep, KeptRecordGivesTheResultsOfNewRecords)
{
    RecorderScope r;
    const int n = GetParam();
    auto t = turnier(n);

    Liste einzeln;
    auto gewaehlt_einzeln = std::make_unique<Turnier>(*t);
    int ergebnis_einzeln = 0;
    {
        ProbeturnierEinzeln neue_records;
        ASSERT_EQ(einzeln.fuellen(*t, n), einzeln.fuellen(*t, n));
        ergebnis_einzeln = gewaehlt_einzeln->turniersystem_automatisch_waehlen();
    }

    Liste sauber;
    sauber.fuellen(*t, n);
    EXPECT_TRUE(sauber == einzeln);
    auto gewaehlt = std::make_unique<Turnier>(*t);
    EXPECT_EQ(gewaehlt->turniersystem_automatisch_waehlen(), ergebnis_einzeln);
    EXPECT_EQ(std::memcmp(gewaehlt.get(), gewaehlt_einzeln.get(), sizeof(Turnier)), 0);
    Liste benutzt;
    benutzt.fuellen(*t, n);
    EXPECT_TRUE(benutzt == einzeln);
    // A second choice: the kept list and record as the first one left them.
    auto nochmal = std::make_unique<Turnier>(*t);
    EXPECT_EQ(nochmal->turniersystem_automatisch_waehlen(), ergebnis_einzeln);
    EXPECT_EQ(std::memcmp(nochmal.get(), gewaehlt_einzeln.get(), sizeof(Turnier)), 0);
}

INSTANTIATE_TEST_SUITE_P(Teamzahlen, ProbeSweep, ::testing::Range(3, 109));
