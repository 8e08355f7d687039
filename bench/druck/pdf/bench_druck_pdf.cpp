// The default printout of a 176-team standard tournament (44 groups of 4 on
// 20 courts, every game of the first round played) into a PDF,
// through the print job of the program: the plan for A4 portrait, then every
// page painted on a PDF writer set up as a print into a file sets it up,
// writing into a file of a temporary folder.
//
// The result matrices of a first round of groups of 8 to 12 printed across,
// once with names that start differently and once with clubs whose names
// start alike, whose heads search for what tells them apart.
//
// Long names that agree at both ends in the same matrices, whose row labels
// search for what tells them apart as the heads do.
//
// heads-no-difference.qel: 176 teams in 44 groups of 4 in the small font,
// named with 37 to 40 bytes of one repeated syllable, which nothing short
// tells apart, so that each head and row label spends its search's budget;
// beside it the same tournament with names that start differently, whose
// heads and labels the text rule reads apart.
//
// The same file with names of one length that differ only in where a digit
// stands inside a repeating pattern ("WMWMWMWMWMWMWMWM1WMWM...", 40 bytes,
// the digit at byte 16 to 27), which nothing short tells apart either,
// upright and across; beside it the same names made to start differently.
// And the result matrices of five groups of 35 with such names, as the
// print preview paints them: every page of the job recorded by the
// preview's own widget; and the same five groups with their plain names
// or with club names printed into a PDF across.
//
// The receipts alone of 176 teams across, each for the entry fee and for
// the deposit's return: clubs' names that differ at their start or their
// end, which the text rule's shortenings read apart, and the numbered teams
// of fewer clubs, many alike at their start or their end, which the search
// tells apart.
//
// With QUARNEL_BENCH_PDF naming a folder, the last PDF of the run is saved
// there under the benchmark's name, for pdftotext and pdftoppm.
#include "app/dokument.h"
#include "app/druckjob.h"
#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "../../ui/bild_turniere.h"
#include "../../../tests/app/vereinsmannschaften.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<Turnier> standard_176() { return standard_176_auf<20>(); }

// Every page of the document's print job into a PDF file on A4 with the
// command line's border, as often as the benchmark asks; the PDF is kept
// under the name given where QUARNEL_BENCH_PDF names a folder.
void pdf_drucken(benchmark::State& state, CTamberDoc& doc, QPageLayout::Orientation lage, const char* name);

void BM_DruckPdf176Teams(benchmark::State& state)
{
    const auto t = standard_176();
    const auto doc = t ? als_dokument(*t, "druck.qel") : nullptr;
    if (!doc) {
        state.SkipWithError("the tournament could not be built or opened");
        return;
    }
    pdf_drucken(state, *doc, QPageLayout::Portrait, "druck_176.pdf");
}
BENCHMARK(BM_DruckPdf176Teams)->Unit(benchmark::kMillisecond);

// Files of long names that differ in a word or a number only, printed
// across as each file is set: the receipts of clubs alike ("SV Blau-Wei\xDF
// Oberhausen"), every printout of names of 32 to 40 characters with a beach
// score sheet, the score sheets and schedules of a group of 6 of such names,
// a double-out before its start. Most of their names are shortened so that
// they name one team only.
void BM_DruckPdfLangeNamen(benchmark::State& state)
{
    static const char* const dateien[] = {"receipts-alike-clubs.qel", "long-club-names.qel",
                                          "game-boxes-long-names.qel", "double-out-before-start.qel"};
    const char* datei = dateien[state.range(0)];
    CTamberDoc doc;
    if (!doc.OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/") + QString::fromLatin1(datei)) ||
        !doc.get_turnier()) {
        state.SkipWithError("the file could not be opened");
        return;
    }
    pdf_drucken(state, doc, QPageLayout::Landscape, datei);
}
BENCHMARK(BM_DruckPdfLangeNamen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// 50 teams in groups of 8, 9, 10, 11 and 12, each group named by the first
// of the names, with only the first round's result matrices to print.
std::unique_ptr<Turnier> matrizen(const std::vector<std::string>& namen)
{
    auto t = leeres_turnier(MODUS_STANDARD, 50, 10);
    t->turniersystem.set_formal("[(8,9,10,11,12)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER) return nullptr;
    const Runde& rd = t->runden[0];
    for (int g = 0; g < rd.anz_gruppen(); ++g) {
        const Gruppe& gruppe = rd.Gruppen[static_cast<std::size_t>(g)];
        for (int p = 0; p < gruppe.groesse(); ++p) {
            const int team = gruppe.Teamindex[static_cast<std::size_t>(p)];
            if (team >= 0) t->teams[static_cast<std::size_t>(team)].set_name(namen[static_cast<std::size_t>(p) % namen.size()]);
        }
    }
    for (auto& runde : t->druckparameter.runden) runde.Flags = 0;
    t->druckparameter.Flags = 0;
    t->druckparameter.runden[0].Flags = DRR_ERGEBNISMATRIX;
    return t;
}

void BM_ErgebnismatrizenQuer(benchmark::State& state)
{
    const std::vector<std::string> verschieden = {"Adler", "Biber", "Condor", "Dachse", "Eisvogel", "Falken",
                                                  "Geier", "Habichte", "Igel", "Jaguare", "Kraniche", "Luchse"};
    const std::vector<std::string> gleich = {
        "TSV Neustadt", "TSV Neuburg", "SV Blau-Wei\xDF West", "SV Blau-Wei\xDF Nord", "VC Olympia Berlin",
        "VC Olympia Bonn", "1. FC Sand", "1. FC Sandhausen", "TuS Neuenkirchen", "TuS Neunkirchen", "Team 1 Nord",
        "Team 10 Nord"};
    const std::vector<std::string> lang = {
        "Beachvolleyballclub Sonnenschein Nordost", "Beachvolleyballclub Seestern Nordost",
        "Beachvolleyballclub Sommerwind Nordost", "Beachvolleyballclub Sommerschein Nordost",
        "Volleyballfreunde Bad Homburg Ost", "Volleyballfreunde Bad Hersfeld Ost",
        "TSV Jahn 11 Gie\xDF" "en", "TSV Jahn 12 Gie\xDF" "en", "Die ganz wilden Baggerer vom See",
        "Die ganz schnellen Baggerer vom See", "Sandkastenfreunde Team 1 Nordstrand",
        "Sandkastenfreunde Team 11 Nordstrand"};
    const char* pdf[] = {"matrizen.pdf", "matrizen_gleich.pdf", "matrizen_lang.pdf"};
    const auto t = matrizen(state.range(0) == 0 ? verschieden : state.range(0) == 1 ? gleich : lang);
    const auto doc = t ? als_dokument(*t, "matrizen.qel") : nullptr;
    if (!doc) {
        state.SkipWithError("the tournament could not be built or opened");
        return;
    }
    pdf_drucken(state, *doc, QPageLayout::Landscape, pdf[state.range(0)]);
}
BENCHMARK(BM_ErgebnismatrizenQuer)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// heads-no-difference.qel as File/Open opens it (0), or with the first two
// bytes of each name made its own (1), on A4 upright.
void BM_KoepfeOhneUnterschied(benchmark::State& state)
{
    auto doc = std::make_unique<CTamberDoc>();
    if (!doc->OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/heads-no-difference.qel")) || !doc->get_turnier()) {
        state.SkipWithError("heads-no-difference.qel could not be opened");
        return;
    }
    if (state.range(0)) {
        Turnier& t = *doc->get_turnier();
        for (int i = 0; i < t.AnzTeams; ++i) {
            Team& team = t.teams[static_cast<std::size_t>(i)];
            std::string name(team.get_name());
            if (name.size() < 2) continue;
            name[0] = static_cast<char>('A' + i % 26);
            name[1] = static_cast<char>('a' + i / 26);
            team.set_name(name);
        }
        doc = als_dokument(t, "anfaenge.qel");
        if (!doc) {
            state.SkipWithError("the tournament could not be written or opened");
            return;
        }
    }
    pdf_drucken(state, *doc, QPageLayout::Portrait, state.range(0) ? "anfaenge.pdf" : "koepfe_ohne_unterschied.pdf");
}
BENCHMARK(BM_KoepfeOhneUnterschied)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The name of team i: the pattern "WMWM..." of 39 bytes with a "1" put in at
// byte 16 + i % 12; with anders, its first two bytes made its own.
std::string ziffer_im_muster(int i, bool anders)
{
    std::string name;
    while (name.size() < 39) name += name.size() % 2 ? 'M' : 'W';
    name.insert(static_cast<std::size_t>(16 + i % 12), 1, '1');
    if (anders) {
        name[0] = static_cast<char>('A' + i % 26);
        name[1] = static_cast<char>('a' + i / 26);
    }
    return name;
}

void namen_setzen(Turnier& t, bool anders)
{
    for (int i = 0; i < t.AnzTeams; ++i) t.teams[static_cast<std::size_t>(i)].set_name(ziffer_im_muster(i, anders));
}

// heads-no-difference.qel (44 groups of 4, the small font) with those names
// (0) or names that start differently (1), upright (0) or across (1).
void BM_ZifferImMuster(benchmark::State& state)
{
    CTamberDoc datei;
    if (!datei.OnOpenDocument(QStringLiteral(QUARNEL_DRUCKFAELLE "/heads-no-difference.qel")) || !datei.get_turnier()) {
        state.SkipWithError("heads-no-difference.qel could not be opened");
        return;
    }
    Turnier& t = *datei.get_turnier();
    namen_setzen(t, state.range(0) != 0);
    const auto doc = als_dokument(t, "ziffer.qel");
    if (!doc) {
        state.SkipWithError("the tournament could not be written or opened");
        return;
    }
    pdf_drucken(state, *doc, state.range(1) ? QPageLayout::Landscape : QPageLayout::Portrait,
                state.range(0) ? "ziffer_anfaenge.pdf" : "ziffer_im_muster.pdf");
}
BENCHMARK(BM_ZifferImMuster)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Five groups of 35 with those names (0) or names that start differently
// (1), the first round played, its result matrices painted as the print
// preview paints them on A4 upright.
void BM_VorschauFuenfGruppenVon35(benchmark::State& state)
{
    auto t = leeres_turnier(MODUS_STANDARD, 175, 20);
    t->turniersystem.set_formal("[(35,35,35,35,35)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER) {
        state.SkipWithError("the tournament could not be built");
        return;
    }
    erste_runde_spielen(*t);
    namen_setzen(*t, state.range(0) != 0);
    for (auto& runde : t->druckparameter.runden) runde.Flags = 0;
    t->druckparameter.Flags = 0;
    t->druckparameter.runden[0].Flags = DRR_ERGEBNISMATRIX;
    const auto doc = als_dokument(*t, "vorschau.qel");
    if (!doc) {
        state.SkipWithError("the tournament could not be written or opened");
        return;
    }
    QPrinter& drucker = anwendungsdrucker();
    drucker.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    int seiten = 0;
    for (auto _ : state) {
        Druckjob job(*doc, nullptr, drucker, nullptr);
        QPrintPreviewWidget vorschau(&drucker);
        QObject::connect(&vorschau, &QPrintPreviewWidget::paintRequested, &vorschau, [&](QPrinter* p) {
            job.planen();
            seiten = job.seiten_malen(*p, 1, job.seiten());
        });
        vorschau.updatePreview();
        job.beenden();
    }
    state.counters["seiten"] = seiten;
}
BENCHMARK(BM_VorschauFuenfGruppenVon35)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same five groups of 35, the first round played, with their plain
// names ("Mannschaft 1" to "Mannschaft 175", 0) or with club names of 6 to
// 22 bytes ("TSV Neustadt", "VC Oberursel 12") and two sets each counted
// on its own (1): their result matrices into a PDF across, a page for each
// group.
void BM_MatrixFuenfGruppenVon35Quer(benchmark::State& state)
{
    auto t = leeres_turnier(MODUS_STANDARD, 175, 20);
    t->turniersystem.set_formal("[(35,35,35,35,35)]");
    if (state.range(0) != 0) t->spielparameter[0].set_satzmodus(Satzmodus::zwei_saetze_getrennt);
    if (t->spielplan_erzeugen() != KEIN_FEHLER) {
        state.SkipWithError("the tournament could not be built");
        return;
    }
    erste_runde_spielen(*t);
    if (state.range(0) != 0) {
        const char* vereine[] = {"TSV", "VC", "SV", "DJK", "TuS", "SC", "VfB"};
        const char* orte[] = {"Neustadt", "Oberursel", "Ulm", "Sand", "Hof", "Gera", "Nord", "Ost"};
        for (int i = 0; i < t->AnzTeams; ++i) {
            std::string name = vereine[i % 7];
            name.append(1, ' ').append(orte[(i / 7) % 8]);
            if (i % 3) name.append(1, ' ').append(std::to_string(i / 3 + 1));
            t->teams[static_cast<std::size_t>(i)].set_name(name);
        }
    }
    for (auto& runde : t->druckparameter.runden) runde.Flags = 0;
    t->druckparameter.Flags = 0;
    t->druckparameter.runden[0].Flags = DRR_ERGEBNISMATRIX;
    const auto doc = als_dokument(*t, "matrix35.qel");
    if (!doc) {
        state.SkipWithError("the tournament could not be written or opened");
        return;
    }
    pdf_drucken(state, *doc, QPageLayout::Landscape, state.range(0) ? "matrix35_vereine_quer.pdf" : "matrix35_quer.pdf");
}
BENCHMARK(BM_MatrixFuenfGruppenVon35Quer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The receipts of 176 teams named as clubs (0) or as clubs' numbered teams
// (1), with an entry fee, a deposit, the place and the date, eight to a
// page, into a PDF across.
void BM_Quittungen176Quer(benchmark::State& state)
{
    const auto t = standard_176();
    if (!t) {
        state.SkipWithError("the tournament could not be built");
        return;
    }
    Druckparameter& dp = t->druckparameter;
    for (auto& runde : dp.runden) runde.Flags = 0;
    dp.Flags = DRG_QUITTUNG_STARTGELD | DRG_QUITTUNG_KAUTIONRUECKGABE;
    text_kopieren(dp.Startgeld, "30");
    text_kopieren(dp.Kaution, "20");
    dp.set_kaution(1);
    text_kopieren(dp.Turnierort, "Seeufer");
    dp.set_quittungsdatum_tmj(5, 3, 2024);
    const std::vector<std::string> namen = vereinsmannschaften(176, 79, state.range(0) != 0);
    for (std::size_t i = 0; i < namen.size(); ++i) t->teams[i].set_name(namen[i]);
    const auto doc = als_dokument(*t, "quittungen.qel");
    if (!doc) {
        state.SkipWithError("the tournament could not be written or opened");
        return;
    }
    pdf_drucken(state, *doc, QPageLayout::Landscape,
                state.range(0) ? "quittungen_vereinsteams.pdf" : "quittungen_vereine.pdf");
}
BENCHMARK(BM_Quittungen176Quer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void pdf_drucken(benchmark::State& state, CTamberDoc& doc, QPageLayout::Orientation lage, const char* name)
{
    QPrinter& drucker = anwendungsdrucker();
    drucker.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), lage, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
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
        QFile::remove(ordner + "/" + name);
        QFile::copy(datei.fileName(), ordner + "/" + name);
    }
}

} // namespace

int main(int argc, char** argv) { return bild_bench_main(argc, argv); }
