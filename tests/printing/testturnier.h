#pragma once

#include "model/turnier.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

// A tournament built in code with only the counts printing reads: teams,
// courts, kind, and per round its group sizes, time slots in use, games in
// the grid and finished mark; breaks of the time plan. Printing starts with
// nothing chosen, so a test chooses exactly what it prints.
class Testturnier {
public:
    explicit Testturnier(int teams, int felder = 3, int modus = MODUS_STANDARD)
    {
        t_->AnzTeams = teams;
        t_->AnzFelder = felder;
        t_->turniersystem.Modus = modus;
        nichts_drucken();
    }

    // Round r with groups of these sizes and that many time slots in use;
    // the tournament has at least r + 1 rounds.
    Testturnier& runde(int r, std::initializer_list<int> gruppen, int termine, bool fertig = false)
    {
        Runde& rd = t_->runden[static_cast<std::size_t>(r)];
        rd.Anzahl_Gruppen = static_cast<int>(gruppen.size());
        int g = 0;
        for (int n : gruppen) {
            rd.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = n;
            rd.Gruppen[static_cast<std::size_t>(g++)].Level = 0;
        }
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = termine;
        rd.Fertig_ausgewertet = fertig ? 1 : 0;
        t_->AnzRunden = std::max(t_->AnzRunden, r + 1);
        return *this;
    }

    // That many games in round r's grid, slot after slot over the courts in
    // use (teams 0 and 1 in every cell); the slots in use grow to hold them.
    Testturnier& spiele(int r, int anzahl)
    {
        Runde& rd = t_->runden[static_cast<std::size_t>(r)];
        const int felder = std::max(t_->AnzFelder, 1);
        for (int i = 0; i < anzahl; ++i) {
            RuEint& zelle = rd.Spiele[static_cast<std::size_t>(i / felder)][static_cast<std::size_t>(i % felder)];
            zelle.RTI[0] = 0;
            zelle.RTI[1] = 1;
        }
        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde =
            std::max(rd.Zeitlich_unterschiedliche_Spiele_pro_Runde, (anzahl + felder - 1) / felder);
        t_->AnzRunden = std::max(t_->AnzRunden, r + 1);
        return *this;
    }

    // The first n breaks of the time plan set.
    Testturnier& pausen(int n)
    {
        for (int i = 0; i < n; ++i) {
            t_->zeit.Pause_von[static_cast<std::size_t>(i)] = 720 + 60 * i;
            t_->zeit.Pause_bis[static_cast<std::size_t>(i)] = 740 + 60 * i;
        }
        return *this;
    }

    // Pair tournament: the first n rounds are planned in advance, the rest
    // filled from the standings.
    Testturnier& vorab_geplant(int n)
    {
        t_->set_schweizer_ab_runde_aktiv(1);
        t_->set_schweizer_ab_runde(n);
        return *this;
    }

    // Every printout off, the layout settings as they are.
    Testturnier& nichts_drucken()
    {
        t_->druckparameter.init_ohne_runden();
        t_->druckparameter.set_gesamtzeitplan(0);
        return *this;
    }

    Druckparameter& dp() { return t_->druckparameter; }
    Turnier& operator*() const { return *t_; }
    Turnier* operator->() const { return t_.get(); }
    Turnier* get() const { return t_.get(); }

private:
    std::unique_ptr<Turnier> t_ = std::make_unique<Turnier>();
};
