#include "model/fixtext.h"
#include "printing/quittungen.h"
#include "tagesdrucke_hilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;

// ---------------------------------------------------------------- court signs

TEST(Feldnummer, ZifferKaestenSoGrossWieDasSchildErlaubt)
{
    struct Fall {
        const char* name;
        Rect rect;
        int feld;
        int offset;
        std::vector<std::string> ziffern;
        std::vector<Rect> kaesten;
    };
    const Fall faelle[] = {
        // H 1400 gives a box 965 wide, too wide for 950: one step of 46 down.
        {"Feld 3", {0, 0, 1000, 1450}, 2, 0, {"3"}, {{34, 48, 966, 1402}}},
        // Two boxes 620 wide, a gap of 62 between them.
        {"Feld 12", {0, 0, 2000, 1000}, 11, 0, {"1", "2"}, {{349, 50, 969, 950}, {1031, 50, 1651, 950}}},
        {"mit Feldoffset", {0, 0, 2000, 1000}, 4, 5, {"1", "0"}, {{349, 50, 969, 950}, {1031, 50, 1651, 950}}},
        // From 100 on, the left box holds all digits but the last.
        {"dreistellig", {0, 0, 2000, 1000}, 0, 99, {"10", "0"}, {{349, 50, 969, 950}, {1031, 50, 1651, 950}}},
        // Less than 30 units high: the step is still one unit, down to 20.
        {"schmal und niedrig", {0, 0, 10, 25}, 2, 0, {"3"}, {{-1, 2, 11, 22}}},
        {"schmal, zweistellig", {0, 0, 10, 25}, 11, 0, {"1", "2"}, {{-8, 2, 5, 22}, {5, 2, 18, 22}}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        z.turnier->Feldoffset = f.offset;
        const Font font = z.dc.font();
        printinfo item = tages_item(PI_FELDNUMMERN);
        item.feld_von = item.feld_bis = f.feld;
        malen(z, druck_feldnummer, item, f.rect);

        std::vector<std::string> ziffern;
        std::vector<Rect> kaesten;
        for (const auto& a : text_aufrufe(z.dc)) {
            ziffern.push_back(a.text);
            kaesten.push_back(a.box);
            // The digit's font is as high as its box allows.
            EXPECT_EQ(a.font.tenths, static_cast<int>(1.2 * a.box.hoehe())) << f.name;
        }
        EXPECT_EQ(ziffern, f.ziffern) << f.name;
        EXPECT_EQ(kaesten, f.kaesten) << f.name;
        werkzeuge_zurueck(z, font, Pen::Thin);
    }
}

// ---------------------------------------------------------------- receipts

namespace {

// A tournament whose receipts show everything: a fee of 10 Euro, a deposit
// of 5, a place and a date.
void quittungsdaten(Turnier& t, bool kaution)
{
    text_kopieren(t.Turniername, "Beach Cup");
    t.AnzTeams = 9;
    for (int i = 0; i < 9; ++i) t.teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i));
    Druckparameter& dp = t.druckparameter;
    text_kopieren(dp.Startgeld, "10");
    text_kopieren(dp.Kaution, "5");
    text_kopieren(dp.Turnierort, "Hamburg");
    dp.set_waehrung(1);
    dp.set_quittungsdatum_tmj(1, 6, 2024);
    dp.set_kaution(kaution ? 1 : 0);
    dp.set_quittungsgroesse(8);
}

QuittungLayout layout_von(Zeichnung& z, Quittungsart art, int team, Rect& rect)
{
    QuittungLayout l;
    quittung_layout(z.k, *z.turnier, tages_item(PI_QUITTUNG_STARTGELD), z.turnier->druckparameter, art, team, rect,
                    l);
    return l;
}

std::vector<int> oben(const QuittungLayout& l) { return {l.zeile_oben.begin(), l.zeile_oben.begin() + 7}; }
std::vector<int> unten(const QuittungLayout& l) { return {l.zeile_unten.begin(), l.zeile_unten.begin() + 7}; }

} // namespace

TEST(Quittung, ZeilenJedeFuerSichSkaliert)
{
    struct Fall {
        const char* name;
        int groesse;
        Rect rect;
        Rect danach;
        std::vector<int> oben;
    };
    const Fall faelle[] = {
        {"820 hoch, ganze Seite", 8, {0, 0, 1000, 820}, {0, 0, 1000, 820}, {0, 150, 250, 350, 450, 550, 650}},
        // 18 + 12 + 12 ...: the running sum would give 43 for the fourth row.
        {"100 hoch", 8, {0, 0, 400, 100}, {0, 0, 400, 100}, {0, 18, 30, 42, 54, 66, 78}},
        // Smaller receipts lose a fortieth of their height at top and bottom.
        {"kleine Quittung", 4, {100, 0, 1100, 1000}, {100, 25, 1100, 975}, {25, 199, 315, 431, 547, 663, 779}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        quittungsdaten(*z.turnier, false);
        z.turnier->druckparameter.set_quittungsgroesse(f.groesse);
        Rect r = f.rect;
        const QuittungLayout l = layout_von(z, Quittungsart::Startgeld, 0, r);
        EXPECT_EQ(r, f.danach) << f.name;
        EXPECT_EQ(oben(l), f.oben) << f.name;
        std::vector<int> erwartet_unten(f.oben.begin() + 1, f.oben.end());
        erwartet_unten.push_back(f.danach.b);
        EXPECT_EQ(unten(l), erwartet_unten) << f.name;
        const int rand = static_cast<int>(0.025 * f.danach.breite());
        EXPECT_EQ(l.links, f.danach.l + rand) << f.name;
        EXPECT_EQ(l.rechts, f.danach.r - rand) << f.name;
        EXPECT_EQ(l.zeile_oben[7], -1) << f.name;
    }
}

TEST(Quittung, ZweiNebeneinander)
{
    Rect teile[2];
    quittungen_aufteilen({0, 0, 1000, 500}, teile, 2);
    EXPECT_EQ(teile[0], (Rect{0, 0, 487, 500}));
    EXPECT_EQ(teile[1], (Rect{512, 0, 1000, 500}));
    quittungen_aufteilen({10, 20, 1000, 500}, teile, 1);
    EXPECT_EQ(teile[0], (Rect{10, 20, 1000, 500}));
}

TEST(Quittung, Texte)
{
    struct Fall {
        const char* name;
        Quittungsart art;
        bool kaution;
        const char* betrag;
        const char* fuer;
        const char* unterschrift;
    };
    const Fall faelle[] = {
        {"Startgeld", Quittungsart::Startgeld, false, "10 Euro Startgeld", "für Team 3", "(Unterschrift )"},
        // The currency stands twice; both are filled.
        {"Startgeld mit Kaution", Quittungsart::Startgeld, true, "10 Euro Startgeld sowie 5 Euro Kaution",
         "für Team 3", "(Unterschrift )"},
        {"Kautionsrückgabe", Quittungsart::Kautionrueckgabe, true, "Kautionsrückzahlung in Höhe von 5 Euro",
         "für Beach Cup", "(Unterschrift Team 3)"},
        // Whether a deposit is charged does not change the return.
        {"Kautionsrückgabe ohne Kaution", Quittungsart::Kautionrueckgabe, false,
         "Kautionsrückzahlung in Höhe von 5 Euro", "für Beach Cup", "(Unterschrift Team 3)"},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        quittungsdaten(*z.turnier, f.kaution);
        Rect r{0, 0, 1000, 820};
        const QuittungLayout l = layout_von(z, f.art, 3, r);
        EXPECT_STREQ(l.titel, "Quittung") << f.name;
        EXPECT_EQ(std::string(l.betrag), w1252(f.betrag)) << f.name;
        EXPECT_EQ(std::string(l.fuer), w1252(f.fuer)) << f.name;
        EXPECT_STREQ(l.dank, "dankend erhalten.") << f.name;
        EXPECT_STREQ(l.ort_datum, "Hamburg, den 01.06.2024") << f.name;
        EXPECT_EQ(std::string(l.unterschrift), w1252(f.unterschrift)) << f.name;
    }
}

TEST(Quittung, ErsatztexteUndLaengenGrenze)
{
    Zeichnung z(true);
    Turnier& t = *z.turnier;
    t.AnzTeams = 1;
    t.teams[0].set_name("A");
    // 255 characters of name: "für " in front, then cut at 255.
    text_kopieren(t.Turniername, std::string(255, 'x'));
    t.druckparameter.set_waehrung(0);
    Rect r{0, 0, 1000, 820};
    const QuittungLayout l = layout_von(z, Quittungsart::Kautionrueckgabe, 0, r);
    EXPECT_STREQ(l.ort_datum, "_________________, den ____.____.________");
    EXPECT_EQ(std::string(l.betrag), w1252("Kautionsrückzahlung in Höhe von __________          "));
    EXPECT_EQ(std::string(l.fuer), w1252("für ") + std::string(251, 'x'));
}

TEST(Quittung, Zeichnung)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    quittungsdaten(*z.turnier, true);
    const Font font = z.dc.font();
    printinfo item = tages_item(PI_QUITTUNG_STARTGELD);
    item.team = 2;
    malen(z, druck_quittungen_startgeld, item, {0, 0, 4000, 820});

    const int links = 100;
    const int rechts = 3900;
    const auto titel = text_aufruf(z.dc, "Quittung");
    EXPECT_EQ(titel.box, (Rect{links, 0, rechts, 150}));
    EXPECT_EQ(titel.align, Align::Left);
    EXPECT_EQ(titel.font, z.k.get_font(2, 1, 1)->spec);
    const auto betrag = text_aufruf(z.dc, "10 Euro Startgeld sowie 5 Euro Kaution");
    EXPECT_EQ(betrag.box, (Rect{links, 150, rechts, 250}));
    EXPECT_EQ(betrag.font, z.k.get_font(1, 1, 0)->spec);
    EXPECT_EQ(text_aufruf(z.dc, w1252("für Team 2")).box, (Rect{links, 250, rechts, 350}));
    EXPECT_EQ(text_aufruf(z.dc, "dankend erhalten.").box, (Rect{links, 350, rechts, 450}));

    // Place and date in a box 1.2 times as wide as the text.
    const std::string ort = "Hamburg, den 01.06.2024";
    const int breite = static_cast<int>(ort.size()) * z.dc.zeichenmass(z.k.get_font(1, 1, 0)->spec).cx;
    EXPECT_EQ(text_aufruf(z.dc, ort).box, (Rect{links, 450, links + static_cast<int>(1.2 * breite), 550}));

    // The caption under the line, 1.25 lines of the small font high.
    const auto unterschrift = text_aufruf(z.dc, "(Unterschrift )");
    const int hoehe = z.dc.zeichenmass(z.k.get_font_klein()->spec).cy;
    EXPECT_EQ(unterschrift.box, (Rect{links, 650, rechts, 650 + static_cast<int>(1.25 * hoehe)}));
    EXPECT_EQ(unterschrift.align, Align::Center);
    EXPECT_EQ(unterschrift.font, z.k.get_font_klein()->spec);

    const std::vector<Linie> rahmen{
        {{0, 0}, {0, 820}}, {{0, 820}, {4000, 820}}, {{4000, 820}, {4000, 0}}, {{4000, 0}, {0, 0}}};
    EXPECT_EQ(z.dc.linien(Pen::Thin), rahmen);
    EXPECT_EQ(z.dc.linien(Pen::Dotted), (std::vector<Linie>{{{links, 650}, {rechts, 650}}}));
    werkzeuge_zurueck(z, font, Pen::Thin);
}

// An amount far too long for its receipt takes no more lines than its row
// holds: none lies over the title or the line under it.
TEST(Quittung, LangerBetragBleibtInSeinerZeile)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    quittungsdaten(*z.turnier, true);
    text_kopieren(z.turnier->druckparameter.Startgeld, "10 fuer Jugendliche und 15 fuer Erwachsene und 20 fuer Gaeste");
    printinfo item = tages_item(PI_QUITTUNG_STARTGELD);
    item.team = 2;
    malen(z, druck_quittungen_startgeld, item, {0, 0, 1000, 820});
    const auto texte = text_aufrufe(z.dc);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            const Rect& a = texte[i].box;
            const Rect& b = texte[j].box;
            EXPECT_FALSE(a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b) << texte[i].text << " | " << texte[j].text;
        }
    }
}

TEST(Quittung, UnterschriftEndetAmUnterenRand)
{
    // 30 units for the signature row: less than 1.25 lines of the small font.
    Zeichnung z(true);
    z.fonts_anlegen();
    quittungsdaten(*z.turnier, false);
    printinfo item = tages_item(PI_QUITTUNG_KAUTIONRUECKGABE);
    item.team = 0;
    malen(z, druck_quittungen_kautionrueckgabe, item, {0, 0, 4000, 150});
    const auto unterschrift = text_aufruf(z.dc, "(Unterschrift Team 0)");
    EXPECT_EQ(unterschrift.box.b, 150);
    EXPECT_LT(unterschrift.box.t, 150);
}

TEST(Quittung, LetztesItemMitNurEinerQuittung)
{
    // Teams 8 and 9 of 9: the right half stays empty.
    Zeichnung z(true);
    z.fonts_anlegen();
    quittungsdaten(*z.turnier, false);
    printinfo item = tages_item(PI_QUITTUNG_STARTGELD);
    item.team = 8;
    item.anzahl = 2;
    // Each receipt 1950 wide, the second from 2050.
    malen(z, druck_quittungen_startgeld, item, {0, 0, 4000, 500});
    int titel = 0;
    for (const auto& a : text_aufrufe(z.dc)) {
        if (a.text == "Quittung") ++titel;
        EXPECT_LE(a.box.l, 1950) << a.text;
    }
    EXPECT_EQ(titel, 1);
    EXPECT_EQ(text_aufruf(z.dc, w1252("für Team 8")).box.l, 48);
    for (const Linie& l : z.dc.linien()) {
        EXPECT_LE(l.a.x, 1950);
        EXPECT_LE(l.b.x, 1950);
    }

    // Both places filled when the item holds two teams of the tournament.
    z.dc.leeren();
    item.team = 7;
    malen(z, druck_quittungen_startgeld, item, {0, 0, 4000, 500});
    EXPECT_EQ(text_aufruf(z.dc, w1252("für Team 8")).box.l, 2050 + 48);
}

// A bye place names nobody: an item of two receipts holds its team and the
// next team after it that is no bye, and a bye alone gets no receipt.
TEST(Quittung, FreilosBekommtKeineQuittung)
{
    struct Fall {
        const char* name;
        int team;
        int anzahl;
        std::vector<std::string> fuer;  // the receipts' "für" lines, left to right
    };
    // Teams 3 and 8 of 9 are byes.
    const Fall faelle[] = {
        {"Paar ueber ein Freilos", 2, 2, {"für Team 2", "für Team 4"}},
        {"Paar vor einem Freilos am Ende", 7, 2, {"für Team 7"}},
        {"Freilos allein", 3, 1, {}},
        {"Team allein", 4, 1, {"für Team 4"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichnung z(true);
        z.fonts_anlegen();
        quittungsdaten(*z.turnier, false);
        z.turnier->teams[3].Freilos = 1;
        z.turnier->teams[8].Freilos = 1;
        printinfo item = tages_item(PI_QUITTUNG_STARTGELD);
        item.team = f.team;
        item.anzahl = f.anzahl;
        malen(z, druck_quittungen_startgeld, item, {0, 0, 4000, 500});
        std::vector<std::string> fuer;
        int titel = 0;
        for (const auto& a : text_aufrufe(z.dc)) {
            if (a.text.rfind(w1252("für "), 0) == 0) fuer.push_back(a.text);
            if (a.text == "Quittung") ++titel;
        }
        std::vector<std::string> soll;
        for (const std::string& s : f.fuer) soll.push_back(w1252(s.c_str()));
        EXPECT_EQ(fuer, soll);
        EXPECT_EQ(titel, static_cast<int>(f.fuer.size()));
    }
}
