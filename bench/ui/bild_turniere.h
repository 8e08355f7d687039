#pragma once

// What the view's and the printout's benchmarks draw: a played 176-team
// standard tournament, and the answers that keep a message box from
// stopping a run.

#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/turnier.h"

#include <memory>
#include <string>

// Messages of the engine and of painting go nowhere.
class StummeRueckfragen final : public Rueckfragen {
public:
    int meldung(const Nachricht&) override { return IDOK_WERT; }
    bool frage_ja_nein(const Nachricht&) override { return false; }
    bool frage_ok_abbrechen(const Nachricht&) override { return false; }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}
};

inline std::unique_ptr<Turnier> leeres_turnier(int modus, int teams, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->Turniername.fill('\0');
    std::string("Sommerturnier").copy(t->Turniername.data(), t->Turniername.size() - 1);
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    for (int i = 0; i < teams; ++i) {
        Team& team = t->teams[static_cast<std::size_t>(i)];
        team.set_name("Mannschaft " + std::to_string(i + 1));
        team.NrSeed = i + 1;
    }
    return t;
}

// Two or three sets, the wins spread over both sides.
inline void saetze(RuEint& z, int k)
{
    z.SatzH.fill(-1);
    z.SatzV.fill(-1);
    z.SatzH[0] = 25;
    z.SatzV[0] = 15 + k % 9;
    z.SatzH[1] = 18 + k % 7;
    z.SatzV[1] = 25;
    if (k % 3 != 0) {
        z.SatzH[2] = k % 2 == 0 ? 15 : 10;
        z.SatzV[2] = k % 2 == 0 ? 12 : 15;
    }
}

// 176 teams in 44 groups of 4 on that many courts, every game of the first
// round played; nullptr when the build fails.
template <int felder>
std::unique_ptr<Turnier> standard_176_auf()
{
    auto t = leeres_turnier(MODUS_STANDARD, 176, felder);
    std::string gruppen;
    for (int g = 0; g < 44; ++g) gruppen += g == 0 ? "4" : ",4";
    t->turniersystem.set_formal("[(" + gruppen + ")][(44x4)]");
    if (t->spielplan_erzeugen() != KEIN_FEHLER || t->schiedsgerichte_bestimmen(0) != KEIN_FEHLER) return nullptr;
    Runde& rd = t->runden[0];
    int k = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t->AnzFelder; ++f) {
            RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (z.is_spiel()) saetze(z, k++);
        }
    t->Wird_ausgewertet = 1;
    return t;
}
