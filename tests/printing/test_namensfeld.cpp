// A team's name in a box: whole in the largest size that holds it, else
// shortened so that it names its own team only.
#include "druck_test_hilfen.h"
#include "printing/kurzformen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A tournament of the given teams on the recording surface's paper, where a
// byte is 50 units wide at 10 pt, 45 at 9 pt and 40 at 8 pt.
struct Namen : Zeichnung {
    explicit Namen(const std::vector<std::string>& namen) : Zeichnung(true)
    {
        fonts_anlegen();
        turnier->AnzTeams = static_cast<int>(namen.size());
        for (std::size_t i = 0; i < namen.size(); ++i) turnier->teams[i].set_name(namen[i]);
    }
    const Font* groesse(int punkte)
    {
        fonts_.push_back(*dc.createFont(fontspec_punkte("Arial", punkte, 0, false, false, 0)));
        return &fonts_.back();
    }
    std::deque<Font> fonts_;
};

// Which of the names a shortening stands for.
std::vector<std::string> steht_fuer_namen(const std::string& kurz, const std::vector<std::string>& namen)
{
    std::vector<std::string> fuer;
    for (const std::string& n : namen)
        if (steht_fuer(kurz, n)) fuer.push_back(n);
    return fuer;
}

} // namespace

// Whole in the largest size that holds it, down to the smallest given; a
// shortening only where none does, the text rule's where it names the team
// only, else one that tells it from the others, its numbers whole.
TEST(Namensfeld, GanzKleinerOderEindeutigGekuerzt)
{
    struct Fall {
        const char* was;
        std::vector<std::string> namen;  // the first is printed
        int breite;
        int kleinste;  // points
        const char* ganz_in;  // the whole name's size where it is drawn whole, else null
    };
    const std::vector<std::string> blau = {"SV Blau-Weiss Oberhausen", "SV Blau-Gelb Oberhausen",
                                           "SV Blau-Rot Oberhausen"};
    const Fall faelle[] = {
        {"a point smaller holds it", {"Beachclub Nordstrand", "Sandhasen"}, 950, 8, "90"},
        {"two points smaller", {"Beachclub Nordstrand", "Sandhasen"}, 850, 8, "80"},
        {"no smaller size given: shortened as the rule does", {"Beachclub Nordstrand", "Sandhasen"}, 600, 10,
         nullptr},
        {"the rule reads alike: the search", blau, 700, 10, nullptr},
        {"a number kept whole", {"FT 1844 Freiburg", "FT 1848 Freiburg", "TV Freiburg"}, 500, 10, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Namen n(f.namen);
        Zeichenkontext::Namensfeld feld;
        feld.box = {100, 200, 100 + f.breite, 300};
        feld.align = Align::Left;
        feld.groessen = {n.groesse(10), n.groesse(f.kleinste)};
        const Zeichenkontext::Namenszeile z = n.k.name_einpassen(f.namen[0], feld);
        ASSERT_TRUE(z.font);
        EXPECT_EQ(z.box, feld.box);
        if (f.ganz_in) {
            EXPECT_EQ(z.text, f.namen[0]);
            EXPECT_EQ(std::to_string(z.font->spec.tenths), f.ganz_in);
            continue;
        }
        EXPECT_NE(z.text.find("..."), std::string::npos) << z.text;
        EXPECT_EQ(steht_fuer_namen(z.text, f.namen), std::vector<std::string>{f.namen[0]}) << z.text;
        FontWahl wahl(n.dc, z.font);
        EXPECT_LE(n.dc.textExtent(z.text).cx, f.breite) << z.text;
        if (std::string(f.was).starts_with("no smaller")) {
            bool wenige = false;
            EXPECT_EQ(z.text, n.k.regel_text(f.namen[0], f.breite, wenige, Align::Left));
        }
    }
}

// The words around a name on its line stay as they are; the name between
// them is shortened so that the line names its team only.
TEST(Namensfeld, WorteUmDenNamenBleiben)
{
    const std::vector<std::string> namen = {"SV Blau-Weiss Oberhausen", "SV Blau-Gelb Oberhausen",
                                            "SV Blau-Rot Oberhausen"};
    Namen n(namen);
    Zeichenkontext::Namensfeld feld;
    feld.box = {0, 0, 900, 100};
    feld.align = Align::Left;
    feld.groessen = {n.groesse(10)};
    feld.davor = "f\xFCr ";
    const Zeichenkontext::Namenszeile z = n.k.name_einpassen(namen[0], feld);
    ASSERT_TRUE(z.text.starts_with("f\xFCr ")) << z.text;
    const std::string kurz = z.text.substr(4);
    EXPECT_NE(kurz.find("..."), std::string::npos) << z.text;
    EXPECT_EQ(steht_fuer_namen(kurz, namen), std::vector<std::string>{namen[0]}) << z.text;
    EXPECT_LE(n.dc.textExtent(z.text).cx, 900);
}

// Where no shortening tells the name apart ("BaHaHaHaHa" beside
// "BaHaHaHaHaHa", which every shortening of it stands for too), the whole
// name in the smallest size in the wider room; without one, the text
// rule's shortening in the box's own size.
TEST(Namensfeld, OhneUnterscheidungGanzImWeitenRaum)
{
    const std::vector<std::string> namen = {"BaHaHaHaHa", "BaHaHaHaHaHa"};
    for (const bool weit : {true, false}) {
        Namen n(namen);
        Zeichenkontext::Namensfeld feld;
        feld.box = {1000, 0, 1300, 100};
        feld.align = Align::Center;
        feld.groessen = {n.groesse(10), n.groesse(8)};
        if (weit) feld.weit = Rect{900, 0, 1400, 100};
        const Zeichenkontext::Namenszeile z = n.k.name_einpassen(namen[0], feld);
        ASSERT_TRUE(z.font);
        if (weit) {
            EXPECT_EQ(z.text, namen[0]);
            EXPECT_EQ(z.font->spec.tenths, 80);
            EXPECT_EQ(z.box, *feld.weit);
        } else {
            EXPECT_NE(z.text.find("..."), std::string::npos);
            EXPECT_EQ(z.font->spec.tenths, 100);
            EXPECT_EQ(z.box, feld.box);
        }
    }
}

// A name drawn in many rows alike is placed alike in each, moved with its
// box; a byes's name is no team's, and a text without "..." names only
// itself.
TEST(Namensfeld, GleicheKaestenGleicheZeilen)
{
    const std::vector<std::string> namen = {"SV Blau-Weiss Oberhausen", "SV Blau-Gelb Oberhausen", "Freilos"};
    Namen n(namen);
    n.turnier->teams[2].Freilos = 1;
    EXPECT_EQ(n.k.teamnamen(), (std::vector<std::string>{"SV Blau-Gelb Oberhausen", "SV Blau-Weiss Oberhausen"}));
    EXPECT_TRUE(n.k.liest_sich_eindeutig("SV Blau-Weiss Oberhausen", namen[0]));
    EXPECT_FALSE(n.k.liest_sich_eindeutig("SV Bl...hausen", namen[0]));
    EXPECT_TRUE(n.k.liest_sich_eindeutig("SV Blau-W...hausen", namen[0]));
    Zeichenkontext::Namensfeld feld;
    feld.box = {0, 0, 700, 100};
    feld.groessen = {n.groesse(10)};
    n.dc.leeren();
    n.k.name_zeichnen(namen[0], feld);
    feld.box = {0, 100, 700, 200};
    n.k.name_zeichnen(namen[0], feld);
    const auto texte = n.dc.aufrufe(RecordingSurface::Art::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, texte[1].text);
    EXPECT_NE(texte[0].text.find("..."), std::string::npos);
    EXPECT_EQ(texte[1].box, (Rect{0, 100, 700, 200}));
}

namespace {

// Whether a digit of the line touches a "..." where the text it shortens
// has a blank beside that digit: a reader takes such a number for one that
// may go on under the "...".
bool ziffer_ohne_blank(const std::string& zeile, const std::string& ganz)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t p = zeile.find("..."); p != std::string::npos; p = zeile.find("...", p + 3)) {
        if (p > 0 && ziffer(zeile[p - 1]) && ganz.find(zeile.substr(0, p) + " ") == 0) return true;
        const std::string danach = zeile.substr(p + 3);
        if (!danach.empty() && ziffer(danach[0]) && ganz.ends_with(" " + danach)) return true;
    }
    return false;
}

} // namespace

// A shortened name names its team only as a reader takes it, who does not
// know that a number is never cut: "f\xFCr Voll...1 Herren" reads as "...
// 11 Herren" too. The blank between a number and the "..." stays, in the
// text rule's line as in the search's.
TEST(Namensfeld, ZahlBeimAuslassungszeichenBehaeltIhrenBlank)
{
    struct Fall {
        const char* was;
        std::vector<std::string> namen;  // the first is printed
        const char* davor;
        int breite;
    };
    const Fall faelle[] = {
        {"the text rule's line",
         {"Volleyballclub Oberkirchberg 1 Herren", "Volleyballclub Oberkirchberg 11 Herren", "Sandhasen"}, "f\xFCr ",
         1000},
        {"the search's start",
         {"Beachfreunde 1 Sonnenstrand Nord", "Beachfreunde 12 Sonnenstrand Nord", "TSV Neustadt"}, "", 900},
        {"the search's end",
         {"SV Blau-Weiss Altweiler 1 Damen", "SV Blau-Gelb Altweiler 11 Damen", "SV Rot-Weiss Altweiler 2 Damen"},
         "",
         700},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Namen n(f.namen);
        Zeichenkontext::Namensfeld feld;
        feld.box = {0, 0, f.breite, 100};
        feld.align = Align::Left;
        feld.groessen = {n.groesse(10)};
        feld.davor = f.davor;
        const Zeichenkontext::Namenszeile z = n.k.name_einpassen(f.namen[0], feld);
        std::vector<std::string> zeilen;
        for (const std::string& name : f.namen) zeilen.push_back(f.davor + name);
        EXPECT_NE(z.text.find("..."), std::string::npos) << z.text;
        EXPECT_EQ(steht_fuer_namen(z.text, zeilen), std::vector<std::string>{zeilen[0]}) << z.text;
        EXPECT_TRUE(kurzform_von(z.text, zeilen[0])) << z.text;
        EXPECT_FALSE(ziffer_ohne_blank(z.text, zeilen[0])) << z.text;
        FontWahl wahl(n.dc, z.font);
        EXPECT_LE(n.dc.textExtent(z.text).cx, f.breite) << z.text;
    }
}

// A receipt's signature caption "(Unterschrift NAME)": where no line that
// keeps its word names the team only, the word gives way before the name,
// the caption's brackets kept: "(...Altweiler Nord)". Where a line that
// keeps it does, that line, whole or as the text rule shortens it.
TEST(Namensfeld, WorteVorDemNamenWeichen)
{
    const std::vector<std::string> namen = {
        "Volleyballgemeinschaft Altweiler Nord", "Volleyballgemeinschaft Neuweiler Nord",
        "Volleyballgemeinschaft Altweiler S\xFC" "d", "Volleyballfreunde Altweiler Nord 2", "TSV Neustadt"};
    struct Fall {
        const std::string name;
        int breite;
        const char* zeile;
    };
    for (const Fall& f : {Fall{namen[0], 1000, "(...Altweiler Nord)"},
                          Fall{namen[4], 1400, "(Unterschrift TSV Neustadt)"},
                          Fall{namen[0], 1500, "(Unterschrift...tweiler Nord)"}}) {
        SCOPED_TRACE(f.name + " in " + std::to_string(f.breite));
        Namen n(namen);
        Zeichenkontext::Namensfeld feld;
        feld.box = {0, 0, f.breite, 100};
        feld.groessen = {n.groesse(10)};
        feld.davor = "(Unterschrift ";
        feld.danach = ")";
        feld.worte_weichen = true;
        EXPECT_EQ(n.k.name_einpassen(f.name, feld).text, f.zeile);
    }
}
