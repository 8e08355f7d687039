#include "app/ansicht.h"
#include "app/befehle.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/qt_surface.h"
#include "dialogs/kqfont_dlg_regeln.h"
#include "app_test_hilfen.h"
#include "konfigurationsordner.h"
#include "ko/ko_hilfen.h"
#include "model/fixtext.h"
#include "model/font_parameter.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"

#include <QFont>
#include <QImage>
#include <QLineEdit>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct EinstellungenExport : AppTest {
    KonfigurationsordnerScope konfiguration{verzeichnis.pfad()};
    FontParameter vorher = globale_fontparameter();
    CTamberDoc* d = nullptr;

    ~EinstellungenExport() override { globale_fontparameter() = vorher; }

    void oeffnen(const Turnier* turnier = nullptr)
    {
        ASSERT_TRUE(starten());
        QString pfad;
        if (turnier) {
            datei_schreiben(verzeichnis / "cup.qel", turnierdatei_bytes(*turnier));
            pfad = this->pfad("cup.qel");
        } else {
            pfad = fixture_schreiben(verzeichnis / "cup.qel", "Cup");
        }
        d = app->datei_oeffnen(pfad);
        ASSERT_NE(d, nullptr);
    }
    Turnier& t() { return *d->get_turnier(); }
    std::vector<Nachricht> meldungen() const
    {
        std::vector<Nachricht> v;
        for (const RueckfragenRecorder::Aufruf& a : r.rec.dialoge()) v.push_back(a.nachricht);
        return v;
    }
};

// The settings dialog opened by a command, its Normal 1 size changed.
void groesse_aendern(QWidget* w)
{
    EXPECT_EQ(w->objectName(), QStringLiteral("CKqFontDlg"));
    dlg_set_text(w, 1252, "9");
    knopf_klicken(w, QStringLiteral("OK"));
}

} // namespace

// Both settings commands save "kq_settings.txt" into the configuration
// folder on OK; only the view's command then says that fonts take effect
// on reopening. Cancel saves nothing.
TEST_F(EinstellungenExport, ProgrammeinstellungenSpeichern)
{
    ASSERT_TRUE(starten());
    const fs::path datei = konfiguration.ordner() / "kq_settings.txt";
    bei_modalem_fenster([](QWidget* w) { knopf_klicken(w, QStringLiteral("Abbrechen")); });
    app->befehl(cmd::PROGRAMMEINSTELLUNGEN);
    EXPECT_FALSE(fs::exists(datei));

    bei_modalem_fenster(groesse_aendern);
    app->befehl(cmd::PROGRAMMEINSTELLUNGEN);
    EXPECT_EQ(globale_fontparameter().Size0, 9);
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_NE(datei_lesen(datei).find("Size0 = 9"), std::string::npos);
    EXPECT_TRUE(meldungen().empty());
    EXPECT_FALSE(fs::exists(verzeichnis / "kq_settings.txt"));

    fs::remove(datei);
    d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    bei_modalem_fenster(groesse_aendern);
    app->befehl(cmd::VIEW_PROGRAMMEINSTELLUNGEN);
    EXPECT_TRUE(fs::exists(datei));
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].id, txt::SCHRIFTEN_NEU_OEFFNEN);
    EXPECT_FALSE(d->IsModified());
}

// A standard tournament exports only once its second-to-last round is
// closed; a cancelled dialog writes nothing.
TEST_F(EinstellungenExport, HtmlExportErstNachDerVorletztenRunde)
{
    auto turnier = std::make_unique<Turnier>();
    text_kopieren(turnier->Turniername, "Cup");
    turnier->AnzTeams = 5;
    turnier->AnzFelder = 2;
    turnier->AnzRunden = 2;
    oeffnen(turnier.get());
    ASSERT_TRUE(app->befehl_zustand(cmd::HTML_EXPORT).aktiv);
    app->befehl(cmd::HTML_EXPORT);
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(meldungen()[0].id, txt::HTML_EXPORT_ZU_FRUEH);

    t().runden[0].Fertig_ausgewertet = 1;
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("htmlex_dlg"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(w, 1238))->text(), QStringLiteral("2"));
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    app->befehl(cmd::HTML_EXPORT);
    EXPECT_EQ(meldungen().size(), 1u);
    for (const auto& e : fs::directory_iterator(verzeichnis.pfad()))
        EXPECT_NE(e.path().extension(), ".htm") << e.path();
}

// The file name by the rule, then the stand-in name when that file cannot
// be made, then the failure, each message with the name actually used.
TEST_F(EinstellungenExport, HtmlExportMeldetDenGeschriebenenNamen)
{
    oeffnen();
    t().AnzRunden = 3;
    t().runden[1].Fertig_ausgewertet = 1;
    const auto exportieren = [this](const char* erste) {
        bei_modalem_fenster([erste](QWidget* w) {
            dlg_set_text(w, 1237, erste);
            knopf_klicken(w, QStringLiteral("OK"));
        });
        app->befehl(cmd::HTML_EXPORT);
    };
    exportieren("2");
    EXPECT_TRUE(fs::exists(verzeichnis / "Cup_2_3.htm"));
    fs::create_directory(verzeichnis / "Cup.htm");  // no file can be made under that name
    exportieren("1");
    EXPECT_TRUE(fs::exists(verzeichnis / "turnier.htm"));
    fs::remove(verzeichnis / "turnier.htm");
    fs::create_directory(verzeichnis / "turnier.htm");
    exportieren("1");

    const std::vector<Nachricht> m = meldungen();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].id, txt::EXPORT_GESPEICHERT);
    EXPECT_EQ(m[0].parameter[0], "Cup_2_3.htm");
    // The box names the file the user looks for.
    EXPECT_EQ(m[0].text, "Datei <Cup_2_3.htm> wurde erfolgreich gespeichert.");
    EXPECT_EQ(m[1].id, txt::EXPORT_GESPEICHERT);
    EXPECT_EQ(m[1].parameter[0], "turnier.htm");
    // Neither could be made: the failure names the file that was asked for.
    EXPECT_EQ(m[2].id, txt::EXPORT_NICHT_GESPEICHERT);
    EXPECT_EQ(m[2].parameter[0], "Cup.htm");
    EXPECT_EQ(m[2].text, "Datei <Cup.htm> konnte nicht gespeichert werden.");
}

// BeaVIS: only for a double-out; a double-out of pairs writes both files.
TEST_F(EinstellungenExport, BeavisExporte)
{
    {
        oeffnen();
        t().Wird_ausgewertet = 1;
        ASSERT_TRUE(app->befehl_zustand(cmd::BEAVIS_ENDSTAND).aktiv);
        EXPECT_FALSE(app->befehl_zustand(cmd::BEAVIS_ERGEBNISSE).aktiv);
        app->befehl(cmd::BEAVIS_ENDSTAND);
        ASSERT_EQ(meldungen().size(), 1u);
        EXPECT_EQ(meldungen()[0].id, txt::NUR_KO_TURNIERE);
        ASSERT_TRUE(app->dokument_schliessen(d));
    }
    auto ko = ko_turnier(5, 2);
    text_kopieren(ko->Turniername, "Strandturnier Nord");
    ko->MitRL = 1;
    ko->Wird_ausgewertet = 1;
    datei_schreiben(verzeichnis / "ko.qel", turnierdatei_bytes(*ko));
    d = app->datei_oeffnen(pfad("ko.qel"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(app->befehl_zustand(cmd::BEAVIS_ERGEBNISSE).aktiv);
    app->befehl(cmd::BEAVIS_ENDSTAND);
    app->befehl(cmd::BEAVIS_ERGEBNISSE);
    const std::vector<Nachricht> m = meldungen();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1].id, txt::EXPORT_GESPEICHERT);
    EXPECT_EQ(m[1].parameter[0], "Strandturn_end_beavis.txt");
    EXPECT_EQ(m[2].id, txt::EXPORT_GESPEICHERT);
    EXPECT_EQ(m[2].parameter[0], "Strandturn_ergebnisse.txt");
    EXPECT_EQ(m[2].text, "Datei <Strandturn_ergebnisse.txt> wurde erfolgreich gespeichert.");
    EXPECT_TRUE(fs::exists(verzeichnis / "Strandturn_end_beavis.txt"));
    EXPECT_TRUE(fs::exists(verzeichnis / "Strandturn_ergebnisse.txt"));
}

// The settings dialog keeps a face that the screen and print surfaces draw
// through a stand-in; both must name the same stand-ins.
TEST(Schriftersatz, DialogUndZeichenflaecheStimmenUeberein)
{
    QImage bild(10, 10, QImage::Format_RGB32);
    QtSurface flaeche(bild, QtSurface::Art::Bildschirm);  // installs the surfaces' substitutions (kept in lower case)
    for (const Schriftersatz& e : SCHRIFTERSATZ)
        EXPECT_EQ(QFont::substitute(QString::fromLatin1(e.face)), QString::fromLatin1(e.ersatz).toLower()) << e.face;
}
