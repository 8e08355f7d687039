// The plan of the largest print job a tournament the program holds can ask
// for: 176 teams in five groups of 35 (and one team alone) in each of 12
// rounds, every printout of every round chosen and every printout of the
// whole tournament, score sheets on the beach form (two pages a game). Its
// time, its items and pages, and the memory the list takes. For the jobs of
// every day, the 264 games of 176 teams in groups of 4 on the beach form.
#include "model/druckauftrag.h"
#include "model/turnier.h"
#include "printing/druckplanung.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

namespace {

std::unique_ptr<Turnier> turnier(int runden, std::initializer_list<int> gruppen, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 176;
    t->AnzFelder = felder;
    t->AnzRunden = runden;
    for (int r = 0; r < runden; ++r) {
        Runde& rd = t->runden[static_cast<std::size_t>(r)];
        int g = 0;
        for (int n : gruppen) rd.Gruppen[static_cast<std::size_t>(g++)].Anzahl_Teams_in_Gruppe = n;
        rd.Anzahl_Gruppen = g;
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = MAX_TERMINE;
        rd.Fertig_ausgewertet = r + 1 < runden ? 1 : 0;
        Druckparameter& dp = t->druckparameter;
        dp.set_gruppeneinteilung(r, 1);
        dp.set_spielplan(r, 1);
        dp.set_ergebnisliste(r, 1);
        dp.set_ergebnismatrix(r, 1);
        dp.set_tabellen(r, 1);
        dp.set_spielberichtsboegen(r, 1);
        dp.set_zeitplaene(r, 1);
    }
    Druckparameter& dp = t->druckparameter;
    dp.DP_FormTyp = 1;
    dp.set_endstand(1);
    dp.set_turniermodus(1);
    dp.set_feldnummern(1);
    dp.set_quittung_startgeld(1);
    dp.set_quittung_kautionrueckgabe(1);
    dp.set_gesamtzeitplan(1);
    dp.set_leere_seite(1);
    return t;
}

void planen(benchmark::State& state, const Turnier& t)
{
    auto liste = std::make_unique<printinfo_liste>();
    std::size_t fehlend = 0;
    for (auto _ : state) {
        fehlend = druckseiten_planen(t, *liste, 1, Druckauftrag{}).size();
        benchmark::DoNotOptimize(liste->anz);
    }
    state.counters["items"] = liste->anz;
    state.counters["seiten"] = liste->get_anz_seiten();
    state.counters["ausgelassen"] = static_cast<double>(fehlend);
    state.counters["liste_mb"] =
        static_cast<double>(liste->items.capacity() * sizeof(printinfo)) / (1024.0 * 1024.0);
}

void BM_GroessterAuftrag12Runden(benchmark::State& state)
{
    const auto t = turnier(MAX_RUNDEN, {35, 35, 35, 35, 35, 1}, MAX_FELDER);
    planen(state, *t);
}
BENCHMARK(BM_GroessterAuftrag12Runden)->Unit(benchmark::kMillisecond);

void BM_Beachboegen176TeamsViererGruppen(benchmark::State& state)
{
    auto t = turnier(1, {}, 20);
    Runde& rd = t->runden[0];
    rd.Anzahl_Gruppen = 44;
    for (int g = 0; g < 44; ++g) rd.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = 4;
    t->druckparameter.init_ohne_runden();
    t->druckparameter.set_gesamtzeitplan(0);
    t->druckparameter.set_spielberichtsboegen(0, 1);
    t->druckparameter.set_endstand(1);
    planen(state, *t);
}
BENCHMARK(BM_Beachboegen176TeamsViererGruppen)->Unit(benchmark::kMillisecond);

} // namespace
