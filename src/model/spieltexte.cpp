// The order of games within a time slot and the texts of a game.
#include "model/positionen.h"
#include "model/rueint.h"
#include "model/turnier.h"

#include <algorithm>

namespace {

// 1 this first, 0 the other first, -1 undecided.
int vergleich(long long dieser, long long anderer)
{
    if (dieser < anderer) return 1;
    if (dieser > anderer) return 0;
    return -1;
}

} // namespace

int RuEint::sortiert_vor(const Positionstabelle& positionen, const RuEint& andere) const
{
    if (is_spiel() && !andere.is_spiel()) return 1;
    if (!is_spiel() || !andere.is_spiel()) return 0;

    int r = vergleich(positionen.gruppe_von(RTI[0]), positionen.gruppe_von(andere.RTI[0]));
    if (r >= 0) return r;
    // Sums of team values from a file may reach the int range.
    r = vergleich(static_cast<long long>(RTI[0]) + RTI[1], static_cast<long long>(andere.RTI[0]) + andere.RTI[1]);
    if (r >= 0) return r;
    r = vergleich(std::min(RTI[0], RTI[1]), std::min(andere.RTI[0], andere.RTI[1]));
    if (r >= 0) return r;
    return R_I_SR < andere.R_I_SR ? 1 : 0;
}

int RuEint::sortiert_vor(const Turnier& t, int runde, const RuEint& andere) const
{
    const Positionstabelle positionen(t.get_runde(runde));
    return sortiert_vor(positionen, andere);
}

namespace {

// The texts of a game; the round's positions are made only for a kind that
// places its teams by position, where none are given.
void spieltexte(const RuEint& z, const Turnier& t, const Positionstabelle* gegeben, int runde, std::string& text1,
                std::string& text2, std::string& ergebnis, int blanks)
{
    const auto& RTI = z.RTI;
    text1.clear();
    text2.clear();
    ergebnis.clear();
    if (t.is_kotb() || !z.is_spiel()) return;

    if (t.is_double_out() || t.is_schweizer_system()) {
        // Team indexes here; one from a file outside the teams names nobody.
        if (RTI[0] < MAX_TEAMS) text1 = t.teams[RTI[0]].get_name();
        if (RTI[1] < MAX_TEAMS) text2 = t.teams[RTI[1]].get_name();
    } else {
        const auto namen = [&](const Positionstabelle& positionen) {
            int gruppe = -1;
            int platz = 0;
            positionen.platz_von(RTI[0], gruppe, platz);
            text1 = t.get_teamname_gruppenplatz(runde, gruppe, platz);
            positionen.platz_von(RTI[1], gruppe, platz);
            text2 = t.get_teamname_gruppenplatz(runde, gruppe, platz);
        };
        if (gegeben) {
            namen(*gegeben);
        } else {
            const Positionstabelle positionen(t.get_runde(runde));
            namen(positionen);
        }
    }

    // A careless caller's spacing must not blow up the text.
    const std::string trenner(1 + static_cast<std::size_t>(std::clamp(blanks, 0, 255)), ' ');
    const int saetze = z.anz_saetze();
    for (int s = 0; s < saetze; ++s) {
        if (s > 0) ergebnis += trenner;
        ergebnis += satz_text(z.SatzH[s], z.SatzV[s]);
    }
}

} // namespace

void RuEint::get_spieltexte(const Turnier& t, int runde, std::string& text1, std::string& text2,
                            std::string& ergebnis, int blanks) const
{
    spieltexte(*this, t, nullptr, runde, text1, text2, ergebnis, blanks);
}

void RuEint::get_spieltexte(const Turnier& t, const Positionstabelle& positionen, int runde, std::string& text1,
                            std::string& text2, std::string& ergebnis, int blanks) const
{
    spieltexte(*this, t, &positionen, runde, text1, text2, ergebnis, blanks);
}
