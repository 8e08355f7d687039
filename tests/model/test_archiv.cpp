#include "model/archiv.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

std::vector<std::string> alle_zeilen(Archiv& ar)
{
    std::vector<std::string> z;
    std::string zeile;
    while (ar.zeile_lesen(zeile)) z.push_back(zeile);
    return z;
}

struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Datei = std::unique_ptr<std::FILE, DateiZu>;

Datei datei_mit(const std::string& inhalt)
{
    Datei f(std::tmpfile());
    std::fwrite(inhalt.data(), 1, inhalt.size(), f.get());
    std::rewind(f.get());
    return f;
}

std::string inhalt_von(std::FILE* f)
{
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
    return s;
}

} // namespace

TEST(ArchivSchreiben, ZeilenformatMitEinrueckungUndCrLf)
{
    Archiv ar;
    ar_schreibe_int(ar, 12, "AnzTeams", 2);
    ar_schreibe_int(ar, -7, "Feldoffset", 0);
    const std::array<int, 3> rti{5, -1, 7};
    ar_schreibe_int_array(ar, rti, "RTI", 4);
    ar_schreibe_jn(ar, 0, "MitRL", 2);
    for (int v : {1, 2, -1}) ar_schreibe_jn(ar, v, "J", 1);
    ar_schreibe_string(ar, "Sommer Cup", "Turniername", 2);
    ar_schreibe_flags(ar, 0xFFFFFFFFu, "Flags", 3);
    ar_zeile_schreiben(ar, "<<Team<<");
    ar_zeile_schreiben(ar, "");

    const std::string soll = "      AnzTeams = 12\r\n"
                             "Feldoffset = -7\r\n"
                             "            RTI0 = 5\r\n"
                             "            RTI1 = -1\r\n"
                             "            RTI2 = 7\r\n"
                             "      MitRL = N\r\n"
                             "   J = J\r\n   J = J\r\n   J = J\r\n"
                             "      Turniername = Sommer Cup\r\n"
                             "         Flags = -1\r\n"
                             "<<Team<<\r\n"
                             "\r\n";
    EXPECT_EQ(ar.daten(), soll);
}

TEST(ArchivSchreiben, LangerWertBleibtGanzUndUnEingerueckt)
{
    // A line that would reach 1024 characters with its indentation is written
    // without it, and a long text is never cut on the way out.
    Archiv ar;
    const std::string lang(1015, 'x');     // "Formal = " + 1015 = 1024
    const std::string knapp(1009, 'y');    // 1018 + 6 blanks = 1024: no indent
    const std::string passt(1008, 'z');    // 1017 + 6 = 1023: indented
    ar_schreibe_string(ar, lang, "Formal", 2);
    ar_schreibe_string(ar, knapp, "Formal", 2);
    ar_schreibe_string(ar, passt, "Formal", 2);
    auto z = alle_zeilen(ar = Archiv::zum_lesen(ar.daten()));
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], "Formal = " + lang);
    EXPECT_EQ(z[1], "Formal = " + knapp);
    EXPECT_EQ(z[2], "      Formal = " + passt);
}

TEST(ArchivLesen, ZeilenendenUndEndeDerEingabe)
{
    auto ar = Archiv::zum_lesen("a\r\nb\n\r\n  c = 1  \r\nx\ry\r\nletzte");
    EXPECT_EQ(alle_zeilen(ar), (std::vector<std::string>{"a", "b", "", "  c = 1  ", "x\ry", "letzte"}));
    std::string z = "alt";
    EXPECT_FALSE(ar.zeile_lesen(z));
    EXPECT_TRUE(z.empty());
    EXPECT_TRUE(ar.am_ende());

    auto leer = Archiv::zum_lesen("");
    std::string_view v;
    EXPECT_FALSE(leer.zeile_lesen(v));

    // Cut between CR and LF: the CR still belongs to the line end.
    auto cr = Archiv::zum_lesen("<<Turnier<<\r");
    EXPECT_EQ(alle_zeilen(cr), (std::vector<std::string>{"<<Turnier<<"}));
}

TEST(ArchivLesen, LangeZeileKommtGanzUndNieInStuecken)
{
    // A team name built so that its tail, were the line split at 255
    // characters, would read as a key line of its own.
    std::string name(249, 'N');
    name += "Akt.Runde = 7";
    Archiv w;
    ar_schreibe_string(w, name, "Name", 2);
    ar_zeile_schreiben(w, "<<Team<<");
    auto ar = Archiv::zum_lesen(w.daten());
    auto z = alle_zeilen(ar);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], "      Name = " + name);
    EXPECT_EQ(z[1], "<<Team<<");

    // A caller's limit cuts what it gets; the rest of the line is dropped.
    auto ar2 = Archiv::zum_lesen(w.daten());
    std::string zeile;
    ASSERT_TRUE(ar2.zeile_lesen(zeile, 255));
    EXPECT_EQ(zeile.size(), 255u);
    ASSERT_TRUE(ar2.zeile_lesen(zeile, 255));
    EXPECT_EQ(zeile, "<<Team<<");
}

TEST(ArchivBytes, KopfLesenNurWennGenugDaSind)
{
    Archiv w;
    const unsigned char kopf[8] = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    w.bytes_schreiben(kopf, 8);
    w.zeile_schreiben(">>Turnier>>");
    auto ar = Archiv::zum_lesen(w.daten());
    unsigned char gelesen[8] = {};
    ASSERT_TRUE(ar.bytes_lesen(gelesen, 8));
    EXPECT_EQ(0, std::memcmp(gelesen, kopf, 8));
    std::string z;
    ASSERT_TRUE(ar.zeile_lesen(z));
    EXPECT_EQ(z, ">>Turnier>>");

    auto kurz = Archiv::zum_lesen(std::string(7, 'x'));
    EXPECT_FALSE(kurz.bytes_lesen(gelesen, 8));
    EXPECT_EQ(kurz.position(), 0u);
}

TEST(KeyValueTrennen, ErstesGleichheitszeichenUndTrimmen)
{
    std::string key, wert;
    EXPECT_EQ(key_value_trennen("      Turniername =  a = b  ", key, wert), 1);
    EXPECT_EQ(key, "Turniername");
    EXPECT_EQ(wert, "a = b");

    EXPECT_EQ(key_value_trennen("<<Team<<", key, wert), 0);
    EXPECT_EQ(key, "<<Team<<");
    EXPECT_EQ(wert, "<<Team<<");

    EXPECT_EQ(key_value_trennen("", key, wert), 0);
    EXPECT_TRUE(key.empty() && wert.empty());

    // Tabs are not blanks.
    std::string_view k, w;
    EXPECT_EQ(key_value_trennen("\tx = \t", k, w), 1);
    EXPECT_EQ(k, "\tx");
    EXPECT_EQ(w, "\t");
    EXPECT_EQ(key_value_trennen("Name =", k, w), 1);
    EXPECT_EQ(w, "");
}

TEST(TypedReaders, ZahlenWieAtoiOhneUeberlauf)
{
    struct Fall {
        const char* wert;
        int soll;
    } faelle[] = {
        {"12abc", 12},         {"abc", 0},           {" -5", -5},          {"", 0},
        {"+3", 3},             {"- 3", 0},           {"99999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},            {"-99999999999", -2147483647 - 1},
    };
    for (const auto& f : faelle) {
        int ziel = 77;
        bool gefunden = false;
        lies_int(f.wert, "AnzTeams", "AnzTeams", ziel, gefunden);
        EXPECT_TRUE(gefunden) << f.wert;
        EXPECT_EQ(ziel, f.soll) << f.wert;
    }
}

TEST(TypedReaders, SchluesselExaktUndEinFundProZeile)
{
    int a = 1, b = 2;
    bool gefunden = false;
    lies_int("9", "anzteams", "AnzTeams", a, gefunden);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(a, 1);
    lies_int("9", "AnzTeams", "AnzTeams", a, gefunden);
    lies_int("8", "AnzTeams", "AnzTeams", b, gefunden);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 2);

    // A found flag set by an earlier reader stops every later one.
    char text[8] = "alt";
    lies_string("neu", "Name", "Name", text, gefunden);
    EXPECT_STREQ(text, "alt");
}

TEST(TypedReaders, JaNeinNurGrossesJ)
{
    struct Fall {
        const char* wert;
        int soll;
    } faelle[] = {{"J", 1}, {"Ja", 1}, {"j", 0}, {"N", 0}, {"", 0}, {"1", 0}};
    for (const auto& f : faelle) {
        int ziel = 5;
        bool gefunden = false;
        lies_jn(f.wert, "MitRL", "MitRL", ziel, gefunden);
        EXPECT_TRUE(gefunden);
        EXPECT_EQ(ziel, f.soll) << f.wert;
    }
}

TEST(TypedReaders, FlagsKommenAlsDieselbenBitsZurueck)
{
    for (std::uint32_t bits : {0u, 5u, 0x80000000u, 0xFFFFFFFFu, 0x7FFFFFFFu}) {
        Archiv w;
        ar_schreibe_flags(w, bits, "Flags", 2);
        auto ar = Archiv::zum_lesen(w.daten());
        std::string_view zeile, key, wert;
        ASSERT_TRUE(ar.zeile_lesen(zeile));
        ASSERT_EQ(key_value_trennen(zeile, key, wert), 1);
        std::uint32_t ziel = 12345;
        bool gefunden = false;
        lies_flags(wert, key, "Flags", ziel, gefunden);
        EXPECT_EQ(ziel, bits);
    }
    // A value written as unsigned by another program reads the same.
    std::uint32_t ziel = 0;
    bool gefunden = false;
    lies_flags("4294967295", "Flags", "Flags", ziel, gefunden);
    EXPECT_EQ(ziel, 0xFFFFFFFFu);
}

TEST(TypedReaders, ArrayIndexNurImBereich)
{
    std::array<int, 300> intpar{};
    struct Fall {
        const char* key;
        bool nimmt;
        int index;
    } faelle[] = {
        {"IntPar299", true, 299}, {"IntPar0", true, 0},     {"IntPar007", true, 7},
        {"IntPar300", false, 0},  {"IntPar", false, 0},     {"299", false, 0},
        {"intpar5", false, 0},    {"IntPar-1", false, 0},   {"IntPar4294967296", false, 0},
        {"IntPar4294967295", false, 0}, {"IntParX1", false, 0}, {"XIntPar1", false, 0},
    };
    for (const auto& f : faelle) {
        intpar.fill(0);
        bool gefunden = false;
        lies_int_array("42", f.key, "IntPar", intpar, gefunden);
        EXPECT_EQ(gefunden, f.nimmt) << f.key;
        if (f.nimmt) {
            EXPECT_EQ(intpar[static_cast<std::size_t>(f.index)], 42) << f.key;
        }
        int summe = 0;
        for (int v : intpar) summe += v;
        EXPECT_EQ(summe, f.nimmt ? 42 : 0) << f.key;
    }

    std::array<int, 4> b{};
    bool gefunden = false;
    lies_bool_array("-3", "Feld2", "Feld", b, gefunden);
    EXPECT_EQ(b[2], 1);
    gefunden = false;
    lies_bool_array("0x", "Feld2", "Feld", b, gefunden);
    EXPECT_EQ(b[2], 0);
    EXPECT_TRUE(gefunden);
}

TEST(TypedReaders, TextWirdAufDieKapazitaetGeschnitten)
{
    char kurz[6];
    bool gefunden = false;
    lies_string("Beachvolleyball", "Name", "Name", kurz, gefunden);
    EXPECT_STREQ(kurz, "Beach");
    std::array<char, 4> a{};
    gefunden = false;
    lies_string("\xE4\xF6\xFC\xDF", "Name", "Name", a, gefunden);
    EXPECT_STREQ(a.data(), "\xE4\xF6\xFC");
}

TEST(Abschnitt, EndeDerEingabeBeendetJedenOffenenAbschnitt)
{
    // The nested-section pattern on a section whose end marker is missing:
    // the reader stops at the end of the input with what it had.
    auto ar = Archiv::zum_lesen(">>Team>>\r\n   Nr = 3\r\n>>Unter>>\r\n   Nr = 4\r\n");
    std::string_view zeile;
    int aussen = 0, innen = 0, zeilen = 0;
    bool bis_zum_marker = false;
    ASSERT_TRUE(ar.zeile_lesen(zeile));
    ASSERT_EQ(zeile, ">>Team>>");
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Team<<") {
            bis_zum_marker = true;
            break;
        }
        if (zeile == ">>Unter>>") {
            while (ar.zeile_lesen(zeile) && zeile != "<<Unter<<") {
                std::string_view k, w;
                bool g = false;
                if (key_value_trennen(zeile, k, w)) lies_int(w, k, "Nr", innen, g);
            }
            continue;
        }
        ++zeilen;
        std::string_view k, w;
        bool g = false;
        if (key_value_trennen(zeile, k, w)) lies_int(w, k, "Nr", aussen, g);
    }
    EXPECT_FALSE(bis_zum_marker);
    EXPECT_EQ(aussen, 3);
    EXPECT_EQ(innen, 4);
    EXPECT_EQ(zeilen, 1);
}

TEST(DateiKanal, SchreibenMitCrLfUndFlush)
{
    Datei f(std::tmpfile());
    ASSERT_TRUE(f);
    schreibe_int(f.get(), 7, "Countdown", 1);
    schreibe_flags(f.get(), 0xFFFFFFFEu, "Flags", 1);
    const int werte[2] = {3, -4};
    schreibe_int_array(f.get(), werte, 2, "Size", 1);
    schreibe_string(f.get(), "Arial", "Font", 1);
    datei_zeile_schreiben(f.get(), "");
    datei_text_schreiben(f.get(), "");
    datei_text_schreiben(f.get(), "ohne Ende");
    EXPECT_EQ(inhalt_von(f.get()), "   Countdown = 7\r\n   Flags = -2\r\n   Size0 = 3\r\n   Size1 = -4\r\n"
                                   "   Font = Arial\r\n\r\nohne Ende");
    // A missing stream is no error.
    datei_zeile_schreiben(nullptr, "x");
    datei_text_schreiben(nullptr, "x");
    schreibe_int(nullptr, 1, "x", 1);
}

TEST(DateiKanal, LesenGetrimmtGekapptUndBisZumEnde)
{
    const std::string lang(3000, 'L');
    auto f = datei_mit("   Text mit Rand \t  \r\nzwei\rdrei\n\n" + lang + "\r\n  letzte  ");
    EXPECT_EQ(datei_zeile_lesen(f.get()), "Text mit Rand \t");
    EXPECT_EQ(datei_zeile_lesen(f.get()), "zwei");
    std::string z;
    EXPECT_TRUE(datei_zeile_lesen(f.get(), z));
    EXPECT_EQ(z, "");
    EXPECT_EQ(datei_zeile_lesen(f.get()), std::string(DATEIZEILE_MAX, 'L'));
    EXPECT_TRUE(datei_zeile_lesen(f.get(), z));
    EXPECT_EQ(z, "letzte");
    EXPECT_FALSE(datei_zeile_lesen(f.get(), z));
    EXPECT_EQ(datei_zeile_lesen(f.get()), "");
    EXPECT_EQ(datei_zeile_lesen(nullptr), "");

    // A caller's limit cuts the line; its rest is not the next line.
    auto g = datei_mit(lang + "\nnaechste\n");
    EXPECT_EQ(datei_zeile_lesen(g.get(), 10), std::string(9, 'L'));
    EXPECT_EQ(datei_zeile_lesen(g.get(), 10), "naechste");
}

TEST(DateiKanal, ZeileVonMegabytesKommtGekapptUndAlsEineZeile)
{
    // Read past, not held: the rest of the line is never the next line.
    const std::string riesig(6 * 1024 * 1024, 'L');
    auto f = datei_mit(riesig + "\r\nnaechste\nkurz\r" + riesig + "\nletzte");
    std::string z;
    ASSERT_TRUE(datei_zeile_lesen(f.get(), z));
    EXPECT_EQ(z, std::string(DATEIZEILE_MAX, 'L'));
    EXPECT_EQ(datei_zeile_lesen(f.get()), "naechste");
    EXPECT_EQ(datei_zeile_lesen(f.get()), "kurz");  // cut at its CR, the rest read past
    EXPECT_EQ(datei_zeile_lesen(f.get()), "letzte");
    EXPECT_FALSE(datei_zeile_lesen(f.get(), z));
}

// Every encoding a text file may come in: its mark, and the bytes of one
// character (of the Basic Multilingual Plane).
struct Kodiert {
    const char* name;
    std::string bom;
    std::string (*zeichen)(char32_t);
};

std::string als_utf8(char32_t c)
{
    std::string aus;
    cp1252::utf8_anhaengen(aus, c);
    return aus;
}

const Kodiert KODIERUNGEN[] = {
    {"Windows-1252", "", [](char32_t c) { return std::string(1, static_cast<char>(c)); }},
    {"UTF-8", "", als_utf8},
    {"UTF-8 mit BOM", "\xEF\xBB\xBF", als_utf8},
    {"UTF-16 LE", "\xFF\xFE",
     [](char32_t c) { return std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)}; }},
    {"UTF-16 BE", "\xFE\xFF",
     [](char32_t c) { return std::string{static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)}; }},
};

std::string kodieren(const Kodiert& k, std::u32string_view text, std::size_t wiederholt = 1)
{
    std::string einmal;
    for (char32_t c : text) einmal += k.zeichen(c);
    std::string aus;
    aus.reserve(einmal.size() * wiederholt);
    for (std::size_t i = 0; i < wiederholt; ++i) aus += einmal;
    return aus;
}

TEST(Textleser, ZeileVonMegabytesInJederKodierungKommtGekapptUndAlsEineZeile)
{
    for (const Kodiert& k : KODIERUNGEN) {
        SCOPED_TRACE(k.name);
        auto f = datei_mit(k.bom + kodieren(k, U"\u00e4", 3'000'000) + kodieren(k, U"\r\n  K\u00f6ln \nx"));
        Textleser leser(f.get());
        std::string z;
        std::size_t ersetzt_ab = 0;
        ASSERT_TRUE(leser.zeile_lesen(z, 0, &ersetzt_ab));
        EXPECT_EQ(z, std::string(DATEIZEILE_MAX, '\xE4'));
        EXPECT_EQ(ersetzt_ab, std::string::npos);
        ASSERT_TRUE(leser.zeile_lesen(z));
        EXPECT_EQ(z, "K\xF6ln");
        ASSERT_TRUE(leser.zeile_lesen(z, 0, &ersetzt_ab));
        EXPECT_EQ(z, "x");
        EXPECT_FALSE(leser.zeile_lesen(z));
        EXPECT_FALSE(leser.fehler());
        // The way back starts after the mark.
        ASSERT_TRUE(leser.zum_anfang());
        ASSERT_TRUE(leser.zeile_lesen(z, 3));
        EXPECT_EQ(z, "\xE4\xE4");
    }
}

TEST(Textleser, WelcheKodierungUndWoErsetztWurde)
{
    using namespace std::string_literals;
    using K = cp1252::Kodierung;
    struct Fall {
        std::string bytes;
        K kodierung;
        std::string zeile;
        std::size_t ersetzt_ab;
    };
    const std::size_t keins = std::string::npos;
    const Fall faelle[] = {
        {"Nord;S\xFC" "d", K::windows1252, "Nord;S\xFC" "d", keins},
        {"\xC3\xA4 ist kein \xC3", K::windows1252, "\xC3\xA4 ist kein \xC3", keins},  // broken at the end
        {"nur ASCII\0"s, K::windows1252, "nur ASCII\0"s, keins},
        {"  \xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x82\xAC", K::utf8, "?\xF3" "d? \x80", 0},
        {"\xEF\xBB\xBF" "a\xC3", K::utf8, "a?", 1},  // the mark decides
        {"\xFF\xFE" "a\0=\xD8\0\xDE=\xD8" "b\0"s, K::utf16le, "a??b", 1},  // U+1F600, a lone high half
        {"\xFE\xFF\0" "a\xDC\0\0" "b\0"s, K::utf16be, "a?b?", 1},         // a lone low half, an odd byte
        {"\xFF\xFE", K::utf16le, "", keins},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        auto f = datei_mit(fall.bytes);
        Textleser leser(f.get());
        EXPECT_EQ(leser.kodierung(), fall.kodierung);
        std::string z;
        std::size_t ersetzt_ab = 0;
        const bool gelesen = leser.zeile_lesen(z, 0, &ersetzt_ab);
        EXPECT_EQ(gelesen, !fall.zeile.empty());
        EXPECT_EQ(z, fall.zeile);
        EXPECT_EQ(ersetzt_ab, fall.ersetzt_ab);
    }
}

TEST(Textleser, OhneZurueckSpulenKeineZeile)
{
    // A pipe cannot go back after the encoding was told: a read error, not a
    // list without its first bytes.
    int fd[2];
    ASSERT_EQ(pipe(fd), 0);
    ASSERT_EQ(write(fd[1], "Nord\nSued\n", 10), 10);
    close(fd[1]);
    Datei f(fdopen(fd[0], "rb"));
    ASSERT_TRUE(f);
    Textleser leser(f.get());
    std::string z;
    EXPECT_FALSE(leser.zeile_lesen(z));
    EXPECT_TRUE(leser.fehler());

    Textleser ohne(nullptr);
    EXPECT_FALSE(ohne.zeile_lesen(z));
    EXPECT_FALSE(ohne.fehler());
}

TEST(KeyValueSchreiben, ZeilenumbruchImWertWirdLeerzeichen)
{
    // On both channels: the line stays one line, the key after it is not
    // taken from the value.
    Archiv ar;
    ar_schreibe_string(ar, "a\r\nTeam = b\rc\n", "Name", 1);
    EXPECT_EQ(ar.daten(), "   Name = a  Team = b c\r\n");

    Datei f(std::tmpfile());
    ASSERT_TRUE(f);
    schreibe_string(f.get(), "Arial\nSize0 = 99", "Font", 1);
    EXPECT_EQ(inhalt_von(f.get()), "   Font = Arial Size0 = 99\r\n");
}
