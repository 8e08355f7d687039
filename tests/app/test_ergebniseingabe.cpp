// The result entry from the view: a click on a game, the dialog, the round's
// start and end with its backup, the context menu.

#include "app/ansicht_test_hilfen.h"
#include "app/befehle.h"
#include "app/befehlsregeln.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "dialogs/spedlg.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/druck_turniere.h"
#include "support/temp_verzeichnis.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace druck_turniere;

namespace {

class Ergebniseingabe : public AnsichtMitDokument {};

// The first game of round 0 that has no result, with its slot and court.
bool offenes_spiel(const Turnier& t, int& termin, int& feld)
{
    const Runde& rd = t.runden[0];
    for (termin = 0; termin < rd.anz_termine(); ++termin)
        for (feld = 0; feld < t.AnzFelder; ++feld)
            if (rd.Spiele[termin][feld].is_spiel() && !rd.Spiele[termin][feld].has_ergebnis()) return true;
    return false;
}

} // namespace

// The real dialog: a bad score keeps it open with its message, a good one
// writes exactly that cell, and the views learn of it.
TEST_F(Ergebniseingabe, DerEchteDialogSchreibtDasErgebnisNachOk)
{
    dialogregister().spedlg_ausfuehren = spedlg_ausfuehren;
    auto tn = standard_12();
    tn->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*tn);
    int termin = 0, feld = 0;
    ASSERT_TRUE(offenes_spiel(t(), termin, feld));
    auto vorher = std::make_unique<Turnier>(t());

    int schritte = 0;
    std::function<void()> bedienen = [&] {
        QWidget* w = QApplication::activeModalWidget();
        auto* dlg = qobject_cast<spedlg*>(w);
        if (!dlg) {
            QTimer::singleShot(10, bedienen);
            return;
        }
        const auto setzen = [&](int id, const char* text) {
            dlg->findChild<QLineEdit*>(QStringLiteral("id_%1").arg(id))->setText(QString::fromUtf8(text));
        };
        // "25" against "2a": the row has only one score.
        setzen(1074, "25");
        setzen(1075, "2a");
        dlg->findChild<QPushButton*>(QStringLiteral("id_1"))->click();
        ++schritte;
        EXPECT_TRUE(dlg->isVisible());
        setzen(1075, "20");
        setzen(1076, "25");
        setzen(1077, "18");
        dlg->findChild<QPushButton*>(QStringLiteral("id_1"))->click();
        ++schritte;
    };
    QTimer::singleShot(0, bedienen);
    view->linksklick(mitte(termin, feld), Qt::NoModifier);
    EXPECT_EQ(schritte, 2);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::ZAHLENWERT_UNGUELTIG});
    const RuEint& z = t().runden[0].Spiele[termin][feld];
    EXPECT_EQ(z.SatzH[0], 25);
    EXPECT_EQ(z.SatzV[0], 20);
    EXPECT_EQ(z.SatzH[1], 25);
    EXPECT_EQ(z.SatzV[1], 18);
    EXPECT_TRUE(doc->IsModified());
    // Nothing else changed.
    vorher->runden[0].Spiele[termin][feld] = z;
    EXPECT_TRUE(*vorher == t());
}

TEST_F(Ergebniseingabe, AbbrechenLaesstDasTurnierUnveraendert)
{
    auto tn = standard_12();
    int termin = 0, feld = 0;
    ASSERT_TRUE(offenes_spiel(*tn, termin, feld));
    auto kopie = std::make_unique<Turnier>(*tn);
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<spedlg*>(QApplication::activeModalWidget())) {
            dlg->findChild<QLineEdit*>(QStringLiteral("id_1074"))->setText(QStringLiteral("25"));
            dlg->reject();
        }
    });
    EXPECT_EQ(spedlg_ausfuehren(tn.get(), 0, termin, feld, -1, nullptr), 0);
    EXPECT_TRUE(*kopie == *tn);
}

// Ending a round writes its backup beside the tournament file, says so, and
// ends the round; No changes nothing; a backup that cannot be written still
// lets the round end.
TEST_F(Ergebniseingabe, RundeBeendenSchreibtDieSicherungNebenDieDatei)
{
    for (const bool blockiert : {false, true}) {
        SCOPED_TRACE(blockiert);
        auto tn = standard_12();
        std::string("Cup/Halle").copy(tn->Turniername.data(), tn->Turniername.size() - 1);
        tn->Turniername[9] = '\0';
        Runde& rd = tn->runden[0];
        for (int s = 0; s < rd.anz_termine(); ++s)
            for (int f = 0; f < tn->AnzFelder; ++f)
                if (rd.Spiele[s][f].is_spiel() && !rd.Spiele[s][f].has_ergebnis())
                    saetze(rd.Spiele[s][f], {{25, 10}, {25, 12}});
        const std::string name = blockiert ? "b.qel" : "a.qel";
        oeffnen(*tn, name.c_str());
        const auto sicherung = verzeichnis.pfad() / "Cup_Halle_rd_1.qel";
        std::filesystem::remove_all(sicherung);
        if (blockiert) std::filesystem::create_directory(sicherung);
        ASSERT_TRUE(zustand(cmd::RUNDE_BEENDEN).aktiv);

        r.rec.antworte_ja_nein(false);
        doc->runde_beenden();
        EXPECT_EQ(t().runden[0].Fertig_ausgewertet, 0);
        EXPECT_FALSE(doc->IsModified());

        r.rec.antworte_ja_nein(true);
        doc->runde_beenden();
        const auto ids = r.rec.ids();
        ASSERT_FALSE(ids.empty());
        EXPECT_TRUE(std::find(ids.begin(), ids.end(),
                              blockiert ? txt::SICHERUNG_NICHT_GEOEFFNET : txt::SICHERUNG_ERSTELLT) != ids.end());
        if (!blockiert) {
            EXPECT_TRUE(std::filesystem::is_regular_file(sicherung));
        }
        EXPECT_EQ(t().runden[0].Fertig_ausgewertet, 1);
        EXPECT_EQ(t().Akt_Runde, 1);
        EXPECT_TRUE(doc->IsModified());
        // The last round is never ended, nor a closed one again.
        EXPECT_FALSE(zustand(cmd::RUNDE_BEENDEN).aktiv);
        t().Akt_Runde = 0;
        EXPECT_FALSE(zustand(cmd::RUNDE_BEENDEN).aktiv);
        std::filesystem::remove_all(sicherung);
    }
}

// "Cup" ending its second round: the backup "Cup_rd_2.qel" beside the file,
// the message naming it, round 3 open.
TEST_F(Ergebniseingabe, CupEndetRundeZwei)
{
    auto tn = testturniere::vier_runden("Cup");
    testturniere::bis_runde(*tn, 1);
    oeffnen(*tn, "cup.qel");
    r.rec.antworte_ja_nein(true);
    doc->befehl_ausfuehren(cmd::RUNDE_BEENDEN);
    EXPECT_TRUE(std::filesystem::is_regular_file(verzeichnis.pfad() / "Cup_rd_2.qel"));
    const auto dialoge = r.rec.dialoge();
    ASSERT_EQ(dialoge.size(), 2u);
    EXPECT_EQ(dialoge[0].nachricht.id, txt::FRAGE_RUNDE_BEENDEN);
    EXPECT_EQ(dialoge[1].nachricht.id, txt::SICHERUNG_ERSTELLT);
    EXPECT_NE(dialoge[1].nachricht.text.find("'Cup_rd_2.qel'"), std::string::npos) << dialoge[1].nachricht.text;
    EXPECT_EQ(t().runden[1].Fertig_ausgewertet, 1);
    EXPECT_EQ(t().Akt_Runde, 2);
    EXPECT_TRUE(doc->IsModified());

    // A document never saved keeps its backups in the working directory.
    CTamberDoc neu;
    EXPECT_EQ(neu.ablageordner(), QFile::encodeName(QDir::currentPath()).toStdString());
    EXPECT_EQ(doc->ablageordner(), verzeichnis.pfad().string());
}

// The final standing for BeaVIS exists only for knock-out tournaments.
TEST_F(Ergebniseingabe, BeavisEndstandNurImKo)
{
    auto tn = standard_12();
    oeffnen(*tn);
    view->befehl_ausfuehren(cmd::BEAVIS_ENDSTAND);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::NUR_KO_TURNIERE});
    EXPECT_FALSE(doc->IsModified());
}

TEST(Befehlsregeln, FeldnachbarUndKnopf)
{
    EXPECT_EQ(feld_nachbar(2, 3, false), 0);
    EXPECT_EQ(feld_nachbar(0, 3, true), 2);
    EXPECT_EQ(feld_nachbar(1, 3, true), 0);
    EXPECT_EQ(feld_nachbar(3, 3, true), -1);
    EXPECT_EQ(feld_nachbar(0, 0, true), -1);
    EXPECT_TRUE(punkt_in_knopf({5, 5}, {0, 0, 10, 10}));
    EXPECT_FALSE(punkt_in_knopf({0, 5}, {0, 0, 10, 10}));
    EXPECT_FALSE(punkt_in_knopf({5, 5}, {-1, -1, -1, -1}));
}

// A current round out of range counts as none.
TEST(Befehlsregeln, RundeAusserhalbSchaltetAb)
{
    auto t = standard_12();
    Befehlslage l;
    l.turnier = t.get();
    l.dok_auswahl = SpielRef{1, 1, -1, -1};
    Befehlsstatus st;
    ASSERT_TRUE(befehlsregel(cmd::SPIEL_MIT_NAECHSTEM, l, st));
    EXPECT_TRUE(st.aktiv);
    t->Akt_Runde = 12;
    for (int id : {cmd::SPIEL_MIT_NAECHSTEM, cmd::SPIEL_MIT_VORIGEM, cmd::RUNDE_BEENDEN, cmd::SPIEL_FELD_LINKS}) {
        ASSERT_TRUE(befehlsregel(id, l, st));
        EXPECT_FALSE(st.aktiv) << id;
    }
    // Dialogs of later issues: disabled while not registered.
    t->Akt_Runde = 0;
    t->Wird_ausgewertet = 0;
    const Dialogregister leer;
    l.dialoge = &leer;
    for (int id : {cmd::TURNIERPARAMETER, cmd::SPIELWERTUNG, cmd::AUSDRUCK_LAYOUT, cmd::HTML_EXPORT,
                   cmd::SETZLISTE_TEAMDATEN, cmd::VIEW_PROGRAMMEINSTELLUNGEN}) {
        ASSERT_TRUE(befehlsregel(id, l, st));
        EXPECT_FALSE(st.aktiv) << id;
    }
}
