#include "model/zeitinfo.h"

#include "model/ascii.h"

#include <ostream>
#include <utility>

bool Zeitinfo::kommt_vor(const Zeitinfo& b) const
{
    if (spieltag >= 0 && b.spieltag < 0) return true;
    if (spieltag >= 0 && b.spieltag >= 0 && spieltag < b.spieltag) return true;
    if (spieltag == b.spieltag) {
        if (stunde < b.stunde) return true;
        if (stunde == b.stunde && minute < b.minute) return true;
    }
    return false;
}

int Zeitinfos::anzahl() const
{
    if (anz < 0) return 0;
    return anz > MAX_TERMINE ? MAX_TERMINE : anz;
}

int Zeitinfos::add(const Zeitinfo* t)
{
    // The full list refuses before it looks for the time.
    if (t == nullptr || anz >= MAX_TERMINE) return 0;
    const int n = anzahl();
    for (int i = 0; i < n; ++i) {
        const Zeitinfo& z = info[static_cast<std::size_t>(i)];
        if (t->spieltag >= 0 && z.spieltag == t->spieltag) return 1;
        if (t->stunde >= 0 && z.stunde == t->stunde && z.minute == t->minute) return 1;
    }
    if (t->spieltag < 0 && t->stunde < 0) return 0;
    info[static_cast<std::size_t>(n)] = *t;
    anz = n + 1;
    return 1;
}

void Zeitinfos::sortieren()
{
    const int n = anzahl();
    if (n <= 2) return;
    // Neighbours are exchanged only when the later one strictly comes first,
    // and the order is asymmetric, so every exchange removes one inversion and
    // the passes end even though unplaced times are only partly comparable.
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (int k = 0; k + 1 < n; ++k) {
            Zeitinfo& a = info[static_cast<std::size_t>(k)];
            Zeitinfo& b = info[static_cast<std::size_t>(k + 1)];
            if (b.kommt_vor(a)) {
                std::swap(a, b);
                getauscht = true;
            }
        }
    }
}

void Zeitinfos::ausgeben(std::ostream& os, std::string_view label) const
{
    using ascii::zahl_text;
    os << ">>>>>>>>>>>" << label << ">>>>>>>>>>>>\n";
    os << "#infos = " << zahl_text(anz) << '\n';
    const int n = anzahl();
    for (int i = 0; i < n; ++i) {
        const Zeitinfo& z = info[static_cast<std::size_t>(i)];
        os << "  Info " << zahl_text(i) << ":  Spieltag = " << zahl_text(z.spieltag)
           << ", Stunde = " << zahl_text(z.stunde) << ", Minute = " << zahl_text(z.minute) << '\n';
    }
    os << "<<<<<<<<<<<" << label << "<<<<<<<<<<<<\n";
}
