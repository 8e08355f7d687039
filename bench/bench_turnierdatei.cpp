// Writing and reading the tournament file of a big tournament: 176 teams
// with participant lines, 50 courts, 12 rounds whose grids are full for 40
// time slots (24,000 games with referee and three sets, about 13 MB), and the
// whole capacity of 200 slots (about 63 MB) to show that the cost grows
// linearly. Target for the 40-slot tournament: under 30 ms each, one core.
// Run by hand from a release build (see CMakeLists.txt).

#include "model/archiv.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<Turnier> grosses_turnier(int termine)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Beach-Cup Benchmark");
    t->AnzTeams = MAX_TEAMS;
    t->AnzFelder = MAX_FELDER;
    t->AnzRunden = MAX_RUNDEN;
    t->MitRL = 1;
    for (int i = 0; i < MAX_TEAMS; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("Spielerin " + std::to_string(i) + " / Partnerin " + std::to_string(i));
        team.set_name_lang(std::to_string(i + 1) + ";" + std::to_string(1000 - i) + ";" + std::to_string(500 + i) +
                           ";Mustermann, Erika;Musterfrau, Anna");
        team.NrSeed = i + 1;
    }
    for (int r = 0; r < MAX_RUNDEN; ++r) {
        Runde& runde = t->runden[static_cast<std::size_t>(r)];
        runde.Anzahl_Gruppen = MAX_TEAMS / 4;
        for (int g = 0; g < runde.Anzahl_Gruppen; ++g) {
            Gruppe& gr = runde.Gruppen[static_cast<std::size_t>(g)];
            gr.Anzahl_Teams_in_Gruppe = 4;
            gr.Level = 0;
            for (int p = 0; p < 4; ++p) {
                gr.Teamindex[static_cast<std::size_t>(p)] = g * 4 + p;
                gr.R_Index_letzte_Runde[static_cast<std::size_t>(p)] = g * 4 + p;
            }
        }
        runde.Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
        for (int s = 0; s < termine; ++s) {
            runde.Spielbeginn[static_cast<std::size_t>(s)] = 600 + 30 * s;
            for (int f = 0; f < MAX_FELDER; ++f) {
                RuEint& z = runde.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
                z.RTI[0] = (s * 7 + f) % MAX_TEAMS;
                z.RTI[1] = (s * 7 + f + 1) % MAX_TEAMS;
                z.R_I_SR = (s * 7 + f + 2) % MAX_TEAMS;
                const int saetze[3][2] = {{25, 21}, {19, 25}, {15, 13}};
                for (int i = 0; i < 3; ++i) {
                    z.SatzH[static_cast<std::size_t>(i)] = saetze[i][0];
                    z.SatzV[static_cast<std::size_t>(i)] = saetze[i][1];
                }
            }
        }
    }
    text_kopieren(t->turniersystem.Formal, "[(4,4,4,4)][(4,4,4,4)]");
    return t;
}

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

} // namespace

BENCHMARK(schreiben)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(lesen)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);
