// The generator's three files. Plain text, "\n" line ends, no dates: the same
// table always gives the same bytes.

#include "knoten_gen.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace knoten_gen {
namespace {

std::string rechts(const std::string& s, std::size_t breite)
{
    return s.size() >= breite ? s : std::string(breite - s.size(), ' ') + s;
}

std::string zehntel(long z) { return std::to_string(z / 10) + "." + std::to_string(z % 10); }

bool datei(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream aus(pfad, std::ios::binary);
    aus << inhalt;
    aus.close();
    if (!aus) std::cerr << "cannot write " << pfad << "\n";
    return static_cast<bool>(aus);
}

std::string knoten_text(const std::map<int, NeuerKnoten>& knoten)
{
    std::string s =
        "// Nodes of 17 to 108 teams, ascending by code: code, team count, level,\n"
        "// number of children, children (best places first). Written by\n"
        "// tools/knoten_gen together with catalogue_codes.inc; do not edit.\n";
    for (const auto& [code, k] : knoten) {
        s += '{';
        s += std::to_string(code) + ", " + std::to_string(k.anz_teams) + ", \"" + k.cs1 + "\", " +
             std::to_string(k.kinder.size()) + ", {";
        for (std::size_t i = 0; i < k.kinder.size(); ++i) {
            if (i > 0) s += ", ";
            s += std::to_string(k.kinder[i]);
        }
        s += "}},\n";
    }
    return s;
}

std::string codes_text(const std::vector<Eintrag>& liste, int von, int bis)
{
    std::string s =
        "// The node codes of the catalogue items for 17 to 108 teams, in catalogue\n"
        "// order, one line per team count. Written by tools/knoten_gen; do not edit.\n";
    int n = 0;
    std::string zeile;
    for (const Eintrag& e : liste) {
        if (e.anz_teams < std::max(17, von) || e.anz_teams > bis || e.art != 'C') continue;
        if (e.anz_teams != n) {
            if (!zeile.empty()) s += zeile + " // " + std::to_string(n) + "\n";
            zeile.clear();
            n = e.anz_teams;
        }
        if (!zeile.empty()) zeile += ' ';
        zeile += std::to_string(e.code);
        zeile += ',';
    }
    if (!zeile.empty()) s += zeile + " // " + std::to_string(n) + "\n";
    return s;
}

std::string liste_text(const std::vector<Eintrag>& liste, int von, int bis)
{
    std::string s =
        "The catalogue of tournament systems: every item of every team count, in\n"
        "catalogue order. Kind R is the round robin, L a notation, C a node code.\n"
        "Games per team counts both sides of every game; a double round robin\n"
        "counts its games once, as the catalogue does. Written by tools/knoten_gen.\n\n"
        "teams  pos kind   code  games  rounds  games/team  notation\n";
    for (const Eintrag& e : liste) {
        if (e.anz_teams < von || e.anz_teams > bis) continue;
        const long je_team = (e.spiele * 20 + e.anz_teams / 2) / e.anz_teams;
        s += rechts(std::to_string(e.anz_teams), 5) + rechts(std::to_string(e.position), 5) + "    " + e.art +
             rechts(e.code >= 0 ? std::to_string(e.code) : "-", 7) + rechts(std::to_string(e.spiele), 7) +
             rechts(std::to_string(e.runden), 8) + rechts(zehntel(je_team), 12) + "  " + e.formal + "\n";
    }
    return s;
}

} // namespace

bool schreiben(const std::string& ordner, const std::map<int, NeuerKnoten>& knoten, const std::vector<Eintrag>& liste,
               int von, int bis, int listen_von)
{
    return datei(ordner + "/knoten_17_108.inc", knoten_text(knoten)) &&
           datei(ordner + "/catalogue_codes.inc", codes_text(liste, von, bis)) &&
           datei(ordner + "/katalog_liste.txt", liste_text(liste, listen_von, bis));
}

} // namespace knoten_gen
