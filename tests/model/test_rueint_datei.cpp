// A game cell's file section is written and read in one go: the bytes and
// the values must be those of the general key/value line code, which the
// section was written and read with before.
#include "model/archiv.h"
#include "model/rueint.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The section as the general line writers give it.
std::string allgemein_geschrieben(const RuEint& z)
{
    Archiv ar;
    ar_zeile_schreiben(ar, ">>RuEint>>");
    ar_schreibe_int_array(ar, z.RTI, "RTI", 4);
    ar_schreibe_int_array(ar, z.SatzH, "SatzH", 4);
    ar_schreibe_int_array(ar, z.SatzV, "SatzV", 4);
    ar_schreibe_int(ar, z.R_I_SR, "R-I_SR", 2);
    ar_schreibe_int(ar, z.Param, "Param", 2);
    ar_schreibe_flags(ar, z.Param2, "Param2", 2);
    ar_schreibe_int(ar, z.IndFeld, "IndFeld", 2);
    ar_schreibe_int(ar, z.IndSptg, "IndSptg", 2);
    ar_schreibe_jn(ar, z.Leer, "Leer", 2);
    ar_zeile_schreiben(ar, "<<RuEint<<");
    return ar.daten_nehmen();
}

// The section read line by line through the general key/value code, into
// a copy of vorher; the archive's position after it.
RuEint allgemein_gelesen(const std::string& text, const RuEint& vorher, std::size_t& position)
{
    RuEint z = vorher;
    Archiv ar = Archiv::zum_lesen(text);
    std::string_view zeile;
    ar.zeile_lesen(zeile);  // the begin marker
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<RuEint<<" || zeile == "<<Rundeneinteilung<<") break;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) z.zeile_lesen(key, wert);
    }
    position = ar.position();
    return z;
}

RuEint gelesen(const std::string& text, const RuEint& vorher, std::size_t& position)
{
    RuEint z = vorher;
    Archiv ar = Archiv::zum_lesen(text);
    std::string_view zeile;
    ar.zeile_lesen(zeile);
    z.lesen(ar);
    position = ar.position();
    return z;
}

std::vector<RuEint> zellen()
{
    std::vector<RuEint> liste(6);
    liste[1].RTI = {3, 17, 175, 0, -1, -1};
    liste[1].SatzH = {25, 19, 15, -1, -1};
    liste[1].SatzV = {21, 25, 13, -1, -1};
    liste[1].R_I_SR = 42;
    liste[2].set_leer();
    liste[2].Param2 = PARAM2_SR_MANUELL;
    liste[3].set_platzhalter();
    liste[3].IndFeld = 49;
    liste[3].IndSptg = 199;
    // Values a file may bring: beyond nine digits, the ends of the range, all flag bits.
    liste[4].RTI = {INT_MIN, INT_MAX, 1000000000, -999999999, 123456789, -1000000000};
    liste[4].Param2 = 0xFFFFFFFFu;
    liste[4].Param = INT_MIN;
    liste[5].Param2 = 0x80000000u;
    liste[5].Leer = 7;
    return liste;
}

} // namespace

TEST(RuEintDatei, SchreibtDieBytesDerAllgemeinenZeilen)
{
    for (const RuEint& z : zellen()) {
        Archiv ar;
        z.schreiben(ar);
        EXPECT_EQ(ar.daten(), allgemein_geschrieben(z));
    }
}

TEST(RuEintDatei, LiestWieDieAllgemeinenZeilen)
{
    RuEint vorher;
    vorher.RTI = {9, 9, 9, 9, 9, 9};
    vorher.Param = 5;
    for (const RuEint& z : zellen()) {
        const std::string text = allgemein_geschrieben(z) + ">>RuEint>>\r\n";
        // Written texts, and texts of other writers that only the general code
        // takes: other indentation, LF alone, blanks around the value, lines
        // missing or in another order, the old end marker, an end of input.
        std::vector<std::string> texte = {text};
        const auto ersetzt = [&text](const std::string& alt, const std::string& neu) {
            std::string t = text;
            const auto pos = t.find(alt);
            if (pos != std::string::npos) t.replace(pos, alt.size(), neu);
            return t;
        };
        texte.push_back(ersetzt("            RTI1 = ", "   RTI1 = "));
        texte.push_back(ersetzt("\r\n      Param = ", "\n      Param = "));
        texte.push_back(ersetzt("      R-I_SR = ", "      R-I_SR =  "));
        texte.push_back(ersetzt("      IndFeld = ", "      Unbekannt = 4\r\n      IndFeld = "));
        texte.push_back(ersetzt("<<RuEint<<", "<<Rundeneinteilung<<"));
        texte.push_back(ersetzt("      Leer = ", "      Leer = Ja"));
        texte.push_back(ersetzt("\r\n<<RuEint<<", "\r"));
        texte.push_back(text.substr(0, text.find("SatzV2")));
        texte.push_back(ersetzt("            SatzH0 = ", "            SatzH0 = 0001"));
        texte.push_back(ersetzt("            SatzH0 = ", "            SatzH0 = -"));
        for (const std::string& t : texte) {
            std::size_t pos_allgemein = 0;
            std::size_t pos = 0;
            EXPECT_EQ(gelesen(t, vorher, pos), allgemein_gelesen(t, vorher, pos_allgemein)) << t;
            EXPECT_EQ(pos, pos_allgemein) << t;
        }
    }
}
