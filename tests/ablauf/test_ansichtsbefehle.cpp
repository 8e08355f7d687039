// What the window shows: the round, the view mode and the knock-out's
// buttons, as the View menu, the tabs and the buttons change them.

#include "ablauf/operationen.h"

#include "model/fehler.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"
#include "ablauf/ablauf_turniere.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<Turnier> neues_turnier(int modus, int teams, int felder)
{
    return angelegtes_turnier(modus, teams, felder);
}

} // namespace

TEST(Ansichtsbefehle, RundeZeigenNurFuerEineAndereRundeDieEsGibt)
{
    auto t = neues_turnier(MODUS_STANDARD, 10, 2);
    const int runden = t->AnzRunden;
    ASSERT_GT(runden, 1);
    t->Akt_Runde = 0;
    EXPECT_FALSE(runde_zeigen(*t, 1));
    EXPECT_FALSE(runde_zeigen(*t, 0));
    EXPECT_FALSE(runde_zeigen(*t, runden + 1));
    EXPECT_EQ(t->Akt_Runde, 0);
    EXPECT_TRUE(runde_zeigen(*t, runden));
    EXPECT_EQ(t->Akt_Runde, runden - 1);
    // A file's round count above the rounds a record holds shows none of them.
    t->AnzRunden = 1000;
    EXPECT_FALSE(runde_zeigen(*t, MAX_RUNDEN + 1));
    EXPECT_EQ(t->Akt_Runde, runden - 1);
}

TEST(Ansichtsbefehle, AnsichtZeigenSetztDenSpielplanNurWennGefragt)
{
    auto t = neues_turnier(MODUS_STANDARD, 10, 2);
    ansicht_zeigen(*t, FENSTER_SPIELPLAN, 1);
    EXPECT_TRUE(t->is_spielplan_einspaltig());
    ansicht_zeigen(*t, FENSTER_TABELLEN);
    EXPECT_EQ(t->Fenstermodus, FENSTER_TABELLEN);
    EXPECT_TRUE(t->is_spielplan_einspaltig());
    ansicht_zeigen(*t, FENSTER_SPIELPLAN, 0);
    EXPECT_EQ(t->Fenstermodus, FENSTER_SPIELPLAN);
    EXPECT_FALSE(t->is_spielplan_einspaltig());
}

TEST(Ansichtsbefehle, WasJedeArtAnbietet)
{
    auto standard = neues_turnier(MODUS_STANDARD, 10, 2);
    auto ko = neues_turnier(MODUS_DOUBLE_OUT, 8, 2);
    EXPECT_FALSE(spiele_im_ko_baum(*standard));
    EXPECT_TRUE(spiele_im_ko_baum(*ko));
    EXPECT_TRUE(spielplan_einspaltig_angeboten(*standard));
    EXPECT_FALSE(spielplan_einspaltig_angeboten(*ko));
    EXPECT_TRUE(spielwertung_angeboten(*standard));
    EXPECT_FALSE(spielwertung_angeboten(*ko));
    for (const int modus : {FENSTER_SPIELPLAN, FENSTER_TURNIERMODUS}) {
        standard->Fenstermodus = ko->Fenstermodus = modus;
        EXPECT_FALSE(ko_zoom_angeboten(*standard));
        EXPECT_EQ(ko_zoom_angeboten(*ko), modus == FENSTER_TURNIERMODUS);
        EXPECT_FALSE(ko_zeilenknoepfe_angeboten(*standard));
    }
}

TEST(Ansichtsbefehle, KoZeilenInnerhalbIhrerGrenzenOhneFelderKeine)
{
    auto ko = neues_turnier(MODUS_DOUBLE_OUT, 8, 2);
    // All rows of the placed games and one more at most; a file's count is
    // brought within that before the step.
    const int grenze = ko->get_anz_ko_spiele_angesetzt() / ko->AnzFelder + 1;
    ko->set_ko_ausgeblendete_zeilen(1000);
    EXPECT_EQ(ko_zeilen_ausblenden(*ko, -1), KEIN_FEHLER);
    EXPECT_EQ(ko->get_ko_ausgeblendete_zeilen(), grenze - 1);
    EXPECT_EQ(ko_zeilen_ausblenden(*ko, 1), KEIN_FEHLER);
    EXPECT_EQ(ko_zeilen_ausblenden(*ko, 1), KEIN_FEHLER);
    EXPECT_EQ(ko->get_ko_ausgeblendete_zeilen(), grenze);
    ko->set_ko_ausgeblendete_zeilen(-5);
    EXPECT_EQ(ko_zeilen_ausblenden(*ko, -1), KEIN_FEHLER);
    EXPECT_EQ(ko->get_ko_ausgeblendete_zeilen(), 0);
    EXPECT_EQ(ko_zeilen_ausblenden(*ko, 1), KEIN_FEHLER);
    EXPECT_EQ(ko->get_ko_ausgeblendete_zeilen(), 1);
    ko->AnzFelder = 0;
    EXPECT_EQ(ko_zeilen_ausblenden(*ko, -1), NICHTS_GEAENDERT);
    EXPECT_EQ(ko->get_ko_ausgeblendete_zeilen(), 1);
}
