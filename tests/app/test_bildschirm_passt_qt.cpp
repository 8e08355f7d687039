// The screen views of the largest tournaments, in a window of a laptop's
// size and of a large screen's, each view drawn whole as far as it scrolls,
// with the toolkit's own text metrics: every text whole or shortened with
// "...", its ink neither cut by its box nor past the scrollable picture,
// and no text over another.

#include "app/qt_surface.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/druck_turniere.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "druckfaelle.h"
#include "grossturniere.h"
#include "messflaeche.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace druck_turniere;

namespace {

struct Fenster {
    int breite;
    int hoehe;
};

const Fenster FENSTER[] = {{1280, 800}, {1920, 1200}};

std::string fenstername(const Fenster& f) { return std::to_string(f.breite) + "x" + std::to_string(f.hoehe); }

// One screen paint of the tournament's current mode, as the view makes it,
// into a picture as large as the view scrolls: the texts it drew and the
// scroll size.
struct Schirmbild {
    std::vector<Messflaeche::Text> texte;
    Extent groesse{};
};

Schirmbild schirm_malen(const Turnier& t, const Fenster& f, const std::string& bildname = {})
{
    RueckfragenRecorder meldungen;
    auto v = std::make_unique<Ansichtszustand>(0);
    Schirmbild s;
    {
        // The view makes its fonts and its scroll size on a probe.
        QImage probe(1, 1, QImage::Format_RGB32);
        QtSurface dc(probe, QtSurface::Art::Bildschirm);
        v->bildschirmfonts_erzeugen(dc, meldungen);
        v->geometrie_erfassen(Rect{0, 0, f.breite, f.hoehe}, Rect{0, 0, f.breite + 20, f.hoehe + 20}, &t);
        v->bildschirm_layout = 1;
        Zeichenkontext k(dc, v->fonts, &t, v.get(), meldungen);
        k.fontinfos_ausmessen();
        Bildschirm b{k, *v, t, effektiver_modus(t)};
        s.groesse = scrollgroesse_berechnen(b);
    }
    QImage bild(std::max(s.groesse.cx, f.breite), std::max(s.groesse.cy, f.hoehe), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QtSurface echt(bild, QtSurface::Art::Bildschirm);
        Messflaeche dc(echt);
        Zeichenkontext k(dc, v->fonts, &t, v.get(), meldungen);
        k.fontinfos_ausmessen();
        Bildschirm b{k, *v, t, effektiver_modus(t)};
        draw_bildschirm(b);
        s.texte = dc.texte;
    }
    // For a look at the views: the folder the pictures go to.
    if (const char* ordner = std::getenv("QUARNEL_SCHIRMBILDER"); ordner && !bildname.empty())
        bild.save(QString::fromUtf8(ordner) + "/" + QString::fromStdString(bildname) + ".png");
    EXPECT_TRUE(meldungen.aufrufe().empty());
    return s;
}

bool leer(const Rect& r) { return r.r <= r.l || r.b <= r.t; }

bool ueberlappen(const Rect& a, const Rect& b)
{
    return std::max(a.l, b.l) < std::min(a.r, b.r) && std::max(a.t, b.t) < std::min(a.b, b.b);
}

int ueberstand(const Rect& innen, const Rect& aussen)
{
    return std::max({aussen.l - innen.l, innen.r - aussen.r, aussen.t - innen.t, innen.b - aussen.b, 0});
}

std::string zitat(const std::string& s) { return "\"" + s + "\""; }

// What is wrong with a view, one line each: a text with no room, one whose
// ink its box cuts, one drawn past the picture the view scrolls over, and
// two texts whose ink meets.
std::vector<std::string> schirm_pruefen(const Schirmbild& s)
{
    const Rect bild{0, 0, s.groesse.cx, s.groesse.cy};
    std::vector<std::string> fehler;
    std::vector<std::pair<Rect, std::size_t>> tinten;
    for (std::size_t i = 0; i < s.texte.size(); ++i) {
        const Messflaeche::Text& a = s.texte[i];
        if (a.text.empty() || leer(a.tinte)) continue;
        if (a.box.breite() <= 0 || a.box.hoehe() <= 0) {
            fehler.push_back(zitat(a.text) + " in a box " + std::to_string(a.box.breite()) + " x " +
                             std::to_string(a.box.hoehe()));
            continue;
        }
        if (a.geschnitten && ueberstand(a.tinte, a.box) > 0)
            fehler.push_back("cut: " + zitat(a.text) + " " + std::to_string(a.mass.cx) + " x " +
                             std::to_string(a.mass.cy) + " in " + std::to_string(a.box.breite()) + " x " +
                             std::to_string(a.box.hoehe()) + " at " + std::to_string(a.box.l) + "," +
                             std::to_string(a.box.t));
        else if (ueberstand(a.tinte, bild) > 0)
            fehler.push_back("past the picture: " + zitat(a.text) + " at " + std::to_string(a.tinte.l) + "," +
                             std::to_string(a.tinte.t));
        const Rect sichtbar = a.geschnitten ? Messflaeche::schnitt(a.tinte, a.box) : a.tinte;
        if (!leer(sichtbar)) tinten.emplace_back(sichtbar, i);
    }
    std::sort(tinten.begin(), tinten.end(), [](const auto& x, const auto& y) { return x.first.l < y.first.l; });
    for (std::size_t i = 0; i < tinten.size(); ++i)
        for (std::size_t j = i + 1; j < tinten.size() && tinten[j].first.l < tinten[i].first.r; ++j)
            if (ueberlappen(tinten[i].first, tinten[j].first))
                fehler.push_back("over each other: " + zitat(s.texte[tinten[i].second].text) + " and " +
                                 zitat(s.texte[tinten[j].second].text));
    return fehler;
}

std::string auflisten(const std::vector<std::string>& v)
{
    std::string l;
    for (std::size_t i = 0; i < v.size() && i < 20; ++i) l += v[i] + "\n";
    return l;
}

struct Fall {
    const char* name;
    std::function<std::unique_ptr<Turnier>()> machen;
    std::vector<int> modi;
};

std::unique_ptr<Turnier> runde_1(std::unique_ptr<Turnier> t)
{
    t->Akt_Runde = 0;
    return t;
}

}  // namespace

// The case and the window: each a test of its own, so that none runs long
// through the sanitizers.
class SchirmPasst : public ::testing::TestWithParam<std::tuple<int, std::size_t>> {};

// 44 tiles of groups of 4; standings of 176 and of 144 teams in a round
// whose points are few, and in the last round; the schedule of a pair
// tournament on 44 courts, whose cells at the larger size are a few units
// narrower than the longest name.
TEST_P(SchirmPasst, JederTextGanzOderGekuerztUndFrei)
{
    const Fall faelle[] = {
        {"groups-of-4-176", [] { return druckfall_lesen("groups-of-4-176.qel"); }, {FENSTER_GRUPPENEINTEILUNG}},
        {"Schweizer 176", [] { return erste_runde_gespielt(MODUS_SCHWEIZER_SYSTEM, 176, 44); }, {FENSTER_TABELLEN}},
        {"Paare 176", [] { return erste_runde_gespielt(MODUS_KOTB, 176, 44); }, {FENSTER_SPIELPLAN, FENSTER_TABELLEN}},
        {"pair-144", [] { return druckfall_lesen("pair-144.qel"); }, {FENSTER_TABELLEN}},
        {"pair-144 Runde 1", [] { return runde_1(druckfall_lesen("pair-144.qel")); }, {FENSTER_TABELLEN}},
    };
    const Fall& fall = faelle[std::get<0>(GetParam())];
    const Fenster& f = FENSTER[std::get<1>(GetParam())];
    SCOPED_TRACE(fall.name);
    std::unique_ptr<Turnier> t = fall.machen();
    for (const int modus : fall.modi) {
        SCOPED_TRACE(fenstername(f) + " mode " + std::to_string(modus));
        t->Fenstermodus = modus;
        const Schirmbild s =
            schirm_malen(*t, f, std::string(fall.name) + " " + fenstername(f) + " " + std::to_string(modus));
        EXPECT_FALSE(s.texte.empty());
        // 44 tiles and a table of 144 rows are taller than either window.
        if (modus != FENSTER_SPIELPLAN) {
            EXPECT_GT(s.groesse.cy, f.hoehe);
        }
        const std::vector<std::string> fehler = schirm_pruefen(s);
        EXPECT_TRUE(fehler.empty()) << fehler.size() << " faults, the first:\n" << auflisten(fehler);
    }
}

INSTANTIATE_TEST_SUITE_P(Grossturniere, SchirmPasst,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Range<std::size_t>(0, std::size(FENSTER))),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_" +
                                    fenstername(FENSTER[std::get<1>(info.param)]);
                         });
