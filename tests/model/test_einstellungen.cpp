#include "model/bewertungsparameter.h"
#include "model/einstellungsdatei.h"
#include "model/font_parameter.h"
#include "model/prog_parameter.h"
#include "model/programmstart.h"
#include "support/kleines_dateisystem.h"
#include "support/pipe_frist.h"
#include "support/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool ist_pipe(const fs::path& p)
{
    std::error_code ec;
    return fs::is_fifo(p, ec);
}

bool gleich(const FontParameter& a, const FontParameter& b)
{
    return a.Flags == b.Flags && std::string_view(a.FontMonospace) == b.FontMonospace &&
           std::string_view(a.FontStandard) == b.FontStandard && std::string_view(a.FontHeadline) == b.FontHeadline &&
           a.Size0 == b.Size0 && a.Size1 == b.Size1 && a.Size2 == b.Size2 && a.Size3 == b.Size3 &&
           a.SizeSmall == b.SizeSmall && a.SizeMini == b.SizeMini && a.SizeUeb == b.SizeUeb &&
           a.CharSet == b.CharSet && a.CountDownLevel1 == b.CountDownLevel1 &&
           a.CountDownLevel2 == b.CountDownLevel2;
}

} // namespace

TEST(FontParameter, DateiformatDerGrundeinstellung)
{
    TempVerzeichnis tmp;
    FontParameter fp;
    ASSERT_EQ(fp.speichern(tmp.pfad()), 1);
    EXPECT_EQ(datei_lesen(tmp / "kq_settings.txt"),
              "StartOfFontParameter\r\n"
              "   FontMonospace = Courier\r\n"
              "   FontStandard = Arial\r\n"
              "   FontHeadline = Arial\r\n"
              "   Size0 = 8\r\n"
              "   Size1 = 10\r\n"
              "   Size2 = 12\r\n"
              "   Size3 = 14\r\n"
              "   SizeSmall = 6\r\n"
              "   SizeMini = 5\r\n"
              "   SizeUeb = 16\r\n"
              "   Flags = 0\r\n"
              "   CharSet = 1\r\n"
              "   CountDownLevel1 = 120\r\n"
              "   CountDownLevel2 = 60\r\n"
              "EndOfFontParameter\r\n");
}

TEST(FontParameter, EinzelnerSchluesselUeberDenGrundeinstellungen)
{
    TempVerzeichnis tmp;
    datei_schreiben(tmp / "kq_settings.txt", "StartOfFontParameter\r\n     Size0 = 9\r\nEndOfFontParameter\r\n");
    FontParameter fp;
    fp.Size1 = 99; // laden starts from the defaults
    ASSERT_EQ(fp.laden(tmp.pfad()), 1);
    FontParameter soll;
    soll.Size0 = 9;
    EXPECT_TRUE(gleich(fp, soll));
}

TEST(FontParameter, RundreiseUndLeseregeln)
{
    TempVerzeichnis tmp;
    FontParameter fp;
    std::strcpy(fp.FontStandard, "Liberation Sans \xC4");
    std::strcpy(fp.FontMonospace, "Mono");
    fp.Size3 = -2;
    fp.Flags = 0xFFFFFFF0u;
    fp.CharSet = 204;
    fp.CountDownLevel1 = 30;
    ASSERT_EQ(fp.speichern(tmp.pfad()), 1);
    FontParameter gelesen;
    ASSERT_EQ(gelesen.laden(tmp.pfad()), 1);
    EXPECT_TRUE(gleich(fp, gelesen));

    // Keys in any order, LF-only lines, unknown keys and lines without "=",
    // a long face cut to 255 bytes, and no end line: read to the end.
    const std::string lang(300, 'F');
    datei_schreiben(tmp / "kq_settings.txt", "CharSet = 161\nUnbekannt = 3\nkein Gleich\nsize2 = 1\nFontHeadline = " +
                                                 lang + "\nSizeUeb = 20");
    ASSERT_EQ(gelesen.laden(tmp.pfad()), 1);
    EXPECT_EQ(gelesen.CharSet, 161u);
    EXPECT_EQ(gelesen.SizeUeb, 20);
    EXPECT_EQ(gelesen.Size2, 12);
    EXPECT_EQ(std::string(gelesen.FontHeadline), lang.substr(0, 255));
    EXPECT_EQ(gelesen.get_zeichensatz_index(), 3);

    // Lines after the end line are not read.
    datei_schreiben(tmp / "kq_settings.txt", "EndOfFontParameter\r\nSize0 = 1\r\n");
    ASSERT_EQ(gelesen.laden(tmp.pfad()), 1);
    EXPECT_EQ(gelesen.Size0, 8);
}

TEST(FontParameter, FehlendeDateiLaesstDieGrundeinstellung)
{
    TempVerzeichnis tmp;
    FontParameter fp;
    fp.Size0 = 1;
    EXPECT_EQ(fp.laden(tmp / "gibt_es_nicht"), 0);
    EXPECT_TRUE(gleich(fp, FontParameter()));
}

TEST(FontParameter, SpeichernLegtDenOrdnerAnUndMeldetFehler)
{
    TempVerzeichnis tmp;
    FontParameter fp;
    const fs::path ordner = tmp / "config" / "Quarnel";
    EXPECT_EQ(fp.speichern(ordner), 1);
    EXPECT_TRUE(fs::exists(ordner / "kq_settings.txt"));

    // A folder standing where the file should go.
    fs::create_directories(tmp / "blockiert" / "kq_settings.txt");
    EXPECT_EQ(fp.speichern(tmp / "blockiert"), 0);
    ProgParameter pp;
    fs::create_directories(tmp / "blockiert" / "kq_prog_par.txt");
    EXPECT_EQ(pp.speichern(tmp / "blockiert"), 0);

    // A pipe where the file should go: not saved, at once, and it stays.
    fs::create_directory(tmp / "pipes");
    const std::pair<const char*, std::function<int()>> dateien[] = {
        {"kq_settings.txt", [&] { return fp.speichern(tmp / "pipes"); }},
        {"kq_prog_par.txt", [&] { return pp.speichern(tmp / "pipes"); }},
    };
    for (const auto& [name, speichern] : dateien) {
        SCOPED_TRACE(name);
        const fs::path pipe = tmp / "pipes" / name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        int ergebnis = -1;
        EXPECT_TRUE(ohne_pipe_zu_blockieren(pipe, [&] { ergebnis = speichern(); }));
        EXPECT_EQ(ergebnis, 0);
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
}

TEST(FontParameter, VollePlatteLaesstBeideDateienWieSieWaren)
{
    KleinesDateisystem platte(64);
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    FontParameter fp;
    fp.Size0 = 9;
    ASSERT_EQ(fp.speichern(platte.pfad()), 1);
    ProgParameter pp;
    pp.Flags = 4;
    ASSERT_EQ(pp.speichern(platte.pfad()), 1);
    const std::string font_alt = datei_lesen(platte / "kq_settings.txt");
    const std::string prog_alt = datei_lesen(platte / "kq_prog_par.txt");

    platte.voll_machen();
    fp.Size0 = 11;
    pp.Flags = 5;
    EXPECT_EQ(fp.speichern(platte.pfad()), 0);
    EXPECT_EQ(pp.speichern(platte.pfad()), 0);
    EXPECT_EQ(datei_lesen(platte / "kq_settings.txt"), font_alt);
    EXPECT_EQ(datei_lesen(platte / "kq_prog_par.txt"), prog_alt);
    // The next start reads the settings saved last, not the defaults.
    FontParameter gelesen;
    ASSERT_EQ(gelesen.laden(platte.pfad()), 1);
    EXPECT_EQ(gelesen.Size0, 9);
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(platte.pfad())) ++dateien;
    EXPECT_EQ(dateien, 3);  // the two files and the filler
}

TEST(FontParameter, Zeichensaetze)
{
    FontParameter fp;
    EXPECT_EQ(fp.get_zeichensatz_index(), 0); // CharSet 1 is not in the list
    EXPECT_EQ(fp.anz_zeichensaetze(), 6);
    const int soll[] = {0, 186, 238, 161, 204, 162};
    for (int i = 0; i < 6; ++i) {
        fp.set_zeichensatz_index(i);
        EXPECT_EQ(fp.get_charset(), static_cast<unsigned>(soll[i]));
        EXPECT_EQ(fp.get_zeichensatz_index(), i);
    }
    std::string name;
    fp.get_zeichensatz_name(5, name);
    EXPECT_EQ(name, "TURKISH (T\xFCrkisch)");
    fp.get_zeichensatz_name(0, name);
    EXPECT_EQ(name, "ANSI (Deutsch, English, Mitteleuropa)");
    fp.get_zeichensatz_name(6, name);
    EXPECT_EQ(name, "");
    fp.get_zeichensatz_name(-1, name);
    EXPECT_EQ(name, "");
    for (int i : {6, -1}) {
        fp.CharSet = 186;
        fp.set_zeichensatz_index(i);
        EXPECT_EQ(fp.CharSet, 0u);
    }

    Zeichensatzliste liste;
    EXPECT_EQ(liste.get_charset(9), 0);
    EXPECT_EQ(liste.get_name(9), "");
    EXPECT_STREQ(liste.eintraege[9].name, "ANSI");
    EXPECT_EQ(liste.find_charset(238), 2);
    EXPECT_EQ(liste.find_charset(77), 0);
}

TEST(ProgParameter, DateiUndUhrbit)
{
    TempVerzeichnis tmp;
    ProgParameter pp;
    pp.set_uhr_offen(1);
    EXPECT_EQ(pp.Flags, 1u);
    pp.set_uhr_offen(5);
    EXPECT_EQ(pp.Flags, 1u);
    pp.Flags |= 8;
    pp.set_uhr_offen(0);
    EXPECT_EQ(pp.Flags, 8u);
    ASSERT_EQ(pp.speichern(tmp.pfad()), 1);
    EXPECT_EQ(datei_lesen(tmp / "kq_prog_par.txt"), "StartOfProgParameter\r\n   Flags = 8\r\nEndOfProgParameter\r\n");

    ProgParameter gelesen;
    gelesen.Flags = 3;
    EXPECT_EQ(gelesen.laden(tmp / "leer"), 0);
    EXPECT_EQ(gelesen.Flags, 0u);
    ASSERT_EQ(gelesen.laden(tmp.pfad()), 1);
    EXPECT_EQ(gelesen.Flags, 8u);

    // Without its end line the file is read to its end.
    datei_schreiben(tmp / "kq_prog_par.txt", "StartOfProgParameter\r\n   Flags = -1");
    ASSERT_EQ(gelesen.laden(tmp.pfad()), 1);
    EXPECT_EQ(gelesen.Flags, 0xFFFFFFFFu);
}

TEST(Programmstart, LiestBeideEinstellungsdateienAusDemOrdner)
{
    TempVerzeichnis tmp;
    const fs::path ordner = tmp / "cfg";
    FontParameter fp;
    fp.SizeUeb = 22;
    ASSERT_EQ(fp.speichern(ordner), 1);
    ProgParameter pp;
    pp.Flags = 4;
    ASSERT_EQ(pp.speichern(ordner), 1);

    globale_fontparameter().Size0 = 77;
    globale_progparameter().Flags = 1;
    programmstart(ordner);
    EXPECT_EQ(globale_fontparameter().SizeUeb, 22);
    EXPECT_EQ(globale_fontparameter().Size0, 8);
    EXPECT_EQ(globale_progparameter().Flags, 4u);

    // A folder without the files leaves the defaults.
    programmstart(tmp / "leer");
    EXPECT_TRUE(gleich(globale_fontparameter(), FontParameter()));
    EXPECT_EQ(globale_progparameter().Flags, 0u);
}

// Anything but a regular file under a settings file's name counts as
// missing, decided before it is opened: a pipe would make the start wait for
// a writer, and a device could be read for ever. Each loader, for each kind
// of name: nothing read, nothing blocked, and the pipe stays a pipe.
TEST(Einstellungsdateien, NurGewoehnlicheDateienWerdenGelesen)
{
    TempVerzeichnis tmp;
    const fs::path pipe = tmp / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    struct Fall {
        const char* art;
        std::function<void(const fs::path&)> anlegen;
    };
    const Fall faelle[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to a pipe", [&](const fs::path& p) { fs::create_symlink(pipe, p); }},
        {"link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        {"link to nothing", [&](const fs::path& p) { fs::create_symlink(tmp / "fehlt", p); }},
        {"loop of links", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    // Each loader: its file's name and whether what it holds is as it was
    // before (the defaults of the font and program settings, the weights the
    // record had, since a missing weights file leaves the record alone).
    struct Lader {
        const char* datei;
        std::function<int(const fs::path&)> laden;
    };
    FontParameter fp;
    ProgParameter pp;
    Bewertungsparameter bp;
    const Lader lader[] = {
        {"kq_settings.txt",
         [&](const fs::path& o) {
             fp.Size0 = 1;
             const int r = fp.laden(o);
             EXPECT_TRUE(gleich(fp, FontParameter()));
             return r;
         }},
        {"kq_prog_par.txt",
         [&](const fs::path& o) {
             pp.Flags = 5;
             const int r = pp.laden(o);
             EXPECT_EQ(pp.Flags, 0u);
             return r;
         }},
        {"kq_par.txt",
         [&](const fs::path& o) {
             bp.werkseinstellung();
             bp.set_gewicht(0, 77);
             const int r = bp.laden(o);
             EXPECT_EQ(bp.get_gewicht(0), 77);
             return r;
         }},
    };
    int n = 0;
    for (const Lader& l : lader) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(l.datei) + ", " + f.art);
            const fs::path ordner = tmp / ("fall" + std::to_string(n++));
            fs::create_directory(ordner);
            const fs::path name = ordner / l.datei;
            f.anlegen(name);
            const bool auf_pipe = ist_pipe(name);
            EXPECT_EQ(auf_pipe, std::string_view(f.art).find("pipe") != std::string_view::npos);
            int ergebnis = -1;
            EXPECT_TRUE(ohne_pipe_zu_blockieren(auf_pipe ? name : pipe, [&] { ergebnis = l.laden(ordner); }));
            EXPECT_EQ(ergebnis, 0);
            EXPECT_TRUE(ist_pipe(pipe));
            EXPECT_EQ(ist_pipe(name), auf_pipe);
        }
    }
}

// A regular settings file is read to its end line, however far behind blank
// lines its keys stand: a key that a bound on the bytes read would leave
// out, or cut ("CountDownLevel1 = 100" read as 1), must read as written, or
// the next OK in the settings dialog writes the defaults over the file.
TEST(Einstellungsdateien, GrosseDateienWerdenBisZurEndzeileGelesen)
{
    constexpr std::size_t MB4 = std::size_t{4} << 20;
    // Each loader: its file as its own save writes it with a value off the
    // defaults, the key whose value is checked, and that value read back.
    struct Lader {
        const char* datei;
        const char* schluessel;
        std::function<int(const fs::path&)> speichern;
        std::function<int(const fs::path&)> gelesen;  // the value, or -1 when the file did not load
    };
    const Lader lader[] = {
        {"kq_settings.txt", "CountDownLevel1 = ",
         [](const fs::path& o) {
             FontParameter fp;
             fp.CountDownLevel1 = 100;
             return fp.speichern(o);
         },
         [](const fs::path& o) {
             FontParameter fp;
             return fp.laden(o) == 1 ? fp.CountDownLevel1 : -1;
         }},
        {"kq_prog_par.txt", "Flags = ",
         [](const fs::path& o) {
             ProgParameter pp;
             pp.Flags = 12;
             return pp.speichern(o);
         },
         [](const fs::path& o) {
             ProgParameter pp;
             return pp.laden(o) == 1 ? static_cast<int>(pp.Flags) : -1;
         }},
        {"kq_par.txt", "Gewicht",
         [](const fs::path& o) {
             Bewertungsparameter bp;
             bp.werkseinstellung();
             bp.set_gewicht(0, 77);
             return bp.speichern(o);
         },
         [](const fs::path& o) {
             Bewertungsparameter bp;
             bp.werkseinstellung();
             return bp.laden(o) == 1 ? bp.get_gewicht(0) : -1;
         }},
    };
    // Blank lines of exactly n bytes (n at least 2).
    const auto leerzeilen = [](std::size_t n) {
        std::string s = n % 2 == 1 ? " \r\n" : "";
        while (s.size() < n) s += "\r\n";
        return s;
    };
    struct Fall {
        const char* art;
        // Bytes of blank lines after the first line, given the first line's
        // bytes (marker and line end) and where the value line starts in the rest.
        std::function<std::size_t(std::size_t kopf, std::size_t wert_ab, std::size_t rest)> fuellung;
    };
    const Fall faelle[] = {
        {"5 MB of blank lines before the keys", [](std::size_t, std::size_t, std::size_t) { return std::size_t{5} << 20; }},
        {"a value line across 4 MB",
         // 4 MB falls right after the value's first digit.
         [](std::size_t kopf, std::size_t wert_ab, std::size_t) { return MB4 - kopf - wert_ab - 1; }},
        {"exactly 4 MB", [](std::size_t kopf, std::size_t, std::size_t rest) { return MB4 - kopf - rest; }},
    };
    TempVerzeichnis tmp;
    int n = 0;
    for (const Lader& l : lader) {
        const fs::path vorlage = tmp / ("vorlage" + std::to_string(n));
        ASSERT_EQ(l.speichern(vorlage), 1);
        const std::string ganz = datei_lesen(vorlage / l.datei);
        const int erwartet = l.gelesen(vorlage);
        const std::size_t kopf = ganz.find('\n') + 1;
        const std::string rest = ganz.substr(kopf);
        const std::size_t schluessel = rest.find(l.schluessel);
        ASSERT_NE(schluessel, std::string::npos) << l.datei;
        const std::size_t wert_ab = rest.find("= ", schluessel) + 2;
        ASSERT_GE(rest.size() - wert_ab, 2u) << l.datei;  // a value of two digits or more
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(l.datei) + ", " + f.art);
            const fs::path ordner = tmp / ("fall" + std::to_string(n++));
            fs::create_directory(ordner);
            const std::string inhalt = ganz.substr(0, kopf) + leerzeilen(f.fuellung(kopf, wert_ab, rest.size())) + rest;
            {
                std::ofstream out(ordner / l.datei, std::ios::binary);
                out << inhalt;
            }
            if (std::string_view(f.art) == "exactly 4 MB") EXPECT_EQ(fs::file_size(ordner / l.datei), MB4);
            if (std::string_view(f.art) == "a value line across 4 MB") {
                // The bytes up to 4 MB end in "= " and the value's first digit.
                EXPECT_EQ(inhalt.compare(MB4 - 3, 2, "= "), 0);
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(inhalt[MB4 - 1])));
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(inhalt[MB4])));
            }
            EXPECT_EQ(l.gelesen(ordner), erwartet);
        }
    }
}
