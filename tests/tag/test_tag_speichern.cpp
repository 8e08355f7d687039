// The program killed while it saves: the file on disk is always a whole
// tournament, the one before the save or the one saved, never a part.

#include "ablauf/turnier_anlegen.h"
#include "app/app_test_hilfen.h"
#include "app/dokument.h"
#include "model/fehler.h"
#include "model/turnier.h"
#include "support/rueckfragen_recorder.h"
#include "support/temp_verzeichnis.h"
#include "support/unbenannte_dateien.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A tournament large enough that a save takes a while: 96 teams on 8 courts.
std::string grosses_turnier()
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 96;
    t->AnzFelder = 8;
    std::string("Grosses Turnier").copy(t->Turniername.data(), t->Turniername.size() - 1);
    for (int i = 0; i < 96; ++i) t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
    EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    return turnierdatei_bytes(*t);
}

} // namespace

TEST(Speichern, AbgebrochenesSpeichernLaesstEineGanzeDatei)
{
    TempVerzeichnis verzeichnis;
    const auto datei = verzeichnis / "gross.qel";
    {
        RecorderScope r;
        std::ofstream(datei, std::ios::binary) << grosses_turnier();
    }
    const auto groesse = std::filesystem::file_size(datei);
    ASSERT_GT(groesse, 100000u);

    // Every child is started at once and waits until it is told to go, so
    // that their starts overlap instead of adding up; each opens the file
    // only when it goes, as the previous kill left it.
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (int i = 0; i < 10; ++i) {
        auto kind = std::make_unique<QProcess>();
        kind->start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--speicherkind"), QString::fromStdString(datei.string())});
        kinder.push_back(std::move(kind));
    }
    const auto starten = [](QProcess& kind) {
        if (!kind.waitForStarted(10000)) return false;
        kind.write("los\n");
        return kind.waitForBytesWritten(10000);
    };
    // Reads the child's lines up to the first that begins so.
    const auto warten = [](QProcess& kind, const char* zeile) {
        while (kind.state() == QProcess::Running) {
            if (!kind.canReadLine() && !kind.waitForReadyRead(30000)) return false;
            while (kind.canReadLine())
                if (kind.readLine().startsWith(zeile)) return true;
        }
        return false;
    };
    // How long one save takes in the child, measured on its first one; the
    // kills then land at points spread over a save.
    std::chrono::steady_clock::duration dauer{};
    {
        QProcess& kind = *kinder[0];
        ASSERT_TRUE(starten(kind));
        ASSERT_TRUE(warten(kind, "speichere"));
        const auto anfang = std::chrono::steady_clock::now();
        ASSERT_TRUE(warten(kind, "gespeichert"));
        dauer = std::chrono::steady_clock::now() - anfang;
        kind.kill();
        kind.waitForFinished(10000);
    }

    // Copies the killed saves left, counted before the next save's cleanup.
    int kopien = 0;
    const auto kopien_zaehlen = [&] {
        for (const auto& e : std::filesystem::directory_iterator(verzeichnis.pfad()))
            if (e.path().filename().string().starts_with(".quarnel-")) ++kopien;
    };
    for (int zehntel = 1; zehntel <= 9; ++zehntel) {
        SCOPED_TRACE(zehntel);
        QProcess& kind = *kinder[static_cast<std::size_t>(zehntel)];
        ASSERT_TRUE(starten(kind));
        ASSERT_TRUE(warten(kind, "speichere 2"));
        std::this_thread::sleep_for(dauer * zehntel / 10);
        kind.kill();
        ASSERT_TRUE(kind.waitForFinished(10000));
        EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);
        kopien_zaehlen();

        // A whole tournament, opened without a word: the one before or one saved.
        RecorderScope r;
        CTamberDoc d;
        ASSERT_TRUE(d.OnOpenDocument(QString::fromStdString(datei.string())));
        EXPECT_TRUE(r.rec.ids().empty());
        EXPECT_EQ(d.get_turnier()->AnzTeams, 96);
        const std::string erster(d.get_turnier()->teams[0].get_name());
        EXPECT_TRUE(erster == "Team 1" || erster.starts_with("Runde ")) << erster;
        EXPECT_EQ(d.get_turnier()->teams[95].get_name(), "Team 96");
    }

    // A kill leaves a copy only in the moment between naming the complete
    // copy and the rename, not while it is written (where the file system
    // keeps files without a name).
    if (unbenannte_dateien_moeglich(verzeichnis.pfad())) {
        EXPECT_LE(kopien, 1);
    }

    // What the killed saves left beside the file is at most a temporary
    // file of a process that is gone, and the next save removes it.
    std::vector<std::string> uebrig;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis.pfad()))
        if (e.path().filename() != "gross.qel") uebrig.push_back(e.path().filename().string());
    for (const std::string& name : uebrig) EXPECT_TRUE(name.starts_with(".quarnel-")) << name;
    {
        RecorderScope r;
        CTamberDoc d;
        ASSERT_TRUE(d.OnOpenDocument(QString::fromStdString(datei.string())));
        ASSERT_TRUE(d.OnSaveDocument(QString::fromStdString(datei.string())));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(verzeichnis.pfad()),
                            std::filesystem::directory_iterator()),
              1);
}
