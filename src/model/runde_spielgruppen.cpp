#include "model/runde.h"

#include <algorithm>

int Runde::get_anz_spielgruppen(int& max_groesse) const
{
    const int gruppen = anz_gruppen();
    int anzahl = 0;
    max_groesse = -1;
    for (int g = 0; g < gruppen; ++g) {
        const int n = Gruppen[g].groesse();
        if (n > 1) ++anzahl;
        max_groesse = std::max(max_groesse, n);
    }
    return anzahl;
}
