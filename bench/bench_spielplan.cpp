// The schedule build on its heaviest inputs (run from a release build).

#include "bench_turniere.h"
#include "model/fehler.h"
#include "model/turnier.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// 176 teams on 50 courts: 44 groups of 4 in round 0, then three rounds of 44
// levels of one group of 4 each.
void BM_Spielplan176Teams50Felder(benchmark::State& state)
{
    auto t = turnier_176_teams_50_felder();
    for (auto _ : state) {
        if (t->spielplan_erzeugen() != KEIN_FEHLER) state.SkipWithError("build failed");
        benchmark::DoNotOptimize(t->runden[0].Spiele[0][0]);
    }
}
BENCHMARK(BM_Spielplan176Teams50Felder)->Unit(benchmark::kMillisecond);

// The worst case the record allows: five groups of 35 in each of 12 rounds,
// every pairing twice, 50 courts. No notation holds 175 teams in five groups
// twelve times over, so the rounds are laid out by hand.
void BM_SpielplanFuenfMal35Doppelrundig(benchmark::State& state)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = 175;
    t->AnzFelder = 50;
    t->AnzRunden = MAX_RUNDEN;
    t->Doppelrundig = 1;
    for (Runde& r : t->runden) {
        r.Anzahl_Gruppen = 5;
        for (int g = 0; g < 5; ++g) {
            r.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = 35;
            r.Gruppen[static_cast<std::size_t>(g)].Level = 0;
        }
    }
    for (auto _ : state) {
        if (t->spielplan_berechnen(0) != KEIN_FEHLER) state.SkipWithError("build failed");
        benchmark::DoNotOptimize(t->runden[0].Spiele[0][0]);
    }
}
BENCHMARK(BM_SpielplanFuenfMal35Doppelrundig)->Unit(benchmark::kMillisecond);

} // namespace
