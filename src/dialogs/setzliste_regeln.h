#pragma once

#include <string>
#include <vector>

struct Turnier;

// The seeding list without widgets: its columns, its rows, the cell texts and
// the seeding operations on the dialog's copy of the tournament.

enum class SetzlisteRolle { Seed, Gruppe, Nr1, Name1, Nr2, Name2, DVV, LV, Bezahlt, Anwesend, Kaution };
enum class SetzlisteAusrichtung { Links, Rechts, Mitte };

struct SetzlisteSpalte {
    SetzlisteRolle rolle;
    std::string ueberschrift;  // Windows-1252
    int breite;
    SetzlisteAusrichtung ausrichtung;
};

// Left to right; a role that does not apply has no column. The group column
// only in a standard tournament: after the seed for pairs, after the name
// for single teams.
std::vector<SetzlisteSpalte> setzliste_spalten(const Turnier& t);

// The teams that are no byes, as team indexes in seed order (equal seeds
// keep their order).
std::vector<int> setzliste_zeilen(const Turnier& t);

// The text of the team's cell in the row (the group belongs to the row, so
// it stays with the seed position when teams move).
std::string setzliste_zelle(const Turnier& t, int team, int zeile, SetzlisteRolle rolle);

// Exchanges the seeds of two teams, the seed in a pair's participant line
// included.
void setzliste_tauschen(Turnier& t, int team_a, int team_b);

// 1000 random exchanges with the engine's generator: in a standard
// tournament the seeds of two rows; in the other kinds two whole team
// records (byes included), their seeds staying with the positions.
void setzliste_durchmischen(Turnier& t);

// Orders the teams by seed, renumbers the seeds and rebuilds the schedule:
// KEIN_FEHLER or the message of the failure (the copy stays sorted and
// partly rebuilt).
int setzliste_neu_erstellen(Turnier& t);
