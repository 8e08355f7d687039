// Filling the catalogue of tournament systems and the automatic choice (run
// from a release build). Targets: the filling for 72 teams, the longest
// sequence, at most 5 ms; the automatic choice at most 10 ms for every team
// count 3-108 on its usual court count, so that the tournament-parameter
// dialog can rebuild its list within one frame. Both reuse the kept scratch
// record between iterations, as the program does between keystrokes; the
// first use in a fresh process is in bench_seitenfehler.

#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turniersystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

void katalog_fuellen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    auto liste = ts_liste_erzeugen();
    std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger = liste->zeiger();
    for (auto _ : state) {
        const int anzahl = t->ts_katalog_fuellen(n, zeiger.data(), TsListe::KAPAZITAET);
        benchmark::DoNotOptimize(anzahl);
    }
}
BENCHMARK(katalog_fuellen)->Arg(16)->Arg(40)->Arg(72)->Unit(benchmark::kMillisecond);

// The automatic choice on a typical court count, max(1, n/5 rounded).
void automatisch_waehlen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    t->AnzFelder = std::max(1, (n + 2) / 5);
    for (auto _ : state) {
        const int ergebnis = t->turniersystem_automatisch_waehlen();
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(automatisch_waehlen)->DenseRange(3, 108, 1)->Unit(benchmark::kMillisecond);

} // namespace
