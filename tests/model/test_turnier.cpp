#include "model/fixtext.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "model/uhr.h"
#include "model/zufall.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <vector>

namespace {

LokaleZeit zehn_uhr_zwanzig() { return {2026, 12, 14, 10, 20, 30}; }

// Fixes the clock for one test.
struct FesteUhr {
    UhrQuelle vorher = uhr_setzen(zehn_uhr_zwanzig);
    ~FesteUhr() { uhr_setzen(vorher); }
};

std::vector<int> zufallsfolge(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(zufall_roh());
    return v;
}

} // namespace

TEST(Turnier, FrischerRecordHatDieVorgaben)
{
    auto t = std::make_unique<Turnier>();
    EXPECT_EQ(t->get_titel(), "");
    EXPECT_EQ(t->AnzTeams, 0);
    EXPECT_EQ(t->AnzFelder, 3);
    EXPECT_EQ(t->AnzRunden, 0);
    EXPECT_EQ(t->Akt_Runde, 0);
    EXPECT_EQ(t->Fenstermodus, 3);
    EXPECT_EQ(t->Verlaengern, 0);
    EXPECT_EQ(t->Feldoffset, 0);
    EXPECT_EQ(t->Version, 400);
    EXPECT_EQ(text_von(t->Feldname), "Feld");
    EXPECT_EQ(text_von(t->Feldname), lade_text(txt::FELD));
    EXPECT_EQ(t->Teams_pro_Team, 2);
    EXPECT_EQ(t->MaxPauKOTB, 2);
    EXPECT_EQ(t->AnzSaeKOTB, 3);
    EXPECT_EQ(t->AnzSpKOTB, 0);
    EXPECT_EQ(t->FeldwechselVermeiden, 0);
    EXPECT_EQ(t->AnzSpielInfos, 0);
    EXPECT_TRUE(t->is_standardturnier());

    // IntPar: the listed defaults, -1 for the empty sort priorities 29..39, 0 elsewhere.
    std::array<int, ANZ_INTPAR> erwartet{};
    erwartet[7] = 4;
    erwartet[8] = 1;
    erwartet[9] = 100;
    erwartet[10] = 100;
    erwartet[13] = 1;
    erwartet[17] = 1;
    erwartet[19] = -1;
    const int prio[] = {1, 4, 5, 0, 2, 3, 6, 7, 8};
    for (int i = 0; i < 9; ++i) erwartet[20 + i] = prio[i];
    for (int i = 29; i <= 39; ++i) erwartet[i] = -1;
    EXPECT_EQ(t->IntPar, erwartet);

    // Every part takes its own reset; the knock-out games know their index.
    for (const Team& team : t->teams) EXPECT_EQ(team, Team{});
    for (const Spielparameter& sp : t->spielparameter) EXPECT_EQ(sp, Spielparameter{});
    EXPECT_EQ(t->zeit, Zeit{});
    for (int i = 0; i < MAX_SPIELINFOS; ++i) {
        Spielinfo si;
        si.IndSI = i;
        EXPECT_EQ(t->spielinfos[i], si);
    }
    EXPECT_EQ(t->druckparameter, Druckparameter{});
    EXPECT_EQ(t->turniersystem, Turniersystem{});
    auto runde = std::make_unique<Runde>();
    for (const Runde& r : t->runden) EXPECT_TRUE(r == *runde);
}

TEST(Turnier, ResetStelltAllesZurueckUndSaetZufallAusUhrzeit)
{
    FesteUhr uhr;
    auto t = std::make_unique<Turnier>();
    const auto nach_konstruktion = zufallsfolge(5);
    zufall_saeen(10 * 3600 + 20 * 60 + 30);
    EXPECT_EQ(zufallsfolge(5), nach_konstruktion);

    auto frisch = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Cup");
    t->AnzTeams = 8;
    t->IntPar[250] = 7;
    t->set_kotb_vorrunden(3);
    t->set_kotb_zwischenrunden_gruppen(2);
    t->runden[11].KOTB_Zwischenrunde = 1;
    t->runden[2].Spiele[199][49].RTI[0] = 5;
    t->spielinfos[59].IndSI = -1;
    t->turniersystem.Modus = MODUS_KOTB;
    t->druckparameter.Flags = 0;
    zufall_saeen(1);
    t->init();
    EXPECT_TRUE(*t == *frisch);
    EXPECT_EQ(zufallsfolge(5), nach_konstruktion);
}

TEST(Turnier, KotbVorrundenLoeschen)
{
    auto t = std::make_unique<Turnier>();
    for (int i = 2; i <= 5; ++i) t->IntPar[i] = 9;
    t->IntPar[6] = 1;
    for (Runde& r : t->runden) {
        r.KOTB_Vorrunde = 1;
        r.KOTB_Zwischenrunde = 1;
    }
    t->kotb_vorrunden_loeschen();
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(t->IntPar[i], 0);
    EXPECT_EQ(t->IntPar[6], 1);
    for (const Runde& r : t->runden) EXPECT_TRUE(r.is_kotb_hauptrunde());
}

TEST(Turnier, ArtUndAngebote)
{
    struct Fall {
        int modus;
        bool standard, schweizer, kotb, double_out;
        bool tabellen, gruppeneinteilung, turniermodus, gesamtzeitplan;
    };
    const Fall faelle[] = {
        {1, true, false, false, false, true, true, true, true},
        {0, true, false, false, false, true, true, true, true},
        {9, true, false, false, false, true, true, true, true},
        {2, false, true, false, false, true, false, false, false},
        {3, false, false, true, false, true, false, false, true},
        {4, false, false, false, true, false, false, true, false},
    };
    auto t = std::make_unique<Turnier>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        t->turniersystem.Modus = f.modus;
        EXPECT_EQ(t->is_standardturnier(), f.standard);
        EXPECT_EQ(t->is_schweizer_system(), f.schweizer);
        EXPECT_EQ(t->is_kotb(), f.kotb);
        EXPECT_EQ(t->is_double_out(), f.double_out);
        EXPECT_EQ(t->has_tabellen(), f.tabellen);
        EXPECT_EQ(t->has_gruppeneinteilung(), f.gruppeneinteilung);
        EXPECT_EQ(t->has_ergebnismatrix(), f.gruppeneinteilung);
        EXPECT_EQ(t->has_zeitplaene(), f.gruppeneinteilung);
        EXPECT_EQ(t->has_turniermodus(), f.turniermodus);
        EXPECT_EQ(t->has_gesamtzeitplan(), f.gesamtzeitplan);
        EXPECT_TRUE(t->has_spielplan() && t->has_ergebnisliste() && t->has_endstand() &&
                    t->has_spielberichtsboegen());
    }
}

TEST(Turnier, FlagOptionenZaehlenNurBei1UndSetterSpeichern0Oder1)
{
    struct Option {
        int index;
        bool (Turnier::*lesen)() const;
        void (Turnier::*setzen)(int);
    };
    const Option optionen[] = {
        {0, &Turnier::is_spielplan_einspaltig, &Turnier::set_spielplan_einspaltig},
        {1, &Turnier::is_spielplan_optimieren, &Turnier::set_spielplan_optimieren},
        {6, &Turnier::is_schlechtes_feld_aktiv, &Turnier::set_schlechtes_feld_aktiv},
        {8, &Turnier::is_mannschaftsgroessen_exakt, &Turnier::set_mannschaftsgroessen_exakt},
        {12, &Turnier::is_vorrunden_aktiv, &Turnier::set_vorrunden_aktiv},
        {13, &Turnier::is_kotb_neu_setzen, &Turnier::set_kotb_neu_setzen},
        {14, &Turnier::is_letzte_runde_nach_rangfolge, &Turnier::set_letzte_runde_nach_rangfolge},
        {16, &Turnier::is_zwei_hallen, &Turnier::set_zwei_hallen},
        {17, &Turnier::is_schweizer_ab_runde_aktiv, &Turnier::set_schweizer_ab_runde_aktiv},
    };
    auto t = std::make_unique<Turnier>();
    for (const Option& o : optionen) {
        SCOPED_TRACE(o.index);
        (t.get()->*o.setzen)(7);
        EXPECT_EQ(t->IntPar[o.index], 1);
        EXPECT_TRUE((t.get()->*o.lesen)());
        (t.get()->*o.setzen)(-1);
        EXPECT_EQ(t->IntPar[o.index], 1);
        (t.get()->*o.setzen)(0);
        EXPECT_EQ(t->IntPar[o.index], 0);
        EXPECT_FALSE((t.get()->*o.lesen)());
        // A 2 from a file is not "set".
        t->IntPar[o.index] = 2;
        EXPECT_FALSE((t.get()->*o.lesen)());
    }
}

TEST(Turnier, MehrTeamsProFeldHeisstNicht1)
{
    auto t = std::make_unique<Turnier>();
    EXPECT_FALSE(t->is_mehr_teams_pro_feld());
    for (int wert : {0, 2, -1}) {
        t->IntPar[intpar::MANNSCHAFTSGROESSEN_EXAKT] = wert;
        EXPECT_TRUE(t->is_mehr_teams_pro_feld()) << wert;
        EXPECT_FALSE(t->is_mannschaftsgroessen_exakt()) << wert;
    }
}

TEST(Turnier, ZahlOptionenUndSortierprioritaeten)
{
    auto t = std::make_unique<Turnier>();
    t->set_erstes_schlechtes_feld(9);
    t->set_zoom_x(45);
    t->set_zoom_y(300);
    t->set_felder_halle1(3);
    t->set_schweizer_ab_runde(2);
    t->set_kotb_vorrunden(4);
    t->set_kotb_zwischenrunden(5);
    t->set_kotb_vorrunden_gruppen(6);
    t->set_kotb_zwischenrunden_gruppen(7);
    EXPECT_EQ(t->get_erstes_schlechtes_feld(), 9);
    EXPECT_EQ(t->get_zoom_x(), 45);
    EXPECT_EQ(t->get_zoom_y(), 300);
    EXPECT_EQ(t->get_felder_halle1(), 3);
    EXPECT_EQ(t->get_schweizer_ab_runde(), 2);
    EXPECT_EQ(t->get_kotb_vorrunden(), 4);
    EXPECT_EQ((std::array<int, 4>{t->IntPar[2], t->IntPar[3], t->IntPar[4], t->IntPar[5]}),
              (std::array<int, 4>{4, 5, 6, 7}));

    EXPECT_EQ(t->get_alte_sortier_vorgabe(), -1);
    t->IntPar[19] = 2;
    EXPECT_EQ(t->get_alte_sortier_vorgabe(), 2);
    t->reset_alte_sortier_vorgabe();
    EXPECT_EQ(t->IntPar[19], -1);

    EXPECT_EQ(t->get_sortierprioritaet(0), 1);
    EXPECT_EQ(t->get_sortierprioritaet(19), -1);
    EXPECT_EQ(t->get_sortierprioritaet(-1), -1);
    EXPECT_EQ(t->get_sortierprioritaet(20), -1);
    const auto vorher = t->IntPar;
    t->set_sortierprioritaet(-1, 5);
    t->set_sortierprioritaet(20, 5);
    EXPECT_EQ(t->IntPar, vorher);
    t->set_sortierprioritaet(19, 5);
    EXPECT_EQ(t->IntPar[39], 5);
}

TEST(Turnier, ZoomSchritteUndTitel)
{
    int zoom = 100;
    zoom_erhoehen(zoom);
    EXPECT_EQ(zoom, 108);
    zoom_verringern(zoom);
    zoom_verringern(zoom);
    EXPECT_EQ(zoom, 92);

    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Beach Cup 2026");
    // No organiser is stored, so the title is the name alone, without a trailing blank.
    EXPECT_EQ(t->get_titel(), "Beach Cup 2026");
    EXPECT_EQ(t->get_veranstalter(), "");
}

TEST(Turnier, MaxSaetzeUndPlan19Teams6Felder)
{
    auto t = std::make_unique<Turnier>();
    t->spielparameter[1].SPP_PARAM = 5;
    EXPECT_EQ(t->get_max_saetze(0), 2);
    EXPECT_EQ(t->get_max_saetze(1), 5);
    EXPECT_EQ(t->get_max_saetze(-1), 0);
    EXPECT_EQ(t->get_max_saetze(12), 0);
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzSaeKOTB = 9;
    EXPECT_EQ(t->get_max_saetze(1), 9);
    EXPECT_EQ(t->get_max_saetze(12), 9);

    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = 19;
    t->AnzFelder = 6;
    // The first three rounds of the catalogue system the fixed plan is made for.
    const int groessen[3][10] = {{4, 4, 4, 4, 3}, {5, 5, 5, 4}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}};
    const int anzahl[3] = {5, 4, 10};
    for (int r = 0; r < 3; ++r) {
        t->runden[r].Anzahl_Gruppen = anzahl[r];
        for (int g = 0; g < anzahl[r]; ++g) t->runden[r].Gruppen[g].Anzahl_Teams_in_Gruppe = groessen[r][g];
    }
    t->AnzRunden = 4;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
    // Any non-zero value switches it on here, not only 1.
    t->FeldwechselVermeiden = 2;
    EXPECT_TRUE(t->is_plan_19_teams_6_felder());
    // Fewer than three rounds, return games, or other groups in rounds 1 and 2:
    // the tables would drop games.
    t->AnzRunden = 2;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
    t->AnzRunden = 3;
    EXPECT_TRUE(t->is_plan_19_teams_6_felder());
    t->Doppelrundig = 1;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
    t->Doppelrundig = 0;
    t->runden[2].Gruppen[9].Anzahl_Teams_in_Gruppe = 2;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
    t->runden[2].Gruppen[9].Anzahl_Teams_in_Gruppe = 1;
    t->runden[1].Anzahl_Gruppen = 5;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
    t->runden[1].Anzahl_Gruppen = 4;
    EXPECT_TRUE(t->is_plan_19_teams_6_felder());
    t->turniersystem.Modus = MODUS_SCHWEIZER_SYSTEM;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
    t->turniersystem.Modus = MODUS_STANDARD;
    t->runden[0].Anzahl_Gruppen = 4;
    EXPECT_FALSE(t->is_plan_19_teams_6_felder());
}

// A tournament with teams, options, a schedule and results, changed after a
// copy and restored from it: the copy holds everything.
TEST(TurnierKopie, KopieZurueckkopiertStelltAllesWiederHer)
{
    auto t = std::make_unique<Turnier>();
    text_kopieren(t->Turniername, "Pfingstturnier");
    t->AnzTeams = 6;
    t->AnzRunden = 2;
    for (int i = 0; i < 6; ++i) t->teams[i].set_name("Team " + std::to_string(i));
    t->set_zwei_hallen(1);
    t->set_felder_halle1(1);
    Runde& r = t->runden[0];
    r.Anzahl_Gruppen = 2;
    for (int g = 0; g < 2; ++g) {
        r.Gruppen[g].Anzahl_Teams_in_Gruppe = 3;
        r.Gruppen[g].Level = 0;
        for (int p = 0; p < 3; ++p) r.Gruppen[g].Teamindex[p] = g * 3 + p;
    }
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    r.Spiele[0][0].RTI = {0, 2, -1, -1, -1, -1};
    r.Spiele[0][0].SatzH = {25, 20, -1, -1, -1};
    r.Spiele[0][0].SatzV = {20, 25, -1, -1, -1};
    r.Spielbeginn[0] = 600;

    int fehler = 0;
    auto kopie = turnier_kopie(*t, fehler);
    ASSERT_TRUE(kopie);
    EXPECT_EQ(fehler, KEIN_FEHLER);
    EXPECT_TRUE(*kopie == *t);

    t->teams[3].set_name("Anders");
    t->runden[0].Spiele[0][0].SatzH[0] = 11;
    t->runden[1].Spiele[150][40].Leer = 1;
    t->set_zwei_hallen(0);
    t->zeit.Verzoegerung = 15;
    EXPECT_FALSE(*kopie == *t);

    *t = *kopie;
    EXPECT_TRUE(*kopie == *t);
    EXPECT_EQ(t->teams[3].get_name(), "Team 3");
    EXPECT_EQ(t->runden[0].Spiele[0][0].SatzH[0], 25);
}

// A step that returns a message id keeps its own id; only a shortage on the way becomes 41523.
TEST(TurnierKopie, SpeichermangelNebenDerEigenenMeldung)
{
    EXPECT_EQ(mit_speicherpruefung([] { return txt::KEIN_TURNIERMODUS; }), txt::KEIN_TURNIERMODUS);
    EXPECT_EQ(mit_speicherpruefung([] { return KEIN_FEHLER; }), KEIN_FEHLER);
    EXPECT_EQ(mit_speicherpruefung([]() -> int { throw std::bad_alloc(); }), txt::KEIN_SPEICHER);
}

TEST(TurnierKopie, SpeichermangelWirdZurMeldung)
{
    EXPECT_EQ(ohne_speicherfehler([] {}), KEIN_FEHLER);
    EXPECT_EQ(ohne_speicherfehler([] { throw std::bad_alloc(); }), txt::KEIN_SPEICHER);
    EXPECT_EQ(txt::KEIN_SPEICHER, 41523);
    EXPECT_FALSE(lade_text(txt::KEIN_SPEICHER).empty());

    int fehler = 0;
    auto t = turnier_neu(fehler);
    EXPECT_TRUE(t);
    EXPECT_EQ(fehler, KEIN_FEHLER);
}
