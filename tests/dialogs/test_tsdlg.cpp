// The tournament-parameter dialog with its widgets: keystrokes, the list,
// Cancel, and the way File/New runs it.

#include "../app/app_test_hilfen.h"
#include "ablauf/turnier_anlegen.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "dialogs/tsdlg.h"
#include "dialogs/tsdlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<Turnier> standard(int teams, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    text_kopieren(t->Turniername, "Cup");
    for (int i = 0; i < teams; ++i) t->teams[i].set_name("Team " + std::to_string(i + 1));
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    return t;
}

bool bytegleich(const Turnier& a, const Turnier& b) { return std::memcmp(&a, &b, sizeof(Turnier)) == 0; }

std::unique_ptr<Turnier> kopie_von(const Turnier& t)
{
    int fehler = KEIN_FEHLER;
    return turnier_kopie(t, fehler);
}

QLineEdit* edit(QWidget* w, int id) { return qobject_cast<QLineEdit*>(dlg_item(w, id)); }

void taste(QWidget* ziel, int taste, const QString& text = {})
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(ziel, &los);
}

void tippen(QLineEdit* e, const QString& text)
{
    for (QChar c : text) taste(e, 0, QString(c));
}

void klicken(QTreeWidget* liste, int zeile)
{
    const QRect r = liste->visualItemRect(liste->topLevelItem(zeile));
    const QPoint p = r.center();
    QWidget* vp = liste->viewport();
    const QPointF global = vp->mapToGlobal(QPointF(p));
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(p), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(p), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &los);
}

} // namespace

// Every control of the template is there, those never shown hidden and disabled.
TEST(TSDlg, HatAlleSteuerelemente)
{
    RecorderScope r;
    auto t = standard(12, 3);
    TSDlg d(*t);
    for (int id : {1033, 1045, 1326, 1152, 1327, 1041, 1158, 1163, 1042, 1043, 1044, 43002, 43000, 1101, 43001,
                   1106, 1150, 1261, 1108, 1262, 1264, 1263, 43003, 1048, 1082, 1083, 1156, 1157, 1065, 1105, 1160,
                   1162, 1107, 1034, 1035, 1236, 1242, 1155, 1128, 1102, 1129, 1103, 1130, 1104, 1265, 1109, 1272,
                   1110, 1, 2})
        EXPECT_NE(dlg_item(&d, id), nullptr) << id;
    for (int id : {1083, 1105, 1160, 1236}) {
        EXPECT_FALSE(dlg_item(&d, id)->isVisibleTo(&d)) << id;
        EXPECT_FALSE(dlg_item(&d, id)->isEnabled()) << id;
    }
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Turnierparameter"));
    EXPECT_EQ(qobject_cast<QLabel*>(dlg_item(&d, 1042))->text(), QStringLiteral("Anzahl Spiele: 36"));
    EXPECT_EQ(qobject_cast<QLabel*>(dlg_item(&d, 1043))->text(), QString::fromUtf8("Ø Spielzeit pro Team:  2:30"));
    EXPECT_EQ(edit(&d, 1101)->text(), QStringLiteral("1"));
    EXPECT_EQ(edit(&d, 1106)->text(), QStringLiteral("3"));
}

// One rebuild per keystroke, and the statistics never overwrite what is typed.
TEST(TSDlg, JedeTasteImFeldzahlFeldBautNeu)
{
    RecorderScope r;
    auto t = standard(12, 3);
    TSDlg d(*t);
    QLineEdit* felder = edit(&d, 1106);
    felder->setFocus();
    felder->selectAll();
    const int bauten = d.daten().neubauten;
    tippen(felder, QStringLiteral("1"));
    EXPECT_EQ(d.daten().neubauten, bauten + 1);
    EXPECT_EQ(d.kopie().AnzFelder, 1);
    tippen(felder, QStringLiteral("2"));
    EXPECT_EQ(d.daten().neubauten, bauten + 2);
    EXPECT_EQ(d.kopie().AnzFelder, 12);
    EXPECT_EQ(felder->text(), QStringLiteral("12"));

    taste(felder, Qt::Key_Backspace);
    EXPECT_EQ(d.daten().neubauten, bauten + 3);  // back to one court
    taste(felder, Qt::Key_Backspace);
    EXPECT_EQ(felder->text(), QString());
    EXPECT_EQ(d.daten().neubauten, bauten + 3);  // an empty field builds nothing
    EXPECT_EQ(d.kopie().AnzFelder, 1);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST(TSDlg, Halle1AbDerFeldzahlMeldetJedeTaste)
{
    RecorderScope r;
    auto t = standard(12, 3);
    TSDlg d(*t);
    qobject_cast<QAbstractButton*>(dlg_item(&d, 1261))->click();
    ASSERT_TRUE(d.kopie().is_zwei_hallen());
    EXPECT_EQ(d.kopie().get_felder_halle1(), 1);
    EXPECT_EQ(edit(&d, 1108)->text(), QStringLiteral("1"));
    QLineEdit* halle1 = edit(&d, 1108);
    ASSERT_TRUE(halle1->isEnabled());
    halle1->setFocus();
    halle1->selectAll();
    const auto vorher = kopie_von(d.kopie());
    tippen(halle1, QStringLiteral("34"));
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::HALLE1_FELDER_UNGUELTIG, txt::HALLE1_FELDER_UNGUELTIG}));
    EXPECT_TRUE(bytegleich(d.kopie(), *vorher));
}

// A Swiss start round beyond one past the last possible round is refused
// with the range message, and the edit shows the round kept.
TEST(TSDlg, SchweizerRundeUeberDemBereichWirdAbgelehnt)
{
    RecorderScope r;
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_KOTB;
    t->AnzTeams = 8;
    t->AnzFelder = 2;
    text_kopieren(t->Turniername, "Beach");
    TSDlg d(*t);
    QLineEdit* runde = edit(&d, 1109);
    ASSERT_TRUE(runde->isEnabled());
    runde->setFocus();
    runde->selectAll();
    tippen(runde, QStringLiteral("2"));
    ASSERT_EQ(d.kopie().get_schweizer_ab_runde(), 1);
    const auto vorher = kopie_von(d.kopie());
    tippen(runde, QStringLiteral("0"));
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::WERT_ZWISCHEN});
    ASSERT_EQ(r.rec.dialoge().size(), 1u);
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.text, "Der Wert mu\xDF zwischen 1 und 13 sein!");
    EXPECT_EQ(runde->text(), QStringLiteral("2"));
    EXPECT_TRUE(bytegleich(d.kopie(), *vorher));

    // 13 is the last start that means anything: every round planned in advance.
    runde->selectAll();
    tippen(runde, QStringLiteral("13"));
    EXPECT_EQ(d.kopie().get_schweizer_ab_runde(), MAX_RUNDEN);
    EXPECT_EQ(r.rec.dialoge().size(), 1u);
}

// A refused rebuild puts back the controls that show the restored copy.
TEST(TSDlg, AbgelehnterKlickStelltKontrollkaestchenZurueck)
{
    RecorderScope r;
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 21;
    t->AnzFelder = 1;
    ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    TSDlg d(*t);
    d.show();
    QTreeWidget* liste = qobject_cast<QTreeWidget*>(dlg_item(&d, 1152));
    const int alt = d.daten().gewaehlt();
    int zeile = -1;
    for (int i = 0; i < d.daten().anz_systeme() && zeile < 0; ++i)
        if (d.daten().system(i).uebersicht.runde[0].anzahl_gruppen == 1) zeile = i;
    ASSERT_GE(zeile, 0);
    const auto vorher = kopie_von(d.kopie());
    klicken(liste, zeile);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::ZU_VIELE_SPIELTERMINE});
    EXPECT_TRUE(bytegleich(d.kopie(), *vorher));
    EXPECT_EQ(d.daten().gewaehlt(), alt);
    EXPECT_EQ(list_get_selected(liste), alt);
    d.hide();
}

TEST(TSDlg, NurEinKlickWaehltEinSystem)
{
    RecorderScope r;
    auto t = standard(12, 3);
    TSDlg d(*t);
    d.show();
    QTreeWidget* liste = qobject_cast<QTreeWidget*>(dlg_item(&d, 1152));
    ASSERT_GT(d.daten().anz_systeme(), 3);
    const int start = d.daten().gewaehlt();
    ASSERT_GE(start, 0);
    const auto vorher = kopie_von(d.kopie());
    const int bauten = d.daten().neubauten;

    liste->setFocus();
    taste(liste, Qt::Key_Down);
    taste(liste, Qt::Key_End);
    taste(liste, Qt::Key_Home);
    EXPECT_NE(liste->currentItem(), liste->topLevelItem(start));  // the highlight moved
    EXPECT_EQ(d.daten().gewaehlt(), start);
    EXPECT_EQ(d.daten().neubauten, bauten);
    EXPECT_TRUE(bytegleich(d.kopie(), *vorher));

    const int andere = start == 0 ? 1 : 0;
    klicken(liste, andere);
    EXPECT_EQ(d.daten().gewaehlt(), andere);
    EXPECT_EQ(d.daten().neubauten, bauten + 1);
    EXPECT_EQ(d.kopie().turniersystem, d.daten().system(andere));
    EXPECT_EQ(qobject_cast<QLabel*>(dlg_item(&d, 1041))->text(),
              QString::fromLatin1(d.daten().system(andere).get_formal().data(),
                                  static_cast<qsizetype>(d.daten().system(andere).get_formal().size())));
    // The selected row again: built once more.
    klicken(liste, andere);
    EXPECT_EQ(d.daten().neubauten, bauten + 2);
    d.hide();
}

// After a confirmed sub-dialog every way out asks before the changes go.
TEST(TSDlg, AbbrechenFragtNachBestaetigtemUnterdialog)
{
    RecorderScope r;
    auto t = standard(12, 3);
    const auto vorher = kopie_von(*t);

    // Only courts edited: no question.
    bei_modalem_fenster([](QWidget* w) {
        QLineEdit* felder = edit(w, 1106);
        felder->setFocus();
        felder->selectAll();
        tippen(felder, QStringLiteral("4"));
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(TSDlg_ausfuehren(t.get()), 0);
    EXPECT_TRUE(r.rec.dialoge().empty());
    EXPECT_TRUE(bytegleich(*t, *vorher));

    r.rec.antworte_ja_nein(false);
    r.rec.antworte_ja_nein(false);
    r.rec.antworte_ja_nein(true);
    bool offen_nach_nein = false;
    bei_modalem_fenster([&](QWidget* w) {
        // The names dialog, confirmed as it is.
        bei_modalem_fenster([](QWidget* namen) { knopf_klicken(namen, QStringLiteral("OK")); });
        qobject_cast<QAbstractButton*>(dlg_item(w, 1156))->click();
        knopf_klicken(w, QStringLiteral("Abbrechen"));
        taste(w, Qt::Key_Escape);
        offen_nach_nein = w->isVisible();
        w->close();
    });
    EXPECT_EQ(TSDlg_ausfuehren(t.get()), 0);
    EXPECT_TRUE(offen_nach_nein);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::FRAGE_AENDERUNGEN_VERWERFEN, txt::FRAGE_AENDERUNGEN_VERWERFEN,
                                             txt::FRAGE_AENDERUNGEN_VERWERFEN}));
    EXPECT_TRUE(r.rec.skript_leer());
    EXPECT_TRUE(bytegleich(*t, *vorher));
}

TEST(TSDlg, OkGibtDieKopieZurueck)
{
    RecorderScope r;
    auto t = standard(12, 3);
    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1101, "0");
        knopf_klicken(w, QStringLiteral("OK"));  // refused: stays open
        EXPECT_TRUE(w->isVisible());
        dlg_set_text(w, 1101, "10001");
        knopf_klicken(w, QStringLiteral("OK"));
        EXPECT_TRUE(w->isVisible());
        dlg_set_text(w, 1101, "5");
        QLineEdit* felder = edit(w, 1106);
        felder->setFocus();
        felder->selectAll();
        tippen(felder, QStringLiteral("4"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(TSDlg_ausfuehren(t.get()), 1);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::ERSTES_FELD_UNGUELTIG, txt::WERT_ZWISCHEN}));
    EXPECT_EQ(t->AnzFelder, 4);
    EXPECT_EQ(t->Feldoffset, 4);
}

namespace {

struct TSDlgNeu : AppTest {};

// Fills the new-tournament dialog with a pair tournament, and runs the
// script on the parameter dialog that follows it.
void neu_mit_parametern(const char* personen, std::function<void(QWidget*)> parameter)
{
    bei_modalem_fenster([personen, parameter](QWidget* w) {
        dlg_set_text(w, 1001, "Beach Open");
        dlg_set_text(w, 1002, "2");
        dlg_set_text(w, 1003, personen);
        qobject_cast<QAbstractButton*>(dlg_item(w, 1154))->click();
        bei_modalem_fenster(parameter);
        knopf_klicken(w, QStringLiteral("OK"));
    });
}

} // namespace

TEST_F(TSDlgNeu, NeuesPaarturnierBekommtBeimOeffnenSeinenSpielplan)
{
    ASSERT_TRUE(starten());
    int spiele_im_dialog = 0;
    neu_mit_parametern("8", [&](QWidget* w) {
        auto* d = qobject_cast<TSDlg*>(w);
        ASSERT_NE(d, nullptr);
        spiele_im_dialog = d->kopie().get_anz_spiele();
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(57600);
    ASSERT_EQ(app->dokumente().size(), 1u);
    const CTamberDoc* doc = app->dokumente().front().get();
    EXPECT_GT(spiele_im_dialog, 0);
    EXPECT_TRUE(doc->get_turnier()->is_kotb());
    EXPECT_GT(doc->get_turnier()->runden[0].anz_termine(), 0);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(TSDlgNeu, AbbrechenDerParameterLaesstDasTurnierWieNachNeu)
{
    ASSERT_TRUE(starten());
    neu_mit_parametern("8", [](QWidget* w) { knopf_klicken(w, QStringLiteral("Abbrechen")); });
    app->befehl(57600);
    ASSERT_EQ(app->dokumente().size(), 1u);
    const CTamberDoc* doc = app->dokumente().front().get();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("Beach Open"));
    // As the new-tournament dialog left it: a pair tournament without games yet.
    EXPECT_TRUE(doc->get_turnier()->is_kotb());
    EXPECT_EQ(doc->get_turnier()->runden[0].anz_termine(), 0);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// The menu command runs the dialog on the document's tournament.
TEST_F(TSDlgNeu, BefehlAendertDasDokumentNurNachOk)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(app->befehl_zustand(32787).aktiv);
    const int felder = d->get_turnier()->AnzFelder;
    bei_modalem_fenster([](QWidget* w) { knopf_klicken(w, QStringLiteral("Abbrechen")); });
    app->befehl(32787);
    EXPECT_FALSE(d->IsModified());
    bei_modalem_fenster([felder](QWidget* w) {
        QLineEdit* e = edit(w, 1106);
        e->setFocus();
        e->selectAll();
        tippen(e, QString::number(felder + 1));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(32787);
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(d->get_turnier()->AnzFelder, felder + 1);
    d->get_turnier()->Wird_ausgewertet = 1;
    EXPECT_FALSE(app->befehl_zustand(32787).aktiv);
}
