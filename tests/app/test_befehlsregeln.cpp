// The enable and check rules of the tournament window's commands, as plain
// functions of the tournament, the two selections and the registered dialogs,
// and the menu items that show them.

#include "app/ansicht_test_hilfen.h"
#include "app/app_test_hilfen.h"
#include "app/befehle.h"
#include "app/befehlsregeln.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/hauptfenster.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/druck_turniere.h"

#include <QMenu>
#include <QMenuBar>

#include <map>
#include <memory>
#include <string>

using namespace druck_turniere;
using namespace testturniere;

namespace {

std::string zustand_text(const Befehlsstatus& st)
{
    if (!st.aktiv) return st.markiert ? "aus+" : "aus";
    return st.markiert ? "an+" : "an";
}

// A registry whose every entry is there (none is ever called here).
Dialogregister alle_dialoge()
{
    Dialogregister d;
    d.TNDlg_ausfuehren = [](Turnier*, QWidget*) { return 0; };
    d.ZeitPl_ausfuehren = [](Zeit*, const Turnier&, QWidget*) { return 0; };
    d.sppdlg_ausfuehren = [](Turnier*, int, QWidget*) { return 0; };
    d.SetzlisteDlg_ausfuehren = [](Turnier*, QWidget*) { return 0; };
    d.spielinfo_dlg_ausfuehren = [](Turnier*, int, QWidget*) { return 0; };
    d.TeamAuswahlDlg_ausfuehren = [](const Turnier&, int, int*, int*, QWidget*) { return 0; };
    d.zahl_abfragen = [](const Nachricht&, int, int, int, int*) { return 0; };
    d.HilfeAllgDlg = [](QWidget*) {};
    d.TSHlpDlg = [](QWidget*) {};
    d.TreeDlg_ausfuehren = [](const Turnier*, int, QWidget*) { return 0; };
    d.spedlg_ausfuehren = [](Turnier*, int, int, int, int, QWidget*) { return 0; };
    d.TSDlg_ausfuehren = [](Turnier*, QWidget*) { return 0; };
    d.kq_layout_dlg_ausfuehren = [](const Turnier*, Druckparameter*, QWidget*) { return 0; };
    d.kq_print_dlg_ausfuehren = [](const Turnier*, Druckparameter*, QWidget*) { return 0; };
    d.htmlex_dlg_ausfuehren = [](const Turnier&, HtmlExportOptionen*, QWidget*) { return 0; };
    d.CKqFontDlg_ausfuehren = [](QWidget*) { return 0; };
    return d;
}

enum class Art { Standard, DoubleOut, Paare, Schweizer };

} // namespace

// One table of (tournament state, command) to (enabled, checked).
TEST(Befehlsregeln, ZustandJeLageUndBefehl)
{
    std::map<Art, std::unique_ptr<Turnier>> vorlagen;
    vorlagen[Art::Standard] = vier_runden();
    vorlagen[Art::DoubleOut] = double_out_16();
    vorlagen[Art::Paare] = kotb_8();
    vorlagen[Art::Schweizer] = schweizer_8();
    vorlagen[Art::DoubleOut]->Wird_ausgewertet = 0;
    // Three groups of four on three courts: six slots in round 1.
    ASSERT_EQ(vorlagen[Art::Standard]->runden[0].anz_termine(), 6);

    struct Zeile {
        const char* fall;
        Art art;
        void (*lage)(Turnier&);
        int id;
        const char* soll;
        SpielRef auswahl = {};  // the document's (and the view's) selection
    };
    const auto nichts = [](Turnier&) {};
    const auto laeuft = [](Turnier& t) { bis_runde(t, 0); };
    const auto spielplan = [](Turnier& t) { t.Fenstermodus = FENSTER_SPIELPLAN; };
    const auto gruppen = [](Turnier& t) { t.Fenstermodus = FENSTER_GRUPPENEINTEILUNG; };
    const auto tabellen = [](Turnier& t) { t.Fenstermodus = FENSTER_TABELLEN; };
    const auto ergebnisse = [](Turnier& t) { t.Fenstermodus = FENSTER_SPIELERGEBNISSE; };
    const auto nach_gruppen = [](Turnier& t) { t.Fenstermodus = FENSTER_ERGEBNISSE_NACH_GRUPPEN; };
    const auto turniermodus = [](Turnier& t) { t.Fenstermodus = FENSTER_TURNIERMODUS; };
    const auto runde_12 = [](Turnier& t) { t.Akt_Runde = 12; };
    const auto runde_3 = [](Turnier& t) { t.Akt_Runde = 2; };
    const Zeile zeilen[] = {
        // Rounds: "Runde n" is there up to AnzRunden and checked for the current round.
        {"round 1 shown", Art::Standard, nichts, cmd::RUNDE_1, "an+"},
        {"round 4 of four", Art::Standard, nichts, cmd::RUNDE_4, "an"},
        {"round 5 of four", Art::Standard, nichts, cmd::RUNDE_5, "aus"},
        {"round 3 shown", Art::Standard, runde_3, cmd::RUNDE_3, "an+"},
        {"round 3 shown", Art::Standard, runde_3, cmd::RUNDE_1, "an"},
        // View modes of a standard tournament.
        {"columns", Art::Standard, spielplan, cmd::SPIELPLAN_MEHRSPALTIG, "an+"},
        {"columns", Art::Standard, spielplan, cmd::SPIELPLAN_EINSPALTIG, "an"},
        {"columns", Art::Standard, spielplan, cmd::SPIELPLAN, "an+"},
        {"one line a game", Art::Standard,
         [](Turnier& t) {
             t.Fenstermodus = FENSTER_SPIELPLAN;
             t.set_spielplan_einspaltig(1);
         },
         cmd::SPIELPLAN_EINSPALTIG, "an+"},
        {"one line a game", Art::Standard,
         [](Turnier& t) {
             t.Fenstermodus = FENSTER_SPIELPLAN;
             t.set_spielplan_einspaltig(1);
         },
         cmd::SPIELPLAN_MEHRSPALTIG, "an"},
        {"groups", Art::Standard, gruppen, cmd::GRUPPENEINTEILUNG, "an+"},
        {"groups", Art::Standard, gruppen, cmd::SPIELPLAN_MEHRSPALTIG, "an"},
        {"tables", Art::Standard, tabellen, cmd::TABELLEN, "an+"},
        {"results", Art::Standard, ergebnisse, cmd::SPIELERGEBNISSE, "an+"},
        {"results by group", Art::Standard, nach_gruppen, cmd::SPIELERGEBNISSE, "an+"},
        {"chart", Art::Standard, turniermodus, cmd::TURNIERMODUS, "an+"},
        // ... and of a double-out: no one-line schedule, no group assignment,
        // no tables.
        {"double-out", Art::DoubleOut, spielplan, cmd::SPIELPLAN_MEHRSPALTIG, "an+"},
        {"double-out", Art::DoubleOut, spielplan, cmd::SPIELPLAN_EINSPALTIG, "aus"},
        {"double-out", Art::DoubleOut, nichts, cmd::GRUPPENEINTEILUNG, "aus"},
        {"double-out", Art::DoubleOut, nichts, cmd::TABELLEN, "aus"},
        {"Swiss", Art::Schweizer, tabellen, cmd::TABELLEN, "an+"},
        {"pair tournament", Art::Paare, tabellen, cmd::TABELLEN, "an+"},
        {"double-out", Art::DoubleOut, turniermodus, cmd::TURNIERMODUS, "an+"},
        {"pair tournament", Art::Paare, nichts, cmd::TURNIERMODUS, "aus"},
        // Begin result entry.
        {"set up", Art::Standard, nichts, cmd::ERGEBNISEINGABE_BEGINNEN, "an"},
        {"running", Art::Standard, laeuft, cmd::ERGEBNISEINGABE_BEGINNEN, "aus"},
        // End a round.
        {"set up", Art::Standard, [](Turnier& t) { runde_spielen(t, 0); }, cmd::RUNDE_BEENDEN, "aus"},
        {"round 1 played", Art::Standard, laeuft, cmd::RUNDE_BEENDEN, "an"},
        {"a result missing", Art::Standard,
         [](Turnier& t) {
             bis_runde(t, 1);
             saetze(zelle(t, 1, 0, 0), {});
         },
         cmd::RUNDE_BEENDEN, "aus"},
        {"round 2 with round 1 open", Art::Standard,
         [](Turnier& t) {
             bis_runde(t, 1);
             t.runden[0].Fertig_ausgewertet = 0;
         },
         cmd::RUNDE_BEENDEN, "aus"},
        {"last round", Art::Standard, [](Turnier& t) { bis_runde(t, 3); }, cmd::RUNDE_BEENDEN, "aus"},
        {"closed earlier round", Art::Standard,
         [](Turnier& t) {
             bis_runde(t, 2);
             t.Akt_Runde = 1;
         },
         cmd::RUNDE_BEENDEN, "aus"},
        {"second-to-last round", Art::Standard, [](Turnier& t) { bis_runde(t, 2); }, cmd::RUNDE_BEENDEN, "an"},
        {"closed second-to-last round", Art::Standard,
         [](Turnier& t) {
             bis_runde(t, 3);
             t.Akt_Runde = 2;
         },
         cmd::RUNDE_BEENDEN, "aus"},
        // The parameters and the time plan only before the start; the names always.
        {"set up", Art::Standard, nichts, cmd::TURNIERPARAMETER, "an"},
        {"running", Art::Standard, laeuft, cmd::TURNIERPARAMETER, "aus"},
        {"set up", Art::Standard, nichts, cmd::ZEITPLAN_SPIELDAUER, "an"},
        {"running", Art::Standard, laeuft, cmd::ZEITPLAN_SPIELDAUER, "aus"},
        {"running", Art::Standard, laeuft, cmd::TURNIER_UND_TEAMNAMEN, "an"},
        // Scoring by kind (read-only while running).
        {"standard running", Art::Standard, laeuft, cmd::SPIELWERTUNG, "an"},
        {"double-out", Art::DoubleOut, nichts, cmd::SPIELWERTUNG, "aus"},
        {"pair tournament", Art::Paare, nichts, cmd::SPIELWERTUNG, "aus"},
        {"Swiss", Art::Schweizer, nichts, cmd::SPIELWERTUNG, "aus"},
        // Team limits.
        {"175 teams", Art::Standard, [](Turnier& t) { t.AnzTeams = 175; }, cmd::TEAMS_HINZUFUEGEN, "an"},
        {"176 teams", Art::Standard, [](Turnier& t) { t.AnzTeams = 176; }, cmd::TEAMS_HINZUFUEGEN, "aus"},
        {"running", Art::Standard, laeuft, cmd::TEAMS_HINZUFUEGEN, "aus"},
        {"3 teams", Art::Standard, [](Turnier& t) { t.AnzTeams = 3; }, cmd::TEAMS_LOESCHEN, "an"},
        {"2 teams", Art::Standard, [](Turnier& t) { t.AnzTeams = 2; }, cmd::TEAMS_LOESCHEN, "aus"},
        {"running", Art::Standard, laeuft, cmd::TEAMS_LOESCHEN, "aus"},
        // BeaVIS: the final standing once running (its handler refuses other
        // kinds); the results only of a running double-out of player pairs.
        {"set up", Art::DoubleOut, nichts, cmd::BEAVIS_ENDSTAND, "aus"},
        {"running", Art::Standard, laeuft, cmd::BEAVIS_ENDSTAND, "an"},
        {"double-out of pairs", Art::DoubleOut,
         [](Turnier& t) {
             t.Wird_ausgewertet = 1;
             t.MitRL = 1;
         },
         cmd::BEAVIS_ERGEBNISSE, "an"},
        {"double-out of teams", Art::DoubleOut, [](Turnier& t) { t.Wird_ausgewertet = 1; }, cmd::BEAVIS_ERGEBNISSE,
         "aus"},
        {"double-out of pairs set up", Art::DoubleOut, [](Turnier& t) { t.MitRL = 1; }, cmd::BEAVIS_ERGEBNISSE, "aus"},
        {"standard of pairs", Art::Standard,
         [](Turnier& t) {
             bis_runde(t, 0);
             t.MitRL = 1;
         },
         cmd::BEAVIS_ERGEBNISSE, "aus"},
        // Slot swaps: not before the first slot nor after the last used one.
        {"first slot", Art::Standard, nichts, cmd::SPIEL_MIT_VORIGEM, "aus", {0, 0, -1, -1}},
        {"first slot", Art::Standard, nichts, cmd::SPIEL_MIT_NAECHSTEM, "an", {0, 0, -1, -1}},
        {"second slot", Art::Standard, nichts, cmd::SPIEL_MIT_VORIGEM, "an", {0, 1, -1, -1}},
        {"last slot", Art::Standard, nichts, cmd::SPIEL_MIT_NAECHSTEM, "aus", {0, 5, -1, -1}},
        {"last slot", Art::Standard, nichts, cmd::SPIEL_MIT_VORIGEM, "an", {0, 5, -1, -1}},
        {"no selection", Art::Standard, nichts, cmd::SPIEL_MIT_NAECHSTEM, "aus"},
        {"double-out", Art::DoubleOut, nichts, cmd::SPIEL_MIT_NAECHSTEM, "aus", {0, 0, 0, 0}},
        // A current round out of range counts as none.
        {"round 12 kept", Art::Standard, runde_12, cmd::SPIEL_MIT_NAECHSTEM, "aus", {0, 0, -1, -1}},
        {"round 12 kept", Art::Standard, runde_12, cmd::SPIEL_FELD_RECHTS, "aus", {0, 0, -1, -1}},
        {"round 12 kept", Art::Standard, runde_12, cmd::SCHIEDSGERICHT_BESTIMMEN, "aus", {0, 0, -1, -1}},
        {"round 12 kept", Art::Standard,
         [](Turnier& t) {
             bis_runde(t, 0);
             t.Akt_Runde = 12;
         },
         cmd::RUNDE_BEENDEN, "aus"},
        {"round 12 kept", Art::Standard, runde_12, cmd::RUNDE_4, "an"},
        {"round 12 kept", Art::Standard, runde_12, cmd::RUNDE_12, "aus"},
        {"round -1 kept",
         Art::Standard,
         [](Turnier& t) { t.Akt_Runde = -1; },
         cmd::SPIEL_FELD_LINKS,
         "aus",
         {0, 0, -1, -1}},
        // The referee on a game without a result, after the previous round closed.
        {"open game", Art::Standard, nichts, cmd::SCHIEDSGERICHT_BESTIMMEN, "an", {0, 0, -1, -1}},
        {"round 2, round 1 open",
         Art::Standard,
         [](Turnier& t) { t.Akt_Runde = 1; },
         cmd::SCHIEDSGERICHT_BESTIMMEN,
         "aus",
         {0, 0, -1, -1}},
        {"played game", Art::Standard, laeuft, cmd::SCHIEDSGERICHT_BESTIMMEN, "aus", {0, 0, -1, -1}},
    };

    const Dialogregister dialoge = alle_dialoge();
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.fall) + ", command " + std::to_string(z.id));
        auto t = std::make_unique<Turnier>(*vorlagen.at(z.art));
        z.lage(*t);
        Befehlslage l;
        l.turnier = t.get();
        l.dok_auswahl = z.auswahl;
        l.view_auswahl = z.auswahl;
        l.dialoge = &dialoge;
        Befehlsstatus st;
        ASSERT_TRUE(befehlsregel(z.id, l, st));
        EXPECT_EQ(zustand_text(st), z.soll);
    }
}

// Every command whose dialog is still to come is disabled while its entry is
// empty, whatever else holds; with no tournament, all but the help are off.
TEST(Befehlsregeln, OhneDialogAus)
{
    auto t = vier_runden();
    t->Fenstermodus = FENSTER_SPIELPLAN;
    const Dialogregister voll = alle_dialoge();
    const Dialogregister leer;
    const int ids[] = {cmd::TURNIER_UND_TEAMNAMEN,
                       cmd::TURNIERPARAMETER,
                       cmd::ZEITPLAN_SPIELDAUER,
                       cmd::SPIELTERMINE_VERSCHIEBEN,
                       cmd::TEAMS_LOESCHEN,
                       cmd::SCHIEDSGERICHT_BESTIMMEN,
                       cmd::DOK_HILFE_ALLGEMEIN,
                       cmd::DOK_HILFE_TURNIERPARAMETER,
                       cmd::SPIELWERTUNG,
                       cmd::SETZLISTE_TEAMDATEN,
                       cmd::AUSDRUCK_LAYOUT,
                       cmd::HTML_EXPORT,
                       cmd::VIEW_PROGRAMMEINSTELLUNGEN};
    for (int id : ids) {
        SCOPED_TRACE(id);
        Befehlslage l;
        l.turnier = t.get();
        l.view_auswahl = SpielRef{0, 0, -1, -1};
        l.dialoge = &voll;
        Befehlsstatus st;
        ASSERT_TRUE(befehlsregel(id, l, st));
        EXPECT_TRUE(st.aktiv);
        l.dialoge = &leer;
        ASSERT_TRUE(befehlsregel(id, l, st));
        EXPECT_FALSE(st.aktiv);
    }
    // The help of the print dialogs is a message box of its own.
    Befehlslage ohne;
    ohne.dialoge = &leer;
    Befehlsstatus st;
    ASSERT_TRUE(befehlsregel(cmd::DOK_HILFE_DRUCKPARAMETER, ohne, st));
    EXPECT_TRUE(st.aktiv);
}

namespace {

// The commands under a menu and its sub-menus.
void aktionen_sammeln(QMenu* m, std::vector<QAction*>& v)
{
    for (QAction* a : m->actions()) {
        if (a->menu())
            aktionen_sammeln(a->menu(), v);
        else if (!a->isSeparator())
            v.push_back(a);
    }
}

} // namespace

// Menu 129 shows the rules' states once it is about to be shown, also after
// a change the window was never told of.
TEST_F(AppTest, Menue129ZeigtDieRegelnBeimAufklappen)
{
    DialogregisterScope register_;
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    Turnier& t = *d->get_turnier();
    const auto aktion = [&](int id) { return app->hauptfenster()->aktion(id); };
    ASSERT_TRUE(aktion(cmd::ERGEBNISEINGABE_BEGINNEN)->isEnabled());
    // Changed behind the window's back: result entry begun, the results shown.
    t.Wird_ausgewertet = 1;
    t.Fenstermodus = FENSTER_SPIELERGEBNISSE;

    std::vector<QAction*> aktionen;
    for (QAction* oben : app->hauptfenster()->menuBar()->actions()) {
        ASSERT_NE(oben->menu(), nullptr);
        emit oben->menu()->aboutToShow();
        aktionen_sammeln(oben->menu(), aktionen);
    }
    int geprueft = 0;
    Befehlslage l = d->befehlslage();
    for (QAction* a : aktionen) {
        const int id = a->objectName().mid(4).toInt();
        Befehlsstatus st;
        if (!befehlsregel(id, l, st)) continue;
        SCOPED_TRACE(id);
        EXPECT_EQ(a->isEnabled(), st.aktiv);
        if (a->isCheckable()) {
            EXPECT_EQ(a->isChecked(), st.markiert);
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 30);
    EXPECT_TRUE(aktion(cmd::SPIELERGEBNISSE)->isChecked());
    EXPECT_FALSE(aktion(cmd::SPIELPLAN_MEHRSPALTIG)->isChecked());
    EXPECT_FALSE(aktion(cmd::ERGEBNISEINGABE_BEGINNEN)->isEnabled());
    EXPECT_FALSE(aktion(cmd::TEAMS_HINZUFUEGEN)->isEnabled());
}
