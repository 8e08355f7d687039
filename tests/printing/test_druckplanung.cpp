#include "app/druckfaelle.h"
#include "model/druckauftrag.h"
#include "model/text_ids.h"
#include "printing/druckplanung.h"
#include "druck_turniere.h"
#include "planungsfaelle.h"
#include "printinfo_text.h"
#include "testturnier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texte = std::vector<std::string>;

struct Plan {
    std::unique_ptr<printinfo_liste> liste = std::make_unique<printinfo_liste>();
    Texte texte;
    int seiten = 0;
    std::vector<Auslassung> fehlend;
};

// Plans the tournament and checks on the way that its print settings come
// out byte for byte as they went in.
Plan planen(const Turnier& t, int querformat, const Druckauftrag& auftrag = {})
{
    Druckparameter vorher;
    std::memcpy(&vorher, &t.druckparameter, sizeof vorher);
    Plan p;
    p.fehlend = druckseiten_planen(t, *p.liste, querformat, auftrag);
    EXPECT_EQ(std::memcmp(&vorher, &t.druckparameter, sizeof vorher), 0) << "print settings changed";
    p.texte = plan_texte(*p.liste);
    p.seiten = p.liste->get_anz_seiten();
    return p;
}

} // namespace

TEST(Druckplanung, PlaeneDerAusdrucke)
{
    for (const planungsfaelle::Fall& f : planungsfaelle::alle()) {
        const Testturnier t = f.turnier();
        const Plan p = planen(*t, f.querformat, f.auftrag);
        EXPECT_EQ(p.texte, f.items) << f.name;
        EXPECT_EQ(p.seiten, f.seiten) << f.name;
    }
}

TEST(Druckplanung, StandardauswahlLegtBoegenVorDieGruppeneinteilung)
{
    // Sheets first, then the group assignment with the overall time plan in
    // its gap, then the schedule, then the chart: whatever the slot count
    // between 5 and 19 of the first round.
    for (int termine : {5, 12, 19}) {
        Testturnier t(12, 3);
        t.runde(0, {4, 4, 4}, termine);
        t.dp().init();
        const Plan p = planen(*t, 0);
        const Texte erwartet = {
            "Spielberichtsboegen S0 0-3 Runde=0 esp=0 lsp=3 pro_seite=4 bogenseite=0",
            "Spielberichtsboegen S1 0-3 Runde=0 esp=4 lsp=7 pro_seite=4 bogenseite=0",
            "Spielberichtsboegen S2 0-3 Runde=0 esp=8 lsp=11 pro_seite=4 bogenseite=0",
            "Spielberichtsboegen S3 0-3 Runde=0 esp=12 lsp=15 pro_seite=4 bogenseite=0",
            "Spielberichtsboegen S4 0-3 Runde=0 esp=16 lsp=17 pro_seite=4 bogenseite=0",
            "Gruppeneinteilung S5 0-0 Runde=0 eg=0 lg=2",
            "Spielplan S6 0-3 Runde=0 feld_von=0 feld_bis=2 esp=0 lsp=" + std::to_string(termine - 1) +
                " teil=0 teile=1",
            "Gesamtzeitplan S5 1-2",
            "Turniermodus S7 0-3 Runde=0 zeile=0 spalte=0 seiten_v=1 seiten_h=1",
        };
        EXPECT_EQ(p.texte, erwartet) << termine << " Termine";
        EXPECT_EQ(p.seiten, 8) << termine << " Termine";
    }
}

TEST(Druckplanung, EingeschalteteErgebnislisteBleibtImTurnierAus)
{
    Testturnier t(9);
    t.runde(0, {4, 4, 1}, 6).runde(1, {9}, 12).dp().set_ergebnismatrix(0, 1);
    t.dp().set_ergebnismatrix(1, 1);
    const Plan p = planen(*t, 0);
    // Round 0 prints its results in place of the matrices it cannot have;
    // round 1 has its matrix and no list.
    ASSERT_EQ(p.texte.size(), 2u);
    EXPECT_EQ(p.texte[0], "Gruppenergebnisse S0 0-3 Runde=0 eg=0 lg=1 seiten_h=1");
    EXPECT_EQ(p.texte[1].substr(0, 14), "Ergebnismatrix");
    EXPECT_EQ(t->druckparameter.get_ergebnisliste(0), 0);
}

// ---------------------------------------------------------------- sizes

TEST(Druckplanung, SpielberichtsboegenProSeite)
{
    struct Fall {
        const char* name;
        int modus;
        int satzmodus;  // SPP_PARAM: 1 one set, 2 two, 4 three, 5 five
        int groesse;
        int unterschriften, streichpunkte, beach;
        int pro_seite;
    };
    const Fall faelle[] = {
        {"ein Satz", MODUS_STANDARD, 1, 0, 0, 0, 0, 11},
        {"ein Satz, Unterschriften", MODUS_STANDARD, 1, 0, 1, 0, 0, 8},
        {"ein Satz, Unterschriften und Streichpunkte", MODUS_STANDARD, 1, 0, 1, 1, 0, 7},
        {"zwei Saetze", MODUS_STANDARD, 2, 50, 0, 0, 0, 4},
        {"drei Saetze", MODUS_STANDARD, 4, 0, 0, 0, 0, 6},
        {"fuenf Saetze mit allem", MODUS_STANDARD, 5, 0, 1, 1, 0, 3},
        {"Double-Out hat weniger Platz", MODUS_DOUBLE_OUT, 2, 50, 0, 0, 0, 3},
        {"ganz gross", MODUS_STANDARD, 2, 100, 0, 0, 0, 1},
        {"groesser als gross", MODUS_STANDARD, 2, 120, 0, 0, 0, 1},
        {"Beachformular", MODUS_STANDARD, 1, 0, 0, 0, 1, 1},
        // A damaged slider asks for more than a page's 89 slots.
        {"Regler -2000", MODUS_STANDARD, 2, -2000, 0, 0, 0, 89},
        {"Paarturnier", MODUS_KOTB, 2, 50, 0, 0, 0, 3},
        {"Paarturnier mit Unterschriften", MODUS_KOTB, 2, 50, 1, 0, 0, 2},
        {"Paarturnier klein", MODUS_KOTB, 2, 20, 0, 0, 0, 4},
        {"Paarturnier sehr klein", MODUS_KOTB, 2, 10, 0, 0, 0, 5},
        {"Paarturnier gross", MODUS_KOTB, 2, 70, 0, 0, 0, 2},
        {"Paarturnier sehr gross mit Streichpunkten", MODUS_KOTB, 2, 90, 0, 1, 0, 1},
        {"Paarturnier Beachformular", MODUS_KOTB, 2, 0, 0, 0, 1, 1},
    };
    for (const Fall& f : faelle) {
        Testturnier t(8, 3, f.modus);
        t->spielparameter[0].SPP_PARAM = f.satzmodus;
        Layoutparameter lp;
        lp.DP_Formulare_Gross = f.groesse;
        lp.DP_FoUnt = f.unterschriften;
        lp.DP_FoKlPu = f.streichpunkte;
        lp.DP_FormTyp = f.beach;
        EXPECT_EQ(spielformulare_pro_seite(*t, lp, 0), f.pro_seite) << f.name;
    }
}

TEST(Druckplanung, FeldteileDesSpielplans)
{
    // The rules of a court count apply in order and the last that holds
    // decides; for other counts each rule sets the share anew.
    struct Fall {
        int felder, groesse, querformat;
        int teile;
    };
    const Fall faelle[] = {
        {3, 99, 1, 1},   {4, 90, 1, 1},   {4, 91, 1, 2},   {4, 14, 0, 1},   {4, 50, 0, 2},
        {5, 10, 1, 1},   {5, 95, 1, 3},   {7, 10, 0, 2},   {8, 85, 1, 3},   {8, 96, 1, 4},
        {9, 90, 0, 4},   {10, 3, 0, 2},   {10, 10, 0, 3},  {10, 80, 0, 5},  {10, 96, 1, 5},
        {10, 10, 1, 2},  {20, 50, 1, 5},  {20, 10, 1, 4},  {20, 5, 1, 3},   {20, 80, 1, 6},
        {20, 90, 1, 10}, {12, 50, 0, 6},  {12, 10, 0, 3},  {12, 3, 0, 2},   {12, 90, 0, 7},
        {0, 50, 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(spielplan_feldteile(f.felder, f.groesse, f.querformat), f.teile)
            << f.felder << " Felder, Groesse " << f.groesse << (f.querformat ? " quer" : " hoch");
}

// ---------------------------------------------------------------- limits

TEST(Druckplanung, RundeOhneSpieleBekommtKeinenBogen)
{
    struct Fall {
        const char* name;
        std::function<Testturnier()> turnier;
    };
    const Fall faelle[] = {
        {"ohne Gruppen", [] { return std::move(Testturnier(12).runde(0, {}, 0)); }},
        {"nur Einzelgruppen", [] { return std::move(Testturnier(2).runde(0, {1, 1}, 0)); }},
        {"Schweizer System ohne Spiele",
         [] { return std::move(Testturnier(8, 4, MODUS_SCHWEIZER_SYSTEM).runde(0, {8}, 3)); }},
        {"Double-Out ohne Spiele", [] { return std::move(Testturnier(8, 3, MODUS_DOUBLE_OUT).runde(0, {}, 0)); }},
    };
    for (const Fall& f : faelle) {
        Testturnier t = f.turnier();
        t.dp().set_spielberichtsboegen(0, 1);
        t.dp().set_leere_seite(1);
        const Plan p = planen(*t, 0);
        EXPECT_EQ(p.texte, Texte{"LeereSeite S0 0-3"}) << f.name;
    }
}

TEST(Druckplanung, HoechstensNeunundachtzigBoegenJeSeite)
{
    Testturnier t(20);
    t.runde(0, {20}, 40).dp().set_spielberichtsboegen(0, 1);
    t.dp().DP_Formulare_Gross = -2000;
    const Plan p = planen(*t, 0);
    EXPECT_EQ(p.texte, (Texte{"Spielberichtsboegen S0 0-3 Runde=0 esp=0 lsp=88 pro_seite=89 bogenseite=0",
                              "Spielberichtsboegen S1 0-3 Runde=0 esp=89 lsp=177 pro_seite=89 bogenseite=0",
                              "Spielberichtsboegen S2 0-3 Runde=0 esp=178 lsp=189 pro_seite=89 bogenseite=0"}));
}

TEST(Druckplanung, ZeitplaeneDreierRundenVon176Teams)
{
    // Three rounds of time plans for 176 teams are 528 items; the court
    // signs and the overall time plan come after them.
    Testturnier t(176);
    t.runde(0, {176}, 5, true).runde(1, {176}, 5, true).runde(2, {176}, 5);
    for (int r = 0; r < 3; ++r) t.dp().set_zeitplaene(r, 1);
    t.dp().set_feldnummern(1);
    t.dp().set_gesamtzeitplan(1);
    const Plan p = planen(*t, 0);
    ASSERT_EQ(p.liste->anz, 528 + 3 + 1);
    EXPECT_TRUE(p.fehlend.empty());
    EXPECT_EQ(p.texte[527], "ZeitplanTeam S131 3-3 Runde=2 team=175");
    for (int i = 528; i < 531; ++i) EXPECT_EQ(p.texte[static_cast<std::size_t>(i)].substr(0, 11), "Feldnummern");
    EXPECT_EQ(p.texte.back().substr(0, 14), "Gesamtzeitplan");
}

namespace {

// Beach score sheets of the first round and the final standings, nothing else.
void beachboegen_und_endstand(Turnier& t)
{
    t.druckparameter.init_ohne_runden();
    t.druckparameter.set_gesamtzeitplan(0);
    t.druckparameter.DP_FormTyp = 1;
    t.druckparameter.set_spielberichtsboegen(0, 1);
    t.druckparameter.set_endstand(1);
}

} // namespace

TEST(Druckplanung, JederBeachbogenUndDerEndstandDanach)
{
    // Two pages a game: 176 teams in groups of 4 play 264 games, and the
    // round of the file in groups of 11 and 12 plays 952, each beyond the
    // 500 items a plan once stopped at.
    Testturnier vierer(176, 20);
    vierer.runde(0, {}, 14);
    vierer->runden[0].Anzahl_Gruppen = 44;
    for (int g = 0; g < 44; ++g) vierer->runden[0].Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = 4;
    const std::unique_ptr<Turnier> datei = druckfall_lesen("final-standings-176.qel");
    struct Fall {
        const char* name;
        Turnier& turnier;
        int spiele;
    };
    const Fall faelle[] = {{"44 Vierergruppen", *vierer, 264}, {"final-standings-176", *datei, 952}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        beachboegen_und_endstand(f.turnier);
        const Plan p = planen(f.turnier, 1);
        const int boegen = 2 * f.spiele;
        ASSERT_EQ(p.texte.size(), static_cast<std::size_t>(boegen + 2));
        for (int i = 0; i < boegen; ++i)
            ASSERT_EQ(p.texte[static_cast<std::size_t>(i)],
                      "Spielberichtsboegen S" + std::to_string(i) + " 0-3 Runde=0 esp=" + std::to_string(i / 2) +
                          " lsp=" + std::to_string(i / 2) + " pro_seite=1 bogenseite=" + std::to_string(i % 2));
        EXPECT_EQ(p.texte[static_cast<std::size_t>(boegen)],
                  "Endstand S" + std::to_string(boegen) + " 0-3 Runde=0 eg=0 lg=87");
        EXPECT_EQ(p.texte[static_cast<std::size_t>(boegen + 1)],
                  "Endstand S" + std::to_string(boegen + 1) + " 0-3 Runde=0 eg=88 lg=175");
        EXPECT_EQ(p.seiten, boegen + 2);
        EXPECT_TRUE(p.fehlend.empty());
    }
}

TEST(Druckplanung, UebergrosserAuftragNenntWasFehlt)
{
    // Only a damaged file asks for more than any tournament the program
    // holds: 176 groups of 35 in a round of 176 teams are 104,720 games.
    // The plan holds the most items a list takes, and names the round's
    // sheets as cut short and what came after as left out.
    Testturnier t(176, 50);
    t.runde(0, {}, 200);
    t->runden[0].Anzahl_Gruppen = 176;
    for (Gruppe& g : t->runden[0].Gruppen) g.Anzahl_Teams_in_Gruppe = 35;
    beachboegen_und_endstand(*t);
    t.dp().set_gruppeneinteilung(0, 1);
    t.dp().set_gesamtzeitplan(1);
    const Plan p = planen(*t, 1);
    ASSERT_EQ(p.liste->anz, MAX_PRINTINFOS);
    EXPECT_EQ(p.texte.back(), "Spielberichtsboegen S" + std::to_string(MAX_PRINTINFOS - 1) + " 0-3 Runde=0 esp=" +
                                  std::to_string(MAX_PRINTINFOS / 2 - 1) + " lsp=" +
                                  std::to_string(MAX_PRINTINFOS / 2 - 1) + " pro_seite=1 bogenseite=1");
    EXPECT_EQ(p.fehlend, (std::vector<Auslassung>{{PI_GRUPPENEINTEILUNG, 0, false},
                                                  {PI_SPIELBERICHTSBOEGEN, 0, true},
                                                  {PI_ENDSTAND, -1, false},
                                                  {PI_GESAMTZEITPLAN, -1, false}}));
}

// A double-out before its start, as its file sets it: 20 teams and 4 bye
// places after them. The overall time plan it has chosen is not offered for
// the kind and plans nothing. With the receipts of both kinds chosen, two to
// a quarter, each item holds two of the teams and none a bye place.
TEST(Druckplanung, DoubleOutVorDemStart)
{
    const auto t = druckfall_lesen("double-out-before-start.qel");
    ASSERT_TRUE(t->is_double_out());
    ASSERT_EQ(t->druckparameter.get_gesamtzeitplan(), 1);
    for (const std::string& item : planen(*t, 0).texte)
        EXPECT_NE(item.rfind("Gesamtzeitplan", 0), 0u) << item;

    ASSERT_EQ(t->anz_teams(), 24);
    for (int i = 20; i < 24; ++i) ASSERT_NE(t->teams[static_cast<std::size_t>(i)].Freilos, 0);
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_quittung_startgeld(1);
    t->druckparameter.set_quittung_kautionrueckgabe(1);
    t->druckparameter.set_quittungsgroesse(1);
    Texte soll;
    int n = 0;
    for (const char* art : {"QuittungStartgeld", "QuittungKaution"})
        for (int team = 0; team < 20; team += 2, ++n)
            soll.push_back(std::string(art) + " S" + std::to_string(n / 4) + " " + std::to_string(n % 4) + "-" +
                           std::to_string(n % 4) + " team=" + std::to_string(team) + " anzahl=2");
    const Plan p = planen(*t, 0);
    EXPECT_EQ(p.texte, soll);
    EXPECT_EQ(p.seiten, 5);
}

TEST(Druckplanung, OhnePlatzZaehltDasItemTrotzdem)
{
    auto t = std::make_unique<Turnier>();
    auto liste = std::make_unique<printinfo_liste>();
    liste->init();
    Druckplanung p(*t, *liste, 0);
    printinfo pi;
    pi.dp = PI_LEERE_SEITE;
    p.platzieren(pi, 5);
    p.platzieren(pi, 4);
    EXPECT_EQ(p.anz, 2);
    EXPECT_EQ(printinfo_text(liste->items[0]), "LeereSeite S-1 -1--1");
    EXPECT_EQ(printinfo_text(liste->items[1]), "LeereSeite S0 0-3");
}

// A group whose results need more columns, or lines of sets, than a page
// holds even in the smallest size is spread over pages of its own, row by
// row of them, its rows and columns shared evenly; the groups beside it on
// a part keep their item. Without results, or where it fits, one item.
TEST(Druckplanung, GrosseErgebnismatrixAufMehrerenSeiten)
{
    struct Fall {
        const char* name;
        const char* formal;
        int teams;
        Satzmodus modus;
        bool gespielt;
        int querformat;
        Texte items;
    };
    const std::string teil = "Ergebnismatrix S";
    const Fall faelle[] = {
        {"35 upright in two column blocks", "[(35)]", 35, Satzmodus::zwei_saetze_getrennt, true, 0,
         {teil + "0 0-3 Runde=0 eg=0 lg=0 zeile=0 spalte=0 seiten_v=1 seiten_h=2",
          teil + "1 0-3 Runde=0 eg=0 lg=0 zeile=0 spalte=1 seiten_v=1 seiten_h=2"}},
        {"35 across fits its width", "[(35)]", 35, Satzmodus::zwei_saetze_getrennt, true, 1,
         {teil + "0 0-3 Runde=0 eg=0 lg=0"}},
        {"35 upright without results", "[(35)]", 35, Satzmodus::zwei_saetze_getrennt, false, 0,
         {teil + "0 0-3 Runde=0 eg=0 lg=0"}},
        {"35 across, three sets, in two row blocks", "[(35)]", 35, Satzmodus::zwei_gewinnsaetze, true, 1,
         {teil + "0 0-3 Runde=0 eg=0 lg=0 zeile=0 spalte=0 seiten_v=2 seiten_h=1",
          teil + "1 0-3 Runde=0 eg=0 lg=0 zeile=1 spalte=0 seiten_v=2 seiten_h=1"}},
        {"a large group beside small ones", "[(4,4,4,4,30)]", 46, Satzmodus::zwei_saetze_getrennt, true, 0,
         {teil + "0 0-3 Runde=0 eg=0 lg=1", teil + "1 0-1 Runde=0 eg=2 lg=2", teil + "1 2-3 Runde=0 eg=3 lg=3",
          teil + "2 0-3 Runde=0 eg=4 lg=4 zeile=0 spalte=0 seiten_v=1 seiten_h=2",
          teil + "3 0-3 Runde=0 eg=4 lg=4 zeile=0 spalte=1 seiten_v=1 seiten_h=2"}},
    };
    for (const Fall& f : faelle) {
        auto t = druck_turniere::leeres_turnier(MODUS_STANDARD, f.teams, 8);
        t->turniersystem.set_formal(f.formal);
        t->spielparameter[0].set_satzmodus(f.modus);
        {
            RecorderScope r;
            ASSERT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER) << f.name;
        }
        Runde& rd = t->runden[0];
        for (int termin = 0; f.gespielt && termin < rd.anz_termine(); ++termin)
            for (int feld = 0; feld < t->anz_felder(); ++feld) {
                RuEint& z = druck_turniere::zelle(*t, 0, termin, feld);
                if (z.is_spiel()) druck_turniere::saetze(z, {{25, 20}, {25, 22}, {25, 23}});
            }
        Druckparameter& dp = t->druckparameter;
        for (auto& runde : dp.runden) runde.Flags = 0;
        dp.Flags = 0;
        dp.set_ergebnismatrix(0, 1);
        EXPECT_EQ(planen(*t, f.querformat).texte, f.items) << f.name;
    }
}
