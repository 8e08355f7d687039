// The mouse in the view: left clicks on games, tabs and buttons, the
// context menus with their commands, the Shift + right click test function,
// and the commands of the teams.

#include "app/ansicht_test_hilfen.h"
#include "app/befehle.h"
#include "app/befehlsregeln.h"
#include "dialogs/spedlg.h"
#include "model/text_ids.h"
#include "printing/druck_turniere.h"
#include "qtbasis/dlg_hilfen.h"
#include "../dialogs/ui_test_hilfen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

#include <climits>

using namespace druck_turniere;

namespace {

class AnsichtMaus : public AnsichtMitDokument {
protected:
    // A point of the viewport that is neither a game's cell nor a tab nor a button.
    // The view grows below its picture for it.
    QPoint leerer_punkt()
    {
        const Ansichtszustand& z = view->zustand();
        int unten = 0;
        for (const auto& zeile : z.spielrects)
            for (const spielrect& s : zeile)
                if (s.is_gueltig()) unten = std::max(unten, s.rect.b);
        for (const Rect& rc : z.tab_rect) unten = std::max(unten, rc.b);
        view->resize(view->width(), unten + 300);
        malen();
        return QPoint(view->viewport()->width() / 2, unten + 100);
    }
    void kontext(const QPoint& p, int wahl)
    {
        menue_wahl = wahl;
        view->kontextmenue(p, view->viewport()->mapToGlobal(p));
        malen();
    }
    static std::vector<std::array<int, 2>> teams_der_runde(const Turnier& t)
    {
        std::vector<std::array<int, 2>> v;
        const Runde& rd = t.runden[0];
        for (int s = 0; s < rd.anz_termine(); ++s)
            for (int f = 0; f < t.AnzFelder; ++f) v.push_back({rd.Spiele[s][f].RTI[0], rd.Spiele[s][f].RTI[1]});
        return v;
    }
};

const RuEint& zelle_von(const Turnier& t, int termin, int feld)
{
    return t.runden[0].Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
}

} // namespace

// A click on a game opens the result entry only once it has begun, in a
// round that is open, on a cell that holds a game, without Shift.
TEST_F(AnsichtMaus, KlickAufEinSpiel)
{
    auto tn = standard_12();
    tn->Wird_ausgewertet = 0;
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);
    QPoint spiel = mitte(2, 1);
    ASSERT_TRUE(zelle_von(t(), 2, 1).is_spiel());

    view->linksklick(spiel, Qt::NoModifier);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::ERGEBNISEINGABE_NICHT_BEGONNEN});
    EXPECT_TRUE(aufrufe.empty());

    // "Ergebniseingabe beginnen": No changes nothing, Yes starts round 1 in
    // the schedule.
    t().Fenstermodus = FENSTER_SPIELERGEBNISSE;
    t().Akt_Runde = 1;
    const std::string vorher = datei_bytes();
    r.rec.antworte_ja_nein(false);
    doc->befehl_ausfuehren(cmd::ERGEBNISEINGABE_BEGINNEN);
    EXPECT_TRUE(datei_bytes() == vorher);
    EXPECT_FALSE(doc->IsModified());
    r.rec.antworte_ja_nein(true);
    doc->befehl_ausfuehren(cmd::ERGEBNISEINGABE_BEGINNEN);
    EXPECT_EQ(t().Wird_ausgewertet, 1);
    EXPECT_EQ(t().Akt_Runde, 0);
    EXPECT_EQ(t().Fenstermodus, FENSTER_SPIELPLAN);
    EXPECT_TRUE(doc->IsModified());
    malen();

    // Running, the schedule is laid out anew.
    spiel = mitte(2, 1);
    view->linksklick(spiel, Qt::NoModifier);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].runde, 0);
    EXPECT_EQ(aufrufe[0].termin, 2);
    EXPECT_EQ(aufrufe[0].feld, 1);
    EXPECT_EQ(aufrufe[0].ko, -1);

    // With Shift nothing happens; off the games only the beep.
    const std::size_t meldungen = r.rec.aufrufe().size();
    view->linksklick(spiel, Qt::ShiftModifier);
    EXPECT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(toene, 0);
    view->linksklick(leerer_punkt(), Qt::NoModifier);
    EXPECT_EQ(toene, 1);
    EXPECT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(r.rec.aufrufe().size(), meldungen);

    // A closed round is shown, not entered.
    t().runden[0].Fertig_ausgewertet = 1;
    view->linksklick(spiel, Qt::NoModifier);
    EXPECT_EQ(r.rec.ids().back(), txt::ERGEBNISEINGABE_NICHT_MOEGLICH);
    EXPECT_EQ(aufrufe.size(), 1u);
}

// Tabs change the mode, also to the schedule without touching its layout;
// a tab of a view the tournament does not offer swallows the click; the
// layout button flips the schedule's layout.
TEST_F(AnsichtMaus, ReiterUndLayoutknopf)
{
    auto tn = standard_12();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);
    Ansichtszustand& z = view->zustand();

    ASSERT_TRUE(
        punkt_in_knopf(Point{(z.spalten_knopf.l + z.spalten_knopf.r) / 2, (z.spalten_knopf.t + z.spalten_knopf.b) / 2},
                       z.spalten_knopf));
    view->linksklick(mitte(z.spalten_knopf), Qt::NoModifier);
    EXPECT_EQ(t().IntPar[intpar::SPIELPLAN_EINSPALTIG], 1);
    EXPECT_TRUE(doc->IsModified());
    malen();
    view->linksklick(mitte(z.spalten_knopf), Qt::NoModifier);
    EXPECT_EQ(t().IntPar[intpar::SPIELPLAN_EINSPALTIG], 0);
    t().set_spielplan_einspaltig(1);
    malen();

    view->linksklick(mitte(z.tab_rect[TAB_TABELLEN]), Qt::NoModifier);
    EXPECT_EQ(t().Fenstermodus, FENSTER_TABELLEN);
    malen();
    view->linksklick(mitte(z.tab_rect[TAB_SPIELPLAN]), Qt::NoModifier);
    EXPECT_EQ(t().Fenstermodus, FENSTER_SPIELPLAN);
    EXPECT_EQ(t().IntPar[intpar::SPIELPLAN_EINSPALTIG], 1);
    EXPECT_TRUE(aufrufe.empty());

    // A double-out has no tables: their tab, laid over a game, ends the click.
    auto ko = double_out_16();
    ko->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*ko, "ko.qel");
    QPoint p;
    ASSERT_TRUE(ko_mitte(1, p));
    const Point lp = view->logischer_punkt(p);
    view->zustand().tab_rect[TAB_TABELLEN] = Rect{lp.x - 5, lp.y - 5, lp.x + 5, lp.y + 5};
    view->linksklick(p, Qt::NoModifier);
    EXPECT_EQ(t().Fenstermodus, FENSTER_SPIELPLAN);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// In a double-out a placed game opens the result entry with its index, an
// unplaced one the knock-out game dialog (before the start too, and nothing
// while that dialog is missing); the row buttons keep the hidden rows within
// 0 .. placed games / courts + 1, also from a count a file kept; without
// courts they change nothing.
TEST_F(AnsichtMaus, DoubleOutKlicksUndZeilenknoepfe)
{
    auto tn = double_out_16();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    tn->Wird_ausgewertet = 0;
    oeffnen(*tn);
    const int ungesetzt = t().get_spielinfo(0)->DestWinner;
    ASSERT_FALSE(t().get_spielinfo(ungesetzt)->is_angesetzt());
    QPoint p;
    ASSERT_TRUE(ko_mitte(ungesetzt, p));

    dialogregister().spielinfo_dlg_ausfuehren = nullptr;
    view->linksklick(p, Qt::NoModifier);  // no dialog registered: nothing
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_FALSE(doc->IsModified());
    std::vector<int> geoeffnet;
    dialogregister().spielinfo_dlg_ausfuehren = [&](Turnier*, int spiel, QWidget*) {
        geoeffnet.push_back(spiel);
        return 0;
    };
    view->linksklick(p, Qt::NoModifier);
    EXPECT_EQ(geoeffnet, std::vector<int>{ungesetzt});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(r.rec.dialoge().empty());

    t().Wird_ausgewertet = 1;
    malen();
    const Spielinfo& gesetzt = *t().get_spielinfo(1);
    ASSERT_TRUE(gesetzt.is_angesetzt());
    ASSERT_TRUE(ko_mitte(1, p));
    view->linksklick(p, Qt::NoModifier);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].termin, gesetzt.IndSpieltag);
    EXPECT_EQ(aufrufe[0].feld, gesetzt.IndFeld);
    EXPECT_EQ(aufrufe[0].ko, 1);

    // Eight games placed on four courts: at most three rows hidden.
    const int grenze = t().get_anz_ko_spiele_angesetzt() / t().AnzFelder + 1;
    ASSERT_EQ(grenze, 3);
    const auto klicken = [&](const Rect Ansichtszustand::*knopf, int mal) {
        for (int i = 0; i < mal; ++i) {
            malen();
            const Rect rc = view->zustand().*knopf;
            ASSERT_TRUE(rc.l >= 0 && rc.l < rc.r);
            view->linksklick(mitte(rc), Qt::NoModifier);
        }
    };
    t().set_ko_ausgeblendete_zeilen(1000);
    klicken(&Ansichtszustand::ko_minus_knopf, 1);
    EXPECT_EQ(t().get_ko_ausgeblendete_zeilen(), grenze);
    klicken(&Ansichtszustand::ko_plus_knopf, 1);
    EXPECT_EQ(t().get_ko_ausgeblendete_zeilen(), grenze - 1);
    klicken(&Ansichtszustand::ko_plus_knopf, grenze + 1);
    EXPECT_EQ(t().get_ko_ausgeblendete_zeilen(), 0);
    klicken(&Ansichtszustand::ko_minus_knopf, 1);
    EXPECT_EQ(t().get_ko_ausgeblendete_zeilen(), 1);

    malen();
    const Rect minus = view->zustand().ko_minus_knopf;
    t().AnzFelder = 0;
    view->linksklick(mitte(minus), Qt::NoModifier);
    EXPECT_EQ(t().get_ko_ausgeblendete_zeilen(), 1);
    EXPECT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(toene, 0);
}

// A knock-out result is corrected while its destination has none: the
// destination's dialog then names the new team, and its result credits that
// team; once it is entered, the source is closed (41678).
TEST_F(AnsichtMaus, KoKorrekturGehtAnDasAngezeigteTeam)
{
    dialogregister().spedlg_ausfuehren = spedlg_ausfuehren;
    auto tn = double_out_16();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    tn->Wird_ausgewertet = 1;
    // The first round played, game 0 won by side 1; its winner's game placed.
    for (int spiel = 1; spiel < 8; ++spiel) saetze(*tn->get_ko_rueint(spiel), {{25, 10}, {25, 12}});
    ASSERT_EQ(tn->ko_ergebnisse_weitergeben(), KEIN_FEHLER);
    const int ziel = tn->get_spielinfo(0)->DestWinner;
    ASSERT_EQ(tn->spiel_auf_freies_feld(ziel), KEIN_FEHLER);
    const int seite = tn->get_spielinfo(ziel)->SourceSpiel0 == 0 ? 0 : 1;
    const int heim0 = tn->get_spielinfo(0)->IndTeam0;
    const int gast0 = tn->get_spielinfo(0)->IndTeam1;
    ASSERT_EQ(seite == 0 ? tn->get_spielinfo(ziel)->IndTeam0 : tn->get_spielinfo(ziel)->IndTeam1, gast0);
    oeffnen(*tn);

    const auto ergebnis = [&](int ko, std::vector<std::pair<int, int>> s, std::string* namen) {
        malen();
        QPoint p;
        ASSERT_TRUE(ko_mitte(ko, p));
        bei_modalem_fenster([&](QWidget* w) {
            if (namen) *namen = dlg_get_text(w, 1072) + " - " + dlg_get_text(w, 1073);
            const int ids[][2] = {{1074, 1075}, {1076, 1077}, {1082, 1083}};
            for (std::size_t i = 0; i < 3; ++i) {
                dlg_set_text(w, ids[i][0], i < s.size() ? std::to_string(s[i].first) : "");
                dlg_set_text(w, ids[i][1], i < s.size() ? std::to_string(s[i].second) : "");
            }
            knopf_klicken(w, QStringLiteral("OK"));
        });
        view->linksklick(p, Qt::NoModifier);
    };
    // Game 0 corrected: now side 0 wins.
    ergebnis(0, {{25, 20}, {25, 21}}, nullptr);
    EXPECT_TRUE(r.rec.dialoge().empty());
    const Spielinfo& z = *t().get_spielinfo(ziel);
    EXPECT_EQ(seite == 0 ? z.IndTeam0 : z.IndTeam1, heim0);
    EXPECT_EQ(t().get_ko_rueint(ziel)->RTI[static_cast<std::size_t>(seite)], heim0);

    std::string namen;
    const std::vector<std::pair<int, int>> sieg_der_seite = seite == 0
                                                                ? std::vector<std::pair<int, int>>{{25, 5}, {25, 6}}
                                                                : std::vector<std::pair<int, int>>{{5, 25}, {6, 25}};
    ergebnis(ziel, sieg_der_seite, &namen);
    const std::string neu = std::string(t().teams[static_cast<std::size_t>(heim0)].get_name());
    EXPECT_EQ(namen,
              seite == 0 ? neu + " - " + t().get_ko_seitenname(ziel, 1) : t().get_ko_seitenname(ziel, 0) + " - " + neu);
    int sieger = -1, verlierer = -1;
    t().ko_sieger_verlierer(ziel, sieger, verlierer);
    EXPECT_EQ(sieger, heim0);
    EXPECT_TRUE(r.rec.dialoge().empty());

    malen();
    QPoint p;
    ASSERT_TRUE(ko_mitte(0, p));
    view->linksklick(p, Qt::NoModifier);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KO_ERGEBNIS_NICHT_EINGEBBAR});
}

// Menu 131 over a game of a standard tournament: its six items, the moves
// wrapping at both ends, the slot swaps bounded by the slots, and a cell
// with a result moved by neither.
TEST_F(AnsichtMaus, Kontextmenue131UndFeldwechsel)
{
    auto tn = standard_12();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);
    const int letztes = t().AnzFelder - 1;
    const int letzter_termin = t().runden[0].anz_termine() - 1;
    const RuEint rechts = zelle_von(t(), 2, letztes);
    const RuEint links = zelle_von(t(), 2, 0);
    ASSERT_TRUE(rechts.is_spiel() && !rechts.has_ergebnis());

    kontext(mitte(2, letztes), cmd::SPIEL_FELD_RECHTS);
    ASSERT_EQ(menues.size(), 1u);
    EXPECT_EQ(menues[0].titel, QStringLiteral("  gg "));
    EXPECT_EQ(menues[0].ids, kontextmenue_131());
    EXPECT_EQ(
        menues[0].texte,
        (std::vector<QString>{
            QStringLiteral("Spielberichtsbogen drucken"), QStringLiteral("Spiel ein Feld nach links"),
            QStringLiteral("Spiel ein Feld nach rechts"), QStringLiteral("Spiel mit vorigem Spiel vertauschen"),
            QStringLiteral("Spiel mit nachfolgendem Spiel vertauschen"), QStringLiteral("Schiedsgericht bestimmen")}));
    EXPECT_TRUE(menues[0].aktiv_fuer(cmd::SPIEL_FELD_LINKS));
    EXPECT_TRUE(menues[0].aktiv_fuer(cmd::SPIEL_FELD_RECHTS));
    EXPECT_EQ(zelle_von(t(), 2, 0).RTI, rechts.RTI);
    EXPECT_EQ(zelle_von(t(), 2, letztes).RTI, links.RTI);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(spielref_gueltig(doc->auswahl));

    kontext(mitte(2, 0), cmd::SPIEL_FELD_LINKS);
    EXPECT_EQ(zelle_von(t(), 2, 0).RTI, links.RTI);
    EXPECT_EQ(zelle_von(t(), 2, letztes).RTI, rechts.RTI);

    // A played game stays where it is; the first slot has no previous one.
    const std::string vorher = datei_bytes();
    kontext(mitte(0, 0), cmd::SPIEL_FELD_RECHTS);
    EXPECT_FALSE(menues.back().aktiv_fuer(cmd::SPIEL_FELD_LINKS));
    EXPECT_FALSE(menues.back().aktiv_fuer(cmd::SPIEL_FELD_RECHTS));
    EXPECT_FALSE(menues.back().aktiv_fuer(cmd::SPIEL_MIT_VORIGEM));
    EXPECT_TRUE(menues.back().aktiv_fuer(cmd::SPIEL_MIT_NAECHSTEM));
    EXPECT_TRUE(datei_bytes() == vorher);
    // Even when the command is run by another way than the menu.
    doc->auswahl = SpielRef{0, 0, -1, -1};
    view->befehl_ausfuehren(cmd::SPIEL_FELD_RECHTS);
    EXPECT_TRUE(datei_bytes() == vorher);

    kontext(mitte(letzter_termin, 0), 0);
    EXPECT_TRUE(menues.back().aktiv_fuer(cmd::SPIEL_MIT_VORIGEM));
    EXPECT_FALSE(menues.back().aktiv_fuer(cmd::SPIEL_MIT_NAECHSTEM));
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// Menu 130 over a game of a double-out: its five items; the moves wrap.
TEST_F(AnsichtMaus, Kontextmenue130UndFeldwechselImDoubleOut)
{
    auto tn = double_out_16();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);
    const int letztes = t().AnzFelder - 1;
    int spiel = -1;
    for (int i = 1; i < 8 && spiel < 0; ++i)
        if (t().get_spielinfo(i)->IndFeld == letztes) spiel = i;
    ASSERT_GE(spiel, 0);
    const int termin = t().get_spielinfo(spiel)->IndSpieltag;
    QPoint p;
    ASSERT_TRUE(ko_mitte(spiel, p));

    kontext(p, cmd::SPIEL_FELD_RECHTS);
    ASSERT_EQ(menues.size(), 1u);
    EXPECT_EQ(menues[0].ids, kontextmenue_130());
    EXPECT_EQ(
        menues[0].texte,
        (std::vector<QString>{QStringLiteral("Spielberichtsbogen drucken"), QStringLiteral("Spiel auf freies Feld"),
                              QStringLiteral("Spiel ein Feld nach links"), QStringLiteral("Spiel ein Feld nach rechts"),
                              QStringLiteral("Schiedsgericht bestimmen")}));
    EXPECT_FALSE(menues[0].aktiv_fuer(cmd::SPIEL_AUF_FREIES_FELD));  // placed already
    EXPECT_EQ(t().get_spielinfo(spiel)->IndFeld, 0);
    EXPECT_EQ(t().get_spielinfo(spiel)->IndSpieltag, termin);

    ASSERT_TRUE(ko_mitte(spiel, p));
    kontext(p, cmd::SPIEL_FELD_LINKS);
    EXPECT_EQ(t().get_spielinfo(spiel)->IndFeld, letztes);

    // Game 0 has its result: neither move.
    ASSERT_TRUE(ko_mitte(0, p));
    kontext(p, 0);
    EXPECT_FALSE(menues.back().aktiv_fuer(cmd::SPIEL_FELD_LINKS));
    EXPECT_FALSE(menues.back().aktiv_fuer(cmd::SPIEL_FELD_RECHTS));
}

// A swap the engine refuses shows its message once and changes no cell.
TEST_F(AnsichtMaus, AbgelehnterTerminTauschMeldetEinmal)
{
    auto tn = standard_12();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    int termin = -1, feld = -1;
    for (int s = 0; s + 1 < tn->runden[0].anz_termine() && termin < 0; ++s)
        for (int f = 0; f < tn->AnzFelder && termin < 0; ++f) {
            auto probe = std::make_unique<Turnier>(*tn);
            if (probe->spiele_termin_tauschen(0, f, s, s + 1) == txt::SPIELE_NICHT_TAUSCHBAR) {
                termin = s;
                feld = f;
            }
        }
    ASSERT_GE(termin, 0);
    oeffnen(*tn);
    const std::string vorher = datei_bytes();
    kontext(mitte(termin, feld), cmd::SPIEL_MIT_NAECHSTEM);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::SPIELE_NICHT_TAUSCHBAR});
    EXPECT_TRUE(datei_bytes() == vorher);
    EXPECT_FALSE(spielref_gueltig(doc->auswahl));
}

// Over empty space there is no menu, but the print request is set; a
// dismissed menu drops it and swallows the next left click and only that one; a chosen
// command runs after the menu's time is taken.
TEST_F(AnsichtMaus, KontextmenueZeitUndVerschluckterKlick)
{
    auto tn = standard_12();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);

    kontext(leerer_punkt(), cmd::SPIEL_FELD_RECHTS);
    EXPECT_TRUE(menues.empty());
    EXPECT_EQ(doc->druckauftrag.aktiv, 1);
    EXPECT_FALSE(spielref_gueltig(doc->druckauftrag.spiel));

    menue_wahl = 0;
    view->kontextmenue(mitte(2, 1), view->viewport()->mapToGlobal(mitte(2, 1)));
    ASSERT_EQ(menues.size(), 1u);
    // A menu closed without its print item leaves no request behind for a later print.
    EXPECT_EQ(doc->druckauftrag.aktiv, 0);
    EXPECT_EQ(view->zustand().zeit_kontextmenue, uhr);
    view->linksklick(mitte(2, 1), Qt::NoModifier);
    EXPECT_TRUE(aufrufe.empty());
    view->linksklick(mitte(2, 1), Qt::NoModifier);
    EXPECT_EQ(aufrufe.size(), 1u);

    std::int64_t zeit_beim_befehl = 0;
    dialogregister().TeamAuswahlDlg_ausfuehren = [&](const Turnier&, int modus, int*, int*, QWidget*) {
        EXPECT_EQ(modus, 3);
        zeit_beim_befehl = view->zustand().zeit_kontextmenue;
        return 0;
    };
    kontext(mitte(2, 1), cmd::SCHIEDSGERICHT_BESTIMMEN);
    EXPECT_EQ(zeit_beim_befehl, uhr);
    EXPECT_EQ(view->zustand().klick_ignorieren, 0);
}

// Shift + right click: the test function asks, No changes nothing, Yes
// fills every game of the round and says "Fertig"; no context menu follows.
TEST_F(AnsichtMaus, ShiftRechtsklickTestfunktion)
{
    auto tn = standard_12();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);
    QPoint p = mitte(2, 1);
    const auto shift_rechts = [&] {
        QMouseEvent druck(QEvent::MouseButtonPress, p, view->viewport()->mapToGlobal(p), Qt::RightButton,
                          Qt::RightButton, Qt::ShiftModifier);
        QApplication::sendEvent(view->viewport(), &druck);
        QContextMenuEvent menue(QContextMenuEvent::Mouse, p, view->viewport()->mapToGlobal(p), Qt::ShiftModifier);
        QApplication::sendEvent(view->viewport(), &menue);
    };
    const std::string vorher = datei_bytes();
    r.rec.antworte_ja_nein(false);
    shift_rechts();
    EXPECT_TRUE(datei_bytes() == vorher);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(r.rec.dialoge().size(), 1u);
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.text,
              "Testfunktion: Sollen wirklich alle Ergebnisse zuf\xE4llig ermittelt werden???");

    r.rec.antworte_ja_nein(true);
    shift_rechts();
    EXPECT_EQ(r.rec.dialoge().back().nachricht.text, "Fertig");
    const Runde& rd = t().runden[0];
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t().AnzFelder; ++f)
            if (rd.Spiele[s][f].is_spiel()) {
                EXPECT_TRUE(rd.Spiele[s][f].has_ergebnis()) << s << " " << f;
            }
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(menues.empty());

    // Without Shift the right press does nothing; the menu comes with its own
    // event, which the mouse sends to the viewport: a point just inside the
    // cell's corner is that game's.
    malen();
    const Rect& rc = view->zustand().spielrects[2][1].rect;
    p = QPoint(rc.l + 1, rc.t + 1);
    QMouseEvent druck(QEvent::MouseButtonPress, p, view->viewport()->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &druck);
    EXPECT_TRUE(menues.empty());
    QContextMenuEvent menue(QContextMenuEvent::Mouse, p, view->viewport()->mapToGlobal(p), Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &menue);
    EXPECT_EQ(menues.size(), 1u);
    EXPECT_EQ(doc->auswahl, (SpielRef{1, 2, -1, -1}));
    // The Menu key's event goes to the view itself.
    QContextMenuEvent taste(QContextMenuEvent::Keyboard, view->viewport()->mapTo(view.get(), p),
                            view->viewport()->mapToGlobal(p), Qt::NoModifier);
    QApplication::sendEvent(view.get(), &taste);
    EXPECT_EQ(menues.size(), 2u);
    EXPECT_EQ(doc->auswahl, (SpielRef{1, 2, -1, -1}));
    EXPECT_TRUE(r.rec.skript_leer());
}

// Teams are added and deleted on a copy: the document takes it only when the
// engine succeeded, and a refusal leaves the file's bytes and the mark alone.
TEST_F(AnsichtMaus, TeamsDurchDieKopie)
{
    auto tn = standard_12();
    tn->Wird_ausgewertet = 0;
    oeffnen(*tn);
    r.rec.antworte_ja_nein(true);
    r.rec.antworte_text("Neue");
    view->befehl_ausfuehren(cmd::TEAMS_HINZUFUEGEN);
    EXPECT_EQ(r.rec.ids().back(), txt::SPIELPLAN_VERAENDERT);
    EXPECT_EQ(t().AnzTeams, 13);
    bool gefunden = false;
    for (int i = 0; i < 13; ++i) gefunden |= t().teams[static_cast<std::size_t>(i)].get_name() == "Neue";
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(doc->IsModified());

    // Running: deleting is refused however it is asked for.
    t().Wird_ausgewertet = 1;
    int gewaehlt = 0;
    dialogregister().TeamAuswahlDlg_ausfuehren = [&](const Turnier&, int, int* erster, int* zweiter, QWidget*) {
        ++gewaehlt;
        *erster = 0;
        *zweiter = -1;
        return 1;
    };
    view->teams_loeschen();
    view->befehl_ausfuehren(cmd::TEAMS_LOESCHEN);
    EXPECT_EQ(gewaehlt, 0);
    EXPECT_EQ(t().AnzTeams, 13);

    // A double-out full to its bracket takes no further team.
    auto ko = double_out_16();
    ko->Wird_ausgewertet = 0;
    oeffnen(*ko, "ko.qel");
    const std::string vorher = datei_bytes();
    r.rec.antworte_ja_nein(true);
    view->befehl_ausfuehren(cmd::TEAMS_HINZUFUEGEN);
    EXPECT_EQ(r.rec.ids().back(), txt::KO_ZU_VIELE_TEAMS);
    EXPECT_TRUE(datei_bytes() == vorher);
    EXPECT_FALSE(doc->IsModified());

    // A pair tournament adds two.
    auto paare = kotb_8();
    oeffnen(*paare, "paare.qel");
    r.rec.antworte_ja_nein(true);
    r.rec.antworte_text("P9");
    r.rec.antworte_text("P10");
    view->befehl_ausfuehren(cmd::TEAMS_HINZUFUEGEN);
    const std::vector<int> ids = r.rec.ids();
    EXPECT_NE(std::find(ids.begin(), ids.end(), txt::FRAGE_ZWEI_TEAMS_HINZUFUEGEN), ids.end());
    EXPECT_EQ(t().AnzTeams, 10);
    EXPECT_TRUE(r.rec.skript_leer());
}
