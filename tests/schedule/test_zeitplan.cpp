#include "model/fehler.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Pause {
    int von, bis;
};

struct Fall {
    const char* name;
    int startzeit;
    std::vector<int> dauer;    // interval per round
    std::vector<int> termine;  // slots in use per round
    std::vector<Pause> pausen; // breaks 0, 1, ...
    std::vector<std::vector<int>> beginn;  // expected starts per round
    std::vector<int> tag;                  // expected TagSpielbeginn per round
};

std::vector<int> reihe(int von, int schritt, int anzahl)
{
    std::vector<int> v;
    for (int i = 0; i < anzahl; ++i) v.push_back(von + i * schritt);
    return v;
}

std::vector<int> verbinden(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::unique_ptr<Turnier> turnier_fuer(const Fall& f)
{
    auto t = std::make_unique<Turnier>();
    t->zeit.Startzeit = f.startzeit;
    t->AnzRunden = static_cast<int>(f.termine.size());
    for (std::size_t r = 0; r < f.termine.size(); ++r) {
        t->zeit.SpDauerArray[r] = f.dauer[r];
        t->runden[r].Zeitlich_unterschiedliche_Spiele_pro_Runde = f.termine[r];
    }
    for (std::size_t i = 0; i < f.pausen.size(); ++i) {
        t->zeit.Pause_von[i] = f.pausen[i].von;
        t->zeit.Pause_bis[i] = f.pausen[i].bis;
    }
    return t;
}

} // namespace

TEST(Zeitplan, StartzeitenUndTage)
{
    const std::vector<Fall> faelle = {
        {"ohne Pause", 600, {30}, {10}, {}, {reihe(600, 30, 10)}, {0}},
        {"Mittagspause", 600, {30}, {10}, {{720, 780}}, {verbinden(reihe(600, 30, 4), reihe(780, 30, 6))}, {0}},
        // The break ends before the computed start of the next slot: the
        // start stays where the interval puts it, no two games overlap.
        {"kurze Pause im Spiel", 600, {30}, {6}, {{700, 710}}, {reihe(600, 30, 6)}, {0}},
        // Break 0 has begun before the start: not on the first day; after
        // midnight it is taken when the next start reaches it.
        {"Pause vor Beginn", 780, {60, 60}, {25, 1}, {{720, 750}},
         {verbinden(reihe(780, 60, 11), verbinden(reihe(0, 60, 12), {750, 810})), {870}}, {0, 1}},
        {"Pause ueber Nacht", 600, {30, 30}, {26, 1}, {{1320, 540}},
         {verbinden(reihe(600, 30, 24), {540, 570}), {600}}, {0, 1}},
        {"Mitternacht ohne Pause", 1380, {30, 30, 30}, {4, 1, 1}, {}, {{1380, 1410, 0, 30}, {60}, {90}}, {0, 1, 1}},
        {"Mitternacht mitten im Intervall", 1400, {50}, {3}, {}, {{1400, 10, 60}}, {0}},
        {"erste Pause fehlt", 600, {30}, {10}, {{-1, -1}, {720, 780}}, {reihe(600, 30, 10)}, {0}},
        {"zwei Intervalle", 600, {30, 20}, {3, 3}, {}, {{600, 630, 660}, {690, 710, 730}}, {0, 0}},
        {"Runde ohne Termin", 600, {30, 30, 30}, {2, 0, 1}, {}, {{600, 630}, {}, {660}}, {0, 0, 0}},
        // Break 1 has begun when break 0 ends: held back until midnight.
        {"zweite Pause schon begonnen", 600, {30}, {8}, {{720, 780}, {760, 850}},
         {verbinden(reihe(600, 30, 4), reihe(780, 30, 4))}, {0}},
        // Each break once, strictly in order: break 1 follows break 0.
        {"zwei Pausen", 600, {60}, {8}, {{700, 720}, {900, 960}},
         {{600, 660, 720, 780, 840, 960, 1020, 1080}}, {0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = turnier_fuer(f);
        t->zeit.Verzoegerung = 15;  // shown with the times, never added here
        ASSERT_EQ(t->zeitplan_berechnen(), KEIN_FEHLER);
        for (std::size_t r = 0; r < f.beginn.size(); ++r) {
            SCOPED_TRACE(r);
            const Runde& runde = t->runden[r];
            EXPECT_EQ(runde.TagSpielbeginn, f.tag[r]);
            std::vector<int> ist(runde.Spielbeginn.begin(),
                                 runde.Spielbeginn.begin() + static_cast<long>(f.beginn[r].size()));
            EXPECT_EQ(ist, f.beginn[r]);
            // Slots beyond those in use get no start.
            EXPECT_EQ(runde.Spielbeginn[f.beginn[r].size()], -1);
        }
    }
}

TEST(Zeitplan, UnsinnigeWerteAusDerDatei)
{
    // Values from a damaged file: the plan must neither overflow nor index
    // beyond the rounds.
    auto t = std::make_unique<Turnier>();
    t->AnzRunden = 99;
    t->zeit.Startzeit = 2147483647;
    t->zeit.SpDauerArray.fill(2147483647);
    for (Runde& r : t->runden) r.Zeitlich_unterschiedliche_Spiele_pro_Runde = 1000;
    EXPECT_EQ(t->zeitplan_berechnen(), KEIN_FEHLER);
    EXPECT_EQ(t->runden[0].Spielbeginn[0], 2147483647);
    for (std::size_t r = 0; r < t->runden.size(); ++r)
        for (std::size_t k = r == 0 ? 1 : 0; k < MAX_TERMINE; ++k) {
            EXPECT_GE(t->runden[r].Spielbeginn[k], 0);
            EXPECT_LT(t->runden[r].Spielbeginn[k], 1440);
        }
}
