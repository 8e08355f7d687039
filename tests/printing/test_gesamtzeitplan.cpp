#include "model/fixtext.h"
#include "model/hilfen.h"
#include "printing/zeitplan_ereignisse.h"
#include "tagesdrucke_hilfen.h"
#include "testturnier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Art = RecordingSurface::Art;
using E = ZeitplanEreignis;

namespace {

// Three rounds of two slots, 30 minutes apart from 10:00, a break at 10:40
// and one at the very minute the last round ends (12:55). The slot starts
// are stored as the time plan computes them.
void drei_runden(Turnier& t)
{
    Testturnier b(8);
    t = *b;
    text_kopieren(t.Turniername, "Sommerturnier");
    for (int r = 0; r < 3; ++r) {
        Runde& rd = t.runden[static_cast<std::size_t>(r)];
        rd.Anzahl_Gruppen = 2;
        rd.Gruppen[0].Anzahl_Teams_in_Gruppe = 4;
        rd.Gruppen[1].Anzahl_Teams_in_Gruppe = 4;
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    }
    t.AnzRunden = 3;
    t.zeit.Pause_von[0] = 640;
    t.zeit.Pause_bis[0] = 650;
    t.zeit.Pause_von[1] = 775;
    t.zeit.Pause_bis[1] = 800;
    t.zeitplan_berechnen();
}

struct Kurz {
    int typ, von, bis, tag_von, tag_bis, runde;
    bool operator==(const Kurz&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Kurz& k)
{
    return os << "{" << k.typ << ", " << k.von << ", " << k.bis << ", " << k.tag_von << ", " << k.tag_bis << ", "
              << k.runde << "}";
}

std::vector<Kurz> kurz(const ZeitplanEreignisse& l)
{
    std::vector<Kurz> v;
    for (int i = 0; i < l.anz; ++i) v.push_back({l[i].typ, l[i].von, l[i].bis, l[i].tag_von, l[i].tag_bis, l[i].runde});
    return v;
}

} // namespace

TEST(Zeitplanereignisse, RundenUndPausenNachZeit)
{
    const auto t = std::make_unique<Turnier>();
    drei_runden(*t);
    const std::vector<Kurz> erwartet{
        {E::RUNDENBEGINN, 600, 0, 0, 0, 0}, {E::PAUSE, 640, 650, 0, 0, -1},  {E::RUNDENBEGINN, 660, 0, 0, 0, 1},
        {E::RUNDENBEGINN, 720, 0, 0, 0, 2}, {E::RUNDENENDE, 775, 0, 0, 0, 2}, {E::PAUSE, 775, 800, 0, 0, -1},
    };
    EXPECT_EQ(kurz(ZeitplanEreignisse(t.get())), erwartet);

    // The delay moves every time.
    t->zeit.Verzoegerung = 5;
    const ZeitplanEreignisse spaeter(t.get());
    ASSERT_EQ(spaeter.anz, 6);
    EXPECT_EQ(spaeter[0].von, 605);
    EXPECT_EQ(spaeter[1].von, 645);
    EXPECT_EQ(spaeter[1].bis, 655);
    EXPECT_EQ(spaeter[4].von, 780);
    EXPECT_EQ(spaeter[5].abs_bis, 805);

    EXPECT_EQ(ZeitplanEreignisse(nullptr).anz, 0);
}

TEST(Zeitplanereignisse, RundenendeVorPauseDerselbenMinute)
{
    const auto zeit = [](int typ, int abs) {
        E e;
        e.typ = typ;
        e.abs_von = abs;
        return e;
    };
    struct Fall {
        E a, b;
        int nach;
    };
    const Fall faelle[] = {
        {zeit(E::PAUSE, 100), zeit(E::RUNDENENDE, 100), 1},
        {zeit(E::RUNDENENDE, 100), zeit(E::PAUSE, 100), 0},
        {zeit(E::PAUSE, 100), zeit(E::RUNDENBEGINN, 100), 0},
        {zeit(E::RUNDENBEGINN, 100), zeit(E::PAUSE, 100), 0},
        {zeit(E::PAUSE, 99), zeit(E::RUNDENENDE, 100), 0},
        {zeit(E::RUNDENBEGINN, 101), zeit(E::RUNDENENDE, 100), 1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.a.kommt_nach(f.b), f.nach) << f.a.typ << " nach " << f.b.typ;
}

TEST(Zeitplanereignisse, TageUeberMitternacht)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> pausen;
        std::vector<std::pair<int, int>> tage;  // tag_von, tag_bis of each break, in break order
    };
    const Fall faelle[] = {
        {"über Mitternacht", {{1410, 30}}, {{0, 1}}},
        // The second break lies on the day the first one ended, not a day later.
        {"nach einer Pause über Mitternacht", {{1410, 30}, {60, 90}}, {{0, 1}, {1, 1}}},
        {"früher am Tag als die vorige", {{720, 750}, {660, 690}}, {{0, 0}, {1, 1}}},
        {"in Folge", {{720, 750}, {900, 930}}, {{0, 0}, {0, 0}}},
        {"nur Anfang gesetzt", {{720, -1}, {900, 930}}, {{0, 0}}},
    };
    for (const Fall& f : faelle) {
        const auto t = std::make_unique<Turnier>();
        for (std::size_t k = 0; k < f.pausen.size(); ++k) {
            t->zeit.Pause_von[k] = f.pausen[k].first;
            t->zeit.Pause_bis[k] = f.pausen[k].second;
        }
        const ZeitplanEreignisse l(t.get());
        std::vector<std::pair<int, int>> tage;
        // Without rounds the list holds the breaks alone, in time order.
        for (int i = 0; i < l.anz; ++i) {
            EXPECT_TRUE(l[i].is_pause()) << f.name;
            tage.emplace_back(l[i].tag_von, l[i].tag_bis);
            EXPECT_EQ(l[i].abs_von, l[i].tag_von * 1440 + l[i].von) << f.name;
            EXPECT_EQ(l[i].abs_bis, l[i].tag_bis * 1440 + l[i].bis) << f.name;
        }
        std::sort(tage.begin(), tage.end());
        EXPECT_EQ(tage, f.tage) << f.name;
    }
}

TEST(Zeitplanereignisse, RundenendeZaehltDieTageswechselSeinerTermine)
{
    const auto t = std::make_unique<Turnier>();
    t->AnzRunden = 1;
    Runde& rd = t->runden[0];
    rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    rd.Spielbeginn[0] = 1380;
    rd.Spielbeginn[1] = 1410;
    rd.Spielbeginn[2] = 0;
    rd.TagSpielbeginn = 2;
    const ZeitplanEreignisse l(t.get());
    ASSERT_EQ(l.anz, 2);
    EXPECT_TRUE(l[1].is_rundenende());
    EXPECT_EQ(l[1].von, 25);
    EXPECT_EQ(l[1].tag_von, 3);
    EXPECT_EQ(l[1].abs_von, 3 * 1440 + 25);
}

TEST(Zeitplanereignisse, ZwoelfDoppelrundigeRundenUndAchtPausen)
{
    // 24 round events and 8 breaks: none of them is left out.
    Testturnier b(4, 2);
    for (int r = 0; r < 12; ++r) b.runde(r, {2, 2}, 1);
    b->turniersystem.uebersicht.doppelrundig = 1;
    for (int k = 0; k < 8; ++k) {
        b->zeit.Pause_von[static_cast<std::size_t>(k)] = 900 + 40 * k;
        b->zeit.Pause_bis[static_cast<std::size_t>(k)] = 910 + 40 * k;
    }
    b->zeitplan_berechnen();
    const ZeitplanEreignisse l(b.get());
    ASSERT_EQ(l.anz, 32);
    int anzahl[4] = {};
    for (int i = 0; i < l.anz; ++i) {
        ++anzahl[l[i].typ];
        if (i > 0) {
            EXPECT_GE(l[i].abs_von, l[i - 1].abs_von) << i;
        }
    }
    EXPECT_EQ(anzahl[E::PAUSE], 8);
    EXPECT_EQ(anzahl[E::RUNDENBEGINN], 12);
    EXPECT_EQ(anzahl[E::RUNDENENDE], 12);
    ZeitplanEreignisse voll(nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(voll.add(E{}), 1);
    EXPECT_EQ(voll.add(E{}), 0);
    EXPECT_EQ(voll.anz, 32);
}

TEST(Gesamtzeitplan, ZeilenMitZeitUndBeschriftung)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    drei_runden(*z.turnier);
    const Font font = z.dc.font();
    malen(z, druck_gesamtzeitplan, tages_item(PI_GESAMTZEITPLAN), {0, 0, 6000, 1200});

    Rect titel, inhalt;
    z.k.seitenkopf_layout({0, 0, 6000, 1200}, titel, inhalt);
    const auto aufrufe = text_aufrufe(z.dc);
    ASSERT_EQ(aufrufe.size(), 13u);
    EXPECT_EQ(aufrufe[0].text, "Gesamtzeitplan Sommerturnier");
    EXPECT_EQ(aufrufe[0].box, titel);
    const std::vector<std::string> alle = z.dc.texte();
    const std::vector<std::string> zeilen(alle.begin() + 1, alle.end());
    EXPECT_EQ(zeilen, (std::vector<std::string>{"10:00", "Turnierbeginn", "10:40 - 10:50", "Pause", "11:00",
                                                "Beginn Runde 2", "12:00", "Beginn Runde 3", "12:55",
                                                "Ende Runde 3", "12:55 - 13:20", "Pause"}));

    // Six rows below a fiftieth of the body; the time column from 5 to 22 hundredths.
    const int oben = inhalt.t + skaliere(inhalt.hoehe(), 1, 50);
    const int H = inhalt.b - oben;
    const int W = inhalt.breite();
    for (int i = 0; i < 6; ++i) {
        const Rect zeit = aufrufe[static_cast<std::size_t>(1 + 2 * i)].box;
        const Rect label = aufrufe[static_cast<std::size_t>(2 + 2 * i)].box;
        EXPECT_EQ(zeit, (Rect{inhalt.l + skaliere(W, 5, 100), oben + skaliere(H, i, 6),
                              inhalt.l + skaliere(W, 27, 100) - skaliere(W, 5, 100), oben + skaliere(H, i + 1, 6)}))
            << i;
        EXPECT_EQ(label.l, zeit.r) << i;
        EXPECT_EQ(label.r, inhalt.r - 10) << i;
        EXPECT_EQ(aufrufe[static_cast<std::size_t>(1 + 2 * i)].font, z.k.get_font(2, 1, 0)->spec) << i;
    }
    const std::vector<RecordingSurface::Linie> rahmen{{{inhalt.l, oben}, {inhalt.l, inhalt.b}},
                                                      {{inhalt.l, inhalt.b}, {inhalt.r, inhalt.b}},
                                                      {{inhalt.r, inhalt.b}, {inhalt.r, oben}},
                                                      {{inhalt.r, oben}, {inhalt.l, oben}}};
    EXPECT_EQ(z.dc.linien(Pen::PrintFrame), rahmen);
    werkzeuge_zurueck(z, font, Pen::Thin);
}

TEST(Gesamtzeitplan, VeralteteBeginnzeitenNeuBerechnetTurnierUnveraendert)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    drei_runden(*z.turnier);
    // Start times as an older file may hold them: long out of date.
    for (int r = 0; r < 3; ++r) {
        z.turnier->runden[static_cast<std::size_t>(r)].Spielbeginn[0] = 100;
        z.turnier->runden[static_cast<std::size_t>(r)].Spielbeginn[1] = 100;
    }
    const auto vorher = std::make_unique<Turnier>(*z.turnier);
    malen(z, druck_gesamtzeitplan, tages_item(PI_GESAMTZEITPLAN), {0, 0, 6000, 1200});
    const std::vector<std::string> t = z.dc.texte();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[1], "10:00");
    EXPECT_EQ(t[3], "10:40 - 10:50");
    EXPECT_EQ(std::memcmp(vorher.get(), z.turnier.get(), sizeof(Turnier)), 0);
    EXPECT_TRUE(z.meldungen.aufrufe().empty());
}

TEST(Gesamtzeitplan, SchriftNachZeilenzahl)
{
    struct Fall {
        int runden;
        bool doppelrundig;
        bool klein;
        int zeilen;
        int klasse;
    };
    const Fall faelle[] = {
        {12, false, false, 13, 1},
        {6, true, false, 12, 2},
        {11, true, false, 22, 0},
        {10, true, false, 20, 1},
        {3, false, true, 4, 0},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        Testturnier b(4, 2);
        for (int r = 0; r < f.runden; ++r) b.runde(r, {2, 2}, 1);
        b->turniersystem.uebersicht.doppelrundig = f.doppelrundig ? 1 : 0;
        b->druckparameter.DP_Small_Font = f.klein ? 1 : 0;
        *z.turnier = *b;
        malen(z, druck_gesamtzeitplan, tages_item(PI_GESAMTZEITPLAN), {0, 0, 6000, 3000});
        const auto aufrufe = text_aufrufe(z.dc);
        ASSERT_EQ(aufrufe.size(), 1u + 2u * static_cast<std::size_t>(f.zeilen)) << f.zeilen;
        // The font table answers every class with class 0 under the small-font setting.
        z.turnier->druckparameter.DP_Small_Font = 0;
        EXPECT_EQ(aufrufe[1].font, z.k.get_font(f.klasse, 1, 0)->spec) << f.zeilen;
    }
}
