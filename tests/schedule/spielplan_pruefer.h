#pragma once

// Checks the rules every built schedule of a standard tournament must obey
// and names each violation with its round, slot and court, so that a failing
// sweep says which case broke what.
//
// Extending it: derive and override zusatzregeln_pruefen (called once per
// round after the rules below), e.g. for referees or the two-hall split, or
// call spielplan_pruefen on every tournament a catalogue yields.

#include "model/positionen.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct Turnier;

struct Verstoss {
    int runde = -1;
    int termin = -1;  // -1: the round as a whole
    int feld = -1;    // -1: the slot or the round as a whole
    std::string regel;
};

std::ostream& operator<<(std::ostream& os, const Verstoss& v);
// One violation per line; "" when there is none.
std::string verstoesse_text(const std::vector<Verstoss>& v);

class SpielplanPruefer {
public:
    // verlaengern: the extra slots of round 0 the build was given; -1 takes
    // the tournament's Verlaengern.
    explicit SpielplanPruefer(const Turnier& t, int verlaengern = -1);
    virtual ~SpielplanPruefer() = default;

    // Every rule for rounds 0 .. AnzRunden - 1.
    std::vector<Verstoss> pruefen();

protected:
    virtual void zusatzregeln_pruefen(int /*runde*/) {}

    void melden(int runde, int termin, int feld, std::string regel);

    // The game count G and the slot count c the scheduler derives for a round
    // before placing anything.
    int stufe1_spiele(int runde) const;
    int stufe1_termine(int runde) const;
    // Rounds 0..2 written from the fixed 19-team tables.
    bool fester_plan(int runde) const;

    const Turnier& t_;
    int verlaengern_;
    int felder_;
    std::unique_ptr<Positionstabelle> positionen_;  // of the round being checked

private:
    void termine_pruefen(int runde);
    void ausserhalb_pruefen(int runde);
    void spielzellen_pruefen(int runde);
    void paarungen_pruefen(int runde);
    void leerfelder_pruefen(int runde);
    void feste_felder_pruefen(int runde);
    void plan_19_6_pruefen(int runde);

    std::vector<Verstoss> verstoesse_;
};

inline std::vector<Verstoss> spielplan_pruefen(const Turnier& t, int verlaengern = -1)
{
    return SpielplanPruefer(t, verlaengern).pruefen();
}
