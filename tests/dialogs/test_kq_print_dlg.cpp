// The print selection: its OK rule, the team combo boxes, and the dialog
// with its round rows, presets and the layout button.

#include "dialogs/kq_layout_dlg.h"
#include "dialogs/kq_print_dlg.h"
#include "dialogs/kq_print_dlg_regeln.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

std::unique_ptr<Turnier> turnier(int runden, int modus = MODUS_STANDARD, int teams = 4)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzRunden = runden;
    t->AnzTeams = teams;
    t->AnzFelder = 2;
    for (int i = 0; i < teams; ++i) t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
    return t;
}

Druckparameter nichts()
{
    Druckparameter dp;
    dp.init();
    dp.preset_alles_aus();
    return dp;
}

void text(char (&ziel)[DRUCK_TEXT_GROESSE], const char* s) { std::strcpy(ziel, s); }

// What both receipts ask for.
void quittungsdaten(Druckparameter& dp)
{
    text(dp.Startgeld, "30");
    text(dp.Kaution, "10");
    text(dp.Turnierort, "Kiel");
}

QComboBox* combo(QWidget* w, int id) { return qobject_cast<QComboBox*>(dlg_item(w, id)); }
bool sichtbar(QWidget* dlg, int id) { return dlg_item(dlg, id)->isVisibleTo(dlg); }
bool aktiv(QWidget* w, int id) { return dlg_item(w, id)->isEnabled(); }
void klicken(QWidget* w, int id) { qobject_cast<QAbstractButton*>(dlg_item(w, id))->click(); }

// The entry of the combo box that shows this text; the first when several do.
int eintrag(QComboBox* c, const QString& text, int ab = 0)
{
    for (int i = ab; i < c->count(); ++i)
        if (c->itemText(i) == text) return i;
    return -1;
}

} // namespace

TEST(KqPrintRegel, OkNurMitEtwasZuDruckenUndVollstaendigenQuittungen)
{
    struct Fall {
        const char* name;
        void (*setzen)(Druckparameter&);
        int erwartet;
    };
    const Fall faelle[] = {
        {"nichts", [](Druckparameter&) {}, txt::NICHTS_AUSGEWAEHLT},
        {"nur eine Runde ausserhalb der Runden", [](Druckparameter& dp) { dp.set_tabellen(2, 1); },
         txt::NICHTS_AUSGEWAEHLT},
        // Each printout that belongs to no round is enough on its own: a
        // kind the rule forgets would leave its printout refused as nothing.
        {"nur Zeitplaene der Spieler", [](Druckparameter& dp) { dp.set_zeitplaene_paarturnier(1); }, -1},
        {"nur Endstand", [](Druckparameter& dp) { dp.set_endstand(1); }, -1},
        {"nur Turniermodus", [](Druckparameter& dp) { dp.set_turniermodus(1); }, -1},
        {"nur Feldnummern", [](Druckparameter& dp) { dp.set_feldnummern(1); }, -1},
        {"nur Startgeldquittungen",
         [](Druckparameter& dp) {
             dp.set_quittung_startgeld(1);
             quittungsdaten(dp);
         },
         -1},
        {"nur Kautionsquittungen",
         [](Druckparameter& dp) {
             dp.set_quittung_kautionrueckgabe(1);
             quittungsdaten(dp);
         },
         -1},
        {"nur leere Seite", [](Druckparameter& dp) { dp.set_leere_seite(1); }, -1},
        {"nur Gesamtzeitplan", [](Druckparameter& dp) { dp.set_gesamtzeitplan(1); }, -1},
        {"Spielplan der zweiten Runde", [](Druckparameter& dp) { dp.set_spielplan(1, 1); }, -1},
        {"Startgeld ohne Betrag",
         [](Druckparameter& dp) {
             dp.set_quittung_startgeld(1);
             text(dp.Kaution, "10");
             text(dp.Turnierort, "Kiel");
         },
         txt::QUITTUNG_STARTGELD_FEHLT},
        {"Startgeld ohne Kaution",
         [](Druckparameter& dp) {
             dp.set_quittung_startgeld(1);
             text(dp.Startgeld, "30");
             text(dp.Turnierort, "Kiel");
         },
         txt::QUITTUNG_KAUTION_FEHLT},
        {"Startgeld ohne Ort",
         [](Druckparameter& dp) {
             dp.set_quittung_startgeld(1);
             text(dp.Startgeld, "30");
             text(dp.Kaution, "10");
         },
         txt::QUITTUNG_ORT_FEHLT},
        {"Kaution ohne Daten", [](Druckparameter& dp) { dp.set_quittung_kautionrueckgabe(1); },
         txt::QUITTUNG_STARTGELD_FEHLT},
        {"beide Quittungen vollstaendig",
         [](Druckparameter& dp) {
             dp.set_quittung_startgeld(1);
             dp.set_quittung_kautionrueckgabe(1);
             quittungsdaten(dp);
         },
         -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Druckparameter dp = nichts();
        f.setzen(dp);
        EXPECT_EQ(kq_print_ok_regel(dp, 2), f.erwartet);
    }
}

// Names sorted without regard to case, every team with its entry even when
// names repeat, " ---Alle Teams--- " first.
TEST(KqPrintRegel, TeamEintraege)
{
    auto t = turnier(1, MODUS_STANDARD, 4);
    t->teams[0].set_name("zebra");
    t->teams[1].set_name("Adler");
    t->teams[2].set_name("adler");
    t->teams[3].set_name("Biber");
    const auto e = team_eintraege(*t);
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].text, " ---Alle Teams--- ");
    EXPECT_EQ(e[0].team, -1);
    EXPECT_EQ(e[1].team, 1);
    EXPECT_EQ(e[2].team, 2);
    EXPECT_EQ(e[3].team, 3);
    EXPECT_EQ(e[4].team, 0);
    EXPECT_EQ(team_eintrag_zu(e, 2), 2);
    EXPECT_EQ(team_eintrag_zu(e, -1), 0);
    EXPECT_EQ(team_eintrag_zu(e, 9), 0);
}

TEST(KqPrintDlg, RundenzeilenInEinerOderZweiSpalten)
{
    RecorderScope r;
    {
        kq_print_dlg dlg(nichts(), turnier(4));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Drucken"));
        EXPECT_EQ(dlg.spalten(), 1);
        EXPECT_EQ(dlg.zeilen_pro_spalte(), 4);
        const int sichtbar_ids[] = {1277, 1278, 1279, 1281};
        for (int id : sichtbar_ids) EXPECT_TRUE(sichtbar(&dlg, id)) << id;
        for (int id : {1283, 1285, 1287, 1289, 1291, 1293, 1295, 1304}) EXPECT_FALSE(sichtbar(&dlg, id)) << id;
        EXPECT_EQ(qobject_cast<QGroupBox*>(dlg_item(&dlg, 1281))->title(), QStringLiteral("Runde 4"));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(dlg_item(&dlg, 1202))->text(), QStringLiteral("Zeitpläne für"));
        if (const char* ordner = std::getenv("QUARNEL_BILDER"))
            dlg.grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/kq_print_dlg_4.png"));
    }
    kq_print_dlg dlg(nichts(), turnier(8));
    dlg.adjustSize();
    EXPECT_EQ(dlg.spalten(), 2);
    EXPECT_EQ(dlg.zeilen_pro_spalte(), 6);
    for (int id : {1277, 1278, 1279, 1281, 1283, 1285, 1287, 1289}) EXPECT_TRUE(sichtbar(&dlg, id)) << id;
    for (int id : {1291, 1293, 1295, 1304}) EXPECT_FALSE(sichtbar(&dlg, id)) << id;
    // Rows 7 and 8 form the second column, beside rows 1 and 2.
    const QRect eins = dlg_get_ctrl_rect(&dlg, 1277);
    const QRect sieben = dlg_get_ctrl_rect(&dlg, 1287);
    EXPECT_GT(sieben.left(), eins.right());
    EXPECT_EQ(sieben.top(), eins.top());
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        dlg.grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/kq_print_dlg_8.png"));
}

TEST(KqPrintDlg, VorRundeDreiNachArtUndRunden)
{
    RecorderScope r;
    kq_print_dlg zwei(nichts(), turnier(2));
    EXPECT_TRUE(aktiv(&zwei, 1274));
    EXPECT_FALSE(aktiv(&zwei, 1275));
    EXPECT_TRUE(sichtbar(&zwei, 1275));
    kq_print_dlg paar(nichts(), turnier(3, MODUS_KOTB));
    EXPECT_FALSE(sichtbar(&paar, 1274));
    EXPECT_FALSE(sichtbar(&paar, 1275));
    // No pair rounds planned in advance: no individual time plans.
    EXPECT_FALSE(sichtbar(&paar, 1267));
    EXPECT_FALSE(sichtbar(&paar, 1270));
}

// "Zeitpläne für" of round 2 enables its combo box at once; the team chosen
// there lands in round index 1 only, and of two teams named alike the one
// chosen is stored.
TEST(KqPrintDlg, ZeitplanEinesTeamsInRundeZwei)
{
    RecorderScope r;
    auto t = turnier(3);
    t->teams[1].set_name("Gleich");
    t->teams[3].set_name("Gleich");
    kq_print_dlg dlg(nichts(), std::move(t));
    QComboBox* c = combo(&dlg, 1271);
    EXPECT_FALSE(c->isEnabled());
    klicken(&dlg, 1202);
    EXPECT_TRUE(c->isEnabled());
    EXPECT_FALSE(combo(&dlg, 1269)->isEnabled());
    const int erstes = eintrag(c, QStringLiteral("Gleich"));
    const int zweites = eintrag(c, QStringLiteral("Gleich"), erstes + 1);
    ASSERT_GT(zweites, erstes);
    c->setCurrentIndex(zweites);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().runden[1].DP_IndTeamPlan, 3);
    EXPECT_EQ(dlg.kopie().get_zeitplaene(1), 1);
    EXPECT_EQ(dlg.kopie().runden[0].DP_IndTeamPlan, -1);
    EXPECT_EQ(dlg.kopie().runden[2].DP_IndTeamPlan, -1);
    // Shown again, the stored index selects that very entry.
    kq_print_dlg wieder(dlg.kopie(), turnier(3));
    EXPECT_EQ(combo(&wieder, 1271)->currentData().toInt(), 3);
}

// A kind without the tournament-mode chart: 1195 unticked and disabled,
// and OK clears the setting.
TEST(KqPrintDlg, OhneTurniermodusWirdDieEinstellungGeloescht)
{
    RecorderScope r;
    Druckparameter dp = nichts();
    dp.set_turniermodus(1);
    dp.set_leere_seite(1);
    kq_print_dlg dlg(dp, turnier(2, MODUS_SCHWEIZER_SYSTEM));
    EXPECT_EQ(dlg_get_check(&dlg, 1195), 0);
    EXPECT_FALSE(aktiv(&dlg, 1195));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().get_turniermodus(), 0);
}

TEST(KqPrintDlg, OkZeigtDieRegelUndBleibtOffen)
{
    RecorderScope r;
    kq_print_dlg dlg(nichts(), turnier(2));
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    klicken(&dlg, 1308);
    EXPECT_TRUE(combo(&dlg, 1309)->isEnabled());
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::NICHTS_AUSGEWAEHLT, txt::QUITTUNG_STARTGELD_FEHLT}));
}

TEST(KqPrintDlg, VoreinstellungZeigtDieEinstellungen)
{
    RecorderScope r;
    kq_print_dlg dlg(nichts(), turnier(3));
    klicken(&dlg, 1273);
    Druckparameter erwartet = nichts();
    auto t = turnier(3);
    erwartet.preset_vor_turnierbeginn(t.get());
    EXPECT_EQ(static_cast<const print_params&>(dlg.kopie()), static_cast<const print_params&>(erwartet));
    EXPECT_EQ(dlg_get_check(&dlg, 1189), erwartet.get_spielplan(0));
    klicken(&dlg, 1312);
    EXPECT_EQ(dlg_get_check(&dlg, 1189), 0);
}

// The layout button takes over what the layout dialog's OK leaves, and a
// Cancel of the selection loses it again.
TEST(KqPrintDlg, LayoutGehtMitAbbrechenVerloren)
{
    RecorderScope r;
    auto t = turnier(2);
    Druckparameter dp = nichts();
    dp.DP_Small_Font = 0;
    bool uebernommen = false;
    bei_modalem_fenster([&](QWidget* w) {
        auto* dlg = qobject_cast<kq_print_dlg*>(w);
        ASSERT_NE(dlg, nullptr);
        bei_modalem_fenster([](QWidget* l) {
            EXPECT_EQ(l->objectName(), QStringLiteral("kq_layout_dlg"));
            dlg_set_check(l, 1230, 1);
            qobject_cast<QDialog*>(l)->accept();
        });
        klicken(w, 1208);
        uebernommen = dlg->kopie().DP_Small_Font == 1 && dlg->turnier().druckparameter.DP_Small_Font == 1;
        dlg->reject();
    });
    EXPECT_EQ(kq_print_dlg_ausfuehren(t.get(), &dp, nullptr), 0);
    EXPECT_TRUE(uebernommen);
    EXPECT_EQ(dp.DP_Small_Font, 0);
}
