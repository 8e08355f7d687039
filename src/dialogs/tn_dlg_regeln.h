#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Turnier;

// The decisions of the names dialog, without widgets. Texts are Windows-1252
// bytes as the edits give them.

// The team names are edited forty to a page.
inline constexpr int TNDLG_SEITE = 40;

// A name of more than three characters that ends in an apostrophe and "s"
// loses the apostrophe ("Müller's" becomes "Müllers").
std::string TNDlg_ohne_apostroph(std::string_view name);

// Takes the names of the page's teams erster..letzter from texte (texte[i]
// belongs to team erster + i), skipping byes. A name must have 1 to 40
// characters, or at least one when the teams are player pairs (MitRL); such
// a longer name is stored as its first 40 characters. Stops at the first
// name refused (TEAMNAME_LAENGE): the names before it stay stored.
int TNDlg_seite_uebernehmen(Turnier& t, int erster, int letzter, const std::vector<std::string>& texte);

// OK: commits the page, then checks every team's stored name (none empty,
// no two alike; byes are not compared), then the tournament name (1 to 50
// characters), which it stores last. KEIN_FEHLER or the first message id.
int TNDlg_ok_regeln(Turnier& t, int erster, int letzter, const std::vector<std::string>& texte,
                    std::string_view turniername);
