// The user interface's heavy paths: start-up to a shown main window, and
// File/New of 100 teams through the new-tournament dialog's OK steps (the
// automatic choice and the schedule build included).
#include "app/anwendung.h"
#include "app/hauptfenster.h"
#include "dialogs/new_dlg_regeln.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString g_einstellungen;

void BM_StartBisZumHauptfenster(benchmark::State& state)
{
    for (auto _ : state) {
        CTamberApp app(std::make_unique<QSettings>(g_einstellungen, QSettings::IniFormat));
        app.InitInstance({});
        QApplication::processEvents();
        benchmark::DoNotOptimize(app.hauptfenster()->isVisible());
    }
}
BENCHMARK(BM_StartBisZumHauptfenster)->Unit(benchmark::kMillisecond);

void BM_NeuesTurnier100Teams(benchmark::State& state)
{
    const auto vorlage = std::make_unique<Turnier>();
    auto kopie = std::make_unique<Turnier>();
    auto import = std::make_unique<NewDlgImport>();
    const NewDlgFelder felder{"Benchmark", "8", "100", "09", "00", "20"};
    for (auto _ : state) {
        *kopie = *vorlage;
        const int rc = NewDlg_ok_regeln(felder, *import, *kopie);
        if (rc == txt::FUNKTION_NICHT_FERTIG) {
            state.SkipWithError("an engine step of the creation is not there yet");
            break;
        }
        if (rc != KEIN_FEHLER) {
            state.SkipWithError("the tournament was refused");
            break;
        }
        NewDlg_nach_ok(*kopie, *import);
        benchmark::DoNotOptimize(kopie->AnzRunden);
    }
}
BENCHMARK(BM_NeuesTurnier100Teams)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir ordner;
    g_einstellungen = ordner.filePath(QStringLiteral("einstellungen.ini"));
    // Start-up removes a trace file from the working directory: work in the scratch folder.
    QDir::setCurrent(ordner.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
