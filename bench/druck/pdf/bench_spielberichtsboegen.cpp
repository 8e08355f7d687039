// Score sheets through the print job into a PDF, only they chosen: every
// sheet names its teams, its referee and, with the signature lines, its
// signers through the name service, which searches a shortening that names
// one team only where a name is too long for its room.
//
// game-boxes-long-names.qel: a group of 6 of names of 28 to 38 characters
// that agree at both ends, four sheets to a page across, as the file is set
// (0) and with the signature lines (1). beach-long-names.qel: the beach
// sheets of a double-out of pairs' names of up to 40 characters, across.
//
// With QUARNEL_BENCH_PDF naming a folder, the last PDF of the run is saved
// there under the benchmark's name.
#include "app/dokument.h"
#include "app/druckjob.h"
#include "model/druckparameter.h"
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

namespace {

// The file's score sheets alone, every round's.
std::unique_ptr<CTamberDoc> nur_boegen(const char* datei, bool unterschriften)
{
    auto doc = std::make_unique<CTamberDoc>();
    if (!doc->OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/") + QString::fromLatin1(datei)) ||
        !doc->get_turnier())
        return nullptr;
    Turnier& t = *doc->get_turnier();
    Druckparameter& dp = t.druckparameter;
    for (auto& runde : dp.runden) runde.Flags = DRR_SPIELBERICHTSBOEGEN;
    dp.Flags = 0;
    dp.DP_FoUnt = unterschriften ? 1 : 0;
    return als_dokument(t, "boegen.qel");
}

void pdf_drucken(benchmark::State& state, CTamberDoc& doc, const char* name)
{
    QPrinter& drucker = anwendungsdrucker();
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
    QFile datei(g_ordner->filePath(QStringLiteral("druck.pdf")));
    int seiten = 0;
    for (auto _ : state) {
        Druckjob job(doc, nullptr, drucker, nullptr);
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
            seiten = job.seiten_malen(pdf, 1, job.seiten());
        }
        datei.close();
        job.beenden();
    }
    state.counters["seiten"] = seiten;
    if (const QString ordner = qEnvironmentVariable("QUARNEL_BENCH_PDF"); !ordner.isEmpty()) {
        QFile::remove(ordner + "/" + name);
        QFile::copy(datei.fileName(), ordner + "/" + name);
    }
}

void BM_SpielberichtsboegenLangeNamen(benchmark::State& state)
{
    const auto doc = nur_boegen("game-boxes-long-names.qel", state.range(0) != 0);
    if (!doc) {
        state.SkipWithError("game-boxes-long-names.qel could not be opened");
        return;
    }
    pdf_drucken(state, *doc, state.range(0) ? "boegen_unterschriften.pdf" : "boegen.pdf");
}
BENCHMARK(BM_SpielberichtsboegenLangeNamen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BeachboegenLangeNamen(benchmark::State& state)
{
    const auto doc = nur_boegen("beach-long-names.qel", false);
    if (!doc) {
        state.SkipWithError("beach-long-names.qel could not be opened");
        return;
    }
    pdf_drucken(state, *doc, "beachboegen.pdf");
}
BENCHMARK(BM_BeachboegenLangeNamen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bild_bench_main(argc, argv); }
