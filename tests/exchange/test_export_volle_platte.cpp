// The HTML export and both BeaVIS exports on a full disk: a failure, the
// older file as it was, and no empty or cut file in its place.

#include "exchange/html_export.h"

#include "ko/ko_hilfen.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "support/kleines_dateisystem.h"
#include "support/pipe_frist.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

int untere_gewinnt(int team0, int team1) { return team0 < team1 ? 0 : 1; }

std::set<std::string> dateien_in(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

// Long team names: the page and the results need more room than an older
// file of one block frees when it is cut to nothing.
void lange_namen(Turnier& t)
{
    for (int i = 0; i < t.AnzTeams; ++i) {
        const std::string n = std::to_string(100 + i);
        Team& team = t.teams[static_cast<std::size_t>(i)];
        team.set_name("Mannschaft " + n + " aus dem Ort am langen See");
        const std::string nr = std::string(36, '0') + n;
        team.set_name_lang(n + ";" + nr + "a;V;N;" + nr + "b;V;N;0;0");
    }
}

// A standard tournament of four groups, its games scheduled: the page lists
// them all.
std::unique_ptr<Turnier> gruppenturnier()
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup");
    t->AnzTeams = 20;
    t->AnzFelder = 4;
    t->turniersystem.set_formal("[(5,5,5,5)]");
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    lange_namen(*t);
    return t;
}

// The largest double-out of player pairs, played to its end.
std::unique_ptr<Turnier> doppel_ko()
{
    auto t = ko_turnier(24, 4);
    text_kopieren(t->Turniername, "Cup");
    t->MitRL = 1;
    lange_namen(*t);
    bracket_spielen(*t, untere_gewinnt);
    return t;
}

struct Fall {
    const char* was;
    const char* datei;
    // More than one block: an older file cut to nothing would not make room.
    bool gross;
    std::function<int(const std::string& ordner, std::string& name)> exportieren;
};

// The three exports, of the two tournaments.
std::vector<Fall> exporte(const Turnier& gruppen, const Turnier& ko)
{
    return {
        {"HTML", "Cup.htm", true,
         [&](const std::string& ordner, std::string& name) {
             name = "Cup.htm";
             return gruppen.html_exportieren(ordner, name, HtmlExportOptionen{});
         }},
        {"BeaVIS-Endstand", "Cup_end_beavis.txt", false,
         [&](const std::string& ordner, std::string& name) { return ko.beavis_endstand_exportieren(ordner, name); }},
        {"BeaVIS-Ergebnisse", "Cup_ergebnisse.txt", true,
         [&](const std::string& ordner, std::string& name) { return ko.beavis_ergebnisse_exportieren(ordner, name); }},
    };
}

} // namespace

TEST(ExportVollePlatte, AeltereDateiBleibtUndKeineLeereEntsteht)
{
    const auto gruppen = gruppenturnier();
    const auto ko = doppel_ko();
    const std::vector<Fall> faelle = exporte(*gruppen, *ko);
    {
        // Where there is room, each export writes its file in full.
        TempVerzeichnis tmp;
        for (const Fall& f : faelle) {
            std::string name;
            ASSERT_EQ(f.exportieren(tmp.pfad().string(), name), 1) << f.was;
            EXPECT_EQ(name, f.datei) << f.was;
            EXPECT_GT(fs::file_size(tmp / f.datei), f.gross ? 4096u : 100u) << f.was;
        }
        EXPECT_EQ(dateien_in(tmp.pfad()).size(), 3u);
    }

    for (const bool mit_aelterer : {true, false}) {
        for (const Fall& f : faelle) {
            KleinesDateisystem platte(64);
            if (!platte.bereit()) GTEST_SKIP() << platte.grund();
            const std::string alt = std::string("aeltere Datei ") + f.was + "\r\n";
            if (mit_aelterer) datei_schreiben(platte / f.datei, alt);
            platte.voll_machen();
            const std::set<std::string> vorher = dateien_in(platte.pfad());

            std::string name;
            EXPECT_EQ(f.exportieren(platte.pfad().string(), name), 0) << f.was << " " << mit_aelterer;
            // The older file as it was, and nothing new beside it: neither
            // an empty file nor a temporary one nor the stand-in name.
            EXPECT_EQ(dateien_in(platte.pfad()), vorher) << f.was << " " << mit_aelterer;
            if (mit_aelterer) {
                EXPECT_EQ(datei_lesen(platte / f.datei), alt) << f.was;
            }
        }
    }
}

// A pipe under an export's name would hold the export for ever: it counts
// as a file that cannot be created, at once; the export goes to its
// stand-in name, and where a pipe lies there too, it is not written.
TEST(ExportPipe, WirdNichtGeoeffnet)
{
    const auto gruppen = gruppenturnier();
    const auto ko = doppel_ko();
    for (const Fall& f : exporte(*gruppen, *ko)) {
        SCOPED_TRACE(f.was);
        TempVerzeichnis tmp;
        ASSERT_EQ(::mkfifo((tmp / f.datei).c_str(), 0644), 0);
        std::string name;
        int ergebnis = -1;
        EXPECT_TRUE(ohne_pipe_zu_blockieren(tmp / f.datei, [&] { ergebnis = f.exportieren(tmp.pfad().string(), name); }));
        EXPECT_EQ(ergebnis, 1);
        EXPECT_NE(name, f.datei);
        EXPECT_TRUE(fs::is_regular_file(tmp / name));
        EXPECT_TRUE(fs::is_fifo(tmp / f.datei));

        fs::remove(tmp / name);
        ASSERT_EQ(::mkfifo((tmp / name).c_str(), 0644), 0);
        const std::string ersatz = name;
        EXPECT_TRUE(ohne_pipe_zu_blockieren(tmp / ersatz, [&] { ergebnis = f.exportieren(tmp.pfad().string(), name); }));
        EXPECT_EQ(ergebnis, 0);
        EXPECT_EQ(dateien_in(tmp.pfad()), (std::set<std::string>{f.datei, ersatz}));
    }
}
