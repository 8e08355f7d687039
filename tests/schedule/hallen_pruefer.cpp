/*
 * Adds referee rules, and for rounds laid out over two halls the hall rules, on top of the base
 * schedule checker. The base `pruefen` calls `zusatzregeln_pruefen` last for each round, after
 * `positionen_` has been rebuilt for that round. Both checks here read that table and report
 * through `melden` into the shared violation list. `schiedsrichter_pruefen` runs for every round.
 * `hallen_pruefen` runs only when `hallenrunde` holds: it first gathers each hall's players and
 * the hall of each group, then checks every referee against those sets.
 */
#include "schedule/hallen_pruefer.h"

#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

// True only when the tournament has two halls, the round is not one of the fixed 19/6 plan rounds
// and avoiding court changes is not possible. These are the rounds for which `pruefen` applies
// none of its three layout checks.
bool SchiedsrichterPruefer::hallenrunde(int runde) const
{
    return t_.is_zwei_hallen() && !fester_plan(runde) && !t_.feldwechsel_vermeiden_moeglich(runde);
}

void SchiedsrichterPruefer::zusatzregeln_pruefen(int runde)
{
    schiedsrichter_pruefen(runde);
    if (hallenrunde(runde)) hallen_pruefen(runde);
}

void SchiedsrichterPruefer::schiedsrichter_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    // The number of `RTI` entries compared with the referee: all `ANZ_RTI` entries when `is_kotb`,
    // otherwise just the two sides.
    const int k = t_.is_kotb() ? ANZ_RTI : 2;
    // Without halls, more positions than three per court referee at most
    // once per slot; with fewer there is no cap (one free position may take
    // every game of a slot). Hall rounds have their own rule.
    const bool einmal = t_.AnzTeams > 3 * t_.AnzFelder && !hallenrunde(runde);
    for (int s = 0; s < rd.anz_termine(); ++s) {
        std::set<int> pfeifen;
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            const int sr = z.R_I_SR;
            // -1 means no referee and is skipped without a report. Other values outside the
            // positions are reported and skipped, so the later checks never see them.
            if (sr == -1) continue;
            if (sr < 0 || sr >= t_.AnzTeams) {
                melden(runde, s, f, "Schiedsrichter " + std::to_string(sr) + " ist keine Position");
                continue;
            }
            // Scans every court of the slot, including the referee's own cell, so a referee who is
            // also a side of the game he whistles is reported too.
            for (int g = 0; g < felder_; ++g) {
                const RuEint& andere = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)];
                // A cell whose first entry is negative holds no game.
                if (andere.RTI[0] < 0) continue;
                for (int i = 0; i < k; ++i)
                    if (andere.RTI[static_cast<std::size_t>(i)] == sr)
                        melden(runde, s, f, "Schiedsrichter " + std::to_string(sr) + " spielt im Termin");
            }
            // `insert` fails from the second duty on, so each further duty gives one report.
            // Example: 10 teams on 3 courts gives 10 > 9, so the cap applies; with 9 teams there
            // is no cap.
            if (einmal && !pfeifen.insert(sr).second)
                melden(runde, s, f, "Schiedsrichter " + std::to_string(sr) + " pfeift zweimal im Termin");
        }
    }
}

void SchiedsrichterPruefer::hallen_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    const int h1 = t_.get_felder_halle1();
    // Courts below `get_felder_halle1` form hall 0 and the rest form hall 1. Example: with h1 = 3,
    // courts 0–2 are hall 0 and court 3 upward is hall 1.
    auto halle_von = [&](int f) { return f < h1 ? 0 : 1; };

    // Which hall each position plays in; the group of each game.
    std::map<int, int> gruppe_in_halle;
    std::array<std::set<int>, 2> spieler;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) {
                if (!z.is_leer()) melden(runde, s, f, "Zelle der Hallenrunde weder Spiel noch leer");
                continue;
            }
            const int h = halle_von(f);
            spieler[static_cast<std::size_t>(h)].insert(z.RTI[0]);
            spieler[static_cast<std::size_t>(h)].insert(z.RTI[1]);
            // The group is taken from the first side only; whether both sides share a group is
            // checked by `spielzellen_pruefen`.
            const int g = positionen_->gruppe_von(z.RTI[0]);
            // A group's first game fixes its hall, and every later game of that group in the other
            // hall is reported.
            const auto [it, neu] = gruppe_in_halle.emplace(g, h);
            if (!neu && it->second != h)
                melden(runde, s, f, "Gruppe " + std::to_string(g) + " spielt in beiden Hallen");
        }

    std::array<std::set<int>, 2> schiedsrichter;
    for (int s = 0; s < rd.anz_termine(); ++s) {
        std::array<std::set<int>, 2> pfeifen;
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            const int sr = z.R_I_SR;
            // Any negative referee is skipped here; bad values were already reported by
            // `schiedsrichter_pruefen`.
            if (sr < 0) continue;
            const int h = halle_von(f);
            // The one-duty-per-slot rule holds within each hall whatever the team count, unlike
            // the capped rule in `schiedsrichter_pruefen`.
            if (!pfeifen[static_cast<std::size_t>(h)].insert(sr).second)
                melden(runde, s, f, "Schiedsrichter " + std::to_string(sr) + " pfeift zweimal im Termin der Halle");
            // The other hall's players are collected over the whole round, not just this slot.
            if (spieler[static_cast<std::size_t>(1 - h)].count(sr) != 0)
                melden(runde, s, f, "Schiedsrichter " + std::to_string(sr) + " spielt in der anderen Halle");
            schiedsrichter[static_cast<std::size_t>(h)].insert(sr);
        }
    }
    // After all slots, a referee seen in both halls is reported once, with slot and court -1.
    for (int sr : schiedsrichter[0])
        if (schiedsrichter[1].count(sr) != 0)
            melden(runde, -1, -1, "Schiedsrichter " + std::to_string(sr) + " pfeift in beiden Hallen");
}
