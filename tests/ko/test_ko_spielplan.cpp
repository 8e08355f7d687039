// The schedule entry builds a double-out's bracket itself.

#include "ko_hilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(KoSpielplanEinstieg, BautDenBaumOhneDieModusnotation)
{
    auto t = ko_turnier_vorbereitet(10, 2);
    // A notation the parser would refuse is never read.
    t->turniersystem.set_formal("[(((");
    t->Fenstermodus = FENSTER_TABELLEN;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->AnzSpielInfos, 30);
    EXPECT_EQ(t->AnzRunden, 1);
    EXPECT_EQ(t->get_anz_ko_spiele_angesetzt(), 2);
    EXPECT_EQ(t->Fenstermodus, FENSTER_SPIELPLAN);

    auto u = ko_turnier_vorbereitet(20, 3);
    ASSERT_EQ(u->spielplan_berechnen(5), KEIN_FEHLER);
    EXPECT_EQ(u->AnzSpielInfos, 46);
    EXPECT_EQ(u->Verlaengern, 0);
    EXPECT_EQ(u->get_anz_ko_spiele_angesetzt(), 3);
}

} // namespace

namespace {

TEST(KoSpielplanEinstieg, SpiellisteEinesTeilweiseAngesetztenBaums)
{
    auto t = ko_turnier(12, 2);
    // Seeds 13..16 are byes: games 2 and 3 are on the courts, the other
    // real games wait; the bracket plays 2 n - 2 games.
    zwei_saetze_fuer(*t, 1, 0);
    EXPECT_EQ(t->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    ASSERT_EQ(t->spiel_auf_freies_feld(8), KEIN_FEHLER);
    std::vector<RuEint> liste(100);
    liste[40].RTI[0] = 7;
    int anzahl = -1;
    t->runden[0].get_spielliste(t.get(), 0, liste.data(), static_cast<int>(liste.size()), &anzahl);
    EXPECT_EQ(anzahl, 22);
    EXPECT_EQ(t->runden[0].get_anz_spiele(*t), 22);
    const int erwartet[] = {1, 2, 8};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t->find_spielinfo(liste[static_cast<std::size_t>(k)].IndSptg, liste[static_cast<std::size_t>(k)].IndFeld),
                  erwartet[k]);
    }
    for (int k = 3; k < 30; ++k) EXPECT_EQ(liste[static_cast<std::size_t>(k)], RuEint{}) << k;
    EXPECT_EQ(liste[40].RTI[0], 7) << "nothing beyond the game infos";
}

} // namespace
