// The first three rounds of 19 teams on 6 courts with "Feldwechsel
// vermeiden": written from fixed tables instead of computed, so that every
// group of round 0 keeps one court and each pair of groups of round 1 its own
// three courts.

#include "model/positionen.h"
#include "model/turnier.h"

#include <memory>

namespace {

// One cell as "g.p-g.p/g.p": group.place of the first team, of the second
// team and of the referee, all counted from 0. "" is a cell left empty;
// nullptr a cell the plan does not name.
using Zelltext = const char*;

constexpr int FELDER = 6;

// [court][slot]
constexpr Zelltext RUNDE_0[FELDER][6] = {
    {"0.0-0.1/0.2", "0.2-0.3/0.1", "0.0-0.2/0.3", "0.1-0.3/0.0", "0.1-0.2/0.3", "0.0-0.3/0.1"},
    {"1.0-1.1/1.2", "1.2-1.3/1.1", "1.0-1.2/1.3", "1.1-1.3/1.0", "1.1-1.2/1.3", "1.0-1.3/1.1"},
    {"2.0-2.1/2.2", "2.2-2.3/2.1", "2.0-2.2/2.3", "2.1-2.3/2.0", "2.1-2.2/2.3", "2.0-2.3/2.1"},
    {"3.0-3.1/3.2", "3.2-3.3/3.1", "3.0-3.2/3.3", "3.1-3.3/3.0", "3.1-3.2/3.3", "3.0-3.3/3.1"},
    {"4.0-4.1/4.2", "", "4.0-4.2/4.1", "", "4.1-4.2/4.0", ""},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Court 4, slot 6 has 2.1 referee: 1.2 referees court 1 in that slot, and 2.1
// would have no duty at all.
constexpr Zelltext RUNDE_1[FELDER][7] = {
    {"0.0-0.1/1.0", "0.1-0.4/1.4", "0.0-0.2/1.1", "1.3-1.4/0.3", "0.0-0.4/1.4", "1.0-1.2/0.0", "1.1-1.3/0.4"},
    {"0.2-0.3/1.1", "1.2-1.3/0.2", "0.3-0.4/1.3", "1.1-1.2/0.0", "0.1-0.3/1.2", "1.1-1.4/0.1", "0.0-0.3/1.2"},
    {"1.4-1.2/0.4", "1.0-1.1/0.3", "1.4-1.0/0.1", "0.1-0.2/1.0", "1.0-1.3/0.2", "0.2-0.4/1.3", ""},
    {"2.0-2.1/3.0", "2.1-2.4/2.0", "2.0-2.2/3.1", "", "2.0-2.4/3.1", "3.0-3.2/2.0", "3.1-3.3/2.4"},
    {"2.2-2.3/3.1", "3.2-3.3/2.2", "2.3-2.4/3.3", "3.1-3.2/2.0", "2.1-2.3/3.2", "", "2.0-2.3/2.1"},
    {"", "3.0-3.1/2.3", "", "2.1-2.2/3.0", "3.0-3.3/2.2", "2.2-2.4/3.3", ""},
};

constexpr Zelltext RUNDE_2[FELDER][2] = {
    {"0.0-0.1/3.0", "3.0-3.1/4.1"}, {"2.0-2.1/5.0", ""}, {"1.0-1.1/3.1", ""},
    {"8.0-8.1/5.1", "5.0-5.1/8.0"}, {"", "6.0-6.1/8.1"}, {"4.0-4.1/6.0", "7.0-7.1/9.0"},
};

int ziffer(char c) { return c - '0'; }

template <int TERMINE>
void runde_schreiben(Turnier& t, int r, const Zelltext (&tabelle)[FELDER][TERMINE])
{
    Runde* runde = t.get_runde(r);
    if (!runde) return;
    runde->spiele_loeschen();
    runde->Zeitlich_unterschiedliche_Spiele_pro_Runde = TERMINE;
    const auto positionen = std::make_unique<Positionstabelle>(runde);
    for (int f = 0; f < FELDER; ++f) {
        for (int s = 0; s < TERMINE; ++s) {
            const Zelltext text = tabelle[f][s];
            if (!text) continue;
            RuEint& zelle = runde->zelle_an(s, f);
            if (text[0] == '\0') {
                zelle.set_leer();
                continue;
            }
            // "g.p-g.p/g.p": digits at 0, 2, 4, 6, 8, 10.
            zelle.RTI[0] = positionen->position_von(ziffer(text[0]), ziffer(text[2]));
            zelle.RTI[1] = positionen->position_von(ziffer(text[4]), ziffer(text[6]));
            zelle.R_I_SR = positionen->position_von(ziffer(text[8]), ziffer(text[10]));
        }
    }
}

} // namespace

void Turnier::plan_19_teams_6_felder()
{
    runde_schreiben(*this, 0, RUNDE_0);
    runde_schreiben(*this, 1, RUNDE_1);
    runde_schreiben(*this, 2, RUNDE_2);
}
