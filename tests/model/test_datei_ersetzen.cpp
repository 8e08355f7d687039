// Rewriting a file through a temporary file beside it, and the German reason
// a write failed.

#include "model/datei_ersetzen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "support/freigaben_anhalten.h"
#include "support/kleines_dateisystem.h"
#include "support/pipe_frist.h"
#include "support/temp_verzeichnis.h"
#include "support/unbenannte_dateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Files the rewrite left behind in the folder, besides the ones named.
int fremde_dateien(const fs::path& ordner, std::initializer_list<std::string> erwartet)
{
    int n = 0;
    for (const auto& e : fs::directory_iterator(ordner)) {
        const std::string name = e.path().filename().string();
        if (std::find(erwartet.begin(), erwartet.end(), name) == erwartet.end()) ++n;
    }
    return n;
}

bool zeichengeraet(const char* pfad)
{
    struct stat st {};
    return ::lstat(pfad, &st) == 0 && S_ISCHR(st.st_mode);
}

} // namespace

TEST(Dateiersatz, ErsetztGanzUndBehaeltRechteUndLink)
{
    TempVerzeichnis tmp;
    EXPECT_EQ(datei_ersetzen("neu.txt", "eins"), 0);  // a relative name: the current folder
    EXPECT_EQ(datei_lesen(tmp / "neu.txt"), "eins");

    datei_schreiben(tmp / "alt.txt", std::string(5000, 'a'));
    fs::permissions(tmp / "alt.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(datei_ersetzen(tmp / "alt.txt", "kurz"), 0);
    EXPECT_EQ(datei_lesen(tmp / "alt.txt"), "kurz");
    EXPECT_EQ(fs::status(tmp / "alt.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Through a link the target is replaced and the link stays one.
    fs::create_directory(tmp / "echt");
    datei_schreiben(tmp / "echt" / "ziel.txt", "vorher");
    fs::create_symlink(tmp / "echt" / "ziel.txt", tmp / "link.txt");
    EXPECT_EQ(datei_ersetzen(tmp / "link.txt", "nachher"), 0);
    EXPECT_TRUE(fs::is_symlink(tmp / "link.txt"));
    EXPECT_EQ(datei_lesen(tmp / "echt" / "ziel.txt"), "nachher");

    // Given up before the end: the old file stays and nothing is left over.
    {
        Dateiersatz d(tmp / "alt.txt");
        ASSERT_NE(d.datei(), nullptr);
        EXPECT_TRUE(d.schreiben("halb"));
    }
    EXPECT_EQ(datei_lesen(tmp / "alt.txt"), "kurz");
    EXPECT_EQ(fremde_dateien(tmp.pfad(), {"neu.txt", "alt.txt", "echt", "link.txt"}), 0);
    EXPECT_EQ(fremde_dateien(tmp / "echt", {"ziel.txt"}), 0);
}

TEST(Dateiersatz, VolleUndSchreibgeschuetztePlatteLassenDieAlteDatei)
{
    KleinesDateisystem fs_klein(64);
    if (!fs_klein.bereit()) GTEST_SKIP() << fs_klein.grund();
    const std::string alt(10000, 'a');
    ASSERT_EQ(datei_ersetzen(fs_klein / "alt.txt", alt), 0);
    fs_klein.voll_machen();

    const int err = datei_ersetzen(fs_klein / "alt.txt", std::string(20000, 'b'));
    EXPECT_EQ(err, ENOSPC);
    EXPECT_EQ(datei_lesen(fs_klein / "alt.txt"), alt);
    EXPECT_EQ(fremde_dateien(fs_klein.pfad(), {"alt.txt", ".fueller"}), 0);
    EXPECT_EQ(schreibfehler_grund(fs_klein / "alt.txt", err), "auf dem Datentr\xE4ger ist nicht genug Platz frei");

    ASSERT_TRUE(fs_klein.schreibgeschuetzt());
    EXPECT_EQ(datei_ersetzen(fs_klein / "alt.txt", "b"), EROFS);
    EXPECT_EQ(datei_ersetzen(fs_klein / "neu.txt", "b"), EROFS);
    EXPECT_EQ(datei_lesen(fs_klein / "alt.txt"), alt);
    // Known from the file system, whatever errno a later step left.
    EXPECT_EQ(schreibfehler_text_id(fs_klein / "alt.txt", 0), txt::GRUND_SCHREIBGESCHUETZT);
}

TEST(Dateiersatz, GeraeteUndPipesWerdenAbgelehnt)
{
    // A pipe without a reader would hold a writer for ever; refused before
    // anything is opened, and it stays a pipe.
    TempVerzeichnis tmp;
    ASSERT_EQ(::mkfifo((tmp / "pipe").c_str(), 0644), 0);
    int err = 0;
    EXPECT_TRUE(ohne_pipe_zu_blockieren(tmp / "pipe", [&] { err = datei_ersetzen(tmp / "pipe", "x"); }));
    EXPECT_EQ(err, EINVAL);
    EXPECT_TRUE(fs::is_fifo(tmp / "pipe"));
    EXPECT_EQ(schreibfehler_text_id(tmp / "pipe", err), txt::GRUND_KEINE_GEWOEHNLICHE_DATEI);

    // A device is never replaced by a plain file, nor written: null and
    // full stay devices. (Twins of the machine's devices: a rewrite gone
    // wrong must not take /dev/full with it.)
    if (!geraet_nachbilden("/dev/null", tmp / "null") || !geraet_nachbilden("/dev/full", tmp / "full"))
        GTEST_SKIP() << "no device nodes can be made here";
    fs::create_symlink(tmp / "full", tmp / "link");
    EXPECT_EQ(datei_ersetzen(tmp / "null", "x"), EINVAL);
    EXPECT_EQ(datei_ersetzen(tmp / "link", "x"), EINVAL);
    EXPECT_TRUE(zeichengeraet((tmp / "null").c_str()));
    EXPECT_TRUE(zeichengeraet((tmp / "full").c_str()));
    EXPECT_TRUE(fs::is_symlink(tmp / "link"));
    EXPECT_EQ(schreibfehler_text_id(tmp / "link", EINVAL), txt::GRUND_KEINE_GEWOEHNLICHE_DATEI);
    EXPECT_EQ(fremde_dateien(tmp.pfad(), {"pipe", "null", "full", "link"}), 0);
}

// A replace right after one that let go of a large older file finds the
// room that file took, even while its release is still pending: on a disk
// that holds two copies but not three, one replace after the other.
TEST(Dateiersatz, ZweiMalHintereinanderAufKnapperPlatte)
{
    KleinesDateisystem platte(3072);
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    const FreigabenAnhalten anhalten;
    const std::string bytes(1280 * 1024, 'q');
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(datei_ersetzen(platte / "gross.qel", bytes), 0);
        EXPECT_EQ(fs::file_size(platte / "gross.qel"), bytes.size());
    }
    EXPECT_EQ(fremde_dateien(platte.pfad(), {"gross.qel"}), 0);
}

TEST(Dateiersatz, OrdnerFehltOderStehtAnDerStelle)
{
    TempVerzeichnis tmp;
    fs::create_directory(tmp / "ordner");
    EXPECT_EQ(datei_ersetzen(tmp / "ordner", "x"), EISDIR);
    EXPECT_TRUE(fs::is_directory(tmp / "ordner"));
    EXPECT_EQ(datei_ersetzen(tmp / "fehlt" / "a.txt", "x"), ENOENT);
    EXPECT_EQ(fremde_dateien(tmp.pfad(), {"ordner"}), 0);
}

TEST(Dateiersatz, OhneSchreibrecht)
{
    TempVerzeichnis tmp;
    fs::create_directory(tmp / "gesperrt");
    datei_schreiben(tmp / "gesperrt" / "a.txt", "alt");
    datei_schreiben(tmp / "b.txt", "alt");
    fs::permissions(tmp / "gesperrt", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(tmp / "b.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(tmp.pfad(), fs::perms::all);
    const fs::path a = tmp / "gesperrt" / "a.txt";
    const fs::path b = tmp / "b.txt";
    const fs::path c = tmp / "gesperrt" / "neu.txt";
    const fs::path pipe = tmp / "gesperrt" / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    // Root may write everywhere: the test runs as another user then.
    const int ergebnis = als_anderer_nutzer([&] {
        int fehler = 0;
        if (datei_ersetzen(a, "neu") != EACCES) fehler |= 1;
        if (schreibfehler_text_id(a, 0) != txt::GRUND_KEINE_BERECHTIGUNG) fehler |= 2;
        // A write-protected file in a folder open to all stays as it is.
        if (datei_ersetzen(b, "neu") != EACCES) fehler |= 4;
        if (schreibfehler_text_id(b, 0) != txt::GRUND_KEINE_BERECHTIGUNG) fehler |= 8;
        // No new file in a folder the user may not write to.
        if (datei_ersetzen(c, "neu") != EACCES) fehler |= 16;
        if (schreibfehler_text_id(c, 0) != txt::GRUND_KEINE_BERECHTIGUNG) fehler |= 32;
        // A pipe is refused for what it is, not for the folder's rights.
        if (datei_ersetzen(pipe, "neu") != EINVAL) fehler |= 64;
        if (schreibfehler_text_id(pipe, EINVAL) != txt::GRUND_KEINE_GEWOEHNLICHE_DATEI) fehler |= 128;
        return fehler;
    });
    if (ergebnis < 0) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(datei_lesen(a), "alt");
    EXPECT_EQ(datei_lesen(b), "alt");
    EXPECT_FALSE(fs::exists(c));
    EXPECT_EQ(fremde_dateien(tmp / "gesperrt", {"a.txt", "pipe.txt"}), 0);
}

TEST(Schreibfehler, GruendeSindDeutsch)
{
    TempVerzeichnis tmp;
    fs::create_directory(tmp / "ordner");
    // What the file system shows comes first.
    EXPECT_EQ(schreibfehler_text_id(tmp / "ordner", ENOSPC), txt::GRUND_ORDNER_STATT_DATEI);
    EXPECT_EQ(schreibfehler_text_id(tmp / "fehlt" / "a.qel", 0), txt::GRUND_ORDNER_FEHLT);

    // Then the error number.
    struct Fall {
        int err;
        int id;
    } faelle[] = {
        {ENOSPC, txt::GRUND_KEIN_PLATZ},           {EDQUOT, txt::GRUND_KEIN_PLATZ},
        {EACCES, txt::GRUND_KEINE_BERECHTIGUNG},   {EPERM, txt::GRUND_KEINE_BERECHTIGUNG},
        {EROFS, txt::GRUND_SCHREIBGESCHUETZT},     {EISDIR, txt::GRUND_ORDNER_STATT_DATEI},
        {ENAMETOOLONG, txt::GRUND_NAME_ZU_LANG},   {EIO, txt::GRUND_EIN_AUSGABE},
        {0, 0},                                    {EXDEV, 0},
        // The folder is there: not "it does not exist".
        {ENOENT, 0},                               {ENOTDIR, 0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(schreibfehler_text_id(tmp / "a.qel", f.err), f.id) << f.err;

    // A folder with less room than the file needs is full, but only for a
    // failure that was about room or gave no reason: another cause the
    // system named stands.
    for (const Fall& f : faelle) {
        const bool um_platz = f.err == 0 || f.err == ENOSPC || f.err == EDQUOT;
        EXPECT_EQ(schreibfehler_text_id(tmp / "a.qel", f.err, UINTMAX_MAX), um_platz ? txt::GRUND_KEIN_PLATZ : f.id)
            << f.err;
    }
    // /proc reports no free blocks at all; a file cannot be made there.
    const int proc = datei_ersetzen("/proc/quarnel.qel", std::string(100, 'x'));
    EXPECT_NE(proc, 0);
    EXPECT_NE(schreibfehler_text_id("/proc/quarnel.qel", proc, 100), txt::GRUND_KEIN_PLATZ) << proc;

    // The texts: ours, the system's only where none of ours fits, never a
    // number the system has no word for.
    EXPECT_EQ(schreibfehler_grund(tmp / "a.qel", EACCES), "die Berechtigung zum Schreiben fehlt");
    EXPECT_EQ(schreibfehler_grund(tmp / "a.qel", EXDEV), std::string(std::strerror(EXDEV)));
    EXPECT_EQ(schreibfehler_grund(tmp / "a.qel", 0), "das Schreiben ist fehlgeschlagen");
    EXPECT_EQ(schreibfehler_grund(tmp / "a.qel", 99999), "das Schreiben ist fehlgeschlagen");
    EXPECT_EQ(meldungstext(txt::DATEI_NICHT_GESPEICHERT, "a.qel", schreibfehler_grund(tmp / "ordner", 0).c_str()),
              "Die Datei 'a.qel' konnte nicht gespeichert werden (an der Stelle der Datei steht ein Ordner). Eine "
              "schon vorhandene Datei dieses Namens ist unver\xE4ndert.");
}

TEST(Dateiersatz, VerwaisteTemporaereDateienToterSchreiberGehen)
{
    // A process that ran and is gone: its pid names no process any more.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    ASSERT_NE(::kill(kind, 0), 0) << "the pid was taken again at once";
    const std::string tot = std::to_string(kind);
    const std::string lebt = std::to_string(::getpid());

    TempVerzeichnis tmp;
    const std::string verwaist = ".quarnel-" + tot + "-3.tmp";
    const std::initializer_list<std::string> bleiben = {
        ".quarnel-" + lebt + "-900.tmp",  // a write of this very process
        ".quarnel-1-0.tmp",               // pid 1 runs
        ".quarnel-" + tot + "-3.tmp.bak", // not our name
        ".quarnel-" + tot + "-.tmp",
        ".quarnel--3.tmp",
        ".quarnel-0-3.tmp",
        ".quarnel-" + tot + "x-3.tmp",
        "quarnel-" + tot + "-3.tmp",
        ".andere-" + tot + "-3.tmp",
        "a.txt",
    };
    datei_schreiben(tmp / verwaist, std::string(1000, 'x'));
    for (const std::string& name : bleiben) datei_schreiben(tmp / name, "fremd");
    // A folder of that name is nobody's file to remove; nor is another
    // user's file.
    fs::create_directory(tmp / (".quarnel-" + tot + "-4.tmp"));
    const fs::path anderer = tmp / (".quarnel-" + tot + "-5.tmp");
    datei_schreiben(anderer, "fremd");
    const bool anderer_gehoert_anderem = ::chown(anderer.c_str(), 65534, 65534) == 0;

    EXPECT_EQ(datei_ersetzen(tmp / "a.txt", "neu"), 0);
    EXPECT_FALSE(fs::exists(tmp / verwaist));
    for (const std::string& name : bleiben) {
        if (name != "a.txt") {
            EXPECT_EQ(datei_lesen(tmp / name), "fremd") << name;
        }
    }
    EXPECT_TRUE(fs::is_directory(tmp / (".quarnel-" + tot + "-4.tmp")));
    EXPECT_EQ(fs::exists(anderer), anderer_gehoert_anderem);
    EXPECT_EQ(datei_lesen(tmp / "a.txt"), "neu");
}

namespace {

// The replace both ways: the copy without a name until it is complete, and
// the named temporary of a file system without unnamed files.
class BeideWege : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { temporaere_unbenannt(GetParam()); }
    void TearDown() override { temporaere_unbenannt(true); }
};

std::string pid_eines_toten()
{
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    EXPECT_GT(kind, 0);
    EXPECT_EQ(::waitpid(kind, nullptr, 0), kind);
    EXPECT_NE(::kill(kind, 0), 0) << "the pid was taken again at once";
    return std::to_string(kind);
}

// Whether another open of the file could lock it now.
bool frei(const fs::path& datei)
{
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ja = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return ja;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Wege, BeideWege, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "unbenannt" : "benannt"; });

// A link stays a link, also when its target is not there yet: the target is
// made, as a save through the link always did; a link into a folder that
// is missing (a stick not mounted) or a chain without an end is refused.
TEST_P(BeideWege, LinksBleibenLinks)
{
    TempVerzeichnis tmp;
    fs::create_directory(tmp / "sub");
    const std::string absolut = (tmp / "abs_ziel.qel").string();
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, target
        int err;
        const char* ziel;  // what was written, relative to the folder
        int grund;         // schreibfehler_text_id for err
    } const faelle[] = {
        {"relative target missing", {{"l.qel", "ziel.qel"}}, 0, "ziel.qel", 0},
        {"absolute target missing", {{"a.qel", absolut}}, 0, "abs_ziel.qel", 0},
        {"chain", {{"k1.qel", "k2.qel"}, {"k2.qel", "sub/k3.qel"}}, 0, "sub/k3.qel", 0},
        {"relative to the link's folder", {{"sub/r.qel", "../r_ziel.qel"}}, 0, "r_ziel.qel", 0},
        {"target's folder missing", {{"turnier.qel", "stick/turnier.qel"}}, ENOENT, nullptr, txt::GRUND_ORDNER_FEHLT},
        {"loop", {{"s1.qel", "s2.qel"}, {"s2.qel", "s1.qel"}}, ELOOP, nullptr, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& [name, ziel] : f.links) fs::create_symlink(ziel, tmp / name);
        const fs::path link = tmp / f.links.front().first;
        const int err = datei_ersetzen(link, "neu");
        EXPECT_EQ(err, f.err);
        for (const auto& [name, ziel] : f.links) {
            EXPECT_TRUE(fs::is_symlink(tmp / name)) << name;
            EXPECT_EQ(fs::read_symlink(tmp / name).string(), ziel) << name;
        }
        if (f.ziel) {
            EXPECT_EQ(datei_lesen(tmp / f.ziel), "neu");
            // And once more, now that the target is there.
            EXPECT_EQ(datei_ersetzen(link, "wieder"), 0);
            EXPECT_EQ(datei_lesen(tmp / f.ziel), "wieder");
            EXPECT_TRUE(fs::is_symlink(link));
        } else {
            EXPECT_EQ(schreibfehler_text_id(link, err), f.grund);
        }
    }
    EXPECT_FALSE(fs::exists(tmp / "stick"));
    EXPECT_EQ(schreibfehler_grund(tmp / "s1.qel", ELOOP), std::string(std::strerror(ELOOP)));
    EXPECT_EQ(fremde_dateien(tmp.pfad(), {"sub", "l.qel", "ziel.qel", "a.qel", "abs_ziel.qel", "k1.qel", "k2.qel",
                                          "r_ziel.qel", "turnier.qel", "s1.qel", "s2.qel"}),
              0);
    EXPECT_EQ(fremde_dateien(tmp / "sub", {"k3.qel", "r.qel"}), 0);
}

// While the new copy is written it has no name where the system allows it,
// so a kill leaves nothing; where it has one, its writer holds it locked,
// and the cleanup of another instance leaves it alone even where the pid in
// its name runs nowhere (an instance in a pid namespace of its own).
TEST_P(BeideWege, DieNeueKopieIstUnbenanntOderGehalten)
{
    const bool unbenannt = GetParam();
    const std::string tot = pid_eines_toten();
    TempVerzeichnis tmp;
    if (unbenannt && !unbenannte_dateien_moeglich(tmp.pfad()))
        GTEST_SKIP() << "the file system here keeps no files without a name";
    datei_schreiben(tmp / "a.txt", "alt");
    // The same file as the named copy, under the name a writer whose pid
    // runs nowhere here gives it.
    const fs::path fremd = tmp / (".quarnel-" + tot + "-1.tmp");
    {
        Dateiersatz d(tmp / "a.txt");
        ASSERT_NE(d.datei(), nullptr);
        ASSERT_TRUE(d.schreiben(std::string(100000, 'x')));
        ASSERT_EQ(std::fflush(d.datei()), 0);
        std::vector<fs::path> kopien;
        for (const auto& e : fs::directory_iterator(tmp.pfad()))
            if (e.path().filename() != "a.txt") kopien.push_back(e.path());
        if (unbenannt) {
            EXPECT_TRUE(kopien.empty());
        } else {
            ASSERT_EQ(kopien.size(), 1u);
            EXPECT_FALSE(frei(kopien[0]));
            ASSERT_EQ(::link(kopien[0].c_str(), fremd.c_str()), 0);
            verwaiste_temporaere_entfernen(tmp.pfad());
            EXPECT_TRUE(fs::exists(fremd));
        }
        EXPECT_EQ(d.abschliessen(), 0);
    }
    // Nobody holds it now: a leftover like any other.
    verwaiste_temporaere_entfernen(tmp.pfad());
    EXPECT_FALSE(fs::exists(fremd));
    EXPECT_EQ(datei_lesen(tmp / "a.txt"), std::string(100000, 'x'));
    EXPECT_EQ(fremde_dateien(tmp.pfad(), {"a.txt"}), 0);
}

// Another instance's temporary named after a pid that runs nowhere here
// stays for as long as that instance holds it, and goes once nobody does.
TEST(Dateiersatz, TemporaereEinesLebendenSchreibersBleiben)
{
    const std::string tot = pid_eines_toten();
    TempVerzeichnis tmp;
    const fs::path fremd = tmp / (".quarnel-" + tot + "-8.tmp");
    datei_schreiben(fremd, "halb");
    const int fd = ::open(fremd.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(datei_ersetzen(tmp / "a.txt", "eins"), 0);
    EXPECT_EQ(datei_lesen(fremd), "halb");
    ::close(fd);
    EXPECT_EQ(datei_ersetzen(tmp / "a.txt", "zwei"), 0);
    EXPECT_FALSE(fs::exists(fremd));
    EXPECT_EQ(fremde_dateien(tmp.pfad(), {"a.txt"}), 0);

    // The leftover of a file its owner may only write has that mode too.
    datei_schreiben(fremd, "halb");
    fs::permissions(fremd, fs::perms::owner_write);
    EXPECT_EQ(datei_ersetzen(tmp / "a.txt", "drei"), 0);
    EXPECT_FALSE(fs::exists(fremd));
}
