#pragma once

struct Runde;

// Rearranging the game cells at 2 to 5 places of a round by a numbered
// rearrangement, in which every cell moves: 2 cells are exchanged (1
// rearrangement), 3 rotate one way or the other (2), 4 cells know 9 and 5
// cells 15 rearrangements. Rearrangement k is the k-th (from 0) permutation
// without a fixed place in lexicographic order: the cell of place i moves
// to place p[i]. Nothing calls it yet.

// How many rearrangements anzahl cells know; 0 outside 2..5.
int anz_permutationen(int anzahl);

// The rearrangement itself (p[0 .. anzahl - 1]); false outside the range.
bool permutation(int anzahl, int nummer, int* p);

// Applies rearrangement nummer to the cells at (termine[i], felder[i]).
// false and nothing changed when the count or the number is out of range,
// a place lies outside the round's 200 x 50 grid, or two places coincide.
bool permutation_anwenden(Runde& runde, const int* termine, const int* felder, int anzahl, int nummer);
