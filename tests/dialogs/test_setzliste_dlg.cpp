#include "dialogs/setzliste_dlg.h"
#include "dialogs/setzliste_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/zufall.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<Turnier> turnier(int modus, int teams, bool paare = false)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    t->AnzFelder = 2;
    t->MitRL = paare ? 1 : 0;
    for (int i = 0; i < teams; ++i) {
        Team& tm = t->teams[static_cast<std::size_t>(i)];
        tm.NrSeed = i + 1;
        tm.set_name("T" + std::to_string(i + 1));
        if (paare)
            tm.set_name_lang(std::to_string(i + 1) + ";" + std::to_string(10 + i) + ";Vor" + std::to_string(i) +
                             ";Nach" + std::to_string(i) + ";;Eva;Kurz;" + std::to_string(100 - i) + ";-1");
    }
    return t;
}

// A standard tournament with its schedule, so round 0 has its groups.
std::unique_ptr<Turnier> mit_spielplan(int teams)
{
    auto t = turnier(MODUS_STANDARD, teams);
    EXPECT_EQ(t->turniersystem_automatisch_waehlen(), KEIN_FEHLER);
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

QTreeWidget* liste(QWidget* w) { return qobject_cast<QTreeWidget*>(dlg_item(w, 1177)); }
QPushButton* knopf(QWidget* w, int id) { return qobject_cast<QPushButton*>(dlg_item(w, id)); }
bool sichtbar(QWidget* w, int id) { return dlg_item(w, id)->isVisibleTo(w); }

QStringList ueberschriften(QWidget* w)
{
    QStringList s;
    QTreeWidgetItem* h = liste(w)->headerItem();
    for (int c = 0; c < liste(w)->columnCount(); ++c) s << h->text(c);
    return s;
}

QStringList spalte(QWidget* w, int c)
{
    QStringList s;
    for (int z = 0; z < liste(w)->topLevelItemCount(); ++z) s << liste(w)->topLevelItem(z)->text(c);
    return s;
}

std::vector<int> seeds(const Turnier& t)
{
    std::vector<int> s;
    for (int i = 0; i < t.AnzTeams; ++i) s.push_back(t.teams[static_cast<std::size_t>(i)].NrSeed);
    return s;
}

} // namespace

TEST(SetzlisteDlg, SpaltenNachArtUndPaaren)
{
    RecorderScope r;
    auto paare = turnier(MODUS_STANDARD, 4, true);
    paare->teams[1].set_name_lang("kaputt");
    paare->teams[2].set_startgeld_bezahlt(1);
    SetzlisteDlg p(*paare);
    EXPECT_EQ(ueberschriften(&p), (QStringList{"#", "Gruppe", "Nr.1", "Name Spieler(in) 1", "Nr.2",
                                               "Name Spieler(in) 2", "DVV-Punkte", "LV-Punkte", "Bezahlt",
                                               "Anwesend", QString::fromUtf8("Kaution zurück")}));
    EXPECT_EQ(liste(&p)->topLevelItem(0)->text(3), QStringLiteral("Nach0, Vor0"));
    EXPECT_EQ(liste(&p)->topLevelItem(0)->text(6), QStringLiteral("100"));
    EXPECT_EQ(liste(&p)->topLevelItem(0)->text(7), QStringLiteral("-1"));
    // A line that does not parse: no player data, points -1.
    EXPECT_EQ(liste(&p)->topLevelItem(1)->text(3), QString());
    EXPECT_EQ(liste(&p)->topLevelItem(1)->text(6), QStringLiteral("-1"));
    EXPECT_EQ(spalte(&p, 8), (QStringList{"", "", "Ja", ""}));
    EXPECT_FALSE(sichtbar(&p, 1182));  // no shuffle for pairs
    EXPECT_FALSE(knopf(&p, 1182)->isEnabled());

    auto einzeln = turnier(MODUS_STANDARD, 4);
    SetzlisteDlg e(*einzeln);
    EXPECT_EQ(ueberschriften(&e), (QStringList{"Gesetzt an", "Teamname", "Gruppe", "Bezahlt", "Anwesend",
                                               QString::fromUtf8("Kaution zurück")}));
    EXPECT_TRUE(sichtbar(&e, 1182));

    auto ko = turnier(MODUS_DOUBLE_OUT, 4);
    SetzlisteDlg k(*ko);
    EXPECT_EQ(ueberschriften(&k),
              (QStringList{"Gesetzt an", "Teamname", "Bezahlt", "Anwesend", QString::fromUtf8("Kaution zurück")}));
}

TEST(SetzlisteDlg, FreiloseStehenNieInDerListeGleicheSetzplaetzeBehaltenIhreFolge)
{
    auto t = turnier(MODUS_DOUBLE_OUT, 6);
    t->teams[1].Freilos = 1;
    t->teams[3].NrSeed = 1;  // ties with team 0, listed after it
    t->teams[5].NrSeed = 0;
    EXPECT_EQ(setzliste_zeilen(*t), (std::vector<int>{5, 0, 3, 2, 4}));
}

TEST(SetzlisteDlg, RaufTauschtSetzplaetzeDieGruppeBleibtBeiDerZeile)
{
    RecorderScope r;
    auto t = mit_spielplan(12);
    SetzlisteDlg dlg(*t);
    ASSERT_EQ(liste(&dlg)->topLevelItemCount(), 12);
    const QStringList gruppen = spalte(&dlg, 2);
    EXPECT_TRUE(gruppen.contains(QStringLiteral("2"))) << gruppen.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(knopf(&dlg, 1178)->isEnabled());  // row 0 selected
    list_select_item(liste(&dlg), 3, 1);
    knopf(&dlg, 1178)->click();
    EXPECT_EQ(dlg.kopie().teams[3].NrSeed, 3);
    EXPECT_EQ(dlg.kopie().teams[2].NrSeed, 4);
    EXPECT_EQ(list_get_selected(liste(&dlg)), 2);
    EXPECT_EQ(spalte(&dlg, 1).mid(2, 2), (QStringList{"T4", "T3"}));
    EXPECT_EQ(spalte(&dlg, 2), gruppen);
    EXPECT_TRUE(dlg.geaendert());

    list_select_item(liste(&dlg), 11, 1);
    EXPECT_FALSE(knopf(&dlg, 1179)->isEnabled());
}

TEST(SetzlisteDlg, LaufendesTurnierNurBearbeiten)
{
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 4);
    t->Wird_ausgewertet = 1;
    SetzlisteDlg dlg(*t);
    EXPECT_FALSE(sichtbar(&dlg, 1178));
    EXPECT_FALSE(sichtbar(&dlg, 1179));
    EXPECT_FALSE(sichtbar(&dlg, 1182));
    EXPECT_FALSE(knopf(&dlg, 1182)->isEnabled());
    EXPECT_TRUE(knopf(&dlg, 1180)->isEnabled());

    list_select_item(liste(&dlg), 1, 1);
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("CTeamDlg"));
        dlg_set_text(w, 1243, "Neu");
        dlg_set_check(w, 1244, 1);
        qobject_cast<QDialog*>(w)->accept();
    });
    knopf(&dlg, 1180)->click();
    EXPECT_EQ(spalte(&dlg, 1)[1], QStringLiteral("Neu"));
    EXPECT_EQ(spalte(&dlg, 4)[1], QStringLiteral("Ja"));
    EXPECT_EQ(list_get_selected(liste(&dlg)), 1);
    EXPECT_FALSE(dlg.geaendert());  // editing is no change of the seeding
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(r.rec.ids().empty());
}

TEST(SetzlisteDlg, BearbeitenEinesPaaresOeffnetDenDoppeldialog)
{
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 4, true);
    SetzlisteDlg dlg(*t);
    list_select_item(liste(&dlg), 2, 1);
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("doppel_dlg"));
        dlg_set_text(w, 1183, "Berg");
        qobject_cast<QDialog*>(w)->accept();
    });
    knopf(&dlg, 1180)->click();
    EXPECT_EQ(spalte(&dlg, 3)[2], QStringLiteral("Berg, Vor2"));
    EXPECT_EQ(dlg.kopie().teams[2].get_name(), "Berg / Kurz");
}

TEST(SetzlisteDlg, DurchmischenMitDemGeneratorDerEngine)
{
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 8);
    SetzlisteDlg a(*t);
    zufall_saeen(7);
    knopf(&a, 1182)->click();
    std::vector<int> s = seeds(a.kopie());
    EXPECT_NE(s, seeds(*t));
    std::vector<int> sortiert = s;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, seeds(*t));  // a permutation of the seeds
    EXPECT_EQ(a.kopie().teams[0].get_name(), "T1");  // the records stay put
    EXPECT_TRUE(a.geaendert());

    SetzlisteDlg b(*t);
    zufall_saeen(7);
    knopf(&b, 1182)->click();
    EXPECT_EQ(seeds(b.kopie()), s);

    // Double-out: the records move, byes included, the seeds stay with the places.
    auto ko = turnier(MODUS_DOUBLE_OUT, 8);
    ko->teams[7].Freilos = 1;
    SetzlisteDlg k(*ko);
    zufall_saeen(7);
    knopf(&k, 1182)->click();
    EXPECT_EQ(seeds(k.kopie()), seeds(*ko));
    bool bewegt = false;
    for (int i = 0; i < 8; ++i) {
        const Team& tm = k.kopie().teams[static_cast<std::size_t>(i)];
        EXPECT_EQ(tm.Freilos != 0, tm.get_name() == "T8") << i;
        bewegt = bewegt || tm.get_name() != ko->teams[static_cast<std::size_t>(i)].get_name();
    }
    EXPECT_TRUE(bewegt);
    EXPECT_EQ(liste(&k)->topLevelItemCount(), 7);
}

TEST(SetzlisteDlg, OkNachAenderungFragtNeinBelaesstAlles)
{
    RecorderScope r;
    auto t = mit_spielplan(8);
    SetzlisteDlg dlg(*t);
    list_select_item(liste(&dlg), 1, 1);
    knopf(&dlg, 1179)->click();
    auto vorher = std::make_unique<Turnier>(dlg.kopie());
    r.rec.antworte_ja_nein(false);
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::FRAGE_SETZLISTE_SPIELPLAN_NEU});
    EXPECT_EQ(std::memcmp(&dlg.kopie(), vorher.get(), sizeof(Turnier)), 0);
    EXPECT_EQ(list_get_selected(liste(&dlg)), 2);

    r.rec.antworte_ja_nein(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Sorted by seed: the moved team now stands second.
    EXPECT_EQ(dlg.kopie().teams[1].get_name(), "T3");
    EXPECT_EQ(dlg.kopie().teams[1].NrSeed, 2);
    EXPECT_EQ(dlg.kopie().teams[2].get_name(), "T2");
}
