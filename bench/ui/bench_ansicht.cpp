// One frame of the view on a full-HD screen: every view mode of a 176-team
// standard tournament (44 groups of 4 on 20 and on 50 courts, every game of
// the first round played) and the modes 1, 6 and 8 of a 24-team double-out, each
// painted into a 1920 x 1080 image through the view's own paint; the final
// standings and the results list (two columns of 914 games) of 172 teams in
// groups of 12; and the frames of switching to these two views, whose texts
// the view has not measured yet.
//
// The catalogue of modes ends at 108 teams, so the big tournament is built
// from its notation here. The first frame of a view measures the fonts and
// lays the view out again; it is painted once before the timing starts.
#include "app/ansicht.h"
#include "app/dokument.h"
#include "app/qt_surface.h"
#include "ablauf/turnier_anlegen.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "bild_turniere.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// Where valgrind's header is missing, the frames are timed alone.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {


std::unique_ptr<Turnier> standard_176() { return standard_176_auf<20>(); }
std::unique_ptr<Turnier> standard_176_50() { return standard_176_auf<50>(); }

// 172 teams in 13 groups of 12 and 2 of 8 on 20 courts, named as the teams of
// groups-of-4-176.qel (umlauts, descenders and long names among them), every
// game of the first round played.
std::unique_ptr<Turnier> gruppen_von_12_172()
{
    CTamberDoc datei;
    if (!datei.OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/groups-of-4-176.qel")) || !datei.get_turnier())
        return nullptr;
    auto t = leeres_turnier(MODUS_STANDARD, 172, 20);
    for (int i = 0; i < t->AnzTeams; ++i)
        t->teams[static_cast<std::size_t>(i)].set_name(std::string(datei.get_turnier()->teams[static_cast<std::size_t>(i)].get_name()));
    std::string gruppen;
    for (int g = 0; g < 13; ++g) gruppen += "12,";
    t->turniersystem.set_formal("[(" + gruppen + "8,8)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    erste_runde_spielen(*t);
    return t;
}

// As the build leaves it, the next games of the first round put onto the
// free courts and the first four games played and moved on.
std::unique_ptr<Turnier> double_out_24()
{
    auto t = leeres_turnier(MODUS_DOUBLE_OUT, 24, 4);
    if (turnier_anlegen(*t) != KEIN_FEHLER) return nullptr;
    for (int spiel = 4; spiel < 8; ++spiel)
        if (t->spiel_auf_freies_feld(spiel) != KEIN_FEHLER) return nullptr;
    for (int spiel = 0; spiel < 4; ++spiel)
        if (RuEint* z = t->get_ko_rueint(spiel)) saetze(*z, spiel);
    if (t->ko_ergebnisse_weitergeben() != KEIN_FEHLER) return nullptr;
    t->Wird_ausgewertet = 1;
    return t;
}

// A document opened from the tournament's file, its view sized so that its
// viewport is the image, and the first frame painted.
struct Fenster {
    std::unique_ptr<CTamberDoc> doc;
    std::unique_ptr<CTamberView> view;
    QImage bild{1920, 1080, QImage::Format_RGB32};

    bool oeffnen(const Turnier& t, int modus, int einspaltig)
    {
        doc = als_dokument(t, "bench.qel");
        if (!doc) return false;
        doc->get_turnier()->Fenstermodus = modus;
        doc->get_turnier()->set_spielplan_einspaltig(einspaltig);
        view = std::make_unique<CTamberView>(doc.get());
        view->resize(1920, 1080);
        const QSize rand = view->size() - view->viewport()->size();
        view->resize(QSize(1920, 1080) + rand);
        view->OnUpdate(Aenderung::Darstellung);
        view->bild_zeichnen(bild);
        QApplication::processEvents();
        return true;
    }
};

// With QUARNEL_BENCH_BILDER naming a folder, the last frame of each run is
// saved there under the benchmark's name, for a look at what was timed.
void BM_Ansicht(benchmark::State& state, const char* name, std::unique_ptr<Turnier> (*bauen)(), int modus,
                int einspaltig)
{
    const auto t = bauen();
    Fenster f;
    if (!t || !f.oeffnen(*t, modus, einspaltig)) {
        state.SkipWithError("the tournament could not be built or opened");
        return;
    }
    // The frame after the events of opening, which may lay the view out
    // again: the frames timed find every text measured.
    f.view->bild_zeichnen(f.bild);
    for (auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        f.view->bild_zeichnen(f.bild);
        benchmark::DoNotOptimize(f.bild.constBits());
        CALLGRIND_TOGGLE_COLLECT;
    }
    int zellen = 0;
    for (const auto& zeile : f.view->zustand().spielrects)
        for (const auto& z : zeile) zellen += z.is_gueltig();
    for (const auto& z : f.view->zustand().ko_spielrects) zellen += z.is_gueltig();
    state.counters["trefferzellen"] = zellen;
    state.counters["modus"] = effektiver_modus(*f.doc->get_turnier());
    state.counters["textbilder"] = static_cast<double>(f.view->textmasse().anzahl_bilder());
    if (const QString ordner = qEnvironmentVariable("QUARNEL_BENCH_BILDER"); !ordner.isEmpty())
        f.bild.save(ordner + "/" + QString::fromUtf8(name) + ".png");
}

#define FRAME(name, bauen, modus, einspaltig)                                                              \
    BENCHMARK_CAPTURE(BM_Ansicht, name, #name, bauen, modus, einspaltig)->Unit(benchmark::kMillisecond)

FRAME(Standard176_Spielplan, standard_176, FENSTER_SPIELPLAN, 0);
FRAME(Standard176_SpielplanZeilenweise, standard_176, FENSTER_SPIELPLAN, 1);
FRAME(Standard176_Gruppeneinteilung, standard_176, FENSTER_GRUPPENEINTEILUNG, 0);
FRAME(Standard176_Tabellen, standard_176, FENSTER_TABELLEN, 0);
FRAME(Standard176_Ergebnisse, standard_176, FENSTER_SPIELERGEBNISSE, 0);
FRAME(Standard176_Turniermodus, standard_176, FENSTER_TURNIERMODUS, 0);
FRAME(Standard176_Endstand, standard_176, FENSTER_ENDSTAND, 0);
FRAME(Standard176F50_Spielplan, standard_176_50, FENSTER_SPIELPLAN, 0);
FRAME(Standard176F50_SpielplanZeilenweise, standard_176_50, FENSTER_SPIELPLAN, 1);
FRAME(Standard176F50_Gruppeneinteilung, standard_176_50, FENSTER_GRUPPENEINTEILUNG, 0);
FRAME(Standard176F50_Tabellen, standard_176_50, FENSTER_TABELLEN, 0);
FRAME(Standard176F50_Ergebnisse, standard_176_50, FENSTER_SPIELERGEBNISSE, 0);
FRAME(Standard176F50_Turniermodus, standard_176_50, FENSTER_TURNIERMODUS, 0);
FRAME(Standard176F50_Endstand, standard_176_50, FENSTER_ENDSTAND, 0);
FRAME(DoubleOut24_Spielplan, double_out_24, FENSTER_SPIELPLAN, 0);
FRAME(DoubleOut24_Turniermodus, double_out_24, FENSTER_TURNIERMODUS, 0);
FRAME(DoubleOut24_Endstand, double_out_24, FENSTER_ENDSTAND, 0);
FRAME(Gruppen12_172_Endstand, gruppen_von_12_172, FENSTER_ENDSTAND, 0);
FRAME(Gruppen12_172_Ergebnisse, gruppen_von_12_172, FENSTER_SPIELERGEBNISSE, 0);

// Switching from the schedule to another view mode, as the menu does: the
// view laid out anew, which empties its store of measured texts, and its
// first frame, which measures and lays out every text again. The repeated
// warm frame above finds them measured. Each iteration switches back to the
// schedule first, untimed. Run under `valgrind --tool=callgrind
// --collect-atstart=no` it counts the switch's instructions alone, as it
// counts the warm frames alone above.
void BM_Umschalten(benchmark::State& state, const char* name, std::unique_ptr<Turnier> (*bauen)(), int modus)
{
    const auto t = bauen();
    Fenster f;
    if (!t || !f.oeffnen(*t, FENSTER_SPIELPLAN, 0)) {
        state.SkipWithError("the tournament could not be built or opened");
        return;
    }
    Turnier& turnier = *f.doc->get_turnier();
    for (auto _ : state) {
        state.PauseTiming();
        turnier.Fenstermodus = FENSTER_SPIELPLAN;
        f.view->OnUpdate(Aenderung::Darstellung);
        f.view->bild_zeichnen(f.bild);
        state.ResumeTiming();
        CALLGRIND_TOGGLE_COLLECT;
        turnier.Fenstermodus = modus;
        f.view->OnUpdate(Aenderung::Darstellung);
        f.view->bild_zeichnen(f.bild);
        benchmark::DoNotOptimize(f.bild.constBits());
        CALLGRIND_TOGGLE_COLLECT;
    }
    if (const QString ordner = qEnvironmentVariable("QUARNEL_BENCH_BILDER"); !ordner.isEmpty())
        f.bild.save(ordner + "/Umschalten_" + QString::fromUtf8(name) + ".png");
}

#define UMSCHALTEN(name, bauen, modus)                                                                  \
    BENCHMARK_CAPTURE(BM_Umschalten, name, #name, bauen, modus)->Unit(benchmark::kMillisecond)

UMSCHALTEN(Gruppen12_172_Endstand, gruppen_von_12_172, FENSTER_ENDSTAND);
UMSCHALTEN(Gruppen12_172_Ergebnisse, gruppen_von_12_172, FENSTER_SPIELERGEBNISSE);

// Every view of groups-of-4-176.qel (176 teams in 44 groups of 4 on 50
// courts, the first round played) as File/Open opens it, one frame each per
// iteration: what switching through all the views costs. Run under
// `valgrind --tool=callgrind --collect-atstart=no` it counts the
// instructions of these frames alone, whatever the machine does meanwhile.
void BM_AlleAnsichten176(benchmark::State& state)
{
    const int modi[][2] = {{FENSTER_SPIELPLAN, 0},        {FENSTER_SPIELPLAN, 1},     {FENSTER_GRUPPENEINTEILUNG, 0},
                           {FENSTER_TABELLEN, 0},         {FENSTER_SPIELERGEBNISSE, 0}, {FENSTER_TURNIERMODUS, 0},
                           {FENSTER_ENDSTAND, 0}};
    auto datei = std::make_unique<CTamberDoc>();
    if (!datei->OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/groups-of-4-176.qel")) || !datei->get_turnier()) {
        state.SkipWithError("groups-of-4-176.qel could not be opened");
        return;
    }
    std::vector<Fenster> fenster(std::size(modi));
    for (std::size_t i = 0; i < fenster.size(); ++i)
        if (!fenster[i].oeffnen(*datei->get_turnier(), modi[i][0], modi[i][1])) {
            state.SkipWithError("the tournament could not be opened");
            return;
        }
    // The frames after the first, which measures and lays out its texts.
    for (Fenster& f : fenster) f.view->bild_zeichnen(f.bild);
    for (auto _ : state) {
        CALLGRIND_TOGGLE_COLLECT;
        for (Fenster& f : fenster) {
            f.view->bild_zeichnen(f.bild);
            benchmark::DoNotOptimize(f.bild.constBits());
        }
        CALLGRIND_TOGGLE_COLLECT;
    }
}
BENCHMARK(BM_AlleAnsichten176)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bild_bench_main(argc, argv); }
