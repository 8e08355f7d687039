#pragma once

// Names of clubs' teams as a large tournament has them, put together from
// the kinds of club and the towns and districts of many German clubs, in an
// order drawn from a seed that no one picked. Plain: a club each, one name
// that differs from the others at its start or at its end. Alike: the
// teams of fewer clubs, each club's named by its kind of team and number
// ("SV Blau-Wei\xDF Altweiler Damen 1", "TuS Sonnenhang S\xFC" "d Mixed",
// "TSV Neustadt Herren 11", "VfL Oberursel U16"), so that many share their
// end and many their start, and a number may be another's first digits.
// Header-only and free of the program's types: the print benchmarks use it
// as the tests do.

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

inline std::vector<std::string> vereinsmannschaften(std::size_t anzahl, std::uint32_t saat, bool gleiche)
{
    static const char* const arten[] = {"TSV", "SV", "VC", "TuS", "SC", "VfB", "SG", "TV", "DJK", "VfL", "SSV", "TSG",
                                        "Volleyballfreunde", "Beachfreunde", "Volleyballgemeinschaft", "SV Blau-Wei\xDF",
                                        "SV Rot-Wei\xDF", "TV Jahn", "SG Eintracht", "DJK Concordia"};
    static const char* const orte[] = {
        "Altweiler Nord", "Sonnenhang S\xFC" "d", "Oberhausen-Sterkrade", "Bochum-Wattenscheid", "Gelsenkirchen-Buer",
        "M\xFClheim an der Ruhr", "Recklinghausen", "Bergisch Gladbach", "M\xF6nchengladbach-Rheydt", "Neustadt",
        "Neuburg an der Donau", "Bad Homburg", "Bad Hersfeld", "Oberursel", "Sandhausen", "Herne-Wanne-Eickel",
        "Duisburg-Hamborn", "Essen-Kettwig", "Kiel-Holtenau", "L\xFC" "beck-Travem\xFCnde", "Oberkirchberg",
        "Unterkirchberg", "Bad Oeynhausen", "Lindenthal-Hohenlind", "Hessisch Lichtenau", "Sankt Augustin-Menden",
        "Altena", "Altenau", "Frankfurt-H\xF6" "chst", "Offenbach-B\xFC" "rgel", "Wiesbaden-Biebrich", "Mainz-Kastel",
        "Ludwigshafen-Oggersheim", "Karlsruhe-Durlach", "Stuttgart-Feuerbach", "Esslingen am Neckar", "Ulm-S\xF6" "flingen",
        "Augsburg-Haunstetten", "M\xFCnchen-Pasing", "Regensburg-Burgweinting"};
    static const char* const mannschaften[] = {"Damen 1", "Damen 2", "Herren 1", "Herren 2", "Mixed", "Damen 3",
                                               "Herren 3", "Jugend", "U12", "U14", "U16", "U18", "Mixed 2",
                                               "Herren 10", "Herren 11", "Damen 12"};
    std::vector<std::string> namen;
    std::set<std::string> schon;
    const auto naechste = [&saat] {
        saat = saat * 1103515245u + 12345u;
        return saat >> 8;
    };
    // Alike: a club for every four teams or so, each team drawn from its
    // club's kinds of team.
    std::vector<std::string> vereine;
    while (namen.size() < anzahl) {
        std::string verein = std::string(arten[naechste() % std::size(arten)]) + " " + orte[naechste() % std::size(orte)];
        if (!gleiche) {
            if (verein.size() <= 40 && schon.insert(verein).second) namen.push_back(verein);
            continue;
        }
        if (vereine.size() * 4 < anzahl) {
            vereine.push_back(verein);
        } else {
            verein = vereine[naechste() % vereine.size()];
        }
        const std::string name = verein + " " + mannschaften[naechste() % std::size(mannschaften)];
        if (name.size() <= 40 && schon.insert(name).second) namen.push_back(name);
    }
    return namen;
}
