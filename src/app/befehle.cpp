/*
 * Builds the program's fixed command tables on first use: each command's text, shortcuts, status
 * prompt and whether it can be checked, the two menu trees, the two context menus of a game, and
 * the tool bar. Each table is a function-local static that is returned by reference and stays
 * alive for the rest of the program. The menus refer to commands only by id, and an item with id 0
 * and no title is a separator. The two chain functions walk a list of links in order, and the
 * first link that claims an id alone decides that command's state and execution.
 */
#include "app/befehle.h"

#include "model/text_ids.h"

namespace {

QKeySequence taste(QKeyCombination k) { return QKeySequence(k); }

// A command item: only the id, with no title and no sub-items.
Menuepunkt b(int id) { return Menuepunkt{id, nullptr, {}}; }
// All members default, so the id is 0 and there is no title: a separator.
Menuepunkt trenner() { return Menuepunkt{}; }
// Id 0 together with a title marks a sub-menu rather than a separator.
Menuepunkt menue(const char* titel, std::vector<Menuepunkt> punkte) { return Menuepunkt{0, titel, std::move(punkte)}; }

std::vector<Befehl> befehle_anlegen()
{
    using namespace cmd;
    const auto strg = Qt::ControlModifier;
    const auto umsch = Qt::ShiftModifier;
    const auto alt = Qt::AltModifier;
    // The text after "\t" only names the shortcut in the menu; the keys that actually act are
    // those in tasten, and several commands carry a second, alternative key.
    std::vector<Befehl> v = {
        {DATEI_NEU, "&Neu\tStrg+N", {taste(strg | Qt::Key_N)}, txt::PROMPT_DATEI_NEU, false},
        {DATEI_OEFFNEN, "Ö&ffnen...\tStrg+O", {taste(strg | Qt::Key_O)}, txt::PROMPT_DATEI_OEFFNEN, false},
        {DATEI_SCHLIESSEN, "&Schließen", {}, txt::PROMPT_DATEI_SCHLIESSEN, false},
        {DATEI_SPEICHERN, "S&peichern\tStrg+S", {taste(strg | Qt::Key_S)}, txt::PROMPT_DATEI_SPEICHERN, false},
        {DATEI_SPEICHERN_UNTER, "Speichern &unter...", {}, txt::PROMPT_DATEI_SPEICHERN_UNTER, false},
        {BEAVIS_ERGEBNISSE, "Ergebnisse nach BeaVIS exportieren", {}, 0, false},
        {BEAVIS_ENDSTAND, "Endstand nach BeaVIS exportieren", {}, 0, false},
        {HTML_EXPORT, "Exportieren als HTML-Datei", {}, txt::PROMPT_HTML_EXPORT, false},
        {DRUCKEN, "&Drucken...\tStrg+P", {taste(strg | Qt::Key_P)}, txt::PROMPT_DRUCKEN, false},
        {SEITENANSICHT, "Sei&tenansicht", {}, txt::PROMPT_SEITENANSICHT, false},
        {DRUCKEREINRICHTUNG, "Drucker&einrichtung...", {}, txt::PROMPT_DRUCKEREINRICHTUNG, false},
        {LETZTE_DATEI_1, "Letzte Datei", {}, txt::PROMPT_LETZTE_DATEI_1, false},
        {LETZTE_DATEI_1 + 1, "", {}, txt::PROMPT_LETZTE_DATEI_2, false},
        {LETZTE_DATEI_1 + 2, "", {}, txt::PROMPT_LETZTE_DATEI_3, false},
        {LETZTE_DATEI_1 + 3, "", {}, txt::PROMPT_LETZTE_DATEI_4, false},
        {BEENDEN, "&Beenden", {}, txt::PROMPT_BEENDEN, false},
        {RUECKGAENGIG, "&Rückgängig\tStrg+Z", {taste(strg | Qt::Key_Z), taste(alt | Qt::Key_Backspace)},
         txt::PROMPT_RUECKGAENGIG, false},
        {AUSSCHNEIDEN, "&Ausschneiden\tStrg+X", {taste(strg | Qt::Key_X), taste(umsch | Qt::Key_Delete)},
         txt::PROMPT_AUSSCHNEIDEN, false},
        {KOPIEREN, "&Kopieren\tStrg+C", {taste(strg | Qt::Key_C), taste(strg | Qt::Key_Insert)},
         txt::PROMPT_KOPIEREN, false},
        {EINFUEGEN, "E&infügen\tStrg+V", {taste(strg | Qt::Key_V), taste(umsch | Qt::Key_Insert)},
         txt::PROMPT_EINFUEGEN, false},
        {SYMBOLLEISTE, "&Symbolleiste", {}, txt::PROMPT_SYMBOLLEISTE, true},
        {STATUSLEISTE, "S&tatusleiste", {}, txt::PROMPT_STATUSLEISTE, true},
        {SPIELPLAN_MEHRSPALTIG, "Spielplan (mehrspaltig, eine Spalte pro Feld)", {}, 0, true},
        {SPIELPLAN_EINSPALTIG, "Spielplan (einspaltig, eine Zeile pro Spiel)", {}, 0, true},
        {GRUPPENEINTEILUNG, "Gruppeneinteilung", {}, 0, true},
        {TABELLEN, "Tabellen", {}, 0, true},
        {SPIELERGEBNISSE, "Spielergebnisse", {}, 0, true},
        {ENDSTAND, "Endstand", {}, 0, true},
        {TURNIERMODUS, "Turniermodus", {}, 0, true},
        {ERGEBNISEINGABE_BEGINNEN, "Ergebniseingabe beginnen", {}, 0, false},
        {RUNDE_BEENDEN, "Runde beenden", {}, 0, false},
        {TURNIER_UND_TEAMNAMEN, "Turnier- und Teamnamen...", {}, 0, false},
        {TURNIERPARAMETER, "Turnierparameter...", {}, 0, false},
        {ZEITPLAN_SPIELDAUER, "Zeitplan/Spieldauer...", {}, 0, false},
        {SPIELWERTUNG, "Spielwertung und Sortierreihenfolge...", {}, 0, false},
        {AUSDRUCK_LAYOUT, "Ausdruck/Layout...", {}, 0, false},
        {SETZLISTE_TEAMDATEN, "Setzliste und Teamdaten...", {}, 0, false},
        {VIEW_PROGRAMMEINSTELLUNGEN, "Programmeinstellungen...", {}, 0, false},
        {PROGRAMMEINSTELLUNGEN, "Programmeinstellungen...", {}, 0, false},
        {SPIELTERMINE_VERSCHIEBEN, "Spieltermine zeitlich verschieben...", {}, 0, false},
        {TEAMS_HINZUFUEGEN, "Team(s) hinzufügen", {}, 0, false},
        {TEAMS_LOESCHEN, "Team(s) löschen", {}, 0, false},
        {ZEITANZEIGE_OEFFNEN, "Zeitanzeige öffnen", {}, 0, false},
        {SPIEL_AUF_FREIES_FELD, "Spiel auf freies Feld", {}, 0, false},
        {SPIEL_FELD_LINKS, "Spiel ein Feld nach links", {}, 0, false},
        {SPIEL_FELD_RECHTS, "Spiel ein Feld nach rechts", {}, 0, false},
        {SPIEL_MIT_VORIGEM, "Spiel mit vorigem Spiel vertauschen", {}, 0, false},
        {SPIEL_MIT_NAECHSTEM, "Spiel mit nachfolgendem Spiel vertauschen", {}, 0, false},
        {SCHIEDSGERICHT_BESTIMMEN, "Schiedsgericht bestimmen", {}, 0, false},
        {NEUES_FENSTER, "Neues &Fenster", {}, txt::PROMPT_NEUES_FENSTER, false},
        {UEBERLAPPEND, "Über&lappend", {}, txt::PROMPT_UEBERLAPPEND, false},
        {NEBENEINANDER, "&Nebeneinander", {}, txt::PROMPT_NEBENEINANDER, false},
        {SYMBOLE_ANORDNEN, "&Symbole anordnen", {}, txt::PROMPT_SYMBOLE_ANORDNEN, false},
        {INFO, "Inf&o über Quarnel...", {}, txt::PROMPT_INFO, false},
        {HILFE_ALLGEMEIN, "Allgemein", {}, 0, false},
        {HILFE_TURNIERPARAMETER, "Turnierparameterdialog", {}, 0, false},
        {HILFE_DRUCKPARAMETER, "Druckparameterdialog", {}, 0, false},
        {DOK_HILFE_ALLGEMEIN, "Allgemein", {}, 0, false},
        {DOK_HILFE_TURNIERPARAMETER, "Turnierparameterdialog", {}, 0, false},
        {DOK_HILFE_DRUCKPARAMETER, "Druckparameterdialog", {}, 0, false},
    };
    // The rounds 1..12.
    static const char* const runden[] = {"Runde 1", "Runde 2", "Runde 3", "Runde 4",  "Runde 5",  "Runde 6",
                                         "Runde 7", "Runde 8", "Runde 9", "Runde 10", "Runde 11", "Runde 12"};
    // runden[i] is paired with RUNDEN[i] by position. RUNDEN[3] is RUNDE_4 (32782) and is shown as
    // "Runde 4". Each round can be checked and has no shortcut or prompt.
    for (std::size_t i = 0; i < RUNDEN.size(); ++i) v.push_back({RUNDEN[i], runden[i], {}, 0, true});
    return v;
}

std::vector<Menuepunkt> letzte_dateien()
{
    std::vector<Menuepunkt> v;
    // Yields the ids LETZTE_DATEI_1 to LETZTE_DATEI_1 + 3, that is 57616 to 57619.
    for (int i = 0; i < cmd::ANZ_LETZTE_DATEIEN; ++i) v.push_back(b(cmd::LETZTE_DATEI_1 + i));
    return v;
}

std::vector<Menuepunkt> mit(std::vector<Menuepunkt> v, const std::vector<Menuepunkt>& dazu)
{
    // v is taken by value, so a braced list can be passed in and extended in place.
    v.insert(v.end(), dazu.begin(), dazu.end());
    return v;
}

} // namespace

const std::vector<Befehl>& alle_befehle()
{
    // A static local is initialised once, on the first call, even with concurrent callers.
    static const std::vector<Befehl> v = befehle_anlegen();
    return v;
}

const std::vector<Menuepunkt>& menue_128()
{
    using namespace cmd;
    // The File menu without a tournament: New, Open, separator, Printer setup, separator, the four
    // recent files, separator, Exit.
    static const std::vector<Menuepunkt> m = {
        menue("&Datei", mit(mit({b(DATEI_NEU), b(DATEI_OEFFNEN), trenner(), b(DRUCKEREINRICHTUNG), trenner()},
                                letzte_dateien()),
                            {trenner(), b(BEENDEN)})),
        menue("&Ansicht", {b(SYMBOLLEISTE), b(STATUSLEISTE)}),
        menue("Allgemeine Einstellungen", {b(PROGRAMMEINSTELLUNGEN)}),
        menue("&?", {b(INFO), trenner(),
                     menue("Hilfe", {b(HILFE_ALLGEMEIN), b(HILFE_TURNIERPARAMETER), b(HILFE_DRUCKPARAMETER)})}),
    };
    return m;
}

const std::vector<Menuepunkt>& menue_129()
{
    using namespace cmd;
    std::vector<Menuepunkt> runde;
    // The rounds are found by text and check mark. "Runde beenden" also begins with "Runde ", but
    // it is not checkable and is left out. The rounds appear in the order of alle_befehle, which
    // is the order of RUNDEN.
    for (const Befehl& be : alle_befehle())
        if (be.markierbar && std::string_view(be.text).starts_with("Runde ")) runde.push_back(b(be.id));
    runde.push_back(trenner());
    runde.push_back(b(ERGEBNISEINGABE_BEGINNEN));
    runde.push_back(b(RUNDE_BEENDEN));
    // Only the round list built during the first call ends up in m, since the static is
    // initialised once.
    static const std::vector<Menuepunkt> m = {
        menue("&Datei",
              mit(mit({b(DATEI_NEU), b(DATEI_OEFFNEN), b(DATEI_SCHLIESSEN), b(DATEI_SPEICHERN),
                       b(DATEI_SPEICHERN_UNTER), trenner(), b(BEAVIS_ERGEBNISSE), b(BEAVIS_ENDSTAND),
                       b(HTML_EXPORT), trenner(), b(DRUCKEN), b(SEITENANSICHT), b(DRUCKEREINRICHTUNG), trenner()},
                      letzte_dateien()),
                  {trenner(), b(BEENDEN)})),
        menue("&Bearbeiten", {b(RUECKGAENGIG), trenner(), b(AUSSCHNEIDEN), b(KOPIEREN), b(EINFUEGEN)}),
        menue("&Ansicht", {b(SYMBOLLEISTE), b(STATUSLEISTE)}),
        menue("Anzeigen", {b(SPIELPLAN_MEHRSPALTIG), b(SPIELPLAN_EINSPALTIG), b(GRUPPENEINTEILUNG), b(TABELLEN),
                           b(SPIELERGEBNISSE), b(ENDSTAND), b(TURNIERMODUS)}),
        menue("Runde", runde),
        menue("Einstellungen", {b(TURNIER_UND_TEAMNAMEN), b(TURNIERPARAMETER), b(ZEITPLAN_SPIELDAUER),
                                b(SPIELWERTUNG), b(AUSDRUCK_LAYOUT), trenner(), b(SETZLISTE_TEAMDATEN),
                                b(VIEW_PROGRAMMEINSTELLUNGEN)}),
        menue("Spezial", {b(SPIELTERMINE_VERSCHIEBEN), b(TEAMS_HINZUFUEGEN), b(TEAMS_LOESCHEN), trenner(),
                          b(ZEITANZEIGE_OEFFNEN)}),
        menue("&Fenster", {b(NEUES_FENSTER), b(UEBERLAPPEND), b(NEBENEINANDER), b(SYMBOLE_ANORDNEN)}),
        menue("&?", {b(INFO), trenner(),
                     menue("Hilfe", {b(DOK_HILFE_ALLGEMEIN), b(DOK_HILFE_TURNIERPARAMETER),
                                     b(DOK_HILFE_DRUCKPARAMETER)})}),
    };
    return m;
}

const std::vector<int>& kontextmenue_130()
{
    using namespace cmd;
    // Differs from menu 131 by moving a game to a free field instead of swapping it with its
    // neighbours.
    static const std::vector<int> v = {DRUCKEN, SPIEL_AUF_FREIES_FELD, SPIEL_FELD_LINKS, SPIEL_FELD_RECHTS,
                                       SCHIEDSGERICHT_BESTIMMEN};
    return v;
}

const std::vector<int>& kontextmenue_131()
{
    using namespace cmd;
    static const std::vector<int> v = {DRUCKEN,           SPIEL_FELD_LINKS,    SPIEL_FELD_RECHTS,
                                       SPIEL_MIT_VORIGEM, SPIEL_MIT_NAECHSTEM, SCHIEDSGERICHT_BESTIMMEN};
    return v;
}

const std::vector<int>& symbolleiste_128()
{
    using namespace cmd;
    // Each 0 is a separator between groups of buttons.
    static const std::vector<int> v = {DATEI_NEU, DATEI_OEFFNEN, DATEI_SPEICHERN, 0, AUSSCHNEIDEN,
                                       KOPIEREN,  EINFUEGEN,     0,               DRUCKEN, INFO};
    return v;
}

Befehlsstatus befehl_zustand_in(std::span<Befehlsziel* const> kette, int id)
{
    for (Befehlsziel* z : kette) {
        // A fresh status for each link, so one link's partial write does not carry over to the
        // next.
        Befehlsstatus st;
        if (z->befehl_status(id, st)) return st;
    }
    // When no link claims the id, the default status is returned, and the item is disabled.
    return {};
}

void befehl_ausfuehren_in(std::span<Befehlsziel* const> kette, int id)
{
    for (Befehlsziel* z : kette) {
        Befehlsstatus st;
        // Links that do not claim the id are skipped.
        if (!z->befehl_status(id, st)) continue;
        if (st.aktiv) z->befehl_ausfuehren(id);
        // The first claiming link ends the search even when it has the command disabled, so a
        // later link never runs a command an earlier link disabled.
        return;
    }
}
