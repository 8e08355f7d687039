// The games of one round, counted by the tournament's kind.
#include "model/runde.h"

#include "model/turnier.h"

int Runde::get_anz_spiele(const Turnier& t) const
{
    if (t.is_double_out()) return t.anz_spielinfos() - t.get_anz_ko_freispiele();

    const int termine = anz_termine();
    if (t.is_schweizer_system() || t.is_kotb()) {
        const int felder = t.anz_felder();
        int n = 0;
        for (int s = 0; s < termine; ++s)
            for (int f = 0; f < felder; ++f)
                if (zelle_an(s, f).is_spiel()) ++n;
        return n;
    }

    int summe = 0;
    for (int g = 0; g < anz_gruppen(); ++g) {
        const int n = Gruppen[static_cast<std::size_t>(g)].groesse();
        if (n >= 2) summe += n * (n - 1) / 2;
    }
    if (anz_gruppen() == 1) {
        // A single group whose grid holds more games than one round robin
        // plays a double round robin. All 50 courts are looked at, not only
        // those in use.
        int n = 0;
        for (int s = 0; s < termine; ++s)
            for (const RuEint& zelle : Spiele[static_cast<std::size_t>(s)])
                if (zelle.is_spiel() && ++n > summe) return 2 * summe;
    }
    return summe;
}
