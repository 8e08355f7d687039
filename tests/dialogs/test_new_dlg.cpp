#include "dialogs/new_dlg.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "support/temp_verzeichnis.h"
#include "ui_test_hilfen.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString text_von_ctrl(QWidget* w, int id)
{
    QWidget* c = dlg_item(w, id);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    return {};
}

void klicken(QWidget* w, int id) { static_cast<QAbstractButton*>(dlg_item(w, id))->click(); }

struct NewDlgTest : ::testing::Test {
    TempVerzeichnis verzeichnis;
    RecorderScope r;
    DialogdiensteSkript dd;
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
};

} // namespace

TEST_F(NewDlgTest, OeffnenZeigtDieWerteUndImmerDasStandardturnier)
{
    text_kopieren(t->Turniername, "Alt");
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->zeit.Startzeit = 605;
    t->AnzTeams = 0;
    NewDlg dlg(*t);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Neues Turnier"));
    EXPECT_EQ(dlg_get_check(&dlg, 1153), 1);
    EXPECT_EQ(dlg_get_check(&dlg, 1155), 0);
    EXPECT_EQ(dlg.kopie().turniersystem.Modus, MODUS_STANDARD);
    EXPECT_EQ(text_von_ctrl(&dlg, 1001), QStringLiteral("Alt"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1002), QStringLiteral("3"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1003), QStringLiteral("0"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1004), QStringLiteral("10"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1005), QStringLiteral("05"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1006), QStringLiteral("30"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1001))->selectedText(), QStringLiteral("Alt"));
    dlg.show();
    EXPECT_EQ(dlg.focusWidget(), dlg_item(&dlg, 1001));
    dlg.hide();
    EXPECT_EQ(text_von_ctrl(&dlg, 1153), QStringLiteral("Standardturnier (Gruppensystem oder  Jeder gegen jeden)"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1154),
              QStringLiteral("Pärchenturnier, King of the Beach (mehrere Teams bilden eine Mannschaft)"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1155), QStringLiteral("K.O.-System (Double-Out)"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1164), QStringLiteral("Turniermodus"));
    EXPECT_EQ(text_von_ctrl(&dlg, 1175), QStringLiteral("Teilnehmerliste importieren"));
    // The caller's tournament is not touched by the dialog's copy.
    EXPECT_EQ(t->turniersystem.Modus, MODUS_DOUBLE_OUT);

    klicken(&dlg, 1155);
    EXPECT_EQ(dlg.kopie().turniersystem.Modus, MODUS_DOUBLE_OUT);
    klicken(&dlg, 1154);
    EXPECT_EQ(dlg.kopie().turniersystem.Modus, MODUS_KOTB);
    klicken(&dlg, 1153);
    EXPECT_EQ(dlg.kopie().turniersystem.Modus, MODUS_STANDARD);
}

TEST_F(NewDlgTest, OkMitFehlerBleibtOffenBisDieWerteStimmen)
{
    NewDlg dlg(*t);
    dlg_set_text(&dlg, 1001, "Cup");
    dlg_set_text(&dlg, 1003, "2");
    klicken(&dlg, 1154);
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::ANZAHL_TEAMS_FALSCH});
    dlg_set_text(&dlg, 1003, "8");
    dlg_set_text(&dlg, 1004, "25");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids().back(), txt::TURNIERBEGINN_FALSCH);
    dlg_set_text(&dlg, 1004, "9");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids().size(), 2u);
    EXPECT_EQ(dlg.kopie().zeit.Startzeit, 9 * 60);
}

TEST_F(NewDlgTest, ZeichenAusserhalbVonWindows1252WerdenErsetztUndGemeldet)
{
    NewDlg dlg(*t);
    qobject_cast<QLineEdit*>(dlg_item(&dlg, 1001))->setText(QString::fromUtf8("Łódź Cup"));
    dlg_set_text(&dlg, 1003, "8");
    klicken(&dlg, 1154);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(text_von(dlg.kopie().Turniername), "?\xF3" "d? Cup");
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::ZEICHEN_ERSETZT});
}

TEST_F(NewDlgTest, AbgebrochenerImportMeldetUndLaesstDenKnopf)
{
    NewDlg dlg(*t);
    dd.d.oeffnen = {QString()};
    klicken(&dlg, 1175);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KEINE_TEILNEHMERDATEI});
    EXPECT_TRUE(dlg_item(&dlg, 1175)->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg_item(&dlg, 1175)->isEnabled());
    EXPECT_TRUE(dlg_item(&dlg, 1003)->isEnabled());
    EXPECT_EQ(dd.d.filter, QStringList{QStringLiteral("Textdateien (*.txt);;Daten (*.dat);;Alle (*)")});
}

TEST_F(NewDlgTest, NamenslisteMitZweiNamenLaesstNurAbbrechen)
{
    datei_schreiben(verzeichnis / "namen.txt", "Nord\r\nSued\r\n");
    NewDlg dlg(*t);
    dd.d.oeffnen = {QString::fromStdString((verzeichnis / "namen.txt").string())};
    klicken(&dlg, 1175);
    ASSERT_EQ(r.rec.ids(), std::vector<int>{txt::NAMENSLISTE_GELADEN});
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.parameter[0], "2");
    EXPECT_FALSE(dlg_item(&dlg, 1003)->isEnabled());
    EXPECT_EQ(text_von_ctrl(&dlg, 1003), QStringLiteral("2"));
    EXPECT_FALSE(dlg_item(&dlg, 1175)->isVisibleTo(&dlg));
    dlg_set_text(&dlg, 1001, "Cup");
    for (int modus : {1153, 1154, 1155}) {
        klicken(&dlg, modus);
        dlg.accept();
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(r.rec.ids().back(), txt::ANZAHL_TEAMS_FALSCH);
    }
}

TEST_F(NewDlgTest, ImportAusUtf8SagtWasErsetztWurde)
{
    // A names list from a Linux editor: the umlaut arrives, the letter
    // Windows-1252 lacks becomes '?', and the dialog says so.
    datei_schreiben(verzeichnis / "namen.txt", "\xC5\x81\xC3\xB3" "d\xC5\xBA\nM\xC3\xBCnster\nKiel\n");
    NewDlg dlg(*t);
    dd.d.oeffnen = {QString::fromStdString((verzeichnis / "namen.txt").string())};
    klicken(&dlg, 1175);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::IMPORT_ZEICHEN_ERSETZT, txt::NAMENSLISTE_GELADEN}));
    EXPECT_EQ(text_von(dlg.kopie().teams[0].Name), "?\xF3" "d?");
    EXPECT_EQ(text_von(dlg.kopie().teams[1].Name), "M\xFCnster");

    // Nothing replaced: no notice.
    datei_schreiben(verzeichnis / "paare.txt", "\xEF\xBB\xBF" "1;1;A;M\xC3\xBCller;2;B;Bau;0;0\n"
                                               "2;3;C;Cek;4;D;Dahl;0;0\n3;5;E;Eck;6;F;Fink;0;0\n");
    NewDlg paare(*t);
    dd.d.oeffnen = {QString::fromStdString((verzeichnis / "paare.txt").string())};
    klicken(&paare, 1175);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::IMPORT_ZEICHEN_ERSETZT, txt::NAMENSLISTE_GELADEN,
                                             txt::TEILNEHMER_EINGELESEN}));
}

TEST_F(NewDlgTest, TeilnehmerdateiBenenntUndSetztDieTeams)
{
    // Ten pairs in the participant format, seeds out of order, and two lines
    // that do not parse.
    std::string inhalt;
    const int setz[] = {4, 1, 10, 7, 2, 9, 3, 8, 6, 5};
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(setz[i]);
        inhalt += n + ";A" + n + ";Anna;Berg" + n + ";B" + n + ";Bea;Klein" + n + ";100;50\r\n";
        if (i == 3) inhalt += "nur;drei;Felder\r\n";
        if (i == 6) inhalt += "1;2;3;4;5;6;7;8;9;10;11\r\n";
    }
    datei_schreiben(verzeichnis / "teilnehmer.txt", inhalt);
    NewDlg dlg(*t);
    dd.d.oeffnen = {QString::fromStdString((verzeichnis / "teilnehmer.txt").string())};
    klicken(&dlg, 1175);
    ASSERT_EQ(r.rec.ids(), std::vector<int>{txt::TEILNEHMER_EINGELESEN_ABGELEHNT});
    const auto dialoge = r.rec.dialoge();  // a copy: the message must outlive this line
    const Nachricht& n = dialoge[0].nachricht;
    EXPECT_EQ(n.parameter[0], "10");
    EXPECT_EQ(n.parameter[1], "2");
    EXPECT_NE(n.text.find("von 10 Teams eingelesen. 2 Zeile(n)"), std::string::npos);
    EXPECT_EQ(text_von_ctrl(&dlg, 1003), QStringLiteral("10"));
    EXPECT_FALSE(dlg_item(&dlg, 1003)->isEnabled());

    dlg_set_text(&dlg, 1001, "Beach");
    klicken(&dlg, 1154);  // ten persons: no schedule of the standard kind needed
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const Turnier& k = dlg.kopie();
    EXPECT_EQ(k.MitRL, 1);
    EXPECT_EQ(k.AnzTeams, 10);
    for (int i = 0; i < 10; ++i) {
        const std::string s = std::to_string(i + 1);
        EXPECT_EQ(k.teams[static_cast<std::size_t>(i)].get_name(), "Berg" + s + " / Klein" + s);
        EXPECT_EQ(k.teams[static_cast<std::size_t>(i)].NrSeed, i + 1);
        EXPECT_EQ(k.teams[static_cast<std::size_t>(i)].get_name_lang().substr(0, 2 * s.size() + 2), s + ";A" + s);
    }
}

TEST_F(NewDlgTest, AusfuehrenSchreibtNurNachOkZurueck)
{
    t->AnzFelder = 4;
    const auto vorher = std::make_unique<Turnier>(*t);
    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1001, "Verworfen");
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(NewDlg_ausfuehren(t.get()), 0);
    EXPECT_TRUE(*t == *vorher);

    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1001, "Cup");
        dlg_set_text(w, 1002, "5");
        dlg_set_text(w, 1003, "7");
        klicken(w, 1154);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(NewDlg_ausfuehren(t.get()), 1);
    EXPECT_EQ(text_von(t->Turniername), "Cup");
    EXPECT_EQ(t->AnzFelder, 5);
    EXPECT_EQ(t->IntPar[0], 1);
    EXPECT_EQ(t->teams[6].get_name(), "7");
    EXPECT_EQ(t->teams[6].NrSeed, 7);
    EXPECT_TRUE(r.rec.dialoge().empty());
}
