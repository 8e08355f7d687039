#pragma once

#include "app/befehlsstatus.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <span>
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
inline constexpr int DRUCKEN_DIREKT = 57608;  // no item: printing without the printer dialog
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
// File: the exports.
inline constexpr int BEAVIS_ERGEBNISSE = 32832;
inline constexpr int BEAVIS_ENDSTAND = 32829;
inline constexpr int HTML_EXPORT = 32809;
// Show: the view modes.
inline constexpr int SPIELPLAN_MEHRSPALTIG = 32815;
inline constexpr int SPIELPLAN_EINSPALTIG = 32814;
inline constexpr int GRUPPENEINTEILUNG = 32792;
inline constexpr int TABELLEN = 32776;
inline constexpr int SPIELERGEBNISSE = 32796;
inline constexpr int ENDSTAND = 32837;
inline constexpr int TURNIERMODUS = 32803;
inline constexpr int SPIELPLAN = 32775;  // no item: the schedule tab
// Round: "Runde 1" .. "Runde 12" (not consecutive), start and end.
inline constexpr int RUNDE_1 = 32772;
inline constexpr int RUNDE_2 = 32773;
inline constexpr int RUNDE_3 = 32774;
inline constexpr int RUNDE_4 = 32782;
inline constexpr int RUNDE_5 = 32783;
inline constexpr int RUNDE_6 = 32784;
inline constexpr int RUNDE_7 = 32785;
inline constexpr int RUNDE_8 = 32804;
inline constexpr int RUNDE_9 = 32805;
inline constexpr int RUNDE_10 = 32806;
inline constexpr int RUNDE_11 = 32807;
inline constexpr int RUNDE_12 = 32808;
inline constexpr std::array<int, 12> RUNDEN = {RUNDE_1, RUNDE_2, RUNDE_3,  RUNDE_4,  RUNDE_5,  RUNDE_6,
                                               RUNDE_7, RUNDE_8, RUNDE_9, RUNDE_10, RUNDE_11, RUNDE_12};
inline constexpr int ERGEBNISEINGABE_BEGINNEN = 32793;
inline constexpr int RUNDE_BEENDEN = 32794;
// Settings.
inline constexpr int TURNIER_UND_TEAMNAMEN = 32786;
inline constexpr int TURNIERPARAMETER = 32787;
inline constexpr int ZEITPLAN_SPIELDAUER = 32791;
inline constexpr int SPIELWERTUNG = 32795;
inline constexpr int AUSDRUCK_LAYOUT = 32780;
inline constexpr int SETZLISTE_TEAMDATEN = 32831;
// Special.
inline constexpr int SPIELTERMINE_VERSCHIEBEN = 32816;
inline constexpr int TEAMS_HINZUFUEGEN = 32827;
inline constexpr int TEAMS_LOESCHEN = 32828;
inline constexpr int ZEITANZEIGE_OEFFNEN = 32842;
// The context menus of a game.
inline constexpr int SPIEL_AUF_FREIES_FELD = 32824;
inline constexpr int SPIEL_FELD_LINKS = 32825;
inline constexpr int SPIEL_FELD_RECHTS = 32826;
inline constexpr int SCHIEDSGERICHT_BESTIMMEN = 32830;
inline constexpr int SPIEL_MIT_VORIGEM = 32835;
inline constexpr int SPIEL_MIT_NAECHSTEM = 32836;
// Help and the program settings.
inline constexpr int HILFE_ALLGEMEIN = 32797;
inline constexpr int HILFE_TURNIERPARAMETER = 32798;
inline constexpr int HILFE_DRUCKPARAMETER = 32799;
inline constexpr int DOK_HILFE_ALLGEMEIN = 32800;
inline constexpr int DOK_HILFE_TURNIERPARAMETER = 32801;
inline constexpr int DOK_HILFE_DRUCKPARAMETER = 32802;
inline constexpr int PROGRAMMEINSTELLUNGEN = 32833;
inline constexpr int VIEW_PROGRAMMEINSTELLUNGEN = 32834;
} // namespace cmd


// One link of the command chain.
class Befehlsziel {
public:
    virtual ~Befehlsziel() = default;
    // true when this link handles the id; st then holds the state of its items.
    virtual bool befehl_status(int id, Befehlsstatus& st) = 0;
    // Runs the command when this link handles it and it is enabled.
    virtual void befehl_ausfuehren(int id) = 0;
};

// A command along a chain of links: the first link that handles the id
// gives its state, and runs it when it is enabled there.
Befehlsstatus befehl_zustand_in(std::span<Befehlsziel* const> kette, int id);
void befehl_ausfuehren_in(std::span<Befehlsziel* const> kette, int id);

// A row of a command target's table: the command, the rule for the enabled
// and checked state of its items, and what it does.
template <class Z>
struct Befehlseintrag {
    int id;
    Befehlsstatus (*zustand)(const Z& ziel, int id);
    void (*aktion)(Z& ziel, int id);
};

// A link of the command chain whose commands are the rows of one table,
// Z::befehlstabelle(): an id has its rule and its action side by side, and
// an id without a row is passed on along the chain.
template <class Z>
class Befehlstabellenziel : public Befehlsziel {
public:
    bool befehl_status(int id, Befehlsstatus& st) final
    {
        const Befehlseintrag<Z>* e = eintrag(id);
        if (!e) return false;
        st = e->zustand(static_cast<const Z&>(*this), id);
        return true;
    }
    // The rule is asked again: a caller other than a menu item may run a
    // command whatever its item shows.
    void befehl_ausfuehren(int id) final
    {
        const Befehlseintrag<Z>* e = eintrag(id);
        if (e && e->zustand(static_cast<const Z&>(*this), id).aktiv) e->aktion(static_cast<Z&>(*this), id);
    }

private:
    static const Befehlseintrag<Z>* eintrag(int id)
    {
        for (const Befehlseintrag<Z>& e : Z::befehlstabelle())
            if (e.id == id) return &e;
        return nullptr;
    }
};

// The rule of a command that is always enabled and never checked.
template <class Z>
Befehlsstatus immer_aktiv(const Z&, int)
{
    return {true, false};
}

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
// The context menus of a game: 130 in a double-out, 131 otherwise.
const std::vector<int>& kontextmenue_130();
const std::vector<int>& kontextmenue_131();
// The tool bar: command ids, 0 for a separator.
const std::vector<int>& symbolleiste_128();
