// A standard tournament's day from the new tournament to the reopened final
// table, and the days that go wrong, in the program's real windows.

#include "tag/tag_hilfen.h"

#include "dialogs/spedlg.h"
#include "model/text_ids.h"
#include "qtbasis/qt_text.h"

#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace tag;

namespace {

const QStringList TEAMS = {
    QStringLiteral("Adler"),     QStringLiteral("Bären"),     QStringLiteral("Condore"),  QStringLiteral("Delfine"),
    QStringLiteral("Elche"),     QStringLiteral("Falken"),    QStringLiteral("Geier"),    QStringLiteral("Haie"),
    QStringLiteral("Igel"),      QStringLiteral("Jaguare"),   QStringLiteral("Kraniche"), QStringLiteral("Löwen"),
    QStringLiteral("Möwen"),     QStringLiteral("Nashörner"), QStringLiteral("Otter"),    QStringLiteral("Pumas"),
    QStringLiteral("Quallen"),   QStringLiteral("Raben"),     QStringLiteral("Störche"),  QStringLiteral("Tiger"),
};

class StandardTag : public Tag {
protected:
    // A round's schedule and its score sheets on paper: every game's two
    // teams on them, by name once the teams are known.
    void runde_drucken(int r)
    {
        // The print selection's Spielplan and Spielberichtsbögen of rounds 1 and 2.
        static constexpr int SPIELPLAN[] = {1189, 1197};
        static constexpr int BOEGEN[] = {1193, 1200};
        ASSERT_LT(r, 2);
        const int seiten = drucken([r](QWidget* w) {
            dlg_set_check(w, SPIELPLAN[r], 1);
            dlg_set_check(w, BOEGEN[r], 1);
        });
        EXPECT_GT(seiten, 1);
        EXPECT_EQ(seiten, dokument()->druckliste->get_anz_seiten());
        const QString text = pdf_text(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Stadtmeisterschaft / Spielplan Runde %1").arg(r + 1)));
        const Runde& rd = t().runden[static_cast<std::size_t>(r)];
        for (int s = 0; s < rd.anz_termine(); ++s)
            for (int f = 0; f < t().AnzFelder; ++f) {
                if (!rd.Spiele[s][f].is_spiel()) continue;
                std::string heim, gast, ergebnis;
                rd.Spiele[s][f].get_spieltexte(t(), r, heim, gast, ergebnis, 0);
                EXPECT_TRUE(text.contains(aus_cp1252(heim))) << heim;
                EXPECT_TRUE(text.contains(aus_cp1252(gast))) << gast;
            }
    }
};

const std::string STADT_RUNDE2 = std::string(QUARNEL_TESTDATEN) + "/tag/stadt_runde2.qel";

// The games of a round the twenty-team day enters through the result dialog.
bool im_dialog(int termin, int feld, int termine)
{
    return termin == 0 || termin == termine - 1 || (termin % 4 == 0 && feld == termin / 4 % 4);
}

std::string lesen(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The day in two parts: the second starts from the file the first one
// saves after round 1 (tests/data/tag/stadt_runde2.qel; the first part fails
// when its file is no longer that one, and with QUARNEL_TAGDATEN_SCHREIBEN set
// it writes it anew).
TEST_F(StandardTag, ZwanzigTeamsVonNeuBisZurZweitenRunde)
{
    anlegen("Stadtmeisterschaft", 20, 4);
    ASSERT_NE(dokument(), nullptr);
    ASSERT_EQ(t().AnzTeams, 20);
    ASSERT_EQ(t().AnzFelder, 4);
    ASSERT_GT(t().AnzRunden, 1);
    befehl(cmd::GRUPPENEINTEILUNG);
    const QImage neu = bild("neu");

    // The teams get their names, and the view shows them at once.
    bediener->dann([](QWidget* w) {
        for (int i = 0; i < TEAMS.size(); ++i) text_setzen(w, 1031 + i, TEAMS[i]);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    befehl(cmd::TURNIER_UND_TEAMNAMEN);
    EXPECT_EQ(t().teams[12].get_name(), "M\xf6wen");
    EXPECT_FALSE(bild("teams") == neu) << "the view still shows the old names";

    // The time plan: 9 o'clock, 20 minutes a game, one every 25 minutes.
    bediener->dann([](QWidget* w) {
        dlg_set_text(w, 1002, "9");
        dlg_set_text(w, 1004, "25");
        dlg_set_text(w, 1066, "20");
        knopf_klicken(w, QStringLiteral("OK"));
    });
    befehl(cmd::ZEITPLAN_SPIELDAUER);
    EXPECT_EQ(t().zeit.Startzeit, 9 * 60);
    bild("teams_und_zeitplan");

    runde_drucken(0);

    // Result entry, round by round.
    bediener->box(QString(), QStringLiteral("Ja"));
    befehl(cmd::ERGEBNISEINGABE_BEGINNEN);
    EXPECT_FALSE(app->befehl_zustand(cmd::RUNDE_BEENDEN).aktiv) << "round end enabled with no result";
    // Saved first, so that the backups and the export land beside the file.
    dd.d.speichern.push_back(pfad("stadt.qel"));
    befehl(cmd::DATEI_SPEICHERN_UNTER);
    ASSERT_TRUE(std::filesystem::exists(verzeichnis / "stadt.qel"));

    // Round 1's 90 games. A click on a cell and the dialog are the same for
    // every game, and so are the first slot's four courts, the last slot
    // scrolled to the grid's end, and a game in every fourth slot on each
    // court in turn; the other games go in as the dialog's OK enters them.
    EXPECT_EQ(runde_eintragen(im_dialog), 90);
    if (HasFatalFailure() || HasFailure()) return;
    bild("stadt_runde_1");
    runde_beenden();
    EXPECT_EQ(t().runden[0].Fertig_ausgewertet, 1);
    EXPECT_EQ(t().Akt_Runde, 1);

    befehl(cmd::DATEI_SPEICHERN);
    EXPECT_FALSE(dokument()->IsModified());
    const std::filesystem::path gespeichert = verzeichnis / "stadt.qel";
    if (std::getenv("QUARNEL_TAGDATEN_SCHREIBEN")) {
        std::filesystem::create_directories(std::filesystem::path(STADT_RUNDE2).parent_path());
        std::filesystem::copy_file(gespeichert, STADT_RUNDE2, std::filesystem::copy_options::overwrite_existing);
    }
    const std::string bytes = lesen(gespeichert);
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == lesen(STADT_RUNDE2)) << "the second part starts elsewhere: " << STADT_RUNDE2;
}

TEST_F(StandardTag, ZwanzigTeamsVonDerZweitenRundeBisZurWiedergeoeffnetenEndtabelle)
{
    std::filesystem::copy_file(STADT_RUNDE2, verzeichnis / "stadt.qel");
    ASSERT_NE(app->datei_oeffnen(pfad("stadt.qel")), nullptr);
    fertig_pruefen();
    ASSERT_EQ(t().Akt_Runde, 1);
    ASSERT_EQ(t().AnzRunden, 2);
    // The round's schedule and score sheets, now with the teams that reached it.
    runde_drucken(1);

    // The last round is only played: its end stays greyed.
    ASSERT_EQ(alle_runden_spielen("stadt", {}, im_dialog), t().AnzRunden);
    if (HasFatalFailure()) return;

    // The final standings on screen, on paper and as HTML.
    befehl(cmd::ENDSTAND);
    oben();
    const QImage endstand = bild("endstand");
    ASSERT_EQ(drucken([](QWidget* w) { dlg_set_check(w, 1209, 1); }), 1);
    const QString endstand_text = pdf_text(pdf);
    EXPECT_TRUE(endstand_text.contains(QStringLiteral("Endstand"))) << endstand_text.toStdString();
    for (const QString& team : TEAMS) EXPECT_TRUE(endstand_text.contains(team)) << team.toStdString();

    bediener->dann([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("htmlex_dlg"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    bediener->box(QStringLiteral(".htm"), QStringLiteral("OK"));
    befehl(cmd::HTML_EXPORT);
    bool html = false;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis.pfad()))
        html = html || e.path().extension().string().starts_with(".htm");
    EXPECT_TRUE(html);

    // Saved, closed, opened again: the same final table.
    befehl(cmd::DATEI_SPEICHERN);
    EXPECT_FALSE(dokument()->IsModified());
    befehl(cmd::DATEI_SCHLIESSEN);
    EXPECT_TRUE(app->dokumente().empty());
    bild("geschlossen");
    ASSERT_NE(app->datei_oeffnen(pfad("stadt.qel")), nullptr);
    fertig_pruefen();
    if (t().Fenstermodus != FENSTER_ENDSTAND) befehl(cmd::ENDSTAND);
    oben();
    const QImage wieder = bild("wieder_geoeffnet");
    EXPECT_TRUE(wieder == endstand) << "the reopened window shows another picture";
    ASSERT_EQ(drucken([](QWidget* w) { dlg_set_check(w, 1209, 1); }), 1);
    EXPECT_EQ(pdf_text(pdf), endstand_text);
}

namespace {

// The first n games of the current round, in the grid's order.
std::vector<std::pair<int, int>> spiele_der_runde(const Turnier& t)
{
    std::vector<std::pair<int, int>> v;
    const Runde& rd = t.runden[static_cast<std::size_t>(t.Akt_Runde)];
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t.AnzFelder; ++f)
            if (rd.Spiele[s][f].is_spiel()) v.emplace_back(s, f);
    return v;
}

bool menuepunkt_aktiv(CTamberApp& app, int id)
{
    app.zustand_aktualisieren();
    QAction* a = app.hauptfenster()->aktion(id);
    return a && a->isEnabled();
}

} // namespace

// A score typed wrongly is refused with its message and changes nothing; a
// round with a game missing cannot be ended until that game is in.
TEST_F(StandardTag, FalschesErgebnisUndFehlendesSpiel)
{
    anlegen("Abendturnier", 12, 3);
    ASSERT_NE(dokument(), nullptr);
    ASSERT_GT(t().AnzRunden, 1);
    bediener->box(QString(), QStringLiteral("Ja"));
    befehl(cmd::ERGEBNISEINGABE_BEGINNEN);
    const auto spiele = spiele_der_runde(t());
    ASSERT_GT(spiele.size(), 1u);
    const auto vorher = std::make_unique<Turnier>(t());

    bediener->dann([](QWidget* w) {
        saetze_eintragen(w, {{25, 20}});
        dlg_set_text(w, 1075, "2a");
        knopf_klicken(w, QStringLiteral("OK"));  // the message box comes and goes inside
        EXPECT_TRUE(w->isVisible()) << "the dialog closed on a wrong score";
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    bediener->box(QStringLiteral("gültigen Zahlenwert"), QStringLiteral("OK"));
    spiel_anklicken(spiele[0].first, spiele[0].second);
    fertig_pruefen();
    EXPECT_TRUE(*vorher == t()) << "a refused score changed the tournament";
    bild("falsch_getippt");

    // Every game but the last: the round's end stays greyed.
    for (std::size_t i = 0; i + 1 < spiele.size(); ++i) {
        bediener->dann([](QWidget* w) {
            saetze_eintragen(w, {{25, 20}, {25, 18}});
            knopf_klicken(w, QStringLiteral("OK"));
        });
        spiel_anklicken(spiele[i].first, spiele[i].second);
        fertig_pruefen();
    }
    EXPECT_FALSE(menuepunkt_aktiv(*app, cmd::RUNDE_BEENDEN)) << "round end offered with a game missing";
    app->befehl(cmd::RUNDE_BEENDEN);  // a stray accelerator does nothing either
    fertig_pruefen();
    EXPECT_EQ(t().runden[0].Fertig_ausgewertet, 0);
    EXPECT_EQ(t().Akt_Runde, 0);

    bediener->dann([](QWidget* w) {
        saetze_eintragen(w, {{25, 20}, {25, 18}});
        knopf_klicken(w, QStringLiteral("OK"));
    });
    spiel_anklicken(spiele.back().first, spiele.back().second);
    fertig_pruefen();
    EXPECT_TRUE(menuepunkt_aktiv(*app, cmd::RUNDE_BEENDEN));
}

// A tournament file spoilt by hand is refused, or opened with a warning
// where what it holds can still be read; either way the box names the file,
// and the tournament open beside it, unsaved changes and all, stays.
TEST_F(StandardTag, BeschaedigteDateiLaesstDasOffeneTurnier)
{
    anlegen("Gut", 12, 3);
    dd.d.speichern.push_back(pfad("gut.qel"));
    befehl(cmd::DATEI_SPEICHERN_UNTER);
    befehl(cmd::DATEI_SCHLIESSEN);
    std::string inhalt;
    {
        std::ifstream in(verzeichnis / "gut.qel", std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(inhalt.size(), 200u);
    static constexpr char PNG_KOPF[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    struct Fall {
        const char* name;
        std::string bytes;
        bool oeffnet;  // with a warning: what it holds can be read
    };
    const Fall faelle[] = {
        {"kurz.qel", inhalt.substr(0, 5), false},
        {"halb.qel", inhalt.substr(0, inhalt.size() / 2), true},
        {"liste.qel", std::string(8, '\0') + "Einkaufsliste\r\nMilch\r\nBrot\r\n", false},
        {"bild.qel", std::string(PNG_KOPF, sizeof PNG_KOPF - 1), false},
    };

    anlegen("Offen", 8, 2);
    bediener->dann([](QWidget* w) {
        text_setzen(w, 1031, QStringLiteral("Ungespeichert"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    befehl(cmd::TURNIER_UND_TEAMNAMEN);
    CTamberDoc* offen = dokument();
    const auto vorher = std::make_unique<Turnier>(t());

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::ofstream(verzeichnis / f.name, std::ios::binary) << f.bytes;
        bediener->box(QString::fromLatin1(f.name), QStringLiteral("OK"));
        CTamberDoc* d = app->datei_oeffnen(pfad(f.name));
        fertig_pruefen();
        EXPECT_EQ(d != nullptr, f.oeffnet);
        if (d) {
            malen();
            bild(std::string("geoeffnet_") + f.name);
            ASSERT_TRUE(app->dokument_schliessen(d));
        }
        ASSERT_EQ(app->dokumente().size(), 1u);
        EXPECT_EQ(dokument(), offen);
        EXPECT_TRUE(offen->IsModified());
        EXPECT_TRUE(*vorher == *offen->get_turnier());
        EXPECT_NE(ansicht(), nullptr);
    }
    bild("nach_kaputten_dateien");
}

// Without a printer the job says so and prints nothing; the PDF file is
// still written.
TEST_F(StandardTag, OhneDruckerBleibtDiePdfDatei)
{
    anlegen("Druck", 8, 2);
    QPrinter& p = anwendungsdrucker();
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // The printer as the program finds it on a machine without one.
        p.setOutputFileName(QString());
        p.setOutputFormat(QPrinter::NativeFormat);
        std::filesystem::remove(pdf);
        bediener->dann([](QWidget* w) {
            klicken(w, 1312);
            dlg_set_check(w, 1189, 1);
            knopf_klicken(w, QStringLiteral("OK"));
        });
        bediener->box(QStringLiteral("kein Standarddrucker"), QStringLiteral("OK"));
        befehl(cmd::DRUCKEN);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf.string()));
    }
    EXPECT_GE(drucken([](QWidget* w) { dlg_set_check(w, 1189, 1); }), 1);
    EXPECT_TRUE(pdf_text(pdf).contains(QStringLiteral("Druck")));
}
