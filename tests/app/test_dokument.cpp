#include "app/ansicht.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/hauptfenster.h"
#include "app/kindfenster.h"
#include "app_test_hilfen.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/freigaben_anhalten.h"
#include "support/kleines_dateisystem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The text of the last message shown.
std::string letzte_meldung(const RueckfragenRecorder& rec)
{
    const auto d = rec.dialoge();
    return d.empty() ? std::string() : d.back().nachricht.text;
}

// A tournament file of more than 3 MB: every slot of every round on every court.
std::string grosse_turnierdatei()
{
    auto gross = std::make_unique<Turnier>();
    text_kopieren(gross->Turniername, "Gross");
    gross->AnzTeams = MAX_TEAMS;
    gross->AnzFelder = MAX_FELDER;
    gross->AnzRunden = MAX_RUNDEN;
    for (Runde& r : gross->runden) {
        r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 10;
        for (int termin = 0; termin < 10; ++termin)
            for (int f = 0; f < MAX_FELDER; ++f) {
                RuEint& z = r.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(f)];
                z.RTI[0] = (termin * MAX_FELDER + f) % MAX_TEAMS;
                z.RTI[1] = (termin * MAX_FELDER + f + 1) % MAX_TEAMS;
                z.IndFeld = f;
            }
    }
    std::string bytes = turnierdatei_schreiben(*gross, Dateikopf{});
    EXPECT_GT(bytes.size(), std::size_t{3} << 20);
    return bytes;
}

} // namespace

TEST_F(AppTest, SpeichernWiederOeffnenUndSpeichernGibtDieselbenBytes)
{
    ASSERT_TRUE(starten());
    // A head that is not zero, as a backup opened as a tournament has.
    const QString quelle = fixture_schreiben(verzeichnis / "quelle.qel", "Pokal", ">>Turnie");
    CTamberDoc* d = app->datei_oeffnen(quelle);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsModified());

    dd.d.speichern = {pfad("eins.qel")};
    app->befehl(57604);
    EXPECT_FALSE(d->IsModified());
    EXPECT_EQ(d->GetPathName(), pfad("eins.qel"));
    EXPECT_EQ(d->GetTitle(), QStringLiteral("Pokal"));  // the title stays the tournament's
    const std::string eins = datei_lesen(verzeichnis / "eins.qel");
    EXPECT_EQ(eins, datei_lesen(verzeichnis / "quelle.qel"));
    EXPECT_EQ(eins.substr(0, 8), ">>Turnie");

    app->befehl(57602);
    ereignisse_abarbeiten();
    d = app->datei_oeffnen(pfad("eins.qel"));
    ASSERT_NE(d, nullptr);
    d->SetModifiedFlag();
    app->befehl(57603);  // Save: to its own path, no chooser
    EXPECT_FALSE(d->IsModified());
    EXPECT_EQ(datei_lesen(verzeichnis / "eins.qel"), eins);
    EXPECT_TRUE(r.rec.aufrufe().empty());
    EXPECT_TRUE(dd.d.fragen.empty());
}

TEST_F(AppTest, EinNeuesTurnierFragtBeimErstenSpeichernNachDemNamen)
{
    DialogregisterScope reg;
    dialogregister().TSDlg_ausfuehren = [](Turnier*, QWidget*) { return 0; };
    ASSERT_TRUE(starten());
    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1001, "Beach Open");
        dlg_set_text(w, 1003, "8");
        static_cast<QAbstractButton*>(dlg_item(w, 1154))->click();
        knopf_klicken(w, QStringLiteral("OK"));
    });
    app->befehl(57600);
    ASSERT_EQ(app->dokumente().size(), 1u);
    dd.d.speichern = {pfad("open.qel")};
    app->befehl(57603);
    const std::string bytes = datei_lesen(verzeichnis / "open.qel");
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string(8, '\0'));
    EXPECT_EQ(bytes.substr(8, 13), ">>Turnier>>\r\n");
    EXPECT_TRUE(bytes.ends_with("<<Turnier<<\r\n"));
    EXPECT_TRUE(dd.d.filter.back().contains(QStringLiteral("*.qel")));
}

TEST_F(AppTest, ZuKurzeDateiUndDateiNurAusDemKopfWerdenAbgelehnt)
{
    ASSERT_TRUE(starten());
    datei_schreiben(verzeichnis / "sieben.qel", std::string(7, '\0'));
    datei_schreiben(verzeichnis / "acht.qel", std::string(8, '\0'));
    datei_schreiben(verzeichnis / "leer.qel", std::string(8, '\0') + "\r\n\r\n   \r\n");
    EXPECT_EQ(app->datei_oeffnen(pfad("sieben.qel")), nullptr);
    EXPECT_TRUE(fenster().empty());
    ASSERT_EQ(r.rec.ids(), std::vector<int>{txt::DATEI_ZU_KURZ});
    EXPECT_NE(r.rec.dialoge()[0].nachricht.text.find("sieben.qel"), std::string::npos);

    // The head and nothing of a tournament after it: no empty window that
    // only looks like a tournament, and no entry among the recent files.
    for (const char* name : {"acht.qel", "leer.qel"}) {
        EXPECT_EQ(app->datei_oeffnen(pfad(name)), nullptr) << name;
        EXPECT_EQ(r.rec.ids().back(), txt::KEINE_TURNIERDATEI) << name;
        EXPECT_NE(letzte_meldung(r.rec).find(std::string("'") + (verzeichnis / name).string() + "'"),
                  std::string::npos)
            << name;
    }
    EXPECT_TRUE(fenster().empty());
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_TRUE(app->letzte_dateien().isEmpty());

    EXPECT_EQ(app->datei_oeffnen(pfad("fehlt.qel")), nullptr);
    EXPECT_EQ(r.rec.ids().back(), txt::DATEI_NICHT_LESBAR);
}

TEST_F(AppTest, ZuGrosseUndFremdeDateienOeffnenKeinFenster)
{
    ASSERT_TRUE(starten());
    // Larger than any tournament can be (a sparse file: it takes no room).
    datei_schreiben(verzeichnis / "riesig.qel", "");
    fs::resize_file(verzeichnis / "riesig.qel", TURNIERDATEI_HOECHSTGROESSE + 1);
    EXPECT_EQ(app->datei_oeffnen(pfad("riesig.qel")), nullptr);
    EXPECT_NE(letzte_meldung(r.rec).find("'" + (verzeichnis / "riesig.qel").string() + "'"), std::string::npos);
    EXPECT_NE(letzte_meldung(r.rec).find("gr\xF6\xDF" "er als 128 MB"), std::string::npos);

    // A picture picked by mistake.
    datei_schreiben(verzeichnis / "bild.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01", 19));
    EXPECT_EQ(app->datei_oeffnen(pfad("bild.png")), nullptr);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::DATEI_ZU_GROSS, txt::KEINE_TURNIERDATEI}));
    EXPECT_TRUE(fenster().empty());

    // A device is no file to read: it is refused before a byte is read.
    if (fs::exists("/dev/zero")) {
        EXPECT_EQ(app->datei_oeffnen(QStringLiteral("/dev/zero")), nullptr);
        EXPECT_EQ(r.rec.ids().back(), txt::KEINE_TURNIERDATEI);
    }
    EXPECT_TRUE(fenster().empty());
    EXPECT_TRUE(app->dokumente().empty());
}

// A named pipe without a writer would block its reader for ever: it is
// refused at once, with the message that names the file.
TEST_F(AppTest, PipeOhneSchreiberKehrtSofortZurueck)
{
    ASSERT_TRUE(starten());
    const fs::path pipe = verzeichnis / "pipe.qel";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    // Should opening block on the pipe, a writer comes after a while and
    // goes again, so that the test fails instead of hanging.
    std::atomic<bool> fertig{false};
    std::thread retter([&] {
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fertig) {
            if (std::chrono::steady_clock::now() > frist) {
                const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    CTamberDoc* d = app->datei_oeffnen(pfad("pipe.qel"));
    fertig = true;
    retter.join();

    EXPECT_EQ(d, nullptr);
    ASSERT_FALSE(r.rec.ids().empty());
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KEINE_TURNIERDATEI});
    EXPECT_NE(letzte_meldung(r.rec).find("'" + pipe.string() + "'"), std::string::npos);
    EXPECT_TRUE(fenster().empty());
    EXPECT_TRUE(app->letzte_dateien().isEmpty());
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(AppTest, AbgeschnitteneDateiOeffnetMitWarnung)
{
    ASSERT_TRUE(starten());
    std::string bytes = datei_lesen(fs::path(fixture_schreiben(verzeichnis / "ganz.qel", "Cup").toStdString()));
    bytes.resize(bytes.size() / 2);
    datei_schreiben(verzeichnis / "halb.qel", bytes);
    CTamberDoc* d = app->datei_oeffnen(pfad("halb.qel"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::DATEI_UNVOLLSTAENDIG});
    EXPECT_EQ(d->GetTitle(), QStringLiteral("Cup"));
    EXPECT_FALSE(d->IsModified());
}

TEST_F(AppTest, GeoeffnetesDokumentSchliesstOhneFrage)
{
    ASSERT_TRUE(starten());
    ASSERT_NE(app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup")), nullptr);
    app->befehl(57602);
    ereignisse_abarbeiten();
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_TRUE(dd.d.fragen.empty());
    EXPECT_EQ(app->hauptfenster()->windowTitle(), QStringLiteral("Quarnel"));
}

TEST_F(AppTest, GeaendertesDokumentFragtVorDemSchliessen)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    d->get_turnier()->AnzFelder = 7;
    d->SetModifiedFlag();
    const std::string vorher = datei_lesen(verzeichnis / "cup.qel");

    // Cancel keeps it: through the command, the window's close button and Exit.
    dd.d.antworten = {Dialogdienste::Antwort::Abbrechen, Dialogdienste::Antwort::Abbrechen,
                      Dialogdienste::Antwort::Abbrechen};
    app->befehl(57602);
    fenster().front()->close();
    app->befehl(57665);
    ereignisse_abarbeiten();
    EXPECT_EQ(dd.d.fragen.size(), 3u);
    EXPECT_EQ(dd.d.fragen[0].id, txt::SPEICHERN_FRAGE);
    EXPECT_NE(dd.d.fragen[0].text.find("cup.qel"), std::string::npos);
    EXPECT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(fenster().size(), 1u);
    EXPECT_TRUE(app->hauptfenster()->isVisible());

    // No drops the changes.
    dd.d.antworten = {Dialogdienste::Antwort::Nein};
    app->befehl(57602);
    ereignisse_abarbeiten();
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_EQ(datei_lesen(verzeichnis / "cup.qel"), vorher);

    // Yes saves, then closes; so does Exit.
    d = app->datei_oeffnen(pfad("cup.qel"));
    d->get_turnier()->AnzFelder = 9;
    d->SetModifiedFlag();
    dd.d.antworten = {Dialogdienste::Antwort::Ja};
    app->befehl(57665);
    ereignisse_abarbeiten();
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_FALSE(app->hauptfenster()->isVisible());
    EXPECT_NE(datei_lesen(verzeichnis / "cup.qel"), vorher);
    EXPECT_TRUE(r.rec.aufrufe().empty());
}

TEST_F(AppTest, FehlgeschlagenesSpeichernMeldetUndBleibtGeaendert)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    d->SetModifiedFlag();
    dd.d.speichern = {pfad("gibt_es_nicht/cup.qel")};
    app->befehl(57604);
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(d->GetPathName(), pfad("cup.qel"));
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::DATEI_NICHT_GESPEICHERT});

    // A save question whose save fails keeps the document.
    dd.d.antworten = {Dialogdienste::Antwort::Ja};
    fs::remove(verzeichnis / "cup.qel");
    fs::create_directory(verzeichnis / "cup.qel");  // the path is now a folder
    app->befehl(57602);
    ereignisse_abarbeiten();
    EXPECT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(r.rec.ids().back(), txt::DATEI_NICHT_GESPEICHERT);
}

// A backup killed in its write left its temporary file beside the
// tournament; saving the tournament removes it, and nothing of a process
// that still runs.
TEST_F(AppTest, SpeichernRaeumtVerwaisteTemporaereDateienWeg)
{
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    const fs::path verwaist = verzeichnis / (".quarnel-" + std::to_string(kind) + "-0.tmp");
    const fs::path laufend = verzeichnis / (".quarnel-" + std::to_string(::getpid()) + "-77.tmp");
    datei_schreiben(verwaist, "halb");
    datei_schreiben(laufend, "halb");

    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(fs::exists(verwaist)) << "opening writes nothing";
    ASSERT_TRUE(d->OnSaveDocument(pfad("cup.qel")));
    EXPECT_FALSE(fs::exists(verwaist));
    EXPECT_TRUE(fs::exists(laufend));
}

TEST_F(AppTest, SpeicherfehlerNennenIhrenGrundAufDeutsch)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    fs::create_directory(verzeichnis / "ordner.qel");
    ASSERT_EQ(::mkfifo((verzeichnis / "pipe.qel").c_str(), 0644), 0);
    auto grund = [&](const QString& ziel) {
        EXPECT_FALSE(d->OnSaveDocument(ziel));
        const std::string text = letzte_meldung(r.rec);
        const auto a = text.find('(');
        const auto e = text.rfind(')');
        return a != std::string::npos && e != std::string::npos ? text.substr(a + 1, e - a - 1) : text;
    };
    EXPECT_EQ(grund(pfad("fehlt/cup.qel")), "der Ordner existiert nicht");
    EXPECT_EQ(grund(pfad("ordner.qel")), "an der Stelle der Datei steht ein Ordner");
    // /proc reports no free blocks, but that is not why no file can be made there.
    EXPECT_NE(grund(QStringLiteral("/proc/cup.qel")), "auf dem Datentr\xE4ger ist nicht genug Platz frei");
    // A pipe (or a device) is never replaced by a plain file.
    EXPECT_EQ(grund(pfad("pipe.qel")), "an der Stelle der Datei steht ein Ger\xE4t oder eine Pipe, keine "
                                       "gew\xF6hnliche Datei");
    EXPECT_TRUE(fs::is_fifo(verzeichnis / "pipe.qel"));
    if (::geteuid() != 0) {
        fs::create_directory(verzeichnis / "gesperrt");
        fs::permissions(verzeichnis / "gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(grund(pfad("gesperrt/cup.qel")), "die Berechtigung zum Schreiben fehlt");
    }

    KleinesDateisystem platte(128);
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    const QString ziel = QString::fromStdString((platte / "cup.qel").string());
    ASSERT_TRUE(d->OnSaveDocument(ziel));
    const std::string gespeichert = datei_lesen(platte / "cup.qel");
    platte.voll_machen();
    d->SetModifiedFlag();
    EXPECT_EQ(grund(ziel), "auf dem Datentr\xE4ger ist nicht genug Platz frei");
    ASSERT_TRUE(platte.schreibgeschuetzt());
    EXPECT_EQ(grund(ziel), "der Datentr\xE4ger ist schreibgesch\xFCtzt");
    EXPECT_EQ(datei_lesen(platte / "cup.qel"), gespeichert);
    EXPECT_TRUE(d->IsModified());
    for (const auto& aufruf : r.rec.dialoge()) EXPECT_EQ(aufruf.nachricht.text.find("rror"), std::string::npos);
}

// "Speichern unter" onto a link whose target is not there yet writes the
// target and keeps the link; a link into a folder that is missing (a stick
// not mounted) or a chain without an end is refused with its reason, the
// link kept.
TEST_F(AppTest, SpeichernUeberEinenLinkOhneZiel)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->OnSaveDocument(pfad("vergleich.qel")));
    fs::create_directory(verzeichnis / "sub");
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, target
        const char* ziel;                                          // written, or the reason it was not
        bool gespeichert;
    } const faelle[] = {
        {"l.qel", {{"l.qel", "ziel.qel"}}, "ziel.qel", true},
        {"k1.qel", {{"k1.qel", (verzeichnis / "k2.qel").string()}, {"k2.qel", "sub/k3.qel"}}, "sub/k3.qel", true},
        {"turnier.qel", {{"turnier.qel", "stick/turnier.qel"}}, "der Ordner existiert nicht", false},
        {"s1.qel", {{"s1.qel", "s2.qel"}, {"s2.qel", "s1.qel"}}, std::strerror(ELOOP), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& [name, ziel] : f.links) fs::create_symlink(ziel, verzeichnis / name);
        const std::size_t vorher = r.rec.ids().size();
        EXPECT_EQ(d->OnSaveDocument(pfad(f.name)), f.gespeichert);
        for (const auto& [name, ziel] : f.links) {
            EXPECT_TRUE(fs::is_symlink(verzeichnis / name)) << name;
            EXPECT_EQ(fs::read_symlink(verzeichnis / name).string(), ziel) << name;
        }
        if (f.gespeichert) {
            EXPECT_EQ(r.rec.ids().size(), vorher);
            EXPECT_EQ(datei_lesen(verzeichnis / f.ziel), datei_lesen(verzeichnis / "vergleich.qel"));
        } else {
            ASSERT_EQ(r.rec.ids().size(), vorher + 1);
            EXPECT_EQ(r.rec.ids().back(), txt::DATEI_NICHT_GESPEICHERT);
            EXPECT_NE(letzte_meldung(r.rec).find(std::string("(") + f.ziel + ")"), std::string::npos)
                << letzte_meldung(r.rec);
        }
    }
    EXPECT_FALSE(fs::exists(verzeichnis / "stick"));
}

// A tournament of several MB goes to disk in pieces while it is put
// together: the file is the same as written at once, and a disk that fills
// up after the first pieces fails the save and keeps the older file.
TEST_F(AppTest, GrossesTurnierStueckweiseGespeichert)
{
    const std::string bytes = grosse_turnierdatei();
    datei_schreiben(verzeichnis / "gross.qel", bytes);

    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(pfad("gross.qel"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->OnSaveDocument(pfad("kopie.qel")));
    EXPECT_EQ(datei_lesen(verzeichnis / "kopie.qel"), bytes);
    // Over the older copy, whose blocks are freed after the save returns:
    // the new copy is whole at once, and the older one's handle is let go.
    ASSERT_TRUE(d->OnSaveDocument(pfad("kopie.qel")));
    EXPECT_EQ(datei_lesen(verzeichnis / "kopie.qel"), bytes);
    const auto offene_alte_kopien = [] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code fehler;
            const std::string ziel = std::filesystem::read_symlink(e.path(), fehler).string();
            if (ziel.find("kopie.qel") != std::string::npos && ziel.find("(deleted)") != std::string::npos) ++n;
        }
        return n;
    };
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (offene_alte_kopien() > 0 && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(offene_alte_kopien(), 0);

    KleinesDateisystem platte(2048);
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    const QString alt = fixture_schreiben(platte / "cup.qel", "Cup");
    const std::string alte_bytes = datei_lesen(platte / "cup.qel");
    ASSERT_FALSE(alte_bytes.empty());
    EXPECT_FALSE(d->OnSaveDocument(alt));
    const std::string text = letzte_meldung(r.rec);
    EXPECT_NE(text.find("auf dem Datentr\xE4ger ist nicht genug Platz frei"), std::string::npos) << text;
    EXPECT_EQ(datei_lesen(platte / "cup.qel"), alte_bytes);
}

// Saved again and again (Ctrl+S held) on a disk that holds two copies of
// the file but not three: each save finds the room of the file the one
// before replaced, even while that file's release is still pending.
TEST_F(AppTest, SpeichernHintereinanderAufKnapperPlatte)
{
    const std::string bytes = grosse_turnierdatei();
    KleinesDateisystem platte(static_cast<int>(bytes.size() * 5 / 2 / 1024));
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    datei_schreiben(platte / "gross.qel", bytes);
    ASSERT_TRUE(starten());
    const QString pfad = QString::fromStdString((platte / "gross.qel").string());
    CTamberDoc* d = app->datei_oeffnen(pfad);
    ASSERT_NE(d, nullptr);
    const FreigabenAnhalten anhalten;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(d->OnSaveDocument(pfad)) << i << " " << letzte_meldung(r.rec);
    EXPECT_EQ(datei_lesen(platte / "gross.qel"), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(platte.pfad()), fs::directory_iterator()), 1);
}

TEST_F(AppTest, NeuesFensterUndLetztesFensterSchliesstDasDokument)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    app->befehl(57648);
    ASSERT_EQ(fenster().size(), 2u);
    EXPECT_EQ(d->views().size(), 2u);
    EXPECT_EQ(fenster()[0]->windowTitle(), QStringLiteral("Cup:1"));
    EXPECT_EQ(fenster()[1]->windowTitle(), QStringLiteral("Cup:2"));

    d->SetModifiedFlag();
    fenster()[0]->close();  // not the last: no question
    ereignisse_abarbeiten();
    EXPECT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(fenster().front()->windowTitle(), QStringLiteral("Cup"));
    EXPECT_TRUE(dd.d.fragen.empty());

    dd.d.antworten = {Dialogdienste::Antwort::Nein};
    fenster()[0]->close();
    ereignisse_abarbeiten();
    EXPECT_TRUE(app->dokumente().empty());
    EXPECT_EQ(dd.d.fragen.size(), 1u);
    EXPECT_EQ(app->hauptfenster()->windowTitle(), QStringLiteral("Quarnel"));
}

TEST_F(AppTest, EineSchonOffeneDateiWirdNurAktiviert)
{
    ASSERT_TRUE(starten());
    const QString cup = fixture_schreiben(verzeichnis / "cup.qel", "Cup");
    CTamberDoc* d = app->datei_oeffnen(cup);
    ASSERT_NE(app->datei_oeffnen(fixture_schreiben(verzeichnis / "pokal.qel", "Pokal")), nullptr);
    EXPECT_EQ(app->aktives_dokument()->GetTitle(), QStringLiteral("Pokal"));
    EXPECT_EQ(app->datei_oeffnen(pfad("./cup.qel")), d);
    EXPECT_EQ(app->dokumente().size(), 2u);
    EXPECT_EQ(app->aktives_dokument(), d);
}

// File/Open, the recent files, a drop and the command line end in the same
// opening: the same document, the same refusal of a file too short.
TEST_F(AppTest, AlleWegeOeffnenGleich)
{
    const QString cup = fixture_schreiben(verzeichnis / "cup.qel", "Cup");
    datei_schreiben(verzeichnis / "kurz.qel", "1234567");
    ASSERT_TRUE(starten({cup}));
    ASSERT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(app->letzte_dateien(), QStringList{cup});
    EXPECT_FALSE(app->dokumente().front()->IsModified());
    app->befehl(57602);
    ereignisse_abarbeiten();

    const auto ablegen = [&](const QString& pfad) {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(pfad)});
        // As the desktop delivers it: the drag enters the window, then drops.
        QDragEnterEvent hinein(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(app->hauptfenster(), &hinein);
        EXPECT_TRUE(hinein.isAccepted());
        QDropEvent e(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(app->hauptfenster(), &e);
        delete mime;
    };

    // File/Open.
    dd.d.oeffnen = {cup, pfad("kurz.qel"), QString()};
    app->befehl(57601);
    ASSERT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(app->dokumente().front()->GetPathName(), cup);
    app->befehl(57601);
    app->befehl(57601);  // cancelled: nothing
    EXPECT_TRUE(dd.d.filter.front().contains(QStringLiteral("Dateityp Quarnel (*.qel)")));
    // The recent file.
    app->befehl(57602);
    ereignisse_abarbeiten();
    app->befehl(57616);
    ASSERT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(app->dokumente().front()->GetPathName(), cup);
    app->befehl(57602);
    ereignisse_abarbeiten();
    // A drop.
    ablegen(cup);
    ASSERT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(app->dokumente().front()->GetPathName(), cup);
    EXPECT_FALSE(app->dokumente().front()->IsModified());
    ablegen(pfad("kurz.qel"));
    EXPECT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::DATEI_ZU_KURZ, txt::DATEI_ZU_KURZ}));
}

TEST_F(AppTest, LetzteDateienHaltenVierUndVerlierenEineUnlesbare)
{
    ASSERT_TRUE(starten());
    for (const char* name : {"a", "b", "c", "d", "e"})
        ASSERT_NE(app->datei_oeffnen(fixture_schreiben(verzeichnis / (std::string(name) + ".qel"), name)), nullptr);
    EXPECT_EQ(app->letzte_dateien(),
              (QStringList{pfad("e.qel"), pfad("d.qel"), pfad("c.qel"), pfad("b.qel")}));
    CMainFrame* f = app->hauptfenster();
    EXPECT_EQ(f->aktion(57616)->text(), QStringLiteral("&1 ") + pfad("e.qel"));
    EXPECT_TRUE(f->aktion(57619)->isEnabled());

    while (!app->dokumente().empty()) {
        app->befehl(57602);
        ereignisse_abarbeiten();
    }
    fs::remove(verzeichnis / "c.qel");
    app->befehl(57618);  // c.qel is gone
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::DATEI_NICHT_LESBAR});
    EXPECT_EQ(app->letzte_dateien(), (QStringList{pfad("e.qel"), pfad("d.qel"), pfad("b.qel")}));
    EXPECT_FALSE(f->aktion(57619)->isVisible());
}

// Saved under a path through a linked folder, the file is still the one the
// document holds: opening it by its real path only activates the document,
// rather than opening it a second time, where saving one copy would undo the
// other's changes.
TEST_F(AppTest, GespeichertUeberEinenLinkWirdDieDateiNichtZweimalGeoeffnet)
{
    ASSERT_TRUE(starten());
    fs::create_directory(verzeichnis / "echt");
    fs::create_directory_symlink(verzeichnis / "echt", verzeichnis / "link");
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    dd.d.speichern = {pfad("link/neu.qel")};
    app->befehl(57604);
    ASSERT_TRUE(fs::exists(verzeichnis / "echt" / "neu.qel"));
    EXPECT_EQ(app->datei_oeffnen(pfad("echt/neu.qel")), d);
    EXPECT_EQ(app->dokumente().size(), 1u);
    EXPECT_EQ(app->letzte_dateien().join(QLatin1Char('|')).toStdString(),
              (pfad("echt/neu.qel") + QLatin1Char('|') + pfad("cup.qel")).toStdString());
}

// A "&" in a recent file's path is shown as itself, not as the mark of the
// next letter's shortcut.
TEST_F(AppTest, LetzteDateiMitKaufmannsUndZeigtIhrenPfad)
{
    ASSERT_TRUE(starten());
    fs::create_directory(verzeichnis / "A&B");
    ASSERT_NE(app->datei_oeffnen(fixture_schreiben(verzeichnis / "A&B" / "cup.qel", "Cup")), nullptr);
    QString erwartet = pfad("A&B/cup.qel");
    erwartet.replace(QStringLiteral("&"), QStringLiteral("&&"));
    EXPECT_EQ(app->hauptfenster()->aktion(57616)->text().toStdString(), (QStringLiteral("&1 ") + erwartet).toStdString());
}

TEST_F(AppTest, JedeAnsichtErfaehrtWasSichGeaendertHat)
{
    ASSERT_TRUE(starten());
    CTamberDoc* d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    ASSERT_NE(d, nullptr);
    app->befehl(cmd::NEUES_FENSTER);
    ASSERT_EQ(d->views().size(), 2u);

    // A new title repaints; the layout still holds.
    d->UpdateAllViews(Aenderung::Titel);
    for (CTamberView* v : d->views()) {
        EXPECT_EQ(v->ausstehende_aenderungen(), Aenderungen(Aenderung::Titel));
        EXPECT_FALSE(v->layout_veraltet());
    }
    // Schedule, results and presentation each call for a new layout.
    for (Aenderung a : {Aenderung::Spielplan, Aenderung::Ergebnisse, Aenderung::Darstellung}) {
        CTamberView* v = app->fenster_anlegen(d)->view();
        d->UpdateAllViews(a);
        EXPECT_EQ(v->ausstehende_aenderungen(), Aenderungen(a));
        EXPECT_TRUE(v->layout_veraltet());
    }
    EXPECT_TRUE(d->views().front()->ausstehende_aenderungen().testFlags(Aenderung::Titel | LAYOUT_AENDERUNGEN));
}
