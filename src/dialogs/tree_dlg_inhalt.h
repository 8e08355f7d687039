#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct Turnier;

// What the help tree shows, without widgets: its items with their texts,
// which of them are expanded, the one scrolled into view, and the caption.
// Texts are Windows-1252 bytes. About 92 KB: keep it on the heap.
class TreeDlgInhalt {
public:
    static constexpr int MAX_TEXTE = 400;  // text slots; the 401st item is dropped
    static constexpr int TEXT_MAX = 229;   // a longer text shows ZEILE_ZU_LANG
    static constexpr int WURZEL = -1;      // the tree's root, as a parent
    static constexpr int KEIN_EINTRAG = -2;  // no item: its insertion failed

    // The modes: help for the parameter dialog, the mode of the chosen
    // tournament, help for printing; any other shows an empty tree.
    static constexpr int HILFE_TURNIERPARAMETER = 1;
    static constexpr int TURNIERMODUS = 2;
    static constexpr int HILFE_DRUCKAUSGABE = 3;

    struct Eintrag {
        int slot;         // its text slot
        int eltern;       // its parent item, WURZEL at the top
        bool aufgeklappt;
    };

    // Adds an item as the last child of the parent. A text longer than
    // TEXT_MAX is replaced by ZEILE_ZU_LANG. With all slots used nothing is
    // added; a parent that is no item still uses up a slot but adds nothing.
    // The new item, or KEIN_EINTRAG.
    int hinzufuegen(std::string_view text, int eltern);
    // The same with the string table's text of the id (read as at most 254 characters).
    int hinzufuegen_id(int id, int eltern);
    void aufklappen(int eintrag);

    // Builds the tree of the mode and its caption. Mode 1 does not look at
    // the tournament.
    void aufbauen(const Turnier& t, int modus);

    const std::vector<Eintrag>& eintraege() const { return eintraege_; }
    std::string_view text(int eintrag) const;
    int anz_texte() const { return anz_texte_; }
    const std::string& titel() const { return titel_; }
    // The item scrolled into view; KEIN_EINTRAG for none.
    int sichtbar() const { return sichtbar_; }

private:
    void hilfebaum(int modus);
    void modusbaum(const Turnier& t);

    std::array<std::array<char, TEXT_MAX + 1>, MAX_TEXTE> texte_{};
    int anz_texte_ = 0;
    std::vector<Eintrag> eintraege_;
    std::string titel_;
    int sichtbar_ = KEIN_EINTRAG;
};
