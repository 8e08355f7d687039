// The tournament-mode chart and the double-out bracket drawn with Qt, on an
// image as paper and as the screen, whole and as one tile of a chart over
// several pages.

#include "app/druckjob.h"
#include "app/qt_surface.h"
#include "model/druckauftrag.h"
#include "model/fehler.h"
#include "model/font_parameter.h"
#include "model/turnier.h"
#include "printing/druck_turniere.h"
#include "printing/druckplanung.h"
#include "printing/druckseite.h"
#include "printing/fonttabelle.h"
#include "printing/ko_layout.h"
#include "printing/ko_testturnier.h"
#include "printing/kurzformen.h"
#include "printing/turniermodus.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "messflaeche.h"
#include "papierbild.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A4 landscape at 100 dpi, as paper.
QImage papier() { return papierbild(1169, 827, 100); }

// The chart of the item drawn through the page painter on the image; the
// number of dark pixels it left.
int zeichnen(QImage& bild, QtSurface::Art art, const Turnier& t, const printinfo& item)
{
    QtSurface dc(bild, art);
    EXPECT_TRUE(dc.aktiv());
    FontParameter fp;
    Fonttabelle fonts(fp);
    RueckfragenRecorder meldungen;
    fontinfos_erzeugen(fonts, dc, meldungen);
    fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
    Zeichenkontext k(dc, fonts, &t, nullptr, meldungen);
    k.fontinfos_ausmessen();
    k.set_querformat(1);
    auto layout = std::make_unique<KoLayout>();
    k.set_ko_layout(layout.get());
    const printinfo_liste liste{};
    printinfo kopie = item;
    druck_turniermodus(k, t, kopie, liste, t.druckparameter, dc.area());
    EXPECT_TRUE(meldungen.aufrufe().empty());
    return dunkle_pixel(bild);
}

printinfo kachel(int runter, int quer, int zeile, int spalte)
{
    printinfo item;
    item.dp = PI_TURNIERMODUS;
    item.set_seiten(runter, quer);
    item.set_seitenposition(zeile, spalte);
    return item;
}

} // namespace

TEST(TurniermodusQt, PlanUndBracketAufPapierUndBildschirm)
{
    auto standard = std::make_unique<Turnier>();
    standard->AnzTeams = 12;
    for (int i = 0; i < 12; ++i) standard->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
    standard->turniersystem.set_formal("[(4,4,4)][(3,3)(3,3)][(2,2)(2)(2,2)(2)][(2)(2)(1)(1)(2)(2)(1)(1)]");
    ASSERT_EQ(standard->runden_aus_modus_erzeugen(), KEIN_FEHLER);

    auto bracket = ko_bracket(8);
    for (int spiel = 8; spiel < 12; ++spiel) ergebnis_eintragen(*bracket, spiel, seite0_gewinnt);

    for (const Turnier* t : {standard.get(), bracket.get()}) {
        SCOPED_TRACE(t->is_double_out() ? "bracket" : "chart");
        for (const printinfo& item : {kachel(1, 1, 0, 0), kachel(2, 2, 1, 0), kachel(1, 3, 0, 2)}) {
            QImage bild = papier();
            EXPECT_GT(zeichnen(bild, QtSurface::Art::Papier, *t, item), 1000);
        }
        QImage schirm(1200, 800, QImage::Format_RGB32);
        schirm.fill(Qt::white);
        EXPECT_GT(zeichnen(schirm, QtSurface::Art::Bildschirm, *t, kachel(1, 3, 0, 0)), 1000);
    }
}

namespace {

bool leer(const Rect& r) { return r.r <= r.l || r.b <= r.t; }

bool ueberlappen(const Rect& a, const Rect& b)
{
    return std::max(a.l, b.l) < std::min(a.r, b.r) && std::max(a.t, b.t) < std::min(a.b, b.b);
}

// The paper a line covers: as wide as its pen, the frame 16 units on paper.
Rect strichflaeche(const Messflaeche::Linie& s)
{
    const int halb = s.pen == Pen::PrintFrame ? 8 : s.pen == Pen::Frame ? 2 : 1;
    return Messflaeche::schnitt({std::min(s.a.x, s.b.x) - halb, std::min(s.a.y, s.b.y) - halb,
                                 std::max(s.a.x, s.b.x) + halb, std::max(s.a.y, s.b.y) + halb},
                                s.clip);
}

// Four rounds of n teams in groups of 4, with only the chart to print, on
// 2 by 2 pages.
std::unique_ptr<Turnier> plan_auf_2x2(int n)
{
    auto t = druck_turniere::leeres_turnier(MODUS_STANDARD, n, 20, "Sommerturnier");
    const std::string runde = "[(" + std::to_string(n / 4) + "x4)]";
    t->turniersystem.set_formal(runde + runde + runde + runde);
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->anz_runden(), 4);
    Druckparameter& dp = t->druckparameter;
    for (auto& runde : dp.runden) runde.Flags = 0;
    dp.Flags = 0;
    dp.set_turniermodus(1);
    dp.DP_BrMod = 2;
    dp.DP_HoMod = 2;
    return t;
}

} // namespace

// A chart of many teams on the 2 by 2 pages an organiser chose, upright and
// across: no line runs through a text and no text lies over another; the
// rows take a smaller print, or the chart more pages down. Each size and
// orientation is a test of its own: through the sanitizers a chart of 176
// teams takes seconds.
class GrosserPlan : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(GrosserPlan, Auf2x2SeitenOhneStrichDurchText)
{
    const auto [n, quer] = GetParam();
    std::unique_ptr<Turnier> t = plan_auf_2x2(n);
    auto liste = std::make_unique<printinfo_liste>();
    druckseiten_planen(*t, *liste, quer ? 1 : 0, Druckauftrag{});
    ASSERT_GE(liste->get_anz_seiten(), 4);
    QImage bild = quer ? papierbild(1169, 827, 100) : papierbild(827, 1169, 100);
    QtSurface echt(bild, QtSurface::Art::Papier);
    ASSERT_TRUE(echt.aktiv());
    Messflaeche dc(echt);
    FontParameter fp;
    Fonttabelle fonts(fp);
    RueckfragenRecorder meldungen;
    druckerfonts_erzeugen(fonts, dc, meldungen);
    fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
    Zeichenkontext k(dc, fonts, t.get(), nullptr, meldungen);
    k.set_druck_rect(dc.area());
    k.set_querformat(quer ? 1 : 0);
    k.fontinfos_ausmessen();
    int texte = 0;
    std::vector<std::string> fehler;
    // The top row of tiles: the first groups of every round and the
    // first final places; the rows below repeat them.
    for (int i = 0; i < liste->anz; ++i) {
        int zeile = 0;
        int spalte = 0;
        liste->items[static_cast<std::size_t>(i)].get_seitenposition(zeile, spalte);
        if (zeile != 0) continue;
        const int s = liste->items[static_cast<std::size_t>(i)].seite;
        dc.leeren();
        druck_seite(k, *liste, dc.area(), s, seitenmaler());
        // A tile draws the whole chart, clipped to its page.
        std::vector<Rect> striche;
        for (const Messflaeche::Linie& st : dc.linien)
            if (const Rect r = strichflaeche(st); !leer(r)) striche.push_back(r);
        std::vector<Rect> tinten;
        for (const Messflaeche::Text& x : dc.texte) {
            const Rect tinte = Messflaeche::schnitt(x.tinte, x.clip);
            if (x.text.empty() || leer(tinte)) continue;
            ++texte;
            for (const Rect& strich : striche)
                if (ueberlappen(tinte, strich))
                    fehler.push_back("page " + std::to_string(s + 1) + ": a line through \"" + x.text + "\"");
            for (std::size_t j = 0; j < tinten.size(); ++j)
                if (ueberlappen(tinte, tinten[j]))
                    fehler.push_back("page " + std::to_string(s + 1) + ": \"" + x.text + "\" over another text");
            tinten.push_back(tinte);
        }
    }
    EXPECT_GT(texte, n);
    EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first: " << fehler.front();
    EXPECT_TRUE(meldungen.aufrufe().empty());
}

INSTANTIATE_TEST_SUITE_P(TurniermodusQt, GrosserPlan,
                         ::testing::Combine(::testing::Values(128, 144, 176), ::testing::Bool()),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_quer" : "_hoch");
                         });

namespace {

// Twelve clubs' teams in two groups of six, then groups of three and
// pairs, the chart showing the teams' names: a club's two numbered teams
// in one group, two clubs of one town told apart by their colours, and
// other long names beside them.
std::unique_ptr<Turnier> vereinsplan()
{
    const char* const namen[] = {"TV Jahn Schneverdingen 1. Mannschaft", "SV Schwarz-Wei\xDF Bergisch Gladbach",
                                 "TSV Bayer Dormagen Damen",             "SC Union L\xFC" "dinghausen Mixed",
                                 "DJK Eintracht Coesfeld-VBRS",          "VC Bitterfeld-Wolfen Damen",
                                 "TV Jahn Schneverdingen 2. Mannschaft", "SV Schwarz-Rot Bergisch Gladbach",
                                 "MTV Hildesheim-Drispenstedt",          "TG R\xFCsselsheim-Ha\xDFloch",
                                 "USC Braunschweig 2. Herren",           "VfL Oythe 1. Herren"};
    auto t = druck_turniere::leeres_turnier(MODUS_STANDARD, 12, 6, "Vereinsturnier");
    for (int i = 0; i < 12; ++i) t->teams[static_cast<std::size_t>(i)].set_name(namen[i]);
    t->turniersystem.set_formal("[(6,6)][(3,3)(3,3)][(6x2)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    t->druckparameter.DP_Teamnamen_in_Plan = 1;
    return t;
}

// The texts of the chart of the tournament, on A4 upright as paper at
// 100 dpi, or on a screen 800 wide, where the chart's columns are narrow.
std::vector<Messflaeche::Text> plantexte(const Turnier& t, QtSurface::Art art)
{
    QImage bild = art == QtSurface::Art::Papier ? papierbild(827, 1169, 100) : QImage(800, 1100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QtSurface echt(bild, art);
    EXPECT_TRUE(echt.aktiv());
    Messflaeche dc(echt);
    FontParameter fp;
    Fonttabelle fonts(fp);
    RueckfragenRecorder meldungen;
    if (art == QtSurface::Art::Papier)
        druckerfonts_erzeugen(fonts, dc, meldungen);
    else
        fontinfos_erzeugen(fonts, dc, meldungen);
    fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
    Zeichenkontext k(dc, fonts, &t, nullptr, meldungen);
    k.set_druck_rect(dc.area());
    k.fontinfos_ausmessen();
    const printinfo_liste liste{};
    printinfo item = kachel(1, 1, 0, 0);
    druck_turniermodus(k, t, item, liste, t.druckparameter, dc.area());
    EXPECT_TRUE(meldungen.aufrufe().empty());
    return dc.texte;
}

} // namespace

// A chart's rows are narrow: a team's name there is whole, or shortened so
// that it names that team only, never "TV Jahn Sc...Mannschaft" for the
// club's 1. and 2. Mannschaft, on paper as on the screen; and each team of
// the first round is named in its row.
TEST(TurniermodusQt, JederNameNenntSeinTeam)
{
    const std::unique_ptr<Turnier> t = vereinsplan();
    std::vector<std::string> namen;
    for (int i = 0; i < t->AnzTeams; ++i) namen.emplace_back(t->teams[static_cast<std::size_t>(i)].get_name());
    for (const QtSurface::Art art : {QtSurface::Art::Papier, QtSurface::Art::Bildschirm}) {
        SCOPED_TRACE(art == QtSurface::Art::Papier ? "paper" : "screen");
        std::vector<std::string> genannt;
        int gekuerzt = 0;
        for (const Messflaeche::Text& x : plantexte(*t, art)) {
            std::vector<std::string> fuer;
            for (const std::string& n : namen)
                if (steht_fuer(x.text, n)) fuer.push_back(n);
            gekuerzt += x.text.find("...") != std::string::npos;
            EXPECT_LE(fuer.size(), 1u) << "\"" << x.text << "\" stands for \"" << fuer.front() << "\" and \""
                                       << fuer.back() << "\"";
            if (fuer.size() == 1) genannt.push_back(fuer.front());
        }
        for (const std::string& n : namen)
            EXPECT_TRUE(std::find(genannt.begin(), genannt.end(), n) != genannt.end()) << n << " is not named";
        EXPECT_GT(gekuerzt, 0);
    }
}
