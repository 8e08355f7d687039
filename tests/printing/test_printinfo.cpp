#include "printing/printinfo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

TEST(Printinfo, FelderInIhrerReihenfolgeMitIhrenVorgaben)
{
    printinfo pi;
    pi.seite = 3;
    pi.frei = 7;
    pi.einzelspiel = 1;
    pi.init();
    std::array<int, 25> felder{};
    std::memcpy(felder.data(), &pi, sizeof pi);
    const std::array<int, 25> vorgaben{-1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1,
                                       -1, -1, -1, -1, -1, 0, -1, -1, -1, 1, 0, 0};
    EXPECT_EQ(felder, vorgaben);

    // The small-table and with-tables flags share the chart's page counts.
    pi.set_tabelle_klein(true);
    pi.set_mit_tabellen(true);
    EXPECT_TRUE(pi.is_tabelle_klein());
    int runter = 0, quer = 0;
    pi.get_seiten(runter, quer);
    EXPECT_EQ(runter, 1);
    EXPECT_EQ(quer, 1);
    pi.set_tabelle_klein(false);
    pi.set_mit_tabellen(false);
    EXPECT_FALSE(pi.is_tabelle_klein());
    EXPECT_EQ(pi.seiten_v, -1);
    EXPECT_EQ(pi.seiten_h, -1);
}

namespace {

struct Platz {
    int seite;
    int von;
    int bis;
};

std::unique_ptr<printinfo_liste> liste_mit(const std::vector<Platz>& belegt, int anz)
{
    auto l = std::make_unique<printinfo_liste>();
    l->init();
    for (std::size_t i = 0; i < belegt.size(); ++i) {
        l->items[i].dp = PI_LEERE_SEITE;
        l->items[i].seite = belegt[i].seite;
        l->items[i].viertel_von = belegt[i].von;
        l->items[i].viertel_bis = belegt[i].bis;
    }
    l->anz = anz;
    return l;
}

} // namespace

TEST(Printinfo, ErsterFreierPlatz)
{
    struct Fall {
        const char* name;
        std::vector<Platz> belegt;
        bool gezaehlt;  // the items are among the first anz
        int n;
        Platz erwartet;
    };
    const Fall faelle[] = {
        {"leere Liste, ganze Seite", {}, true, 4, {0, 0, 3}},
        {"danach ein Viertel", {{0, 0, 3}}, true, 1, {1, 0, 0}},
        {"Luecke zwischen zwei Vierteln", {{0, 0, 0}, {0, 2, 2}}, true, 1, {0, 1, 1}},
        {"zwei Viertel passen nicht in die Luecke", {{0, 0, 0}, {0, 2, 2}}, true, 2, {1, 0, 1}},
        {"am Ende einer Seite", {{0, 0, 1}}, true, 2, {0, 2, 3}},
        {"spaetere Seite, fruehe Luecke", {{0, 0, 2}, {1, 0, 3}}, true, 1, {0, 3, 3}},
        {"fuenf Viertel", {}, true, 5, {-1, -1, -1}},
        {"kein Viertel", {}, true, 0, {-1, -1, -1}},
        {"nicht platzierte Eintraege nehmen keinen Platz", {{-1, -1, -1}, {-1, 0, 3}}, true, 4, {0, 0, 3}},
        // While a plan is made the count is still 0, and what is placed must take room.
        {"Eintraege hinter der Anzahl", {{0, 0, 3}, {1, 0, 1}}, false, 3, {2, 0, 2}},
    };
    for (const Fall& f : faelle) {
        const auto l = liste_mit(f.belegt, f.gezaehlt ? static_cast<int>(f.belegt.size()) : 0);
        int von = 99, bis = 99;
        EXPECT_EQ(l->freien_platz_suchen(f.n, von, bis), f.erwartet.seite) << f.name;
        EXPECT_EQ(von, f.erwartet.von) << f.name;
        EXPECT_EQ(bis, f.erwartet.bis) << f.name;
    }
}

TEST(Printinfo, SeitenzahlAusDenGezaehltenEintraegen)
{
    EXPECT_EQ(liste_mit({{0, 0, 3}, {3, 0, 0}, {1, 0, 3}}, 3)->get_anz_seiten(), 4);
    EXPECT_EQ(liste_mit({}, 0)->get_anz_seiten(), 0);
    EXPECT_EQ(liste_mit({{-1, -1, -1}}, 1)->get_anz_seiten(), 0);
    // Only the first anz count.
    EXPECT_EQ(liste_mit({{0, 0, 3}, {1, 0, 3}, {7, 0, 3}}, 2)->get_anz_seiten(), 2);
}

TEST(Printinfo, ListeZuruecksetzen)
{
    auto l = liste_mit({{0, 0, 3}, {4, 1, 2}}, 2);
    l->init();
    EXPECT_EQ(l->anz, 0);
    for (const printinfo& pi : l->items) EXPECT_EQ(pi, printinfo{});
}
