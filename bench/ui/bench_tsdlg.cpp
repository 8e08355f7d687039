// One keystroke in the tournament-parameter dialog on the largest catalogue
// tournament: 108 teams with the system the automatic choice gives them.
// A keystroke in the court count copies the working copy into the undo copy,
// sets the courts, rebuilds the schedule of all rounds and makes the
// statistics texts; the bad-court edit rebuilds the whole system, and a
// click on the selected row of the list does the same through the list.
// Budget: one frame (16 ms) for 8 to 20 courts.
#include "ablauf/turnier_anlegen.h"
#include "dialogs/tsdlg_regeln.h"
#include "model/fehler.h"
#include "model/turnier.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The dialog's state for the tournament, made once: filling the catalogue
// for 108 teams tries every system and is no part of a keystroke.
TSDlgDaten& daten()
{
    static std::unique_ptr<TSDlgDaten> d = [] {
        auto t = std::make_unique<Turnier>();
        t->AnzTeams = 108;
        t->AnzFelder = 12;
        for (int i = 0; i < t->AnzTeams; ++i)
            t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
        if (turnier_anlegen(*t) != KEIN_FEHLER) std::fprintf(stderr, "the fixture could not be built\n");
        auto daten = std::make_unique<TSDlgDaten>(*t);
        static_cast<void>(daten->eroeffnen());
        return daten;
    }();
    return *d;
}

void BM_Feldzahl(benchmark::State& state)
{
    TSDlgDaten& d = daten();
    const int felder = static_cast<int>(state.range(0));
    int abgelehnt = 0;
    for (auto _ : state) {
        const int rc = d.felder_geaendert(felder);
        if (rc != KEIN_FEHLER) ++abgelehnt;
        TSDlgStatistik s = d.statistik();
        benchmark::DoNotOptimize(s);
    }
    state.counters["abgelehnt"] = abgelehnt;
    state.counters["spiele"] = d.kopie().get_anz_spiele();
    state.counters["termine_runde1"] = d.kopie().runden[0].anz_termine();
}
BENCHMARK(BM_Feldzahl)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// The bad-court edit: the whole system from its notation.
void BM_SchlechtesFeld(benchmark::State& state)
{
    TSDlgDaten& d = daten();
    static_cast<void>(d.felder_geaendert(12));
    int wert = 1;
    for (auto _ : state) {
        wert = wert == 1 ? 2 : 1;
        benchmark::DoNotOptimize(d.schlechtes_feld_geaendert(wert));
        TSDlgStatistik s = d.statistik();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SchlechtesFeld)->Unit(benchmark::kMillisecond);

void BM_Listenklick(benchmark::State& state)
{
    TSDlgDaten& d = daten();
    static_cast<void>(d.felder_geaendert(12));
    const int zeile = d.gewaehlt() >= 0 ? d.gewaehlt() : 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.system_waehlen(zeile));
        TSDlgStatistik s = d.statistik();
        benchmark::DoNotOptimize(s);
    }
    state.counters["systeme"] = d.anz_systeme();
}
BENCHMARK(BM_Listenklick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Without Rueckfragen installed, a refused rebuild's message goes nowhere.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
