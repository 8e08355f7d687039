// Score sheets painted through Qt on paper images: every form runs through
// the real painter, text metrics and clipping of QtSurface.
#include "app/qt_surface.h"
#include "printing/druckseite.h"
#include "printing/fonttabelle.h"
#include "printing/formular_turniere.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

// Paints page seite of the items on an A4 paper image of 100 dpi as a print
// job does, with the printer's small fonts made; returns the dark pixels.
int seite_malen(const Turnier& t, bool quer, std::initializer_list<printinfo> items, int seite)
{
    QImage bild(quer ? 1169 : 827, quer ? 827 : 1169, QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(100 / 0.0254));
    bild.setDotsPerMeterY(qRound(100 / 0.0254));
    bild.fill(Qt::white);
    {
        QtSurface dc(bild, QtSurface::Art::Papier);
        FontParameter fp;
        Fonttabelle fonts(fp);
        RueckfragenRecorder meldungen;
        fontinfos_erzeugen(fonts, dc, meldungen);
        fontinfo_ueberschrift_erzeugen(fonts, dc, meldungen);
        fonts.font_sizesmall = dc.createFont(fontspec_punkte("Arial", fp.SizeSmall, 0, false, false, fp.CharSet));
        fonts.font_sizemini = dc.createFont(fontspec_punkte("Arial", fp.SizeMini, 0, false, false, fp.CharSet));
        Zeichenkontext k(dc, fonts, &t, nullptr, meldungen);
        k.fontinfos_ausmessen();
        k.set_druck_rect(dc.area());
        k.set_querformat(quer ? 1 : 0);
        auto liste = std::make_unique<printinfo_liste>();
        liste->init();
        for (const printinfo& item : items) liste->items[static_cast<std::size_t>(liste->anz++)] = item;
        druck_seite(k, *liste, dc.area(), seite);
        EXPECT_TRUE(meldungen.dialoge().empty());
    }
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) ++dunkel;
    return dunkel;
}

} // namespace

TEST(SpielformularQt, VierStandardboegen)
{
    auto t = formular_standard();
    ASSERT_TRUE(t);
    t->druckparameter.DP_FoKlPu = 1;
    t->druckparameter.DP_FoUnt = 1;
    EXPECT_GT(seite_malen(*t, false, {formular_item(0, 0, 3, 4)}, 0), 1000);
    EXPECT_GT(seite_malen(*t, true, {formular_item(1, 0, 3, 4)}, 0), 1000);
}

TEST(SpielformularQt, Paarboegen)
{
    auto t = formular_paar(13, 3, 3);
    t->druckparameter.DP_FoKlPu = 1;
    t->druckparameter.DP_FoUnt = 1;
    formular_spiel(*t, 0, 0, {0, 1, 2, 3, 4, 5}, 12);
    formular_spiel(*t, 0, 1, {6, 7, 8, 9}, -1);
    formular_spiel(*t, 1, 0, {10, 11}, 12);
    EXPECT_GT(seite_malen(*t, false, {formular_item(0, 0, 2, 3)}, 0), 1000);
}

TEST(SpielformularQt, BeideBeachseitenQuer)
{
    auto t = formular_double_out();
    ASSERT_TRUE(t);
    t->druckparameter.DP_FormTyp = 1;
    printinfo zweite = formular_item(0, 0, 0, 1, 1);
    zweite.seite = 1;
    const std::initializer_list<printinfo> items{formular_item(0, 0, 0, 1, 0), zweite};
    EXPECT_GT(seite_malen(*t, true, items, 0), 1000);
    EXPECT_GT(seite_malen(*t, true, items, 1), 1000);
}
