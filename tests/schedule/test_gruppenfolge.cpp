#include "model/turnier.h"
#include "schedule/gruppenfolge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Folgefall {
    const char* name;
    std::vector<int> groessen;
    int anz_runden;  // the round is round 0; it is the last one when this is 1
    int felder;
    std::vector<int> folge;
};

std::vector<int> folge_von(const std::vector<int>& groessen, int anz_runden, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->AnzRunden = anz_runden;
    t->AnzFelder = felder;
    Runde& r = t->runden[0];
    r.Anzahl_Gruppen = static_cast<int>(groessen.size());
    for (std::size_t g = 0; g < groessen.size(); ++g) {
        r.Gruppen[g].Anzahl_Teams_in_Gruppe = groessen[g];
        r.Gruppen[g].Level = 0;
    }
    auto folge = std::make_unique<Gruppenfolge>();
    folge->fill(-7);
    int anzahl = -1;
    r.dhondt_gruppenfolge(0, *t, *folge, anzahl);
    return std::vector<int>(folge->begin(), folge->begin() + anzahl);
}

std::vector<int> wiederholt(const std::vector<int>& teil, int mal)
{
    std::vector<int> v;
    for (int i = 0; i < mal; ++i) v.insert(v.end(), teil.begin(), teil.end());
    return v;
}

} // namespace

TEST(Gruppenfolge, FaelleDerRundenarten)
{
    const Folgefall faelle[] = {
        {"drei Fuenfergruppen ohne Glaettung", {5, 5, 5}, 2, 3, wiederholt({0, 1, 2}, 5)},
        // Picked 0,1,2,0,0,1,2,0,1,2,0; the pair at 3/4 is spread to 2 and 5.
        {"5, 4, 4 mit Glaettung", {5, 4, 4}, 2, 3, {0, 1, 0, 2, 1, 0, 2, 0, 1, 2, 0}},
        {"nur Zweiergruppen: keine Sondergewichte", {2, 2, 2, 2}, 1, 1, {0, 1, 2, 3}},
        {"Dreier und Zweier in der letzten Runde", {3, 3, 3, 2, 2, 2}, 1, 3, {0, 1, 2, 3, 0, 1, 2, 4, 5, 0, 1, 2}},
        // Not the last round: the same weights without the exception.
        {"Dreier und Zweier vor der letzten Runde", {3, 3, 3, 2, 2, 2}, 3, 3, {0, 1, 2, 3, 0, 1, 2, 4, 5, 0, 1, 2}},
        // A leading pair in the last round with at least twice as many pairs as
        // courts weighs 5 and goes first and again before the threes.
        {"fuehrendes Paar der letzten Runde", {2, 3, 2, 2, 2}, 1, 2, {0, 1, 2, 1, 3, 4, 1}},
        {"dasselbe, aber zu viele Felder", {2, 3, 2, 2, 2}, 1, 3, {1, 0, 2, 1, 3, 4, 1}},
        {"Einergruppen tragen nichts bei", {1, 4, 1}, 1, 1, {1, 1, 1}},
        {"nur Einergruppen", {1, 1}, 1, 1, {}},
        {"keine Gruppe", {}, 1, 1, {}},
    };
    for (const Folgefall& f : faelle) EXPECT_EQ(folge_von(f.groessen, f.anz_runden, f.felder), f.folge) << f.name;
}

// Every group stands once per match day, also after the smoothing, and the
// smoothing never lets a large round run past its passes.
TEST(Gruppenfolge, JedeGruppeSoOftWieSieSpieltageHat)
{
    const std::vector<int> groessen = {35, 2, 7, 6, 3, 12, 1, 4};
    const std::vector<int> folge = folge_von(groessen, 2, 4);
    std::vector<int> anzahl(groessen.size());
    for (int g : folge) ++anzahl[static_cast<std::size_t>(g)];
    for (std::size_t g = 0; g < groessen.size(); ++g) {
        const int n = groessen[g];
        EXPECT_EQ(anzahl[g], n < 2 ? 0 : n % 2 == 0 ? n - 1 : n) << g;
    }
}

namespace {

// The marked (court, slot) cells of a mask, slot by slot.
std::vector<std::pair<int, int>> markiert(int felder, int termine, int spiele)
{
    auto m = std::make_unique<Leerfeldmaske>();
    for (auto& f : *m) f.fill(1);
    leerfelder_verteilen(felder, termine, spiele, *m);
    std::vector<std::pair<int, int>> v;
    for (int s = 0; s < MAX_TERMINE; ++s)
        for (int f = 0; f < MAX_FELDER; ++f)
            if ((*m)[f][s]) v.emplace_back(f, s);
    return v;
}

} // namespace

TEST(Leerfeldmaske, VerteiltDieUeberzaehligenZellen)
{
    using V = std::vector<std::pair<int, int>>;
    // 24 cells, 22 games: cells 8 and 16 of the grid, court 2 in slots 2 and 5.
    EXPECT_EQ(markiert(3, 8, 22), (V{{2, 2}, {2, 5}}));
    // Full or overfull: nothing, and everything else cleared.
    EXPECT_EQ(markiert(3, 8, 24), V{});
    EXPECT_EQ(markiert(3, 8, 30), V{});
    EXPECT_EQ(markiert(0, 8, 0), V{});
    // 4 cells on 2 courts, no game: cells 1, 2, 2, 3 -> slot 0 takes courts
    // 1 and 0, the third empty cell finds slot 0 full and stays unmarked.
    EXPECT_EQ(markiert(2, 2, 0), (V{{0, 0}, {1, 0}, {1, 1}}));
}
