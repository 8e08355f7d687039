// The tournament-mode chart and the double-out bracket drawn with Qt, on an
// image as paper and as the screen, whole and as one tile of a chart over
// several pages.

#include "app/qt_surface.h"
#include "model/fehler.h"
#include "model/font_parameter.h"
#include "model/turnier.h"
#include "printing/fonttabelle.h"
#include "printing/ko_layout.h"
#include "printing/ko_testturnier.h"
#include "printing/turniermodus.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "papierbild.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
