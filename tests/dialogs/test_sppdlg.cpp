/*
 * Tests sppdlg, the scoring-parameters dialog, and its point rule. It covers the sort criteria it
 * lists and how moving rows rewrites the priorities, the set mode per round or for all rounds, the
 * points per win and draw, read-only mode, and whether the most points allowed still rank a whole
 * round. The helpers build tournaments with a fixed priority list, read priorities back, find
 * widgets by id, and type text as key events. Results come from kopie() after accept, and
 * RecorderScope records each message shown.
 */
#include "ablauf/operationen.h"
#include "ablauf/turnier_anlegen.h"
#include "dialogs/sppdlg.h"
#include "dialogs/sppdlg_regeln.h"
#include "model/fehler.h"
#include "model/tab_sort_params.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/texte.h"
#include "qtbasis/dlg_hilfen.h"
#include "results/ergebnis_pruefen.h"
#include "results/tabellen.h"
#include "support/rueckfragen_recorder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Criterion i gets prio[i] for the first nine; the rest get -1. In MODUS_KOTB the dialog adds a
// Buchholz row.
std::unique_ptr<Turnier> turnier(bool paare, int runden = 2)
{
    auto t = std::make_unique<Turnier>();
    if (paare) t->turniersystem.Modus = MODUS_KOTB;
    t->AnzRunden = runden;
    const int prio[] = {1, 4, 5, 0, 2, 3, 6, 7, 8};
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, i < 9 ? prio[i] : -1);
    return t;
}

// The priorities of criteria 0..n-1, in criterion order.
std::vector<int> prioritaeten(const Turnier& t, int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(t.get_sortierprioritaet(i));
    return v;
}

// Both lookups return null when the widget has another type.
QTreeWidget* liste(QWidget* w, int id) { return qobject_cast<QTreeWidget*>(dlg_item(w, id)); }
QPushButton* knopf(QWidget* w, int id) { return qobject_cast<QPushButton*>(dlg_item(w, id)); }

// Unlike dlg_set_text, this sends one KeyPress per character to the focused line edit, so whatever
// input filtering the edit has applies, just as for a user.
void tippen(QWidget* w, int id, const QString& text)
{
    auto* e = qobject_cast<QLineEdit*>(dlg_item(w, id));
    e->setFocus();
    for (QChar c : text) {
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &ev);
    }
}

} // namespace

// sppdlg_punkte_pruefen checks the win first (digits only, then at least 1 and at most
// SPPDLG_PUNKTE_MAX, which the data puts at 99), then the draw (digits only), and only then that
// the win beats the draw. Leading zeros pass, and a space or a minus fails. Very long numbers
// saturate instead of wrapping, so a huge win is too high and a huge draw is never below the win.
TEST(SppdlgRegeln, PunkteInDerReihenfolgeIhrerRegeln)
{
    const struct {
        const char* sieg;
        const char* unentschieden;
        int erwartet;
    } faelle[] = {
        {"0", "0", txt::PUNKTE_SIEG_UNGUELTIG},
        {"3", "3", txt::SIEG_MEHR_PUNKTE},
        {"2", "-1", txt::PUNKTE_UNENTSCHIEDEN_UNGUELTIG},  // the minus is no digit
        {"", "x", txt::PUNKTE_SIEG_UNGUELTIG},              // the win comes first
        {"2", "", txt::PUNKTE_UNENTSCHIEDEN_UNGUELTIG},
        {"x", "1", txt::PUNKTE_SIEG_UNGUELTIG},
        {" 2", "1", txt::PUNKTE_SIEG_UNGUELTIG},
        {"3", "2", KEIN_FEHLER},
        {"2", "0", KEIN_FEHLER},
        {"1", "0", KEIN_FEHLER},
        {"99", "98", KEIN_FEHLER},
        {"099", "0", KEIN_FEHLER},
        {"100", "0", txt::PUNKTE_SIEG_ZU_HOCH},
        {"100", "100", txt::PUNKTE_SIEG_ZU_HOCH},  // the win's own rules come first
        {"99999999999", "0", txt::PUNKTE_SIEG_ZU_HOCH},
        {"5", "99999999999", txt::SIEG_MEHR_PUNKTE},
        {"99", "99", txt::SIEG_MEHR_PUNKTE},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(sppdlg_punkte_pruefen(f.sieg, f.unentschieden), f.erwartet) << f.sieg << " / " << f.unentschieden;
}

// The standard list has 7 rows and pads each text to 40 characters. After accept, slots 3..7 hold
// 2..8 and slot 8 keeps its old 8. get_sortierparameter then yields eight priorities followed by
// -1.
TEST(Sppdlg, ZeigtDieKriterienUndSpeichertDieReihenfolgeDerZeilen)
{
    // A standard tournament: no Buchholz, the points never listed; the last
    // priority read stays, so criterion 8 stands twice.
    {
        RecorderScope r;
        auto t = turnier(false);
        sppdlg dlg(*t);
        QTreeWidget* l = liste(&dlg, 1321);
        ASSERT_EQ(l->topLevelItemCount(), 7);
        EXPECT_EQ(l->headerItem()->text(1), QStringLiteral("Sortierkriterien"));
        EXPECT_EQ(l->topLevelItem(0)->text(0), QStringLiteral("1."));
        EXPECT_EQ(l->topLevelItem(0)->text(1), QString::fromUtf8("Anzahl gewonnene Sätze").leftJustified(40, ' '));
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(prioritaeten(dlg.kopie(), 10), (std::vector<int>{1, 4, 5, 2, 3, 6, 7, 8, 8, -1}));
        tab_sort_params p;
        dlg.kopie().get_sortierparameter(&p);
        EXPECT_EQ(std::vector<int>(p.m_sort_prioritaet.begin(), p.m_sort_prioritaet.begin() + 9),
                  (std::vector<int>{1, 4, 5, 2, 3, 6, 7, 8, -1}));
    }
    // A pair tournament lists Buchholz third and stores the order unchanged.
    {
        // With 8 rows including Buchholz, accepting unchanged writes back exactly the priorities
        // that were read.
        RecorderScope r;
        auto t = turnier(true);
        sppdlg dlg(*t);
        QTreeWidget* l = liste(&dlg, 1321);
        ASSERT_EQ(l->topLevelItemCount(), 8);
        EXPECT_TRUE(l->topLevelItem(2)->text(1).startsWith(QStringLiteral("Buchholzwertung ")));
        dlg.accept();
        EXPECT_EQ(prioritaeten(dlg.kopie(), 10), prioritaeten(*t, 10));
    }
}

// 1322 moves the selected row up and 1323 moves it down; each is off with nothing selected and off
// at its own end. Moving a row takes the selection along, and numbering follows position, so row 0
// still reads "1.". Moving row 0 down swaps the priorities 4 and 5.
TEST(Sppdlg, RaufUndRunterTauschenZeilenUndSindAnDenEndenAus)
{
    RecorderScope r;
    auto t = turnier(false);
    sppdlg dlg(*t);
    QTreeWidget* l = liste(&dlg, 1321);
    EXPECT_FALSE(knopf(&dlg, 1322)->isEnabled());  // nothing selected
    EXPECT_FALSE(knopf(&dlg, 1323)->isEnabled());
    list_select_item(l, 0, 1);
    EXPECT_FALSE(knopf(&dlg, 1322)->isEnabled());
    EXPECT_TRUE(knopf(&dlg, 1323)->isEnabled());
    knopf(&dlg, 1323)->click();  // criterion 4 down below 5
    EXPECT_EQ(list_get_selected(l), 1);
    EXPECT_EQ(l->topLevelItem(0)->text(0), QStringLiteral("1."));
    list_select_item(l, 6, 1);
    EXPECT_TRUE(knopf(&dlg, 1322)->isEnabled());
    EXPECT_FALSE(knopf(&dlg, 1323)->isEnabled());
    dlg.accept();
    EXPECT_EQ(prioritaeten(dlg.kopie(), 9), (std::vector<int>{1, 5, 4, 2, 3, 6, 7, 8, 8}));
}

// Radio buttons 1069..1073 stand for modes 1..5. Round 2 holds 7, so it shows no mode text and no
// ticked radio, and accepting stores mode 1 for it. With 1325 ticked, one click on 1073 writes
// mode 5 into every entry of spielparameter, not only the three rounds.
TEST(Sppdlg, SatzmodusProRundeUndFuerAlleRunden)
{
    RecorderScope r;
    auto t = turnier(false, 3);
    t->spielparameter[1].SPP_PARAM = 7;  // outside 1..5
    sppdlg dlg(*t);
    QTreeWidget* runden = liste(&dlg, 1326);
    ASSERT_EQ(runden->topLevelItemCount(), 3);
    EXPECT_EQ(runden->topLevelItem(0)->text(1), QString::fromUtf8("Zwei Sätze, getrennt gewertet"));
    EXPECT_EQ(runden->topLevelItem(1)->text(1), QString());
    EXPECT_EQ(dlg_get_text(&dlg, 1324), "Runde 1");
    EXPECT_EQ(dlg_get_check(&dlg, 1070), 1);

    list_select_item(runden, 1, 1);
    EXPECT_EQ(dlg_get_text(&dlg, 1324), "Runde 2");
    for (int id = 1069; id <= 1073; ++id) EXPECT_EQ(dlg_get_check(&dlg, id), 0) << id;
    dlg.accept();  // the chosen round gets mode 1
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().spielparameter[1].SPP_PARAM, 1);
    EXPECT_EQ(dlg.kopie().spielparameter[0].SPP_PARAM, 2);

    sppdlg alle(*t);
    qobject_cast<QAbstractButton*>(dlg_item(&alle, 1325))->click();
    qobject_cast<QAbstractButton*>(dlg_item(&alle, 1073))->click();
    EXPECT_EQ(liste(&alle, 1326)->topLevelItem(2)->text(1), QString::fromUtf8("Drei Gewinnsätze"));
    alle.accept();
    for (const Spielparameter& sp : alle.kopie().spielparameter) EXPECT_EQ(sp.SPP_PARAM, 5);
}

// A negative draw value shows as empty. The typed "x" reaches the field, and accept reports only
// the win error while the dialog stays open. Once the win is valid, 3 and 0 and the 2:1 scoring
// for 3:2 sets (1319) go into every round's parameters.
TEST(Sppdlg, PunkteUndZweiZuEinsGehenInAlleRunden)
{
    RecorderScope r;
    auto t = turnier(false);
    t->spielparameter[0].SPP_PPR = -1;
    sppdlg dlg(*t);
    EXPECT_EQ(dlg_get_text(&dlg, 1162), "");  // a negative value shows empty
    EXPECT_EQ(dlg_get_text(&dlg, 1161), "2");
    dlg_set_text(&dlg, 1161, "");
    tippen(&dlg, 1161, QStringLiteral("x"));
    EXPECT_EQ(dlg_get_text(&dlg, 1161), "x");  // no validator keeps it out
    dlg_set_text(&dlg, 1162, "0");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::PUNKTE_SIEG_UNGUELTIG});

    dlg_set_text(&dlg, 1161, "3");
    dlg_set_check(&dlg, 1319, 1);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    for (const Spielparameter& sp : dlg.kopie().spielparameter) {
        EXPECT_EQ(sp.SPP_PPS, 3);
        EXPECT_EQ(sp.SPP_PPR, 0);
        EXPECT_TRUE(sp.is_21_bei_32_saetzen());
        EXPECT_FALSE(sp.is_21_bei_21_saetzen());
    }
}

// Opened read-only (third argument 1), the dialog has OK disabled. Neither Return nor accept()
// closes or accepts it, and after reject the tournament's bytes are unchanged.
TEST(Sppdlg, NurLesenLaesstSichNichtBestaetigen)
{
    RecorderScope r;
    auto t = turnier(false);
    auto vorher = std::make_unique<Turnier>(*t);
    sppdlg dlg(*t, nullptr, 1);
    EXPECT_FALSE(knopf(&dlg, 1)->isEnabled());
    dlg.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &enter);
    EXPECT_TRUE(dlg.isVisible());
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    dlg.reject();
    EXPECT_EQ(std::memcmp(t.get(), vorher.get(), sizeof(Turnier)), 0);
}

// The message names the bound the rule applies.
TEST(SppdlgRegeln, MeldungNenntDieHoechstePunktzahl)
{
    // The message text must contain " 1 bis <max> " so that it names the same bound as
    // SPPDLG_PUNKTE_MAX.
    EXPECT_NE(lade_text(txt::PUNKTE_SIEG_ZU_HOCH).find(" 1 bis " + std::to_string(SPPDLG_PUNKTE_MAX) + " "),
              std::string::npos);
}

namespace {

// The first round played with the scoring given in the dialog: in every game
// the team of lower index wins 2:1 in sets but loses more balls than it wins,
// so the ball difference ranks every group the other way round.
std::unique_ptr<Turnier> erste_runde_mit_punkten(const char* sieg, const char* unentschieden)
{
    // Twelve teams on three courts, with mode 4 in every round.
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->AnzTeams = 12;
    t->AnzFelder = 3;
    for (Spielparameter& sp : t->spielparameter) sp.SPP_PARAM = 4;
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    // The ball difference right behind the points.
    const int prio[] = {1, 2, 4, 5, 3, 6, 7, 8};
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, i < 8 ? prio[i] : -1);

    // Accepting must show no dialog before kopie() replaces the tournament.
    RecorderScope r;
    sppdlg dlg(*t);
    dlg_set_text(&dlg, 1161, sieg);
    dlg_set_text(&dlg, 1162, unentschieden);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(r.rec.dialoge().empty());
    *t = dlg.kopie();

    // Each result is checked into a copy of the cell, and the cell is overwritten only after that.
    // The winner's texts go to the side of lower team index.
    ergebniseingabe_beginnen(*t);
    Runde& rd = t->runden[0];
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < t->AnzFelder; ++feld) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)];
            if (!z.is_spiel()) continue;
            const bool heim_gewinnt = t->get_team_an_position(0, z.RTI[0]) < t->get_team_an_position(0, z.RTI[1]);
            // The winner loses 15:25 but wins 25:23 and 15:13, so it wins 2:1 in sets with 55
            // balls against 61, six fewer.
            const Satztexte sieger{"15", "25", "15"};
            const Satztexte verlierer{"25", "23", "13"};
            RuEint kopie = z;
            EXPECT_EQ(ergebnis_eingabe_pruefen(*t, 0, heim_gewinnt ? sieger : verlierer,
                                               heim_gewinnt ? verlierer : sieger, kopie),
                      KEIN_FEHLER);
            z = kopie;
        }
    return t;
}

} // namespace

// With the most points the dialog allows, the points of a whole round still
// rank every group (nothing runs into the end of the int range), exactly as
// the usual two points do.
TEST(Sppdlg, HoechstePunktzahlRanktEineGanzeRunde)
{
    const std::string max = std::to_string(SPPDLG_PUNKTE_MAX);
    // The draw takes the highest value below the win, since the rule needs the win to be larger.
    const auto hoch = erste_runde_mit_punkten(max.c_str(), std::to_string(SPPDLG_PUNKTE_MAX - 1).c_str());
    const auto ueblich = erste_runde_mit_punkten("2", "1");
    ASSERT_FALSE(HasFailure());

    int fehler = KEIN_FEHLER;
    auto tab_hoch = tabellen_neu(fehler);
    auto tab_ueblich = tabellen_neu(fehler);
    ASSERT_TRUE(tab_hoch && tab_ueblich);
    ASSERT_EQ(hoch->tabellen_berechnen(0, tab_hoch.get()), KEIN_FEHLER);
    ASSERT_EQ(ueblich->tabellen_berechnen(0, tab_ueblich.get()), KEIN_FEHLER);

    const Runde& rd = hoch->runden[0];
    ASSERT_GT(rd.anz_gruppen(), 1);
    for (int g = 0; g < rd.anz_gruppen(); ++g) {
        SCOPED_TRACE(g);
        const Tabelle* a = tab_hoch->get_tabelle(g);
        const Tabelle* b = tab_ueblich->get_tabelle(g);
        ASSERT_TRUE(a && b);
        const int n = a->anz_teams();
        ASSERT_EQ(n, rd.Gruppen[static_cast<std::size_t>(g)].groesse());
        ASSERT_GT(n, 2);
        EXPECT_EQ(a->zufall, 0);
        int vorher = -1;
        for (int z = 0; z < n; ++z) {
            const tab_team& zeile = *a->zeile(z);
            const int team = hoch->get_team_an_position(0, zeile.RI);
            // Team indices rising down the table show that the points, not the ball difference,
            // decided the order.
            EXPECT_GT(team, vorher) << "place " << z;  // the lower index beat all below it
            vorher = team;
            const int siege = n - 1 - z;
            // Place z won n-1-z games and lost z. Each loss adds the winner's points to
            // Punkte_minus, and each game moves the ball difference by 6: for n = 4, place 0 has
            // -18.
            EXPECT_EQ(zeile.Punkte_plus, SPPDLG_PUNKTE_MAX * siege);
            EXPECT_EQ(zeile.Punkte_minus, SPPDLG_PUNKTE_MAX * z);
            EXPECT_EQ(zeile.Tore_plus - zeile.Tore_minus, 6 * (2 * z - (n - 1)));
            // The order matches the ranking under the usual 2 and 1 points.
            EXPECT_EQ(b->zeile(z)->RI, zeile.RI);
        }
    }
}
