// The view widget: the picture through Qt, the hit cells it leaves, the
// scroll range and the paint's rules (messages after the paint, the mode
// drawn as another, a flag cleared by the paint).

#include "app/ansicht.h"
#include "app/app_test_hilfen.h"
#include "app/dokument.h"
#include "app/qt_surface.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/druck_turniere.h"
#include "support/temp_verzeichnis.h"

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

using namespace druck_turniere;

namespace {

// Every game of round 0 played, then the round ended.
std::unique_ptr<Turnier> standard_12_runde_beendet()
{
    auto t = standard_12();
    Runde& rd = t->runden[0];
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t->AnzFelder; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (z.is_spiel() && !z.has_ergebnis()) saetze(z, {{25, 10 + s}, {25, 12 + f}});
        }
    RecorderScope r;
    t->runde_beenden();
    return t;
}

class AnsichtTest : public ::testing::Test {
protected:
    TempVerzeichnis verzeichnis;
    RecorderScope r;
    std::unique_ptr<CTamberDoc> doc;
    std::unique_ptr<CTamberView> view;

    void oeffnen(const Turnier& t, int breite = 1000, int hoehe = 700)
    {
        // For a look at the real program: the first file of each kind.
        if (const char* ordner = std::getenv("QUARNEL_ANSICHT_BILDER")) {
            const std::string datei =
                std::string(ordner) + "/art" + std::to_string(t.turniersystem.Modus) + ".qel";
            if (!std::filesystem::exists(datei)) std::ofstream(datei, std::ios::binary) << turnierdatei_bytes(t);
        }
        dokument_mit_ansicht_oeffnen(t, verzeichnis.pfad() / "t.qel", doc, view, breite, hoehe);
    }

    Turnier& turnier() { return *doc->get_turnier(); }

    // Two paints, as the program makes them: the first measures the fonts.
    QImage malen(const char* name = nullptr)
    {
        QImage bild(view->viewport()->size(), QImage::Format_RGB32);
        zweimal_malen(*view, bild);
        if (const char* ordner = std::getenv("QUARNEL_ANSICHT_BILDER"); ordner && name)
            bild.save(QString::fromUtf8(ordner) + "/" + name + ".png");
        return bild;
    }

    void modus(int m)
    {
        turnier().Fenstermodus = m;
        view->OnUpdate(Aenderung::Darstellung);
    }

    int gueltige_zellen() const
    {
        int n = 0;
        for (const auto& zeile : view->zustand().spielrects)
            for (const auto& z : zeile) n += z.is_gueltig();
        for (const auto& z : view->zustand().ko_spielrects) n += z.is_gueltig();
        return n;
    }
};

TEST_F(AnsichtTest, SpielplanGibtJederZelleEineTrefferzelleDieSichSelbstFindet)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t);
    malen("standard_spielplan");
    const Turnier& tt = turnier();
    const int s = tt.runden[0].anz_termine();
    for (const int layout : {0, 1}) {
        turnier().set_spielplan_einspaltig(layout);
        view->OnUpdate(Aenderung::Darstellung);
        malen(layout ? "standard_zeilenweise" : nullptr);
        for (int l = 0; l < s; ++l)
            for (int f = 0; f < tt.AnzFelder; ++f) {
                const spielrect& z = view->zustand().spielrects[static_cast<std::size_t>(l)][static_cast<std::size_t>(f)];
                ASSERT_TRUE(z.is_gueltig()) << l << "/" << f;
                EXPECT_EQ(z.layout, layout);
                const Point mitte{(z.rect.l + z.rect.r) / 2, (z.rect.t + z.rect.b) / 2};
                const SpielRef ref = view->treffertest(mitte);
                EXPECT_EQ(ref.indsrspieltag, l);
                EXPECT_EQ(ref.indsrfeld, f);
            }
    }
}

TEST_F(AnsichtTest, TabsStehenInSlotFolgeUndTabRectInModusFolge)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t);
    malen();
    const auto& tab = view->zustand().tab_rect;
    // Slots: schedule, tables, results, group assignment, tournament mode.
    EXPECT_LT(tab[TAB_SPIELPLAN].l, tab[TAB_TABELLEN].l);
    EXPECT_LT(tab[TAB_TABELLEN].l, tab[TAB_ERGEBNISSE].l);
    EXPECT_LT(tab[TAB_ERGEBNISSE].l, tab[TAB_GRUPPENEINTEILUNG].l);
    EXPECT_LT(tab[TAB_GRUPPENEINTEILUNG].l, tab[TAB_TURNIERMODUS].l);
    EXPECT_EQ(tab[TAB_ENDSTAND], (Rect{-1, -1, -1, -1}));
}

TEST_F(AnsichtTest, DoubleOutHatFuerJedesSpielOhneFreilosEineKoZelle)
{
    auto t = double_out_16();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t, 1200, 800);
    malen("doubleout_spielplan");
    const Turnier& tt = turnier();
    for (int i = 0; i < tt.AnzSpielInfos; ++i) {
        const Spielinfo* si = tt.get_spielinfo(i);
        EXPECT_EQ(view->zustand().ko_spielrects[static_cast<std::size_t>(i)].ko_spiel >= 0, !si->is_freispiel())
            << i;
    }
}

TEST_F(AnsichtTest, EinModusOhneTrefferzellenLoeschtDieDesLetztenBildes)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t);
    malen();
    EXPECT_GT(gueltige_zellen(), 0);
    modus(FENSTER_TABELLEN);
    malen("standard_tabellen");
    EXPECT_EQ(gueltige_zellen(), 0);
    EXPECT_EQ(view->zustand().spalten_knopf.l, -999);
}

TEST_F(AnsichtTest, EinNeuZeichnenEinerEckeLaesstAlleZellenStehen)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t);
    malen();
    const auto vorher = view->zustand().spielrects;
    view->show();
    view->viewport()->repaint(0, 0, 10, 10);
    EXPECT_TRUE(vorher == view->zustand().spielrects);
    view->hide();
}

TEST_F(AnsichtTest, ErgebnisseNachGruppenLassenModusUndDokumentUnberuehrt)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELERGEBNISSE;
    oeffnen(*t);
    ASSERT_EQ(effektiver_modus(turnier()), FENSTER_ERGEBNISSE_NACH_GRUPPEN);
    malen("standard_ergebnisse");
    EXPECT_EQ(turnier().Fenstermodus, FENSTER_SPIELERGEBNISSE);
    EXPECT_FALSE(doc->IsModified());
    // The results tab is the active one.
    EXPECT_GT(view->zustand().tab_rect[TAB_ERGEBNISSE].r, 0);
}

TEST_F(AnsichtTest, KlickIgnorierenWirdVomZeichnenGeloeschtUndEsWirdGezeichnet)
{
    auto t = standard_12();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t);
    view->zustand().klick_ignorieren = 1;
    malen();
    EXPECT_EQ(view->zustand().klick_ignorieren, 0);
    EXPECT_GT(gueltige_zellen(), 0);
}

TEST_F(AnsichtTest, OhneRundenWirdNichtsGezeichnet)
{
    auto t = standard_12();
    t->AnzRunden = 0;
    oeffnen(*t);
    const QImage bild = malen();
    for (int y = 0; y < bild.height(); y += 7)
        for (int x = 0; x < bild.width(); x += 7) ASSERT_EQ(bild.pixel(x, y), qRgb(255, 255, 255));
    EXPECT_EQ(view->zustand().tab_rect[TAB_SPIELPLAN], (Rect{-1, -1, -1, -1}));
}

TEST_F(AnsichtTest, ScrollbereichFolgtDerAusdehnung)
{
    auto t = sieben_gruppen();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t, 600, 400);
    malen();
    const Rect& a = view->zustand().ausdehnung;
    EXPECT_EQ(view->verticalScrollBar()->maximum(), a.hoehe() + 5 - view->viewport()->height());
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // Scrolled, a logical point is the viewport point plus the offsets.
    view->verticalScrollBar()->setValue(50);
    EXPECT_EQ(view->logischer_punkt(QPoint(3, 4)), (Point{3, 54}));
}

// The view lays itself out anew only for a change that moves things: told of
// a new title it keeps its scroll range, told of a new presentation it takes
// the new mode's. What it was told is pending until it has painted.
TEST_F(AnsichtTest, NurEineAenderungDieEtwasVerschiebtLegtNeuAus)
{
    auto t = sieben_gruppen();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t, 600, 400);
    malen();
    const auto bereich = [&] {
        return std::pair{view->horizontalScrollBar()->maximum(), view->verticalScrollBar()->maximum()};
    };
    const auto spielplan = bereich();
    ASSERT_GT(spielplan.second, 0);

    turnier().Fenstermodus = FENSTER_GRUPPENEINTEILUNG;
    doc->UpdateAllViews(Aenderung::Titel);
    EXPECT_EQ(bereich(), spielplan);
    EXPECT_EQ(view->ausstehende_aenderungen(), Aenderungen(Aenderung::Titel));
    EXPECT_FALSE(view->layout_veraltet());

    doc->UpdateAllViews(Aenderung::Darstellung);
    EXPECT_NE(bereich(), spielplan);
    EXPECT_TRUE(view->layout_veraltet());
    malen();
    EXPECT_FALSE(view->ausstehende_aenderungen());
}

// The table view makes its standings once for each change that can move
// them: further paints and a new title take the kept ones, and a result,
// told as such, shows at the next paint.
TEST_F(AnsichtTest, TabellenEinmalJeAenderungDerErgebnisse)
{
    auto t = standard_12();
    t->Wird_ausgewertet = 1;
    t->Fenstermodus = FENSTER_TABELLEN;
    oeffnen(*t);
    malen();  // the first paint measures the fonts and lays the view out again
    const QImage vorher = malen();
    const int n = view->tabellenberechnungen();
    EXPECT_GE(n, 1);
    doc->UpdateAllViews(Aenderung::Titel);
    EXPECT_EQ(malen(), vorher);
    EXPECT_EQ(view->tabellenberechnungen(), n);

    Runde& rd = turnier().runden[0];
    bool gespielt = false;
    for (int s = 0; s < rd.anz_termine() && !gespielt; ++s)
        for (int f = 0; f < turnier().AnzFelder && !gespielt; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) continue;
            saetze(z, {{25, 3}, {25, 4}});
            gespielt = true;
        }
    ASSERT_TRUE(gespielt);
    doc->UpdateAllViews(Aenderung::Ergebnisse);
    EXPECT_NE(malen(), vorher);
    EXPECT_EQ(view->tabellenberechnungen(), n + 1);
}

// The view lays each text out once for each layout: further paints take
// the kept layouts and look as a fresh view of the same document does; a
// change of the results empties the store at once, and what is shown then
// is what a fresh view shows.
TEST_F(AnsichtTest, TexteEinmalJeLayoutUndWieInEinerFrischenAnsicht)
{
    auto t = standard_12();
    t->Wird_ausgewertet = 1;
    oeffnen(*t);
    const auto frisch = [&] {
        CTamberView zweite(doc.get());
        zweite.resize(view->size());
        zweite.OnUpdate(Aenderung::Darstellung);
        QImage bild(view->viewport()->size(), QImage::Format_RGB32);
        zweimal_malen(zweite, bild);
        return bild;
    };
    malen();  // the first paint measures the fonts and lays the view out again
    for (const int m : {FENSTER_SPIELPLAN, FENSTER_TABELLEN, FENSTER_SPIELERGEBNISSE}) {
        modus(m);
        const QImage erstes = malen();
        const long long ausgelegt = view->textmasse().auslegungen();
        EXPECT_GT(view->textmasse().anzahl_bilder(), 0u) << m;
        EXPECT_EQ(malen(), erstes) << m;
        EXPECT_EQ(view->textmasse().auslegungen(), ausgelegt) << m;
        EXPECT_EQ(frisch(), erstes) << m;
    }

    modus(FENSTER_SPIELPLAN);
    const QImage vorher = malen();
    Runde& rd = turnier().runden[0];
    RuEint* spiel = nullptr;
    for (int s = 0; s < rd.anz_termine() && !spiel; ++s)
        for (int f = 0; f < turnier().AnzFelder && !spiel; ++f)
            if (RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
                z.is_spiel() && !z.has_ergebnis())
                spiel = &z;
    ASSERT_TRUE(spiel);
    saetze(*spiel, {{25, 3}, {25, 4}});
    doc->UpdateAllViews(Aenderung::Ergebnisse);
    EXPECT_EQ(view->textmasse().anzahl_bilder(), 0u);
    const QImage nachher = malen();
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(frisch(), nachher);
}

// A paint event that exposes part of the viewport draws that part as the
// whole picture shows it, though texts outside it are left out.
TEST_F(AnsichtTest, FreigelegterTeilWieImGanzenBild)
{
    auto t = standard_12();
    oeffnen(*t);
    malen();
    const QImage ganz = malen();
    const QSize g = view->viewport()->size();
    for (const QRect teil : {QRect(0, 0, g.width(), g.height()), QRect(0, g.height() / 3, g.width() / 2, g.height() / 3),
                             QRect(g.width() / 2 + 7, 0, g.width() / 2 - 7, g.height())}) {
        const QImage gemalt = view->viewport()->grab(teil).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gemalt, ganz.copy(teil)) << teil.x() << "," << teil.y() << " " << teil.width() << "x" << teil.height();
    }
}

// Every view mode of every kind, also with a current round or a court count
// the file should not hold: the band and the tabs at most, no crash. Each
// kind is a test of its own, so that none runs long through the sanitizers.
struct Art {
    const char* name;
    std::unique_ptr<Turnier> (*bauen)();
};

const Art ARTEN[] = {{"standard", standard_12_runde_beendet},
                     {"doubleout", double_out_16},
                     {"paar", kotb_8},
                     {"schweizer", schweizer_8}};

class JedeArt : public AnsichtTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(JedeArt, JederModusAuchMitUnmoeglicherRunde)
{
    const Art& f = ARTEN[GetParam()];
    for (const int variante : {0, 1, 2, 3}) {
        auto t = f.bauen();
        if (variante == 1) t->Akt_Runde = 12;
        if (variante == 2) t->Akt_Runde = 200;
        if (variante == 3) t->AnzFelder = 0;
        oeffnen(*t, 1100, 750);
        for (const int m : {1, 2, 3, 4, 6, 8, 11}) {
            modus(m);
            const std::string name = std::string(f.name) + "_" + std::to_string(m);
            malen(variante == 0 ? name.c_str() : nullptr);
            if (variante != 0) {
                EXPECT_EQ(gueltige_zellen(), 0) << f.name << " " << m;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AnsichtTest, JedeArt, ::testing::Range<std::size_t>(0, std::size(ARTEN)),
                         [](const auto& info) { return std::string(ARTEN[info.param].name); });

} // namespace
