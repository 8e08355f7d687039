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
#include "model/rueckfragen.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <QApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Messages go nowhere: a box would stop the run.
class Stumm final : public Rueckfragen {
public:
    int meldung(const Nachricht&) override { return IDOK_WERT; }
    bool frage_ja_nein(const Nachricht&) override { return false; }
    bool frage_ok_abbrechen(const Nachricht&) override { return false; }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}
};

QTemporaryDir* g_ordner = nullptr;

void saetze(RuEint& z, int k)
{
    z.SatzH.fill(-1);
    z.SatzV.fill(-1);
    z.SatzH[0] = 25;
    z.SatzV[0] = 15 + k % 9;
    z.SatzH[1] = 18 + k % 7;
    z.SatzV[1] = 25;
    if (k % 3 != 0) {
        z.SatzH[2] = k % 2 == 0 ? 15 : 10;
        z.SatzV[2] = k % 2 == 0 ? 12 : 15;
    }
}

std::unique_ptr<Turnier> standard_176()
{
    auto t = std::make_unique<Turnier>();
    t->Turniername.fill('\0');
    std::string("Sommerturnier").copy(t->Turniername.data(), t->Turniername.size() - 1);
    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = 176;
    t->AnzFelder = 20;
    for (int i = 0; i < 176; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("Mannschaft " + std::to_string(i + 1));
        team.NrSeed = i + 1;
    }
    std::string gruppen;
    for (int g = 0; g < 44; ++g) gruppen += g == 0 ? "4" : ",4";
    t->turniersystem.set_formal("[(" + gruppen + ")][(44x4)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER || t->schiedsgerichte_bestimmen(0) != KEIN_FEHLER) return nullptr;
    Runde& rd = t->runden[0];
    int k = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t->AnzFelder; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (z.is_spiel()) saetze(z, k++);
        }
    t->Wird_ausgewertet = 1;
    return t;
}

void BM_DruckPdf176Teams(benchmark::State& state)
{
    Stumm stumm;
    RueckfragenScope scope(stumm);
    const auto t = standard_176();
    const QString pfad = g_ordner->filePath(QStringLiteral("druck.qel"));
    if (t) std::ofstream(pfad.toStdString(), std::ios::binary) << turnierdatei_schreiben(*t, Dateikopf{});
    CTamberDoc doc;
    if (!t || !doc.OnOpenDocument(pfad)) {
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
    state.counters["pdf_bytes"] = static_cast<double>(datei.size());
    if (const QString ordner = qEnvironmentVariable("QUARNEL_BENCH_PDF"); !ordner.isEmpty()) {
        QFile::remove(ordner + "/druck_176.pdf");
        QFile::copy(datei.fileName(), ordner + "/druck_176.pdf");
    }
}
BENCHMARK(BM_DruckPdf176Teams)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    g_ordner = &ordner;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
