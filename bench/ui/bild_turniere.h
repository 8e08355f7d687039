#pragma once

// What the view's and the printout's benchmarks draw: a played 176-team
// standard tournament, opened from its file as File/Open opens it.

#include "../bench_turniere.h"
#include "app/dokument.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

inline std::unique_ptr<Turnier> leeres_turnier(int modus, int teams, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->Turniername.fill('\0');
    std::string("Sommerturnier").copy(t->Turniername.data(), t->Turniername.size() - 1);
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    for (int i = 0; i < teams; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("Mannschaft " + std::to_string(i + 1));
        team.NrSeed = i + 1;
    }
    return t;
}

// Every game of the first round played, and the tournament evaluated.
inline void erste_runde_spielen(Turnier& t)
{
    Runde& rd = t.runden[0];
    int k = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t.AnzFelder; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (z.is_spiel()) saetze(z, k++);
        }
    t.Wird_ausgewertet = 1;
}

// 176 teams in 44 groups of 4 on that many courts, every game of the first
// round played; nullptr when the build fails.
template <int felder>
std::unique_ptr<Turnier> standard_176_auf()
{
    auto t = leeres_turnier(MODUS_STANDARD, 176, felder);
    std::string gruppen;
    for (int g = 0; g < 44; ++g) gruppen += g == 0 ? "4" : ",4";
    t->turniersystem.set_formal("[(" + gruppen + ")][(44x4)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER || t->schiedsgerichte_bestimmen(0) != KEIN_FEHLER) return nullptr;
    erste_runde_spielen(*t);
    return t;
}

// Where the files go; set by bild_bench_main for the benchmarks' run.
inline QTemporaryDir* g_ordner = nullptr;

// The tournament written into the file `name` of the folder and opened from
// it as a document; nullptr when that fails.
inline std::unique_ptr<CTamberDoc> als_dokument(const Turnier& t, const char* name)
{
    const QString pfad = g_ordner->filePath(QString::fromUtf8(name));
    std::ofstream(pfad.toStdString(), std::ios::binary) << turnierdatei_schreiben(t, Dateikopf{});
    auto doc = std::make_unique<CTamberDoc>();
    if (!doc->OnOpenDocument(pfad)) return nullptr;
    return doc;
}

// The main function of a benchmark that draws: Qt without a screen unless a
// platform is named, and a folder of its own for the files.
inline int bild_bench_main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir ordner;
    g_ordner = &ordner;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ordner = nullptr;
    return 0;
}
