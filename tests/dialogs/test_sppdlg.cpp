#include "dialogs/sppdlg.h"
#include "dialogs/sppdlg_regeln.h"
#include "model/fehler.h"
#include "model/tab_sort_params.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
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

std::unique_ptr<Turnier> turnier(bool paare, int runden = 2)
{
    auto t = std::make_unique<Turnier>();
    if (paare) t->turniersystem.Modus = MODUS_KOTB;
    t->AnzRunden = runden;
    const int prio[] = {1, 4, 5, 0, 2, 3, 6, 7, 8};
    for (int i = 0; i < 20; ++i) t->set_sortierprioritaet(i, i < 9 ? prio[i] : -1);
    return t;
}

std::vector<int> prioritaeten(const Turnier& t, int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(t.get_sortierprioritaet(i));
    return v;
}

QTreeWidget* liste(QWidget* w, int id) { return qobject_cast<QTreeWidget*>(dlg_item(w, id)); }
QPushButton* knopf(QWidget* w, int id) { return qobject_cast<QPushButton*>(dlg_item(w, id)); }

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
        {"99999999999", "0", KEIN_FEHLER},  // saturates, still a win above the draw
    };
    for (const auto& f : faelle)
        EXPECT_EQ(sppdlg_punkte_pruefen(f.sieg, f.unentschieden), f.erwartet) << f.sieg << " / " << f.unentschieden;
}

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
