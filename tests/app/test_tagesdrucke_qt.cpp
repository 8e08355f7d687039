// The day's printouts drawn with the toolkit on paper images: each kind once
// for a realistic tournament, with the fonts a print job makes.
#include "app/qt_surface.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "printing/druckseite.h"
#include "printing/fonttabelle.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include "papierbild.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A4 at 75 dpi, white.
QImage a4() { return papierbild(620, 877, 75); }

std::unique_ptr<Turnier> turnier(int modus, int teams, int felder)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Sommerfest");
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    for (int i = 0; i < teams; ++i) {
        t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
        t->teams[static_cast<std::size_t>(i)].NrSeed = i + 1;
    }
    return t;
}

// Draws one item of the kind over the whole page.
int malen(const Turnier& t, int art, int runde, int team, int eg, int lg)
{
    QImage bild = a4();
    RueckfragenRecorder meldungen;
    {
        QtSurface dc(bild, QtSurface::Art::Papier);
        Fonttabelle fonts;
        fontinfos_erzeugen(fonts, dc, meldungen);
        fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
        Zeichenkontext k(dc, fonts, &t, nullptr, meldungen);
        k.fontinfos_ausmessen();
        auto liste = std::make_unique<printinfo_liste>();
        printinfo& item = liste->items[0];
        item.seite = 0;
        item.dp = art;
        item.Runde = runde;
        item.team = team;
        item.eg = eg;
        item.lg = lg;
        item.feld_von = item.feld_bis = 1;
        item.viertel_von = 0;
        item.viertel_bis = 3;
        liste->anz = 1;
        k.set_druck_rect(dc.area());
        druck_seite(k, *liste, dc.area(), 0);
    }
    EXPECT_TRUE(meldungen.aufrufe().empty()) << "Art " << art;
    return dunkle_pixel(bild);
}

} // namespace

TEST(Tagesdrucke, JedeArtAufPapier)
{
    auto standard = turnier(MODUS_STANDARD, 12, 3);
    ASSERT_EQ(standard->turniersystem_automatisch_waehlen(), KEIN_FEHLER);
    ASSERT_EQ(standard->spielplan_erzeugen(), KEIN_FEHLER);
    standard->zeit.Pause_von[0] = 750;
    standard->zeit.Pause_bis[0] = 780;
    text_kopieren(standard->druckparameter.Startgeld, "30");
    text_kopieren(standard->druckparameter.Kaution, "20");
    const int letzte = standard->AnzRunden - 1;
    EXPECT_GT(malen(*standard, PI_GRUPPENEINTEILUNG, 0, -1, 0, 5), 0);
    EXPECT_GT(malen(*standard, PI_ZEITPLAN_TEAM, 0, 4, -1, -1), 0);
    EXPECT_GT(malen(*standard, PI_ENDSTAND, letzte, -1, 0, 11), 0);
    EXPECT_GT(malen(*standard, PI_FELDNUMMERN, -1, -1, -1, -1), 0);
    EXPECT_GT(malen(*standard, PI_QUITTUNG_STARTGELD, -1, 0, -1, -1), 0);
    EXPECT_GT(malen(*standard, PI_QUITTUNG_KAUTIONRUECKGABE, -1, 11, -1, -1), 0);
    EXPECT_GT(malen(*standard, PI_GESAMTZEITPLAN, -1, -1, -1, -1), 0);

    auto ko = turnier(MODUS_DOUBLE_OUT, 13, 3);
    ASSERT_EQ(ko->ko_turnier_vorbereiten(), KEIN_FEHLER);
    ko->turniersystem.standard_setzen(*ko, ko->AnzTeams);
    ASSERT_EQ(ko->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_GT(malen(*ko, PI_ENDSTAND, 0, -1, 0, 15), 0);

    auto paare = turnier(MODUS_KOTB, 16, 4);
    paare->AnzRunden = 4;
    paare->set_schweizer_ab_runde_aktiv(0);
    paare->turniersystem.standard_setzen(*paare, paare->AnzTeams);
    ASSERT_EQ(paare->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_GT(paare->get_kotb_anz_vorab_geplante_runden(), 0);
    EXPECT_GT(malen(*paare, PI_ZEITPLAN_PAARTURNIER, 0, 3, -1, -1), 0);
}
