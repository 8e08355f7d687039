// Ending a round: the ranked teams move into the next round's places, a
// placing decided by drawing is announced and may be cancelled, the last
// round closes without touching anything beyond it, and the Swiss system
// only closes its round.
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Gruppenteams = std::vector<std::vector<int>>;

// Writes a one-set result of the game between the two running positions
// into the cell that holds it, in the cell's own orientation.
void ergebnis(Turnier& t, int runde, int a, int b, int punkte_a, int punkte_b)
{
    Runde& r = t.runden[runde];
    for (int termin = 0; termin < r.anz_termine(); ++termin)
        for (int feld = 0; feld < t.AnzFelder; ++feld) {
            RuEint& c = r.Spiele[termin][feld];
            if (c.RTI[0] == a && c.RTI[1] == b) {
                c.SatzH[0] = punkte_a;
                c.SatzV[0] = punkte_b;
                return;
            }
            if (c.RTI[0] == b && c.RTI[1] == a) {
                c.SatzH[0] = punkte_b;
                c.SatzV[0] = punkte_a;
                return;
            }
        }
    ADD_FAILURE() << "no game " << a << " - " << b << " in round " << runde;
}

// Group-place result of round r: the running position of (group, place).
int pos(const Turnier& t, int runde, int gruppe, int platz) { return t.gruppe_zu_position(runde, gruppe, platz); }

Gruppenteams teams_der_runde(const Turnier& t, int runde)
{
    Gruppenteams g;
    const Runde& r = t.runden[runde];
    for (int i = 0; i < r.Anzahl_Gruppen; ++i) {
        g.emplace_back();
        for (int p = 0; p < r.Gruppen[i].Anzahl_Teams_in_Gruppe; ++p) g.back().push_back(r.Gruppen[i].Teamindex[p]);
    }
    return g;
}

// Six teams in two groups of three, then three groups of two: the winners,
// the seconds and the thirds. Set mode 1 in both rounds.
std::unique_ptr<Turnier> sechs_teams()
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 6;
    t->AnzFelder = 3;
    t->turniersystem.set_formal("[(3,3)][(2)(2)(2)]");
    t->spielparameter[0] = {1, 2, 1, 0};
    t->spielparameter[1] = {1, 2, 1, 0};
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    EXPECT_EQ(t->AnzRunden, 2);
    EXPECT_EQ(t->Akt_Runde, 0);
    return t;
}

// Group 0: places 0 and 1 draw and both beat place 2, so they are equal in
// everything, head to head included (unless klar). Group 1: place 2 beats
// place 1 beats place 0.
void runde_0_spielen(Turnier& t, bool klar)
{
    ergebnis(t, 0, pos(t, 0, 0, 0), pos(t, 0, 0, 1), 25, klar ? 20 : 25);
    ergebnis(t, 0, pos(t, 0, 0, 0), pos(t, 0, 0, 2), 25, 20);
    ergebnis(t, 0, pos(t, 0, 0, 1), pos(t, 0, 0, 2), 25, 20);
    ergebnis(t, 0, pos(t, 0, 1, 2), pos(t, 0, 1, 1), 25, 10);
    ergebnis(t, 0, pos(t, 0, 1, 1), pos(t, 0, 1, 0), 25, 15);
    ergebnis(t, 0, pos(t, 0, 1, 2), pos(t, 0, 1, 0), 25, 5);
}

// The teams of round 1 when group 0 ranks its places 0, 1, 2 and group 1
// its places 2, 1, 0.
Gruppenteams erwartete_runde_1(const Turnier& t)
{
    const auto& a = t.runden[0].Gruppen[0].Teamindex;
    const auto& b = t.runden[0].Gruppen[1].Teamindex;
    return {{a[0], b[2]}, {a[1], b[1]}, {a[2], b[0]}};
}

Gruppenteams unbekannt() { return {{-1, -1}, {-1, -1}, {-1, -1}}; }

} // namespace

TEST(RundeBeenden, SeedingUndVerknuepfungDerVorlage)
{
    auto t = sechs_teams();
    // The later round is still empty and its places name the ranks they take.
    EXPECT_EQ(teams_der_runde(*t, 1), unbekannt());
    // Lower team index first among the tied pair, as the standings draw it.
    EXPECT_LT(t->runden[0].Gruppen[0].Teamindex[0], t->runden[0].Gruppen[0].Teamindex[1]);
}

TEST(RundeBeenden, KlareTabellenOhneRueckfrage)
{
    auto t = sechs_teams();
    runde_0_spielen(*t, true);
    RecorderScope r;
    t->runde_beenden();
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_EQ(t->Akt_Runde, 1);
    EXPECT_EQ(t->runden[0].Fertig_ausgewertet, 1);
    EXPECT_EQ(t->runden[1].Fertig_ausgewertet, 0);
    EXPECT_EQ(teams_der_runde(*t, 1), erwartete_runde_1(*t));
}

TEST(RundeBeenden, GezogenePlaetzeWarnenOkBeendetDieRunde)
{
    auto t = sechs_teams();
    runde_0_spielen(*t, false);
    RecorderScope r;
    r.rec.antworte_ok_abbrechen(true);
    t->runde_beenden();

    ASSERT_EQ(r.rec.ids(), (std::vector<int>{txt::RUNDENENDE_ZUFALL}));
    const auto dialoge = r.rec.dialoge();
    const Nachricht& n = dialoge[0].nachricht;
    EXPECT_EQ(dialoge[0].art, RueckfragenRecorder::Art::OkAbbrechen);
    const std::string gruppe = t->get_gruppenname(0, 0, false);
    EXPECT_EQ(n.parameter[0], gruppe);
    EXPECT_EQ(n.text, "Warnung!\nIn " + gruppe +
                          " konnte die Platzierung einiger Teams nicht eindeutig bestimmt werden und musste "
                          "zuf\xE4llig festgelegt werden. \nKlicken Sie 'OK', um die Runde trotzdem zu beenden.\n"
                          "Klicken Sie 'Abbrechen', um das Rundenende abzubrechen und die Platzierungen manuell "
                          "zu korrigieren. ");
    EXPECT_EQ(t->Akt_Runde, 1);
    EXPECT_EQ(t->runden[0].Fertig_ausgewertet, 1);
    EXPECT_EQ(teams_der_runde(*t, 1), erwartete_runde_1(*t));
}

TEST(RundeBeenden, AbbrechenLaesstDieRundeOffenDiePlaetzeSindSchonBesetzt)
{
    auto t = sechs_teams();
    runde_0_spielen(*t, false);
    t->Fenstermodus = FENSTER_SPIELPLAN;
    RecorderScope r;
    r.rec.antworte_ok_abbrechen(false);
    t->runde_beenden();

    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::RUNDENENDE_ZUFALL, txt::RUNDENENDE_ABGEBROCHEN}));
    const auto dialoge = r.rec.dialoge();
    EXPECT_EQ(dialoge[1].art, RueckfragenRecorder::Art::Meldung);
    EXPECT_EQ(dialoge[1].nachricht.text, lade_text(txt::RUNDENENDE_ABGEBROCHEN));
    EXPECT_EQ(t->Fenstermodus, FENSTER_TABELLEN);
    EXPECT_EQ(t->Akt_Runde, 0);
    EXPECT_EQ(t->runden[0].Fertig_ausgewertet, 0);
    EXPECT_EQ(teams_der_runde(*t, 1), erwartete_runde_1(*t));
}

TEST(RundeBeenden, UnaufloesbarePlaetzeBehaltenIhrenWert)
{
    auto t = sechs_teams();
    runde_0_spielen(*t, true);
    Gruppe& g = t->runden[1].Gruppen[0];
    g.R_Index_letzte_Runde[0] = -1;  // no origin
    g.Teamindex[0] = 42;
    g.R_Index_letzte_Runde[1] = 6;  // no such position in round 0
    g.Teamindex[1] = 43;
    RecorderScope r;
    t->runde_beenden();
    EXPECT_EQ(teams_der_runde(*t, 1)[0], (std::vector<int>{42, 43}));
    EXPECT_EQ(teams_der_runde(*t, 1)[1], erwartete_runde_1(*t)[1]);
    EXPECT_EQ(t->Akt_Runde, 1);
}

TEST(RundeBeenden, LetzteRundeSchliesstOhneDahinterZuSchreiben)
{
    auto t = sechs_teams();
    runde_0_spielen(*t, true);
    {
        RecorderScope r;
        t->runde_beenden();
    }
    ASSERT_EQ(t->Akt_Runde, 1);
    // Round 1: two clear games and one draw, which is decided by drawing.
    ergebnis(*t, 1, pos(*t, 1, 0, 0), pos(*t, 1, 0, 1), 25, 20);
    ergebnis(*t, 1, pos(*t, 1, 1, 0), pos(*t, 1, 1, 1), 20, 25);
    ergebnis(*t, 1, pos(*t, 1, 2, 0), pos(*t, 1, 2, 1), 20, 20);
    // Stale data beyond the rounds in use must survive untouched.
    t->runden[2].Anzahl_Gruppen = 1;
    t->runden[2].Gruppen[0].Anzahl_Teams_in_Gruppe = 2;
    t->runden[2].Gruppen[0].R_Index_letzte_Runde = {0, 1};
    const std::unique_ptr<Turnier> vorher = std::make_unique<Turnier>(*t);

    {
        RecorderScope r;
        r.rec.antworte_ok_abbrechen(false);
        t->runde_beenden();
        EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::RUNDENENDE_ZUFALL, txt::RUNDENENDE_ABGEBROCHEN}));
        EXPECT_EQ(r.rec.dialoge()[0].nachricht.parameter[0], t->get_gruppenname(1, 2, false));
        EXPECT_EQ(t->Akt_Runde, 1);
        EXPECT_EQ(t->runden[1].Fertig_ausgewertet, 0);
    }
    t->Fenstermodus = vorher->Fenstermodus;
    EXPECT_TRUE(*t == *vorher);

    {
        RecorderScope r;
        r.rec.antworte_ok_abbrechen(true);
        t->runde_beenden();
    }
    EXPECT_EQ(t->Akt_Runde, 2);
    EXPECT_EQ(t->runden[1].Fertig_ausgewertet, 1);
    for (int runde = 2; runde < MAX_RUNDEN; ++runde) EXPECT_TRUE(t->runden[runde] == vorher->runden[runde]) << runde;

    // Nothing is left to end.
    const std::unique_ptr<Turnier> danach = std::make_unique<Turnier>(*t);
    RecorderScope r;
    t->runde_beenden();
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_TRUE(*t == *danach);
}

TEST(RundeBeenden, OffeneRundeAusserhalbAendertNichts)
{
    auto t = sechs_teams();
    runde_0_spielen(*t, true);
    RecorderScope r;
    for (const int akt : {-1, 2, MAX_RUNDEN, 1000}) {
        t->Akt_Runde = akt;
        const std::unique_ptr<Turnier> vorher = std::make_unique<Turnier>(*t);
        t->runde_beenden();
        EXPECT_TRUE(*t == *vorher) << akt;
    }
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST(RundeBeenden, SchweizerSystemSchliesstNurDieRunde)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    t->AnzTeams = 4;
    t->AnzRunden = 3;
    t->Akt_Runde = 1;
    // A draw would be a drawn place in the standard kind; here it asks nothing.
    RuEint& c = t->runden[1].Spiele[0][0];
    c.RTI[0] = 0;
    c.RTI[1] = 1;
    c.SatzH[0] = 20;
    c.SatzV[0] = 20;
    t->runden[1].Zeitlich_unterschiedliche_Spiele_pro_Runde = 1;
    auto erwartet = std::make_unique<Turnier>(*t);
    erwartet->runden[1].Fertig_ausgewertet = 1;
    erwartet->Akt_Runde = 2;

    RecorderScope r;
    t->runde_beenden();
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_TRUE(*t == *erwartet);
    t->runde_beenden();
    EXPECT_EQ(t->Akt_Runde, 3);
    t->runde_beenden();
    EXPECT_EQ(t->Akt_Runde, 3);
}

TEST(RundeBeenden, DoubleOutSchliesstSeineEinzigeRunde)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = 8;
    t->AnzRunden = 1;
    t->runden[1].Gruppen[0].Anzahl_Teams_in_Gruppe = 2;  // stale, never read
    t->runden[1].Anzahl_Gruppen = 1;
    auto erwartet = std::make_unique<Turnier>(*t);
    erwartet->runden[0].Fertig_ausgewertet = 1;
    erwartet->Akt_Runde = 1;
    RecorderScope r;
    t->runde_beenden();
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_TRUE(*t == *erwartet);
}
