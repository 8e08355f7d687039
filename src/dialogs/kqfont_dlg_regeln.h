#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct FontParameter;

// The decisions of the program settings dialog, without widgets. Texts are
// Windows-1252.

// The texts of the size edits (Winzig, Klein, Normal 1, Normal 2, Normal 3,
// Überschriften, in the dialog's order) and of the two countdown levels.
struct KqFontFelder {
    std::array<std::string, 6> groessen;
    std::string stufe1, stufe2;
};

// OK: the sizes and levels go into the record, then each size must lie in
// 5..36 (41849) and be at least the one above it (41873). Only when both
// hold are the countdown levels corrected, without a message: each at least
// 11 and 12, and level 1 above level 2. KEIN_FEHLER or the first message;
// the values read stay in the record either way.
int CKqFontDlg_ok_regeln(const KqFontFelder& felder, FontParameter& fp);

// A font family of the system and whether it has a fixed pitch.
struct Schriftfamilie {
    std::string name;
    bool fest = false;
};

// The faces that the drawing layer draws through a metric-compatible
// stand-in when the face itself is not installed.
struct Schriftersatz {
    const char* face;
    const char* ersatz;
};
inline constexpr std::array<Schriftersatz, 4> SCHRIFTERSATZ = {{{"Arial", "Liberation Sans"},
                                                                 {"Courier", "Liberation Mono"},
                                                                 {"Courier New", "Liberation Mono"},
                                                                 {"Times New Roman", "Liberation Serif"}}};

// The entries of a face list: every family (only the fixed-pitch ones with
// nur_fest), sorted without regard to case and without duplicates; a stored
// face that is not listed itself but is drawn through a listed stand-in
// (fixed-pitch with nur_fest) joins the list under its own name.
std::vector<std::string> schriftliste(const std::vector<Schriftfamilie>& familien, bool nur_fest,
                                      std::string_view gespeichert);
