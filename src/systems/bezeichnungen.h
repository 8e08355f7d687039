#pragma once

// German names of rounds, levels (tiers) and whole tournament systems, built
// from the round summary, and the number words they are made of. Texts are
// Windows-1252 bytes from the string table.

#include <string>

// Set by each caller before naming; init gives the defaults.
struct BezeichnungsOptionen {
    int groesse_als_wort = 0;   // "Vierer" instead of "4er"
    int anzahl_als_wort = 0;    // "Drei" instead of "3" for a group count
    int abkuerzung = 1;         // "gr." instead of "gruppe" / "gruppen"
    int runde = -1;             // the round being named; read by no rule
    int mit_anzahl = 0;         // the group count in front of a group description
    int nur_hauptgroesse = 0;   // name a system after its main size when the other occurs once

    void init() { *this = BezeichnungsOptionen{}; }

    // The sets the windows name systems with: the description column of the
    // system list (sizes as words, no counts), its round columns (digits,
    // abbreviated, with counts) and the mode's help tree (all as words).
    static BezeichnungsOptionen systemliste();
    static BezeichnungsOptionen rundenspalte(int runde);
    static BezeichnungsOptionen modusbaum(int runde);
};

// Empty for n <= 0; "Zwei" .. "Zwölf" as a word for 2..12; digits otherwise
// (1 and numbers above 12 are never spelled out).
std::string get_zahlwort(int n, bool als_wort);
// "Vierer", "4er", "13er"; empty below 2.
std::string get_groessenwort(int n, bool als_wort);
// "gr.", "gruppen" or "gruppe"; gross makes the first letter upper case.
std::string get_gruppenwort(bool mehrzahl, bool abkuerzung, bool gross);
// "Vierergruppen", "4ergruppe", "Vierergr."; empty for sizes of 1 or less.
std::string get_gruppenbezeichnung(int groesse, bool mehrzahl, bool groesse_als_wort, bool abkuerzung);
// "Erster", "erste", "Zweiter" for 1..12; "13." above 12 or with als_zahl; empty for n <= 0.
std::string get_ordinalwort(int n, bool ohne_r, bool gross, bool als_zahl);
// "Gruppenerste", "Gruppen13."
std::string get_gruppenplatzwort(int n);
// "Gruppenerste und Gruppenzweite", "Gruppenerste bis Gruppendritte", or the
// first place alone when bis <= 0 or bis = von (places counted from 1).
std::string get_gruppenplaetze_text(int von, int bis);
