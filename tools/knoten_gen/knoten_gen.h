#pragma once

// The node-code generator: designs, for every team count from 17 to 108, the
// node codes its catalogue sequence holds, together with the nodes behind
// them. It reads only the committed fixed data (the node rows of 1 to 16
// teams and the three larger rows, the catalogue's kinds and notations), and
// every run gives the same output.

#include "systems/ts_knoten.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace knoten_gen {

// A row of the fixed node table, as the engine includes it.
struct Zeile {
    int code;
    int anz_teams;
    const char* cs1;
    int anz_sub;
    std::array<int, 13> subtur;
};

// A row the generator adds to the table.
struct NeuerKnoten {
    int code;
    int anz_teams;
    std::string cs1;
    std::vector<int> kinder;
};

// One item of the catalogue as the fixed data give it; code -2 marks an item
// whose code the generator designs.
struct Posten {
    int anz_teams;
    char art;  // 'R', 'L', 'C'
    int code;
    const char* formal;
};
inline constexpr int LISTE = -2;

std::span<const Zeile> feste_zeilen();
std::span<const Posten> feste_posten();

// ---- designs

struct Entwurf;
using EntwurfP = std::shared_ptr<const Entwurf>;

// A child of a designed level: a node of the table (code >= 0) or a design
// of its own.
struct Kind {
    int teams;
    int code;
    EntwurfP neu;
};

struct Entwurf {
    int teams = 0;
    int gruppen = 0;     // groups of the level
    int groesste = 0;    // its largest group
    std::string cs1;
    std::vector<Kind> kinder;
    int tiefe = 0;       // levels from here down to the deepest leaf
    long spiele = 0;     // games of the whole branch
    int max_gruppe = 0;  // largest group of the whole branch
};

// A designed system for one catalogue item.
struct Kandidat {
    EntwurfP entwurf;
    int fester_code = -1;  // a given node of the table instead of a design
    std::string formal;    // the expansion
    int runden = 0;
    long spiele = 0;
    int gruppen = 0;       // groups of the first level
    int groesste = 0;      // largest group of the first level
    // How plain the system is: 0 one level of groups of 4 to 6, then a game
    // or a group for each place; 1 the same in any length; 2 groups of 4 to
    // 6 first; 9 otherwise.
    int schlicht = 9;
};

// All the designs for n teams (17 to 108) the generator considers, without
// duplicate notations, each already expanded.
std::vector<Kandidat> kandidaten(int n);

// The notation of a design, through the engine's own composition.
std::string formal_von(const Entwurf& e);

// ---- the table being built

class Bestand {
public:
    // Gives every new node below the design a code, for a trial: a node equal
    // to one already in the table reuses its code, any other gets the next
    // free code of its team count. The design's own row carries PRUEF_CODE.
    // false when a team count has no free code left.
    bool probe(const Entwurf& e);
    // Keeps the rows of the last trial below its top; returns the top row.
    NeuerKnoten probe_uebernehmen();
    // Adds a top row under its final code.
    void hinzufuegen(const NeuerKnoten& k);

    // Sets the first free code of a team count of 17 to 42 (after its
    // catalogue codes).
    void erster_freier(int teams, int v) { freier_[teams] = v; }

    // The table as an earlier run over the smaller team counts left it: the
    // rows it added and the next free code of each team count.
    void vorgeben(const std::vector<NeuerKnoten>& knoten, const std::map<int, int>& freie);

    // The node table: fixed rows, added rows and the rows of a trial.
    std::vector<TsKnoten> tabelle() const;

    const std::map<int, NeuerKnoten>& neue() const { return neue_; }

private:
    int einordnen(const Entwurf& e, bool oben, std::map<std::string, int>& sig, std::map<int, int>& frei);

    std::map<int, NeuerKnoten> neue_;
    std::map<int, NeuerKnoten> probe_;  // rows of the last trial
    std::map<std::string, int> probe_sig_;
    std::map<int, int> probe_frei_;
    std::map<std::string, int> signaturen_;
    std::map<int, int> freier_;
};

// The code the trial node of a candidate carries while it is checked.
inline constexpr int PRUEF_CODE = 999999;

// ---- output

struct Eintrag {
    int anz_teams;
    int position;  // from 1
    char art;
    int code;       // C items; -1 otherwise
    std::string formal;
    long spiele;
    int runden;
};

// Writes knoten_17_108.inc with the rows given, catalogue_codes.inc with the
// lines of the team counts von..bis and katalog_liste.txt with the items of
// the team counts listen_von..bis.
bool schreiben(const std::string& ordner, const std::map<int, NeuerKnoten>& knoten, const std::vector<Eintrag>& liste,
               int von, int bis, int listen_von);

} // namespace knoten_gen
