// knoten_gen FOLDER [FROM TO]
//
// Designs the node codes of the catalogue for 17 to 108 teams and writes
// into FOLDER: knoten_17_108.inc (the nodes it added to the table),
// catalogue_codes.inc (the code of every node-code item for 17 to 108 teams,
// in catalogue order) and katalog_liste.txt (every item of every team count
// with its notation, games and rounds). Run it on src/systems to renew the
// committed files.
//
// With FROM and TO it designs only the team counts FROM to TO, starting from
// the table the committed files give the smaller ones, and writes the part of
// each file that belongs to them (the items of 1 to 16 teams with FROM 17),
// and besitzer.txt: each committed node's code with the team count whose
// catalogue codes reach it first, under which the full run added it. The
// check of the committed files runs in such parts, each short enough through
// the sanitizers.
//
// Every design is expanded through the engine's node walk, parsed, linked
// and scheduled on about a fifth as many courts as teams before it is kept.
// Per team count the generator keeps a plain system (one level of groups of
// 4 to 6, then games or groups for the places) and then, one after another,
// the design that differs most from those already kept in games per team,
// rounds and group size, so that the sequence runs from short to long.

#include "knoten_gen.h"

#include "model/fehler.h"
#include "model/turnier.h"
#include "model/turniersystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

namespace knoten_gen {
namespace {

constexpr Zeile zeilen[] = {
#include "systems/knoten_data.inc"
};

constexpr char R = 'R';
constexpr char L = 'L';
constexpr char C = 'C';

constexpr Posten posten[] = {
#include "systems/catalogue_data.inc"
};

// The generator's own output as committed and built into the engine.
constexpr Zeile fertige_zeilen[] = {
#include "systems/knoten_17_108.inc"
};

constexpr int fertige_codes[] = {
#include "systems/catalogue_codes.inc"
};

int felder_fuer(int n) { return std::max(1, (n + 2) / 5); }

// Games per team in tenths.
int spiele_je_team(long spiele, int n) { return static_cast<int>((spiele * 20 + n / 2) / n); }

struct Pruefer {
    Bestand& bestand;
    // One scratch tournament for every trial: each parse and build starts by
    // resetting the rounds, as the automatic choice's trials do.
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();

    // Expands, parses, links and schedules the candidate.
    bool pruefen(const Kandidat& k, int n)
    {
        int code = k.fester_code;
        if (code < 0) {
            if (!bestand.probe(*k.entwurf)) return false;
            code = PRUEF_CODE;
        }
        const std::vector<TsKnoten> tab = bestand.tabelle();
        TsKnotentabelleErsetzen ersatz(tab);
        if (ts_code_expandieren(*t, code) != KEIN_FEHLER) return false;
        if (t->turniersystem.get_formal() != k.formal || t->AnzTeams != n) return false;
        t->turniersystem.Modus = MODUS_STANDARD;
        t->AnzFelder = felder_fuer(n);
        // The build parses and links the notation first.
        if (t->spielplan_erzeugen() != KEIN_FEHLER) return false;
        return t->get_anz_spiele() == k.spiele;
    }
};

int abstand(const Kandidat& a, const Kandidat& b, int n)
{
    return std::abs(spiele_je_team(a.spiele, n) - spiele_je_team(b.spiele, n)) +
           15 * std::abs(a.runden - b.runden) + 5 * std::abs(a.groesste - b.groesste);
}

// The lengths a sequence draws from first: about the spread of the fixed
// systems for 11 to 16 teams; then somewhat wider; then any.
bool im_band(const Kandidat& k, int n, int durchgang)
{
    const int s = spiele_je_team(k.spiele, n);
    if (durchgang == 0) return s >= 40 && s <= 100 && k.runden <= 4;
    if (durchgang == 1) return s >= 35 && s <= 125 && k.runden <= 5;
    return true;
}

// The division index of a first level of g groups (43 teams and more).
int teilung(int n, int g) { return n / 4 - g; }

struct Gewaehlt {
    Kandidat k;
    NeuerKnoten oben;  // designs: the top row, code still open
    int code = -1;
};

std::vector<Gewaehlt> auswaehlen(int n, int anzahl, Pruefer& p)
{
    std::vector<Kandidat> alle;
    {
        const std::vector<TsKnoten> fest = Bestand().tabelle();
        TsKnotentabelleErsetzen ersatz(fest);
        alle = kandidaten(n);
    }
    std::vector<Gewaehlt> wahl;
    std::vector<char> vergeben(alle.size(), 0);
    std::map<int, int> je_teilung;
    const auto nehmen = [&](std::size_t i) {
        vergeben[i] = 1;
        if (!p.pruefen(alle[i], n)) return false;
        Gewaehlt g{alle[i], {}, alle[i].fester_code};
        if (g.code < 0) g.oben = p.bestand.probe_uebernehmen();
        ++je_teilung[teilung(n, alle[i].gruppen)];
        wahl.push_back(std::move(g));
        return true;
    };

    // The plain system first: the plainest, then about seven games a team in
    // few rounds (a round weighs as much as one and a half games a team).
    std::vector<std::size_t> schlicht;
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].schlicht <= 2 && alle[i].runden <= 4) schlicht.push_back(i);
    std::stable_sort(schlicht.begin(), schlicht.end(), [&](std::size_t a, std::size_t b) {
        const auto wert = [&](std::size_t i) {
            return std::make_pair(alle[i].schlicht,
                                  std::abs(spiele_je_team(alle[i].spiele, n) - 70) + 15 * alle[i].runden);
        };
        return wert(a) < wert(b);
    });
    for (const std::size_t i : schlicht)
        if (nehmen(i)) break;
    if (wahl.empty()) {
        std::cerr << n << " teams: no plain system builds\n";
        return {};
    }
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].fester_code >= 0 && static_cast<int>(wahl.size()) < anzahl) nehmen(i);

    while (static_cast<int>(wahl.size()) < anzahl) {
        std::size_t beste = alle.size();
        for (int durchgang = 0; durchgang < 3 && beste == alle.size(); ++durchgang) {
            int bester_abstand = -1;
            for (std::size_t i = 0; i < alle.size(); ++i) {
                if (vergeben[i] || !im_band(alle[i], n, durchgang)) continue;
                if (n >= 43 && je_teilung[teilung(n, alle[i].gruppen)] >= 10) continue;
                int d = 1 << 30;
                for (const Gewaehlt& g : wahl) d = std::min(d, abstand(alle[i], g.k, n));
                if (d > bester_abstand) {
                    bester_abstand = d;
                    beste = i;
                }
            }
        }
        if (beste == alle.size()) {
            std::cerr << n << " teams: only " << wahl.size() << " of " << anzahl << " systems\n";
            return {};
        }
        nehmen(beste);
    }

    // Catalogue order: the plain system, then by the first level's groups,
    // many small ones first, and by games.
    std::stable_sort(wahl.begin() + 1, wahl.end(), [](const Gewaehlt& a, const Gewaehlt& b) {
        return std::make_tuple(-a.k.gruppen, a.k.spiele, a.k.formal) <
               std::make_tuple(-b.k.gruppen, b.k.spiele, b.k.formal);
    });
    return wahl;
}

// Codes in catalogue order: n*100+v for up to 42 teams, n*1000+10d+w above,
// the given rows keeping theirs.
bool codes_vergeben(int n, std::vector<Gewaehlt>& wahl, Bestand& bestand)
{
    std::set<int> belegt;
    for (const Gewaehlt& g : wahl)
        if (g.code >= 0) belegt.insert(g.code);
    int v = 0;
    std::map<int, int> w;
    for (Gewaehlt& g : wahl) {
        if (g.code >= 0) continue;
        if (n <= 42) {
            while (belegt.count(n * 100 + v) != 0) ++v;
            g.code = n * 100 + v++;
        } else {
            const int d = teilung(n, g.k.gruppen);
            int& z = w[d];
            while (belegt.count(n * 1000 + 10 * d + z) != 0) ++z;
            if (d < 0 || d > 9 || z > 9) return false;
            g.code = n * 1000 + 10 * d + z++;
        }
        belegt.insert(g.code);
        g.oben.code = g.code;
        bestand.hinzufuegen(g.oben);
    }
    if (n <= 42) bestand.erster_freier(n, (*belegt.rbegin() % 100) + 1);
    return true;
}

// Games and rounds of every item of the team counts von..bis, for the
// listing.
std::vector<Eintrag> liste_erstellen(const std::map<int, std::vector<int>>& codes, const Bestand& bestand, int von,
                                     int bis)
{
    const std::vector<TsKnoten> tab = bestand.tabelle();
    TsKnotentabelleErsetzen ersatz(tab);
    auto t = std::make_unique<Turnier>();
    std::vector<Eintrag> liste;
    std::size_t naechster = 0;
    int position = 0;
    int vorige = 0;
    for (const Posten& p : posten) {
        if (p.anz_teams != vorige) naechster = 0;
        position = p.anz_teams == vorige ? position + 1 : 1;
        vorige = p.anz_teams;
        if (p.anz_teams < von || p.anz_teams > bis) continue;
        Eintrag e{p.anz_teams, position, p.art, -1, {}, 0, 0};
        if (p.art == R) {
            e.formal = "[(" + std::to_string(p.anz_teams) + ")]";
        } else if (p.art == L) {
            e.formal = p.formal;
        } else {
            e.code = p.code == LISTE ? codes.at(p.anz_teams).at(naechster++) : p.code;
            if (ts_code_expandieren(*t, e.code) == KEIN_FEHLER) e.formal = t->turniersystem.get_formal();
        }
        t->turniersystem.Modus = MODUS_STANDARD;
        t->AnzTeams = p.anz_teams;
        t->turniersystem.set_formal(e.formal);
        if (t->runden_aus_modus_erzeugen() == KEIN_FEHLER) {
            e.spiele = t->get_anz_spiele();
            e.runden = static_cast<int>(std::count(e.formal.begin(), e.formal.end(), '['));
        }
        liste.push_back(std::move(e));
    }
    return liste;
}

// The committed codes of the node-code items of each team count, in
// catalogue order.
std::map<int, std::vector<int>> fertige_codes_je_n()
{
    std::map<int, std::vector<int>> codes;
    std::size_t i = 0;
    for (const Posten& p : posten)
        if (p.art == C && p.code == LISTE && i < std::size(fertige_codes)) codes[p.anz_teams].push_back(fertige_codes[i++]);
    return codes;
}

// Each committed node under the team count whose codes reach it first;
// false when some node is reached by none.
bool besitzer_finden(const std::map<int, std::vector<int>>& codes, std::map<int, int>& besitzer)
{
    std::map<int, const Zeile*> zeile;
    for (const Zeile& z : fertige_zeilen) zeile[z.code] = &z;
    for (const auto& [n, c] : codes) {
        std::vector<int> offen(c.begin(), c.end());
        while (!offen.empty()) {
            const int code = offen.back();
            offen.pop_back();
            const auto it = zeile.find(code);
            if (it == zeile.end() || !besitzer.emplace(code, n).second) continue;
            offen.insert(offen.end(), it->second->subtur.begin(), it->second->subtur.begin() + it->second->anz_sub);
        }
    }
    return besitzer.size() == zeile.size();
}

// The table as the full run left it before the team count von: the
// committed nodes of the smaller team counts, and the next free code of
// each team count of 17 to 42, after its catalogue codes and the children
// numbered since.
void vorgeben(Bestand& bestand, const std::map<int, std::vector<int>>& codes, const std::map<int, int>& besitzer,
              int von)
{
    std::vector<NeuerKnoten> knoten;
    std::map<int, int> freie;
    for (const auto& [n, c] : codes)
        if (n < von && n <= 42) freie[n] = *std::max_element(c.begin(), c.end()) % 100 + 1;
    for (const Zeile& z : fertige_zeilen) {
        if (besitzer.at(z.code) >= von) continue;
        knoten.push_back({z.code, z.anz_teams, z.cs1, {z.subtur.begin(), z.subtur.begin() + z.anz_sub}});
        if (z.code / 100 == z.anz_teams) freie[z.anz_teams] = std::max(freie[z.anz_teams], z.code % 100 + 1);
    }
    bestand.vorgeben(knoten, freie);
}

} // namespace

std::span<const Zeile> feste_zeilen() { return zeilen; }
std::span<const Posten> feste_posten() { return posten; }

} // namespace knoten_gen

int main(int argc, char** argv)
{
    using namespace knoten_gen;
    const bool teil = argc == 4;
    const int von = teil ? std::atoi(argv[2]) : 17;
    const int bis = teil ? std::atoi(argv[3]) : 108;
    if ((argc != 2 && !teil) || von < 17 || bis > 108 || von > bis) {
        std::cerr << "usage: knoten_gen FOLDER [FROM TO]\n";
        return 2;
    }
    Bestand bestand;
    std::map<int, int> besitzer;
    if (teil) {
        const std::map<int, std::vector<int>> fertig = fertige_codes_je_n();
        if (!besitzer_finden(fertig, besitzer)) {
            std::cerr << "knoten_17_108.inc holds nodes no catalogue code reaches\n";
            return 1;
        }
        vorgeben(bestand, fertig, besitzer, von);
    }
    const std::map<int, NeuerKnoten> vorher = bestand.neue();
    Pruefer pruefer{bestand};
    std::map<int, std::vector<int>> codes_je_n;
    for (int n = von; n <= bis; ++n) {
        int anzahl = 0;
        for (const Posten& p : posten)
            if (p.anz_teams == n && p.art == C && p.code == LISTE) ++anzahl;
        if (anzahl == 0) continue;
        std::vector<Gewaehlt> wahl = auswaehlen(n, anzahl, pruefer);
        if (wahl.empty() || !codes_vergeben(n, wahl, bestand)) {
            std::cerr << n << " teams: no codes\n";
            return 1;
        }
        for (const Gewaehlt& g : wahl) codes_je_n[n].push_back(g.code);
    }
    // The items of 1 to 16 teams go with the first part.
    const int listen_von = von == 17 ? 1 : von;
    const std::vector<Eintrag> liste = liste_erstellen(codes_je_n, bestand, listen_von, bis);
    std::map<int, NeuerKnoten> neu;
    for (const auto& [code, k] : bestand.neue())
        if (vorher.count(code) == 0) neu.emplace(code, k);
    if (!schreiben(argv[1], neu, liste, von, bis, listen_von)) return 1;
    if (!teil) return 0;
    std::ofstream aus(std::string(argv[1]) + "/besitzer.txt", std::ios::binary);
    for (const auto& [code, n] : besitzer) aus << code << ' ' << n << '\n';
    return aus ? 0 : 1;
}
