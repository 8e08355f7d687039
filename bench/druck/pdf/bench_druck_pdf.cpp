// The default printout of a 176-team standard tournament (44 groups of 4 on
// 20 courts, every game of the first round played) into a PDF,
// through the print job of the program: the plan for A4 portrait, then every
// page painted on a PDF writer set up as a print into a file sets it up,
// writing into a file of a temporary folder.
//
// With QUARNEL_BENCH_PDF naming a folder, the last PDF of the run is saved
// there under the benchmark's name, for pdftotext and pdftoppm.
#include "app/dokument.h"
#include "app/druckjob.h"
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

namespace {

std::unique_ptr<Turnier> standard_176() { return standard_176_auf<20>(); }

void BM_DruckPdf176Teams(benchmark::State& state)
{
    const auto t = standard_176();
    const auto doc = t ? als_dokument(*t, "druck.qel") : nullptr;
    if (!doc) {
        state.SkipWithError("the tournament could not be built or opened");
        return;
    }
    QPrinter& drucker = anwendungsdrucker();
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
    // Into a file, as a print into a PDF file writes it.
    QFile datei(g_ordner->filePath(QStringLiteral("druck.pdf")));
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
            seiten = job.seiten_malen(pdf, 1, job.seiten());
        }
        datei.close();
        job.beenden();
    }
    state.counters["seiten"] = seiten;
    state.counters["pdf_bytes"] = static_cast<double>(datei.size());
    if (const QString ordner = qEnvironmentVariable("QUARNEL_BENCH_PDF"); !ordner.isEmpty()) {
        QFile::remove(ordner + "/druck_176.pdf");
        QFile::copy(datei.fileName(), ordner + "/druck_176.pdf");
    }
}
BENCHMARK(BM_DruckPdf176Teams)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bild_bench_main(argc, argv); }
