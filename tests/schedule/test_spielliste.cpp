// Game lists of a round for the outputs, random scores and the small round
// queries.

#include "model/fehler.h"
#include "model/turnier.h"
#include "model/zufall.h"
#include "schedule/spielplan_hilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Allocates two entries past max so a write at index max or beyond shows up as a lost marker;
// anzahl receives the count that get_spielliste reports.
std::vector<RuEint> liste_holen(const Turnier& t, int runde, int max, int& anzahl)
{
    std::vector<RuEint> liste(static_cast<std::size_t>(max) + 2);
    for (RuEint& e : liste) e.R_I_SR = 4711;  // marks entries never written
    // The tournament is passed by pointer, together with the round index that the output uses.
    t.runden[static_cast<std::size_t>(runde)].get_spielliste(&t, runde, liste.data(), max, &anzahl);
    return liste;
}

} // namespace

TEST(Spielliste, StandardNachGruppeUndPositionenMitGruppeImSchiedsrichterfeld)
{
    auto t = turnier_mit_formal("[(4)]", 4, 2);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    int n = -1;
    const auto liste = liste_holen(*t, 0, 20, n);
    ASSERT_EQ(n, 6);
    // In the standard kind the list runs by group and then by the pair of positions, lower
    // position first.
    const std::pair<int, int> paare[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (int i = 0; i < 6; ++i) {
        const RuEint& e = liste[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::min(e.RTI[0], e.RTI[1]), paare[i].first) << i;
        EXPECT_EQ(std::max(e.RTI[0], e.RTI[1]), paare[i].second) << i;
        // In the standard kind the copy's referee field carries the group index, here 0 for the
        // only group.
        EXPECT_EQ(e.R_I_SR, 0) << i;
        // The copy names its own cell, whose referee stays in the grid.
        const RuEint& zelle = t->runden[0].Spiele[static_cast<std::size_t>(e.IndSptg)][static_cast<std::size_t>(e.IndFeld)];
        EXPECT_EQ(zelle.RTI, e.RTI) << i;
    }
    // Entry 6 keeps its marker, so exactly six entries were written.
    EXPECT_EQ(liste[6].R_I_SR, 4711);

    // Never at or beyond max.
    const auto kurz = liste_holen(*t, 0, 3, n);
    // With room for three, the count is capped at three and entry 3 is left alone.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(kurz[3].R_I_SR, 4711);
}

TEST(Spielliste, GruppenReihenfolgeVorPositionen)
{
    // Two groups of 3: positions 0, 2, 4 in group 0 and 1, 3, 5 in group 1.
    auto t = turnier_mit_formal("[(3,3)]", 6, 3);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    int n = 0;
    const auto liste = liste_holen(*t, 0, 20, n);
    ASSERT_EQ(n, 6);
    const int gruppen[] = {0, 0, 0, 1, 1, 1};
    // The group index in the referee field shows that all of group 0 comes before group 1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(liste[static_cast<std::size_t>(i)].R_I_SR, gruppen[i]) << i;
    EXPECT_EQ(std::min(liste[0].RTI[0], liste[0].RTI[1]), 0);
    // The first games of the two groups begin with positions 0 and 1, one from each group.
    EXPECT_EQ(std::min(liste[3].RTI[0], liste[3].RTI[1]), 1);
}

TEST(Spielliste, SchweizerUndPaarturnierInRasterfolgeMitSchiedsrichter)
{
    for (int modus : {MODUS_SCHWEIZER_SYSTEM, MODUS_KOTB}) {
        auto t = std::make_unique<Turnier>();
        t->turniersystem.Modus = modus;
        t->AnzTeams = 8;
        t->AnzFelder = 2;
        t->AnzRunden = 1;
        Runde& rd = t->runden[0];
        rd.spiele_loeschen();
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
        // These kinds list cells in grid order, slot first and then court, and copy each cell's
        // own referee and coordinates.
        rd.Spiele[0][1].RTI = {5, 4, -1, -1, -1, -1};
        rd.Spiele[0][1].R_I_SR = 7;
        rd.Spiele[1][0].RTI = {1, 0, -1, -1, -1, -1};
        rd.Spiele[1][0].R_I_SR = 6;
        rd.Spiele[1][1].RTI = {3, -1, -1, -1, -1, -1};  // one team: no game
        int n = 0;
        const auto liste = liste_holen(*t, 0, 20, n);
        // Only the two cells with two teams are listed; the one-team cell on slot 1, court 1 is
        // skipped.
        ASSERT_EQ(n, 2) << modus;
        EXPECT_EQ(liste[0].RTI[0], 5);
        EXPECT_EQ(liste[0].R_I_SR, 7);
        EXPECT_EQ(liste[0].IndSptg, 0);
        EXPECT_EQ(liste[0].IndFeld, 1);
        EXPECT_EQ(liste[1].RTI[0], 1);
        EXPECT_EQ(liste[1].R_I_SR, 6);
        EXPECT_EQ(liste[1].IndSptg, 1);

        // A round without games.
        rd.spiele_loeschen();
        liste_holen(*t, 0, 20, n);
        // Once the round is cleared the count is zero.
        EXPECT_EQ(n, 0);
    }
}

TEST(Spielliste, KnockoutGesetzteSpieleDannLeereEintraege)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzFelder = 4;
    t->AnzSpielInfos = 4;
    Runde& rd = t->runden[0];
    // Gives game info i the teams 2i and 2i+1; when the game has a court, it also writes the
    // matching grid cell with referee 9 and its own slot and court.
    auto setzen = [&](int i, int termin, int feld, bool freispiel) {
        Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
        si.IndTeam0 = 2 * i;
        si.IndTeam1 = 2 * i + 1;
        si.IndSpieltag = termin;
        si.IndFeld = feld;
        si.Freispiel = freispiel ? 1 : 0;
        if (feld >= 0) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            z.init();
            z.RTI[0] = 2 * i;
            z.RTI[1] = 2 * i + 1;
            z.R_I_SR = 9;
            z.IndSptg = termin;
            z.IndFeld = feld;
        }
    };
    setzen(0, 1, 2, false);
    setzen(1, 0, 0, true);    // bye: not listed, not counted
    setzen(2, 0, 3, false);
    setzen(3, -1, -1, false); // not placed yet: counted, blank

    int n = 0;
    auto liste = liste_holen(*t, 0, 20, n);
    // The bye at info 1 is left out of the count, so three of the four infos are counted.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(liste[0].RTI[0], 0);
    EXPECT_EQ(liste[0].IndSptg, 1);
    EXPECT_EQ(liste[0].IndFeld, 2);
    EXPECT_EQ(liste[0].R_I_SR, 9);
    // The second listed game is info 2, whose first team is 2·2 = 4.
    EXPECT_EQ(liste[1].RTI[0], 4);
    EXPECT_EQ(liste[2], RuEint{});
    // Entries 2 and 3 both come back as default cells while entry 4 keeps its marker: four entries
    // are written, though the count is three.
    EXPECT_EQ(liste[3], RuEint{});
    EXPECT_EQ(liste[4].R_I_SR, 4711);

    // A caller with room for one entry gets one, and the count says one.
    liste = liste_holen(*t, 0, 1, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(liste[0].RTI[0], 0);
    EXPECT_EQ(liste[1].R_I_SR, 4711);
}

TEST(Spielliste, ZufallsergebnisseNurInSpielenUndErlaubtenSaetzen)
{
    auto t = turnier_mit_formal("[(6)]", 6, 3);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    const int saetze = t->get_max_saetze(0);
    ASSERT_GE(saetze, 1);
    ASSERT_LT(saetze, ANZ_SAETZE);
    Runde& rd = t->runden[0];
    // An entered result is overwritten; sets beyond the maximum stay.
    rd.Spiele[0][0].SatzH[static_cast<std::size_t>(saetze)] = 77;
    // A fixed seed makes the random scores the same on each run.
    zufall_saeen(12345);
    rd.zufallsergebnisse_eintragen(t.get());
    int spiele = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t->AnzFelder; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            for (int k = 0; k < ANZ_SAETZE; ++k) {
                const int h = z.SatzH[static_cast<std::size_t>(k)];
                const int v = z.SatzV[static_cast<std::size_t>(k)];
                // Each set below the maximum in a real game gets scores from 0 to 24 for both
                // sides; all other sets stay at -1.
                if (z.is_spiel() && k < saetze) {
                    EXPECT_TRUE(h >= 0 && h <= 24 && v >= 0 && v <= 24) << h << ":" << v;
                } else if (!(s == 0 && f == 0 && k == saetze)) {
                    EXPECT_EQ(h, -1);
                    EXPECT_EQ(v, -1);
                }
            }
            if (z.is_spiel()) ++spiele;
        }
    // A group of 6 plays 6·5/2 = 15 games, and each is found in the grid.
    EXPECT_EQ(spiele, 15);
    EXPECT_EQ(rd.Spiele[0][0].SatzH[static_cast<std::size_t>(saetze)], 77);
}

TEST(Spielliste, ZweierUndGroessereGruppen)
{
    struct Fall {
        std::vector<int> groessen;
        int gemischt;
    };
    // gemischt is 1 only when the round has a group of exactly two and also a group larger than
    // two: {2,3} and {3,2,1} do, while {2,2}, {3,4}, {2,1} and an empty round do not.
    const Fall faelle[] = {
        {{2, 3}, 1}, {{3, 2, 1}, 1}, {{2, 2}, 0}, {{3, 4}, 0}, {{1, 1}, 0}, {{}, 0}, {{2, 1}, 0},
    };
    auto t = std::make_unique<Turnier>();
    for (const Fall& f : faelle) {
        Runde& rd = t->runden[0];
        // The round is reset for each case because all cases share one tournament.
        rd.init();
        rd.Anzahl_Gruppen = static_cast<int>(f.groessen.size());
        for (std::size_t i = 0; i < f.groessen.size(); ++i) rd.Gruppen[i].Anzahl_Teams_in_Gruppe = f.groessen[i];
        int ja = -1;
        int nein = -1;
        rd.zweier_und_groessere_gruppen(ja, nein);
        EXPECT_EQ(ja, f.gemischt);
        // The two outputs are always set as complements, one to 1 and the other to 0.
        EXPECT_EQ(nein, 1 - f.gemischt);
    }
}
