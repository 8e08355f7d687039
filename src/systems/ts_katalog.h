#pragma once

// The catalogue of tournament systems: the adders that fill one slot of a
// caller's list each, by trying the system on a temporary tournament. The
// adders that read the calling tournament are members of Turnier
// (set_ts_jeder_gegen_jeden, set_ts_kotb); the filling by kind and the
// double-out's adder, which builds its bracket, are in ablauf/ts_katalog.cpp
// (ts_katalog_fuellen, set_ts_double_out).

struct Turnier;
struct Turniersystem;

// The slot the next adder fills; nullptr when the list is full or the slot null.
Turniersystem* ts_naechster_platz(Turniersystem** t, int max, const int* ret);

// The standard kind's entries for n teams in catalogue order, each tried on
// a temporary tournament (the round robin from a copy of turnier); none
// outside TS_KATALOG_MIN_TEAMS .. TS_KATALOG_MAX_TEAMS. Returns how many
// slots it filled.
int ts_katalog_standard_fuellen(const Turnier& turnier, int n, Turniersystem** t, int max);

// The entry of a notation tried for n teams (n >= 3): the notation, and the
// game count and round summary of its parse; 0 games when it does not parse.
void set_ts_formal(Turniersystem** t, int n, int max, int* ret, const char* formal);

// The entry of a node code: its expanded notation, game count and round
// summary, with knotencode set; 0 games when it cannot be built.
void set_ts_automatisch(Turniersystem** t, int code, int max, int* ret);

// Sorts the first anzahl entries by game count, those of 0 games last, equal
// counts in their order. Contents move, the pointers stay in their slots; a
// null pointer keeps the entries on either side of it apart.
void ts_liste_sortieren(Turniersystem** t, int anzahl);

// For its lifetime the next `anzahl` allocations of the adders' temporary
// tournament fail as on a shortage of memory (tests of that path). Not
// nestable.
class TsProbeturnierVerweigern {
public:
    explicit TsProbeturnierVerweigern(int anzahl);
    ~TsProbeturnierVerweigern();
    TsProbeturnierVerweigern(const TsProbeturnierVerweigern&) = delete;
    TsProbeturnierVerweigern& operator=(const TsProbeturnierVerweigern&) = delete;
};
