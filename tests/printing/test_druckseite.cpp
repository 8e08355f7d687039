#include "druck_test_hilfen.h"
#include "printing/druckseite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Art = RecordingSurface::Art;

namespace {

struct Gemalt {
    printinfo item;
    Rect rect;
};

std::vector<Gemalt> gemalt;

// Records what it was handed, draws one line so that a page with it is not
// empty, and then changes its item as a painter may.
void aufzeichnen(Zeichenkontext& k, const Turnier&, printinfo& item, const printinfo_liste&, const Druckparameter&,
                 const Rect& r)
{
    gemalt.push_back({item, r});
    k.dc().line({r.l, r.t}, {r.r, r.b});
    item.dp = PI_GRUPPENERGEBNISSE;
    item.seite = 99;
    item.eg = 42;
}

// Every kind that can have a painter gets the recorder.
Malertabelle aufzeichnende_maler()
{
    Malertabelle m = seitenmaler();
    for (Seitenmaler& maler : m.maler) maler = aufzeichnen;
    return m;
}

printinfo item(int seite, int art, int von = 0, int bis = 3)
{
    printinfo pi;
    pi.seite = seite;
    pi.dp = art;
    pi.viertel_von = von;
    pi.viertel_bis = bis;
    return pi;
}

std::unique_ptr<printinfo_liste> liste_aus(const std::vector<printinfo>& items, int anz)
{
    auto l = std::make_unique<printinfo_liste>();
    l->init();
    for (std::size_t i = 0; i < items.size(); ++i) l->items[i] = items[i];
    l->anz = anz;
    return l;
}

std::vector<int> gemalte_arten()
{
    std::vector<int> arten;
    for (const Gemalt& g : gemalt) arten.push_back(g.item.dp);
    return arten;
}

} // namespace

TEST(Druckseite, ViertelAlsSpaltenQuerUndAlsZeilenHoch)
{
    struct Fall {
        const char* name;
        Rect seite;
        int von, bis;
        Rect erwartet;
    };
    const Fall faelle[] = {
        {"quer, Viertel 1-2", {100, 50, 2100, 1450}, 1, 2, {600, 50, 1600, 1450}},
        {"hoch, Viertel 3", {0, 0, 2100, 2970}, 3, 3, {0, 2228, 2100, 2970}},
        {"quadratisch zaehlt als hoch", {0, 0, 1000, 1000}, 1, 1, {0, 250, 1000, 500}},
        {"halbe Einheiten runden auf", {0, 0, 1003, 500}, 1, 1, {251, 0, 502, 500}},
        {"der Nachbar beginnt, wo das Viertel endet", {0, 0, 1003, 500}, 2, 3, {502, 0, 1003, 500}},
    };
    const Malertabelle maler = aufzeichnende_maler();
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        gemalt.clear();
        const auto l = liste_aus({item(0, PI_SPIELPLAN, f.von, f.bis)}, 1);
        druck_seite(z.k, *l, f.seite, 0, maler);
        ASSERT_EQ(gemalt.size(), 1u) << f.name;
        EXPECT_EQ(gemalt[0].rect, f.erwartet) << f.name;
    }
}

TEST(Druckseite, NurDieGezaehltenEintraegeDerSeiteInListenfolge)
{
    const Malertabelle maler = aufzeichnende_maler();
    const auto l = liste_aus(
        {
            item(0, PI_ENDSTAND),
            item(-1, PI_SPIELPLAN),   // not placed
            item(1, PI_TABELLEN),
            item(0, PI_LEERE_SEITE),  // draws nothing, whatever the table says
            item(0, 17),              // unknown kinds
            item(0, 0),
            item(0, -1),
            item(0, PI_GRUPPENEINTEILUNG, 0, 0),
            item(2, PI_LEERE_SEITE),
            item(0, PI_ERGEBNISLISTE),  // beyond the count
        },
        9);
    struct Fall {
        int seite;
        std::vector<int> arten;
    };
    const Fall faelle[] = {
        {0, {PI_ENDSTAND, PI_GRUPPENEINTEILUNG}},
        {1, {PI_TABELLEN}},
        {2, {}},
        {-1, {}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        gemalt.clear();
        druck_seite(z.k, *l, {0, 0, 2100, 2970}, f.seite, maler);
        EXPECT_EQ(gemalte_arten(), f.arten) << "Seite " << f.seite;
        // The loop draws nothing of its own: a page without painted items stays empty.
        if (f.arten.empty()) {
            EXPECT_TRUE(z.dc.aufrufe().empty()) << "Seite " << f.seite;
        }
    }
}

TEST(Druckseite, OhneTurnierWirdNichtsGezeichnet)
{
    Zeichnung z(true);
    Zeichenkontext ohne(z.dc, z.fonts, nullptr, nullptr, z.meldungen);
    gemalt.clear();
    const auto l = liste_aus({item(0, PI_ENDSTAND)}, 1);
    druck_seite(ohne, *l, {0, 0, 2100, 2970}, 0, aufzeichnende_maler());
    EXPECT_TRUE(gemalt.empty());
    EXPECT_TRUE(z.dc.aufrufe().empty());
}

TEST(Druckseite, MalerAendernNurIhreKopie)
{
    // The preview paints a page again: it must see the item as planned.
    Zeichnung z(true);
    gemalt.clear();
    printinfo geplant = item(0, PI_ERGEBNISLISTE, 1, 2);
    geplant.Runde = 0;
    const auto l = liste_aus({geplant}, 1);
    const auto vorher = std::make_unique<printinfo_liste>(*l);
    const Malertabelle maler = aufzeichnende_maler();
    druck_seite(z.k, *l, {0, 0, 2100, 2970}, 0, maler);
    druck_seite(z.k, *l, {0, 0, 2100, 2970}, 0, maler);
    ASSERT_EQ(gemalt.size(), 2u);
    EXPECT_EQ(gemalt[0].item, geplant);
    EXPECT_EQ(gemalt[1].item, geplant);
    EXPECT_EQ(*l, *vorher);
}

// Every kind but the blank page has its painter in the program's table, so
// a painter lost from the table (a merge, an include) fails here.
TEST(Druckseite, JedeArtAusserDerLeerenSeiteHatIhrenMaler)
{
    for (int art = 1; art <= PI_ANZ_ARTEN; ++art) {
        if (art == PI_LEERE_SEITE) continue;
        EXPECT_NE(seitenmaler().get(art), nullptr) << "Art " << art;
    }
}

TEST(Druckseite, DasProgrammMaltDieLeereSeiteNie)
{
    EXPECT_EQ(seitenmaler().get(PI_LEERE_SEITE), nullptr);
    Malertabelle m;
    m.maler.fill(aufzeichnen);
    EXPECT_EQ(m.get(PI_LEERE_SEITE), nullptr);
    EXPECT_EQ(m.get(0), nullptr);
    EXPECT_EQ(m.get(PI_ANZ_ARTEN + 1), nullptr);
    EXPECT_NE(m.get(PI_GESAMTZEITPLAN), nullptr);
}

// ---------------------------------------------------------------- page titles

TEST(Seitenkopf, TitelUndInhaltNachDerUeberschriftDesGeraets)
{
    for (bool papier : {true, false}) {
        Zeichnung z(papier);
        z.fonts_anlegen();
        // Only the device's own heading font counts.
        z.fonts.fi(papier ? FONTINFO_UEBERSCHRIFT_DRUCKER : FONTINFO_UEBERSCHRIFT_BILDSCHIRM).cy = 50;
        z.fonts.fi(papier ? FONTINFO_UEBERSCHRIFT_BILDSCHIRM : FONTINFO_UEBERSCHRIFT_DRUCKER).cy = 10;
        Rect titel, inhalt;
        z.k.seitenkopf_layout({0, 0, 1000, 1000}, titel, inhalt);
        EXPECT_EQ(titel, (Rect{4, 4, 996, 72})) << papier;
        EXPECT_EQ(inhalt, (Rect{4, 76, 996, 996})) << papier;

        // 1.3 lines, cut: 1.3 x 47 = 61.1.
        z.fonts.fi(papier ? FONTINFO_UEBERSCHRIFT_DRUCKER : FONTINFO_UEBERSCHRIFT_BILDSCHIRM).cy = 47;
        z.k.seitenkopf_layout({100, 200, 700, 900}, titel, inhalt);
        EXPECT_EQ(titel, (Rect{104, 204, 696, 268})) << papier;
        EXPECT_EQ(inhalt, (Rect{104, 272, 696, 896})) << papier;
    }
}

TEST(Seitenkopf, UeberschriftInDerUeberschriftenschrift)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    const Font vorher = z.dc.font();
    const Font& ueberschrift = *z.k.get_ueberschrift_font();
    ASSERT_NE(ueberschrift, vorher);

    z.k.draw_seitenkopf({4, 4, 996, 72}, "Spielplan");
    z.k.draw_ueberschrift({4, 100, 996, 160}, "Runde 1", 2);
    const auto texte = z.dc.aufrufe(Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "Spielplan");
    EXPECT_EQ(texte[0].box, (Rect{4, 4, 996, 72}));
    EXPECT_EQ(texte[0].align, Align::Center);
    EXPECT_EQ(texte[0].font, ueberschrift.spec);
    EXPECT_EQ(texte[1].align, Align::Right);
    EXPECT_EQ(texte[1].font, ueberschrift.spec);
    EXPECT_EQ(z.dc.font(), vorher);
}
