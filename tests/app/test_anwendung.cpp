#include "app/ansicht.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/hauptfenster.h"
#include "app/kindfenster.h"
#include "app_test_hilfen.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "qtbasis/dlg_hilfen.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

void menue_gehen(QMenu* m, const QString& pfad, QStringList& zeilen)
{
    for (QAction* a : m->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu()) {
            menue_gehen(a->menu(), pfad + QStringLiteral(" > ") + a->menu()->title(), zeilen);
            continue;
        }
        QStringList tasten;
        for (const QKeySequence& k : a->shortcuts()) tasten << k.toString(QKeySequence::PortableText);
        QString text = a->text();
        text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
        zeilen << QStringList{pfad, text, a->objectName().mid(4), tasten.join(QStringLiteral(", ")),
                              a->isEnabled() ? QStringLiteral("an") : QStringLiteral("aus")}
                      .join(QLatin1Char('|'));
    }
}

QStringList menueleiste(CMainFrame* f)
{
    QStringList zeilen;
    for (QAction* a : f->menuBar()->actions())
        if (a->menu()) menue_gehen(a->menu(), a->menu()->title(), zeilen);
    return zeilen;
}

QStringList golden(const char* name)
{
    QFile datei(QStringLiteral(QUARNEL_TESTDATEN "/menues/") + QString::fromLatin1(name));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList zeilen;
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QString z = ein.readLine();
        if (!z.isEmpty() && !z.startsWith(QLatin1Char('#'))) zeilen << z;
    }
    return zeilen;
}

void menue_vergleichen(const QStringList& ist, const QStringList& soll)
{
    EXPECT_EQ(ist.size(), soll.size());
    for (qsizetype i = 0; i < std::max(ist.size(), soll.size()); ++i) {
        const QString a = i < ist.size() ? ist[i] : QString();
        const QString b = i < soll.size() ? soll[i] : QString();
        EXPECT_EQ(a.toStdString(), b.toStdString()) << "line " << i;
    }
}

QStringList symbolleiste(CMainFrame* f)
{
    QStringList v;
    for (QAction* a : f->symbolleiste()->actions())
        v << (a->isSeparator() ? QStringLiteral("|")
                               : a->objectName().mid(4) + (a->isEnabled() ? QString() : QStringLiteral("-")));
    return v;
}

} // namespace

TEST_F(AppTest, StartOhneDateiZeigtMenue128OhneDokumentUndOhneMeldung)
{
    datei_schreiben(verzeichnis / "zenthar_proto.txt", "from the last run\r\n");
    ASSERT_TRUE(starten());
    CMainFrame* f = app->hauptfenster();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Quarnel"));
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_TRUE(fenster().empty());
    EXPECT_TRUE(r.rec.aufrufe().empty());
    EXPECT_FALSE(fs::exists(verzeichnis / "zenthar_proto.txt"));
    // The settings files are read from the configuration folder, never here.
    EXPECT_FALSE(fs::exists(verzeichnis / "kq_settings.txt"));

    QStringList titel;
    for (QAction* a : f->menuBar()->actions()) titel << a->text();
    EXPECT_EQ(titel, (QStringList{"&Datei", "&Ansicht", "Allgemeine Einstellungen", "&?"}));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("bereit"))->text(), QStringLiteral("Bereit"));
}

TEST_F(AppTest, MenueBaeumeUndSymbolleisteFolgenDenRegeln)
{
    ASSERT_TRUE(starten());
    CMainFrame* f = app->hauptfenster();
    menue_vergleichen(menueleiste(f), golden("menue_128.txt"));
    EXPECT_EQ(symbolleiste(f), (QStringList{"57600", "57601", "57603-", "|", "57635-", "57634-", "57637-", "|",
                                            "57607-", "57664"}));

    ASSERT_NE(app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup")), nullptr);
    einstellungen().remove(QStringLiteral("LetzteDateien"));  // the golden file lists no recent file
    app->zustand_aktualisieren();
    menue_vergleichen(menueleiste(f), golden("menue_129.txt"));
    EXPECT_EQ(symbolleiste(f), (QStringList{"57600", "57601", "57603", "|", "57635-", "57634-", "57637-", "|",
                                            "57607", "57664"}));

    // Every command id has exactly one action.
    QStringList namen;
    for (QAction* a : f->findChildren<QAction*>())
        if (a->objectName().startsWith(QStringLiteral("cmd_"))) namen << a->objectName();
    EXPECT_EQ(namen.size(), QSet<QString>(namen.begin(), namen.end()).size());

    // Back to menu 128 once the last window is gone.
    app->befehl(57602);
    ereignisse_abarbeiten();
    menue_vergleichen(menueleiste(f), golden("menue_128.txt"));
}

TEST_F(AppTest, EinAbgeschalteterBefehlLaeuftAuchUeberSeineTasteNicht)
{
    ASSERT_TRUE(starten());
    CMainFrame* f = app->hauptfenster();
    // Save has no document to work on: neither its button nor Ctrl+S do anything.
    EXPECT_FALSE(f->aktion(57603)->isEnabled());
    app->befehl(57603);
    EXPECT_TRUE(r.rec.aufrufe().empty());
    // The bars are switched and checked by the frame.
    app->befehl(59392);
    EXPECT_TRUE(f->symbolleiste()->isHidden());
    EXPECT_FALSE(f->aktion(59392)->isChecked());
    app->befehl(59393);
    EXPECT_TRUE(f->statusBar()->isHidden());
    app->befehl(59392);
    app->befehl(59393);
    EXPECT_TRUE(f->aktion(59392)->isChecked() && f->aktion(59393)->isChecked());
}

TEST_F(AppTest, StatuszeileZeigtDenPromptDesBefehls)
{
    ASSERT_TRUE(starten());
    CMainFrame* f = app->hauptfenster();
    EXPECT_EQ(f->aktion(32809)->statusTip(), QStringLiteral("Schreibt alle Informationen des Turniers in eine HTML-Datei."));
    EXPECT_EQ(f->aktion(57600)->statusTip(), QStringLiteral("Erstellt ein neues Turnier"));
    EXPECT_EQ(f->aktion(57600)->toolTip(), QStringLiteral("Neu"));
}

TEST_F(AppTest, InfoBoxZeigtDieVersion)
{
    ASSERT_TRUE(starten());
    QString titel, version;
    bei_modalem_fenster([&](QWidget* w) {
        titel = w->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(dlg_item(w, 1100))) version = l->text();
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(57664);
    EXPECT_EQ(titel, QStringLiteral("Info über Quarnel"));
    EXPECT_EQ(version, QStringLiteral("Quarnel Version 4.0.4.20"));
}

namespace {

// Fills the new-tournament dialog: a pair tournament needs no engine step to close.
void neues_paarturnier(QWidget* w, const char* name, const char* teams, const char* felder)
{
    dlg_set_text(w, 1001, name);
    dlg_set_text(w, 1003, teams);
    dlg_set_text(w, 1002, felder);
    static_cast<QAbstractButton*>(dlg_item(w, 1154))->click();
    knopf_klicken(w, QStringLiteral("OK"));
}

} // namespace

TEST_F(AppTest, NeuLegtUeberDenDialogEinGeaendertesDokumentAn)
{
    // The parameter dialog after it is cancelled: the document stands all the same.
    DialogregisterScope reg;
    int parameter = 0;
    dialogregister().TSDlg_ausfuehren = [&](Turnier*, QWidget*) { return ++parameter, 0; };
    ASSERT_TRUE(starten());
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Neues Turnier"));
        neues_paarturnier(w, "Sommercup", "9", "5");
    });
    app->befehl(57600);
    ASSERT_EQ(app->dokumente().size(), 1u);
    CTamberDoc* d = app->dokumente().front().get();
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(d->GetTitle(), QStringLiteral("Sommercup"));
    ASSERT_EQ(fenster().size(), 1u);
    EXPECT_TRUE(fenster().front()->isMaximized());
    EXPECT_EQ(fenster().front()->windowTitle(), QStringLiteral("Sommercup"));
    EXPECT_EQ(app->hauptfenster()->windowTitle(), QStringLiteral("Quarnel - Sommercup"));
    const Turnier* t = d->get_turnier();
    EXPECT_EQ(t->AnzTeams, 9);
    EXPECT_EQ(t->IntPar[0], 1);  // five courts: one line per game
    EXPECT_EQ(t->teams[8].get_name(), "9");
    EXPECT_EQ(t->teams[8].NrSeed, 9);
    EXPECT_EQ(d->dateikopf(), Dateikopf{});  // a tournament made here has a head of zeros
    EXPECT_EQ(parameter, 1);
}

TEST_F(AppTest, AbbrechenDesDialogsMeldetUndLaesstKeinFenster)
{
    ASSERT_TRUE(starten());
    bei_modalem_fenster([](QWidget* w) { knopf_klicken(w, QStringLiteral("Abbrechen")); });
    app->befehl(57600);
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_TRUE(fenster().empty());
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::TURNIER_NICHT_ANGELEGT});
    EXPECT_EQ(app->hauptfenster()->windowTitle(), QStringLiteral("Quarnel"));
}

// Started with a file, the user's first File/New still opens the dialog.
TEST_F(AppTest, ErstesNeuNachStartMitDateiOeffnetDenDialog)
{
    const QString cup = fixture_schreiben(verzeichnis / "cup.qel", "Cup");
    DialogregisterScope reg;
    dialogregister().TSDlg_ausfuehren = [](Turnier*, QWidget*) { return 0; };
    ASSERT_TRUE(starten({cup}));
    ASSERT_EQ(fenster().size(), 1u);
    EXPECT_TRUE(fenster().front()->isMaximized());
    bool gezeigt = false;
    bei_modalem_fenster([&](QWidget* w) {
        gezeigt = w->objectName() == QStringLiteral("NewDlg");
        neues_paarturnier(w, "Wintercup", "7", "2");
    });
    app->befehl(57600);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(app->dokumente().size(), 2u);
    EXPECT_EQ(app->hauptfenster()->windowTitle(), QStringLiteral("Quarnel - Wintercup"));
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST_F(AppTest, EineUnlesbareDateiAufDerBefehlszeileBeendetDenStart)
{
    datei_schreiben(verzeichnis / "kurz.qel", std::string(7, '\0'));
    EXPECT_FALSE(starten({pfad("kurz.qel")}));
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::DATEI_ZU_KURZ});
    EXPECT_TRUE(app->dokumente().empty());
}

// The tests run under the C locale: the toolkit's texts are German all the same.
TEST_F(AppTest, DieDialogeDesToolkitsSprechenDeutsch)
{
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(qm))
        GTEST_SKIP() << "the toolkit's German translation is not installed (" << qm.toStdString()
                     << "; Debian package qt6-translations-l10n)";
    ASSERT_TRUE(starten());

    QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    QFileDialog waehler(app->hauptfenster());
    waehler.setOption(QFileDialog::DontUseNativeDialog);
    waehler.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(waehler.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
    EXPECT_EQ(waehler.labelText(QFileDialog::Accept), QStringLiteral("S&peichern"));
    EXPECT_EQ(waehler.labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
    // The chooser's question before it replaces a file.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
              QString::fromUtf8("Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?"));
}
