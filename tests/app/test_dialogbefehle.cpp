#include "app/ansicht.h"
#include "app/befehle.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/kindfenster.h"
#include "app_test_hilfen.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"

#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

// The program with a tournament of five teams open, and the dialog registry
// restored after each test.
struct DialogBefehle : AppTest {
    DialogregisterScope register_;
    CTamberDoc* d = nullptr;

    void oeffnen()
    {
        ASSERT_TRUE(starten());
        d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(d->IsModified());
        ASSERT_FALSE(d->views().empty());
    }
    Turnier& t() { return *d->get_turnier(); }
    CTamberView* view() { return d->views().front(); }
    bool aktiv(int id) { return app->befehl_zustand(id).aktiv; }
};

} // namespace

// A command whose dialog is not registered is disabled; it is enabled again
// once the dialog is there.
TEST_F(DialogBefehle, OhneDialogIstDerBefehlAus)
{
    oeffnen();
    struct Fall {
        int id;
        void (*leeren)(Dialogregister&);
    };
    const Fall faelle[] = {
        {cmd::TURNIER_UND_TEAMNAMEN, [](Dialogregister& r) { r.TNDlg_ausfuehren = nullptr; }},
        {cmd::ZEITPLAN_SPIELDAUER, [](Dialogregister& r) { r.ZeitPl_ausfuehren = nullptr; }},
        {cmd::SPIELTERMINE_VERSCHIEBEN, [](Dialogregister& r) { r.zahl_abfragen = nullptr; }},
        {cmd::SPIELWERTUNG, [](Dialogregister& r) { r.sppdlg_ausfuehren = nullptr; }},
        {cmd::SETZLISTE_TEAMDATEN, [](Dialogregister& r) { r.SetzlisteDlg_ausfuehren = nullptr; }},
        {cmd::TEAMS_LOESCHEN, [](Dialogregister& r) { r.TeamAuswahlDlg_ausfuehren = nullptr; }},
        {cmd::DOK_HILFE_ALLGEMEIN, [](Dialogregister& r) { r.HilfeAllgDlg = nullptr; }},
        {cmd::DOK_HILFE_TURNIERPARAMETER, [](Dialogregister& r) { r.TreeDlg_ausfuehren = nullptr; }},
        {cmd::HILFE_ALLGEMEIN, [](Dialogregister& r) { r.HilfeAllgDlg = nullptr; }},
        {cmd::HILFE_TURNIERPARAMETER, [](Dialogregister& r) { r.TSHlpDlg = nullptr; }},
        {cmd::HILFE_TURNIERPARAMETER, [](Dialogregister& r) { r.TreeDlg_ausfuehren = nullptr; }},
        {cmd::HILFE_DRUCKPARAMETER, [](Dialogregister& r) { r.TreeDlg_ausfuehren = nullptr; }},
    };
    const Dialogregister voll = dialogregister();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        dialogregister() = voll;
        EXPECT_TRUE(aktiv(f.id));
        f.leeren(dialogregister());
        EXPECT_FALSE(aktiv(f.id));
        app->befehl(f.id);  // runs nothing
    }
    // The document's print help is only a message box.
    dialogregister() = Dialogregister{};
    EXPECT_TRUE(aktiv(cmd::DOK_HILFE_DRUCKPARAMETER));
    EXPECT_FALSE(d->IsModified());
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST_F(DialogBefehle, ZeitplanRechnetDieStartzeitenNeuNurNachOk)
{
    oeffnen();
    t().AnzRunden = 1;
    t().runden[0].Zeitlich_unterschiedliche_Spiele_pro_Runde = 3;
    ASSERT_EQ(t().zeitplan_berechnen(), KEIN_FEHLER);
    ASSERT_EQ(t().runden[0].Spielbeginn[1], 630);
    int aufrufe = 0;
    bool ok = false;
    dialogregister().ZeitPl_ausfuehren = [&](Zeit* z, const Turnier& tt, QWidget*) {
        ++aufrufe;
        EXPECT_EQ(&tt, d->get_turnier());
        EXPECT_EQ(z, &d->get_turnier()->zeit);
        if (ok) z->SpDauerArray.fill(45);
        return ok ? 1 : 0;
    };
    app->befehl(cmd::ZEITPLAN_SPIELDAUER);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_FALSE(d->IsModified());
    EXPECT_FALSE(view()->ausstehende_aenderungen());

    ok = true;
    app->befehl(cmd::ZEITPLAN_SPIELDAUER);
    EXPECT_EQ(t().runden[0].Spielbeginn[1], 645);
    EXPECT_TRUE(d->IsModified());
    EXPECT_TRUE(view()->ausstehende_aenderungen() & Aenderung::Spielplan);

    t().Wird_ausgewertet = 1;
    EXPECT_FALSE(aktiv(cmd::ZEITPLAN_SPIELDAUER));
}

TEST_F(DialogBefehle, SpielwertungNachErgebniseingabeNurZumLesen)
{
    oeffnen();
    std::vector<int> nur_lesen;
    int antwort = 0;
    dialogregister().sppdlg_ausfuehren = [&](Turnier* tt, int n, QWidget*) {
        EXPECT_EQ(tt, d->get_turnier());
        nur_lesen.push_back(n);
        return antwort;
    };
    app->befehl(cmd::SPIELWERTUNG);
    EXPECT_FALSE(d->IsModified());
    antwort = 1;
    app->befehl(cmd::SPIELWERTUNG);
    EXPECT_TRUE(d->IsModified());
    EXPECT_TRUE(r.rec.ids().empty());

    d->SetModifiedFlag(false);
    t().Wird_ausgewertet = 1;
    ASSERT_TRUE(aktiv(cmd::SPIELWERTUNG));
    app->befehl(cmd::SPIELWERTUNG);
    EXPECT_EQ(nur_lesen, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::WERTE_NUR_LESEN});
    EXPECT_FALSE(d->IsModified());

    t().turniersystem.Modus = MODUS_DOUBLE_OUT;
    EXPECT_FALSE(aktiv(cmd::SPIELWERTUNG));
}

TEST_F(DialogBefehle, SetzlisteMarkiertNachOk)
{
    oeffnen();
    int antwort = 0;
    dialogregister().SetzlisteDlg_ausfuehren = [&](Turnier* tt, QWidget*) {
        EXPECT_EQ(tt, d->get_turnier());
        return antwort;
    };
    t().Wird_ausgewertet = 1;  // also while the tournament runs
    ASSERT_TRUE(aktiv(cmd::SETZLISTE_TEAMDATEN));
    app->befehl(cmd::SETZLISTE_TEAMDATEN);
    EXPECT_FALSE(d->IsModified());
    antwort = 1;
    app->befehl(cmd::SETZLISTE_TEAMDATEN);
    EXPECT_TRUE(d->IsModified());
    EXPECT_TRUE(view()->ausstehende_aenderungen() & Aenderung::Spielplan);
}

TEST_F(DialogBefehle, NamenSetzenDenTitel)
{
    oeffnen();
    dialogregister().TNDlg_ausfuehren = [](Turnier* tt, QWidget*) {
        text_kopieren(tt->Turniername, "Wintercup");
        return 1;
    };
    app->befehl(cmd::TURNIER_UND_TEAMNAMEN);
    EXPECT_EQ(d->GetTitle(), QStringLiteral("Wintercup"));
    EXPECT_TRUE(d->IsModified());
    EXPECT_TRUE(view()->ausstehende_aenderungen() & Aenderung::Titel);
}

TEST_F(DialogBefehle, VerspaetungMitDerZahlenabfrage)
{
    oeffnen();
    t().zeit.Verzoegerung = 10;
    r.rec.antworte_text("1000");
    app->befehl(cmd::SPIELTERMINE_VERSCHIEBEN);
    EXPECT_EQ(t().zeit.Verzoegerung, 10);
    EXPECT_FALSE(d->IsModified());
    r.rec.antworte_text("-25");
    app->befehl(cmd::SPIELTERMINE_VERSCHIEBEN);
    EXPECT_EQ(t().zeit.Verzoegerung, -25);
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::VERZOEGERUNG_FRAGE, txt::WERT_ZWISCHEN, txt::VERZOEGERUNG_FRAGE}));
    EXPECT_EQ(r.rec.dialoge()[1].nachricht.text, "Der Wert mu\xDF zwischen -999 und 999 sein!");
}

TEST_F(DialogBefehle, TeamLoeschenFragtUndBautDenPlanAufEinerKopie)
{
    oeffnen();
    // The chooser gives team indexes: the one after a bye.
    std::vector<int> vorauswahl;
    int antwort = 2;
    dialogregister().TeamAuswahlDlg_ausfuehren = [&](const Turnier& tt, int modus, int* erster, int* zweiter,
                                                     QWidget*) {
        EXPECT_NE(&tt, nullptr);
        EXPECT_EQ(modus, 2);
        vorauswahl.push_back(*erster);
        *erster = antwort;
        *zweiter = -1;
        return antwort >= 0 ? 1 : 0;
    };
    r.rec.antworte_ja_nein(false);
    app->befehl(cmd::TEAMS_LOESCHEN);
    EXPECT_EQ(t().AnzTeams, 5);
    EXPECT_FALSE(d->IsModified());
    ASSERT_EQ(r.rec.dialoge().size(), 1u);
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.text, "Soll das Team 'T3' wirklich gel\xF6scht werden?");

    r.rec.antworte_ja_nein(true);
    app->befehl(cmd::TEAMS_LOESCHEN);
    EXPECT_EQ(t().AnzTeams, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(t().teams[static_cast<std::size_t>(i)].get_name(), "T3");
    EXPECT_EQ(r.rec.ids().back(), txt::SPIELPLAN_VERAENDERT);
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(vorauswahl, (std::vector<int>{-1, -1}));

    // Cancelled: nothing is asked.
    antwort = -1;
    const std::size_t vorher = r.rec.dialoge().size();
    app->befehl(cmd::TEAMS_LOESCHEN);
    EXPECT_EQ(r.rec.dialoge().size(), vorher);
    EXPECT_EQ(t().AnzTeams, 4);
}

TEST_F(DialogBefehle, HilfebefehleOeffnenIhreDialoge)
{
    oeffnen();
    std::vector<std::string> geoeffnet;
    std::vector<const Turnier*> turniere;
    dialogregister().HilfeAllgDlg = [&](QWidget*) { geoeffnet.push_back("allgemein"); };
    dialogregister().TSHlpDlg = [&](QWidget*) { geoeffnet.push_back("seite"); };
    dialogregister().TreeDlg_ausfuehren = [&](const Turnier* tt, int modus, QWidget*) {
        geoeffnet.push_back("baum " + std::to_string(modus));
        turniere.push_back(tt);
        return 0;
    };
    for (int id : {cmd::HILFE_ALLGEMEIN, cmd::DOK_HILFE_ALLGEMEIN, cmd::DOK_HILFE_TURNIERPARAMETER,
                   cmd::HILFE_TURNIERPARAMETER, cmd::HILFE_DRUCKPARAMETER, cmd::DOK_HILFE_DRUCKPARAMETER})
        app->befehl(id);
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"allgemein", "allgemein", "baum 1", "baum 1", "baum 3"}));
    ASSERT_EQ(turniere.size(), 3u);
    EXPECT_EQ(turniere[0], d->get_turnier());
    // The application's help explains a fresh tournament of its own.
    EXPECT_NE(turniere[1], nullptr);
    EXPECT_NE(turniere[1], d->get_turnier());
    EXPECT_EQ(turniere[2], nullptr);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::HILFE_DRUCKPARAMETER_NICHT_FERTIG});
    EXPECT_EQ(r.rec.dialoge()[0].nachricht.text,
              "An diesem Dialog gab es gro\xDF" "e \xC4nderungen und die Hilfe zu diesem Dialog ist leider noch "
              "nicht fertig.");
    EXPECT_FALSE(d->IsModified());
}

// The real dialogs behind the commands.
TEST_F(DialogBefehle, DieEchtenDialoge)
{
    oeffnen();
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("ZeitPl"));
        dlg_set_text(w, 1002, "8");
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(cmd::ZEITPLAN_SPIELDAUER);
    EXPECT_EQ(t().zeit.Startzeit, 480);

    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("TNDlg"));
        dlg_set_text(w, 1095, "Pokal");
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(cmd::TURNIER_UND_TEAMNAMEN);
    EXPECT_EQ(d->GetTitle(), QStringLiteral("Pokal"));

    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Hilfe zum Turnierparameterdialog"));
        EXPECT_EQ(qobject_cast<QTreeWidget*>(dlg_item(w, 1159))->topLevelItemCount(), 5);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(cmd::HILFE_TURNIERPARAMETER);

    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Hilfe"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(cmd::DOK_HILFE_ALLGEMEIN);

    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Team auswählen"));
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    app->befehl(cmd::TEAMS_LOESCHEN);
    EXPECT_EQ(t().AnzTeams, 5);
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// A pair tournament deletes two teams at once; a schedule that cannot be
// rebuilt leaves the tournament as it was, with the engine's message.
TEST_F(DialogBefehle, PaarturnierLoeschtZweiTeamsOderBleibtUnveraendert)
{
    oeffnen();
    t().turniersystem.Modus = MODUS_KOTB;
    dialogregister().TeamAuswahlDlg_ausfuehren = [](const Turnier&, int modus, int* erster, int* zweiter, QWidget*) {
        EXPECT_EQ(modus, 1);
        *erster = 0;
        *zweiter = 3;
        return 1;
    };
    r.rec.antworte_ja_nein(false);
    app->befehl(cmd::TEAMS_LOESCHEN);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::FRAGE_ZWEI_TEAMS_LOESCHEN});

    // Three persons cannot form sides of two.
    r.rec.antworte_ja_nein(true);
    app->befehl(cmd::TEAMS_LOESCHEN);
    ASSERT_EQ(r.rec.ids().size(), 3u);
    EXPECT_NE(r.rec.ids().back(), txt::SPIELPLAN_VERAENDERT);
    EXPECT_EQ(t().AnzTeams, 5);
    EXPECT_EQ(t().teams[0].get_name(), "T1");
    EXPECT_FALSE(d->IsModified());
}
