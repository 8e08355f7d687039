/*
 * Checks the trace file. A start removes an old file and creates none, and each line is on disk
 * once its call returns. The tests also cover the formats of key/value lines, blocks and banners,
 * a decimal point under a German locale, and that a pipe or link under the name is left in place.
 */
#include "model/proto.h"

#include "model/programmstart.h"
#include "support/pipe_frist.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Protokoll, StartEntferntDieAlteDateiUndLegtKeineAn)
{
    TempVerzeichnis dir;
    datei_schreiben(dir / PROTO_DATEI, "alt\r\n");
    programmstart();
    EXPECT_FALSE(fs::exists(dir / PROTO_DATEI));
    programmstart();
    EXPECT_FALSE(fs::exists(dir / PROTO_DATEI));
}

TEST(Protokoll, ZeilenStehenSofortInDerDateiAuchNachAbsturz)
{
    TempVerzeichnis dir;
    // The child ends with _exit, so its two lines reach the file only if each call wrote them
    // through; the parent's third line must follow them.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        proto_zeile("erste");
        proto_zeile("zweite");
        _exit(0);  // no destructors, no flushing of C++ streams
    }
    int status = 0;
    waitpid(kind, &status, 0);
    proto_zeile("dritte");
    EXPECT_EQ(datei_lesen(dir / PROTO_DATEI), "erste\r\nzweite\r\ndritte\r\n");
}

TEST(Protokoll, SchluesselWertBloeckeUndBanner)
{
    TempVerzeichnis dir;
    proto_wert("a", 5);
    proto_werte("a", 1, "b", -2);
    proto_werte("a", 1, "b", 2, "c", 3);
    proto_block_anfang("T", 3);
    {
        ProtoBereich b("S", 2);
        proto_banner_anfang("B", 1, 2);
    }
    // This area is still open when the file is read, so only what its start wrote, the bare name,
    // is expected.
    ProtoBereich ungueltig("U", 51);
    EXPECT_EQ(datei_lesen(dir / PROTO_DATEI),
              "a = 5\r\n"
              "a = 1, b = -2\r\n"
              "a = 1, b = 2, c = 3\r\n"
              ">>>\r\nT\r\n>>>\r\n\n\r\n"
              ">>S>>\r\n"
              "  >  B  >\r\n"
              "<<S<<\r\n"
              "U\r\n");
}

TEST(Protokoll, KommazahlImmerMitPunktAuchUnterDeutschemLocale)
{
    TempVerzeichnis dir;
    const bool deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE");
    proto_wert("x", 2.5);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(datei_lesen(dir / PROTO_DATEI), "x = 2.50000\r\n");
    // The skip comes after the check, so the output is checked even where no German locale exists.
    if (!deutsch) GTEST_SKIP() << "no German locale on this machine";
}

// A pipe under the trace's name neither stops the start nor a trace line,
// and stays a pipe; a link to a device is left as it is too.
TEST(Protokoll, PipeOderGeraetUnterDemNamenBleibt)
{
    TempVerzeichnis dir;
    const fs::path name = dir / PROTO_DATEI;
    ASSERT_EQ(::mkfifo(name.c_str(), 0644), 0);
    EXPECT_TRUE(ohne_pipe_zu_blockieren(name, [] {
        programmstart();
        proto_zeile("zeile");
    }));
    EXPECT_TRUE(fs::is_fifo(name));

    fs::remove(name);
    fs::create_symlink("/dev/null", name);
    programmstart();
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(proto_oeffnen(), nullptr);
}
