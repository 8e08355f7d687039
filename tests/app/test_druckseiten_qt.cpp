// The schedule, tables, results and matrix pages drawn with Qt onto an
// image, as paper and as the screen: each page draws ink inside its
// rectangle and says nothing to the user.
#include "app/qt_surface.h"
#include "model/hilfen.h"
#include "printing/druck_turniere.h"
#include "printing/druckseite.h"
#include "printing/ergebnismatrix.h"
#include "printing/ergebnisliste.h"
#include "printing/fonttabelle.h"
#include "printing/formular_turniere.h"
#include "printing/gruppenergebnisse.h"
#include "printing/kurzformen.h"
#include "printing/spielformular.h"
#include "printing/spielplan_seite.h"
#include "printing/tabellen_seite.h"
#include "printing/tagesdrucke.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"
#include "support/rueckfragen_recorder.h"

#include "messflaeche.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace druck_turniere;

namespace {

// Dark pixels inside and outside the box of the image.
struct Tinte {
    long innen = 0;
    long aussen = 0;
};

Tinte tinte(const QImage& bild, const QRect& box)
{
    Tinte t;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) (box.contains(x, y) ? t.innen : t.aussen) += 1;
    return t;
}

// An A4 sheet at 75 dots per inch (a printable area of 8 x 11 inches), or a
// screen of 800 x 600 pixels.
QImage bild(bool papier)
{
    QImage b(papier ? 600 : 800, papier ? 825 : 600, QImage::Format_RGB32);
    if (papier) {
        b.setDotsPerMeterX(qRound(75 / 0.0254));
        b.setDotsPerMeterY(qRound(75 / 0.0254));
    }
    b.fill(Qt::white);
    return b;
}

using Maler = std::function<void(Zeichenkontext&, const Turnier&, const Rect&)>;

// Paints on the image through a view's font table; the rectangle is the
// surface's area less a margin. Returns its box in pixels, grown by the
// half of a frame line that an outline on its edge draws outside.
QRect malen(QImage& b, bool papier, const Turnier& t, RueckfragenRecorder& meldungen, const Maler& maler)
{
    FontParameter fp;
    Fonttabelle fonts(fp);
    QtSurface dc(b, papier ? QtSurface::Art::Papier : QtSurface::Art::Bildschirm);
    EXPECT_TRUE(dc.aktiv());
    fontinfos_erzeugen(fonts, dc, meldungen);
    fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
    Zeichenkontext k(dc, fonts, &t, nullptr, meldungen);
    k.fontinfos_ausmessen();
    const Rect a = dc.area();
    const Rect r{a.l + a.breite() / 10, a.t + a.hoehe() / 10, a.r - a.breite() / 10, a.b - a.hoehe() / 10};
    k.set_druck_rect(a);
    maler(k, t, r);
    const double f = papier ? 75.0 / 600.0 : 1.0;
    return QRect(QPoint(static_cast<int>(r.l * f), static_cast<int>(r.t * f)),
                 QPoint(static_cast<int>(r.r * f), static_cast<int>(r.b * f)))
        .adjusted(-2, -2, 2, 2);
}

printinfo item(int art, int runde, int eg, int lg, int esp, int lsp)
{
    printinfo pi;
    pi.seite = 0;
    pi.dp = art;
    pi.Runde = runde;
    pi.eg = eg;
    pi.lg = lg;
    pi.esp = esp;
    pi.lsp = lsp;
    pi.viertel_von = 0;
    pi.viertel_bis = 3;
    pi.feld_von = 0;
    pi.tabellen_pro_zeile = 2;
    return pi;
}

// The page loop's painter of the item's kind.
Maler seite(printinfo pi)
{
    return [pi](Zeichenkontext& k, const Turnier& t, const Rect& r) mutable {
        printinfo_liste liste;
        liste.init();
        const Seitenmaler maler = seitenmaler().get(pi.dp);
        ASSERT_NE(maler, nullptr);
        maler(k, t, pi, liste, t.druckparameter, r);
    };
}

} // namespace

TEST(DruckseitenQt, JedeSeiteAufPapier)
{
    const auto standard = standard_12();
    const auto ko = double_out_16();
    const auto kotb = kotb_8();
    struct Fall {
        const char* name;
        const Turnier* t;
        printinfo pi;
    };
    auto plan = item(PI_SPIELPLAN, 0, -1, -1, 0, 5);
    plan.feld_bis = 2;
    auto ko_plan = item(PI_SPIELPLAN, 0, -1, -1, 0, 1);
    ko_plan.feld_bis = 3;
    const Fall faelle[] = {
        {"Spielplan", standard.get(), plan},
        {"Spielplan Double-out", ko.get(), ko_plan},
        {"Tabellen", standard.get(), item(PI_TABELLEN, 0, 0, 2, -1, -1)},
        {"Ergebnisliste", ko.get(), item(PI_ERGEBNISLISTE, 0, -1, -1, 0, 9)},
        {"Ergebnisliste Paarturnier", kotb.get(), item(PI_ERGEBNISLISTE, 0, -1, -1, 0, 1)},
        {"Ergebnismatrix", standard.get(), item(PI_ERGEBNISMATRIX, 0, 0, 2, -1, -1)},
        {"Gruppenergebnisse", standard.get(), item(PI_GRUPPENERGEBNISSE, 0, 0, 2, -1, -1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QImage b = bild(true);
        RueckfragenRecorder meldungen;
        const QRect box = malen(b, true, *f.t, meldungen, seite(f.pi));
        const Tinte t = tinte(b, box);
        EXPECT_GT(t.innen, 1000);
        EXPECT_EQ(t.aussen, 0);
        EXPECT_TRUE(meldungen.aufrufe().empty());
    }
}

// What the screen draws with the same painters: the results list, the
// results by group and the tables of a round.
TEST(DruckseitenQt, BildschirmAnsichten)
{
    const auto standard = standard_12();
    const auto ko = double_out_16();
    const Maler liste = [](Zeichenkontext& k, const Turnier& t, const Rect& r) {
        k.fontklasse_ergebnis = 1;
        draw_ergebnisliste(k, t, r, t.druckparameter, item(PI_ERGEBNISLISTE, 0, -1, -1, 0, 7));
    };
    const Maler gruppen = [](Zeichenkontext& k, const Turnier& t, const Rect& r) {
        draw_gruppenergebnisse_bereich(k, t, r, t.druckparameter, item(PI_GRUPPENERGEBNISSE, 0, 0, 2, -1, -1));
    };
    const Maler tabellen = [](Zeichenkontext& k, const Turnier& t, const Rect& r) {
        const auto satz = seitentabellen(k, t, 0);
        ASSERT_NE(satz, nullptr);
        draw_tabellen(k, r, t, t.druckparameter, item(PI_TABELLEN, 0, 0, 2, -1, -1), *satz);
    };
    struct Fall {
        const char* name;
        const Turnier* t;
        const Maler* maler;
    };
    for (const Fall& f : {Fall{"Ergebnisliste", ko.get(), &liste}, Fall{"nach Gruppen", standard.get(), &gruppen},
                          Fall{"Tabellen", standard.get(), &tabellen}}) {
        SCOPED_TRACE(f.name);
        QImage b = bild(false);
        RueckfragenRecorder meldungen;
        const QRect box = malen(b, false, *f.t, meldungen, *f.maler);
        const Tinte t = tinte(b, box);
        EXPECT_GT(t.innen, 1000);
        EXPECT_EQ(t.aussen, 0);
        EXPECT_TRUE(meldungen.aufrufe().empty());
    }
}

namespace {

struct Messung {
    std::vector<Messflaeche::Text> texte;
    std::vector<Rect> symbole;
};

// Paints on an A4 paper image, portrait or landscape, through a font table
// made on the real fonts, measuring every text.
Messung messen(const Turnier& t, bool quer, const std::function<void(Zeichenkontext&)>& maler)
{
    QImage b = bild(true);
    RueckfragenRecorder meldungen;
    FontParameter fp;
    Fonttabelle fonts(fp);
    QtSurface echt(b, QtSurface::Art::Papier);
    EXPECT_TRUE(echt.aktiv());
    Messflaeche flaeche(echt);
    fontinfos_erzeugen(fonts, flaeche, meldungen);
    fontinfo_ueberschrift_erzeugen(fonts, flaeche, meldungen);
    Zeichenkontext k(flaeche, fonts, &t, nullptr, meldungen);
    k.fontinfos_ausmessen();
    k.set_querformat(quer ? 1 : 0);
    k.set_druck_rect(quer ? Rect{0, 0, 6600, 4800} : Rect{0, 0, 4800, 6600});
    maler(k);
    EXPECT_TRUE(meldungen.aufrufe().empty());
    return {flaeche.texte, flaeche.symbole};
}

bool ist_zeit(const std::string& s) { return s.size() == 5 && s[2] == ':'; }

} // namespace

// With the real fonts: a time or a court fits its column, a referee's name
// stays right of the whistle, and each name of a pair-tournament sheet is
// no higher than its line.
TEST(DruckseitenQt, TexteInIhrenKaestenMitEchtenSchriften)
{
    const auto standard = standard_12();
    static const printinfo_liste liste{};
    {
        SCOPED_TRACE("team time plan on a landscape quarter");
        printinfo pi = item(PI_ZEITPLAN_TEAM, 0, -1, -1, -1, -1);
        pi.team = 0;
        const Messung m = messen(*standard, true, [&](Zeichenkontext& k) {
            druck_teamzeitplan(k, *standard, pi, liste, standard->druckparameter, {0, 0, 1650, 4800});
        });
        int zeiten = 0;
        int felder = 0;
        for (const auto& a : m.texte)
            if (ist_zeit(a.text) || a.text.rfind("Feld ", 0) == 0) {
                ++(ist_zeit(a.text) ? zeiten : felder);
                EXPECT_LE(a.mass.cx, a.box.breite()) << a.text;
            }
        EXPECT_GT(zeiten, 0);
        EXPECT_GT(felder, 0);
    }
    {
        SCOPED_TRACE("player time plan on a portrait page");
        // Every round planned in advance.
        auto paare = leeres_turnier(MODUS_KOTB, 16, 4);
        paare->AnzRunden = 4;
        paare->set_schweizer_ab_runde_aktiv(0);
        paare->turniersystem.standard_setzen(*paare, paare->AnzTeams);
        ASSERT_EQ(paare->spielplan_erzeugen(), KEIN_FEHLER);
        ASSERT_GT(paare->get_kotb_anz_vorab_geplante_runden(), 0);
        printinfo pi = item(PI_ZEITPLAN_PAARTURNIER, 0, -1, -1, -1, -1);
        pi.team = 0;
        const Messung m = messen(*paare, false, [&](Zeichenkontext& k) {
            druck_spielerzeitplan(k, *paare, pi, liste, paare->druckparameter, {0, 0, 4488, 6600});
        });
        int zeiten = 0;
        for (const auto& a : m.texte)
            if (ist_zeit(a.text)) {
                ++zeiten;
                EXPECT_LE(a.mass.cx, a.box.breite()) << a.text;
            }
        EXPECT_GT(zeiten, 0);
    }
    {
        SCOPED_TRACE("long referee in the schedule");
        auto t = std::make_unique<Turnier>(*standard);
        const int team = t->runden[0].Gruppen[2].Teamindex[0];
        t->teams[static_cast<std::size_t>(team)].set_name("Volleyballfreunde Musterstadt");
        ASSERT_EQ(t->runden[0].Spiele[0][0].R_I_SR, 2);
        const Messung m = messen(*t, false, [&](Zeichenkontext& k) {
            draw_planzelle(k, *t, 0, 0, 0, t->druckparameter, false, item(PI_SPIELPLAN, 0, -1, -1, 0, 0), 1000,
                           2000, 1800, 2360);
        });
        int pfeife_rechts = 0;
        for (const Rect& r : m.symbole) pfeife_rechts = std::max(pfeife_rechts, r.r);
        const int linie = 2000 + skaliere(360, 130, 180);
        int streifen = 0;
        for (const auto& a : m.texte)
            if (a.box.t == linie) {
                ++streifen;
                EXPECT_LE(a.mass.cx, a.box.breite()) << a.text;
                EXPECT_GE(a.box.l + (a.box.breite() - a.mass.cx) / 2, pfeife_rechts) << a.text;
            }
        EXPECT_EQ(streifen, 1);
    }
    {
        SCOPED_TRACE("pair-tournament sheet, five sets of three a side, two a page");
        auto t = formular_paar(7, 3, 5);
        t->druckparameter.DP_FoUnt = 1;
        formular_spiel(*t, 0, 0, {0, 1, 2, 3, 4, 5}, 6);
        printinfo pi = formular_item(0, 0, 0, 2);
        const Messung m = messen(*t, false, [&](Zeichenkontext& k) {
            druck_spielformulare(k, *t, pi, liste, t->druckparameter, {0, 0, 4800, 6600});
        });
        int namen = 0;
        for (const auto& a : m.texte)
            if (a.text.size() == 2 && a.text[0] == 'P' && a.text[1] <= '6') {
                ++namen;
                EXPECT_LE(a.mass.cy, a.box.hoehe()) << a.text << " " << a.box.t;
            }
        EXPECT_EQ(namen, 18);  // the sets after the third have no sides
    }
}

namespace {

// One group of the names, in that order, its result matrix chosen.
std::unique_ptr<Turnier> matrixgruppe(const std::vector<std::string>& namen)
{
    const int n = static_cast<int>(namen.size());
    auto t = leeres_turnier(MODUS_STANDARD, n, 2);
    t->turniersystem.set_formal("[(" + std::to_string(n) + ")]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    const Gruppe& g = t->runden[0].Gruppen[0];
    for (int p = 0; p < n; ++p) t->teams[static_cast<std::size_t>(g.Teamindex[static_cast<std::size_t>(p)])].set_name(namen[static_cast<std::size_t>(p)]);
    return t;
}

// The row labels and the column heads a result matrix page of one group
// draws, on A4 upright or across with the real fonts: each row's label,
// left-aligned, then its column's head.
struct Beschriftung {
    std::vector<Messflaeche::Text> zeilen;
    std::vector<Messflaeche::Text> koepfe;
};

Beschriftung matrix_beschriftung(const Turnier& t, bool quer)
{
    printinfo pi = item(PI_ERGEBNISMATRIX, 0, 0, 0, -1, -1);
    printinfo_liste liste;
    const Messung m = messen(t, quer, [&](Zeichenkontext& k) {
        druck_ergebnismatrix(k, t, pi, liste, t.druckparameter, quer ? Rect{0, 0, 6600, 4800} : Rect{0, 0, 4800, 6600});
    });
    Beschriftung b;
    for (std::size_t i = 0; i + 1 < m.texte.size(); ++i)
        if (m.texte[i].ausrichtung == Align::Left) {
            b.zeilen.push_back(m.texte[i]);
            b.koepfe.push_back(m.texte[i + 1]);
        }
    return b;
}

} // namespace

// Row labels and heads of long names of one club that differ only inside,
// which the text rule shortens to texts that read differently but stand
// for two names ("Beachf...nd Ost" for S\xFC" "dstrand and Nordstrand): each
// stands for its own name only.
TEST(DruckseitenQt, MatrixbeschriftungStehtNurFuerIhrenNamen)
{
    const auto t = matrixgruppe({"Beachfreunde S\xFC" "dstrand Ost", "Beachfreunde Nordstrand Ost",
                                 "Beachfreunde \xD6hringen Ost", "Beachfreunde \xDC" "berlingen Ost", "TSV Neustadt",
                                 "SC Oberhausen", "VfB Ulm", "DJK Hof"});
    for (const bool quer : {false, true}) {
        SCOPED_TRACE(quer ? "across" : "upright");
        const Beschriftung b = matrix_beschriftung(*t, quer);
        EXPECT_EQ(b.zeilen.size(), 8u);
        EXPECT_EQ(b.koepfe.size(), 8u);
        for (const std::vector<Messflaeche::Text>* texte : {&b.zeilen, &b.koepfe})
            for (std::size_t i = 0; i < texte->size(); ++i) {
                const std::string& text = (*texte)[i].text;
                const std::string name = t->get_teamname_gruppenplatz(0, 0, static_cast<int>(i));
                EXPECT_TRUE(steht_fuer(text, name)) << text << " for " << name;
                for (int j = 0; j < t->AnzTeams; ++j) {
                    if (j == static_cast<int>(i)) continue;
                    const std::string andere = t->get_teamname_gruppenplatz(0, 0, j);
                    EXPECT_FALSE(steht_fuer(text, andere)) << text << " for " << andere;
                }
            }
    }
}

// A club's numbered teams in a group of 4 upright, whose row labels read
// alike as the text rule draws them: each is drawn whole, all in one size,
// though the font draws "11" a few units narrower than "12".
TEST(DruckseitenQt, ZeilennamenEinerBreiteInEinerGroesse)
{
    const auto t = matrixgruppe({"TSV Jahn 11 Gie\xDF" "en", "TSV Jahn 12 Gie\xDF" "en", "TSV Jahn 13 Gie\xDF" "en",
                                 "TSV Jahn 21 Gie\xDF" "en"});
    const Beschriftung b = matrix_beschriftung(*t, false);
    ASSERT_EQ(b.zeilen.size(), 4u);
    for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
        EXPECT_EQ(b.zeilen[i].text, t->get_teamname_gruppenplatz(0, 0, static_cast<int>(i)));
        EXPECT_EQ(b.zeilen[i].font.spec.tenths, b.zeilen[0].font.spec.tenths) << b.zeilen[i].text;
    }
}
