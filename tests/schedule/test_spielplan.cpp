#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "schedule/hallen_pruefer.h"
#include "schedule/spielplan_hilfen.h"
#include "schedule/spielplan_pruefer.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr const char* PLAN_19 = "[(4,4,4,4,3)][(5,5)(5,4)][(2,2)(2)(2)(2)(2)(2)(2)(2)(1)][(2x2)(X)]";

int aufgerufen(const RueckfragenRecorder& rec, bool an)
{
    int n = 0;
    for (const auto& a : rec.aufrufe())
        if (a.art == RueckfragenRecorder::Art::Beschaeftigt && a.an == an) ++n;
    return n;
}

} // namespace

// ------------------------------------------------------------------ dispatch

TEST(Spielplan, StandardturnierVonDerNotationBisZumZeitplan)
{
    RecorderScope r;
    auto t = turnier_mit_formal("[(5,5,5)][(3,3,3)(3,3)][(3)(3)(3)(2)(2)(2)]", 15, 3);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->AnzRunden, 3);
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
    // The time plan ran: the slots follow each other from the start time.
    EXPECT_EQ(t->runden[0].Spielbeginn[0], t->zeit.Startzeit);
    EXPECT_EQ(t->runden[1].Spielbeginn[0],
              t->zeit.Startzeit + t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde * t->zeit.SpDauerArray[0]);
    // Referees are drawn last, each a position free in its slot.
    EXPECT_EQ(verstoesse_text(spielplan_mit_schiedsrichtern_pruefen(*t)), "");
    EXPECT_GE(t->runden[0].Spiele[0][0].R_I_SR, 0);
    // The wait cursor around the build, through the engine's interface.
    EXPECT_EQ(aufgerufen(r.rec, true), 1);
    EXPECT_EQ(aufgerufen(r.rec, false), 1);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST(Spielplan, NotationsfehlerKommtUnveraendertUndKeinSchedulerLaeuft)
{
    auto t = turnier_mit_formal("[(5,5,5)][(3,3,3)(3,3)", 15, 3);
    auto probe = turnier_mit_formal("[(5,5,5)][(3,3,3)(3,3)", 15, 3);
    const int fehler = probe->runden_aus_modus_erzeugen();
    ASSERT_NE(fehler, KEIN_FEHLER);
    EXPECT_EQ(t->spielplan_erzeugen(), fehler);
    // The parse reset the rounds; nothing placed a game or set a time.
    for (const Runde& runde : t->runden) {
        EXPECT_EQ(runde.Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
        EXPECT_EQ(runde.Spielbeginn[0], -1);
    }
    EXPECT_TRUE(spielplaene_gleich(*t, *probe));
}

TEST(Spielplan, SchweizerSystemLeererRahmenUndSiebenRunden)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    t->AnzTeams = 12;
    t->AnzRunden = 0;
    t->Verlaengern = 4;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->AnzRunden, 7);
    EXPECT_EQ(t->Verlaengern, 0);

    // With rounds: each is cleared, without a slot in use.
    t->AnzRunden = 3;
    t->runden[2].Spiele[4][1].RTI = {3, 4, -1, -1, -1, -1};
    t->runden[2].Zeitlich_unterschiedliche_Spiele_pro_Runde = 5;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->AnzRunden, 3);
    EXPECT_EQ(t->runden[2].Zeitlich_unterschiedliche_Spiele_pro_Runde, 0);
    EXPECT_TRUE(t->runden[2].Spiele[4][1] == RuEint{});
}

TEST(Spielplan, PaarturnierOhneRundenBekommtSiebenBelegteRunden)
{
    // Without a round count the seven rounds are there before the build, so
    // each holds its games rather than staying empty for good.
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = 12;
    t->AnzFelder = 3;
    t->AnzRunden = 0;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_EQ(t->AnzRunden, 7);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(t->runden[static_cast<std::size_t>(r)].anz_termine(), 1) << r;
    EXPECT_EQ(t->kotb_runde_pruefen(0), KEIN_FEHLER);
    int spiele = 0;
    for (int f = 0; f < 3; ++f) spiele += t->runden[0].Spiele[0][static_cast<std::size_t>(f)].is_spiel() ? 1 : 0;
    EXPECT_EQ(spiele, 3);
}

TEST(Spielplan, NeuBerechnenOhneZusatztermine)
{
    auto t = turnier_mit_formal("[(4,4)][(2)(2)(2)(2)]", 8, 2);
    t->Verlaengern = 2;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 8);
    ASSERT_EQ(t->spielplan_neu_berechnen(), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 6);
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t, 0)), "");
}

// ------------------------------------------------------------------ the fixed 19-team plan

TEST(Spielplan, FesterPlanNeunzehnTeamsSechsFelder)
{
    auto t = turnier_mit_formal(PLAN_19, 19, 6);
    t->FeldwechselVermeiden = 1;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_TRUE(t->is_plan_19_teams_6_felder());
    // The checker compares rounds 0..2 with the tables cell for cell,
    // referees included, and round 3 with the usual rules.
    EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "");
    EXPECT_EQ(t->runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde, 6);
    EXPECT_EQ(t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde, 7);
    EXPECT_EQ(t->runden[2].Zeitlich_unterschiedliche_Spiele_pro_Runde, 2);

    // Court 4, slot 6 of round 1: 2.1 referees, not 1.2, who referees court 1 then.
    const Runde& r1 = t->runden[1];
    EXPECT_EQ(r1.Spiele[6][4].R_I_SR, t->gruppe_zu_position(1, 2, 1));
    EXPECT_EQ(r1.Spiele[6][1].R_I_SR, t->gruppe_zu_position(1, 1, 2));
    // Court 5 of round 0 has no game and is not left empty either.
    for (int s = 0; s < 6; ++s) EXPECT_TRUE(t->runden[0].Spiele[static_cast<std::size_t>(s)][5] == RuEint{}) << s;

    // The time plan ran again after the tables: round 1 starts after the six slots of round 0.
    EXPECT_EQ(r1.Spielbeginn[0], t->zeit.Startzeit + 6 * t->zeit.SpDauerArray[0]);
    EXPECT_EQ(t->runden[3].Spielbeginn[0], r1.Spielbeginn[0] + 7 * t->zeit.SpDauerArray[1] + 2 * t->zeit.SpDauerArray[2]);
}

// Without every condition the schedule is computed. A five-group round 0
// followed by other rounds, or return games, would lose games under tables
// made for the catalogue system.
TEST(Spielplan, FesterPlanNurWennAllesPasst)
{
    struct Fall {
        const char* name;
        const char* formal;
        int teams;
        int felder;
        int feldwechsel;
    };
    const Fall faelle[] = {
        {"Option aus", PLAN_19, 19, 6, 0},
        {"fuenf Felder", PLAN_19, 19, 5, 1},
        {"18 Teams", "[(4,4,4,3,3)][(5,5)(4,4)][(2,2)(2)(2)(2)(2)(2)(2)(2)]", 18, 6, 1},
        {"andere Gruppen in Runde 1", "[(4,4,4,4,3)][(4,4,4,4,3)][(2,2)(2)(2)(2)(2)(2)(2)(2)(1)]", 19, 6, 1},
        {"andere Gruppen in Runde 2", "[(4,4,4,4,3)][(5,5)(5,4)][(3,3,3)(3,3)(2,2)]", 19, 6, 1},
        {"nur zwei Runden", "[(4,4,4,4,3)][(5,5)(5,4)]", 19, 6, 1},
        {"Hin- und Rueckspiele", "2x[(4,4,4,4,3)][(5,5)(5,4)][(2,2)(2)(2)(2)(2)(2)(2)(2)(1)][(2x2)(X)]", 19, 6, 1},
    };
    for (const Fall& f : faelle) {
        auto t = turnier_mit_formal(f.formal, f.teams, f.felder);
        t->FeldwechselVermeiden = f.feldwechsel;
        ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER) << f.name;
        EXPECT_FALSE(t->is_plan_19_teams_6_felder()) << f.name;
        EXPECT_EQ(verstoesse_text(spielplan_pruefen(*t)), "") << f.name;
    }
}

// ------------------------------------------------------------------ determinism

TEST(Spielplan, ZweiAufbautenGleich)
{
    const char* formal = "[(6,5,5)][(3,3)(3,3)(2,2)][(2)(2)(2)(2)(2)(2)(2)(2)]";
    auto a = turnier_mit_formal(formal, 16, 4);
    auto b = turnier_mit_formal(formal, 16, 4);
    ASSERT_EQ(a->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_EQ(b->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_TRUE(spielplaene_gleich(*a, *b));
    // The same record built again.
    ASSERT_EQ(a->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_TRUE(spielplaene_gleich(*a, *b));
}

// The cells hold positions: which team is where never enters the build.
TEST(Spielplan, SetzlisteUndNamenAendernKeinePosition)
{
    const char* formal = "[(5,5,4)][(3,3)(3)(3,2)][(2)(2)(2)(1)(1)(1)(2)(2)(1)]";
    auto a = turnier_mit_formal(formal, 14, 3);
    auto b = turnier_mit_formal(formal, 14, 3);
    for (int i = 0; i < 14; ++i) {
        text_kopieren(a->teams[static_cast<std::size_t>(i)].Name, ("Team " + std::to_string(i)).c_str());
        a->teams[static_cast<std::size_t>(i)].NrSeed = i + 1;
        text_kopieren(b->teams[static_cast<std::size_t>(i)].Name, ("Andere " + std::to_string(13 - i)).c_str());
        b->teams[static_cast<std::size_t>(i)].NrSeed = 14 - i;
    }
    ASSERT_EQ(a->spielplan_erzeugen(), KEIN_FEHLER);
    ASSERT_EQ(b->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_TRUE(spielplaene_gleich(*a, *b));
}

// Nothing carries over from an earlier build on the same record, failed or not.
TEST(Spielplan, FruehererAufbauBleibtOhneWirkung)
{
    const char* formal = "[(8,7)][(4)(4)(4)(3)]";
    auto frisch = turnier_mit_formal(formal, 15, 3);
    ASSERT_EQ(frisch->spielplan_erzeugen(), KEIN_FEHLER);

    auto t = turnier_mit_formal(formal, 15, 7);
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    t->turniersystem.set_formal("2x[(15)]");
    t->AnzFelder = 1;
    ASSERT_EQ(t->spielplan_erzeugen(), txt::ZU_VIELE_SPIELTERMINE);
    t->turniersystem.set_formal(formal);
    t->AnzFelder = 3;
    ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_TRUE(spielplaene_gleich(*t, *frisch));
}

// The scheduler's messages as the user reads them, odd blanks included.
TEST(Spielplan, MeldungstexteWoertlich)
{
    struct Fall {
        int id;
        const char* text;
    };
    const Fall faelle[] = {
        {txt::PAARUNGSTABELLE_KEIN_SPEICHER, "Speicherplatz f\xFCr Paarungstabelle konnte nicht angelegt werden."},
        {txt::PAARUNGSTABELLE_FEHLER, "Paarungstabelle konnte nicht angelegt werden."},
        {txt::SPF_HEIM_GAST_LT_0, "SPF_HEIM_GAST_LT_0"},
        {txt::SPF_FALSCHER_RUNDENINDEX, "SPF_FALSCHER_RUNDENINDEX"},
        {txt::ZU_VIELE_SPIELTERMINE,
         "Einer der Paarungen konnte kein Spielfeld zugewiesen werden, weil eine interne Beschr\xE4nkung f\xFCr die "
         "maximale Anzahl von Spielterminen in einer Runde \xFC"
         "berschritten wurde.  Bitte die Anzahl der Spielfelder erh\xF6hen, dann klappt es vielleicht. "},
        {txt::SPF_DHONDT_1, "Fehler bei der Feldverteilung (SPF_DHONDT_1)."},
        {txt::ZU_VIELE_FELDER,
         "Der Spielplan konnte nicht erzeugt werden, weil zu viele Felder zur Verf\xFCgung stehen und deshalb eine "
         "Mannschaft zweimal gleichzeitig spielen m\xFC\xDFte. Dieser Fall ist extrem selten. Reduzieren Sie einfach die "
         "Anzahl der Spielfelder etwas."},
        {txt::FELDWECHSEL_VERMEIDEN_FEHLER,
         "Fehler bei der Spielplanberechnung. Bitte schalten Sie die Option \"Feldwechsel vermeiden\" aus und versuchen "
         "Sie es nochmal."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(lade_text(f.id), f.text) << f.id;
}
