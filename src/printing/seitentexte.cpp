/*
 * Builds the page texts shared by several pages from the tournament. A game cell's value is read
 * as a team index, or in the standard kind as a running position turned into its group place.
 */
#include "printing/seitentexte.h"

#include "model/positionen.h"
#include "model/texte.h"
#include "model/turnier.h"

#include <cstdio>

std::string titel_mit_runde(const Turnier& t, int wort, int runde)
{
    // The round is a zero-based index, so runde 1 prints as "2".
    return t.get_titel() + " / " + lade_text(wort) + " " + lade_text(txt::RUNDE) + " " + std::to_string(runde + 1);
}

std::string text_und_zahl(int id, int n, const char* zwischen)
{
    char puffer[300];
    // snprintf cuts a longer text to fit the 300-byte buffer.
    std::snprintf(puffer, sizeof puffer, "%s%s%d", lade_text(id).c_str(), zwischen, n);
    return puffer;
}

std::string teamname(const Turnier& t, int team)
{
    // An index outside the teams gives an empty string instead of reading past the team array.
    if (team < 0 || team >= MAX_TEAMS) return {};
    return std::string(t.teams[static_cast<std::size_t>(team)].get_name());
}

std::string zellenname(const Turnier& t, int runde, const Positionstabelle& positionen, int wert)
{
    if (wert < 0) return {};
    if (!t.is_standardturnier()) return teamname(t, wert);
    int gruppe = -1;
    int platz = 0;
    positionen.platz_von(wert, gruppe, platz);
    return t.get_teamname_gruppenplatz(runde, gruppe, platz);
}
