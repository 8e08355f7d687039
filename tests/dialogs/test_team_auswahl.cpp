#include "dialogs/team_auswahl_dlg.h"
#include "dialogs/team_auswahl_regeln.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Six teams "T1".."T6"; byes at the given indexes.
std::unique_ptr<Turnier> turnier(std::initializer_list<int> freilose = {})
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 6;
    for (int i = 0; i < 6; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    for (int i : freilose) t->teams[static_cast<std::size_t>(i)].Freilos = 1;
    return t;
}

QListWidget* liste(QWidget* w, int id) { return qobject_cast<QListWidget*>(dlg_item(w, id)); }

QStringList texte(QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
    return s;
}

} // namespace

// Byes are not listed; every entry stands for its team's index.
TEST(TeamAuswahlRegeln, EintraegeSindTeamindizes)
{
    auto t = turnier({0, 3});
    const std::vector<int> e = TeamAuswahl_eintraege(*t);
    EXPECT_EQ(e, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(TeamAuswahl_eintrag_von_team(e, 4), 2);
    EXPECT_EQ(TeamAuswahl_eintrag_von_team(e, 3), -1);   // a bye
    EXPECT_EQ(TeamAuswahl_eintrag_von_team(e, -1), -1);
    EXPECT_EQ(TeamAuswahl_eintrag_von_team(e, 99), -1);

    int a = 9, b = 9;
    EXPECT_EQ(TeamAuswahl_ok(2, e, {2}, a, b), KEIN_FEHLER);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(TeamAuswahl_ok(1, e, {0, 3}, a, b), KEIN_FEHLER);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 5);
}

TEST(TeamAuswahlRegeln, AnfangUndOk)
{
    const std::vector<int> e = {1, 2, 4, 5};
    EXPECT_EQ(TeamAuswahl_anfangseintrag(1, e, 2), -1);
    EXPECT_EQ(TeamAuswahl_anfangseintrag(2, e, 4), 0);
    EXPECT_EQ(TeamAuswahl_anfangseintrag(3, e, 4), 2);
    EXPECT_EQ(TeamAuswahl_anfangseintrag(3, e, -1), 4);  // the organiser
    EXPECT_EQ(TeamAuswahl_anfangseintrag(3, e, 3), 4);   // a bye: no preselection

    int a = 9, b = 9;
    for (const std::vector<int>& g : {std::vector<int>{}, {0}, {0, 1, 2}, {0, 1, 2, 3, 4, 5}}) {
        EXPECT_EQ(TeamAuswahl_ok(1, e, g, a, b), txt::GENAU_ZWEI_TEAMS) << g.size();
        EXPECT_EQ(a, 9);
    }
    // Only five are looked at: six selected are not two.
    EXPECT_EQ(TeamAuswahl_ok(3, e, {4}, a, b), KEIN_FEHLER);
    EXPECT_EQ(a, -1);  // the organiser referees
    EXPECT_EQ(TeamAuswahl_ok(2, e, {}, a, b), KEIN_FEHLER);
    EXPECT_EQ(a, -1);
}

TEST(TeamAuswahlDlg, ModusDreiMitVeranstalter)
{
    RecorderScope r;
    auto t = turnier({1});
    {
        TeamAuswahlDlg dlg(*t, 3, -1);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Team auswählen"));
        EXPECT_TRUE(dlg_item(&dlg, 1165)->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg_item(&dlg, 1166)->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg_item(&dlg, 1166)->isEnabled());
        EXPECT_EQ(texte(liste(&dlg, 1165)),
                  (QStringList{"T1", "T3", "T4", "T5", "T6", QStringLiteral("***Veranstalter***")}));
        EXPECT_EQ(liste(&dlg, 1165)->currentRow(), 5);
        EXPECT_EQ(liste(&dlg, 1165)->item(2)->data(Qt::UserRole).toInt(), 3);
    }
    // The preselected team is a team index; the one after a bye sits an entry higher.
    int a = 4, b = 9;
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(liste(w, 1165)->currentRow(), 3);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(TeamAuswahlDlg_ausfuehren(*t, 3, &a, &b), 1);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, -1);

    bei_modalem_fenster([](QWidget* w) { knopf_klicken(w, QStringLiteral("OK")); });
    a = -1;
    EXPECT_EQ(TeamAuswahlDlg_ausfuehren(*t, 3, &a, &b), 1);
    EXPECT_EQ(a, -1);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST(TeamAuswahlDlg, ModusZweiWaehltDasErsteTeamVorUndAbbrechenGibtMinusEins)
{
    auto t = turnier({0});
    int a = 3, b = 9;
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(texte(liste(w, 1165)), (QStringList{"T2", "T3", "T4", "T5", "T6"}));
        EXPECT_EQ(liste(w, 1165)->currentRow(), 0);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(TeamAuswahlDlg_ausfuehren(*t, 2, &a, &b), 1);
    EXPECT_EQ(a, 1);

    a = 3;
    bei_modalem_fenster([](QWidget* w) { knopf_klicken(w, QStringLiteral("Abbrechen")); });
    EXPECT_EQ(TeamAuswahlDlg_ausfuehren(*t, 2, &a, &b), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
}

TEST(TeamAuswahlDlg, ModusEinsVerlangtGenauZweiTeams)
{
    RecorderScope r;
    auto t = turnier({2});
    int a = -1, b = -1;
    bei_modalem_fenster([](QWidget* w) {
        QListWidget* l = liste(w, 1166);
        EXPECT_TRUE(l->isVisibleTo(w));
        EXPECT_FALSE(dlg_item(w, 1165)->isVisibleTo(w));
        EXPECT_TRUE(l->selectedItems().isEmpty());
        l->item(3)->setSelected(true);
        knopf_klicken(w, QStringLiteral("OK"));
        EXPECT_TRUE(w->isVisible());
        l->item(0)->setSelected(true);
        l->item(1)->setSelected(true);
        knopf_klicken(w, QStringLiteral("OK"));
        EXPECT_TRUE(w->isVisible());
        l->item(1)->setSelected(false);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(TeamAuswahlDlg_ausfuehren(*t, 1, &a, &b), 1);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::GENAU_ZWEI_TEAMS, txt::GENAU_ZWEI_TEAMS}));
    EXPECT_EQ(a, 0);  // list order; entry 3 is team 4 behind the bye
    EXPECT_EQ(b, 4);
}
