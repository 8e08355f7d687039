// The settings files at start-up and the recent-file list: a named pipe or a
// device in a settings file's place neither stops the program nor is ever
// written onto; the list then lives in memory for the session.

#include "app/anwendung.h"
#include "app/app_test_hilfen.h"
#include "app/einstellungsordner.h"
#include "app/konfigurationsordner.h"
#include "app/letzte_dateien.h"
#include "model/font_parameter.h"
#include "model/prog_parameter.h"
#include "support/pipe_frist.h"
#include "support/rueckfragen_recorder.h"
#include "support/temp_verzeichnis.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

fs::path pfad_von(const QString& p) { return fs::path(QFile::encodeName(p).toStdString()); }

bool ist_pipe(const fs::path& p)
{
    std::error_code ec;
    return fs::is_fifo(p, ec);
}

// The program started in a working folder of its own, with its settings in a
// configuration folder of its own (XDG_CONFIG_HOME), the toolkit's settings
// file of the recent files included.
class Einstellungsdateien : public ::testing::Test {
protected:
    TempVerzeichnis verzeichnis;
    KonfigurationsordnerScope konfiguration{verzeichnis.pfad()};
    RecorderScope r;
    const fs::path ordner = konfiguration.ordner();
    const fs::path qt_datei = pfad_von(qt_einstellungsdatei());
    const fs::path pipe = verzeichnis / "pipe";

    void SetUp() override
    {
        fs::create_directories(ordner);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    }

    // A tournament file to open; its full path.
    QString turnier(const std::string& name)
    {
        return fixture_schreiben(verzeichnis / (name + ".qel"), name);
    }
};

} // namespace

// The toolkit's own settings object of the program names the file the
// recent files are kept in.
TEST_F(Einstellungsdateien, DateiDerLetztenDateienIstDieDesToolkits)
{
    EXPECT_EQ(qt_datei, verzeichnis / "config" / "Quarnel" / "Quarnel.conf");
    EXPECT_EQ(QSettings().fileName(), qt_einstellungsdatei());
}

// A pipe, or a link to one, as each settings file the start reads: the
// program starts at once with the defaults, and the pipe stays a pipe; a
// file opened afterwards is still offered as a recent file, for the session.
TEST_F(Einstellungsdateien, PipeAlsEinstellungsdateiHaeltDenStartNichtAuf)
{
    const fs::path dateien[] = {ordner / "kq_settings.txt", ordner / "kq_prog_par.txt", qt_datei};
    for (const fs::path& datei : dateien) {
        for (const bool als_link : {false, true}) {
            SCOPED_TRACE(datei.filename().string() + (als_link ? ", link to a pipe" : ", pipe"));
            fs::remove(datei);
            if (als_link)
                fs::create_symlink(pipe, datei);
            else
                ASSERT_EQ(::mkfifo(datei.c_str(), 0644), 0);
            const QString cup = turnier("cup");
            globale_fontparameter().Size0 = 1;
            globale_progparameter().Flags = 7;
            std::unique_ptr<CTamberApp> app;
            EXPECT_TRUE(ohne_pipe_zu_blockieren(als_link ? pipe : datei, [&] {
                app = std::make_unique<CTamberApp>();
                ASSERT_TRUE(app->InitInstance({}));
                app->datei_oeffnen(cup);
            }));
            EXPECT_EQ(globale_fontparameter().Size0, 8);
            EXPECT_EQ(globale_progparameter().Flags, 0u);
            EXPECT_EQ(app->letzte_dateien(), QStringList{cup});
            app.reset();
            EXPECT_TRUE(ist_pipe(datei));
            EXPECT_EQ(fs::is_symlink(datei), als_link);
            EXPECT_TRUE(ist_pipe(pipe));
            EXPECT_TRUE(r.rec.aufrufe().empty());
            fs::remove(datei);
        }
    }
}

// The list's file replaced while the program runs: by a link to a pipe, a
// pipe, or a pipe where the toolkit keeps the lock of its save. The next
// file opened is neither waited for nor written onto anything but a regular
// file; the pipe stays a pipe, and the list is kept in memory from then on,
// even once a regular file is back.
TEST_F(Einstellungsdateien, LetzteDateienNieAufEinePipe)
{
    const std::pair<const char*, std::function<fs::path()>> faelle[] = {
        {"link to a pipe",
         [&] {
             fs::remove(qt_datei);
             fs::create_symlink(pipe, qt_datei);
             return pipe;
         }},
        {"pipe",
         [&] {
             fs::remove(qt_datei);
             EXPECT_EQ(::mkfifo(qt_datei.c_str(), 0644), 0);
             return qt_datei;
         }},
        {"pipe as the lock",
         [&] {
             const fs::path sperre = qt_datei.string() + ".lock";
             EXPECT_EQ(::mkfifo(sperre.c_str(), 0644), 0);
             // Old enough for the toolkit to take it for a stale lock once
             // it has read it, so that it does not wait for it for ever.
             fs::last_write_time(sperre, fs::file_time_type::clock::now() - std::chrono::hours(1));
             return sperre;
         }},
    };
    const QString a = turnier("a");
    const QString b = turnier("b");
    const QString c = turnier("c");
    for (const auto& [art, ersetzen] : faelle) {
        SCOPED_TRACE(art);
        fs::remove_all(qt_datei.parent_path());
        CTamberApp app;
        ASSERT_TRUE(app.InitInstance({}));
        ASSERT_TRUE(app.datei_oeffnen(a));
        // Saved in the file while it is a regular one, and read back from it.
        ASSERT_TRUE(fs::is_regular_file(qt_datei));
        EXPECT_EQ(LetzteDateien().liste(), QStringList{a});

        const fs::path wartet = ersetzen();
        const std::string vorher = fs::is_regular_file(qt_datei) ? datei_lesen(qt_datei) : std::string();
        EXPECT_TRUE(ohne_pipe_zu_blockieren(wartet, [&] { app.datei_oeffnen(b); }));
        EXPECT_TRUE(ist_pipe(wartet));
        EXPECT_EQ(app.letzte_dateien(), (QStringList{b, a}));
        if (!vorher.empty()) {
            EXPECT_EQ(datei_lesen(qt_datei), vorher);
        }

        // A regular file back in its place is not written this session.
        fs::remove(wartet);
        fs::remove(qt_datei);
        datei_schreiben(qt_datei, "[General]\n");
        EXPECT_TRUE(app.datei_oeffnen(c));
        EXPECT_EQ(app.letzte_dateien(), (QStringList{c, b, a}));
        EXPECT_EQ(datei_lesen(qt_datei), "[General]\n");
        EXPECT_TRUE(r.rec.aufrufe().empty());
        fs::remove(qt_datei);
        if (wartet != pipe) continue;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    }
}

// A link to nothing where the toolkit keeps the lock of its save: it could
// neither make its lock there nor read it, and would wait for ever. The list
// lives in memory instead and the link stays.
TEST_F(Einstellungsdateien, LinkInsLeereAlsSperreHaeltNichtAuf)
{
    const fs::path sperre = qt_datei.string() + ".lock";
    const QString a = turnier("a");
    const QString b = turnier("b");
    CTamberApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_TRUE(app.datei_oeffnen(a));
    ASSERT_TRUE(fs::is_regular_file(qt_datei));
    const std::string vorher = datei_lesen(qt_datei);
    fs::create_symlink(verzeichnis / "nirgends", sperre);

    // Should the open still wait after the deadline, the link goes, so that
    // the test fails instead of hanging.
    std::atomic<bool> fertig{false};
    std::atomic<bool> geholfen{false};
    std::thread retter([&] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fertig) {
            if (!geholfen && std::chrono::steady_clock::now() > ende) {
                std::error_code ec;
                fs::remove(sperre, ec);
                geholfen = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_TRUE(app.datei_oeffnen(b));
    fertig = true;
    retter.join();
    EXPECT_FALSE(geholfen);
    EXPECT_TRUE(fs::is_symlink(sperre));
    EXPECT_EQ(app.letzte_dateien(), (QStringList{b, a}));
    EXPECT_EQ(datei_lesen(qt_datei), vorher);
    EXPECT_TRUE(r.rec.aufrufe().empty());
}

// A link to nothing as the list's file: the list is written through it, the
// toolkit making its target a regular file, and the link stays.
TEST_F(Einstellungsdateien, LinkInsLeereWirdDurchschrieben)
{
    const fs::path ziel = verzeichnis / "ziel.conf";
    fs::create_directories(qt_datei.parent_path());
    fs::create_symlink(ziel, qt_datei);
    const QString a = turnier("a");
    {
        CTamberApp app;
        ASSERT_TRUE(app.InitInstance({}));
        ASSERT_TRUE(app.datei_oeffnen(a));
    }
    EXPECT_TRUE(fs::is_symlink(qt_datei));
    EXPECT_TRUE(fs::is_regular_file(ziel));
    EXPECT_EQ(LetzteDateien().liste(), QStringList{a});
}
