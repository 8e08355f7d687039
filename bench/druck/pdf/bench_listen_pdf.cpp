// The lists of large tournaments, each printout alone, through the print
// job of the program into a PDF on A4 with the command line's border: the
// results list of a round of 952 games (final-standings-176.qel) upright and
// across, of two groups of 35 across (1,190 games) and of a pair tournament
// of 120 players three a side across and of three groups of 12 alike clubs'
// teams across; the final standings of final-standings-176.qel and of a
// Swiss system of 176 teams in the small font upright; the standings of two
// groups of 35 across. What a list costs where its pages are drawn as they
// were, and where a page changed for a rule of its rows or its names.
//
// Run under `valgrind --tool=callgrind --collect-atstart=no
// --toggle-collect='*pdf_seiten_malen*'` it counts the pages' instructions
// alone, whatever the machine does meanwhile. With QUARNEL_BENCH_PDF naming
// a folder, the last PDF of each run is saved there under its name.
#include "ablauf/turnier_anlegen.h"
#include "app/dokument.h"
#include "app/druckjob.h"
#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "../../ui/bild_turniere.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// Every page of the job into the PDF.
int pdf_seiten_malen(Druckjob& job, QPdfWriter& pdf);

namespace {

// Only these printouts of the first round and of the whole tournament.
void nur_drucken(Turnier& t, int runde, int turnier, bool kleine_schrift = false)
{
    Druckparameter& dp = t.druckparameter;
    for (auto& r : dp.runden) r.Flags = 0;
    dp.runden[0].Flags = runde;
    dp.Flags = turnier;
    dp.DP_Small_Font = kleine_schrift ? 1 : 0;
}

// A file of the print tests as File/Open opens it.
std::unique_ptr<Turnier> aus_datei(const char* name)
{
    CTamberDoc doc;
    if (!doc.OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/") + QString::fromUtf8(name)) || !doc.get_turnier())
        return nullptr;
    return std::make_unique<Turnier>(*doc.get_turnier());
}

// Two groups of 35, every game played.
std::unique_ptr<Turnier> zwei_gruppen_von_35()
{
    auto t = leeres_turnier(MODUS_STANDARD, 70, 20);
    for (int i = 0; i < t->AnzTeams; ++i)
        t->teams[static_cast<std::size_t>(i)].set_name("SG \xD6hringen " + std::to_string(i + 1));
    t->turniersystem.set_formal("[(35,35)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    erste_runde_spielen(*t);
    return t;
}

// A pair tournament of 120 players, three a side, its first round played.
std::unique_ptr<Turnier> paare_120_zu_dritt()
{
    auto t = leeres_turnier(MODUS_KOTB, 120, 20);
    t->Teams_pro_Team = 3;
    t->AnzSaeKOTB = 3;
    if (turnier_anlegen(*t) != KEIN_FEHLER) return nullptr;
    Runde& rd = t->runden[0];
    int k = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t->AnzFelder; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) continue;
            for (int satz = 0; satz < 3; ++satz) {
                z.SatzH[static_cast<std::size_t>(satz)] = 21;
                z.SatzV[static_cast<std::size_t>(satz)] = 10 + (k + satz) % 11;
            }
            ++k;
        }
    t->Wird_ausgewertet = 1;
    return t;
}

// Three groups of 12 clubs' teams of two towns, told apart by a colour, the
// town and the team only ("SG Rot-Wei\xDF Altenau 2. Herren"), every game
// played: pages of three columns whose names no shortening tells apart.
std::unique_ptr<Turnier> gleiche_orte_36()
{
    auto t = leeres_turnier(MODUS_STANDARD, 36, 12);
    int i = 0;
    for (const char* farbe : {"Blau-Wei\xDF", "Rot-Wei\xDF", "Gr\xFCn-Wei\xDF"})
        for (const char* ort : {"Altena", "Altenau"})
            for (const char* team : {"1. Herren", "2. Herren", "1. Damen", "2. Damen", "Mixed", "Jugend"})
                t->teams[static_cast<std::size_t>(i++)].set_name(std::string("SG ") + farbe + " " + ort + " " + team);
    t->turniersystem.set_formal("[(12,12,12)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    erste_runde_spielen(*t);
    return t;
}

// A Swiss system of 176 teams of one round, played neighbour against
// neighbour.
std::unique_ptr<Turnier> schweizer_176()
{
    auto t = leeres_turnier(MODUS_SCHWEIZER_SYSTEM, 176, 44);
    if (turnier_anlegen(*t) != KEIN_FEHLER) return nullptr;
    Runde& rd = t->runden[0];
    rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    for (int k = 0; k < 88; ++k) {
        RuEint& z = rd.Spiele[static_cast<std::size_t>(k / 44)][static_cast<std::size_t>(k % 44)];
        z.RTI[0] = 2 * k;
        z.RTI[1] = 2 * k + 1;
        saetze(z, k);
    }
    if (t->zeitplan_berechnen() != KEIN_FEHLER) return nullptr;
    t->Wird_ausgewertet = 1;
    // Its only round: the final standings follow it.
    t->AnzRunden = 1;
    return t;
}

struct Liste {
    const char* name;
    std::unique_ptr<Turnier> (*bauen)();
    int runde;
    int turnier;
    bool kleine_schrift;
    QPageLayout::Orientation lage;
};

const Liste LISTEN[] = {
    {"ergebnisliste_952_hoch", [] { return aus_datei("final-standings-176.qel"); }, DRR_ERGEBNISLISTE, 0, false,
     QPageLayout::Portrait},
    {"ergebnisliste_952_quer", [] { return aus_datei("final-standings-176.qel"); }, DRR_ERGEBNISLISTE, 0, false,
     QPageLayout::Landscape},
    {"ergebnisliste_1190_quer", zwei_gruppen_von_35, DRR_ERGEBNISLISTE, 0, false, QPageLayout::Landscape},
    {"ergebnisliste_paare_120_quer", paare_120_zu_dritt, DRR_ERGEBNISLISTE, 0, false, QPageLayout::Landscape},
    {"endstand_176_hoch", [] { return aus_datei("final-standings-176.qel"); }, 0, DRG_ENDSTAND, false,
     QPageLayout::Portrait},
    {"endstand_schweizer_176_klein_hoch", schweizer_176, 0, DRG_ENDSTAND, true, QPageLayout::Portrait},
    {"tabellen_70_quer", zwei_gruppen_von_35, DRR_TABELLEN, 0, false, QPageLayout::Landscape},
    {"ergebnisliste_gleiche_orte_quer", gleiche_orte_36, DRR_ERGEBNISLISTE, 0, false, QPageLayout::Landscape},
};

void BM_ListePdf(benchmark::State& state)
{
    const Liste& l = LISTEN[state.range(0)];
    state.SetLabel(l.name);
    std::unique_ptr<Turnier> t = l.bauen();
    if (!t) {
        state.SkipWithError("the tournament could not be built");
        return;
    }
    nur_drucken(*t, l.runde, l.turnier, l.kleine_schrift);
    const auto doc = als_dokument(*t, "liste.qel");
    if (!doc) {
        state.SkipWithError("the tournament could not be opened");
        return;
    }
    QPrinter& drucker = anwendungsdrucker();
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), l.lage, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    QFile datei(g_ordner->filePath(QStringLiteral("liste.pdf")));
    int seiten = 0;
    for (auto _ : state) {
        Druckjob job(*doc, nullptr, drucker, nullptr);
        job.planen();
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("the PDF file could not be opened");
            return;
        }
        {
            QPdfWriter pdf(&datei);
            pdf.setPdfVersion(drucker.pdfVersion());
            pdf.setResolution(drucker.resolution());
            pdf.setPageLayout(drucker.pageLayout());
            seiten = pdf_seiten_malen(job, pdf);
        }
        datei.close();
        job.beenden();
    }
    state.counters["seiten"] = seiten;
    if (const QString ordner = qEnvironmentVariable("QUARNEL_BENCH_PDF"); !ordner.isEmpty()) {
        const QString ziel = ordner + "/" + QString::fromUtf8(l.name) + ".pdf";
        QFile::remove(ziel);
        QFile::copy(datei.fileName(), ziel);
    }
}
BENCHMARK(BM_ListePdf)->DenseRange(0, static_cast<int>(std::size(LISTEN)) - 1)->Unit(benchmark::kMillisecond);

} // namespace

// Outside the anonymous namespace, so that callgrind can count it alone.
__attribute__((noinline)) int pdf_seiten_malen(Druckjob& job, QPdfWriter& pdf)
{
    return job.seiten_malen(pdf, 1, job.seiten());
}

int main(int argc, char** argv) { return bild_bench_main(argc, argv); }
