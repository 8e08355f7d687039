#include "schedule/feldinfos.h"

#include "model/ascii.h"

#include <ostream>
#include <string>

namespace {

// A count outside the room (a careless writer of the record) is read as
// the nearest bound.
int begrenzt(int n)
{
    if (n < 0) return 0;
    return n > MAX_FELDINFOS ? MAX_FELDINFOS : n;
}

using Liste = feldinfo_paar feldinfo_eintrag::*;

int anhaengen(int& anzahl, Liste liste, std::array<feldinfo_eintrag, MAX_FELDINFOS>& e, int spieltag, int feld)
{
    if (anzahl >= MAX_FELDINFOS) return 0;
    const int i = begrenzt(anzahl);
    e[static_cast<std::size_t>(i)].*liste = {spieltag, feld};
    anzahl = i + 1;
    return 1;
}

int lesen(int anzahl, Liste liste, const std::array<feldinfo_eintrag, MAX_FELDINFOS>& e, int i, int* spieltag,
          int* feld)
{
    feldinfo_paar p;
    const bool gueltig = i >= 0 && i < begrenzt(anzahl);
    if (gueltig) p = e[static_cast<std::size_t>(i)].*liste;
    if (spieltag) *spieltag = p.spieltag;
    if (feld) *feld = p.feld;
    return gueltig ? 1 : 0;
}

std::string zweistellig(int n)
{
    std::string s = ascii::zahl_text(n);
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}

} // namespace

void feldinfos::clear()
{
    anz_gut = 0;
    anz_schlecht = 0;
    eintraege.fill(feldinfo_eintrag{});
}

int feldinfos::add_gut(int spieltag, int feld) { return anhaengen(anz_gut, &feldinfo_eintrag::gut, eintraege, spieltag, feld); }

int feldinfos::add_schlecht(int spieltag, int feld)
{
    return anhaengen(anz_schlecht, &feldinfo_eintrag::schlecht, eintraege, spieltag, feld);
}

int feldinfos::get_gut(int i, int* spieltag, int* feld) const
{
    return lesen(anz_gut, &feldinfo_eintrag::gut, eintraege, i, spieltag, feld);
}

int feldinfos::get_schlecht(int i, int* spieltag, int* feld) const
{
    return lesen(anz_schlecht, &feldinfo_eintrag::schlecht, eintraege, i, spieltag, feld);
}

void feldinfos::ausgeben(std::ostream& os, std::string_view label) const
{
    using ascii::zahl_text;
    os << "feldinfos " << label << " #Gute = " << zahl_text(anz_gut) << ", #Schlechte = " << zahl_text(anz_schlecht)
       << '\n';
    for (int i = 0; i < begrenzt(anz_gut); ++i) {
        const feldinfo_paar& p = eintraege[static_cast<std::size_t>(i)].gut;
        os << "  Gut " << zweistellig(i) << ": Sptg " << zahl_text(p.spieltag) << ", Feld " << zahl_text(p.feld) << '\n';
    }
    for (int i = 0; i < begrenzt(anz_schlecht); ++i) {
        const feldinfo_paar& p = eintraege[static_cast<std::size_t>(i)].schlecht;
        os << "  Schlecht " << zweistellig(i) << ": Sptg " << zahl_text(p.spieltag) << ", Feld "
           << zahl_text(p.feld) << '\n';
    }
}
