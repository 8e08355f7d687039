// Running game numbers and the organiser's exchanges of courts and slots.

#include "model/fehler.h"
#include "model/spielref.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<Turnier> grundturnier()
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = 12;
    t->AnzFelder = 3;
    t->AnzRunden = 1;
    Runde& rd = t->runden[0];
    rd.spiele_loeschen();
    rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = 2;
    return t;
}

void spiel(Turnier& t, int s, int f, int a, int b, int sr)
{
    RuEint& z = t.runden[0].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
    z.init();
    z.RTI[0] = a;
    z.RTI[1] = b;
    z.R_I_SR = sr;
}

SpielRef ref(int termin, int feld)
{
    SpielRef r;
    r.indsrspieltag = termin;
    r.indsrfeld = feld;
    return r;
}

} // namespace

TEST(LaufendeSpielnummer, NurSpieleZaehlen)
{
    auto t = grundturnier();
    spiel(*t, 0, 0, 0, 1, -1);
    t->runden[0].Spiele[0][1].set_leer();
    t->runden[0].Spiele[0][2].RTI[0] = 4;  // one team only
    spiel(*t, 1, 0, 2, 3, -1);
    spiel(*t, 1, 2, 5, 6, -1);
    spiel(*t, 2, 0, 7, 8, -1);  // beyond the slots in use

    EXPECT_EQ(t->get_laufende_spielnummer(ref(0, 0), 0), 0);
    EXPECT_EQ(t->get_laufende_spielnummer(ref(1, 0), 0), 1);
    EXPECT_EQ(t->get_laufende_spielnummer(ref(1, 2), 0), 2);
    // No game there, or outside the slots and courts in use: the total.
    EXPECT_EQ(t->get_laufende_spielnummer(ref(0, 1), 0), 3);
    EXPECT_EQ(t->get_laufende_spielnummer(ref(0, 2), 0), 3);
    EXPECT_EQ(t->get_laufende_spielnummer(ref(2, 0), 0), 3);
    EXPECT_EQ(t->get_laufende_spielnummer(ref(0, 0), -1), -1);
    EXPECT_EQ(t->get_laufende_spielnummer(ref(0, 0), 12), -1);

    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    SpielRef ko = ref(0, 0);
    ko.indsi = 17;
    EXPECT_EQ(t->get_laufende_spielnummer(ko, 0), 17);
}

TEST(SpieleFeldTauschen, ZellenGanzUndFeldnummern)
{
    auto t = grundturnier();
    spiel(*t, 1, 0, 0, 1, 4);
    t->runden[0].Spiele[1][0].SatzH[0] = 21;
    const auto vorher = std::make_unique<Turnier>(*t);

    // Refused: negative or outside the grid, or one court twice.
    t->spiele_feld_tauschen(0, 1, 0, 0);
    t->spiele_feld_tauschen(-1, 1, 0, 2);
    t->spiele_feld_tauschen(0, 1, 0, 50);
    t->spiele_feld_tauschen(0, 200, 0, 2);
    EXPECT_TRUE(*t == *vorher);

    // The empty cell takes part as well.
    t->spiele_feld_tauschen(0, 1, 0, 2);
    const RuEint& jetzt = t->runden[0].Spiele[1][2];
    EXPECT_EQ(jetzt.RTI[0], 0);
    EXPECT_EQ(jetzt.R_I_SR, 4);
    EXPECT_EQ(jetzt.SatzH[0], 21);
    EXPECT_EQ(jetzt.IndFeld, 2);
    EXPECT_FALSE(t->runden[0].Spiele[1][0].is_spiel());
    EXPECT_EQ(t->runden[0].Spiele[1][0].IndFeld, 0);
}

TEST(SpieleFeldTauschen, KnockoutNurMitZweiSpielen)
{
    auto t = grundturnier();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzSpielInfos = 3;
    auto platzieren = [&](int i, int termin, int feld) {
        t->spielinfos[static_cast<std::size_t>(i)].IndSpieltag = termin;
        t->spielinfos[static_cast<std::size_t>(i)].IndFeld = feld;
        spiel(*t, termin, feld, 2 * i, 2 * i + 1, -1);
    };
    platzieren(0, 0, 2);
    platzieren(1, 1, 0);
    platzieren(2, 0, 0);

    // Court 1 holds no knock-out game: nothing happens.
    const auto vorher = std::make_unique<Turnier>(*t);
    t->spiele_feld_tauschen(0, 0, 0, 1);
    EXPECT_TRUE(*t == *vorher);

    t->spiele_feld_tauschen(0, 0, 0, 2);
    EXPECT_EQ(t->spielinfos[0].IndFeld, 0);
    EXPECT_EQ(t->spielinfos[2].IndFeld, 2);
    EXPECT_EQ(t->spielinfos[1].IndFeld, 0);
    EXPECT_EQ(t->runden[0].Spiele[0][0].RTI[0], 0);
    EXPECT_EQ(t->runden[0].Spiele[0][2].RTI[0], 4);
}

TEST(SpieleTerminTauschen, VerweigertBeiDoppeltemEinsatz)
{
    auto t = grundturnier();
    spiel(*t, 0, 0, 0, 1, 8);
    spiel(*t, 0, 1, 2, 3, 9);
    spiel(*t, 1, 0, 4, 5, 2);  // referee 2 plays in slot 0 on court 1
    spiel(*t, 1, 1, 6, 7, 10);
    const auto vorher = std::make_unique<Turnier>(*t);

    ASSERT_TRUE(t->get_sr_anzeigen());
    EXPECT_EQ(t->spiele_termin_tauschen(0, 0, 0, 1), txt::SPIELE_NICHT_TAUSCHBAR);
    EXPECT_TRUE(*t == *vorher);

    // With referees hidden only the teams count: the exchange goes through,
    // whole cells, index fields untouched.
    t->runden[0].Spiele[0][0].IndSptg = 0;
    t->runden[0].Spiele[1][0].IndSptg = 1;
    t->druckparameter.DP_SR_anzeigen = 0;
    EXPECT_EQ(t->spiele_termin_tauschen(0, 0, 0, 1), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Spiele[0][0].RTI[0], 4);
    EXPECT_EQ(t->runden[0].Spiele[0][0].R_I_SR, 2);
    EXPECT_EQ(t->runden[0].Spiele[0][0].IndSptg, 1);
    EXPECT_EQ(t->runden[0].Spiele[1][0].RTI[0], 0);

    // A team of the other slot's game playing there is refused either way.
    spiel(*t, 1, 1, 4, 7, -1);
    const auto davor = std::make_unique<Turnier>(*t);
    EXPECT_EQ(t->spiele_termin_tauschen(0, 0, 0, 1), txt::SPIELE_NICHT_TAUSCHBAR);
    EXPECT_TRUE(*t == *davor);

    // Refused indexes change nothing and report nothing.
    EXPECT_EQ(t->spiele_termin_tauschen(0, 0, 1, 1), KEIN_FEHLER);
    EXPECT_EQ(t->spiele_termin_tauschen(0, 50, 0, 1), KEIN_FEHLER);
    EXPECT_EQ(t->spiele_termin_tauschen(12, 0, 0, 1), KEIN_FEHLER);
    EXPECT_TRUE(*t == *davor);
}
