// Writing and reading the tournament file of a big tournament: 176 teams
// with participant lines, 50 courts, 12 rounds whose grids are full for 40
// time slots (24,000 games with referee and three sets, about 13 MB), and the
// whole capacity of 200 slots (about 63 MB) to show that the cost grows
// linearly. Target for the 40-slot tournament: under 30 ms each, one core.
// Run by hand from a release build (see CMakeLists.txt).

#include "bench_turniere.h"
#include "model/archiv.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void schreiben(benchmark::State& state)
{
    const auto t = grosses_turnier(static_cast<int>(state.range(0)));
    std::string puffer;
    for (auto _ : state) {
        turnierdatei_schreiben(*t, Dateikopf{}, puffer);
        benchmark::DoNotOptimize(puffer.data());
    }
    state.counters["MB"] = static_cast<double>(puffer.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(puffer.size()));
}

void lesen(benchmark::State& state)
{
    const std::string bytes = turnierdatei_schreiben(*grosses_turnier(static_cast<int>(state.range(0))), Dateikopf{});
    auto t = std::make_unique<Turnier>();
    for (auto _ : state) {
        state.PauseTiming();
        t->init();
        Archiv ar = Archiv::zum_lesen(bytes);
        unsigned char kopf[8];
        ar.bytes_lesen(kopf, sizeof kopf);
        state.ResumeTiming();
        benchmark::DoNotOptimize(t->lesen(ar));
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

// The 20-team file (about 90 KB) read again and again into one record, as
// the fuzz target reads its inputs: 0 resets the whole record before each
// read, 1 only the grid slots the read before wrote.
void zwanzig_teams_wiederholt(benchmark::State& state)
{
    const auto vorlage = zwanzig_teams();
    if (!vorlage) {
        state.SkipWithError("no tournament");
        return;
    }
    const std::string bytes = turnierdatei_schreiben(*vorlage, Dateikopf{});
    auto t = std::make_unique<Turnier>();
    Turnier::Rasterumfang umfang{};
    for (auto _ : state) {
        Dateikopf kopf;
        const Ladeergebnis erg =
            state.range(0) == 0 ? turnierdatei_lesen(bytes, *t, kopf) : turnierdatei_lesen(bytes, *t, kopf, umfang);
        benchmark::DoNotOptimize(erg.fehler);
    }
}

} // namespace

BENCHMARK(zwanzig_teams_wiederholt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(schreiben)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(lesen)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
