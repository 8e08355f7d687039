// Each heavy operation once in a fresh process, with the page faults it
// caused (getrusage): a fresh process has no freed memory to reuse, so an
// operation that allocates, clears or copies whole 11.7 MB records pays for
// touching every page, as the first use in the program does. The time is the
// operation's own, measured in the child; the setup before it (the 13 MB
// file's bytes and the like) is not counted.
//   build/release/bench/bench_seitenfehler
// A child runs one operation: bench_seitenfehler --einmal NAME

#include "ablauf/turnier_anlegen.h"
#include "bench_turniere.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "model/turnierdatei.h"
#include "model/turniersystem.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Vorgang {
    const char* name;
    // Prepares and returns the operation to measure.
    std::function<std::function<bool()>()> vorbereiten;
};

std::function<bool()> automatisch(int n)
{
    return [n] {
        auto t = std::make_unique<Turnier>();
        t->AnzTeams = n;
        t->AnzFelder = std::max(1, (n + 2) / 5);
        return t->turniersystem_automatisch_waehlen() == KEIN_FEHLER;
    };
}

const std::vector<Vorgang>& vorgaenge()
{
    static const std::vector<Vorgang> liste = {
        {"katalog_fuellen_72",
         [] {
             return std::function<bool()>([] {
                 auto t = std::make_unique<Turnier>();
                 t->AnzTeams = 72;
                 auto liste = ts_liste_erzeugen();
                 std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger = liste->zeiger();
                 return t->ts_katalog_fuellen(72, zeiger.data(), TsListe::KAPAZITAET) > 0;
             });
         }},
        {"automatisch_waehlen_13", [] { return automatisch(13); }},
        {"automatisch_waehlen_40", [] { return automatisch(40); }},
        {"automatisch_waehlen_72", [] { return automatisch(72); }},
        {"automatisch_waehlen_108", [] { return automatisch(108); }},
        // File/New of 100 teams as the document and the dialog do it: a new
        // record, the dialog's copy, the creation on the copy, the copy back.
        {"neues_turnier_100",
         [] {
             return std::function<bool()>([] {
                 int fehler = KEIN_FEHLER;
                 auto t = turnier_neu(fehler);
                 auto kopie = turnier_kopie(*t, fehler);
                 kopie->AnzTeams = 100;
                 kopie->AnzFelder = 8;
                 const bool ok = turnier_anlegen(*kopie) == KEIN_FEHLER;
                 *t = *kopie;
                 return ok;
             });
         }},
        {"datei_lesen_13MB",
         [] {
             auto bytes = std::make_shared<std::string>(turnierdatei_schreiben(*grosses_turnier(40), Dateikopf{}));
             return std::function<bool()>([bytes] {
                 auto t = std::make_unique<Turnier>();
                 Dateikopf kopf;
                 return turnierdatei_lesen(*bytes, *t, kopf).fehler == KEIN_FEHLER;
             });
         }},
        {"datei_schreiben_13MB",
         [] {
             std::shared_ptr<Turnier> t = grosses_turnier(40);
             return std::function<bool()>([t] { return !turnierdatei_schreiben(*t, Dateikopf{}).empty(); });
         }},
        {"spielplan_176_teams_50_felder",
         [] {
             return std::function<bool()>([] { return turnier_176_teams_50_felder()->spielplan_erzeugen() == KEIN_FEHLER; });
         }},
        {"paerchenturnier_176",
         [] {
             return std::function<bool()>([] { return paerchenturnier_176_personen()->spielplan_erzeugen() == KEIN_FEHLER; });
         }},
    };
    return liste;
}

// The child: prepares, runs once, prints "milliseconds minor-faults major-faults".
int einmal(const char* name)
{
    for (const Vorgang& v : vorgaenge()) {
        if (std::strcmp(v.name, name) != 0) continue;
        const std::function<bool()> vorgang = v.vorbereiten();
        rusage vorher{};
        rusage nachher{};
        getrusage(RUSAGE_SELF, &vorher);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = vorgang();
        const auto ende = std::chrono::steady_clock::now();
        getrusage(RUSAGE_SELF, &nachher);
        std::printf("%.6f %ld %ld\n", std::chrono::duration<double, std::milli>(ende - start).count(),
                    nachher.ru_minflt - vorher.ru_minflt, nachher.ru_majflt - vorher.ru_majflt);
        return ok ? 0 : 1;
    }
    return 2;
}

std::string g_programm;

void frischer_prozess(benchmark::State& state, const char* name)
{
    for (auto _ : state) {
        int rohr[2];
        if (pipe(rohr) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        std::string schalter = "--einmal";
        std::string vorgang = name;
        char* argv[] = {g_programm.data(), schalter.data(), vorgang.data(), nullptr};
        pid_t kind = 0;
        const int rc = posix_spawn(&kind, g_programm.c_str(), &aktionen, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&aktionen);
        close(rohr[1]);
        std::string ausgabe;
        char puffer[256];
        ssize_t n = 0;
        while ((n = read(rohr[0], puffer, sizeof puffer)) > 0) ausgabe.append(puffer, static_cast<std::size_t>(n));
        close(rohr[0]);
        int status = 0;
        if (rc != 0 || waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child failed");
            return;
        }
        double ms = 0;
        long minflt = 0;
        long majflt = 0;
        if (std::sscanf(ausgabe.c_str(), "%lf %ld %ld", &ms, &minflt, &majflt) != 3) {
            state.SkipWithError("no figures from the child");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        state.counters["Seitenfehler"] = static_cast<double>(minflt + majflt);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--einmal") == 0) return einmal(argv[2]);
    g_programm = "/proc/self/exe";
    std::array<char, 4096> pfad{};
    const ssize_t n = readlink("/proc/self/exe", pfad.data(), pfad.size() - 1);
    if (n > 0) g_programm.assign(pfad.data(), static_cast<std::size_t>(n));
    for (const Vorgang& v : vorgaenge())
        benchmark::RegisterBenchmark(v.name, frischer_prozess, v.name)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
