#include "model/spielraster.h"

#include <cstring>

void Spielraster::leeren()
{
    const RuEint leer{};
    Zeile* zeilen = zeilen_.data();
    for (std::size_t f = 0; f < MAX_FELDER; ++f) std::memcpy(&zeilen[0][f], &leer, sizeof(RuEint));
    for (std::size_t z = 1; z < MAX_TERMINE; ++z) std::memcpy(&zeilen[z], &zeilen[0], sizeof(Zeile));
}
