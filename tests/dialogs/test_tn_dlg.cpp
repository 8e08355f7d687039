#include "dialogs/team_dlg.h"
#include "dialogs/tn_dlg.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<Turnier> turnier(int n)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    for (int i = 0; i < n; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    text_kopieren(t->Turniername, "Cup");
    return t;
}

QString text(QWidget* w, int id) { return qobject_cast<QLineEdit*>(dlg_item(w, id))->text(); }
QString titel(QWidget* w) { return qobject_cast<QGroupBox*>(dlg_item(w, 1127))->title(); }
bool sichtbar(QWidget* w, int id) { return dlg_item(w, id)->isVisibleTo(w); }
bool aktiv(QWidget* w, int id) { return dlg_item(w, id)->isEnabled(); }
void klicken(QWidget* w, int id) { qobject_cast<QPushButton*>(dlg_item(w, id))->click(); }

} // namespace

TEST(TNDlg, BlaettertInSeitenZuVierzigTeams)
{
    RecorderScope r;
    auto t = turnier(95);
    TNDlg dlg(*t);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Turnier- und Teamnamen eingeben"));
    EXPECT_EQ(text(&dlg, 1095), QStringLiteral("Cup"));
    EXPECT_EQ(text(&dlg, 1031), QStringLiteral("T1"));
    EXPECT_EQ(text(&dlg, 1070), QStringLiteral("T40"));
    EXPECT_EQ(titel(&dlg), QStringLiteral("Teamnamen von Team Nr. 1 bis Team Nr. 40"));
    EXPECT_TRUE(sichtbar(&dlg, 1125));
    EXPECT_FALSE(aktiv(&dlg, 1125));
    EXPECT_TRUE(aktiv(&dlg, 1126));

    dlg_set_text(&dlg, 1031, "Erste");
    klicken(&dlg, 1126);
    EXPECT_EQ(dlg.erster_team(), 40);
    EXPECT_EQ(text(&dlg, 1031), QStringLiteral("T41"));
    EXPECT_EQ(dlg.kopie().teams[0].get_name(), "Erste");
    klicken(&dlg, 1126);
    EXPECT_EQ(dlg.erster_team(), 80);
    EXPECT_EQ(dlg.letzter_team(), 94);
    EXPECT_EQ(titel(&dlg), QStringLiteral("Teamnamen von Team Nr. 81 bis Team Nr. 95"));
    EXPECT_TRUE(sichtbar(&dlg, 1045));   // edit 15: team 95
    EXPECT_FALSE(sichtbar(&dlg, 1046));  // edits 16..40 hidden and off
    EXPECT_FALSE(aktiv(&dlg, 1070));
    EXPECT_FALSE(aktiv(&dlg, 1126));
    EXPECT_TRUE(aktiv(&dlg, 1125));

    // A name refused on this page keeps the page.
    dlg_set_text(&dlg, 1031, "");
    klicken(&dlg, 1125);
    EXPECT_EQ(dlg.erster_team(), 80);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::TEAMNAME_LAENGE});
    dlg_set_text(&dlg, 1031, "Neu");
    klicken(&dlg, 1125);
    EXPECT_EQ(dlg.erster_team(), 40);
    EXPECT_EQ(dlg.letzter_team(), 79);
    EXPECT_TRUE(sichtbar(&dlg, 1070));
    EXPECT_EQ(dlg.kopie().teams[80].get_name(), "Neu");
}

TEST(TNDlg, BisVierzigTeamsOhneBlaetternUndFreiloseVerborgen)
{
    auto t = turnier(12);
    t->teams[3].Freilos = 1;
    TNDlg dlg(*t);
    EXPECT_FALSE(sichtbar(&dlg, 1125));
    EXPECT_FALSE(sichtbar(&dlg, 1126));
    EXPECT_EQ(titel(&dlg), QStringLiteral("Teamnamen"));
    EXPECT_FALSE(sichtbar(&dlg, 1034));
    EXPECT_FALSE(aktiv(&dlg, 1034));
    EXPECT_TRUE(sichtbar(&dlg, 1042));
    EXPECT_FALSE(sichtbar(&dlg, 1043));
    dlg.show();
    EXPECT_EQ(dlg.focusWidget(), dlg_item(&dlg, 1095));
}

TEST(TNDlg, AusfuehrenMitOkUndAbbrechen)
{
    RecorderScope r;
    auto t = turnier(4);
    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1031, "Adler");
        dlg_set_text(w, 1032, "Adler");
        knopf_klicken(w, QStringLiteral("OK"));  // 41452: stays open
        EXPECT_TRUE(w->isVisible());
        dlg_set_text(w, 1032, "Falken's");
        // The euro sign is a Windows-1252 byte, the smiley is none.
        qobject_cast<QLineEdit*>(dlg_item(w, 1095))->setText(QStringLiteral("Sommer \u20ac Cup \u263a"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(TNDlg_ausfuehren(t.get()), 1);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::TEAMNAME_DOPPELT, txt::ZEICHEN_ERSETZT}));
    EXPECT_EQ(t->teams[0].get_name(), "Adler");
    EXPECT_EQ(t->teams[1].get_name(), "Falkens");
    EXPECT_EQ(text_von(t->Turniername), "Sommer \x80 Cup ?");

    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1031, "Anders");
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(TNDlg_ausfuehren(t.get()), 0);
    EXPECT_EQ(t->teams[0].get_name(), "Adler");
}

TEST(CTeamDlg, ZeigtUndSpeichertNameUndFlags)
{
    RecorderScope r;
    Team team;
    team.set_name("Haie");
    team.set_startgeld_bezahlt(1);
    {
        CTeamDlg dlg(team);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Teamdaten bearbeiten"));
        EXPECT_EQ(text(&dlg, 1243), QStringLiteral("Haie"));
        EXPECT_EQ(dlg_get_check(&dlg, 1244), 0);
        EXPECT_EQ(dlg_get_check(&dlg, 1245), 1);
        EXPECT_EQ(dlg_get_check(&dlg, 1246), 0);
    }
    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1243, QString(41, QLatin1Char('h')).toStdString());
        dlg_set_check(w, 1244, 1);
        knopf_klicken(w, QStringLiteral("OK"));
        EXPECT_TRUE(w->isVisible());
        dlg_set_text(w, 1243, "Wale");
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(CTeamDlg_ausfuehren(&team), 1);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::TEAMNAME_LAENGE});
    EXPECT_EQ(team.get_name(), "Wale");
    EXPECT_EQ(team.is_anwesend(), 1);
    EXPECT_EQ(team.is_startgeld_bezahlt(), 1);

    bei_modalem_fenster([](QWidget* w) {
        dlg_set_check(w, 1246, 1);
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(CTeamDlg_ausfuehren(&team), 0);
    EXPECT_EQ(team.is_kaution_zurueck(), 0);
}
