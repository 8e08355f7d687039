// Opening and saving a tournament through the document, as File/Open and
// File/Save do: the file read into memory, a new record, the parse; the
// file written and committed (run from a release build). Targets: the 13 MB
// tournament at most 20 ms each way, the 20-team one (about 90 KB) at most 1 ms.
// A save ends with the disk's sync: on a slow disk that sync, not the
// program, sets the 13 MB figure (compare dd of 13 MB with conv=fdatasync).
#include "../bench_turniere.h"
#include "app/dokument.h"
#include "model/turnierdatei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

QString g_ordner;

// The tournament of the argument: 0 the 20 teams, else that many slots of the big one.
std::unique_ptr<Turnier> turnier_fuer(int termine) { return termine == 0 ? zwanzig_teams() : grosses_turnier(termine); }

QString datei_fuer(int termine)
{
    const QString pfad = g_ordner + QStringLiteral("/t%1.qel").arg(termine);
    if (!QFile::exists(pfad)) {
        const auto t = turnier_fuer(termine);
        if (!t) return {};
        const std::string bytes = turnierdatei_schreiben(*t, Dateikopf{});
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                                                 static_cast<qint64>(bytes.size()))
            return {};
    }
    return pfad;
}

void BM_DokumentOeffnen(benchmark::State& state)
{
    const QString pfad = datei_fuer(static_cast<int>(state.range(0)));
    if (pfad.isEmpty()) {
        state.SkipWithError("no file");
        return;
    }
    for (auto _ : state) {
        CTamberDoc doc;
        if (!doc.OnOpenDocument(pfad)) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.get_turnier());
    }
    state.counters["MB"] = static_cast<double>(QFile(pfad).size()) / 1e6;
}
BENCHMARK(BM_DokumentOeffnen)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

// Saves the file of the argument again and again; with a pause between
// two saves when einzeln.
void speichern(benchmark::State& state, bool einzeln)
{
    const QString pfad = datei_fuer(static_cast<int>(state.range(0)));
    CTamberDoc doc;
    if (pfad.isEmpty() || !doc.OnOpenDocument(pfad)) {
        state.SkipWithError("no file");
        return;
    }
    const QString ziel = pfad + QStringLiteral(".neu");
    for (auto _ : state) {
        if (!doc.OnSaveDocument(ziel)) state.SkipWithError("save failed");
        if (!einzeln) continue;
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(QFile(ziel).size()) / 1e6;
}

void BM_DokumentSpeichern(benchmark::State& state) { speichern(state, false); }
BENCHMARK(BM_DokumentSpeichern)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

// The same, each save a while after the one before, as an organiser saves:
// the older file a save replaces is freed by the file system after the save
// has returned, and saves back to back above also wait for that freeing.
void BM_DokumentSpeichernEinzeln(benchmark::State& state) { speichern(state, true); }
BENCHMARK(BM_DokumentSpeichernEinzeln)->Arg(0)->Arg(40)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir ordner;
    g_ordner = ordner.path();
    QDir::setCurrent(ordner.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
