#include "model/spielraster.h"

#include <algorithm>
#include <cstring>

void Spielraster::leeren()
{
    const RuEint leer{};
    Zeile* zeilen = zeilen_.data();
    for (std::size_t f = 0; f < MAX_FELDER; ++f) std::memcpy(&zeilen[0][f], &leer, sizeof(RuEint));
    for (std::size_t z = 1; z < MAX_TERMINE; ++z) std::memcpy(&zeilen[z], &zeilen[0], sizeof(Zeile));
}

namespace {

// A slot of cells as RuEint::init leaves them.
const Spielraster::Zeile& leere_zeile()
{
    static const Spielraster::Zeile leer{};
    return leer;
}

} // namespace

void Spielraster::leeren_bis(std::size_t termine)
{
    const Zeile& leer = leere_zeile();
    const std::size_t n = std::min(termine, static_cast<std::size_t>(MAX_TERMINE));
    for (std::size_t t = 0; t < n; ++t) std::memcpy(&zeilen_[t], &leer, sizeof(Zeile));
}

void Spielraster::leeren_wo_belegt()
{
    const Zeile& leer = leere_zeile();
    for (Zeile& z : zeilen_)
        if (std::memcmp(&z, &leer, sizeof(Zeile)) != 0) std::memcpy(&z, &leer, sizeof(Zeile));
}
