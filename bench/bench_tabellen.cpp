// Standings of a full round: every group of a 176-team round (44 groups of
// 4, all results entered), from a reset set to sorted tables; and, for
// comparison, one table of 176 teams of a Swiss tournament after five rounds.
//
// The counter "spitze_bytes" is the peak of heap bytes in use during one
// computation, a new table set included, counted by this program's own
// operator new.
#include "bench_turniere.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "model/zufall.h"
#include "results/tabellen.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::atomic<long long> belegt{0};
std::atomic<long long> spitze{0};

constexpr std::size_t KOPF = alignof(std::max_align_t);

} // namespace

void* operator new(std::size_t n)
{
    auto* p = static_cast<unsigned char*>(std::malloc(n + KOPF));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    const long long jetzt = belegt += static_cast<long long>(n);
    long long alt = spitze.load();
    while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
    }
    return p + KOPF;
}

void operator delete(void* p) noexcept
{
    if (!p) return;
    auto* kopf = static_cast<unsigned char*>(p) - KOPF;
    belegt -= static_cast<long long>(*reinterpret_cast<std::size_t*>(kopf));
    std::free(kopf);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// Peak heap bytes of f beyond what was in use before.
template <class F>
long long spitzenspeicher(F&& f)
{
    const long long vorher = belegt.load();
    spitze = vorher;
    f();
    return spitze.load() - vorher;
}

void satz_eintragen(RuEint& c, int a, int b, int k)
{
    c.init();
    c.RTI[0] = a;
    c.RTI[1] = b;
    saetze(c, k);
}

// 176 teams in 44 groups of 4 on 44 courts, six slots, every game played.
std::unique_ptr<Turnier> gruppenrunde()
{
    auto t = std::make_unique<Turnier>();
    constexpr int gruppen = 44;
    t->AnzTeams = 4 * gruppen;
    t->AnzFelder = gruppen;
    t->AnzRunden = 1;
    t->spielparameter[0] = {4, 2, 1, 0};
    Runde& r = t->runden[0];
    r.Anzahl_Gruppen = gruppen;
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 6;
    const int paare[6][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0, 3}, {1, 2}};
    for (int g = 0; g < gruppen; ++g) {
        r.Gruppen[g].Anzahl_Teams_in_Gruppe = 4;
        r.Gruppen[g].Level = 0;
        for (int p = 0; p < 4; ++p) r.Gruppen[g].Teamindex[p] = 4 * g + p;
        // Place p of group g is running position p * 44 + g.
        for (int s = 0; s < 6; ++s)
            satz_eintragen(r.Spiele[s][g], paare[s][0] * gruppen + g, paare[s][1] * gruppen + g, g + s);
    }
    return t;
}

// 176 teams of a Swiss tournament, five rounds of 88 games each.
std::unique_ptr<Turnier> schweizer_runden()
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = 2;
    t->AnzTeams = 176;
    t->AnzFelder = 44;
    t->AnzRunden = 5;
    t->AnzSaeKOTB = 3;
    zufall_saeen(17);
    for (int runde = 0; runde < 5; ++runde) {
        t->spielparameter[runde] = {4, 2, 1, 0};
        Runde& r = t->runden[runde];
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
        int teams[176];
        for (int i = 0; i < 176; ++i) teams[i] = i;
        for (int i = 175; i > 0; --i) std::swap(teams[i], teams[zufallsindex(i + 1)]);
        for (int spiel = 0; spiel < 88; ++spiel)
            satz_eintragen(r.Spiele[spiel / 44][spiel % 44], teams[2 * spiel], teams[2 * spiel + 1],
                           zufallsindex(1000));
    }
    return t;
}

void BM_GruppenrundeWiederverwendeterSatz(benchmark::State& state)
{
    const auto t = gruppenrunde();
    int fehler = 0;
    auto satz = tabellen_neu(fehler);
    for (auto _ : state) {
        if (t->tabellen_berechnen(0, satz.get()) != KEIN_FEHLER) state.SkipWithError("standings failed");
        benchmark::DoNotOptimize(satz->get_team(43, 3));
    }
    state.counters["spitze_bytes"] = static_cast<double>(spitzenspeicher([&] {
        auto neu = tabellen_neu(fehler);
        if (t->tabellen_berechnen(0, neu.get()) != KEIN_FEHLER) state.SkipWithError("standings failed");
    }));
}
BENCHMARK(BM_GruppenrundeWiederverwendeterSatz)->Unit(benchmark::kMicrosecond);

void BM_GruppenrundeNeuerSatz(benchmark::State& state)
{
    const auto t = gruppenrunde();
    int fehler = 0;
    for (auto _ : state) {
        auto satz = tabellen_neu(fehler);
        if (t->tabellen_berechnen(0, satz.get()) != KEIN_FEHLER) state.SkipWithError("standings failed");
        benchmark::DoNotOptimize(satz->get_team(43, 3));
    }
    state.counters["spitze_bytes"] = static_cast<double>(spitzenspeicher([&] {
        auto neu = tabellen_neu(fehler);
        if (t->tabellen_berechnen(0, neu.get()) != KEIN_FEHLER) state.SkipWithError("standings failed");
    }));
}
BENCHMARK(BM_GruppenrundeNeuerSatz)->Unit(benchmark::kMicrosecond);

void BM_SchweizerTabelle176(benchmark::State& state)
{
    const auto t = schweizer_runden();
    int fehler = 0;
    auto satz = tabellen_neu(fehler);
    for (auto _ : state) {
        if (t->tabellen_berechnen(4, satz.get()) != KEIN_FEHLER) state.SkipWithError("standings failed");
        benchmark::DoNotOptimize(satz->get_team(0, 175));
    }
    state.counters["spitze_bytes"] = static_cast<double>(spitzenspeicher([&] {
        auto neu = tabellen_neu(fehler);
        if (t->tabellen_berechnen(4, neu.get()) != KEIN_FEHLER) state.SkipWithError("standings failed");
    }));
}
BENCHMARK(BM_SchweizerTabelle176)->Unit(benchmark::kMicrosecond);

} // namespace
