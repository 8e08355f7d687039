#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

// The program's commands: one id per command, as the menus, the tool bar and
// the accelerators carry it, routed from the view through its document and
// the main window to the application. A command that no link of that chain
// handles is disabled.
namespace cmd {
// Commands of the framework.
inline constexpr int DATEI_NEU = 57600;
inline constexpr int DATEI_OEFFNEN = 57601;
inline constexpr int DATEI_SCHLIESSEN = 57602;
inline constexpr int DATEI_SPEICHERN = 57603;
inline constexpr int DATEI_SPEICHERN_UNTER = 57604;
inline constexpr int DRUCKEREINRICHTUNG = 57606;
inline constexpr int DRUCKEN = 57607;
inline constexpr int SEITENANSICHT = 57609;
inline constexpr int LETZTE_DATEI_1 = 57616;  // the recent files from here on
inline constexpr int ANZ_LETZTE_DATEIEN = 4;
inline constexpr int KOPIEREN = 57634;
inline constexpr int AUSSCHNEIDEN = 57635;
inline constexpr int EINFUEGEN = 57637;
inline constexpr int RUECKGAENGIG = 57643;
inline constexpr int NEUES_FENSTER = 57648;
inline constexpr int SYMBOLE_ANORDNEN = 57649;
inline constexpr int UEBERLAPPEND = 57650;
inline constexpr int NEBENEINANDER = 57651;
inline constexpr int INFO = 57664;
inline constexpr int BEENDEN = 57665;
inline constexpr int SYMBOLLEISTE = 59392;
inline constexpr int STATUSLEISTE = 59393;
// Commands of the program.
inline constexpr int HILFE_ALLGEMEIN = 32797;
inline constexpr int HILFE_TURNIERPARAMETER = 32798;
inline constexpr int HILFE_DRUCKPARAMETER = 32799;
inline constexpr int DOK_HILFE_ALLGEMEIN = 32800;
inline constexpr int DOK_HILFE_TURNIERPARAMETER = 32801;
inline constexpr int DOK_HILFE_DRUCKPARAMETER = 32802;
inline constexpr int PROGRAMMEINSTELLUNGEN = 32833;
inline constexpr int VIEW_PROGRAMMEINSTELLUNGEN = 32834;
} // namespace cmd

// Enabled and checked state of a command's items.
struct Befehlsstatus {
    bool aktiv = false;
    bool markiert = false;
};

// One link of the command chain.
class Befehlsziel {
public:
    virtual ~Befehlsziel() = default;
    // true when this link handles the id; st then holds the state of its items.
    virtual bool befehl_status(int id, Befehlsstatus& st) = 0;
    // Runs the command (only asked for ids it handles and while enabled).
    virtual void befehl_ausfuehren(int id) = 0;
};

// A command as its items show it.
struct Befehl {
    int id;
    const char* text;      // UTF-8; "\t" and the shortcut's name as the menu shows them
    QList<QKeySequence> tasten;
    int prompt;            // string-table id of the status prompt; 0 none
    bool markierbar;       // the item can carry a check mark
};

// Every command of the menus and the tool bar.
const std::vector<Befehl>& alle_befehle();

// A menu: its title and its items, each a command, a separator or a sub-menu.
struct Menuepunkt {
    int id = 0;                          // 0: a separator, unless titel is set
    const char* titel = nullptr;         // UTF-8 title of a sub-menu
    std::vector<Menuepunkt> unterpunkte;
};

// Menu 128 (no tournament window open) and menu 129 (a tournament window active).
const std::vector<Menuepunkt>& menue_128();
const std::vector<Menuepunkt>& menue_129();
// The tool bar: command ids, 0 for a separator.
const std::vector<int>& symbolleiste_128();
