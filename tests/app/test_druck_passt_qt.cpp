// Every printout of a few tournaments on every page layout the print
// settings offer (upright and across; time plans on a whole, a half or a
// quarter page, or sized automatically; small and large schedules), drawn
// with the toolkit's own text metrics: every text a page draws either fits
// its box or is shortened with "..." keeping every number it carries (a
// court's, a game's, a round's, a time), its ink is never cut, and it never
// lies over another text. The column heads of a result matrix whose names
// differ read differently, each with characters of its own name in their
// order and its numbers whole. Every page is pinned to how it is drawn.
#include "app/druckjob.h"
#include "app/qt_surface.h"
#include "model/druckauftrag.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/team_rd_info.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/druck_turniere.h"
#include "printing/druckplanung.h"
#include "printing/druckseite.h"
#include "printing/ergebnismatrix.h"
#include "printing/fonttabelle.h"
#include "printing/kurzformen.h"
#include "printing/printinfo.h"
#include "printing/spielformular.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "ko/ko_hilfen.h"

#include "druckfaelle.h"
#include "grossturniere.h"
#include "messflaeche.h"
#include "papierbild.h"
#include "vereinsmannschaften.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace druck_turniere;

namespace {

// Every printout of every round chosen, with receipts to print.
void alles_waehlen(Turnier& t)
{
    Druckparameter& dp = t.druckparameter;
    for (auto& r : dp.runden) r.Flags = 0xff;
    dp.Flags = 0xff;
    text_kopieren(dp.Startgeld, "30");
    text_kopieren(dp.Kaution, "20");
    dp.set_kaution(1);
    text_kopieren(dp.Turnierort, "Seeufer");
    dp.set_quittungsdatum_tmj(5, 3, 2024);
}

std::unique_ptr<Turnier> zwei_hallen()
{
    auto t = leeres_turnier(MODUS_STANDARD, 20, 5, "Hallenturnier am Baggersee");
    t->set_zwei_hallen(1);
    t->set_felder_halle1(3);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    alles_waehlen(*t);
    return t;
}

// A pair tournament with every round planned in advance.
std::unique_ptr<Turnier> vorab_geplant(std::unique_ptr<Turnier> t)
{
    t->AnzRunden = 4;
    t->set_schweizer_ab_runde_aktiv(0);
    t->turniersystem.standard_setzen(*t, t->AnzTeams);
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_GT(t->get_kotb_anz_vorab_geplante_runden(), 0);
    return t;
}

std::unique_ptr<Turnier> paare_vorab()
{
    auto t = vorab_geplant(leeres_turnier(MODUS_KOTB, 16, 4));
    alles_waehlen(*t);
    return t;
}

std::unique_ptr<Turnier> doppel_ko()
{
    auto t = double_out_16();
    alles_waehlen(*t);
    return t;
}

struct Turnierfall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
    // Printouts the time-plan and schedule sizes do not change: upright and
    // across as the tournament holds them draw every page the other layouts
    // would.
    bool nur_hoch_und_quer = false;
    // How many ordinary pages one of its pages costs to draw and check,
    // where its pages are mostly matrices whose heads are searched, or where
    // a layout's pages are more than a share should hold: the sweep's
    // shares count its pages so, up to a share for each layout.
    int seitengewicht = 1;
};

// A court word too long for any column beside the names.
std::unique_ptr<Turnier> langes_feldwort()
{
    auto t = druckfall_lesen("player-plan-quarter.qel");
    text_kopieren(t->Feldname, "Beachvolleyballfeld am Nordstrand");
    return t;
}

// A pair tournament whose court word and referees' names leave the sheet's
// header little room.
std::unique_ptr<Turnier> paarboegen_langes_feldwort()
{
    auto t = druckfall_lesen("pair-sheet-long-court.qel");
    alles_waehlen(*t);
    return t;
}

// Two halls of three courts named with 20 characters, in the small font.
std::unique_ptr<Turnier> zwei_hallen_lange_felder()
{
    auto t = leeres_turnier(MODUS_STANDARD, 24, 6, "Hallenturnier am Baggersee");
    text_kopieren(t->Feldname, "Sandfeld Nordseite");
    t->set_zwei_hallen(1);
    t->set_felder_halle1(3);
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    alles_waehlen(*t);
    t->druckparameter.DP_Small_Font = 1;
    return t;
}

// A double-out of the teams as named, played to the end, with every
// printout chosen.
std::unique_ptr<Turnier> doppel_ko_gespielt(std::unique_ptr<Turnier> t)
{
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    EXPECT_GT(bracket_spielen(*t, [](int, int) { return 0; }), 0);
    alles_waehlen(*t);
    return t;
}

// Five teams in a bracket of 16, played to the end.
std::unique_ptr<Turnier> doppel_ko_5()
{
    auto t = leeres_turnier(MODUS_DOUBLE_OUT, 5, 2);
    // Names of 7 to 12 characters, which a narrow results list must show
    // whole or shortened.
    const char* namen[] = {"VC M\xF6we", "Sandhasen", "TuS \xC4rger", "Flotte B\xE4lle", "Beachboys"};
    for (int i = 0; i < 5; ++i) t->teams[static_cast<std::size_t>(i)].set_name(namen[i]);
    return doppel_ko_gespielt(std::move(t));
}

// The file with every printout but its score sheets, whose form is all
// that its beach form changes: their own labels ("Verwarn.") are cut on the
// beach form, and across the file's longest name runs into the dash between
// the two names on the ordinary one, as both were before texts were kept
// whole. Its schedules have referee strips lower than their names' lines.
std::unique_ptr<Turnier> matrixkoepfe()
{
    auto t = druckfall_lesen("matrix-heads-across.qel");
    alles_waehlen(*t);
    for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r) t->druckparameter.set_spielberichtsboegen(r, 0);
    return t;
}

// 24 teams "Team N \xC4\xD6\xDC\xDF" in three groups of 8: heads that differ
// only in their numbers.
std::unique_ptr<Turnier> gruppen_von_8()
{
    auto t = leeres_turnier(MODUS_STANDARD, 24, 6, "Hallenturnier am Baggersee");
    for (int i = 0; i < t->AnzTeams; ++i)
        t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1) + " \xC4\xD6\xDC\xDF");
    t->turniersystem.set_formal("[(8,8,8)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    alles_waehlen(*t);
    return t;
}

// A title whose year would read as a number of the plan where it is
// shortened to its ends.
std::unique_ptr<Turnier> titel_mit_jahr()
{
    auto t = leeres_turnier(MODUS_STANDARD, 20, 5, "Beach-Cup J\xFClich 2025");
    // Teams named by their numbers leave the title room for its first and
    // last bytes beside "Termine 1" on a quarter page across.
    for (int i = 0; i < t->AnzTeams; ++i) t->teams[static_cast<std::size_t>(i)].set_name(std::to_string(i + 1));
    RecorderScope r;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    alles_waehlen(*t);
    return t;
}

// The clubs of the matrix file, the names of its group 1.2 replaced by
// clubs whose names start alike ("TSV Neustadt" and "TSV Neuburg").
std::unique_ptr<Turnier> vereine_gleichen_anfangs()
{
    auto t = druckfall_lesen("matrix-heads-clubs.qel");
    alles_waehlen(*t);
    for (int r = 0; r < DRUCK_ANZ_RUNDEN; ++r) t->druckparameter.set_spielberichtsboegen(r, 0);
    return t;
}

// Only the first round's result matrices, in the small font where asked.
// Only the given printouts of the first round and of the whole tournament.
std::unique_ptr<Turnier> nur_drucken(std::unique_ptr<Turnier> t, int erste_runde, int turnier = 0)
{
    Druckparameter& dp = t->druckparameter;
    for (auto& runde : dp.runden) runde.Flags = 0;
    dp.Flags = turnier;
    dp.runden[0].Flags = erste_runde;
    return t;
}

std::unique_ptr<Turnier> nur_ergebnismatrix(std::unique_ptr<Turnier> t, bool kleine_schrift)
{
    t = nur_drucken(std::move(t), DRR_ERGEBNISMATRIX);
    t->druckparameter.DP_Small_Font = kleine_schrift ? 1 : 0;
    return t;
}

// A first round of groups of 8 to 12 teams, each group named by the first of
// the names, with only its result matrices to print.
std::unique_ptr<Turnier> namensatz(const std::vector<std::string>& namen, bool kleine_schrift)
{
    auto t = leeres_turnier(MODUS_STANDARD, 50, 10, "Vereinsnamen");
    t->turniersystem.set_formal("[(8,9,10,11,12)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    const Runde* rd = t->get_runde(0);
    EXPECT_TRUE(rd);
    for (int g = 0; rd && g < rd->anz_gruppen(); ++g) {
        const Gruppe& gruppe = rd->Gruppen[static_cast<std::size_t>(g)];
        for (int p = 0; p < gruppe.groesse(); ++p) {
            const int team = gruppe.Teamindex[static_cast<std::size_t>(p)];
            EXPECT_GE(team, 0);
            if (team >= 0) t->teams[static_cast<std::size_t>(team)].set_name(namen[static_cast<std::size_t>(p) % namen.size()]);
        }
    }
    return nur_ergebnismatrix(std::move(t), kleine_schrift);
}

// Clubs that share "TSV", "SV", "VC", "TuS", "SC" or "1. FC" and the first
// letters of their town, and one a start of another ("1. FC Sand").
const std::vector<std::string> VEREINE = {
    "TSV Neustadt", "TSV Neuburg", "SV Blau-Wei\xDF West", "SV Blau-Wei\xDF Nord", "VC Olympia Berlin",
    "VC Olympia Bonn", "1. FC Sand", "1. FC Sandhausen", "TuS Neuenkirchen", "TuS Neunkirchen", "SC Oberhausen",
    "SC Oberursel"};
// Names that differ only in a number inside them.
const std::vector<std::string> NUMMERN = {
    "Team 1 Nord", "Team 10 Nord", "Team 2 Nord", "Team 12 Nord", "Team 11 Nord", "Team 3 Nord",
    "VfB 1 S\xFC" "d", "VfB 11 S\xFC" "d", "SG 2000 Mitte", "SG 2010 Mitte", "Team 20 Nord", "Team 21 Nord"};
// Names that agree at both ends and differ only in the middle.
const std::vector<std::string> MITTEN = {
    "Beachclub Sonnenschein Nord", "Beachclub Sommerwind Nord", "Beachclub Strandgut Nord",
    "Beachclub Seestern Nord", "TV Bad Homburg Ost", "TV Bad Hersfeld Ost", "SC Gr\xFCn-Wei\xDF Ost",
    "SC Gr\xFCn-Gelb Ost", "Die wilden Baggerer", "Die schnellen Baggerer", "Sand 1 Team", "Sand 11 Team"};

// Long names that agree at both ends, as long as the team dialog takes them.
const std::vector<std::string> LANGE_MITTEN = {
    "Beachvolleyballclub Sonnenschein Nordost", "Beachvolleyballclub Seestern Nordost",
    "Beachvolleyballclub Sommerwind Nordost", "Beachvolleyballclub Sommerschein Nordost",
    "Volleyballfreunde Bad Homburg Ost", "Volleyballfreunde Bad Hersfeld Ost",
    "Sportgemeinschaft Gr\xFCn-Wei\xDF Ost", "Sportgemeinschaft Gr\xFCn-Gelb Ost",
    "Die ganz wilden Baggerer vom See", "Die ganz schnellen Baggerer vom See",
    "Sandkastenfreunde Team 1 Nordstrand", "Sandkastenfreunde Team 11 Nordstrand"};
// Long club names (37 to 40 bytes) with numbers inside, six of them
// beginning with "Volleyball", some alike but for a number or a word.
const std::vector<std::string> LANGE_NUMMERN = {
    "Volleyballgemeinschaft 1 Sonnenhang S\xFC" "d", "Volleyballgemeinschaft 1 Sonnenberg S\xFC" "d",
    "Volleyballfreunde 2 Sonnenhang Nordost", "Volleyballgemeinschaft 12 Sonnenberg S\xFC" "d",
    "Volleyballclub 1 Oberkirchberg am See", "Volleyballclub 11 Oberkirchberg am See",
    "2. Beachvolleyballclub Oberkirchberg 1", "2. Beachvolleyballclub Oberkirchberg 11",
    "1. Beachvolleyballclub Unterkirchberg 2", "Sportgemeinschaft 1 Blau-Wei\xDF Neustadt",
    "Sportgemeinschaft 10 Blau-Wei\xDF Neustadt", "Sportgemeinschaft 1 Blau-Gelb Neustadt 2"};
// The numbered teams of one club, the number in the middle of the name.
std::vector<std::string> vereinsteams()
{
    std::vector<std::string> namen;
    for (int i = 1; i <= 12; ++i) namen.push_back("TSV Jahn " + std::to_string(i) + " Gie\xDF" "en");
    return namen;
}

// Club names put together from the kinds of club and the towns of many
// German clubs, in an order no one picked.
std::vector<std::string> vereine_gemischt(std::uint32_t saat)
{
    const char* arten[] = {"TSV", "SV", "VC", "TuS", "SC", "1. FC", "VfB", "SG", "TV", "DJK", "FC", "VfL"};
    const char* orte[] = {"Neustadt", "Neuburg", "Neukirchen", "Neuenkirchen", "Neuhaus", "Neuhausen",
                          "Bad Homburg", "Bad Hersfeld", "Oberhausen", "Oberursel", "Sand", "Sandhausen",
                          "Blau-Wei\xDF Nord", "Blau-Wei\xDF West", "Rot-Wei\xDF S\xFC" "d", "Gr\xFCn-Wei\xDF 09",
                          "Eintracht 1", "Eintracht 11"};
    std::vector<std::string> namen;
    while (namen.size() < 12) {
        saat = saat * 1103515245u + 12345u;
        const std::string name = std::string(arten[(saat >> 8) % std::size(arten)]) + " " + orte[(saat >> 20) % std::size(orte)];
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
    }
    return namen;
}

// Names of clubs' teams, some with a number of up to three digits at
// their end, some only a number and "er", drawn from a seed.
std::unique_ptr<Turnier> mit_vereinsnamen(std::unique_ptr<Turnier> t, std::uint32_t saat)
{
    const char* arten[] = {"TSV", "SV", "VC", "TuS", "SC", "1. FC", "VfB", "Team", "TV", "DJK", "FC", "Die"};
    const char* orte[] = {"Neustadt", "Ost", "Nord", "Sand", "Bad Homburg", "Oberursel", "Blau-Wei\xDF", "Ulm",
                          "Gera", "Hof"};
    const auto naechste = [&saat] {
        saat = saat * 1103515245u + 12345u;
        return saat;
    };
    for (int i = 0; i < t->AnzTeams; ++i) {
        const std::uint32_t a = naechste();
        std::string name = std::string(arten[(a >> 8) % std::size(arten)]) + " " + orte[(a >> 16) % std::size(orte)];
        const std::uint32_t b = naechste();
        if ((b >> 10) % 3 == 0) name += " " + std::to_string((b >> 14) % 120);
        if ((b >> 20) % 4 == 0) name = std::to_string((b >> 12) % 99) + "er";
        t->teams[static_cast<std::size_t>(i)].set_name(name);
    }
    return t;
}

// Team names as a beach day has them, of 4 to 30 characters.
const std::vector<std::string> STRANDTEAMS = {
    "SV Blau-Wei\xDF Ost", "TSV Gr\xFCnwald", "Die Baggerf\xFC" "chse", "VC M\xF6we", "Sandhasen",
    "Pritschen-Paradies Oberkirchberg", "Team \xD6sterreich-S\xFC" "d", "Netzroller", "Aufschlagasse", "Block 7",
    "Die Unbezwingbaren Sandm\xE4nner", "Lehrerteam", "Schmetterlinge", "TuS \xC4rger", "Hechtbagger",
    "Flotte B\xE4lle", "Die Zwei", "Ballbarone", "Sandfl\xF6he", "Die Pritschenprofis", "Baggerseeteam",
    "Netzh\xFCpfer", "Strandl\xE4ufer", "Beachb\xE4ren", "Sonnenanbeter", "Volleyv\xF6gel", "Die Angreifer",
    "Blockmonster", "Sandst\xFCrmer", "Lobk\xFCnstler", "Smash Brothers", "D\xFCnenk\xF6nige",
    "Die Abwehrspezialisten", "Sandkastenhelden", "Wellenreiter"};

// One group of n teams (at most 35) with every game played in the set
// mode, each set 25 to 10 to 24.
std::unique_ptr<Turnier> gruppe_gespielt(int n, Satzmodus modus)
{
    auto t = leeres_turnier(MODUS_STANDARD, n, 10, "Rundenturnier");
    for (int i = 0; i < n; ++i)
        t->teams[static_cast<std::size_t>(i)].set_name(STRANDTEAMS[static_cast<std::size_t>(i)]);
    t->turniersystem.set_formal("[(" + std::to_string(n) + ")]");
    t->spielparameter[0].set_satzmodus(modus);
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    int k = 0;
    jedes_spiel(*t, 0, [&](RuEint& z, int) {
        for (int s = 0; s < t->get_max_saetze(0); ++s) {
            z.SatzH[static_cast<std::size_t>(s)] = 25;
            z.SatzV[static_cast<std::size_t>(s)] = 10 + k++ % 15;
        }
    });
    return t;
}

// Only the schedules of every round, in the layout's sizes or all in the
// small font.
void nur_spielplaene(Turnier& t, bool kleine_schrift)
{
    Druckparameter& dp = t.druckparameter;
    for (auto& r : dp.runden) r.Flags = DRR_SPIELPLAN;
    dp.Flags = 0;
    dp.DP_Small_Font = kleine_schrift ? 1 : 0;
}

// 52 players on 13 courts, every round played.
std::unique_ptr<Turnier> paare_52(bool kleine_schrift)
{
    auto t = druckfall_lesen("pair-52.qel");
    nur_spielplaene(*t, kleine_schrift);
    return t;
}

// The largest pair tournament, 176 players on 44 courts, every round
// planned in advance; the first players named as those of the file above,
// long names and umlauts among them, the others "Team 25" to "Team 176".
std::unique_ptr<Turnier> paare_176(bool kleine_schrift)
{
    auto t = leeres_turnier(MODUS_KOTB, 176, 44);
    const auto vorlage = druckfall_lesen("pair-52.qel");
    for (std::size_t i = 0; i < 24; ++i) t->teams[i].set_name(vorlage->teams[i].get_name());
    t = vorab_geplant(std::move(t));
    nur_spielplaene(*t, kleine_schrift);
    return t;
}

// Only the team time plans of the first round.
std::unique_ptr<Turnier> nur_teamzeitplaene(std::unique_ptr<Turnier> t)
{
    t = nur_drucken(std::move(t), DRR_ZEITPLAENE);
    t->druckparameter.runden[0].DP_IndTeamPlan = -1;
    return t;
}

// The team time plans of one group of n teams on the courts, every team
// playing every other: a plan of many slots.
std::unique_ptr<Turnier> eine_gruppe(int n, int felder, int termine)
{
    auto t = leeres_turnier(MODUS_STANDARD, n, felder);
    t->turniersystem.set_formal("[(" + std::to_string(n) + ")]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->schiedsgerichte_bestimmen(0), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].anz_termine(), termine);
    return nur_teamzeitplaene(std::move(t));
}

// 105 slots, more than a page across holds: only the first team's plan.
std::unique_ptr<Turnier> plan_ueber_eine_seite()
{
    auto t = eine_gruppe(15, 1, 105);
    t->druckparameter.runden[0].DP_IndTeamPlan = 0;
    return t;
}

// Only the given printouts of every round.
void nur_runden_drucken(Turnier& t, int flags)
{
    Druckparameter& dp = t.druckparameter;
    for (auto& runde : dp.runden) runde.Flags = flags;
    dp.Flags = 0;
}

// 144 players of a pair tournament, every round played, with the
// standings of each round: places of three digits.
std::unique_ptr<Turnier> paare_144()
{
    auto t = druckfall_lesen("pair-144.qel");
    nur_runden_drucken(*t, DRR_TABELLEN);
    return t;
}

// Standard groups by the formula, with only the given printouts.
std::unique_ptr<Turnier> gruppen_mit_drucken(int teams, int felder, const char* formal, int flags)
{
    auto t = leeres_turnier(MODUS_STANDARD, teams, felder, "Hallenturnier am Baggersee");
    t->turniersystem.set_formal(formal);
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    nur_runden_drucken(*t, flags);
    return t;
}

// One group of 22 teams, every game played to two winning sets, with its
// standings showing the plus points and the sets besides the points, balls
// and difference, always two tables a row: points and sets of two digits,
// balls of four, in half the width.
std::unique_ptr<Turnier> gruppe_22_mit_saetzen()
{
    auto t = gruppen_mit_drucken(22, 11, "[(22)]", DRR_TABELLEN);
    t->spielparameter[0].set_satzmodus(Satzmodus::zwei_gewinnsaetze);
    int k = 0;
    jedes_spiel(*t, 0, [&](RuEint& z, int) {
        if (k % 3 == 0)
            saetze(z, {{25, 20}, {18, 25}, {15, 11}});
        else if (k % 3 == 1)
            saetze(z, {{21, 25}, {23, 25}});
        else
            saetze(z, {{25, 19 + k % 5}, {25, 10}});
        ++k;
    });
    EXPECT_GT(k, 0);
    t->Wird_ausgewertet = 1;
    Druckparameter& dp = t->druckparameter;
    dp.DP_Tab_Pluspunkte = 1;
    dp.DP_Tab_Saetze = 1;
    dp.DP_Tab_Immer2SP = 1;
    return t;
}

// Only the final standings, or only the first round's results list, which
// depend on neither the time plans' size nor the schedule's.
std::unique_ptr<Turnier> nur_endstand(std::unique_ptr<Turnier> t) { return nur_drucken(std::move(t), 0, DRG_ENDSTAND); }

std::unique_ptr<Turnier> nur_ergebnisliste(std::unique_ptr<Turnier> t)
{
    return nur_drucken(std::move(t), DRR_ERGEBNISLISTE);
}

// Two groups of 35 with every game played: 1,190 games, whose names carry
// dots and descenders.
std::unique_ptr<Turnier> zwei_gruppen_von_35()
{
    auto t = leeres_turnier(MODUS_STANDARD, 70, 20, "Zwei Gruppen");
    for (int i = 0; i < t->AnzTeams; ++i)
        t->teams[static_cast<std::size_t>(i)].set_name("SG \xD6hringen " + std::to_string(i + 1));
    t->turniersystem.set_formal("[(35,35)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    int k = 0;
    jedes_spiel(*t, 0, [&](RuEint& z, int) {
        saetze(z, {{25, 10 + k % 14}, {19 + k % 7, 25}});
        ++k;
    });
    EXPECT_EQ(k, 1190);
    return nur_ergebnisliste(std::move(t));
}

// The largest double-out, 24 teams, played to the end.
std::unique_ptr<Turnier> doppel_ko_24()
{
    auto t = leeres_turnier(MODUS_DOUBLE_OUT, 24, 6);
    namen_von_gruppen_176(*t);
    return doppel_ko_gespielt(std::move(t));
}

// The largest Swiss system, 176 teams on 44 courts, its first round
// played: the standings, the results list, the team time plans and the
// schedule of the round, and the final standings.
std::unique_ptr<Turnier> schweizer_176()
{
    return nur_drucken(erste_runde_gespielt(MODUS_SCHWEIZER_SYSTEM, 176, 44),
                       DRR_TABELLEN | DRR_ERGEBNISLISTE | DRR_ZEITPLAENE | DRR_SPIELPLAN, DRG_ENDSTAND);
}

// The same printouts in the small font.
std::unique_ptr<Turnier> in_kleiner_schrift(std::unique_ptr<Turnier> t)
{
    t->druckparameter.DP_Small_Font = 1;
    return t;
}

// 176 teams in groups of 12, round 1 played: the printouts of the round
// that the time plans' and the schedule's sizes leave alone.
std::unique_ptr<Turnier> gruppen_von_12_176(bool kleine_schrift)
{
    auto t = nur_drucken(druckfall_lesen("final-standings-176.qel"),
                         DRR_GRUPPENEINTEILUNG | DRR_TABELLEN | DRR_ERGEBNISMATRIX, DRG_TURNIERMODUS);
    t->druckparameter.DP_Small_Font = kleine_schrift ? 1 : 0;
    return t;
}

// A club's numbered teams, by place in each group of 3, 4, 6 and 12: the
// number inside a long name, the only thing that tells them apart.
std::unique_ptr<Turnier> lange_vereinsteams(bool kleine_schrift)
{
    auto t = gruppen_mit_drucken(25, 10, "[(3,4,6,12)]", DRR_ERGEBNISMATRIX);
    const Runde& rd = t->runden[0];
    for (int g = 0; g < rd.anz_gruppen(); ++g)
        for (int p = 0; p < rd.Gruppen[static_cast<std::size_t>(g)].groesse(); ++p)
            t->teams[static_cast<std::size_t>(rd.Gruppen[static_cast<std::size_t>(g)].Teamindex[static_cast<std::size_t>(p)])]
                .set_name("Beachvolleyballclub " + std::to_string(p + 1) + " Sonnenstrand Nord");
    return nur_ergebnismatrix(std::move(t), kleine_schrift);
}

// A group of 4 whose labels the text rule reads alike, as wide as each
// other but for the few units by which the font draws "11" narrower.
std::unique_ptr<Turnier> vereinsteams_zu_4()
{
    auto t = gruppen_mit_drucken(4, 2, "[(4)]", DRR_ERGEBNISMATRIX);
    const char* namen[] = {"TSV Jahn 11 Gie\xDF" "en", "TSV Jahn 12 Gie\xDF" "en", "TSV Jahn 13 Gie\xDF" "en",
                           "TSV Jahn 21 Gie\xDF" "en"};
    for (int p = 0; p < 4; ++p)
        t->teams[static_cast<std::size_t>(t->runden[0].Gruppen[0].Teamindex[static_cast<std::size_t>(p)])].set_name(namen[p]);
    return nur_ergebnismatrix(std::move(t), false);
}

// n teams in groups of 4, the first round played, with only its result
// matrices to print.
std::unique_ptr<Turnier> gruppen_von_4_gespielt(int n)
{
    auto t = gruppen_mit_drucken(n, 20, ("[(" + std::to_string(n / 4) + "x4)]").c_str(), DRR_ERGEBNISMATRIX);
    runde_spielen(*t, 0);
    return nur_ergebnismatrix(std::move(t), false);
}

// Three groups of 12 of clubs of one town told apart by a colour, a number
// or a district ("VC Sankt Augustin-Menden Mixed", "VC Sankt
// Augustin-M\xFClldorf Mixed"), on as many courts, only the schedules to
// print, in the small font, with or without the referees: names with
// descenders in cells as low as the small font makes them across.
std::unique_ptr<Turnier> vereine_einer_stadt(int felder, bool schiedsrichter)
{
    const char* const vereine[] = {"SG Blau-Wei\xDF Altena",      "SG Rot-Wei\xDF Altena",
                                   "SG Blau-Wei\xDF Altenau",     "VC Sankt Augustin-Menden",
                                   "VC Sankt Augustin-M\xFClldorf", "TuS Gr\xFCn-Gelb Hagen"};
    const char* const teams[] = {" 1. Herren", " 2. Herren", " Mixed", " 1. Damen", " 2. Damen", " Damen"};
    auto t = leeres_turnier(MODUS_STANDARD, 36, felder, "Stadtmeisterschaft");
    for (std::size_t i = 0; i < 36; ++i) t->teams[i].set_name(std::string(vereine[i % 6]) + teams[i / 6]);
    t->turniersystem.set_formal("[(12,12,12)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    nur_spielplaene(*t, true);
    t->druckparameter.DP_SR_anzeigen = schiedsrichter ? 1 : 0;
    return t;
}

const Turnierfall TURNIERE[] = {
    {"schedule-quarter", [] { return druckfall_lesen("schedule-quarter.qel"); }},
    {"player-plan-quarter", [] { return druckfall_lesen("player-plan-quarter.qel"); }},
    {"langes Feldwort", langes_feldwort},
    {"zwei Hallen", zwei_hallen},
    {"Paare vorab", paare_vorab},
    {"Double-out", doppel_ko},
    {"pair-sheet-long-court", paarboegen_langes_feldwort},
    {"zwei Hallen, lange Feldnamen", zwei_hallen_lange_felder},
    {"Double-out 5 Teams", doppel_ko_5},
    {"matrix-heads-across", matrixkoepfe},
    {"24 Teams in Gruppen von 8", gruppen_von_8},
    {"Titel mit Jahreszahl", titel_mit_jahr},
    {"matrix-heads-clubs", vereine_gleichen_anfangs},
    {"Vereine gleichen Anfangs", [] { return namensatz(VEREINE, false); }},
    {"Zahlen im Namen", [] { return namensatz(NUMMERN, false); }},
    {"Gleiche Enden", [] { return namensatz(MITTEN, false); }},
    {"Vereine gemischt", [] { return namensatz(vereine_gemischt(2026), false); }},
    {"Vereine gemischt, kleine Schrift", [] { return namensatz(vereine_gemischt(1958), true); }},
    {"group-of-18", [] { return nur_ergebnismatrix(druckfall_lesen("group-of-18.qel"), false); }, true},
    {"Gruppe zu 35",
     [] { return nur_ergebnismatrix(gruppe_gespielt(35, Satzmodus::zwei_saetze_getrennt), false); }, true},
    {"Gruppe zu 35, drei Saetze, kleine Schrift",
     [] { return nur_ergebnismatrix(gruppe_gespielt(35, Satzmodus::zwei_gewinnsaetze), true); }, true},
    {"Gruppe zu 22, fuenf Saetze",
     [] { return nur_ergebnismatrix(gruppe_gespielt(22, Satzmodus::drei_gewinnsaetze), false); }, true},
    {"pair-52, Spielplan", [] { return paare_52(false); }},
    {"pair-52, Spielplan, kleine Schrift", [] { return paare_52(true); }},
    {"176 Spieler, Spielplan", [] { return paare_176(false); }},
    {"176 Spieler, Spielplan, kleine Schrift", [] { return paare_176(true); }},
    {"team-plans-36-slots", [] { return nur_teamzeitplaene(druckfall_lesen("team-plans-36-slots.qel")); }},
    {"12 Teams auf 2 Feldern", [] { return eine_gruppe(12, 2, 33); }},
    {"105 Termine", plan_ueber_eine_seite},
    {"Lange Namen, gleiche Enden", [] { return namensatz(LANGE_MITTEN, false); }, false, 8},
    {"Lange Namen, gleiche Enden, kleine Schrift", [] { return namensatz(LANGE_MITTEN, true); }, false, 8},
    {"Vereinsteams mit Nummer", [] { return namensatz(vereinsteams(), false); }},
    {"pair-144", paare_144, true},
    {"Gruppe von 22 mit Saetzen", gruppe_22_mit_saetzen, true},
    // Two groups of 35, the largest the program makes.
    {"Zwei Gruppen von 35", [] { return gruppen_mit_drucken(70, 20, "[(35,35)]", DRR_TABELLEN | DRR_GRUPPENEINTEILUNG); },
     true},
    {"final-standings-176", [] { return nur_endstand(druckfall_lesen("final-standings-176.qel")); }, true},
    {"final-standings-176, Ergebnisliste", [] { return nur_ergebnisliste(druckfall_lesen("final-standings-176.qel")); },
     true},
    {"Zwei Gruppen von 35, Ergebnisliste", zwei_gruppen_von_35, true},
    {"Double-out 24", doppel_ko_24},
    {"Schweizer 176", schweizer_176},
    {"176 Teams in Gruppen von 12", [] { return gruppen_von_12_176(false); }, true},
    {"176 Teams in Gruppen von 12, kleine Schrift", [] { return gruppen_von_12_176(true); }, true},
    {"Gruppe zu 35, Team 1 bis 35",
     [] {
         auto t = nur_ergebnismatrix(gruppe_gespielt(35, Satzmodus::zwei_saetze_getrennt), false);
         for (int i = 0; i < 35; ++i) t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
         return t;
     },
     true},
    // 44 groups of 4 on 50 courts: a quarter page across holds 12 of them.
    {"groups-of-4-176, Spielplan", [] { return nur_drucken(druckfall_lesen("groups-of-4-176.qel"), DRR_SPIELPLAN); }},
    {"Schweizer 176, kleine Schrift", [] { return in_kleiner_schrift(schweizer_176()); }},
    {"Double-out 24, kleine Schrift", [] { return in_kleiner_schrift(doppel_ko_24()); }},
    {"Gruppe zu 35, Vereinsnamen",
     [] { return mit_vereinsnamen(nur_ergebnismatrix(gruppe_gespielt(35, Satzmodus::zwei_saetze_getrennt), false), 7); },
     true},
    {"Gruppe zu 35, Vereinsnamen, drei Saetze, kleine Schrift",
     [] { return mit_vereinsnamen(nur_ergebnismatrix(gruppe_gespielt(35, Satzmodus::zwei_gewinnsaetze), true), 11); },
     true},
    // Final standings of 144 to 176 teams, whose rows across lie close.
    {"final-standings-160", [] { return nur_endstand(druckfall_lesen("final-standings-160.qel")); }, true},
    {"final-standings-160, kleine Schrift",
     [] { return in_kleiner_schrift(nur_endstand(druckfall_lesen("final-standings-160.qel"))); }, true},
    {"final-standings-176, kleine Schrift",
     [] { return in_kleiner_schrift(nur_endstand(druckfall_lesen("final-standings-176.qel"))); }, true},
    // 44 groups of 4 played, their scores in cells a sliver narrower than
    // the scores in the score font.
    {"groups-of-4-176, Ergebnismatrix",
     [] { return nur_ergebnismatrix(druckfall_lesen("groups-of-4-176.qel"), false); }, true},
    // Long names of a club's numbered teams, the number inside (39 and 40
    // bytes), in groups of 12 (whose matrices take the small font anyway),
    // and in groups of 3 to 12: labels that keep their numbers.
    {"labels-club-numbers", [] { return nur_ergebnismatrix(druckfall_lesen("labels-club-numbers.qel"), false); }, true},
    {"Lange Vereinsteams mit Nummer", [] { return lange_vereinsteams(false); }, true},
    {"Lange Vereinsteams mit Nummer, kleine Schrift", [] { return lange_vereinsteams(true); }, true},
    {"Vereinsteams in einer Gruppe zu 4", vereinsteams_zu_4, true},
    {"game-boxes-long-names", [] { return druckfall_lesen("game-boxes-long-names.qel"); }},
    // Six groups of 28 of names that begin with another of the group ("VC
    // Nordheim", "VC Nordheim II"), each matrix upright in two shares of
    // half its columns: a head reads apart from the teams of the other
    // share too.
    {"heads-split-pages-28", [] { return nur_ergebnismatrix(druckfall_lesen("heads-split-pages-28.qel"), false); },
     true},
    // Two groups of 24, the second of names that differ only in a number
    // after their first word: the heads keep it.
    {"heads-numbered-24", [] { return nur_ergebnismatrix(druckfall_lesen("heads-numbered-24.qel"), false); }, true},
    {"Lange Namen mit Nummern", [] { return namensatz(LANGE_NUMMERN, false); }, true},
    {"100 Teams in Gruppen von 4, Ergebnismatrix", [] { return gruppen_von_4_gespielt(100); }, true},
    // Clubs whose names differ in a colour or a district only ("SV
    // Blau-Wei\xDF Oberhausen", "SV Rot-Wei\xDF Oberhausen", "VC Phoenix
    // Duisburg-Hamborn"): their receipts, as the file chooses them.
    {"receipts-alike-clubs", [] { return druckfall_lesen("receipts-alike-clubs.qel"); }, true},
    // Names of 32 to 40 characters, a club's teams told apart by their
    // end ("... 1. Herren", "... 2. Herren"), printed as the file is set.
    {"long-club-names", [] { return druckfall_lesen("long-club-names.qel"); }, false, 2},
    // Beach score sheets of pairs' names of 38 to 40 characters.
    {"beach-long-names", [] { return druckfall_lesen("beach-long-names.qel"); }, true},
    // A double-out of 20 teams in a bracket of 24, not begun: as the file
    // is set, and with every printout chosen, the receipts among them.
    {"double-out-before-start", [] { return druckfall_lesen("double-out-before-start.qel"); }},
    {"double-out-before-start, alles",
     [] {
         auto t = druckfall_lesen("double-out-before-start.qel");
         alles_waehlen(*t);
         return t;
     }},
    // 38 clubs' teams of 29 to 40 characters, hyphenated towns and a club's
    // numbered teams in one group ("TV Jahn Rotenburg/W\xFCmme 1. Mannschaft"
    // and "... 2. Mannschaft"), printed as the file is set.
    {"club-teams-38", [] { return druckfall_lesen("club-teams-38.qel"); }},
    // 164 players of a pair tournament, 3 a side, in seven rounds: the
    // standings across as the file is set.
    {"pair-164-standings-across", [] { return druckfall_lesen("pair-164-standings-across.qel"); }},
    // Clubs of one town in the small font across, their schedules' cells
    // as low as the layouts make them: the lower name's descenders, and the
    // referee's, keep clear of the line under the cell.
    {"Vereine einer Stadt, kleine Schrift", [] { return vereine_einer_stadt(6, false); }},
    {"Vereine einer Stadt, Schiedsgericht, kleine Schrift", [] { return vereine_einer_stadt(5, true); }},
};

// -1: as the tournament holds it.
struct Layout {
    bool quer;
    int zeitplan;  // the time-plan size's text id
    int spielplan_gross;
};

std::string name(const Layout& l)
{
    std::string n = l.quer ? "quer" : "hoch";
    n += l.zeitplan == txt::ZEITPLAN_1_SEITE         ? " Zeitplan 1"
         : l.zeitplan == txt::ZEITPLAN_HALBE_SEITE   ? " Zeitplan 1/2"
         : l.zeitplan == txt::ZEITPLAN_VIERTEL_SEITE ? " Zeitplan 1/4"
         : l.zeitplan == txt::ZEITPLAN_AUTOMATISCH   ? " Zeitplan auto"
                                                     : " Zeitplan wie gespeichert";
    return n + " Spielplan " + (l.spielplan_gross < 0 ? "wie gespeichert" : std::to_string(l.spielplan_gross));
}

std::vector<Layout> alle_layouts(bool nur_hoch_und_quer)
{
    std::vector<Layout> l;
    for (bool quer : {false, true}) {
        if (nur_hoch_und_quer) {
            l.push_back({quer, -1, -1});
            continue;
        }
        for (int z : {-1, txt::ZEITPLAN_1_SEITE, txt::ZEITPLAN_HALBE_SEITE, txt::ZEITPLAN_VIERTEL_SEITE,
                      txt::ZEITPLAN_AUTOMATISCH})
            for (int g : {-1, 0, 50, 100}) l.push_back({quer, z, g});
    }
    return l;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

std::string zitat(const std::string& s) { return "\"" + s + "\""; }

// Where the numbers stand that tell one text of a page from the next, as
// their first byte and length: a court's after the court word, a round's, a
// game's, the parts of a time or a score, the number that ends each name of
// a list, such as a player's opponents, and the amounts before the currency
// of a receipt, which says how much.
std::vector<std::pair<std::size_t, std::size_t>> kennzahlen(const std::string& s, const Turnier& t, int art)
{
    std::vector<std::pair<std::size_t, std::size_t>> k;
    // The run of digits that ends before e.
    const auto davor = [&](std::size_t e) {
        std::size_t a = e;
        while (a > 0 && ziffer(s[a - 1])) --a;
        if (a < e) k.emplace_back(a, e - a);
    };
    // The run of digits that starts at a.
    const auto ab = [&](std::size_t a) {
        std::size_t e = a;
        while (e < s.size() && ziffer(s[e])) ++e;
        if (a < e) k.emplace_back(a, e - a);
    };
    if (art == PI_QUITTUNG_STARTGELD || art == PI_QUITTUNG_KAUTIONRUECKGABE) {
        const std::string waehrung = " " + t.get_quittung_waehrung();
        for (std::size_t p = s.find(waehrung); p != std::string::npos; p = s.find(waehrung, p + 1)) davor(p);
    }
    if (s.find(", ") != std::string::npos)
        for (std::size_t a = 0; a < s.size();) {
            const std::size_t e = std::min(s.find(", ", a), s.size());
            davor(e);
            a = e + 2;
        }
    const auto nach = [&](const std::string& wort) {
        for (std::size_t p = s.find(wort); p != std::string::npos; p = s.find(wort, p + 1)) ab(p + wort.size());
    };
    const std::string feldwort(text_von(t.Feldname));
    if (!feldwort.empty()) nach(feldwort + " ");
    nach("Runde ");
    nach("Rd ");
    nach("Spiel ");
    nach("#");
    for (std::size_t i = 1; i + 2 < s.size(); ++i)
        if (s[i] == ':' && ziffer(s[i - 1]) && ziffer(s[i + 1]) && ziffer(s[i + 2])) {
            davor(i);
            k.emplace_back(i + 1, 2);
        }
    return k;
}

// What a text shortened to its first and last bytes with "..." between them
// lost that it must keep: a number that tells it apart, which is not whole
// in either part kept, or a number cut into a shorter one, which reads as
// another.
std::string verlorene_zahl(const std::string& original, const std::string& text, const Turnier& t, int art)
{
    const std::size_t p = text.find("...");
    if (p == std::string::npos) return {};
    const std::size_t ende = text.size() - p - 3;
    for (const auto& [a, n] : kennzahlen(original, t, art))
        if (a + n > p && a < original.size() - ende) return original.substr(a, n);
    if (p > 0 && ziffer(text[p - 1]) && ziffer(original[p])) return text.substr(0, p);
    if (ende > 0 && ziffer(text[p + 3]) && ziffer(original[original.size() - ende - 1])) return text.substr(p + 3);
    return {};
}

// A part of a title composed with " / " that is shortened to a stub of both
// its ends, such as "B...5" for "Beach-Cup J\xFClich 2025": the stub reads as
// nothing, and a digit kept of its end as a number of the title's own.
std::string stummel(const std::string& text)
{
    if (text.find(" / ") == std::string::npos) return {};
    for (std::size_t a = 0; a <= text.size();) {
        const std::size_t e = std::min(text.find(" / ", a), text.size());
        const std::string teil = text.substr(a, e - a);
        const std::size_t p = teil.find("...");
        if (p != std::string::npos && p > 0 && p < 3 && teil.size() - p - 3 < 3) return teil;
        a = e + 3;
    }
    return {};
}

// The row labels and column heads of every result matrix an item drew on
// the page, each with the name of its place: the painter draws each place's
// label in the name column, left-aligned, and its head right after it. A
// label or head stands for its name where it shows characters of it in
// their order, with "..." where some are left out, and keeps each number
// whole or leaves it out whole; no two of a matrix read alike.
std::vector<std::string> matrixkoepfe_pruefen(const Turnier& t, const printinfo_liste& liste,
                                              const std::vector<Messflaeche::Text>& texte,
                                              const std::vector<int>& items)
{
    std::vector<std::string> fehler;
    // Each head or label stands for its name, and for no other name of its
    // matrix (alle: every team of the group, where a share of the matrix
    // draws only some of them, whose reader has the others on the next
    // page): those of different names differ.
    const auto pruefen = [&](const std::vector<std::string>& namen, const std::vector<std::string>& k,
                             const std::string& was, const std::vector<std::string>& alle) {
        for (std::size_t x = 0; x < namen.size() && x < k.size(); ++x) {
            if (!kurzform_von(k[x], namen[x]))
                fehler.push_back("a " + was + " that is not its name's: " + zitat(k[x]) + " for " + zitat(namen[x]));
            for (std::size_t y = x + 1; y < namen.size() && y < k.size(); ++y)
                if (namen[x] != namen[y] && k[x] == k[y])
                    fehler.push_back(was + "s alike: " + zitat(namen[x]) + " and " + zitat(namen[y]) + " both as " +
                                     zitat(k[x]));
            if (k[x] == namen[x]) continue;
            for (const std::string& anderer : alle)
                if (anderer != namen[x] && steht_fuer(k[x], anderer))
                    fehler.push_back("a " + was + " that stands for two names: " + zitat(k[x]) + " for " +
                                     zitat(namen[x]) + " and " + zitat(anderer));
        }
    };
    const auto gruppe = [&](int runde, int g, int n) {
        std::vector<std::string> namen;
        for (int i = 0; i < n; ++i) namen.push_back(t.get_teamname_gruppenplatz(runde, g, i));
        return namen;
    };
    std::map<int, std::vector<std::size_t>> je_item;
    for (std::size_t i = 0; i < texte.size(); ++i) je_item[items[i]].push_back(i);
    for (const auto& [index, nummern] : je_item) {
        const printinfo& item = liste.items[static_cast<std::size_t>(index)];
        const Runde* rd = t.get_runde(item.Runde);
        if (item.dp != PI_ERGEBNISMATRIX || !t.is_standardturnier() || !rd) continue;
        // A share of a group's matrix spread over pages draws the names of
        // its rows and the heads of its columns, each head after its row's
        // name as far as the rows go, and the rest one after another.
        const int erste = std::max(item.eg, 0);
        const int teams = erste < rd->anz_gruppen()
                              ? std::min(rd->Gruppen[static_cast<std::size_t>(erste)].groesse(), MAX_GRUPPENGROESSE)
                              : 0;
        const Matrixausschnitt ausschnitt = matrixausschnitt(item, teams);
        const int zeilen = ausschnitt.zeile_bis - ausschnitt.zeile_von + 1;
        const int spalten = ausschnitt.spalte_bis - ausschnitt.spalte_von + 1;
        if (item.eg == item.lg && teams >= 2 && (zeilen != teams || spalten != teams)) {
            std::size_t q = 0;
            while (q < nummern.size() && texte[nummern[q]].ausrichtung != Align::Left) ++q;
            std::vector<std::string> namen;
            std::vector<std::string> koepfe;
            std::vector<std::string> zeilennamen;
            std::vector<std::string> labels;
            for (int i = 0; i < std::max(zeilen, spalten) && q < nummern.size(); ++i) {
                if (i < zeilen) {
                    zeilennamen.push_back(t.get_teamname_gruppenplatz(item.Runde, erste, ausschnitt.zeile_von + i));
                    labels.push_back(texte[nummern[q++]].text);
                }
                if (i >= spalten || q >= nummern.size()) continue;
                namen.push_back(t.get_teamname_gruppenplatz(item.Runde, erste, ausschnitt.spalte_von + i));
                koepfe.push_back(texte[nummern[q++]].text);
            }
            if (namen.size() != static_cast<std::size_t>(spalten))
                fehler.push_back("the heads of a share of a matrix not found");
            const std::vector<std::string> alle = gruppe(item.Runde, erste, teams);
            pruefen(namen, koepfe, "head", alle);
            pruefen(zeilennamen, labels, "row label", alle);
            continue;
        }
        std::vector<std::pair<std::string, std::string>> paare;  // the drawn name and the head after it
        for (std::size_t j = 0; j + 1 < nummern.size(); ++j)
            if (texte[nummern[j]].ausrichtung == Align::Left) paare.emplace_back(texte[nummern[j]].text, texte[nummern[j + 1]].text);
        std::size_t naechstes = 0;
        for (int g = std::max(item.eg, 0); g <= std::min(item.lg, rd->anz_gruppen() - 1); ++g) {
            const int n = std::min(rd->Gruppen[static_cast<std::size_t>(g)].groesse(), MAX_GRUPPENGROESSE);
            if (n < 2) continue;
            std::vector<std::string> namen;
            std::vector<std::string> zeilen;
            std::vector<std::string> koepfe;
            for (int i = 0; i < n && naechstes < paare.size(); ++i, ++naechstes) {
                namen.push_back(t.get_teamname_gruppenplatz(item.Runde, g, i));
                zeilen.push_back(paare[naechstes].first);
                koepfe.push_back(paare[naechstes].second);
            }
            if (namen.size() != static_cast<std::size_t>(n)) {
                fehler.push_back("the heads of group " + std::to_string(g + 1) + " not found");
                break;
            }
            pruefen(namen, koepfe, "head", namen);
            pruefen(namen, zeilen, "row label", namen);
        }
        if (naechstes != paare.size()) fehler.push_back("more names drawn in a matrix than its groups have");
    }
    return fehler;
}

bool leer(const Rect& r) { return r.r <= r.l || r.b <= r.t; }

bool ueberlappen(const Rect& a, const Rect& b)
{
    return std::max(a.l, b.l) < std::min(a.r, b.r) && std::max(a.t, b.t) < std::min(a.b, b.b);
}

// How far the ink reaches past the box on its farthest side, across or down.
int ueberstand_quer(const Rect& tinte, const Rect& box) { return std::max({box.l - tinte.l, tinte.r - box.r, 0}); }
int ueberstand_hoch(const Rect& tinte, const Rect& box) { return std::max({box.t - tinte.t, tinte.b - box.b, 0}); }
int ueberstand(const Rect& tinte, const Rect& box)
{
    return std::max(ueberstand_quer(tinte, box), ueberstand_hoch(tinte, box));
}

// The ink of a text that reaches the paper: cut to its box where the
// surface cuts the line, and always to the clip.
Rect sichtbar(const Messflaeche::Text& a)
{
    const Rect r = Messflaeche::schnitt(a.tinte, a.clip);
    return a.geschnitten ? Messflaeche::schnitt(r, a.box) : r;
}

std::string rechteck(const Rect& r)
{
    return std::to_string(r.l) + "," + std::to_string(r.t) + "-" + std::to_string(r.r) + "," + std::to_string(r.b);
}

// How far a line across or down covers a text's ink, from the ink's nearer
// edge to the line's inner edge (its middle and half its width), in half
// units, where it runs along the ink for more than a few units within the
// clip it was drawn under.
int durchstrich(const Messflaeche::Linie& l, const Rect& tinte, int entlang)
{
    // A line down is one across with x and y swapped.
    const auto gedreht = [](const Rect& r) { return Rect{r.t, r.l, r.b, r.r}; };
    Point a = l.a;
    Point b = l.b;
    Rect t = tinte;
    Rect clip = l.clip;
    if (a.y != b.y) {
        if (a.x != b.x) return 0;
        a = {a.y, a.x};
        b = {b.y, b.x};
        t = gedreht(t);
        clip = gedreht(clip);
    }
    if (a.y < clip.t || a.y > clip.b) return 0;
    const int von = std::max({std::min(a.x, b.x), t.l, clip.l});
    const int bis = std::min({std::max(a.x, b.x), t.r, clip.r});
    if (bis - von <= entlang) return 0;
    const int w = l.breite;
    return std::max(std::min(2 * a.y + w - 2 * t.t, 2 * t.b - 2 * a.y + w), 0);
}

// How near a line comes to a text's ink, from the line's inner edge to the
// ink's nearer edge, in half units, where the line runs along the ink for
// more than a few units within its clip and lies beside it, above or below
// a line across, left or right of one down; none where it does not.
std::optional<int> abstand_zur_linie(const Messflaeche::Linie& l, const Rect& tinte, int entlang)
{
    // A line down is one across with x and y swapped.
    const auto gedreht = [](const Rect& r) { return Rect{r.t, r.l, r.b, r.r}; };
    Point a = l.a;
    Point b = l.b;
    Rect t = tinte;
    Rect clip = l.clip;
    if (a.y != b.y) {
        if (a.x != b.x) return std::nullopt;
        a = {a.y, a.x};
        b = {b.y, b.x};
        t = gedreht(t);
        clip = gedreht(clip);
    }
    if (a.y < clip.t || a.y > clip.b) return std::nullopt;
    const int von = std::max({std::min(a.x, b.x), t.l, clip.l});
    const int bis = std::min({std::max(a.x, b.x), t.r, clip.r});
    if (bis - von <= entlang) return std::nullopt;
    if (2 * a.y <= t.t + t.b) return 2 * t.t - (2 * a.y + l.breite);
    return 2 * a.y - l.breite - 2 * t.b;
}

// The printouts whose rows, header labels and heads keep a gap from every
// line beside them: a capital's bar that lies on a line reads as another
// letter ("Ieam" for "Team"), a figure on the header's line as part of it.
bool haelt_abstand(int art)
{
    return art == PI_ERGEBNISLISTE || art == PI_ENDSTAND || art == PI_TABELLEN ||
           art == PI_GRUPPENERGEBNISSE || art == PI_ERGEBNISMATRIX;
}

// What is found wrong on one page, one line each: a text with no room, one
// whose ink is cut at its box, at the paper's edge or at a clip by more than
// the few units the text rule leaves a text too wide, one shortened so that
// a number it carries is lost or a part of a title to a stub, two texts
// whose ink meets, a text whose ink a line across or down runs into by
// more than those few units, such as a row under its frame, and a row of a
// list whose ink comes no farther from its frame than that.
// The names of the tournament's teams (its players in a pair tournament),
// each once, without the byes, which name nobody.
std::vector<std::string> teamnamen(const Turnier& t)
{
    std::set<std::string> namen;
    for (int i = 0; i < t.AnzTeams && i < MAX_TEAMS; ++i) {
        const Team& team = t.teams[static_cast<std::size_t>(i)];
        if (team.Freilos == 0 && !team.get_name().empty()) namen.insert(std::string(team.get_name()));
    }
    return {namen.begin(), namen.end()};
}

// The teams a shortened text stands for as a reader takes it, with the
// words around a name kept as they stand: "f\xFCr SV ...rhausen" on a
// receipt stands for every "SV ...rhausen" of the tournament, "M\xFCller /
// Sch...dt" for every "Sch...dt", "f\xFCr Voll...1 Herren" for "... 1
// Herren" and "... 11 Herren". A name begins at the text's start or after
// one of the words and marks that join a name to others ("f\xFCr ", " / ",
// " - ", "(", "+", a receipt's "(Unterschrift "), or inside the "..." where
// it hides the end of such words ("(Unterschr...nhang S\xFC" "d)"); it ends
// at the text's end or before one of those; the "..." lies in it, and it
// keeps some of its own characters.
std::vector<std::string> namen_fuer(const std::string& text, const std::vector<std::string>& namen)
{
    const std::size_t erste = text.find("...");
    if (erste == std::string::npos) return {};
    const std::size_t letzte = text.rfind("...");
    static const char* const davor[] = {"f\xFCr ", " / ", " - ", ": ", "(", "+", "/"};
    static const char* const danach[] = {" / ", " - ", ")", " (", "+", "/"};
    // The words before a name (empty: those the text shows, up to where
    // the name begins), and where in the text the name begins.
    std::vector<std::pair<std::string, std::size_t>> anfaenge{{"", 0}};
    for (const char* w : davor)
        for (std::size_t p = text.find(w); p != std::string::npos && p + std::strlen(w) <= erste; p = text.find(w, p + 1))
            anfaenge.emplace_back("", p + std::strlen(w));
    for (const int id : {txt::QUITTUNG_FUER_TEAM, txt::QUITTUNG_UNTERSCHRIFT}) {
        const std::string vorlage = lade_text(id);
        const std::string worte = vorlage.substr(0, vorlage.find("%0"));
        if (worte.size() <= erste && text.starts_with(worte))
            anfaenge.emplace_back("", worte.size());
        else if (worte.size() > erste && worte.starts_with(std::string_view(text).substr(0, erste)))
            anfaenge.emplace_back(worte, erste);
    }
    std::vector<std::size_t> enden{text.size()};
    for (const char* w : danach)
        for (std::size_t p = text.find(w, letzte + 3); p != std::string::npos; p = text.find(w, p + 1)) enden.push_back(p);
    const std::size_t mitte = letzte > erste ? letzte - erste - 3 : 0;
    std::vector<std::string> fuer;
    for (const std::string& name : namen) {
        bool steht = false;
        for (const auto& [worte, a] : anfaenge) {
            if (steht || !name.starts_with(std::string_view(text).substr(a, erste - a))) continue;
            for (const std::size_t e : enden) {
                const std::string_view ende = std::string_view(text).substr(letzte + 3, e - letzte - 3);
                if (erste - a + ende.size() + mitte == 0 || !name.ends_with(ende)) continue;
                const std::string zeile = (worte.empty() ? text.substr(0, a) : worte) + name + text.substr(e);
                if ((steht = steht_fuer(text, zeile))) break;
            }
        }
        if (steht) fuer.push_back(name);
    }
    return fuer;
}

// Whether the ink, a unit less on every side, meets a shape: a black one
// anywhere, an ellipse filled white (a circle drawn around a mark) where
// its outline runs through the ink.
bool ueber_form(const Rect& tinte, const Messflaeche::Form& f)
{
    const Rect innen{tinte.l + 1, tinte.t + 1, tinte.r - 1, tinte.b - 1};
    if (leer(innen) || !ueberlappen(innen, Messflaeche::schnitt(f.box, f.clip))) return false;
    if (!f.ellipse) return f.schwarz;
    const double rx = f.box.breite() / 2.0;
    const double ry = f.box.hoehe() / 2.0;
    if (rx <= 0 || ry <= 0) return false;
    const double cx = f.box.l + rx;
    const double cy = f.box.t + ry;
    const auto mass = [&](double x, double y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry); };
    const double naechstes = mass(std::clamp(cx, double(innen.l), double(innen.r)), std::clamp(cy, double(innen.t), double(innen.b)));
    double fernstes = 0;
    for (const int x : {innen.l, innen.r})
        for (const int y : {innen.t, innen.b}) fernstes = std::max(fernstes, mass(x, y));
    return naechstes < 1 && (f.schwarz || fernstes > 1);
}

// Ink may pass the inner edge of its box, or of a line, by the unit its
// outline's box is rounded out to.
constexpr int TOLERANZ = 1;
// A line runs along a text where it passes more than a few units of it.
constexpr int ENTLANG = 5;

// The header labels of the standings tables on a page ("Name", "Punkte",
// "Buchholz", ...): each drawn as it stands, neither shortened nor cut at
// its box or clip, and its ink clear of the ink of every text beside it
// and of the column lines and the frame's sides: "uchhol" cut out of
// "Buchholz", or "Punkte" running into it, reads as neither. A label of a
// table without a header band has no room and shows nothing.
std::vector<std::string> kopfbeschriftungen_pruefen(const Messflaeche& dc, const std::vector<int>& arten)
{
    static const std::set<std::string> beschriftungen = {
        lade_text(txt::NAME),  lade_text(txt::PUNKTE), lade_text(txt::BUCHHOLZ),
        lade_text(txt::SAETZE), lade_text(txt::BAELLE), lade_text(txt::DIFFERENZ)};
    const std::vector<Messflaeche::Text>& texte = dc.texte;
    std::vector<std::string> fehler;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Messflaeche::Text& a = texte[i];
        if ((arten[i] != PI_TABELLEN && arten[i] != PI_GRUPPENERGEBNISSE) || !beschriftungen.contains(a.original) ||
            leer(a.box) || leer(a.clip) || leer(a.tinte))
            continue;
        const std::string wer = "the header label " + zitat(a.original);
        if (a.text != a.original) fehler.push_back(wer + " shortened to " + zitat(a.text));
        if (ueberstand(a.tinte, a.box) > TOLERANZ || ueberstand(a.tinte, a.clip) > TOLERANZ) {
            fehler.push_back(wer + " cut: " + std::to_string(a.mass.cx) + " wide, its ink " + rechteck(a.tinte) +
                             " in the box " + rechteck(a.box) + " under the clip " + rechteck(a.clip));
            continue;
        }
        const Rect s = a.tinte;
        for (std::size_t j = 0; j < texte.size(); ++j) {
            if (j == i || texte[j].text.empty() || leer(texte[j].tinte)) continue;
            const Rect o = sichtbar(texte[j]);
            if (leer(o) || std::max(s.t, o.t) >= std::min(s.b, o.b)) continue;
            const int weiss = std::max(o.l - s.r, s.l - o.r);
            if (weiss <= TOLERANZ)
                fehler.push_back(wer + ", its ink " + rechteck(s) + ", " + std::to_string(weiss) + " units from " +
                                 zitat(texte[j].text) + ", its ink " + rechteck(o));
        }
        for (const Messflaeche::Linie& l : dc.linien) {
            if (l.a.x != l.b.x) continue;
            const std::optional<int> frei = abstand_zur_linie(l, s, ENTLANG);
            if (frei && *frei <= 2 * TOLERANZ)
                fehler.push_back(wer + ", its ink " + rechteck(s) + ", " + std::to_string(*frei / 2) +
                                 (*frei % 2 ? ".5" : "") + " units from the line " + std::to_string(l.a.x) + "," +
                                 std::to_string(l.a.y) + "-" + std::to_string(l.b.x) + "," + std::to_string(l.b.y) +
                                 " " + std::to_string(l.breite) + " wide");
        }
    }
    return fehler;
}

// Whether a text names a side of a game: it holds a letter or is a
// shortened name, where a lone number would be a score or a count.
bool nennt_seite(const std::string& text)
{
    return text.find("...") != std::string::npos || std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
    });
}

// Each "-" drawn between two names on a line keeps a blank of each name's
// size between its ink and theirs: run up to it, two hyphenated club names
// read as one ("... Recklinghausen 1. Herren-TuS Eintracht ...").
std::vector<std::string> weiss_um_den_strich_pruefen(const Messflaeche& dc)
{
    const std::vector<Messflaeche::Text>& texte = dc.texte;
    std::vector<std::string> fehler;
    for (const Messflaeche::Text& strich : texte) {
        if (strich.text != "-" || leer(strich.tinte)) continue;
        const int y = (strich.tinte.t + strich.tinte.b) / 2;
        const int x = (strich.tinte.l + strich.tinte.r) / 2;
        const Messflaeche::Text* links = nullptr;
        const Messflaeche::Text* rechts = nullptr;
        for (const Messflaeche::Text& n : texte) {
            if (&n == &strich || leer(n.tinte) || n.box.t > y || n.box.b < y) continue;
            const int mitte = (n.tinte.l + n.tinte.r) / 2;
            if (mitte < x && (!links || n.tinte.r > links->tinte.r)) links = &n;
            if (mitte > x && (!rechts || n.tinte.l < rechts->tinte.l)) rechts = &n;
        }
        if (!links || !rechts || !nennt_seite(links->text) || !nennt_seite(rechts->text)) continue;
        for (const auto& [name, frei] : {std::pair{links, strich.tinte.l - links->tinte.r},
                                         std::pair{rechts, rechts->tinte.l - strich.tinte.r}}) {
            const int leer = dc.leerbreite(name->font);
            if (frei < leer)
                fehler.push_back("no white beside the \"-\": " + zitat(name->text) + ", its ink " +
                                 rechteck(name->tinte) + " " + std::to_string(frei) + " units from the \"-\" " +
                                 rechteck(strich.tinte) + ", a blank " + std::to_string(leer) + " wide");
        }
    }
    return fehler;
}

// Whether a text names a team or the referee, whole or shortened, with the
// words around it of a caption or a receipt.
bool nennt_team(const std::string& text, const std::vector<std::string>& namen, const std::string& veranstalter)
{
    std::string kern = text;
    if (kern.starts_with("f\xFCr ")) kern.erase(0, 4);
    if (kern.starts_with("(") && kern.ends_with(")")) kern = kern.substr(1, kern.size() - 2);
    if (kern == veranstalter || std::binary_search(namen.begin(), namen.end(), kern)) return true;
    return kern.find("...") != std::string::npos && !namen_fuer(text, namen).empty();
}

// Each team's and referee's name keeps from a frame the gap a list's rows
// keep from theirs: on the line, a capital's bar reads as part of it. The
// lists are held to it with their other rows.
std::vector<std::string> namen_vom_rahmen_pruefen(const Turnier& t, const Messflaeche& dc, const std::vector<int>& arten,
                                                  const std::vector<std::string>& namen)
{
    const std::string veranstalter = t.get_veranstalter();
    std::vector<std::string> fehler;
    for (std::size_t i = 0; i < dc.texte.size(); ++i) {
        const Messflaeche::Text& a = dc.texte[i];
        if (haelt_abstand(arten[i])) continue;
        const Rect s = sichtbar(a);
        if (leer(s)) continue;
        std::optional<bool> name;
        for (const Messflaeche::Linie& l : dc.linien) {
            if (l.pen != Pen::PrintFrame && l.pen != Pen::Frame) continue;
            const std::optional<int> frei = abstand_zur_linie(l, s, ENTLANG);
            if (!frei || *frei > 2 * TOLERANZ || durchstrich(l, s, ENTLANG) > 2 * TOLERANZ) continue;
            if (!name) name = nennt_team(a.text, namen, veranstalter);
            if (!*name) break;
            fehler.push_back("a name on the frame: " + zitat(a.text) + ", its ink " + rechteck(s) + " " +
                             std::to_string(*frei / 2) + (*frei % 2 ? ".5" : "") + " units from the line " +
                             std::to_string(l.a.x) + "," + std::to_string(l.a.y) + "-" + std::to_string(l.b.x) + "," +
                             std::to_string(l.b.y) + " " + std::to_string(l.breite) + " wide");
            break;
        }
    }
    return fehler;
}

std::vector<std::string> seite_pruefen(const Turnier& t, const Messflaeche& dc, const std::vector<int>& arten)
{
    const std::vector<Messflaeche::Text>& texte = dc.texte;
    const std::vector<Messflaeche::Linie>& linien = dc.linien;
    std::vector<std::string> fehler = kopfbeschriftungen_pruefen(dc, arten);
    const std::vector<std::string> namen = teamnamen(t);
    std::vector<std::pair<Rect, std::size_t>> tinten;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Messflaeche::Text& a = texte[i];
        if (a.text.empty()) continue;
        if (a.box.breite() <= 0 || a.box.hoehe() <= 0) {
            fehler.push_back(zitat(a.text) + " in a box " + std::to_string(a.box.breite()) + " x " +
                             std::to_string(a.box.hoehe()));
            continue;
        }
        if (leer(a.tinte)) continue;
        const int art = arten[i];
        if (a.geschnitten && ueberstand(a.tinte, a.box) > TOLERANZ)
            fehler.push_back("cut: " + zitat(a.text) + " " + std::to_string(a.mass.cx) + " wide in " +
                             std::to_string(a.box.breite()) + " x " + std::to_string(a.box.hoehe()) +
                             ", its ink " + std::to_string(ueberstand_quer(a.tinte, a.box)) + " across and " +
                             std::to_string(ueberstand_hoch(a.tinte, a.box)) + " down past the box");
        else if (!a.kachel && ueberstand(a.tinte, a.clip) > TOLERANZ)
            fehler.push_back("cut at the paper's edge: " + zitat(a.text));
        if (a.original != a.text) {
            const std::string z = verlorene_zahl(a.original, a.text, t, art);
            if (!z.empty())
                fehler.push_back("shortened without its number " + z + ": " + zitat(a.original) + " as " +
                                 zitat(a.text));
        }
        const std::string st = stummel(a.text);
        if (!st.empty()) fehler.push_back("a part shortened to a stub " + zitat(st) + ": " + zitat(a.text));
        // A shortened name names one team of the tournament; a matrix's
        // heads and labels are held to their group's below.
        if (art != PI_ERGEBNISMATRIX && a.text.find("...") != std::string::npos) {
            const std::vector<std::string> fuer = namen_fuer(a.text, namen);
            if (fuer.size() > 1) {
                std::string welche;
                for (std::size_t n = 0; n < fuer.size() && n < 4; ++n) welche += (n ? ", " : "") + zitat(fuer[n]);
                fehler.push_back("a name that stands for " + std::to_string(fuer.size()) + " teams: " + zitat(a.text) +
                                 " for " + welche);
            }
        }
        const Rect s = sichtbar(a);
        if (!leer(s)) tinten.emplace_back(s, i);
        for (const Messflaeche::Form& f : dc.formen)
            if (!leer(s) && ueber_form(s, f))
                fehler.push_back("over a symbol: " + zitat(a.text) + ", its ink " + rechteck(s) + ", the " +
                                 (f.ellipse ? "ellipse " : "fill ") + rechteck(f.box));
    }
    std::sort(tinten.begin(), tinten.end(), [](const auto& x, const auto& y) { return x.first.l < y.first.l; });
    for (std::size_t i = 0; i < tinten.size(); ++i)
        for (std::size_t j = i + 1; j < tinten.size() && tinten[j].first.l < tinten[i].first.r; ++j)
            if (ueberlappen(tinten[i].first, tinten[j].first))
                fehler.push_back("over each other: " + zitat(texte[tinten[i].second].text) + " and " +
                                 zitat(texte[tinten[j].second].text));
    for (const Messflaeche::Linie& l : linien)
        for (const auto& [tinte, i] : tinten) {
            // Ink that begins right of a line down may still lie within
            // the gap it must keep from it.
            if (tinte.l > std::max(l.a.x, l.b.x) + (l.breite + 1) / 2 + TOLERANZ) break;
            const int tiefe = durchstrich(l, tinte, ENTLANG);
            const std::optional<int> frei =
                haelt_abstand(arten[i]) ? abstand_zur_linie(l, tinte, ENTLANG) : std::nullopt;
            if (tiefe <= 2 * TOLERANZ && frei && *frei <= 2 * TOLERANZ)
                fehler.push_back(std::string(l.pen == Pen::PrintFrame || l.pen == Pen::Frame ? "on the frame: "
                                                                                             : "on a line: ") +
                                 zitat(texte[i].text) + ", its ink " + rechteck(tinte) +
                                 " " + std::to_string(*frei / 2) + (*frei % 2 ? ".5" : "") +
                                 " units from the line " + std::to_string(l.a.x) + "," + std::to_string(l.a.y) +
                                 "-" + std::to_string(l.b.x) + "," + std::to_string(l.b.y) + " " +
                                 std::to_string(l.breite) + " wide");
            else if (tiefe > 2 * TOLERANZ)
                fehler.push_back("under a line: " + zitat(texte[i].text) + ", " + std::to_string(tiefe / 2) +
                                 (tiefe % 2 ? ".5" : "") + " units into its ink " + rechteck(tinte) + ", the line " +
                                 std::to_string(l.a.x) + "," + std::to_string(l.a.y) + "-" + std::to_string(l.b.x) +
                                 "," + std::to_string(l.b.y) + " " + std::to_string(l.breite) + " wide");
        }
    for (std::string& f : weiss_um_den_strich_pruefen(dc)) fehler.push_back(std::move(f));
    for (std::string& f : namen_vom_rahmen_pruefen(t, dc, arten, namen)) fehler.push_back(std::move(f));
    return fehler;
}

// The fingerprints of the sweep's pages (see the data file's head): for each
// tournament and layout, by "tournament|layout", one for each page.
using Abdruecke = std::vector<std::string>;

// The line of the fonts the fingerprints were taken with: "Schriften|fingerprint".
const std::string SCHRIFTEN = "Schriften";

const std::string ABDRUCK_DATEI = std::string(QUARNEL_TESTDATEN) + "/druck/seitenabdruecke.txt";

std::map<std::string, Abdruecke> abdruecke_lesen(std::string& schriften)
{
    std::map<std::string, Abdruecke> a;
    std::ifstream in(ABDRUCK_DATEI);
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        if (zeile.rfind(SCHRIFTEN + "|", 0) == 0) {
            schriften = zeile.substr(SCHRIFTEN.size() + 1);
            continue;
        }
        // tournament|layout|the pages' fingerprints, separated by blanks
        const std::size_t p = zeile.rfind('|');
        if (p == std::string::npos) continue;
        Abdruecke x;
        std::istringstream seiten(zeile.substr(p + 1));
        for (std::string w; seiten >> w;) x.push_back(w);
        a[zeile.substr(0, p)] = x;
    }
    return a;
}

std::string hex(std::uint64_t w)
{
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(w));
    return b;
}

// A page's fingerprint as the data file keeps it: its upper half, which
// tells a page drawn otherwise from the one pinned all but as surely as the
// whole, at half the size of the file.
std::string seitenabdruck(std::uint64_t w) { return hex(w).substr(0, 8); }

// What the fingerprints hang on besides the painters: the fonts found for
// the program's families, their widths, and the toolkit's version. Once the
// surface has named its fonts.
std::string schriften_abdruck()
{
    std::uint64_t h = 14695981039346656037ull;
    const auto mischen = [&h](const QByteArray& b) {
        for (const char c : b) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    };
    mischen(qVersion());
    for (const char* familie : {"Arial", "Courier New", "Times New Roman"}) {
        for (const bool fett : {false, true}) {
            QFont f(QString::fromLatin1(familie));
            f.setPixelSize(100);
            f.setBold(fett);
            mischen(QFontInfo(f).family().toUtf8());
            const QFontMetrics m(f);
            mischen(QByteArray::number(m.horizontalAdvance(QStringLiteral("Sandfeld Nordseite 1 ÄÖÜß 0123456789 Wy..."))));
            mischen(QByteArray::number(m.height()));
        }
    }
    return hex(h);
}

// The real surface with every text recorded, the fonts as a print job makes
// them (the small sizes among them), and a drawing context for the whole
// area, measured as a print job measures it.
struct Messdruck {
    Messflaeche dc;
    Fonttabelle fonts;
    Zeichenkontext k;
    Rect a;
    Messdruck(QtSurface& echt, const Turnier& t, Rueckfragen& meldungen)
        : dc(echt), k((fonts_erzeugen(fonts, dc, meldungen), dc), fonts, &t, nullptr, meldungen), a(dc.area())
    {
        k.set_druck_rect(a);
        k.set_querformat(a.breite() > a.hoehe());
        k.fontinfos_ausmessen();
    }
    // Page s, drawn anew as the page loop draws it, item by item: the kind
    // of the item that drew each text, and the kinds of the items that
    // stand on the page, each behind a blank.
    std::vector<int> seite_zeichnen(const Turnier& t, const printinfo_liste& liste, int s, std::string& arten,
                                    std::vector<int>* item_der_texte = nullptr)
    {
        dc.leeren();
        std::vector<int> art_der_texte;
        arten.clear();
        if (item_der_texte) item_der_texte->clear();
        for (int i = 0; i < liste.anz; ++i) {
            druck_printinfo(k, t, liste, i, t.druckparameter, a, s, seitenmaler());
            const printinfo& item = liste.items[static_cast<std::size_t>(i)];
            art_der_texte.resize(dc.texte.size(), item.dp);
            if (item_der_texte) item_der_texte->resize(dc.texte.size(), i);
            if (item.seite == s) arten += " " + std::to_string(item.dp);
        }
        return art_der_texte;
    }
    // Before the context is made from them.
    static void fonts_erzeugen(Fonttabelle& fonts, Surface& dc, Rueckfragen& meldungen)
    {
        druckerfonts_erzeugen(fonts, dc, meldungen);
        fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
    }
};

// One test of the sweep: a tournament's layouts in teile shares, layout i
// in share i % teile, so that every layout, every page of it and every pin
// is in exactly one test.
struct Anteil {
    std::size_t fall;
    int teil;
    int teile;
    // A layout of more pages than a share holds is drawn in parts: every
    // seitenteile-th page, from seitenteil on.
    int seitenteil = 0;
    int seitenteile = 1;
};

// A share's name in test names and files.
std::string anteilsname(const Anteil& a)
{
    std::string n = std::to_string(a.fall) + "_" + std::to_string(a.teil);
    if (a.seitenteile > 1) n += "_" + std::to_string(a.seitenteil);
    return n;
}

// As the test's parameter is listed.
void PrintTo(const Anteil& a, std::ostream* os)
{
    *os << TURNIERE[a.fall].name << ", share " << a.teil + 1 << " of " << a.teile;
    if (a.seitenteile > 1) *os << ", pages " << a.seitenteil + 1 << " of every " << a.seitenteile;
}

// About how many pages one test draws: the pages pinned for a tournament
// tell how long its sweep runs, and a share of this many takes a few seconds
// in the sanitizer build on an idle core, leaving room on a busy machine.
constexpr std::size_t SEITEN_JE_TEST = 150;

// The pages pinned for each tournament, counted without reading the
// fingerprints: every test program lists the sweep's tests when it starts.
std::map<std::string, std::size_t> gepinnte_seiten()
{
    std::map<std::string, std::size_t> seiten;
    std::ifstream in(ABDRUCK_DATEI);
    std::string zeile;
    while (std::getline(in, zeile)) {
        const std::size_t name = zeile.find('|');
        const std::size_t abdruecke = zeile.rfind('|');
        if (zeile.empty() || zeile[0] == '#' || abdruecke == name) continue;
        seiten[zeile.substr(0, name)] += 1 + static_cast<std::size_t>(std::count(zeile.begin() + static_cast<std::ptrdiff_t>(abdruecke) + 1, zeile.end(), ' '));
    }
    return seiten;
}

std::vector<Anteil> anteile()
{
    const std::map<std::string, std::size_t> seiten = gepinnte_seiten();
    std::vector<Anteil> l;
    for (std::size_t i = 0; i < std::size(TURNIERE); ++i) {
        const std::size_t layouts = alle_layouts(TURNIERE[i].nur_hoch_und_quer).size();
        const auto gepinnt = seiten.find(TURNIERE[i].name);
        const std::size_t n =
            (gepinnt == seiten.end() ? 0 : gepinnt->second) * static_cast<std::size_t>(TURNIERE[i].seitengewicht);
        // The few layouts of a tournament printed upright and across only
        // are few pages that cost many: each a share of its own.
        const std::size_t mindestens = TURNIERE[i].nur_hoch_und_quer ? layouts : 1;
        const std::size_t gewollt = std::max((n + SEITEN_JE_TEST - 1) / SEITEN_JE_TEST, std::min(mindestens, layouts));
        const int teile = static_cast<int>(std::clamp<std::size_t>(gewollt, 1, layouts));
        // More shares than layouts: each layout's pages in parts.
        const int seitenteile = static_cast<int>((gewollt + layouts - 1) / layouts);
        for (int teil = 0; teil < teile; ++teil)
            for (int seitenteil = 0; seitenteil < seitenteile; ++seitenteil)
                l.push_back({i, teil, teile, seitenteil, seitenteile});
    }
    return l;
}

class DruckPasst : public ::testing::TestWithParam<Anteil> {};

// Every text of every page is whole, or shortened with its numbers kept;
// none is cut or lies over another; matrix heads tell their columns apart;
// and every page is drawn exactly as pinned.
TEST_P(DruckPasst, JederTextGanzOderGekuerztUndFrei)
{
    const Anteil anteil = GetParam();
    const Turnierfall& fall = TURNIERE[anteil.fall];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    // Set to a file, the fingerprints of this run are appended to it
    // instead of compared; a folder (ending in "/"), to a file of its own
    // for each test, as the texts below.
    const char* neu = std::getenv("QUARNEL_SEITENABDRUECKE");
    std::ofstream ausgabe;
    if (neu) {
        std::string datei = neu;
        if (datei.ends_with('/')) datei += anteilsname(anteil) + ".txt";
        ausgabe.open(datei, std::ios::app);
    }
    // Set to a file, every page's texts are appended to it, with what was
    // found wrong on it: to see what a change of the painters changed.
    // A folder (ending in "/"): a file of its own for each test, named by
    // the tournament's place and the share, for tests run side by side.
    const char* texte_datei = std::getenv("QUARNEL_SEITENTEXTE");
    std::ofstream texte_aus;
    if (texte_datei) {
        std::string datei = texte_datei;
        if (datei.ends_with('/')) datei += anteilsname(anteil) + ".txt";
        texte_aus.open(datei, std::ios::app);
    }
    std::string schriften;
    const std::map<std::string, Abdruecke> vorher = neu ? std::map<std::string, Abdruecke>{} : abdruecke_lesen(schriften);
    int seiten = 0;
    std::vector<std::string> fehler;
    std::vector<std::string> veraendert;
    const Druckparameter gespeichert = t->druckparameter;
    const std::vector<Layout> layouts = alle_layouts(fall.nur_hoch_und_quer);
    // A share of upright layouts only of a tournament printing beach
    // sheets prints nothing.
    int gedruckte_layouts = 0;
    // Fingerprints are written of every page of a layout, by its first part.
    if (neu && anteil.seitenteil > 0) GTEST_SKIP() << "the first part of each layout writes its fingerprints";
    const int seitenteile = neu ? 1 : anteil.seitenteile;
    for (std::size_t l = static_cast<std::size_t>(anteil.teil); l < layouts.size(); l += static_cast<std::size_t>(anteil.teile)) {
        const Layout& layout = layouts[l];
        // The beach score sheet is a form across: a print job on paper
        // upright asks before it turns the paper, and never prints it so.
        if (!layout.quer && gespeichert.is_beachformular() && gespeichert.has_spielberichtsboegen()) continue;
        t->druckparameter.DP_GrZeitplan = layout.zeitplan < 0 ? gespeichert.DP_GrZeitplan : layout.zeitplan;
        t->druckparameter.DP_Spielplan_Gross =
            layout.spielplan_gross < 0 ? gespeichert.DP_Spielplan_Gross : layout.spielplan_gross;
        auto liste = std::make_unique<printinfo_liste>();
        druckseiten_planen(*t, *liste, layout.quer ? 1 : 0, Druckauftrag{});
        if (liste->get_anz_seiten() > anteil.seitenteil) ++gedruckte_layouts;
        QImage bild = layout.quer ? papierbild(877, 620, 75) : papierbild(620, 877, 75);
        RueckfragenRecorder meldungen;
        QtSurface echt(bild, QtSurface::Art::Papier);
        ASSERT_TRUE(echt.aktiv());
        Messdruck m(echt, *t, meldungen);
        const Messflaeche& dc = m.dc;
        ASSERT_EQ(m.k.is_querformat(), layout.quer);
        const std::string schluessel = std::string(fall.name) + "|" + name(layout);
        const auto bekannt = vorher.find(schluessel);
        if (!neu && bekannt == vorher.end()) veraendert.push_back(name(layout) + " has no fingerprints");
        Abdruecke jetzt;
        std::string andere_seiten;
        for (int s = 0; s < liste->get_anz_seiten(); ++s) {
            if (s % seitenteile != anteil.seitenteil % seitenteile) continue;
            std::string arten;
            std::vector<int> item_der_texte;
            const std::vector<int> art_der_texte = m.seite_zeichnen(*t, *liste, s, arten, &item_der_texte);
            ++seiten;
            const std::string seite = name(layout) + ", page " + std::to_string(s + 1);
            std::vector<std::string> hier = seite_pruefen(*t, dc, art_der_texte);
            for (std::string& f : matrixkoepfe_pruefen(*t, *liste, dc.texte, item_der_texte)) hier.push_back(std::move(f));
            for (const std::string& f : hier) fehler.push_back(seite + " (kinds" + arten + "): " + f);
            jetzt.push_back(seitenabdruck(dc.abdruck()));
            if (texte_aus.is_open()) {
                texte_aus << "== " << schluessel << "|" << s + 1 << "|" << jetzt.back() << "|kinds" << arten << "\n";
                for (const std::string& f : hier) texte_aus << "!! " << f << "\n";
                for (std::size_t i = 0; i < dc.texte.size(); ++i)
                    texte_aus << art_der_texte[i] << " " << dc.texte[i].box.l << "," << dc.texte[i].box.t << " "
                              << dc.texte[i].font.spec.tenths << " " << zitat(dc.texte[i].text) << " box "
                              << rechteck(dc.texte[i].box) << " ink " << rechteck(dc.texte[i].tinte) << "\n";
            }
            if (bekannt != vorher.end() &&
                (static_cast<std::size_t>(s) >= bekannt->second.size() || bekannt->second[static_cast<std::size_t>(s)] != jetzt.back()))
                andere_seiten += " " + std::to_string(s + 1);
        }
        if (neu) {
            ausgabe << schluessel << "|";
            for (std::size_t i = 0; i < jetzt.size(); ++i) ausgabe << (i ? " " : "") << jetzt[i];
            ausgabe << "\n";
        } else if (bekannt != vorher.end() &&
                   (!andere_seiten.empty() || bekannt->second.size() != static_cast<std::size_t>(liste->get_anz_seiten()))) {
            veraendert.push_back(name(layout) + ", " + std::to_string(liste->get_anz_seiten()) + " pages, " +
                                 std::to_string(bekannt->second.size()) + " pinned; drawn otherwise:" + andere_seiten);
        }
        EXPECT_TRUE(meldungen.aufrufe().empty());
    }
    if (gedruckte_layouts > 0) EXPECT_GT(seiten, 0);
    const auto auflisten = [](const std::vector<std::string>& v) {
        std::string l;
        for (std::size_t i = 0; i < v.size() && i < 40; ++i) l += v[i] + "\n";
        return l;
    };
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << auflisten(fehler);
    // Other fonts shape every text otherwise: the pages cannot be held to
    // fingerprints taken with these.
    if (neu) {
        ausgabe << SCHRIFTEN << "|" << schriften_abdruck() << "\n";
    } else if (!schriften.empty() && schriften != schriften_abdruck()) {
        GTEST_SKIP() << "the fonts or the toolkit differ from those the pages were pinned with (" << schriften
                     << ", here " << schriften_abdruck() << "): pages not compared";
    }
    EXPECT_TRUE(veraendert.empty()) << veraendert.size() << " layouts with a page drawn otherwise than pinned:\n"
                                    << auflisten(veraendert);
}

// Every fault of the pages that hold an item of that kind, printed into a
// PDF on A4 as the program prints it, with the page's margins in mm (the
// printer's own where negative). je_seite sees each such page's texts, with
// its symbols (whistles, circles, fills) in symbole where one is given.
using Seitentexte = std::function<void(const std::vector<Messflaeche::Text>&, const std::vector<int>&)>;

// A print job into a PDF file in a folder of its own, on A4 upright or
// across with a border of rand_mm millimetres (the printer's own where
// negative), at dpi dots an inch (the printer's where 0), every drawing
// call recorded, measured as a print job measures it.
struct PdfDruck {
    QTemporaryDir ordner;
    QPrinter drucker{QPrinter::HighResolution};
    RueckfragenRecorder meldungen;
    QtSurface echt;
    Messdruck m;
    PdfDruck(const Turnier& t, bool quer, double rand_mm, int dpi = 0)
        : echt((einrichten(quer, rand_mm, dpi), drucker)), m(echt, t, meldungen)
    {
    }

private:
    void einrichten(bool quer, double rand_mm, int dpi)
    {
        if (dpi > 0) drucker.setResolution(dpi);
        const QPageLayout::Orientation lage = quer ? QPageLayout::Landscape : QPageLayout::Portrait;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(QStringLiteral("druck.pdf")));
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(lage);
        if (rand_mm >= 0)
            drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), lage,
                                              QMarginsF(rand_mm, rand_mm, rand_mm, rand_mm), QPageLayout::Millimeter));
        drucker.setFullPage(false);
    }
};

// Set to a folder, QUARNEL_PDF_ORDNER keeps the job's PDF there, named by
// the test (a parameter's "/" as "_"), to be looked at.
void pdf_behalten(PdfDruck& pdf)
{
    const char* ordner = std::getenv("QUARNEL_PDF_ORDNER");
    if (!ordner) return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(test ? test->name() : "druck");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString ziel = QString::fromLocal8Bit(ordner) + QLatin1Char('/') + name + QStringLiteral(".pdf");
    QFile::remove(ziel);
    QFile::copy(pdf.ordner.filePath(QStringLiteral("druck.pdf")), ziel);
}

std::vector<std::string> pdf_fehler(const Turnier& t, bool quer, double rand_mm, int art, int& seiten,
                                    const Seitentexte& je_seite = {}, std::vector<Rect>* symbole = nullptr)
{
    std::vector<std::string> fehler;
    seiten = 0;
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(t, *liste, quer ? 1 : 0, Druckauftrag{});
    PdfDruck pdf(t, quer, rand_mm);
    EXPECT_TRUE(pdf.ordner.isValid());
    QtSurface& echt = pdf.echt;
    EXPECT_TRUE(echt.aktiv());
    Messdruck& m = pdf.m;
    EXPECT_EQ(m.k.is_querformat(), quer);
    for (int s = 0; s < liste->get_anz_seiten(); ++s) {
        if (s > 0 && !echt.neue_seite()) {
            fehler.push_back("no page " + std::to_string(s + 1));
            break;
        }
        std::string arten;
        std::vector<int> item_der_texte;
        const std::vector<int> art_der_texte = m.seite_zeichnen(t, *liste, s, arten, &item_der_texte);
        if ((arten + " ").find(" " + std::to_string(art) + " ") == std::string::npos) continue;
        ++seiten;
        if (symbole) *symbole = m.dc.symbole;
        if (je_seite) je_seite(m.dc.texte, art_der_texte);
        std::vector<std::string> hier = seite_pruefen(t, m.dc, art_der_texte);
        for (std::string& f : matrixkoepfe_pruefen(t, *liste, m.dc.texte, item_der_texte)) hier.push_back(std::move(f));
        for (const std::string& f : hier) fehler.push_back("page " + std::to_string(s + 1) + ": " + f);
    }
    EXPECT_TRUE(echt.beenden());
    pdf_behalten(pdf);
    return fehler;
}

std::string erste(const std::vector<std::string>& fehler)
{
    std::string l;
    for (std::size_t i = 0; i < fehler.size() && i < 20; ++i) l += fehler[i] + "\n";
    return l;
}

// Every fault of the pages of the items that waehlen picks, each page once,
// printed on A4 with the 5 mm border at the printer's resolution (or with
// rand_mm and dpi as given, as PdfDruck takes them): only those pages are
// drawn, for a fault that shows on some pages of a long job. seiten: how
// many were drawn.
std::vector<std::string> pdf_seiten_fehler(const Turnier& t, bool quer,
                                           const std::function<bool(const printinfo&)>& waehlen, int& seiten,
                                           const Seitentexte& je_seite = {}, double rand_mm = 5, int dpi = 0)
{
    std::vector<std::string> fehler;
    seiten = 0;
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(t, *liste, quer ? 1 : 0, Druckauftrag{});
    std::set<int> gewaehlt;
    for (int i = 0; i < liste->anz; ++i) {
        const printinfo& item = liste->items[static_cast<std::size_t>(i)];
        if (item.seite >= 0 && waehlen(item)) gewaehlt.insert(item.seite);
    }
    PdfDruck pdf(t, quer, rand_mm, dpi);
    EXPECT_TRUE(pdf.ordner.isValid());
    EXPECT_TRUE(pdf.echt.aktiv());
    EXPECT_EQ(pdf.m.k.is_querformat(), quer);
    for (const int s : gewaehlt) {
        if (seiten > 0 && !pdf.echt.neue_seite()) {
            fehler.push_back("no page for page " + std::to_string(s + 1));
            break;
        }
        ++seiten;
        std::string arten;
        std::vector<int> item_der_texte;
        const std::vector<int> art_der_texte = pdf.m.seite_zeichnen(t, *liste, s, arten, &item_der_texte);
        if (je_seite) je_seite(pdf.m.dc.texte, art_der_texte);
        std::vector<std::string> hier = seite_pruefen(t, pdf.m.dc, art_der_texte);
        for (std::string& f : matrixkoepfe_pruefen(t, *liste, pdf.m.dc.texte, item_der_texte))
            hier.push_back(std::move(f));
        for (const std::string& f : hier) fehler.push_back("page " + std::to_string(s + 1) + ": " + f);
    }
    EXPECT_TRUE(pdf.echt.beenden());
    pdf_behalten(pdf);
    return fehler;
}

// At a printer's resolution fonts are shaped otherwise than on the sweep's
// paper image: a name that fits the image may be too wide for its box in
// the PDF. The double-out's results list across, with names of 7 to 12
// characters, into a PDF as the program prints it: every text whole or
// shortened with its numbers, none cut or over another.
TEST(DruckPasstImPdf, DoubleOutErgebnislisteQuer)
{
    std::unique_ptr<Turnier> t = doppel_ko_5();
    int seiten = 0;
    const std::vector<std::string> fehler = pdf_fehler(*t, true, -1, PI_ERGEBNISLISTE, seiten);
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

// The results list of a round of 952 games upright, on A4 with the 5 mm
// border of the command line's PDF, whose rows the sweep's coarser paper
// image does not tell from whole: every row holds its text, the first
// clear of the frame, "SC H\xF6rde Ost" with its dots.
TEST(DruckPasstImPdf, ErgebnislisteVon176TeamsHoch)
{
    std::unique_ptr<Turnier> t = nur_ergebnisliste(druckfall_lesen("final-standings-176.qel"));
    int seiten = 0;
    const std::vector<std::string> fehler = pdf_fehler(*t, false, 5, PI_ERGEBNISLISTE, seiten);
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

// A list printed over several pages takes one size on all of them: the
// results list of a round of 952 games upright, whose first page's names
// carry dots and the others' do not, and its final standings, each in
// the PDF as the program prints it.
TEST(DruckPasstImPdf, EineListeEineGroesseAufAllenSeiten)
{
    const std::pair<int, std::unique_ptr<Turnier>> faelle[] = {
        {PI_ERGEBNISLISTE, nur_ergebnisliste(druckfall_lesen("final-standings-176.qel"))},
        {PI_ENDSTAND, nur_endstand(druckfall_lesen("final-standings-176.qel"))},
        {PI_ENDSTAND, nur_endstand(druckfall_lesen("final-standings-160.qel"))},
    };
    for (const auto& [art, t] : faelle) {
        SCOPED_TRACE(art);
        std::map<int, int> groessen;  // the rows' sizes in tenths, and on how many pages
        int seiten = 0;
        const std::vector<std::string> fehler =
            pdf_fehler(*t, false, 5, art, seiten, [&](const auto& texte, const auto& arten) {
                std::set<int> hier;
                // The page's title comes first.
                for (std::size_t i = 1; i < texte.size(); ++i)
                    if (arten[i] == art) hier.insert(texte[i].font.spec.tenths);
                for (const int g : hier) ++groessen[g];
            });
        EXPECT_GT(seiten, 1);
        EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
        ASSERT_FALSE(groessen.empty());
        EXPECT_EQ(groessen.size(), 1u) << "sizes " << groessen.begin()->first << " and " << groessen.rbegin()->first;
    }
}

// The final standings of 144 teams upright, in 24 groups of 6 played: 72
// rows a page in the 10-pt font, each a few units lower than its line, but
// no name's accents meet the descenders of the name above. They keep that
// size in one column, every row clear of the rows beside it and of the
// frame, and none cut by its row.
TEST(DruckPasstImPdf, EndstandBehaeltSeineGroesseWoDieZeilenFreiBleiben)
{
    auto t = leeres_turnier(MODUS_STANDARD, 144, 36, "Hallenturnier");
    namen_von_gruppen_176(*t);
    std::string formel = "[(6";
    for (int i = 1; i < 24; ++i) formel += ",6";
    t->turniersystem.set_formal(formel + ")]");
    {
        RecorderScope r;
        ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    }
    runde_spielen(*t, 0);
    t = nur_endstand(std::move(t));
    int seiten = 0;
    std::set<int> groessen;
    std::set<int> spalten;  // the left edges of the places' boxes
    const std::vector<std::string> fehler =
        pdf_fehler(*t, false, 5, PI_ENDSTAND, seiten, [&](const auto& texte, const auto& arten) {
            for (std::size_t i = 1; i < texte.size(); ++i) {
                if (arten[i] != PI_ENDSTAND) continue;
                groessen.insert(texte[i].font.spec.tenths);
                const std::string& x = texte[i].text;
                if (!x.empty() && x.back() == '.' && x.find_first_not_of("0123456789.") == std::string::npos)
                    spalten.insert(texte[i].box.l);
            }
        });
    EXPECT_EQ(seiten, 2);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_EQ(groessen, std::set<int>{100});
    EXPECT_EQ(spalten.size(), 1u);
}

// The result matrices of 44 groups of 4 across, whose cells are a sliver
// narrower than the scores in the score font's size: at a printer's
// resolution, every score whole, in the score font a point or two smaller,
// not in the smallest size.
TEST(DruckPasstImPdf, MatrixGruppenVon4QuerEinOderZweiPunkteKleiner)
{
    std::unique_ptr<Turnier> t = nur_ergebnismatrix(druckfall_lesen("groups-of-4-176.qel"), false);
    int seiten = 0;
    std::map<int, int> groessen;  // the scores' sizes, in tenths, and how many
    int andere_schrift = 0;
    const std::vector<std::string> fehler =
        pdf_fehler(*t, true, 5, PI_ERGEBNISMATRIX, seiten, [&](const auto& texte, const auto& arten) {
            for (std::size_t i = 0; i < texte.size(); ++i) {
                const std::string& x = texte[i].text;
                if (arten[i] != PI_ERGEBNISMATRIX || x.find_first_not_of(" 0123456789") != std::string::npos ||
                    x.find_first_of("0123456789") == std::string::npos)
                    continue;
                ++groessen[texte[i].font.spec.tenths];
                if (!texte[i].font.spec.fixedPitch) ++andere_schrift;
            }
        });
    EXPECT_EQ(seiten, 11);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    ASSERT_FALSE(groessen.empty());
    EXPECT_EQ(andere_schrift, 0);
    EXPECT_GE(groessen.begin()->first, 100) << groessen.size() << " sizes, the smallest " << groessen.begin()->first;
    EXPECT_LT(groessen.rbegin()->first, 120);
}

// Score sheets across of a group of 6 whose names of 28 to 38 characters
// agree at both ends ("Volleyball Freunde Alfa Oberhausen", "... Alpha
// ...", "... Beta ..."), at a printer's resolution on A4 with the 5 mm
// border: each name in its half of the team row stays clear of the "-"
// between the teams and of the sheet's frame, the referee's name clear of
// the frame right of the whistle, and so do the signature lines' captions;
// each whole in a smaller size where it must be, or shortened so that it
// names its own team only, never both teams of a game alike.
TEST(DruckPasstImPdf, SpielberichtsboegenLangeNamenQuer)
{
    for (const bool unterschriften : {false, true}) {
        SCOPED_TRACE(unterschriften ? "with signatures" : "as set");
        std::unique_ptr<Turnier> t = druckfall_lesen("game-boxes-long-names.qel");
        t->druckparameter.DP_FoUnt = unterschriften ? 1 : 0;
        int seiten = 0;
        const std::vector<std::string> fehler = pdf_seiten_fehler(
            *t, true, [](const printinfo& item) { return item.dp == PI_SPIELBERICHTSBOEGEN; }, seiten);
        EXPECT_GT(seiten, 0);
        EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    }
}

// The receipts of the clubs' file across as it is set, four to a page, at
// a printer's resolution: a receipt names who paid, so a name that one or
// two points smaller holds whole is printed whole in that size and not
// shortened in the receipt's; only names too long for every size down to
// the place and date line's are shortened.
TEST(DruckPasstImPdf, QuittungNenntWerBezahltHat)
{
    // Only the receipts: the other printouts leave them as they are.
    std::unique_ptr<Turnier> t = nur_drucken(druckfall_lesen("matrix-heads-clubs.qel"), 0,
                                             DRG_QUITTUNG_STARTGELD | DRG_QUITTUNG_KAUTIONRUECKGABE);
    int seiten = 0;
    struct Zeile {
        std::string text;
        int zehntel;
    };
    std::map<std::string, std::vector<Zeile>> fuer;  // each "f\xFCr" line by its whole text, as drawn
    const std::vector<std::string> fehler =
        pdf_fehler(*t, true, 5, PI_QUITTUNG_STARTGELD, seiten, [&](const auto& texte, const auto& arten) {
            for (std::size_t i = 0; i < texte.size(); ++i)
                if (arten[i] == PI_QUITTUNG_STARTGELD && texte[i].original.rfind("f\xFCr ", 0) == 0)
                    fuer[texte[i].original].push_back({texte[i].text, texte[i].font.spec.tenths});
        });
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    for (const char* name : {"SV Blau-Wei\xDF Ost", "SV Blau-Wei\xDF Nord", "SV Blau-Wei\xDF West",
                             "1. FC Sandhausen", "VC Olympia Berlin", "Aufschlagasse", "Sandhasen"}) {
        const std::string ganz = std::string("f\xFCr ") + name;
        ASSERT_TRUE(fuer.count(ganz)) << zitat(ganz) << " on no receipt";
        for (const Zeile& z : fuer[ganz]) {
            EXPECT_EQ(z.text, ganz);
            EXPECT_GE(z.zehntel, 80) << zitat(ganz);
        }
    }
    for (const auto& [ganz, zeilen] : fuer)
        for (const Zeile& z : zeilen)
            if (z.text != ganz)
                EXPECT_TRUE(ganz.find("Pritschen-Paradies") != std::string::npos ||
                            ganz.find("Unbezwingbaren") != std::string::npos)
                    << zitat(ganz) << " as " << zitat(z.text);
}

// The beach-volleyball score sheet of a tournament named "Beach-Cup
// J\xFClich 2025" across, as it is printed, at a printer's resolution: the
// name in the competition field of its first page keeps its descenders, not
// cut at the line under it, and is drawn whole; the service order's caption
// on both pages keeps the "g" of "Reihenfolge" off the frame under it. (The
// form's other labels are not judged here.) Every sheet is drawn alike: the
// first game's two pages show it.
TEST(DruckPasstImPdf, BeachbogenTitelUndReihenfolgeUeberIhrerLinie)
{
    std::unique_ptr<Turnier> t = druckfall_lesen("beach-score-sheets.qel");
    const std::string titel = t->get_titel();
    std::set<int> bogenseiten;
    int seiten = 0;
    int titel_ganz = 0;
    const std::vector<std::string> fehler = pdf_seiten_fehler(
        *t, true,
        [&](const printinfo& item) {
            return item.dp == PI_SPIELBERICHTSBOEGEN && bogenseiten.insert(item.bogenseite).second;
        },
        seiten, [&](const auto& texte, const auto&) {
            for (const auto& x : texte) titel_ganz += x.text == titel;
        });
    EXPECT_EQ(seiten, 2);
    EXPECT_GE(titel_ganz, 1);
    std::vector<std::string> hier;
    for (const std::string& f : fehler)
        if (f.find(zitat(titel)) != std::string::npos || f.find("\"Reihenfolge\"") != std::string::npos ||
            f.find("\"Aufschlag\"") != std::string::npos)
            hier.push_back(f);
    EXPECT_TRUE(hier.empty()) << hier.size() << " faults, the first:\n" << erste(hier);
}

// The schedule of the group of 6 with long names across in the smallest
// size, at a printer's resolution: a referee's name too wide in the normal
// size for the room between the whistle and its mirror image stands right
// of the whistle, as it always did, also where the strip's lines give it a
// size smaller that would fit between them; every text whole and clear.
TEST(DruckPasstImPdf, SchiedsrichterRechtsDerPfeifeWieBisher)
{
    std::unique_ptr<Turnier> t = druckfall_lesen("game-boxes-long-names.qel");
    t->druckparameter.DP_Spielplan_Gross = 0;
    int seiten = 0;
    int rechts = 0;
    int mitte = 0;
    std::vector<Rect> symbole;
    const std::vector<std::string> fehler =
        pdf_fehler(*t, true, 5, PI_SPIELPLAN, seiten, [&](const auto& texte, const auto& arten) {
            for (std::size_t i = 0; i < texte.size(); ++i) {
                const Messflaeche::Text& x = texte[i];
                if (arten[i] != PI_SPIELPLAN || x.text.rfind("Volleyball Freunde ", 0) != 0) continue;
                // The whistle's parts in the strip's band, left of the name or
                // inside the box it is centred in.
                for (const Rect& p : symbole) {
                    if (p.t < x.box.t || p.b > x.box.b) continue;
                    if (p.l >= x.box.l && p.r <= x.box.r)
                        ++mitte;
                    else if (p.r <= x.box.l && p.l >= x.box.l - x.box.breite() / 4)
                        ++rechts;
                }
            }
        }, &symbole);
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_GT(rechts, 0);
    EXPECT_EQ(mitte, 0);
}

// Team time plans of 105 and 190 slots, upright and across, at 600 and 1200
// dots an inch: rows lower than even the small sizes' line keep each time's
// ink within its row by the fit's unit, tops and feet alike, and every text
// whole or shortened with its numbers. Every team's plan has the same rows
// of times: the first team's shows them all.
struct Zeitplanfall {
    int teams;
    int dpi;
    bool quer;
};

void PrintTo(const Zeitplanfall& f, std::ostream* os)
{
    *os << f.teams << " teams, " << f.dpi << " dpi" << (f.quer ? ", across" : "");
}

class TeamzeitplanVieleTermine : public ::testing::TestWithParam<Zeitplanfall> {};

TEST_P(TeamzeitplanVieleTermine, ZeitenGanz)
{
    const Zeitplanfall f = GetParam();
    std::unique_ptr<Turnier> t = eine_gruppe(f.teams, 1, f.teams * (f.teams - 1) / 2);
    t->druckparameter.runden[0].DP_IndTeamPlan = 0;
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(*t, *liste, f.quer ? 1 : 0, Druckauftrag{});
    PdfDruck pdf(*t, f.quer, 5, f.dpi);
    ASSERT_TRUE(pdf.ordner.isValid());
    QtSurface& echt = pdf.echt;
    ASSERT_TRUE(echt.aktiv());
    Messdruck& m = pdf.m;
    int zeiten = 0;
    for (int s = 0; s < liste->get_anz_seiten(); ++s) {
        if (s > 0) {
            ASSERT_TRUE(echt.neue_seite());
        }
        std::string arten;
        const std::vector<int> art_der_texte = m.seite_zeichnen(*t, *liste, s, arten);
        for (const Messflaeche::Text& x : m.dc.texte) {
            // A time "hh:mm" of the plan's first column.
            if (x.text.size() != 5 || x.text[2] != ':' || leer(x.tinte)) continue;
            ++zeiten;
            EXPECT_LE(ueberstand_hoch(x.tinte, x.box), 1)
                << zitat(x.text) << " in " << rechteck(x.box) << ", its ink " << rechteck(x.tinte);
        }
        const std::vector<std::string> fehler = seite_pruefen(*t, m.dc, art_der_texte);
        EXPECT_TRUE(fehler.empty()) << "page " << s + 1 << ": " << erste(fehler);
    }
    EXPECT_GE(zeiten, f.teams * (f.teams - 1) / 2);
    EXPECT_TRUE(echt.beenden());
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, TeamzeitplanVieleTermine,
                         ::testing::Values(Zeitplanfall{15, 600, false}, Zeitplanfall{15, 600, true},
                                           Zeitplanfall{15, 1200, false}, Zeitplanfall{15, 1200, true},
                                           Zeitplanfall{20, 600, false}, Zeitplanfall{20, 600, true},
                                           Zeitplanfall{20, 1200, false}, Zeitplanfall{20, 1200, true}));

// Long club names with numbers inside across, at a printer's resolution,
// on A4 with the 5 mm border of the command line's PDF, where the heads of a
// group of 12 in the left half of the page are narrower than on the sweep's
// paper image: every head and label reads apart from every team of its
// group, the matrix taking the whole width where the half holds no form
// that does.
TEST(DruckPasstImPdf, MatrixkoepfeLangerNamenMitNummernQuer)
{
    std::unique_ptr<Turnier> t = namensatz(LANGE_NUMMERN, false);
    int seiten = 0;
    const std::vector<std::string> fehler = pdf_fehler(*t, true, 5, PI_ERGEBNISMATRIX, seiten);
    EXPECT_EQ(seiten, 4);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

// The referee strips of a schedule across, at a printer's resolution, on
// A4 with the 5 mm border of the command line's PDF: where a strip is lower
// than its name's line, a name whose ink the strip holds clear of its
// dotted line and of the cell's frame keeps the normal size, and a name
// whose dots, accents or descenders the strip would cut or put under a
// line takes a smaller size. The pages are the first round's schedule, the
// first of them the first hall's, and the next.
struct Streifenfall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
    // On the first page and on the second: names every strip that holds
    // them draws in the normal size, and names it draws in a smaller one.
    std::vector<std::string> normal[2];
    std::vector<std::string> kleiner[2];
};

// Every printout chosen, in the layout a new tournament has.
std::unique_ptr<Turnier> mit_standardlayout(std::unique_ptr<Turnier> t)
{
    alles_waehlen(*t);
    const Druckparameter standard;
    t->druckparameter.DP_FormTyp = standard.DP_FormTyp;
    t->druckparameter.DP_Spielplan_Gross = standard.DP_Spielplan_Gross;
    t->druckparameter.DP_Formulare_Gross = standard.DP_Formulare_Gross;
    t->druckparameter.DP_GrZeitplan = standard.DP_GrZeitplan;
    return t;
}

class Schiedsrichterstreifen : public ::testing::TestWithParam<int> {};

TEST_P(Schiedsrichterstreifen, NameBehaeltSeineGroesseWoDieTintePasst)
{
    const Streifenfall faelle[] = {
        {"matrix-heads-across",
         [] { return mit_standardlayout(druckfall_lesen("matrix-heads-across.qel")); },
         {{"Flotte B\xE4lle", "VC M\xF6we", "Sandhasen"}, {"Ballbarone", "Block 7"}},
         {{"Aufschlagasse", "Schmetterlinge"},
          {"TuS \xC4rger", "VfL \xDC" "berlingen", "Die Baggerf\xFC" "chse", "Hechtbagger"}}},
        {"24 Teams in Gruppen von 8",
         [] { return mit_standardlayout(gruppen_von_8()); },
         {{}, {}},
         {{"Team 1 \xC4\xD6\xDC\xDF", "Team 3 \xC4\xD6\xDC\xDF"}, {}}},
    };
    const int dpi = GetParam();
    for (const Streifenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::unique_ptr<Turnier> t = fall.machen();
        auto liste = std::make_unique<printinfo_liste>();
        druckseiten_planen(*t, *liste, 1, Druckauftrag{});
        std::vector<int> seiten;
        for (int i = 0; i < liste->anz; ++i) {
            const printinfo& item = liste->items[static_cast<std::size_t>(i)];
            if (item.dp == PI_SPIELPLAN && item.Runde == 0 && seiten.empty()) seiten = {item.seite, item.seite + 1};
        }
        ASSERT_EQ(seiten.size(), 2u);
        PdfDruck pdf(*t, true, 5, dpi);
        ASSERT_TRUE(pdf.ordner.isValid());
        QtSurface& echt = pdf.echt;
        ASSERT_TRUE(echt.aktiv());
        Messdruck& m = pdf.m;
        ASSERT_TRUE(m.k.is_querformat());
        const Font normal = *m.k.get_font(1, 0, 0);
        const Font kleinste = *m.k.get_font_sizesmall();
        for (std::size_t n = 0; n < 2; ++n) {
            if (n > 0) {
                ASSERT_TRUE(echt.neue_seite());
            }
            SCOPED_TRACE("page " + std::to_string(seiten[n] + 1));
            std::string arten;
            const std::vector<int> art_der_texte = m.seite_zeichnen(*t, *liste, seiten[n], arten);
            std::map<std::string, int> gesehen;
            for (std::size_t i = 0; i < m.dc.texte.size(); ++i) {
                const Messflaeche::Text& x = m.dc.texte[i];
                // A strip's name centred across its cell holds the whistle
                // drawn at the strip's left.
                const bool streifen =
                    art_der_texte[i] == PI_SPIELPLAN &&
                    std::any_of(m.dc.symbole.begin(), m.dc.symbole.end(), [&](const Rect& p) {
                        return p.l >= x.box.l && p.r <= x.box.r && p.t >= x.box.t && p.b <= x.box.b;
                    });
                if (!streifen) continue;
                for (const auto* namen : {&fall.normal[n], &fall.kleiner[n]}) {
                    if (std::find(namen->begin(), namen->end(), x.text) == namen->end()) continue;
                    ++gesehen[x.text];
                    const bool soll_normal = namen == &fall.normal[n];
                    EXPECT_TRUE(soll_normal ? x.font == normal
                                            : x.font.spec.tenths < normal.spec.tenths &&
                                                  x.font.spec.tenths >= kleinste.spec.tenths)
                        << zitat(x.text) << " in the strip " << x.box.l << "," << x.box.t << "-" << x.box.r << ","
                        << x.box.b << " in " << x.font.spec.tenths << " tenths, normal "
                        << normal.spec.tenths;
                }
            }
            for (const auto* namen : {&fall.normal[n], &fall.kleiner[n]})
                for (const std::string& name : *namen) EXPECT_GT(gesehen[name], 0) << zitat(name) << " in no strip";
            std::vector<std::string> fehler = seite_pruefen(*t, m.dc, art_der_texte);
            EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first: " << (fehler.empty() ? "" : fehler[0]);
        }
        EXPECT_TRUE(echt.beenden());
    }
}

// Result matrices of one group of 20 to 35 club teams ("TSV Neustadt",
// "VC Ulm 12", "44er"), printed into a PDF at 1200 dots an inch on A4 with
// the 5 mm border of the command line's PDF: every score, head and label
// keeps a gap from the frame and the lines beside it, so that no figure or
// letter runs into a line, and the heads still read apart. Across, two or
// three sets a game; upright, three sets in the small font, the matrix
// over two pages. Each in a test of its own, to keep each short.
struct Matrixabstandsfall {
    const char* name;
    int teams;
    Satzmodus modus;
    bool kleine_schrift;
    std::uint32_t saat;
    bool quer;
    int seiten;
};

const Matrixabstandsfall MATRIXABSTAND[] = {
    {"Gruppe20DreiSaetzeQuer", 20, Satzmodus::zwei_gewinnsaetze, false, 11, true, 1},
    {"Gruppe28DreiSaetzeQuer", 28, Satzmodus::zwei_gewinnsaetze, false, 7, true, 1},
    {"Gruppe32KleinHoch", 32, Satzmodus::zwei_gewinnsaetze, true, 11, false, 2},
    {"Gruppe35ZweiSaetzeQuer", 35, Satzmodus::zwei_saetze_getrennt, false, 3, true, 1},
};

class MatrixImPdf : public ::testing::TestWithParam<int> {};

TEST_P(MatrixImPdf, HaeltAbstandZuRahmenUndLinien)
{
    const Matrixabstandsfall& fall = MATRIXABSTAND[GetParam()];
    const std::unique_ptr<Turnier> t =
        mit_vereinsnamen(nur_ergebnismatrix(gruppe_gespielt(fall.teams, fall.modus), fall.kleine_schrift), fall.saat);
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(*t, *liste, fall.quer ? 1 : 0, Druckauftrag{});
    PdfDruck pdf(*t, fall.quer, 5, 1200);
    ASSERT_TRUE(pdf.ordner.isValid());
    ASSERT_TRUE(pdf.echt.aktiv());
    std::vector<std::string> fehler;
    int seiten = 0;
    for (int s = 0; s < liste->get_anz_seiten(); ++s) {
        ASSERT_TRUE(s == 0 || pdf.echt.neue_seite());
        std::string arten;
        std::vector<int> item_der_texte;
        const std::vector<int> art_der_texte = pdf.m.seite_zeichnen(*t, *liste, s, arten, &item_der_texte);
        if ((arten + " ").find(" " + std::to_string(PI_ERGEBNISMATRIX) + " ") == std::string::npos) continue;
        ++seiten;
        std::vector<std::string> hier = seite_pruefen(*t, pdf.m.dc, art_der_texte);
        for (std::string& f : matrixkoepfe_pruefen(*t, *liste, pdf.m.dc.texte, item_der_texte))
            hier.push_back(std::move(f));
        for (const std::string& f : hier) fehler.push_back("page " + std::to_string(s + 1) + ": " + f);
    }
    EXPECT_TRUE(pdf.echt.beenden());
    pdf_behalten(pdf);
    EXPECT_EQ(seiten, fall.seiten);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

INSTANTIATE_TEST_SUITE_P(Druckaufloesung, Schiedsrichterstreifen, ::testing::Values(600, 1200));
INSTANTIATE_TEST_SUITE_P(Vereinsnamen1200, MatrixImPdf, ::testing::Range(0, static_cast<int>(std::size(MATRIXABSTAND))),
                         [](const auto& info) { return std::string(MATRIXABSTAND[info.param].name); });

// ---- the lists: results lists, final standings, standings

// Only the first round's printouts of the flags, in every round.
std::unique_ptr<Turnier> in_jeder_runde(std::unique_ptr<Turnier> t, int flags)
{
    nur_runden_drucken(*t, flags);
    return t;
}

// A printout whose rows name teams: every name it shortens names its own
// team only, where the text rule's shortening stands for several. The
// results list of the long club names across as the file is set
// ("Turnvere.... Herren" for "... 1. Herren" and "... 2. Herren"), their
// standings upright, the results by group of the quarter schedule's file
// ("T...\xDC\xDF" for 24 teams), each at a printer's resolution.
struct Namensfall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
    bool quer;
    int art;
};

class ListenNamen : public ::testing::TestWithParam<int> {};

TEST_P(ListenNamen, GekuerztNenntEinTeam)
{
    const Namensfall faelle[] = {
        {"long-club-names, results lists across",
         [] { return in_jeder_runde(druckfall_lesen("long-club-names.qel"), DRR_ERGEBNISLISTE); }, true,
         PI_ERGEBNISLISTE},
        {"long-club-names, standings upright",
         [] { return in_jeder_runde(druckfall_lesen("long-club-names.qel"), DRR_TABELLEN); }, false, PI_TABELLEN},
        {"schedule-quarter, results by group across",
         [] { return in_jeder_runde(druckfall_lesen("schedule-quarter.qel"), DRR_ERGEBNISLISTE); }, true,
         PI_GRUPPENERGEBNISSE},
    };
    const Namensfall& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    int seiten = 0;
    int gekuerzt = 0;
    const std::vector<std::string> fehler =
        pdf_fehler(*t, fall.quer, 5, fall.art, seiten, [&](const auto& texte, const auto& arten) {
            for (std::size_t i = 0; i < texte.size(); ++i)
                gekuerzt += arten[i] == fall.art && texte[i].text.find("...") != std::string::npos &&
                            texte[i].original != texte[i].text;
        });
    EXPECT_GT(seiten, 0);
    EXPECT_GT(gekuerzt, 0);
    std::vector<std::string> namen;
    for (const std::string& f : fehler)
        if (f.find("a name that stands for") != std::string::npos) namen.push_back(f);
    EXPECT_TRUE(namen.empty()) << namen.size() << " names, the first:\n" << erste(namen);
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, ListenNamen, ::testing::Range(0, 3));

// A pair tournament's first round played, three a side and three sets a
// game, its results list across stacking each side's three names in a
// set's row: 120 players with the printer's own margins, whose first row's
// "Gr\xFCnwald" keeps its dots; 116 named as pair-164-standings-across.qel
// ("\xD6zlem Schr\xF6" "der", "Bj\xF6rn Gr\xF6\xDF" "er") on A4 with the 5 mm
// border, whose rows keep their gap from the frame in 10 pt once moved off
// it. Every name keeps a gap from the frame and from the lines between sets
// and games, and none is cut by its line: the rows move off the frame or
// take a smaller size, alike on every page, the largest that keeps them so.
struct Paarlistenfall {
    int spieler;
    bool namen_der_datei;
    double rand_mm;
    int zehntel;
};

class PaarturnierErgebnisliste : public ::testing::TestWithParam<Paarlistenfall> {};

TEST_P(PaarturnierErgebnisliste, QuerZeilenFrei)
{
    const Paarlistenfall fall = GetParam();
    auto t = leeres_turnier(MODUS_KOTB, fall.spieler, fall.spieler / 6, "Paarturnier");
    t->Teams_pro_Team = 3;
    t->AnzSaeKOTB = 3;
    {
        RecorderScope r;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    }
    if (fall.namen_der_datei) {
        const std::unique_ptr<Turnier> quelle = druckfall_lesen("pair-164-standings-across.qel");
        for (int i = 0; i < fall.spieler; ++i)
            t->teams[static_cast<std::size_t>(i)].set_name(
                std::string(quelle->teams[static_cast<std::size_t>(i)].get_name()));
    } else {
        namen_von_gruppen_176(*t);
    }
    t->Wird_ausgewertet = 1;
    jedes_spiel(*t, 0, [](RuEint& z, int k) { saetze(z, {{25, 5 + k % 19}, {25, 3 + k % 21}, {15, 3 + k % 11}}); });
    t = nur_ergebnisliste(std::move(t));
    int seiten = 0;
    std::set<int> groessen;
    const std::vector<std::string> fehler =
        pdf_fehler(*t, true, fall.rand_mm, PI_ERGEBNISLISTE, seiten, [&](const auto& texte, const auto& arten) {
            for (std::size_t i = 1; i < texte.size(); ++i)
                if (arten[i] == PI_ERGEBNISLISTE) groessen.insert(texte[i].font.spec.tenths);
        });
    EXPECT_GT(seiten, 1);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_EQ(groessen, std::set<int>{fall.zehntel});
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, PaarturnierErgebnisliste,
                         ::testing::Values(Paarlistenfall{120, false, -1, 100}, Paarlistenfall{116, true, 5, 100}),
                         [](const auto& info) {
                             return std::to_string(info.param.spieler) + "_Spieler";
                         });

// Standings whose header labels and first rows came too near their lines:
// a pair tournament of 176 across, whose one table's header band lies
// under the frame; two groups of 35 across ("Name" on the header's line);
// a group of 22 with sets upright (the last column's figures on the
// frame). Each label, figure and name keeps a gap from every line.
class TabellenAbstand : public ::testing::TestWithParam<int> {};

TEST_P(TabellenAbstand, TexteHaltenAbstandZuDenLinien)
{
    const Namensfall faelle[] = {
        {"pair tournament of 176 across",
         [] { return nur_drucken(erste_runde_gespielt(MODUS_KOTB, 176, 44), DRR_TABELLEN); }, true, PI_TABELLEN},
        {"two groups of 35 across", [] { return gruppen_mit_drucken(70, 20, "[(35,35)]", DRR_TABELLEN); }, true,
         PI_TABELLEN},
        {"a group of 22 with sets upright", gruppe_22_mit_saetzen, false, PI_TABELLEN},
    };
    const Namensfall& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    int seiten = 0;
    const std::vector<std::string> fehler = pdf_fehler(*t, fall.quer, 5, fall.art, seiten);
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, TabellenAbstand, ::testing::Range(0, 3));

// Played groups of the sizes given as "n x size, m x size", one level,
// named as the teams of groups-of-4-176.qel, with only the final standings
// to print, in the small font where asked.
std::unique_ptr<Turnier> endstand_der_gruppen(int teams, std::vector<std::pair<int, int>> gruppen, bool klein)
{
    auto t = leeres_turnier(MODUS_STANDARD, teams, std::min(teams / 4, 40), "Hallenturnier");
    namen_von_gruppen_176(*t);
    std::string formel;
    for (const auto& [anzahl, groesse] : gruppen)
        for (int i = 0; i < anzahl; ++i) formel += (formel.empty() ? "" : ",") + std::to_string(groesse);
    t->turniersystem.set_formal("[(" + formel + ")]");
    {
        RecorderScope r;
        EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    }
    runde_spielen(*t, 0);
    t->Wird_ausgewertet = 1;
    t = nur_endstand(std::move(t));
    t->druckparameter.DP_Small_Font = klein ? 1 : 0;
    return t;
}

// A Swiss system of n teams played for one round, its only one, with only
// its final standings to print.
std::unique_ptr<Turnier> schweizer_endstand(int n, bool klein)
{
    auto t = erste_runde_gespielt(MODUS_SCHWEIZER_SYSTEM, n, std::min(n / 4, 44));
    t->AnzRunden = 1;
    t = nur_endstand(std::move(t));
    t->druckparameter.DP_Small_Font = klein ? 1 : 0;
    return t;
}

// Clubs whose names carry a capital with its dots and a descender, so that
// every row of a list reaches as high and as low as its font does.
std::unique_ptr<Turnier> mit_umlautvereinen(std::unique_ptr<Turnier> t)
{
    const char* vereine[] = {"SV \xDC" "bach-Palenberg", "TuS \xC4gidienberg", "VfL \xD6stringen",
                             "SpVgg \xDC" "mmingen", "FC \xC4rzen-Grupenhagen", "TV \xDC" "berlingen",
                             "DJK \xD6tigheim", "SG \xD6hringen-Pfedelbach"};
    for (int i = 0; i < t->AnzTeams; ++i)
        t->teams[static_cast<std::size_t>(i)].set_name(std::string(vereine[i % std::size(vereine)]) + " " +
                                                        std::to_string(i / static_cast<int>(std::size(vereine)) + 1));
    return t;
}

// Final standings that read whole in the size and the columns they took
// keep them: the small font's two columns where one column would need its
// rows' ink to reach into each other (Swiss 176 upright, groups of 4 at 128
// across), and 10 pt where its rows hold their ink as the page gives them
// (Swiss 134 upright), also where the first and the last row of a page,
// each with a capital's dots or a descender, keep their gap from the frame
// only moved off it (a unit too near it as the 5 mm border gives the rows,
// though clear with a printer's own border, whose rows are a unit higher).
// Every page alike, and every row clear of the frame.
struct Endstandfall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
    bool quer;
    int zehntel;
    std::size_t spalten;
};

class EndstandWieErWar : public ::testing::TestWithParam<int> {};

TEST_P(EndstandWieErWar, GroesseUndSpalten)
{
    const Endstandfall faelle[] = {
        {"Swiss 176 in the small font upright", [] { return schweizer_endstand(176, true); }, false, 80, 2},
        {"groups of 4 at 128 in the small font across", [] { return endstand_der_gruppen(128, {{32, 4}}, true); },
         true, 80, 2},
        {"Swiss 134 upright", [] { return schweizer_endstand(134, false); }, false, 100, 1},
        {"Swiss 134 of umlauts and descenders upright",
         [] { return mit_umlautvereinen(schweizer_endstand(134, false)); }, false, 100, 1},
    };
    const Endstandfall& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    int seiten = 0;
    std::set<int> groessen;
    std::vector<std::size_t> spalten;  // each page's columns: the left edges of its places' boxes
    const std::vector<std::string> fehler =
        pdf_fehler(*t, fall.quer, 5, PI_ENDSTAND, seiten, [&](const auto& texte, const auto& arten) {
            std::set<int> links;
            for (std::size_t i = 1; i < texte.size(); ++i) {
                if (arten[i] != PI_ENDSTAND) continue;
                groessen.insert(texte[i].font.spec.tenths);
                const std::string& x = texte[i].text;
                if (!x.empty() && x.back() == '.' && x.find_first_not_of("0123456789.") == std::string::npos)
                    links.insert(texte[i].box.l);
            }
            spalten.push_back(links.size());
        });
    EXPECT_EQ(seiten, 2);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_EQ(groessen, std::set<int>{fall.zehntel});
    EXPECT_EQ(spalten, std::vector<std::size_t>(2, fall.spalten));
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, EndstandWieErWar, ::testing::Range(0, 4));

// The receipts of clubs whose names differ in a colour or a district only
// ("SV Blau-Wei\xDF Oberhausen", "SV Rot-Wei\xDF Oberhausen"), across and
// upright at a printer's resolution: each "f\xFCr" line and each deposit
// return's signature names its own team, whole where a size down to the
// place and date line's holds it, else shortened so that it names that team
// only.
TEST(DruckPasstImPdf, QuittungenNennenIhrTeam)
{
    for (const bool quer : {true, false}) {
        SCOPED_TRACE(quer ? "across" : "upright");
        std::unique_ptr<Turnier> t = druckfall_lesen("receipts-alike-clubs.qel");
        const std::vector<std::string> namen = teamnamen(*t);
        int seiten = 0;
        int ganz = 0;
        std::set<std::string> gesehen;
        const std::vector<std::string> fehler =
            pdf_fehler(*t, quer, 5, PI_QUITTUNG_STARTGELD, seiten, [&](const auto& texte, const auto& arten) {
                for (std::size_t i = 0; i < texte.size(); ++i) {
                    if (arten[i] != PI_QUITTUNG_STARTGELD || texte[i].text.rfind("f\xFCr ", 0) != 0) continue;
                    const std::string name = texte[i].text.substr(4);
                    ganz += std::find(namen.begin(), namen.end(), name) != namen.end();
                    for (const std::string& n : namen)
                        if (n == name || namen_fuer(texte[i].text, namen) == std::vector<std::string>{n})
                            gesehen.insert(n);
                }
            });
        EXPECT_GT(seiten, 0);
        EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
        EXPECT_EQ(gesehen.size(), namen.size()) << "receipts that name their team: " << gesehen.size();
        // Upright every name is whole; across a receipt is an eighth of
        // the page wide, too narrow for most of them even in the small size.
        if (!quer) EXPECT_EQ(ganz, static_cast<int>(namen.size()));
    }
}

// A shortened name stands for every team a reader can take it for, who
// does not know that a number is never cut: a number that touches the
// "..." may go on under it.
TEST(DruckPasst, GekuerzteNamenWieEinLeserSieLiest)
{
    const std::vector<std::string> namen = {"Volleyballclub Oberkirchberg 1 Herren",
                                            "Volleyballclub Oberkirchberg 11 Herren", "Beachfreunde 1 Nord",
                                            "Beachfreunde 12 Nord"};
    const auto fuer = [&](const char* text) { return namen_fuer(text, namen).size(); };
    EXPECT_EQ(fuer("f\xFCr Voll...1 Herren"), 2u);
    EXPECT_EQ(fuer("f\xFCr Voll... 1 Herren"), 1u);
    EXPECT_EQ(fuer("(Beachfreunde 1...)"), 2u);
    EXPECT_EQ(fuer("(Beachfreunde 1 ...)"), 1u);
    // The "..." hides the end of the caption's word and the start of the
    // name.
    EXPECT_EQ(fuer("(Unterschr...1 Herren)"), 2u);
    EXPECT_EQ(fuer("(Unterschr... 1 Herren)"), 1u);
    EXPECT_EQ(fuer("(...12 Nord)"), 1u);
}

// The receipts of 176 teams of clubs across, many of them alike at their
// start or their end ("TSV Altenau Damen 1", "SG Duisburg-Hamborn Damen
// 1"), at a printer's resolution: each "f\xFCr" line and each deposit
// return's signature names its own team as a reader takes it. Where no
// caption that keeps its word "Unterschrift" does, the word gives way
// before the name ("(...Altweiler Nord)").
TEST(DruckPasstImPdf, QuittungenVon176VereinsteamsNennenIhrTeam)
{
    auto t = leeres_turnier(MODUS_STANDARD, 176, 20, "Vereinsturnier");
    const std::vector<std::string> namen = vereinsmannschaften(176, 79, true);
    for (std::size_t i = 0; i < namen.size(); ++i) t->teams[i].set_name(namen[i]);
    alles_waehlen(*t);
    t = nur_drucken(std::move(t), 0, DRG_QUITTUNG_STARTGELD | DRG_QUITTUNG_KAUTIONRUECKGABE);
    int seiten = 0;
    // Each team a "f\xFCr" line (f) or a caption (u) names.
    std::set<std::string> genannt;
    int geweicht = 0;
    const std::vector<std::string> fehler = pdf_seiten_fehler(
        *t, true,
        [](const printinfo& item) {
            return item.dp == PI_QUITTUNG_KAUTIONRUECKGABE || item.dp == PI_QUITTUNG_STARTGELD;
        },
        seiten, [&](const auto& texte, const auto&) {
            for (const auto& x : texte) {
                const bool fuer = x.text.rfind("f\xFCr ", 0) == 0;
                if (!fuer && x.text.rfind("(", 0) != 0) continue;
                std::vector<std::string> wer = namen_fuer(x.text, namen);
                for (const std::string& n : namen)
                    if (x.text == (fuer ? "f\xFCr " + n : "(Unterschrift " + n + ")")) wer = {n};
                if (wer.size() == 1) genannt.insert((fuer ? "f " : "u ") + wer[0]);
                geweicht += x.text.rfind("(...", 0) == 0;
            }
        });
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_EQ(genannt.size(), 2 * namen.size());
    EXPECT_GT(geweicht, 0);
}

// Twelve teams of the names given in two groups of 6 on the courts, with
// their referees.
std::unique_ptr<Turnier> zwei_gruppen_zu_6(const std::vector<std::string>& namen, int felder, const char* titel)
{
    auto t = leeres_turnier(MODUS_STANDARD, 12, felder, titel);
    for (std::size_t i = 0; i < 12 && i < namen.size(); ++i) t->teams[i].set_name(namen[i]);
    t->turniersystem.set_formal("[(6,6)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->schiedsgerichte_bestimmen(0), KEIN_FEHLER);
    return t;
}

// A schedule across in the small size, its referees' names of 35 to 40
// characters told apart only by a number or a word inside them ("DJK
// Oberkirchberg 4. Mannschaft Beach"), at a printer's resolution: a name
// the strip holds whole in the small size is printed whole, and every
// other one is shortened so that it names its own team only.
TEST(DruckPasstImPdf, SchiedsrichterNennenIhrTeam)
{
    const char* namen[] = {"DJK Oberkirchberg 1. Mannschaft Beach", "DJK Oberkirchberg 2. Mannschaft Beach",
                           "DJK Oberkirchberg 3. Mannschaft Beach", "DJK Oberkirchberg 4. Mannschaft Beach",
                           "VC Olympia Sandhausen-Nord Herren 1", "VC Olympia Sandhausen-Nord Herren 2",
                           "VC Olympia Sandhausen-S\xFC" "d Herren 1", "Beachfreunde \xDC" "berlingen am Bodensee",
                           "Beachfreunde \xDC" "berlingen am Ammersee", "SG Schw\xE4" "bisch Hall Volleyball",
                           "SSV Ulm 1846 Volleyball Mixed", "TSG Backnang Volleyball Damen"};
    auto t = nur_drucken(zwei_gruppen_zu_6({std::begin(namen), std::end(namen)}, 3, "Beach-Cup"), DRR_SPIELPLAN);
    t->druckparameter.DP_Spielplan_Gross = 0;
    int seiten = 0;
    std::map<std::string, int> ganz;
    const std::vector<std::string> fehler =
        pdf_fehler(*t, true, 5, PI_SPIELPLAN, seiten, [&](const auto& texte, const auto&) {
            for (const auto& x : texte) ++ganz[x.text];
        });
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_GT(ganz["DJK Oberkirchberg 4. Mannschaft Beach"], 0);
}

// The teams of every game an item of score sheets draws.
std::vector<std::string> teams_der_boegen(const Turnier& t, const printinfo& item)
{
    std::vector<std::string> namen;
    const bool freispiele = item.einzelspiel != 0 && t.is_double_out();
    for (int n = item.esp; n >= 0 && n <= item.lsp; ++n) {
        RuEint spiel;
        spiel.init();
        int termin = -1;
        int feld = -1;
        int ko = -1;
        t.get_spiel_nr(item.Runde, n, &spiel, freispiele, termin, feld, ko);
        if ((termin < 0 || feld < 0) && ko < 0) continue;
        std::string a;
        std::string b;
        formular_teamnamen(t, item.Runde, spiel, ko, a, b);
        namen.push_back(a);
        namen.push_back(b);
    }
    return namen;
}

// The beach sheets of a double-out whose names have up to 40 characters
// ("Beachfreunde \xDCberlingen am Bodensee e.V.", "Volleyballabteilung
// T\xFCrkheim-\xD6tisheim"), across as they are printed, at a printer's
// resolution: on a sheet's first page each name stands right of the circle
// before it, not through its outline, whole in a smaller size where it
// must be, else shortened so that it names its own team only. The first
// pages of the games of such names are printed.
TEST(DruckPasstImPdf, BeachbogenNamenRechtsVomKreis)
{
    std::unique_ptr<Turnier> t = druckfall_lesen("beach-long-names.qel");
    int seiten = 0;
    int namen = 0;
    const std::vector<std::string> fehler = pdf_seiten_fehler(
        *t, true,
        [&](const printinfo& item) {
            if (item.dp != PI_SPIELBERICHTSBOEGEN || item.bogenseite != 0) return false;
            const std::vector<std::string> teams = teams_der_boegen(*t, item);
            return std::any_of(teams.begin(), teams.end(), [](const std::string& n) { return n.size() >= 35; });
        },
        seiten, [&](const auto& texte, const auto&) {
            for (const auto& x : texte)
                namen += x.original.size() >= 35 && x.original.find("Beachvolleyball") == std::string::npos &&
                         x.original.find(':') == std::string::npos;
        });
    EXPECT_GE(seiten, 4);
    EXPECT_GE(namen, seiten);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

// Score sheets across in columns, of courts named "Sandfeld Nordseite",
// whose referees' names leave the head no more room than up to the
// whistle, at a printer's resolution: each head stands left of the
// whistle's line, not under the whistle, the court word giving way before
// the court's number, the round and the start time, which stay whole.
TEST(DruckPasstImPdf, SpielberichtsbogenKopfLinksDerPfeife)
{
    std::unique_ptr<Turnier> t = druckfall_lesen("game-boxes-long-names.qel");
    text_kopieren(t->Feldname, "Sandfeld Nordseite");
    int seiten = 0;
    int koepfe = 0;
    const std::vector<std::string> fehler = pdf_seiten_fehler(
        *t, true, [](const printinfo& item) { return item.dp == PI_SPIELBERICHTSBOEGEN; }, seiten,
        [&](const auto& texte, const auto&) {
            for (const auto& x : texte) {
                const std::size_t rd = x.text.find("/Rd ");
                if (rd == std::string::npos) continue;
                ++koepfe;
                // "<court word> 4/Rd 1/12:00", the court word whole or
                // shortened, the rest whole.
                const std::size_t blank = x.text.rfind(' ', rd);
                ASSERT_NE(blank, std::string::npos) << zitat(x.text);
                const std::string wort = x.text.substr(0, blank);
                EXPECT_TRUE(wort == "Sandfeld Nordseite" || steht_fuer(wort, "Sandfeld Nordseite")) << zitat(x.text);
                const std::string rest = x.text.substr(blank + 1);
                const std::size_t zeit = rest.rfind('/');
                EXPECT_TRUE(rest.find_first_not_of("0123456789") == rd - blank - 1 && zeit != std::string::npos &&
                            rest.size() - zeit - 1 >= 4 && rest[rest.size() - 3] == ':')
                    << zitat(x.text);
            }
        });
    EXPECT_GT(seiten, 0);
    EXPECT_GE(koepfe, seiten);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

// A pair tournament's sheets of the first round across, four to a page in
// two columns, of persons named as long as the team dialog takes and alike
// at both ends ("Beachvolleyballclub Sonnenschein Nordost", "...
// Sommerschein ...", "Volleyballclub 1 Oberkirchberg am See", "... 11
// ..."), with the signature lines, at a printer's resolution: each person
// beside a set's boxes and each caption is whole in a smaller size where it
// must be, else shortened so that it names that person only, every text
// clear of the lines.
TEST(DruckPasstImPdf, PaarboegenLangeNamenQuer)
{
    std::unique_ptr<Turnier> t = vorab_geplant(leeres_turnier(MODUS_KOTB, 16, 4));
    for (std::size_t i = 0; i < 16; ++i)
        t->teams[i].set_name(i < LANGE_MITTEN.size() ? LANGE_MITTEN[i] : LANGE_NUMMERN[i - LANGE_MITTEN.size()]);
    alles_waehlen(*t);
    t->druckparameter.DP_FoUnt = 1;
    t->druckparameter.DP_Formulare_Gross = 10;
    int seiten = 0;
    const std::vector<std::string> fehler = pdf_seiten_fehler(
        *t, true, [](const printinfo& item) { return item.dp == PI_SPIELBERICHTSBOEGEN && item.Runde == 0; },
        seiten);
    EXPECT_GT(seiten, 0);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

// Cells as low as the small font makes them across, each at a printer's
// resolution as the program prints it: where even the smallest size is too
// high for a cell's name, its descenders keep clear of the line under the
// cell, the lower name's ("VC Sankt Augustin-M\xFClldorf Mixed") as the
// referee's, which the strip shows in the smallest size rather than cut;
// and every name keeps its gap from the frame, where the strip is too low
// for that even in the smallest size (8 courts) by taking the room it needs
// from the names above it.
TEST(DruckPasstImPdf, SpielplanKleineSchriftQuerUeberDerLinie)
{
    const struct {
        int felder;
        bool schiedsrichter;
    } faelle[] = {{6, false}, {5, true}, {8, true}, {10, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.felder) + (fall.schiedsrichter ? " courts, referees" : " courts"));
        std::unique_ptr<Turnier> t = vereine_einer_stadt(fall.felder, fall.schiedsrichter);
        t->druckparameter.DP_Spielplan_Gross = 0;
        int seiten = 0;
        const std::vector<std::string> fehler = pdf_fehler(*t, true, 5, PI_SPIELPLAN, seiten);
        EXPECT_GT(seiten, 0);
        EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    }
}

// Whether a part of a plan's text stands for the person: the name whole,
// the plan's short form of it (its start), or a shortening of it.
bool steht_fuer_person(const std::string& teil, const std::string& name)
{
    if (teil.empty()) return false;
    return teil == name || name.starts_with(teil) ||
           (teil.find("...") != std::string::npos && steht_fuer(teil, name));
}

// A player's plan names every person the player meets in a slot, each
// whole or shortened so that it names that person only, where the text
// rule shortened the list as one line and left out the names in its middle
// ("Flotte...C M\xF6we" for three). The plans of the quarter schedule's
// file, whose long court word leaves the names little room, across, each
// page at a printer's resolution.
TEST(DruckPasstImPdf, SpielerzeitplanNenntJedenMitspieler)
{
    std::unique_ptr<Turnier> t = langes_feldwort();
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(*t, *liste, 1, Druckauftrag{});
    std::set<int> seiten;
    for (int i = 0; i < liste->anz; ++i)
        if (liste->items[static_cast<std::size_t>(i)].dp == PI_ZEITPLAN_PAARTURNIER)
            seiten.insert(liste->items[static_cast<std::size_t>(i)].seite);
    ASSERT_FALSE(seiten.empty());
    const std::vector<std::string> namen = teamnamen(*t);
    PdfDruck pdf(*t, true, 5);
    std::vector<std::string> fehler;
    auto info = std::make_unique<team_rd_info>();
    int gezeichnet = 0;
    for (const int s : seiten) {
        if (gezeichnet++ > 0) {
            ASSERT_TRUE(pdf.echt.neue_seite());
        }
        std::string arten;
        std::vector<int> item_der_texte;
        pdf.m.seite_zeichnen(*t, *liste, s, arten, &item_der_texte);
        for (int i = 0; i < liste->anz; ++i) {
            const printinfo& item = liste->items[static_cast<std::size_t>(i)];
            if (item.seite != s || item.dp != PI_ZEITPLAN_PAARTURNIER) continue;
            // Whom the player meets, as often as the plan's slots say.
            std::map<std::string, int> offen;
            for (int runde = 0; runde < t->get_kotb_anz_vorab_geplante_runden(); ++runde) {
                t->get_team_rd_info(item.team, runde, *info);
                for (int termin = 0; termin < t->runden[0].anz_termine(); ++termin) {
                    const team_rd_sptg_info& d = info->info[static_cast<std::size_t>(termin)];
                    for (int g = 0; d.leer == 0 && g < d.anz_gegner; ++g) {
                        const int person = d.gegner[static_cast<std::size_t>(g)];
                        ++offen[std::string(t->teams[static_cast<std::size_t>(person)].get_name())];
                    }
                }
            }
            // Whom its texts name: each part between ", " that stands for
            // one person only.
            for (std::size_t k = 0; k < pdf.m.dc.texte.size(); ++k) {
                if (item_der_texte[k] != i) continue;
                const std::string& text = pdf.m.dc.texte[k].text;
                for (std::size_t a = 0; a <= text.size();) {
                    const std::size_t e = std::min(text.find(", ", a), text.size());
                    const std::string teil = text.substr(a, e - a);
                    std::vector<std::string> fuer;
                    for (const std::string& n : namen)
                        if (steht_fuer_person(teil, n)) fuer.push_back(n);
                    if (fuer.size() == 1) --offen[fuer.front()];
                    a = e + 2;
                }
            }
            for (const auto& [name, n] : offen)
                if (n > 0)
                    fehler.push_back("page " + std::to_string(s + 1) + ", the plan of " +
                                     zitat(std::string(t->teams[static_cast<std::size_t>(item.team)].get_name())) +
                                     ": " + zitat(name) + " not named, " + std::to_string(n) + " of its slots");
        }
    }
    EXPECT_TRUE(pdf.echt.beenden());
    pdf_behalten(pdf);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}


// Standings across of pair tournaments of 160 to 176 players, whose one
// table's header band lies under the frame, at a printer's resolution:
// every header label stands whole and apart from its neighbours and the
// lines, and the figures keep a size of the fixed-pitch face, in which
// their rows read whole once they keep off the frame ("Buchholz" was cut
// to "uchhol" when the figures dropped to the proportional size below).
// The file of 164 players, 3 a side, pages 1 and 3, whose last row keeps
// off the frame by the gap; 170 players named as the file's, their first
// round played, page 1, whose last row "J\xF6rg M\xFCller" needs a unit more.
struct Kopffall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
    std::vector<int> seiten;
};

// n players 3 a side, named as the players of the file of 164, their first
// round played, with only the standings to print, as the file prints them.
std::unique_ptr<Turnier> paare_zu_dritt(int n)
{
    const std::unique_ptr<Turnier> datei = druckfall_lesen("pair-164-standings-across.qel");
    auto t = leeres_turnier(MODUS_KOTB, n, n / 6, "King of the Beach");
    t->Teams_pro_Team = 3;
    t->AnzSaeKOTB = 2;
    {
        RecorderScope r;
        EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        t->teams[i].set_name(std::string(datei->teams[i].get_name()));
    t->druckparameter = datei->druckparameter;
    t->Wird_ausgewertet = 1;
    jedes_spiel(*t, 0, [](RuEint& z, int k) { saetze(z, {{21, 5 + k % 19}, {21, 3 + k % 17}}); });
    t->Akt_Runde = 0;
    return nur_drucken(std::move(t), DRR_TABELLEN);
}

class TabellenkopfQuer : public ::testing::TestWithParam<int> {};

TEST_P(TabellenkopfQuer, BeschriftungenGanzZiffernInIhrerGroesse)
{
    const Kopffall faelle[] = {
        {"pair-164-standings-across", [] { return druckfall_lesen("pair-164-standings-across.qel"); }, {0, 2}},
        {"170 players 3 a side", [] { return paare_zu_dritt(170); }, {0}},
    };
    const Kopffall& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(*t, *liste, 1, Druckauftrag{});
    PdfDruck pdf(*t, true, 5, 600);
    ASSERT_TRUE(pdf.ordner.isValid());
    ASSERT_TRUE(pdf.echt.aktiv());
    std::vector<std::string> fehler;
    std::set<std::string> klein;  // figures below the table's fixed-pitch sizes
    for (std::size_t n = 0; n < fall.seiten.size(); ++n) {
        ASSERT_TRUE(n == 0 || pdf.echt.neue_seite());
        const int s = fall.seiten[n];
        std::string arten;
        const std::vector<int> art_der_texte = pdf.m.seite_zeichnen(*t, *liste, s, arten);
        ASSERT_NE((arten + " ").find(" " + std::to_string(PI_TABELLEN) + " "), std::string::npos) << "page " << s + 1;
        for (const std::string& f : seite_pruefen(*t, pdf.m.dc, art_der_texte))
            fehler.push_back("page " + std::to_string(s + 1) + ": " + f);
        const Font ziffern = *pdf.m.k.get_font(0, 0, 1);
        for (std::size_t i = 0; i < pdf.m.dc.texte.size(); ++i) {
            const Messflaeche::Text& x = pdf.m.dc.texte[i];
            if (art_der_texte[i] != PI_TABELLEN || x.text.find_first_of("0123456789") == std::string::npos ||
                x.text.find_first_not_of("0123456789 +-:.") != std::string::npos)
                continue;
            if (!x.font.spec.fixedPitch || x.font.spec.tenths < ziffern.spec.tenths)
                klein.insert("page " + std::to_string(s + 1) + ": " + std::to_string(x.font.spec.tenths) + " tenths" +
                             (x.font.spec.fixedPitch ? "" : ", proportional"));
        }
    }
    EXPECT_TRUE(pdf.echt.beenden());
    pdf_behalten(pdf);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    EXPECT_TRUE(klein.empty()) << "figures in " << *klein.begin();
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, TabellenkopfQuer, ::testing::Range(0, 2));

// Pairs' names of 33 to 38 characters, two hyphenated surnames a side
// ("W\xF6hrmann-Gerlach / Pyrmont-Qu\xE4schling"), put together from common
// surnames in an order no one picked.
std::vector<std::string> paarnamen(std::uint32_t saat, std::size_t anzahl)
{
    const char* namen[] = {"W\xF6hrmann", "Gerlach", "Pyrmont", "Qu\xE4schling", "Schneider", "Hoffmann",
                           "Sch\xE4" "fer", "Kr\xFCger", "Wei\xDF" "enborn", "Zimmermann", "Lehmann", "K\xF6hler",
                           "Brandst\xE4tter", "Oberm\xFCller", "Hartmann", "Lindemann", "Vo\xDFkuhl", "Engelhardt"};
    std::vector<std::string> paare{"W\xF6hrmann-Gerlach / Pyrmont-Qu\xE4schling"};
    const auto name = [&] {
        saat = saat * 1103515245u + 12345u;
        const char* a = namen[(saat >> 8) % std::size(namen)];
        const char* b = namen[(saat >> 18) % std::size(namen)];
        return a == b ? std::string(a) : std::string(a) + "-" + b;
    };
    while (paare.size() < anzahl) {
        const std::string paar = name() + " / " + name();
        if (paar.size() >= 33 && paar.size() <= 38 && std::find(paare.begin(), paare.end(), paar) == paare.end())
            paare.push_back(paar);
    }
    return paare;
}

// The score sheets across in the compact form (two columns of sheets), of
// 38 clubs' teams of 29 to 40 characters, many with hyphenated towns ("SV
// Blau-Wei\xDF Recklinghausen 1. Herren"), with and without the signature
// lines, at 600 dots an inch on the printer's own margins: each name keeps
// a blank of its size from the "-" between the teams, where the reader sees
// one club end and the other begin, and from the frame the gap a list's
// rows keep; a name that cannot keep both whole is shortened so that it
// names its own team only.
TEST(DruckPasstImPdf, SpielkaestenQuerWeissUmDenStrich)
{
    for (const bool unterschriften : {false, true}) {
        SCOPED_TRACE(unterschriften ? "with signatures" : "without");
        std::unique_ptr<Turnier> t = nur_drucken(druckfall_lesen("club-teams-38.qel"), DRR_SPIELBERICHTSBOEGEN);
        t->druckparameter.DP_FormTyp = 0;
        t->druckparameter.DP_FoUnt = unterschriften ? 1 : 0;
        int seiten = 0;
        int striche = 0;
        const std::vector<std::string> fehler = pdf_seiten_fehler(
            *t, true, [](const printinfo& item) { return item.dp == PI_SPIELBERICHTSBOEGEN; }, seiten,
            [&](const auto& texte, const auto&) {
                for (const auto& x : texte) striche += x.text == "-";
            },
            -1, 600);
        EXPECT_GT(seiten, 0);
        EXPECT_GE(striche, 3 * seiten);
        EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
    }
}

// The standard score sheet across, one or two sheets a page, of pairs'
// names of 33 to 38 characters, at 600 dots an inch, on the printer's own
// margins and on 5 mm: a whole name's first letter keeps from the sheet's
// thick frame the gap a list's rows keep, as does the referee's name at
// its right, and every text is whole or shortened so that it names its own
// pair only.
TEST(DruckPasstImPdf, SpielberichtsbogenPaarnamenVomRahmenFrei)
{
    const std::vector<std::string> namen = paarnamen(1979, 12);
    auto t = nur_drucken(zwei_gruppen_zu_6(namen, 2, "Beach-Cup Warnem\xFCnde"), DRR_SPIELBERICHTSBOEGEN);
    t->druckparameter.DP_FormTyp = 0;
    for (const int gross : {100, 60})
        for (const double rand_mm : {-1.0, 5.0}) {
            SCOPED_TRACE("size " + std::to_string(gross) + ", margins " + std::to_string(rand_mm));
            t->druckparameter.DP_Formulare_Gross = gross;
            int seiten = 0;
            int ganz = 0;
            const std::vector<std::string> fehler = pdf_seiten_fehler(
                *t, true, [](const printinfo& item) { return item.dp == PI_SPIELBERICHTSBOEGEN; }, seiten,
                [&](const auto& texte, const auto&) {
                    for (const auto& x : texte) ganz += std::find(namen.begin(), namen.end(), x.text) != namen.end();
                },
                rand_mm, 600);
            EXPECT_GT(seiten, 0);
            EXPECT_GT(ganz, 0);
            EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
        }
}

// The pair tournament's sheets whose referees are named as long as
// "Volleyballfreunde Oberschlei\xDFheim-Nord 1", right of the whistle,
// upright and across, at 600 dots an inch on the printer's own margins and
// on 5 mm: the referee's name keeps from the sheet's thick frame the gap a
// list's rows keep, whole in a smaller size or shortened so that it names
// its own person only.
TEST(DruckPasstImPdf, PaarbogenSchiedsrichterVomRahmenFrei)
{
    std::unique_ptr<Turnier> t = nur_drucken(druckfall_lesen("pair-sheet-long-court.qel"), DRR_SPIELBERICHTSBOEGEN);
    for (const bool quer : {false, true})
        for (const double rand_mm : {-1.0, 5.0}) {
            SCOPED_TRACE(std::string(quer ? "across" : "upright") + ", margins " + std::to_string(rand_mm));
            int seiten = 0;
            int schiedsrichter = 0;
            const std::vector<std::string> fehler = pdf_seiten_fehler(
                *t, quer, [](const printinfo& item) { return item.dp == PI_SPIELBERICHTSBOEGEN; }, seiten,
                [&](const auto& texte, const auto&) {
                    for (const auto& x : texte) schiedsrichter += x.text.rfind("Volleyballfreunde", 0) == 0;
                },
                rand_mm, 600);
            EXPECT_GT(seiten, 0);
            EXPECT_GT(schiedsrichter, 0);
            EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
        }
}


// Three groups of 12 teams of the names, every game of the round played,
// with only its results list to print.
std::unique_ptr<Turnier> drei_zwoelfergruppen(const std::vector<std::string>& namen)
{
    auto t = leeres_turnier(MODUS_STANDARD, static_cast<int>(namen.size()), 12, "Stadtmeisterschaft");
    for (std::size_t i = 0; i < namen.size(); ++i) t->teams[i].set_name(namen[i]);
    t->turniersystem.set_formal("[(12,12,12)]");
    {
        RecorderScope r;
        EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    }
    runde_spielen(*t, 0);
    t->Wird_ausgewertet = 1;
    return nur_ergebnisliste(std::move(t));
}

// Clubs' teams of the same towns, told apart by a colour, a district or a
// number only ("SG Blau-Wei\xDF Altena 1. Herren", "SG Rot-Wei\xDF Altena 1.
// Herren", "SG Blau-Wei\xDF Altenau 1. Herren", "VC Sankt Augustin-Menden
// Mixed", "... -M\xFClldorf Mixed").
std::vector<std::string> vereine_eines_ortes()
{
    std::vector<std::string> namen;
    for (const char* farbe : {"Blau-Wei\xDF", "Rot-Wei\xDF", "Gr\xFCn-Wei\xDF"})
        for (const char* ort : {"Altena", "Altenau"})
            for (const char* team : {"1. Herren", "2. Herren"})
                namen.push_back(std::string("SG ") + farbe + " " + ort + " " + team);
    for (const char* teil : {"Menden", "M\xFCl" "ldorf", "Hangelar", "Niederpleis", "Buisdorf", "Meindorf"})
        namen.push_back(std::string("VC Sankt Augustin-") + teil + " Mixed");
    for (const char* farbe : {"Schwarz-Gelb", "Schwarz-Rot", "Blau-Gelb"})
        for (const char* team : {"1. Damen", "2. Damen"})
            namen.push_back(std::string("TV ") + farbe + " Gladbach " + team);
    for (const char* farbe : {"Blau-Wei\xDF", "Rot-Wei\xDF", "Gr\xFCn-Wei\xDF"})
        for (const char* ort : {"Altena", "Altenau"})
            namen.push_back(std::string("DJK ") + farbe + " " + ort + " Mixed");
    for (const char* ort : {"L\xFC" "denscheid", "L\xFC" "dinghausen", "Lennestadt", "Lengerich", "Lenzkirch", "Lemgo"})
        namen.push_back(std::string("TuS Eintracht ") + ort + " Herren");
    return namen;
}

// Short names of clubs of towns alike, told apart by the town, a number
// and a district ("SV Ahlen 1 Ost", "SV Aalen 1 Ost", "SV Ahlen 7 S\xFC" "d").
std::vector<std::string> orte_mit_nummern()
{
    std::vector<std::string> namen;
    for (const char* ort : {"Ahlen", "Aalen", "Achim", "Ahaus", "Alzey", "Asbach"})
        for (const char* nummer : {"1", "2", "7"})
            for (const char* teil : {"Ost", "S\xFC" "d"})
                namen.push_back(std::string("SV ") + ort + " " + nummer + " " + teil);
    return namen;
}

// Their results lists across on A4 with the 5 mm border: pages of 40 games
// in three columns, whose rows leave a name room for nine of its
// characters in the rows' size, where no shortening names one of these
// teams alone; and pages of 39 games in two. Each page's names read apart,
// every text whole or shortened and clear. The short names are whole in
// the smallest size in the room of their side of the row, and their pages
// keep three columns; the long ones are not even so, and their pages take
// two.
struct Ortslistenfall {
    const char* name;
    std::vector<std::string> (*namen)();
    int dreispaltig;  // pages in three columns
};

class ErgebnislisteQuer : public ::testing::TestWithParam<int> {};

TEST_P(ErgebnislisteQuer, VereineEinesOrtesLesenSichAuseinander)
{
    const Ortslistenfall faelle[] = {
        {"clubs' teams of one town", vereine_eines_ortes, 0},
        {"short names of towns alike", orte_mit_nummern, 3},
    };
    const Ortslistenfall& fall = faelle[GetParam()];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = drei_zwoelfergruppen(fall.namen());
    int seiten = 0;
    int gekuerzt = 0;
    int dreispaltig = 0;
    const std::vector<std::string> fehler =
        pdf_fehler(*t, true, 5, PI_ERGEBNISLISTE, seiten, [&](const auto& texte, const auto& arten) {
            std::set<int> striche;
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (arten[i] != PI_ERGEBNISLISTE) continue;
                gekuerzt += texte[i].text.find("...") != std::string::npos;
                if (texte[i].text == "-") striche.insert(texte[i].box.l);
            }
            dreispaltig += striche.size() == 3;
        });
    EXPECT_EQ(seiten, 5);
    EXPECT_GT(gekuerzt, 0);
    EXPECT_EQ(dreispaltig, fall.dreispaltig);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << erste(fehler);
}

INSTANTIATE_TEST_SUITE_P(DruckPasstImPdf, ErgebnislisteQuer, ::testing::Range(0, 2));

// Named by the tournament's place in the list and the share: "7_2" is the
// third share of the eighth tournament.
INSTANTIATE_TEST_SUITE_P(Turniere, DruckPasst, ::testing::ValuesIn(anteile()), [](const auto& info) {
    return anteilsname(info.param);
});

} // namespace
