#pragma once

// Small fixtures for the schedule tests: tournaments from a notation or with
// hand-made groups, and grids as text.

#include "model/positionen.h"
#include "model/turnier.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

// A standard tournament of the given teams and courts on the notation; the
// schedule is not built yet.
inline std::unique_ptr<Turnier> turnier_mit_formal(const char* formal, int teams, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_STANDARD;
    t->turniersystem.set_formal(formal);
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    return t;
}

// Round r gets groups of these sizes, all on level 0, so that running
// positions go place by place across the groups.
inline void gruppen_setzen(Turnier& t, int r, std::initializer_list<int> groessen)
{
    Runde& runde = t.runden[static_cast<std::size_t>(r)];
    runde.init();
    int g = 0;
    for (int n : groessen) {
        runde.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = n;
        runde.Gruppen[static_cast<std::size_t>(g)].Level = 0;
        ++g;
    }
    runde.Anzahl_Gruppen = g;
}

// A position as group letter and place from 1 ("B3").
inline std::string platz_name(const Positionstabelle& p, int position)
{
    int g = -1;
    int pl = 0;
    if (!p.platz_von(position, g, pl)) return "?";
    return std::string(1, static_cast<char>('A' + g)) + std::to_string(pl + 1);
}

// The cells of courts 0 .. AnzFelder - 1 of one slot: "A1-A2, B1-B2, leer";
// "-" for a cell that is neither a game nor left empty.
inline std::string termin_text(const Turnier& t, int r, int s)
{
    const auto p = std::make_unique<Positionstabelle>(&t.runden[static_cast<std::size_t>(r)]);
    std::string text;
    for (int f = 0; f < t.AnzFelder; ++f) {
        const RuEint& z = t.runden[static_cast<std::size_t>(r)].Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
        if (f > 0) text += ", ";
        if (z.is_spiel())
            text += platz_name(*p, z.RTI[0]) + "-" + platz_name(*p, z.RTI[1]);
        else
            text += z.is_leer() ? "leer" : "-";
    }
    return text;
}

// The schedules agree in every round in use, slot in use and court in use
// (what lies beyond keeps stale values on purpose).
inline bool spielplaene_gleich(const Turnier& a, const Turnier& b)
{
    if (a.AnzRunden != b.AnzRunden || a.AnzFelder != b.AnzFelder) return false;
    const int felder = std::clamp(a.AnzFelder, 0, MAX_FELDER);
    for (int r = 0; r < std::clamp(a.AnzRunden, 0, MAX_RUNDEN); ++r) {
        const Runde& x = a.runden[static_cast<std::size_t>(r)];
        const Runde& y = b.runden[static_cast<std::size_t>(r)];
        if (x.Zeitlich_unterschiedliche_Spiele_pro_Runde != y.Zeitlich_unterschiedliche_Spiele_pro_Runde) return false;
        if (x.TagSpielbeginn != y.TagSpielbeginn) return false;
        for (int s = 0; s < x.anz_termine(); ++s) {
            if (x.Spielbeginn[static_cast<std::size_t>(s)] != y.Spielbeginn[static_cast<std::size_t>(s)]) return false;
            for (int f = 0; f < felder; ++f)
                if (!(x.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)] ==
                      y.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)]))
                    return false;
        }
    }
    return true;
}
