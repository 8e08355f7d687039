// Files read one after another into one record that only clears the part of
// its grids the reads wrote give the record a fresh read gives: the reset of
// a small file's cells must leave no cell of a bigger file behind.
#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string datei_lesen(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A tournament whose grids are full for `termine` slots of every round.
std::string voll(int termine)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = 12;
    t->AnzFelder = 5;
    t->AnzRunden = MAX_RUNDEN;
    for (int r = 0; r < MAX_RUNDEN; ++r) {
        Runde& rd = t->runden[static_cast<std::size_t>(r)];
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
        for (int s = 0; s < termine; ++s)
            for (int f = 0; f < 5; ++f) {
                RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
                z.RTI[0] = (s + f) % 12;
                z.RTI[1] = (s + f + 1) % 12;
                z.SatzH[0] = 21;
                z.SatzV[0] = s;
            }
    }
    return turnierdatei_schreiben(*t, Dateikopf{});
}

std::vector<std::string> dateien()
{
    std::vector<std::string> liste = {voll(30), voll(2), "", "kein Turnier", voll(200), voll(1)};
    // Cells past the counts the file gives, lines in odd places: the inputs the fuzz target keeps.
    for (const auto& e : std::filesystem::directory_iterator(QUARNEL_TESTDATEN "/../../fuzz/korpus/turnierdatei"))
        liste.push_back(datei_lesen(e.path()));
    liste.push_back(datei_lesen(QUARNEL_TESTDATEN "/turnierdatei/golden.qel"));
    liste.push_back(voll(7));
    return liste;
}

} // namespace

TEST(TurnierdateiWiederholt, WieFrischGelesen)
{
    auto wiederholt = std::make_unique<Turnier>();
    Turnier::Rasterumfang umfang{};
    auto frisch = std::make_unique<Turnier>();
    const std::vector<std::string> liste = dateien();
    ASSERT_GT(liste.size(), 10u);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Reset by the read itself, or left as it was for too short an input, as the other.
        Dateikopf kopf_frisch;
        Dateikopf kopf;
        const Ladeergebnis a = turnierdatei_lesen(liste[i], *frisch, kopf_frisch);
        const Ladeergebnis b = turnierdatei_lesen(liste[i], *wiederholt, kopf, umfang);
        EXPECT_EQ(a.fehler, b.fehler) << i;
        EXPECT_EQ(a.unvollstaendig, b.unvollstaendig) << i;
        for (std::size_t r = 0; r < MAX_RUNDEN; ++r)
            EXPECT_TRUE(frisch->runden[r].Spiele == wiederholt->runden[r].Spiele) << i << " round " << r;
        EXPECT_EQ(turnierdatei_schreiben(*frisch, kopf_frisch), turnierdatei_schreiben(*wiederholt, kopf)) << i;
    }
}
