// The HTML export: two hand-written golden pages (a standard tournament and a
// pair tournament with statistics), the file names, the fallback name, write
// errors, the escaping of data texts and the parts each option leaves out.
#include "exchange/html_export.h"

#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/turnier.h"
#include "ko/ko_hilfen.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string DATEN = std::string(QUARNEL_TESTDATEN) + "/html/";

void satz(RuEint& zelle, int k, int a, int b)
{
    zelle.SatzH[k] = a;
    zelle.SatzV[k] = b;
}

// Three teams: a group of three, then the final and a group of one. One
// court; the cells are set by hand so that the page does not depend on the
// scheduler. Round 0 plays two winning sets, the final one set. Team 1 wins
// the final against the winner of the group.
std::unique_ptr<Turnier> standardturnier()
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup \"Sand & Meer\"");
    t->AnzTeams = 3;
    t->AnzFelder = 1;
    t->turniersystem.set_formal("[(3)][(2)(1)]");
    t->spielparameter[0] = {4, 2, 1, 0};
    t->spielparameter[1] = {1, 2, 1, 0};
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    t->teams[0].set_name("Die flinken Blocker");
    t->teams[1].set_name("Sand & <Sonne>");
    t->teams[2].set_name("Kieler \"Haie\"");
    t->druckparameter.DP_Tab_Pluspunkte = 1;
    t->druckparameter.DP_Tab_Saetze = 1;

    Runde& r0 = t->runden[0];
    EXPECT_EQ(r0.Anzahl_Gruppen, 1);
    r0.Gruppen[0].Teamindex[0] = 0;
    r0.Gruppen[0].Teamindex[1] = 1;
    r0.Gruppen[0].Teamindex[2] = 2;
    r0.spiele_loeschen();
    r0.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    auto spiel = [&](Runde& r, int termin, int a, int b) -> RuEint& {
        RuEint& z = r.Spiele[termin][0];
        z.RTI[0] = a;
        z.RTI[1] = b;
        return z;
    };
    const int p0 = t->gruppe_zu_position(0, 0, 0);
    const int p1 = t->gruppe_zu_position(0, 0, 1);
    const int p2 = t->gruppe_zu_position(0, 0, 2);
    RuEint& g1 = spiel(r0, 0, p0, p1);
    satz(g1, 0, 25, 20);
    satz(g1, 1, 25, 9);
    RuEint& g2 = spiel(r0, 1, p2, p0);
    satz(g2, 0, 25, 23);
    satz(g2, 1, 18, 25);
    satz(g2, 2, 10, 15);
    RuEint& g3 = spiel(r0, 2, p1, p2);
    satz(g3, 0, 25, 21);
    satz(g3, 1, 25, 19);

    Runde& r1 = t->runden[1];
    EXPECT_EQ(r1.Anzahl_Gruppen, 2);
    EXPECT_EQ(r1.Gruppen[0].groesse(), 2);
    EXPECT_EQ(r1.Gruppen[1].groesse(), 1);
    r1.Gruppen[0].Teamindex[0] = 0;
    r1.Gruppen[0].Teamindex[1] = 1;
    r1.Gruppen[1].Teamindex[0] = 2;
    r1.spiele_loeschen();
    r1.Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    RuEint& finale = spiel(r1, 0, t->gruppe_zu_position(1, 0, 0), t->gruppe_zu_position(1, 0, 1));
    satz(finale, 0, 21, 25);
    return t;
}

// Eight persons on two courts, two rounds of two four-person games with
// three sets each, every game finished; the bad-court option is on.
std::unique_ptr<Turnier> paarturnier()
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "King of the Beach");
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = 8;
    t->AnzFelder = 2;
    t->AnzRunden = 2;
    t->Teams_pro_Team = 2;
    t->AnzSaeKOTB = 3;
    t->set_schlechtes_feld_aktiv(1);
    const char* namen[] = {"Anna", "Ben", "Carla", "Dirk", "Eva Maria", "Finn", "Jo & Jo", "Hanna"};
    for (int i = 0; i < 8; ++i) t->teams[i].set_name(namen[i]);

    struct Spiel {
        int runde, feld;
        std::array<int, 4> personen;
        std::array<std::array<int, 2>, 3> saetze;
    };
    const Spiel spiele[] = {
        {0, 0, {0, 1, 2, 3}, {{{21, 15}, {18, 21}, {21, 19}}}},
        {0, 1, {4, 5, 6, 7}, {{{21, 10}, {21, 17}, {15, 21}}}},
        {1, 0, {0, 4, 1, 5}, {{{21, 12}, {21, 16}, {19, 21}}}},
        {1, 1, {2, 6, 3, 7}, {{{16, 21}, {21, 14}, {21, 18}}}},
    };
    for (int r = 0; r < 2; ++r) {
        t->spielparameter[r] = {1, 2, 1, 0};
        t->runden[r].spiele_loeschen();
        t->runden[r].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    }
    for (const Spiel& s : spiele) {
        RuEint& z = t->runden[s.runde].Spiele[0][s.feld];
        for (int i = 0; i < 4; ++i) z.RTI[i] = s.personen[i];
        for (int k = 0; k < 3; ++k) satz(z, k, s.saetze[k][0], s.saetze[k][1]);
    }
    return t;
}

HtmlExportOptionen optionen(int erste, int letzte, int tabellen = 1, int ergebnisse = 1, int statistik = 0)
{
    HtmlExportOptionen o;
    o.erste_runde = erste;
    o.letzte_runde = letzte;
    o.tabellen = tabellen;
    o.ergebnisse = ergebnisse;
    o.statistik = statistik;
    return o;
}

// The page as written into the current (temporary) directory.
std::string seite(const Turnier& t, const HtmlExportOptionen& o)
{
    std::string name = "seite.htm";
    EXPECT_EQ(t.html_exportieren("", name, o), 1);
    EXPECT_EQ(name, "seite.htm");
    return datei_lesen("seite.htm");
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::size_t anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

// Golden comparison line by line, so that a failure names the first line that differs.
void wie_golden(const std::string& ist, const std::string& datei)
{
    const std::string soll = datei_lesen(DATEN + datei);
    ASSERT_FALSE(soll.empty()) << datei;
    auto zeilen = [](const std::string& s) {
        std::vector<std::string> z;
        std::size_t a = 0;
        for (std::size_t e = s.find("\r\n"); e != std::string::npos; e = s.find("\r\n", a)) {
            z.push_back(s.substr(a, e - a));
            a = e + 2;
        }
        z.push_back(s.substr(a));
        return z;
    };
    const auto i = zeilen(ist);
    const auto s = zeilen(soll);
    for (std::size_t k = 0; k < std::min(i.size(), s.size()); ++k) ASSERT_EQ(i[k], s[k]) << "line " << k + 1;
    EXPECT_EQ(i.size(), s.size());
    EXPECT_EQ(ist, soll);
}

} // namespace

TEST(HtmlExport, StandardturnierWieGolden)
{
    TempVerzeichnis tmp;
    auto t = standardturnier();
    wie_golden(seite(*t, HtmlExportOptionen{}), "standard.htm");
}

TEST(HtmlExport, PaarturnierMitStatistikWieGolden)
{
    TempVerzeichnis tmp;
    auto t = paarturnier();
    wie_golden(seite(*t, optionen(1, 1, 1, 1, 1)), "paarturnier.htm");
}

TEST(HtmlExport, XmllintFindetNichts)
{
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    TempVerzeichnis tmp;
    auto t = standardturnier();
    seite(*t, HtmlExportOptionen{});
    ASSERT_EQ(std::system("xmllint --html --noout seite.htm >meldungen.txt 2>&1"), 0);
    EXPECT_EQ(datei_lesen("meldungen.txt"), "");
}

TEST(HtmlExport, Dateinamen)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Stadtmeisterschaft 2024");
    t->AnzRunden = 5;
    struct Fall {
        HtmlExportOptionen o;
        const char* name;
    } faelle[] = {
        {HtmlExportOptionen{}, "Stadtmeister.htm"},
        {optionen(0, 4), "Stadtmeister.htm"},
        {optionen(1, 1), "Stadtmeister_2.htm"},
        {optionen(1, 1, 0, 1), "Stadtmeister_2.htm"},
        {optionen(0, 2), "Stadtmeister_1_3.htm"},
        {optionen(2, 999), "Stadtmeister_3_5.htm"},
        {optionen(0, 4, 0, 0, 1), "Stadtmeister_stat.htm"},
        {optionen(1, 1, 0, 0, 1), "Stadtmeister_stat.htm"},
        {optionen(0, 4, 1, 0, 1), "Stadtmeister.htm"},
        {optionen(0, 4, 0, 0, 0), "Stadtmeister.htm"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(html_dateiname(*t, f.o), f.name) << f.name;

    // Twelve Windows-1252 characters, then a separator cannot lead elsewhere.
    text_kopieren(t->Turniername, "M\xFCnster/Cup\\2024 Juni");
    EXPECT_EQ(html_dateiname(*t, HtmlExportOptionen{}), "M\xFCnster_Cup_.htm");
}

TEST(HtmlExport, ErsatznameWennDieDateiNichtAngelegtWerdenKann)
{
    TempVerzeichnis tmp;
    auto t = standardturnier();
    const std::string ordner = tmp.pfad().string();

    std::string name = "fehlt/seite.htm";
    EXPECT_EQ(t->html_exportieren(ordner, name, HtmlExportOptionen{}), 1);
    EXPECT_EQ(name, "turnier.htm");
    EXPECT_EQ(datei_lesen(tmp / "turnier.htm"), datei_lesen(DATEN + "standard.htm"));

    // Neither name can be created: nothing is written and the name stays.
    name = "seite.htm";
    EXPECT_EQ(t->html_exportieren((tmp / "fehlt").string(), name, HtmlExportOptionen{}), 0);
    EXPECT_EQ(name, "seite.htm");
    EXPECT_FALSE(fs::exists(tmp / "fehlt"));
}

// A device under the page's name is no file to replace: the page goes to
// the stand-in name, and the device is neither written nor replaced. (A
// write error as such is no success either: the full disk of
// ExportVollePlatte.)
TEST(HtmlExport, GeraetUnterDemNamenWirdNichtBeschrieben)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempVerzeichnis tmp;
    fs::create_symlink("/dev/full", tmp / "full");
    auto t = standardturnier();
    std::string name = "full";
    EXPECT_EQ(t->html_exportieren(tmp.pfad().string(), name, HtmlExportOptionen{}), 1);
    EXPECT_EQ(name, HTML_ERSATZNAME);
    EXPECT_TRUE(fs::is_regular_file(tmp / name));
    EXPECT_TRUE(fs::is_symlink(tmp / "full"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(HtmlExport, DatentexteMaskiert)
{
    struct Fall {
        const char* text;
        const char* maskiert;
        const char* mit_nbsp;
    } faelle[] = {
        {"Team Nord", "Team Nord", "Team&nbsp;Nord"},
        {"A & B", "A &amp; B", "A&nbsp;&amp;&nbsp;B"},
        {"<b>\"x\"</b>", "&lt;b&gt;&quot;x&quot;&lt;/b&gt;", "&lt;b&gt;&quot;x&quot;&lt;/b&gt;"},
        {"&nbsp;", "&amp;nbsp;", "&amp;nbsp;"},
        {"M\xFCller's", "M\xFCller's", "M\xFCller's"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(html_maskiert(f.text), f.maskiert) << f.text;
        EXPECT_EQ(html_maskiert_nbsp(f.text), f.mit_nbsp) << f.text;
    }
}

TEST(HtmlExport, NbspWieDerLeerzeichenwandlerOhneEntitaetZuTeilen)
{
    // Without the four characters, the same bytes as the plain blank
    // conversion, cut included.
    for (const std::string& text : {std::string(100, ' '), std::string(255, 'a'), std::string(60, 'x') + "  y z",
                                    std::string("ab ") + std::string(248, 'c')}) {
        char puffer[257];
        text_kopieren(puffer, text);
        blank_zu_nbsp(puffer);
        EXPECT_EQ(html_maskiert_nbsp(text), puffer) << text.size();
    }
    EXPECT_EQ(html_maskiert_nbsp(std::string(100, ' ')).size(), 42u * 6);

    // The character that passes 250 is written whole.
    EXPECT_EQ(html_maskiert_nbsp(std::string(248, 'a') + "<<<"), std::string(248, 'a') + "&lt;");
    EXPECT_EQ(html_maskiert_nbsp(std::string(250, 'a') + "&&"), std::string(250, 'a') + "&amp;");
    EXPECT_EQ(html_maskiert_nbsp(std::string(245, 'a') + "\"b"), std::string(245, 'a') + "&quot;");
}

TEST(HtmlExport, OptionenLassenTeileWeg)
{
    TempVerzeichnis tmp;
    auto t = standardturnier();

    // The last round left out: no final standings.
    std::string s = seite(*t, optionen(0, 0));
    EXPECT_TRUE(enthaelt(s, "<h2>Runde 1</h2>"));
    EXPECT_FALSE(enthaelt(s, "<h2>Runde 2</h2>"));
    EXPECT_FALSE(enthaelt(s, "<h2>Endstand</h2>"));

    // Tables off: results only, no final standings even for every round.
    s = seite(*t, optionen(0, 999, 0, 1));
    EXPECT_TRUE(enthaelt(s, "<h3>Finale</h3>"));
    EXPECT_EQ(anzahl(s, "CELLSPACING=0"), 2u);
    EXPECT_FALSE(enthaelt(s, "CELLSPACING=1"));
    EXPECT_FALSE(enthaelt(s, "Endstand"));

    // Results off: the group of three keeps its table, the final has nothing to show but its heading.
    s = seite(*t, optionen(0, 999, 1, 0));
    EXPECT_FALSE(enthaelt(s, "CELLSPACING=0"));
    EXPECT_EQ(anzahl(s, "CELLSPACING=1"), 1u);
    EXPECT_TRUE(enthaelt(s, "<h3>Finale</h3>\r\n<h2>Endstand</h2>"));

    // Neither tables nor results: no round parts, and statistics only in a pair tournament.
    s = seite(*t, optionen(0, 999, 0, 0, 1));
    EXPECT_TRUE(enthaelt(s, "</h1>\r\n</body>\r\n</html>\r\n"));

    // Rounds given beyond the tournament are those it has.
    s = seite(*t, optionen(-3, 40));
    EXPECT_EQ(anzahl(s, "<h2>Runde"), 2u);
    EXPECT_TRUE(enthaelt(s, "<h2>Endstand</h2>"));
}

TEST(HtmlExport, SchweizerSystemNurRundenUndEndstand)
{
    TempVerzeichnis tmp;
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Swiss");
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    t->AnzTeams = 4;
    t->AnzRunden = 2;
    const char* namen[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) t->teams[i].set_name(namen[i]);
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    RuEint& z = t->runden[0].Spiele[0][0];
    z.RTI[0] = 2;
    z.RTI[1] = 1;
    satz(z, 0, 25, 10);

    const std::string s = seite(*t, HtmlExportOptionen{});
    EXPECT_EQ(anzahl(s, "<h2>"), 3u);
    EXPECT_TRUE(enthaelt(s, "<h2>Runde 1</h2>\r\n<h2>Runde 2</h2>\r\n<h2>Endstand</h2>\r\n"));
    EXPECT_EQ(anzahl(s, "<table"), 1u);
    EXPECT_TRUE(enthaelt(s, "       <td ALIGN=RIGHT>&nbsp;&nbsp;1.</td>\r\n       <td ALIGN=LEFT>C</td>"));
    EXPECT_EQ(anzahl(s, "    <tr>\r\n"), 4u);
}

TEST(HtmlExport, DoubleOutEndstandInDerOrdnungDesBaums)
{
    // The double-out round has no groups: the final standings come from the
    // bracket, byes and teams without a place left out.
    TempVerzeichnis tmp;
    auto t = ko_turnier(5, 2);
    text_kopieren(t->Turniername, "KO");
    const std::string kopf = "<h2>Endstand</h2>\r\n<table  BORDER=3 BORDERCOLOR=BLACK CELLSPACING=2 CELLPADDING=2>\r\n"
                             "  <tr>    <th ALIGN=CENTER>Platz</th>\r\n    <th ALIGN=CENTER>Team</th>\r\n  </tr>\r\n";
    EXPECT_TRUE(enthaelt(seite(*t, HtmlExportOptionen{}), kopf + "</table>\r\n"));

    // The lower team index wins every game: T0 first, T4 fifth.
    bracket_spielen(*t, [](int a, int b) { return a < b ? 0 : 1; });
    std::string zeilen;
    for (int platz = 1; platz <= 5; ++platz)
        zeilen += "    <tr>\r\n       <td ALIGN=RIGHT>&nbsp;&nbsp;" + std::to_string(platz) +
                  ".</td>\r\n       <td ALIGN=LEFT>T" + std::to_string(platz - 1) + "</td>\r\n    </tr>\r\n";
    const std::string s = seite(*t, HtmlExportOptionen{});
    EXPECT_TRUE(enthaelt(s, kopf + zeilen + "</table>\r\n</body>")) << s.substr(s.find("<h2>Endstand"));
    EXPECT_EQ(anzahl(s, "Freilos"), 0u);
}

TEST(HtmlExport, FeldueberschriftenAbZehnFeldern)
{
    TempVerzeichnis tmp;
    auto t = paarturnier();
    const HtmlExportOptionen nur_statistik = optionen(0, 1, 0, 0, 1);

    t->AnzFelder = 9;
    std::string s = seite(*t, nur_statistik);
    EXPECT_TRUE(enthaelt(s, "<th ALIGN=CENTER>1</th>"));
    EXPECT_TRUE(enthaelt(s, "<th ALIGN=CENTER>9</th>"));
    EXPECT_FALSE(enthaelt(s, "<th ALIGN=CENTER>&nbsp;9</th>"));

    t->AnzFelder = 12;
    s = seite(*t, nur_statistik);
    for (int c = 1; c <= 9; ++c)
        EXPECT_TRUE(enthaelt(s, "<th ALIGN=CENTER>&nbsp;" + std::to_string(c) + "</th>")) << c;
    for (int c = 10; c <= 12; ++c) EXPECT_TRUE(enthaelt(s, "<th ALIGN=CENTER>" + std::to_string(c) + "</th>")) << c;

    // Without the bad-court option only the encounters are counted.
    t->set_schlechtes_feld_aktiv(0);
    s = seite(*t, nur_statistik);
    EXPECT_TRUE(enthaelt(s, "Wer gegen wen"));
    EXPECT_FALSE(enthaelt(s, "auf welchem Feld"));
}

TEST(HtmlExport, BegegnungenZaehlenNurFertigeSpiele)
{
    TempVerzeichnis tmp;
    auto t = paarturnier();
    // Round 1 not played yet: its games are no encounters.
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 3; ++k) satz(t->runden[1].Spiele[0][f], k, -1, -1);
    const std::string s = seite(*t, optionen(0, 1, 0, 0, 1));
    EXPECT_EQ(anzahl(s, "LIGHTGREEN"), 0u);
    // Every person met the three others of its round-0 game once: 24 cells, 24 meetings.
    EXPECT_EQ(anzahl(s, "CYAN"), 24u);
    EXPECT_TRUE(enthaelt(s, "<p>Durchschnittliche Anzahl Gegner: 3.0 <br><p>"));
    EXPECT_TRUE(enthaelt(s, "<p>Verteilung: 100.000% ("));
}

TEST(HtmlExport, GruppennameAusDemTurniernamenMaskiert)
{
    // A tournament of one round and one group names its group after itself.
    TempVerzeichnis tmp;
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "A & B <C>");
    t->AnzTeams = 3;
    t->AnzFelder = 1;
    t->turniersystem.set_formal("[(3)]");
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    const std::string s = seite(*t, HtmlExportOptionen{});
    EXPECT_TRUE(enthaelt(s, "<h3>A &amp; B &lt;C&gt;</h3>\r\n"));
    EXPECT_FALSE(enthaelt(s, "A & B"));
}
