// The pair tournament's schedule build at its largest: every round planned
// in advance, so each one runs the standings, the re-seeding in blocks and
// the placement search (run from a release build).

#include "bench_turniere.h"
#include "model/fehler.h"
#include "model/turnier.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 176 persons in games of 4 on 44 courts, 12 rounds.
void BM_Paerchenturnier176PersonenAlleRundenVorab(benchmark::State& state)
{
    auto t = paerchenturnier_176_personen();
    for (auto _ : state) {
        if (t->spielplan_erzeugen() != KEIN_FEHLER) state.SkipWithError("build failed");
        benchmark::DoNotOptimize(t->runden[11].Spiele[0][0]);
    }
}
BENCHMARK(BM_Paerchenturnier176PersonenAlleRundenVorab)->Unit(benchmark::kMillisecond);

// The same persons with good and bad courts from court 30 on.
void BM_Paerchenturnier176PersonenSchlechteFelder(benchmark::State& state)
{
    auto t = paerchenturnier_176_personen();
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(29);
    for (auto _ : state) {
        if (t->spielplan_erzeugen() != KEIN_FEHLER) state.SkipWithError("build failed");
        benchmark::DoNotOptimize(t->runden[11].Spiele[0][0]);
    }
}
BENCHMARK(BM_Paerchenturnier176PersonenSchlechteFelder)->Unit(benchmark::kMillisecond);

} // namespace
