#include "model/turnier_kopie.h"

std::unique_ptr<Turnier> turnier_neu(int& fehler)
{
    std::unique_ptr<Turnier> t;
    fehler = ohne_speicherfehler([&] { t = std::make_unique<Turnier>(); });
    return t;
}

std::unique_ptr<Turnier> turnier_kopie(const Turnier& quelle, int& fehler)
{
    std::unique_ptr<Turnier> t = turnier_neu(fehler);
    if (t) *t = quelle;
    return t;
}
