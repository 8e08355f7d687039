#include "model/fixtext.h"
#include "model/hilfen.h"
#include "tagesdrucke_hilfen.h"
#include "testturnier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Art = RecordingSurface::Art;
using Linie = RecordingSurface::Linie;

namespace {

// Round 0 of a standard tournament with groups of these sizes, the teams
// "A", "B", ... placed group after group.
void gruppen(Turnier& t, std::initializer_list<int> groessen, int termine = 1)
{
    int teams = 0;
    for (int n : groessen) teams += n;
    Testturnier b(teams, 2);
    b.runde(0, groessen, termine);
    t = *b;
    text_kopieren(t.Turniername, "Sommerturnier");
    int team = 0;
    int g = 0;
    for (int n : groessen) {
        for (int p = 0; p < n; ++p, ++team) {
            t.runden[0].Gruppen[static_cast<std::size_t>(g)].Teamindex[static_cast<std::size_t>(p)] = team;
            t.teams[static_cast<std::size_t>(team)].set_name(std::string(1, static_cast<char>('A' + team)));
        }
        ++g;
    }
    t.zeitplan_berechnen();
}

// The text calls whose box lies in rows y0 .. y1.
std::vector<std::string> texte_in(const RecordingSurface& dc, int y0, int y1)
{
    std::vector<std::string> v;
    for (const auto& a : text_aufrufe(dc))
        if (a.box.t >= y0 && a.box.b <= y1) v.push_back(a.text);
    return v;
}

} // namespace

// ---------------------------------------------------------------- group assignment

TEST(Gruppeneinteilung, RasterNachDerFormDesInhalts)
{
    struct Fall {
        const char* name;
        Rect rect;
        int spalten, zeilen;
    };
    const Fall faelle[] = {
        {"hoch", {0, 0, 4000, 6000}, 2, 3},
        {"quer", {0, 0, 6000, 4000}, 3, 2},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        // Five groups that play; the single team of group 2 gets no box.
        gruppen(*z.turnier, {4, 4, 1, 3, 3, 3});
        const Font font = z.dc.font();
        printinfo item = tages_item(PI_GRUPPENEINTEILUNG);
        item.Runde = 0;
        item.eg = 0;
        item.lg = 5;
        malen(z, druck_gruppeneinteilung, item, f.rect);

        Rect titel, inhalt;
        z.k.seitenkopf_layout(f.rect, titel, inhalt);
        EXPECT_EQ(text_aufruf(z.dc, "Sommerturnier / Gruppeneinteilung Runde 1").box, titel) << f.name;

        const int m = static_cast<int>(0.5 * z.k.get_fonthoehe());
        const int W = inhalt.breite();
        const int H = inhalt.hoehe();
        const int gruppen_der_zellen[] = {0, 1, 3, 4, 5};
        for (int k = 0; k < 5; ++k) {
            const int g = gruppen_der_zellen[k];
            const int sp = k % f.spalten;
            const int ze = k / f.spalten;
            const int x0 = inhalt.l + skaliere(W, sp, f.spalten) + m;
            const int x1 = inhalt.l + skaliere(W, sp + 1, f.spalten) - m;
            const int y0 = inhalt.t + skaliere(H, ze, f.zeilen) + m;
            const int y1 = inhalt.t + skaliere(H, ze + 1, f.zeilen) - m;
            // Every band is sized for the four teams of the first group.
            const int band = y0 + skaliere(y1 - y0, 1, 5) + 7;
            const auto kopf = text_aufruf(z.dc, z.turnier->get_gruppenname(0, g, false));
            EXPECT_EQ(kopf.box, (Rect{x0, y0, x1, band})) << f.name << " Gruppe " << g;
            EXPECT_EQ(kopf.align, Align::Center);
            EXPECT_EQ(kopf.font, z.k.get_font_kopf()->spec);

            const int teams = z.turnier->get_gruppengroesse(0, g);
            const int rest = y1 - band;
            for (int p = 0; p < teams; ++p) {
                const auto team = text_aufruf(z.dc, z.turnier->get_teamname_gruppenplatz(0, g, p));
                EXPECT_EQ(team.box, (Rect{x0, band + skaliere(rest, p, teams), x1, band + skaliere(rest, p + 1, teams)}))
                    << f.name << " Gruppe " << g << " Platz " << p;
                EXPECT_EQ(team.font, z.k.get_font_text()->spec);
            }
        }
        // The single team of group 2 is nowhere, and the sixth cell stays empty.
        for (const std::string& t : z.dc.texte()) EXPECT_NE(t, "I") << f.name;
        EXPECT_EQ(z.dc.linien(Pen::PrintFrame).size(), 5u * 4u) << f.name;
        EXPECT_EQ(z.dc.linien(Pen::Thin).size(), 5u) << f.name;
        werkzeuge_zurueck(z, font, Pen::Thin);
    }
}

TEST(Gruppeneinteilung, OhneSpielendeGruppeNurDerTitel)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    gruppen(*z.turnier, {4, 1, 1});
    printinfo item = tages_item(PI_GRUPPENEINTEILUNG);
    item.Runde = 0;
    item.eg = 1;
    item.lg = 2;
    malen(z, druck_gruppeneinteilung, item, {0, 0, 4000, 6000});
    EXPECT_EQ(z.dc.texte(), std::vector<std::string>{"Sommerturnier / Gruppeneinteilung Runde 1"});
    EXPECT_TRUE(z.dc.linien().empty());
}

// ---------------------------------------------------------------- team time plan

namespace {

// Team A (place 0 of the one group) plays at home in slot 0, away in slot 2
// and referees in slot 3 of five.
void teamplan(Turnier& t)
{
    gruppen(t, {4}, 5);
    Runde& rd = t.runden[0];
    rd.Spiele[0][0].RTI[0] = 0;
    rd.Spiele[0][0].RTI[1] = 1;
    rd.Spiele[0][1].RTI[0] = 2;
    rd.Spiele[0][1].RTI[1] = 3;
    rd.Spiele[2][1].RTI[0] = 2;
    rd.Spiele[2][1].RTI[1] = 0;
    rd.Spiele[3][0].RTI[0] = 1;
    rd.Spiele[3][0].RTI[1] = 2;
    rd.Spiele[3][0].R_I_SR = 0;
    // Another team's referee duty in slot 4 is no duty of A.
    rd.Spiele[4][0].RTI[0] = 1;
    rd.Spiele[4][0].RTI[1] = 3;
    rd.Spiele[4][0].R_I_SR = 2;
}

} // namespace

TEST(Teamzeitplan, SpielLeerSpielSchiedsgerichtLeer)
{
    struct Fall {
        const char* name;
        bool zeit;
        bool sr;
        std::vector<std::vector<std::string>> zeilen;
    };
    const Fall faelle[] = {
        {"alles", true, true,
         {{"10:00", "Feld 1", "B (H)"}, {"10:30"}, {"11:00", "Feld 2", "C (A)"}, {"11:30", "Feld 1", "Schiedsgericht"},
          {"12:00"}}},
        {"ohne Schiedsgerichte", true, false,
         {{"10:00", "Feld 1", "B (H)"}, {"10:30"}, {"11:00", "Feld 2", "C (A)"}, {"11:30"}, {"12:00"}}},
        {"ohne Zeiten", false, true,
         {{"Feld 1", "B (H)"}, {}, {"Feld 2", "C (A)"}, {"Feld 1", "Schiedsgericht"}, {}}},
    };
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        teamplan(*z.turnier);
        z.turnier->druckparameter.DP_Zeit_anzeigen = f.zeit ? 1 : 0;
        z.turnier->druckparameter.DP_SR_anzeigen = f.sr ? 1 : 0;
        const Font font = z.dc.font();
        printinfo item = tages_item(PI_ZEITPLAN_TEAM);
        item.Runde = 0;
        item.team = 0;
        const Rect rect{0, 0, 4000, 2000};
        malen(z, druck_teamzeitplan, item, rect);

        Rect titel, inhalt;
        z.k.seitenkopf_layout(rect, titel, inhalt);
        EXPECT_EQ(text_aufruf(z.dc, "Sommerturnier / Runde 1 / Termine A").box, titel);
        const int h = (inhalt.b - inhalt.t - 5) / 7;
        const int oben = inhalt.t + 5;
        EXPECT_EQ(z.dc.linien(Pen::Thin),
                  (std::vector<Linie>{{{inhalt.l, oben}, {inhalt.l, inhalt.b}},
                                      {{inhalt.l, inhalt.b}, {inhalt.r, inhalt.b}},
                                      {{inhalt.r, inhalt.b}, {inhalt.r, oben}},
                                      {{inhalt.r, oben}, {inhalt.l, oben}}}))
            << f.name;
        for (int i = 0; i < 5; ++i) {
            const int y = oben + (i + 1) * h;
            EXPECT_EQ(texte_in(z.dc, y, y + h - 1), f.zeilen[static_cast<std::size_t>(i)]) << f.name << " Zeile " << i;
        }
        // Columns with their mixed scales, every text left-aligned in the fixed-pitch font.
        const int W = inhalt.breite();
        const int feld = inhalt.l + skaliere(W, 9, 60) - 1;
        const int dienst = inhalt.l + skaliere(W, 16, 50) - 1;
        EXPECT_EQ(text_aufruf(z.dc, "Feld 2").box, (Rect{feld, oben + 3 * h, dienst, oben + 4 * h - 1})) << f.name;
        EXPECT_EQ(text_aufruf(z.dc, "C (A)").box, (Rect{dienst, oben + 3 * h, inhalt.r - 1, oben + 4 * h - 1}))
            << f.name;
        if (f.zeit) {
            EXPECT_EQ(text_aufruf(z.dc, "10:30").box,
                      (Rect{inhalt.l + skaliere(W, 1, 50), oben + 2 * h, feld, oben + 3 * h - 1}))
                << f.name;
        }
        for (const auto& a : text_aufrufe(z.dc)) {
            if (a.box == titel) continue;
            EXPECT_EQ(a.align, Align::Left) << a.text;
            EXPECT_EQ(a.font, z.k.get_font(1, 0, 0)->spec) << a.text;
        }
        werkzeuge_zurueck(z, font, Pen::Thin);
    }
}

TEST(Teamzeitplan, NichtsFuerDenDoubleOut)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    teamplan(*z.turnier);
    z.turnier->turniersystem.Modus = MODUS_DOUBLE_OUT;
    printinfo item = tages_item(PI_ZEITPLAN_TEAM);
    item.Runde = 0;
    item.team = 0;
    malen(z, druck_teamzeitplan, item, {0, 0, 4000, 2000});
    EXPECT_TRUE(z.dc.aufrufe().empty());
}

// ---------------------------------------------------------------- player time plan

namespace {

// A pair tournament of eight persons on two courts, every round planned in
// advance, each with that many slots.
void paarturnier(Turnier& t, int runden, int termine)
{
    Testturnier b(8, 2, MODUS_KOTB);
    for (int r = 0; r < runden; ++r) b.runde(r, {8}, termine);
    b.vorab_geplant(runden);
    t = *b;
    text_kopieren(t.Turniername, "Paare");
    for (int i = 0; i < 8; ++i) t.teams[static_cast<std::size_t>(i)].set_name("Spieler" + std::to_string(i));
    t.zeitplan_berechnen();
}

void spiel(Turnier& t, int runde, int termin, int feld, std::initializer_list<int> personen, int sr = -1)
{
    RuEint& z = t.runden[static_cast<std::size_t>(runde)].Spiele[static_cast<std::size_t>(termin)]
                                                                 [static_cast<std::size_t>(feld)];
    int i = 0;
    for (int p : personen) z.RTI[static_cast<std::size_t>(i++)] = p;
    z.R_I_SR = sr;
}

printinfo spieleritem(int spieler, int viertel)
{
    printinfo item = tages_item(PI_ZEITPLAN_PAARTURNIER, 0, viertel - 1);
    item.Runde = 0;
    item.team = spieler;
    return item;
}

} // namespace

TEST(Spielerzeitplan, EineSpalteMitFusszeile)
{
    struct Fall {
        const char* name;
        bool letzte_frei;
        bool erste_frei;
    };
    const Fall faelle[] = {{"letzte Zeile frei", true, false}, {"erste Zeile frei", false, true}};
    for (const Fall& f : faelle) {
        Zeichnung z(true);
        z.fonts_anlegen();
        paarturnier(*z.turnier, 2, 2);
        Turnier& t = *z.turnier;
        // Rows: round 1 slots 1, 2, round 2 slots 1, 2.
        if (!f.erste_frei) spiel(t, 0, 0, 0, {0, 1, 2, 3});
        spiel(t, 0, 1, 1, {4, 5, 6, 7}, 0);
        spiel(t, 1, 0, 0, {1, 2, 3, 4});
        if (!f.letzte_frei) spiel(t, 1, 1, 1, {4, 0, 5, 6});
        const Font font = z.dc.font();
        const Rect rect{0, 0, 4800, 1650};
        malen(z, druck_spielerzeitplan, spieleritem(0, 1), rect);

        Rect titel, inhalt;
        z.k.seitenkopf_layout(rect, titel, inhalt);
        EXPECT_EQ(text_aufruf(z.dc, "Paare / Termine Spieler0").box, titel) << f.name;
        const int W = inhalt.breite();
        const int zh = inhalt.hoehe() / 4;
        const int abstand = skaliere(W, 1, 60);
        const int feld = skaliere(W, 11, 120);
        const int x = inhalt.l + feld;

        // Times in every row; courts and names where the player has a duty.
        EXPECT_EQ(texte_in(z.dc, inhalt.t, inhalt.t + zh).front(), "10:00") << f.name;
        EXPECT_EQ(text_aufruf(z.dc, "10:00").box, (Rect{inhalt.l + abstand, inhalt.t, inhalt.l + skaliere(W, 8, 120),
                                                        inhalt.t + zh}))
            << f.name;
        const auto feld2 = text_aufruf(z.dc, "Feld 2");
        EXPECT_EQ(feld2.box, (Rect{x + abstand, inhalt.t + zh, x + feld, inhalt.t + 2 * zh})) << f.name;
        // The referee duty gets a whistle, no names.
        const auto pfeife = z.dc.aufrufe(Art::Ellipse);
        ASSERT_EQ(pfeife.size(), 1u) << f.name;
        EXPECT_GE(pfeife[0].box.l, x + feld + abstand) << f.name;
        EXPECT_LE(pfeife[0].box.r, x + feld + abstand + skaliere(W, 1, 10)) << f.name;
        EXPECT_TRUE(texte_in(z.dc, inhalt.t + zh, inhalt.t + 2 * zh).size() == 2u) << f.name;  // time and court
        if (!f.erste_frei) {
            // The others of the game, long form.
            EXPECT_EQ(text_aufruf(z.dc, "Spieler1, Spieler2, Spieler3").box,
                      (Rect{x + feld + abstand, inhalt.t, inhalt.r - abstand, inhalt.t + zh}))
                << f.name;
        }

        // The footer in the free row, right-aligned.
        const int fx0 = (inhalt.l + inhalt.r) / 2 + feld / 2;
        const int fx1 = inhalt.r - feld / 6;
        const auto fuss = text_aufruf(z.dc, "Paare");
        const Rect erwartet = f.letzte_frei
                                  ? Rect{fx0, static_cast<int>(inhalt.b - 0.8 * zh), fx1, inhalt.b}
                                  : Rect{fx0, inhalt.t, fx1, static_cast<int>(inhalt.t + 0.8 * zh)};
        EXPECT_EQ(fuss.box, erwartet) << f.name;
        EXPECT_EQ(fuss.align, Align::Right) << f.name;
        EXPECT_TRUE(z.dc.linien(Pen::Dotted).empty()) << f.name;
        werkzeuge_zurueck(z, font, Pen::Thin);
    }
}

TEST(Spielerzeitplan, ZweiSpaltenKurzeNamenUndFusszeile)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    // 13 rows on a quarter that holds 12: two columns of 7, the last place free.
    paarturnier(*z.turnier, 1, 13);
    spiel(*z.turnier, 0, 0, 0, {0, 1, 2, 3});
    spiel(*z.turnier, 0, 7, 1, {4, 5, 6, 0});
    const Rect rect{0, 0, 9600, 1650};
    malen(z, druck_spielerzeitplan, spieleritem(0, 1), rect);

    Rect titel, inhalt;
    z.k.seitenkopf_layout(rect, titel, inhalt);
    const int W = inhalt.breite();
    const int mitte = (inhalt.l + inhalt.r) / 2;
    const int zh = inhalt.hoehe() / 7;
    const int abstand = skaliere(W, 1, 60);
    const int feld = skaliere(W, 11, 120);

    // Slot 7 is the first row of the second column; short names, 8 bytes each.
    EXPECT_EQ(text_aufruf(z.dc, "Spieler4, Spieler5, Spieler6").box,
              (Rect{mitte + feld + feld + abstand, inhalt.t, inhalt.r - abstand, inhalt.t + zh}));
    // The first column ends a margin before the middle.
    EXPECT_EQ(text_aufruf(z.dc, "Spieler1, Spieler2, Spieler3").box,
              (Rect{inhalt.l + feld + feld + abstand, inhalt.t, mitte - skaliere(W, 1, 40) - abstand, inhalt.t + zh}));
    EXPECT_EQ(text_aufruf(z.dc, "Paare").box,
              (Rect{mitte + feld / 2, static_cast<int>(inhalt.b - 0.8 * zh), inhalt.r - feld / 6, inhalt.b}));
    EXPECT_EQ(z.dc.linien(Pen::Dotted), (std::vector<Linie>{{{mitte, inhalt.t}, {mitte, inhalt.b}}}));
}

TEST(Spielerzeitplan, OhneZeilenNurTitelUndRahmen)
{
    Zeichnung z(true);
    z.fonts_anlegen();
    paarturnier(*z.turnier, 2, 0);
    const Font font = z.dc.font();
    const Rect rect{0, 0, 4800, 1650};
    malen(z, druck_spielerzeitplan, spieleritem(3, 2), rect);
    Rect titel, inhalt;
    z.k.seitenkopf_layout(rect, titel, inhalt);
    EXPECT_EQ(z.dc.texte(), std::vector<std::string>{"Paare / Termine Spieler3"});
    EXPECT_EQ(z.dc.linien(Pen::Thin).size(), 4u);
    EXPECT_EQ(z.dc.linien(Pen::Thin)[0], (Linie{{inhalt.l, inhalt.t}, {inhalt.l, inhalt.b}}));
    werkzeuge_zurueck(z, font, Pen::Thin);

    // Only a pair tournament has player time plans.
    z.dc.leeren();
    z.turnier->turniersystem.Modus = MODUS_STANDARD;
    malen(z, druck_spielerzeitplan, spieleritem(3, 2), rect);
    EXPECT_TRUE(z.dc.aufrufe().empty());
}

// ---------------------------------------------------------------- times in narrow columns

// A quarter of a landscape page is a narrow strip, and the player plan's
// time column is a twentieth of the body: there a time or a court in the
// plan's font would lose its last digit. They take a font they fit in; the
// duties keep the plan's font.
TEST(Zeitplaene, ZeitenUndFelderGanzInIhrerSpalte)
{
    struct Fall {
        const char* name;
        bool spieler;
        Rect rect;
        const char* dienst;
    };
    const Fall faelle[] = {
        {"Team, Viertel einer Querseite", false, {0, 0, 1650, 4800}, "B (H)"},
        {"Spieler, Hochformat", true, {0, 0, 4488, 1650}, "Spieler1, Spieler2, Spieler3"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zeichnung z(true);
        z.fonts_anlegen();
        const Font font = z.dc.font();
        printinfo item;
        if (f.spieler) {
            paarturnier(*z.turnier, 2, 2);
            spiel(*z.turnier, 0, 0, 0, {0, 1, 2, 3});
            item = spieleritem(0, 1);
            malen(z, druck_spielerzeitplan, item, f.rect);
        } else {
            teamplan(*z.turnier);
            item = tages_item(PI_ZEITPLAN_TEAM, 0, 0);
            item.Runde = 0;
            item.team = 0;
            malen(z, druck_teamzeitplan, item, f.rect);
        }
        int zeiten = 0;
        int felder = 0;
        for (const auto& a : text_aufrufe(z.dc)) {
            const bool zeit = a.text.size() == 5 && a.text[2] == ':';
            const bool feld = a.text.rfind("Feld ", 0) == 0;
            if (!zeit && !feld) continue;
            ++(zeit ? zeiten : felder);
            const Extent m = text_mass(z.dc, a);
            EXPECT_LE(m.cx, a.box.breite()) << a.text;
            EXPECT_LE(m.cy, a.box.hoehe()) << a.text;
            EXPECT_EQ(a.font.fixedPitch, true) << a.text;
        }
        EXPECT_EQ(zeiten, f.spieler ? 4 : 5);
        EXPECT_EQ(felder, f.spieler ? 1 : 3);
        EXPECT_EQ(text_aufruf(z.dc, f.dienst).font, z.k.get_font(1, 0, 0)->spec);
        werkzeuge_zurueck(z, font, Pen::Thin);
    }
}
