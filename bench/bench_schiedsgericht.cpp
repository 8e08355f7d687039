// The referee assignment of a whole tournament (run from a release build).

#include "model/fehler.h"
#include "model/turnier.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// 176 teams on 50 courts in 44 groups of 4 in each of 12 rounds; the
// schedule is built once, outside the timed loop.
void BM_Schiedsgerichte176Teams50Felder12Runden(benchmark::State& state)
{
    std::string formal = "[(";
    for (int i = 0; i < 44; ++i) formal += i > 0 ? ",4" : "4";
    formal += ")]";
    for (int r = 1; r < 12; ++r) formal += "[(44x4)]";

    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->turniersystem.set_formal(formal);
    t->AnzTeams = 176;
    t->AnzFelder = 50;
    if (t->spielplan_erzeugen() != KEIN_FEHLER || t->AnzRunden != 12) {
        state.SkipWithError("build failed");
        return;
    }
    for (auto _ : state) {
        if (t->schiedsgerichte_bestimmen(0) != KEIN_FEHLER) state.SkipWithError("referees failed");
        benchmark::DoNotOptimize(t->runden[0].Spiele[0][0]);
    }
}
BENCHMARK(BM_Schiedsgerichte176Teams50Felder12Runden)->Unit(benchmark::kMillisecond);

} // namespace
