// The File menu's exports as the commands run them: which file each writes,
// what its result says, and when each is refused.

#include "ablauf/operationen.h"

#include "exchange/beavis_export.h"
#include "exchange/html_export.h"
#include "exchange/html_export_optionen.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"
#include "support/temp_verzeichnis.h"
#include "ablauf/ablauf_turniere.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// A tournament of the kind, built as File/New builds it, result entry begun.
std::unique_ptr<Turnier> laufendes_turnier(int modus, int teams, int felder)
{
    auto t = angelegtes_turnier(modus, teams, felder, "Exportcup 2026");
    RecorderScope r;
    ergebniseingabe_beginnen(*t);
    return t;
}

} // namespace

TEST(Exporte, BeavisAngebotenNachDemStartDieErgebnisseNurVonSpielerpaaren)
{
    auto standard = laufendes_turnier(MODUS_STANDARD, 10, 2);
    auto ko = laufendes_turnier(MODUS_DOUBLE_OUT, 6, 2);
    EXPECT_TRUE(beavis_endstand_angeboten(*standard));
    EXPECT_FALSE(beavis_ergebnisse_angeboten(*standard));
    EXPECT_TRUE(beavis_endstand_angeboten(*ko));
    EXPECT_FALSE(beavis_ergebnisse_angeboten(*ko));
    ko->MitRL = 1;
    EXPECT_TRUE(beavis_ergebnisse_angeboten(*ko));
    ko->Wird_ausgewertet = 0;
    EXPECT_FALSE(beavis_endstand_angeboten(*ko));
    EXPECT_FALSE(beavis_ergebnisse_angeboten(*ko));
}

TEST(Exporte, BeavisEndstandSchreibtDieDateiOderSagtWarumNicht)
{
    TempVerzeichnis ordner;
    auto ko = laufendes_turnier(MODUS_DOUBLE_OUT, 6, 2);
    std::string name;
    EXPECT_EQ(endstand_nach_beavis_exportieren(*ko, ordner.pfad().string(), name), KEIN_FEHLER);
    EXPECT_EQ(name, "Exportcup _end_beavis.txt");
    EXPECT_TRUE(fs::is_regular_file(ordner / name));

    // A folder that is not there: neither the name nor the stand-in can be
    // made, and the message names the file last tried.
    name.clear();
    EXPECT_EQ(endstand_nach_beavis_exportieren(*ko, (ordner / "fehlt").string(), name), txt::EXPORT_NICHT_GESPEICHERT);
    EXPECT_EQ(name, BEAVIS_ERSATZNAME);

    // Only a double-out has a final standing to write: no file, no name.
    auto standard = laufendes_turnier(MODUS_STANDARD, 10, 2);
    name.clear();
    const auto vorher = std::distance(fs::directory_iterator(ordner.pfad()), fs::directory_iterator());
    EXPECT_EQ(endstand_nach_beavis_exportieren(*standard, ordner.pfad().string(), name), txt::NUR_KO_TURNIERE);
    EXPECT_EQ(name, "");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.pfad()), fs::directory_iterator()), vorher);
}

TEST(Exporte, BeavisErgebnisseSchreibenEineZeileJeGespieltemSpiel)
{
    TempVerzeichnis ordner;
    auto ko = laufendes_turnier(MODUS_DOUBLE_OUT, 6, 2);
    ko->MitRL = 1;
    std::string name;
    // Nothing played yet: the file is written, and empty.
    ASSERT_EQ(ergebnisse_nach_beavis_exportieren(*ko, ordner.pfad().string(), name), KEIN_FEHLER);
    EXPECT_EQ(name, "Exportcup _ergebnisse.txt");
    EXPECT_TRUE(fs::is_regular_file(ordner / name));
    EXPECT_EQ(datei_lesen(ordner / name), "");
    EXPECT_EQ(ergebnisse_nach_beavis_exportieren(*ko, (ordner / "fehlt").string(), name),
              txt::EXPORT_NICHT_GESPEICHERT);
}

TEST(Exporte, HtmlErstNachDerVorletztenRunde)
{
    auto t = laufendes_turnier(MODUS_STANDARD, 10, 2);
    ASSERT_GT(t->AnzRunden, 1);
    const auto vorletzte = static_cast<std::size_t>(t->AnzRunden - 2);
    EXPECT_EQ(html_export_pruefen(*t), txt::HTML_EXPORT_ZU_FRUEH);
    t->runden[vorletzte].Fertig_ausgewertet = 1;
    EXPECT_EQ(html_export_pruefen(*t), KEIN_FEHLER);

    // Other kinds may export at any time.
    auto ko = laufendes_turnier(MODUS_DOUBLE_OUT, 6, 2);
    EXPECT_EQ(html_export_pruefen(*ko), KEIN_FEHLER);

    TempVerzeichnis ordner;
    const HtmlExportOptionen optionen;
    std::string name;
    ASSERT_EQ(als_html_exportieren(*t, ordner.pfad().string(), optionen, name), KEIN_FEHLER);
    EXPECT_EQ(name, html_dateiname(*t, optionen));
    const std::string seite = datei_lesen(ordner / name);
    EXPECT_NE(seite.find("</html>"), std::string::npos);
    EXPECT_EQ(als_html_exportieren(*t, (ordner / "fehlt").string(), optionen, name), txt::EXPORT_NICHT_GESPEICHERT);
}
