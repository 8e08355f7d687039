// The schedule, tables, results and matrix pages drawn with Qt onto an
// image, as paper and as the screen: each page draws ink inside its
// rectangle and says nothing to the user.
#include "app/qt_surface.h"
#include "printing/druck_turniere.h"
#include "printing/druckseite.h"
#include "printing/ergebnisliste.h"
#include "printing/fonttabelle.h"
#include "printing/gruppenergebnisse.h"
#include "printing/tabellen_seite.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"
#include "support/rueckfragen_recorder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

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
