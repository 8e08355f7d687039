#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Turnier;

// The rules of the scoring and sort-order dialog, without widgets.

// A criterion the organiser may move, with its name (Windows-1252).
struct SppKriterium {
    int kriterium = -1;
    std::string name;
};

// The criteria behind the points in the tournament's order: Buchholz only in
// a pair tournament, the points never (they always rank first); at most 20.
std::vector<SppKriterium> sppdlg_kriterien(const Turnier& t);

// The name as the list shows it: padded with blanks to 40 characters.
std::string sppdlg_listenname(std::string_view name);

// The most points a win may give. Real scorings give 1 to 3; two digits leave
// room for any other, and keep every standings sum (points of a whole
// tournament, Buchholz scores built from them) far inside the int range, so
// points always rank and never run into its end.
inline constexpr int SPPDLG_PUNKTE_MAX = 99;

// The win and draw texts of OK, in the order of their rules: both only
// digits and not empty, draw not negative, win from 1 to SPPDLG_PUNKTE_MAX,
// win above draw (so the draw stays below that bound too).
// KEIN_FEHLER or the first failing rule's message id.
int sppdlg_punkte_pruefen(std::string_view sieg, std::string_view unentschieden);

// The set mode of the five radio buttons "Ein Satz" .. "Drei Gewinnsätze"
// (states 0 or 1): the highest ticked one, 1 when none is ticked.
int sppdlg_satzmodus(const std::array<int, 5>& radios);

// Priority k + 1 takes the criterion of row k; priority 0 and every priority
// after the last row keep what get_sortierparameter read.
void sppdlg_prioritaeten_speichern(Turnier& t, const std::vector<int>& kriterien);
