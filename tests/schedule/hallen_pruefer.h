#pragma once

// The schedule checker with the referee rules, and for rounds laid out over
// two halls the hall rules: a group stays in its hall, every used cell holds
// a game or is left empty, one duty per slot within a hall, and a referee
// comes from the game's hall or plays in neither hall.

#include "schedule/spielplan_pruefer.h"

struct Turnier;

class SchiedsrichterPruefer : public SpielplanPruefer {
public:
    using SpielplanPruefer::SpielplanPruefer;

protected:
    void zusatzregeln_pruefen(int runde) override;

private:
    void schiedsrichter_pruefen(int runde);
    void hallen_pruefen(int runde);
    // The round was laid out by the two-hall step.
    bool hallenrunde(int runde) const;
};

inline std::vector<Verstoss> spielplan_mit_schiedsrichtern_pruefen(const Turnier& t, int verlaengern = -1)
{
    return SchiedsrichterPruefer(t, verlaengern).pruefen();
}
