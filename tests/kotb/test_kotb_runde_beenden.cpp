// Pair tournament round end: the next round filled from the standings (or
// left as planned), the options of a last round by ranking, the fallback
// after a failed fill, the referees, and the round closed.
#include "kotb/kotb_hilfen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Spiele = std::vector<std::vector<int>>;

// 20 persons on 4 courts: five games of 4 in two slots, so that four persons
// sit out the first slot and can referee there. Rounds not planned in advance.
std::unique_ptr<Turnier> zwanzig(int runden)
{
    auto t = kotb_turnier(20, 4, runden);
    t->set_kotb_neu_setzen(0);
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    t->Wird_ausgewertet = 1;
    return t;
}

void hat_schiedsgerichte(const Turnier& t, int runde)
{
    kotb_zellen(t, runde, [&](const RuEint& z, int termin, int feld) {
        if (z.is_spiel()) {
            EXPECT_GE(z.R_I_SR, 0) << "round " << runde << " slot " << termin << " court " << feld;
        }
    });
}

TEST(KotbRundeBeenden, FuelltDieNaechsteRundeNachRangfolge)
{
    RecorderScope r;
    auto t = zwanzig(3);
    kotb_runde_spielen_und_beenden(*t);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_EQ(t->runden[0].Fertig_ausgewertet, 1);
    EXPECT_EQ(t->runden[1].Fertig_ausgewertet, 0);
    // The best four persons of the standings on the first court, and so on.
    const std::vector<int> rangfolge = kotb_rangfolge(*t, 0);
    ASSERT_NE(rangfolge, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(kotb_spiele(*t, 1), kotb_nach_rangfolge(*t, rangfolge));
    // The cells after the last game are empty, none is a placeholder any more.
    for (int feld = 1; feld < 4; ++feld) {
        EXPECT_TRUE(t->runden[1].Spiele[1][static_cast<std::size_t>(feld)].is_leer()) << feld;
    }
    kotb_zellen(*t, 1, [](const RuEint& z, int, int) { EXPECT_FALSE(z.is_platzhalter()); });
    hat_schiedsgerichte(*t, 1);

    // The last round closes without touching anything beyond it.
    kotb_runde_spielen_und_beenden(*t);
    ASSERT_FALSE(HasFatalFailure());
    kotb_runde_spielen(*t, 2);
    const auto rd3 = t->runden[3].Spiele[0][0];
    t->runde_beenden();
    EXPECT_EQ(t->Akt_Runde, 3);
    EXPECT_EQ(t->runden[2].Fertig_ausgewertet, 1);
    EXPECT_EQ(t->runden[3].Spiele[0][0], rd3);
    t->runde_beenden();
    EXPECT_EQ(t->Akt_Runde, 3);
}

TEST(KotbRundeBeenden, NachRangfolgeFuerJedeSpielgroesse)
{
    struct Fall {
        int personen;
        int felder;
        int pro_seite;
    };
    // Games of six with three a side; games of 4, 4 and 6 with two a side.
    for (const Fall& f : {Fall{18, 3, 3}, Fall{14, 4, 2}}) {
        SCOPED_TRACE(f.personen);
        RecorderScope r;
        auto t = kotb_turnier(f.personen, f.felder, 3, f.pro_seite);
        t->set_kotb_neu_setzen(0);
        ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
        kotb_runde_spielen_und_beenden(*t);
        ASSERT_FALSE(HasFatalFailure());
        const Spiele erwartet = kotb_nach_rangfolge(*t, kotb_rangfolge(*t, 0));
        EXPECT_EQ(kotb_spiele(*t, 1), erwartet);
        EXPECT_NE(kotb_spiele(*t, 0), erwartet);
        EXPECT_TRUE(r.rec.dialoge().empty());
    }
}

TEST(KotbRundeBeenden, LetzteRundeNachRangfolgeOhneFeldOptionenDieDanachWiederGelten)
{
    RecorderScope r;
    auto t = zwanzig(3);
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(2);
    t->set_kotb_neu_setzen(1);
    t->set_letzte_runde_nach_rangfolge(1);
    kotb_runde_spielen_und_beenden(*t);
    ASSERT_FALSE(HasFatalFailure());
    kotb_runde_spielen(*t, 1);

    // Without the last-round option the same round end fills by the courts.
    auto ohne = std::make_unique<Turnier>(*t);
    ohne->set_letzte_runde_nach_rangfolge(0);
    ohne->runde_beenden();

    t->runde_beenden();
    EXPECT_EQ(t->Akt_Runde, 2);
    EXPECT_TRUE(r.rec.dialoge().empty());
    const Spiele nach_rangfolge = kotb_nach_rangfolge(*t, kotb_rangfolge(*t, 1));
    EXPECT_EQ(kotb_spiele(*t, 2), nach_rangfolge);
    EXPECT_NE(kotb_spiele(*ohne, 2), nach_rangfolge);
    EXPECT_TRUE(t->is_schlechtes_feld_aktiv());
    EXPECT_EQ(t->get_erstes_schlechtes_feld(), 2);
    EXPECT_TRUE(t->is_kotb_neu_setzen());
    hat_schiedsgerichte(*t, 2);
}

TEST(KotbRundeBeenden, NachFehlgeschlagenerBesetzungNachRangfolge)
{
    RecorderScope r;
    auto t = zwanzig(3);
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(2);
    // A stored round 0 with one slot only: its courts, from which the good
    // and the bad cells are taken, hold four of the five games.
    t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    kotb_runde_spielen_und_beenden(*t);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KOTB_FEHLER_SCHLECHTES_FELD});
    EXPECT_EQ(kotb_spiele(*t, 1), kotb_nach_rangfolge(*t, kotb_rangfolge(*t, 0)));
    EXPECT_EQ(t->kotb_runde_pruefen(1), KEIN_FEHLER);
    EXPECT_TRUE(t->is_schlechtes_feld_aktiv());
    EXPECT_EQ(t->runden[0].Fertig_ausgewertet, 1);
    hat_schiedsgerichte(*t, 1);
}

TEST(KotbRundeBeenden, ZwischenrundeAusDerDateiWirdNurGemeldet)
{
    RecorderScope r;
    auto t = kotb_turnier(16, 4, 6);
    t->set_vorrunden_aktiv(1);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_EQ(t->runden[0].KOTB_Vorrunde, 1);
    t->runden[1].KOTB_Zwischenrunde = 1;
    const Spiele vorher = kotb_spiele(*t, 1);
    kotb_runde_spielen_und_beenden(*t);
    ASSERT_FALSE(HasFatalFailure());

    const auto dialoge = r.rec.dialoge();
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].art, RueckfragenRecorder::Art::Meldung);
    EXPECT_EQ(dialoge[0].nachricht.text, "kotb_uebergang_vorrunde_zwischenrunde nyi");
    EXPECT_EQ(kotb_spiele(*t, 1), vorher);
}

TEST(KotbRundeBeenden, LeereVorabGeplanteHauptrundeNachDenVorrunden)
{
    // "Vorrunden" with every round planned in advance, as a stored file may
    // hold it: the build fills only the preliminary rounds.
    RecorderScope r;
    auto t = kotb_turnier(24, 4, 6);
    t->set_vorrunden_aktiv(1);
    t->set_schweizer_ab_runde_aktiv(0);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_EQ(t->get_kotb_vorrunden(), 3);
    for (int runde = 3; runde < 6; ++runde) ASSERT_TRUE(kotb_spiele(*t, runde).empty()) << runde;
    const Spiele vorrunde_2 = kotb_spiele(*t, 2);

    kotb_runde_spielen_und_beenden(*t);
    kotb_runde_spielen_und_beenden(*t);
    kotb_runde_spielen_und_beenden(*t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(kotb_spiele(*t, 2), vorrunde_2);
    for (int runde = 3; runde < 6; ++runde) {
        ASSERT_EQ(t->Akt_Runde, runde);
        EXPECT_EQ(kotb_spiele(*t, runde).size(), 6u) << runde;
        EXPECT_EQ(t->kotb_runde_pruefen(runde), KEIN_FEHLER) << runde;
        hat_schiedsgerichte(*t, runde);
        if (runde == 5) break;
        // Filled at its own round end, not before.
        EXPECT_TRUE(kotb_spiele(*t, runde + 1).empty()) << runde + 1;
        kotb_runde_spielen_und_beenden(*t);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_TRUE(r.rec.dialoge().empty());
}

} // namespace
