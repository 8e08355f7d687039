// Pair tournament: rounds filled from the standings, at the schedule build
// and as the round end asks for them, with and without re-seeding and the
// good and bad courts.
#include "kotb/kotb_hilfen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "results/tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<Turnier> paerchenturnier(int personen, int felder, int runden, int teamgroesse = 2)
{
    return kotb_reserviert(personen, felder, runden, teamgroesse);
}

RuEint& zelle(Turnier& t, int runde, int termin, int feld) { return kotb_zelle(t, runde, termin, feld); }

std::vector<int> personen(const RuEint& z) { return kotb_personen(z); }

// The person counts of the round's game cells in slot order, courts 0 .. AnzFelder - 1.
std::vector<int> spielgroessen(Turnier& t, int runde)
{
    std::vector<int> groessen;
    for (int termin = 0; termin < t.runden[static_cast<std::size_t>(runde)].anz_termine(); ++termin)
        for (int feld = 0; feld < t.AnzFelder; ++feld)
            if (zelle(t, runde, termin, feld).is_spiel()) groessen.push_back(zelle(t, runde, termin, feld).anz_teams());
    return groessen;
}

std::vector<int> erwartete_groessen(const Turnier& t)
{
    KotbFeldgroessen g{};
    int anzahl = 0;
    Turniersystem::kotb_felder_verteilen(t, g, t.AnzTeams, anzahl);
    return {g.begin(), g.begin() + anzahl};
}

// Every game of a slot in which enough persons sit out has a referee who
// does not play in that slot.
bool alle_mit_schiedsgericht(Turnier& t, int runde)
{
    for (int termin = 0; termin < t.runden[static_cast<std::size_t>(runde)].anz_termine(); ++termin) {
        std::vector<int> spielen;
        int spiele = 0;
        for (int feld = 0; feld < t.AnzFelder; ++feld)
            if (zelle(t, runde, termin, feld).is_spiel()) {
                ++spiele;
                for (int p : personen(zelle(t, runde, termin, feld))) spielen.push_back(p);
            }
        if (t.AnzTeams - static_cast<int>(spielen.size()) < spiele) continue;
        for (int feld = 0; feld < t.AnzFelder; ++feld) {
            const RuEint& z = zelle(t, runde, termin, feld);
            if (!z.is_spiel()) continue;
            if (z.R_I_SR < 0 || std::find(spielen.begin(), spielen.end(), z.R_I_SR) != spielen.end()) return false;
        }
    }
    return true;
}

// A round the build left for later: its first cell still only reserved.
bool offen(Turnier& t, int runde)
{
    const RuEint& z = zelle(t, runde, 0, 0);
    return z.is_platzhalter() && !z.is_spiel() && !z.is_leer();
}

// ------------------------------------------------------------------ schedule build

TEST(KotbBesetzen, StandardturnierFuelltRundeNullNachPersonen)
{
    // The defaults: Swiss system from round 0, nothing planned in advance.
    auto t = paerchenturnier(16, 4, 6);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(personen(zelle(*t, 0, 0, 0)), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(personen(zelle(*t, 0, 0, 1)), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(personen(zelle(*t, 0, 0, 2)), (std::vector<int>{8, 9, 10, 11}));
    EXPECT_EQ(personen(zelle(*t, 0, 0, 3)), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_FALSE(zelle(*t, 0, 0, 0).is_platzhalter());
    EXPECT_TRUE(alle_mit_schiedsgericht(*t, 0));
    for (int r = 1; r < 6; ++r) EXPECT_TRUE(offen(*t, r)) << r;
    EXPECT_NE(t->runden[5].Spielbeginn[0], -1);
}

TEST(KotbBesetzen, ReserviertesRaster)
{
    // 24 persons: 6 games on 4 courts, 2 slots per round.
    auto t = paerchenturnier(24, 4, 5);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    // Round 0 filled: after its sixth game the cells are empty.
    EXPECT_TRUE(zelle(*t, 0, 1, 1).is_spiel());
    EXPECT_TRUE(zelle(*t, 0, 1, 2).is_leer());
    EXPECT_TRUE(zelle(*t, 0, 1, 3).is_leer());
    EXPECT_EQ(t->kotb_runde_pruefen(0), KEIN_FEHLER);
    for (int r = 1; r < 5; ++r) {
        EXPECT_EQ(t->runden[static_cast<std::size_t>(r)].Zeitlich_unterschiedliche_Spiele_pro_Runde, 2);
        for (int feld = 0; feld < 4; ++feld) {
            EXPECT_TRUE(zelle(*t, r, 0, feld).is_platzhalter()) << r << "/" << feld;
            EXPECT_EQ(zelle(*t, r, 1, feld).is_platzhalter(), feld < 2) << r << "/" << feld;
            EXPECT_FALSE(zelle(*t, r, 1, feld).is_belegt()) << r << "/" << feld;
        }
    }
}

TEST(KotbBesetzen, GanzerSpielplanJeAufstellung)
{
    struct Fall {
        const char* name;
        int personen, felder, teamgroesse, runden;
        bool alle_vorab;  // Swiss start off: every round planned in advance
        int schlechtes_feld;  // 0: court option off
        bool neu_setzen;
    };
    const std::vector<Fall> faelle{
        {"16 auf 4", 16, 4, 2, 6, false, 0, true},
        {"16 alle vorab", 16, 4, 2, 6, true, 0, true},
        {"16 alle vorab ohne Neusetzen", 16, 4, 2, 6, true, 0, false},
        {"14: 4, 4, 6", 14, 3, 2, 4, true, 0, true},
        {"18 zu dritt", 18, 3, 3, 5, true, 0, true},
        {"20, Feld 3 schlecht", 20, 5, 2, 6, true, 3, true},
        {"20, Feld 3 schlecht, ohne Neusetzen", 20, 5, 2, 6, true, 3, false},
        {"40 auf 6", 40, 6, 2, 7, true, 0, true},
    };
    for (const Fall& f : faelle) {
        auto t = paerchenturnier(f.personen, f.felder, f.runden, f.teamgroesse);
        t->set_schweizer_ab_runde_aktiv(f.alle_vorab ? 0 : 1);
        t->set_schlechtes_feld_aktiv(f.schlechtes_feld > 0 ? 1 : 0);
        t->set_erstes_schlechtes_feld(f.schlechtes_feld - 1);
        t->set_kotb_neu_setzen(f.neu_setzen ? 1 : 0);
        t->Akt_Runde = 0;
        ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER) << f.name;
        EXPECT_EQ(t->Akt_Runde, 0) << f.name;
        const int gefuellt = f.alle_vorab ? f.runden : 1;
        for (int r = 0; r < f.runden; ++r) {
            if (r >= gefuellt) {
                EXPECT_TRUE(offen(*t, r)) << f.name << " r " << r;
                continue;
            }
            EXPECT_EQ(t->kotb_runde_pruefen(r), KEIN_FEHLER) << f.name << " r " << r;
            EXPECT_EQ(spielgroessen(*t, r), erwartete_groessen(*t)) << f.name << " r " << r;
            EXPECT_TRUE(alle_mit_schiedsgericht(*t, r)) << f.name << " r " << r;
        }
    }
}

TEST(KotbBesetzen, NurVorabGeplanteRundenBeimAufbau)
{
    struct Fall {
        bool schweizer;
        int ab_runde;
        bool letzte_nach_rang;
        int gefuellt;
    };
    const std::vector<Fall> faelle{
        // The last round by ranking takes nothing from the Swiss start.
        {true, 3, true, 3},
        {true, 3, false, 3},
        {false, 0, true, 5},
        {false, 0, false, 6},
        {true, 6, true, 5},
        {true, 0, false, 1},  // nothing planned: round 0 alone
    };
    for (const Fall& f : faelle) {
        auto t = paerchenturnier(16, 4, 6);
        t->set_schweizer_ab_runde_aktiv(f.schweizer ? 1 : 0);
        t->set_schweizer_ab_runde(f.ab_runde);
        t->set_letzte_runde_nach_rangfolge(f.letzte_nach_rang ? 1 : 0);
        ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
        for (int r = 0; r < 6; ++r) {
            if (r < f.gefuellt)
                EXPECT_EQ(t->kotb_runde_pruefen(r), KEIN_FEHLER)
                    << f.ab_runde << "/" << f.letzte_nach_rang << " r " << r;
            else
                EXPECT_TRUE(offen(*t, r)) << f.ab_runde << "/" << f.letzte_nach_rang << " r " << r;
        }
    }
}

TEST(KotbBesetzen, VorabGeplanteRundenTrennenWerSichGetroffenHat)
{
    // 16 persons in games of 4: round 1 can give everybody three new
    // partners and opponents.
    auto t = paerchenturnier(16, 4, 2);
    t->set_schweizer_ab_runde_aktiv(0);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    auto begegnungen = std::make_unique<Begegnungsmatrix>();
    t->begegnungen_zaehlen(*begegnungen, 1);
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b)
            EXPECT_LE((*begegnungen)[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)], 1) << a << "/" << b;
}

TEST(KotbBesetzen, GeleerteZellenHaltenNiemanden)
{
    // A stored round with a second slot whose cell still names persons: the
    // fill marks it empty, and nobody in it counts as playing twice.
    for (const int schlechtes_feld : {0, 1})
        for (const int neu_setzen : {0, 1}) {
            auto t = paerchenturnier(16, 4, 2);
            t->set_schlechtes_feld_aktiv(schlechtes_feld);
            t->set_erstes_schlechtes_feld(2);
            t->set_kotb_neu_setzen(neu_setzen);
            t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
            zelle(*t, 1, 1, 3).RTI = {1, 2, 3, 4, -1, -1};
            EXPECT_EQ(t->kotb_runde_besetzen(1, 0), KEIN_FEHLER) << schlechtes_feld << neu_setzen;
            EXPECT_TRUE(zelle(*t, 1, 1, 3).is_leer()) << schlechtes_feld << neu_setzen;
            EXPECT_EQ(zelle(*t, 1, 1, 3).RTI[1], -1) << schlechtes_feld << neu_setzen;
        }
}

// ------------------------------------------------------------------ courts of the tournament only

TEST(KotbBesetzen, KeineZelleJenseitsDerFelder)
{
    const RuEint fremd = [] {
        RuEint z;
        z.RTI = {1, 2, 3, 4, -1, -1};
        z.Param = 7;
        return z;
    }();
    for (const int schlechtes_feld : {0, 3})
        for (const int neu_setzen : {0, 1})
            for (const int minimieren : {0, 1}) {
                auto t = paerchenturnier(16, 4, 3);
                t->set_schlechtes_feld_aktiv(schlechtes_feld > 0 ? 1 : 0);
                t->set_erstes_schlechtes_feld(schlechtes_feld - 1);
                t->set_kotb_neu_setzen(neu_setzen);
                for (int r = 0; r < 3; ++r) zelle(*t, r, 0, 4) = fremd;
                for (int r = 0; r < 3; ++r)
                    EXPECT_EQ(t->kotb_runde_besetzen(r, minimieren), KEIN_FEHLER)
                        << schlechtes_feld << neu_setzen << minimieren << " r " << r;
                for (int r = 0; r < 3; ++r)
                    EXPECT_TRUE(zelle(*t, r, 0, 4) == fremd) << schlechtes_feld << neu_setzen << minimieren;
            }
}

// ------------------------------------------------------------------ good and bad courts

TEST(KotbBesetzen, DhondtMischtDieVorrundengruppen)
{
    // 36 persons after three preliminary rounds: groups of 20 and 16, every
    // court good, no results yet, so each group ranks by person index.
    auto t = paerchenturnier(36, 9, 6);
    t->set_kotb_vorrunden(3);
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(9);
    t->set_kotb_neu_setzen(0);
    ASSERT_EQ(t->kotb_runde_besetzen(3, 0), KEIN_FEHLER);
    // 20/1, 16/1, 20/2, 16/2, 20/3 against 16/3, ...
    EXPECT_EQ(personen(zelle(*t, 3, 0, 0)), (std::vector<int>{0, 20, 1, 21}));
    EXPECT_EQ(personen(zelle(*t, 3, 0, 1)), (std::vector<int>{2, 22, 3, 4}));
    EXPECT_EQ(personen(zelle(*t, 3, 0, 2)), (std::vector<int>{23, 5, 24, 6}));
    EXPECT_FALSE(zelle(*t, 3, 0, 8).is_platzhalter());
}

// One person against one: round 0 gives the ranking 1, 3, 5, 7, 6, 4, 2, 0
// (winners by ball difference, then losers), far from the person order.
std::unique_ptr<Turnier> rangfolge_umgekehrt()
{
    auto t = paerchenturnier(8, 4, 3, 1);
    t->AnzSaeKOTB = 1;
    const std::vector<int> baelle{10, 12, 14, 16};
    for (int feld = 0; feld < 4; ++feld) {
        RuEint& z = zelle(*t, 0, 0, feld);
        z.RTI = {2 * feld, 2 * feld + 1, -1, -1, -1, -1};
        z.clear_platzhalter();
        z.SatzH[0] = baelle[static_cast<std::size_t>(feld)];
        z.SatzV[0] = 21;
    }
    // The court option with every court good.
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(4);
    return t;
}

TEST(KotbBesetzen, GruppentabellenBehaltenDieRangfolge)
{
    for (const int neu_setzen : {0, 1}) {
        auto t = rangfolge_umgekehrt();
        t->set_kotb_neu_setzen(neu_setzen);
        ASSERT_EQ(t->kotb_runde_besetzen(1, 0), KEIN_FEHLER) << neu_setzen;
        EXPECT_EQ(personen(zelle(*t, 1, 0, 0)), (std::vector<int>{1, 3})) << neu_setzen;
        EXPECT_EQ(personen(zelle(*t, 1, 0, 1)), (std::vector<int>{5, 7})) << neu_setzen;
        EXPECT_EQ(personen(zelle(*t, 1, 0, 2)), (std::vector<int>{6, 4})) << neu_setzen;
        EXPECT_EQ(personen(zelle(*t, 1, 0, 3)), (std::vector<int>{2, 0})) << neu_setzen;
    }
}

TEST(KotbBesetzen, SchlechteFelderFuerWenigerBelastete)
{
    // Court 3 of 4 on is bad. Whoever played on a bad court in round 0
    // ranks first and moves to the good courts.
    auto t = paerchenturnier(16, 4, 3);
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(2);
    t->set_kotb_neu_setzen(0);
    t->set_schweizer_ab_runde_aktiv(1);
    t->set_schweizer_ab_runde(0);
    ASSERT_EQ(t->kotb_runde_besetzen(0, 0), KEIN_FEHLER);
    for (int feld = 0; feld < 4; ++feld) {
        RuEint& z = zelle(*t, 0, 0, feld);
        for (int s = 0; s < 3; ++s) {
            z.SatzH[static_cast<std::size_t>(s)] = 21;
            z.SatzV[static_cast<std::size_t>(s)] = 19;
        }
    }
    std::vector<int> auf_schlechten;
    for (int feld = 2; feld < 4; ++feld)
        for (int p : personen(zelle(*t, 0, 0, feld))) auf_schlechten.push_back(p);

    ASSERT_EQ(t->kotb_runde_besetzen(1, 0), KEIN_FEHLER);
    std::vector<int> jetzt_gut;
    for (int feld = 0; feld < 2; ++feld)
        for (int p : personen(zelle(*t, 1, 0, feld))) jetzt_gut.push_back(p);
    std::sort(auf_schlechten.begin(), auf_schlechten.end());
    std::sort(jetzt_gut.begin(), jetzt_gut.end());
    EXPECT_EQ(jetzt_gut, auf_schlechten);
}

// ------------------------------------------------------------------ messages

TEST(KotbBesetzen, MeldungenFehlenderZellen)
{
    // Five games, but the round (as a stored file may hold it) uses only
    // slot 0 of 4 courts, courts 3 and 4 bad: a third bad cell is missing.
    {
        auto t = paerchenturnier(20, 4, 3);
        for (Runde& rd : t->runden) rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        t->set_schlechtes_feld_aktiv(1);
        t->set_erstes_schlechtes_feld(2);
        t->set_kotb_neu_setzen(0);
        EXPECT_EQ(t->kotb_runde_besetzen(1, 0), txt::KOTB_FEHLER_SCHLECHTES_FELD);
        // With re-seeding the cells simply run out: the check finds persons missing.
        t->set_kotb_neu_setzen(1);
        EXPECT_EQ(t->kotb_runde_besetzen(1, 0), txt::KOTB_TEAMS_VERGESSEN);
        // So does the plain fill.
        t->set_schlechtes_feld_aktiv(0);
        EXPECT_EQ(t->kotb_runde_besetzen(1, 0), txt::KOTB_TEAMS_VERGESSEN);
    }
    // Every court good, and round 1 uses one slot less than round 0: the
    // fifth good cell lies outside it.
    {
        auto t = paerchenturnier(24, 4, 3);
        t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
        t->set_schlechtes_feld_aktiv(1);
        t->set_erstes_schlechtes_feld(4);
        t->set_kotb_neu_setzen(0);
        EXPECT_EQ(t->kotb_runde_besetzen(1, 0), txt::KOTB_FEHLER_GUTES_FELD);
    }
    EXPECT_EQ(lade_text(txt::KOTB_FEHLER_SCHLECHTES_FELD),
              "Programmfehler bei der Spielplanerzeugung (KOTBF_FEHLER_SCHLECHTES_FELD)");
    EXPECT_EQ(lade_text(txt::KOTB_FEHLER_GUTES_FELD),
              "Programmfehler bei der Spielplanerzeugung  (KOTBF_FEHLER_GUTES_FELD)");
    EXPECT_EQ(lade_text(txt::KOTB_FEHLER_DHONDT), "Programmfehler bei der Spielplanerzeugung  KOTBF_FEHLER_DHONDT");
}

TEST(KotbBesetzen, RundeAusserhalbAendertNichts)
{
    auto t = paerchenturnier(16, 4, 3);
    const std::unique_ptr<Turnier> vorher = std::make_unique<Turnier>(*t);
    for (const int schlechtes_feld : {0, 1})
        for (const int neu_setzen : {0, 1}) {
            t->set_schlechtes_feld_aktiv(schlechtes_feld);
            t->set_kotb_neu_setzen(neu_setzen);
            vorher->set_schlechtes_feld_aktiv(schlechtes_feld);
            vorher->set_kotb_neu_setzen(neu_setzen);
            EXPECT_EQ(t->kotb_runde_besetzen(-1, 0), KEIN_FEHLER);
            EXPECT_EQ(t->kotb_runde_besetzen(3, 1), KEIN_FEHLER);
            EXPECT_TRUE(*t == *vorher);
        }
}

} // namespace
