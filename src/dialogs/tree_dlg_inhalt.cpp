#include "dialogs/tree_dlg_inhalt.h"

#include "model/ascii.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "systems/bezeichnungen.h"

#include <algorithm>
#include <initializer_list>

namespace {

// One row of a help tree: an item and its children in order; 0 is the root.
struct Zweig {
    int id;
    std::initializer_list<int> kinder;
};

using namespace txt;

const Zweig HILFE_TS[] = {
    {0, {HT_TS_BEREICH_MODI, HT_TS_BEREICH_BESCHREIBUNG, HT_TS_BEREICH_WEITERE, HT_TS_BEREICH_FELDER,
         HT_TS_BEREICH_ZUSATZ}},
    {HT_TS_BEREICH_MODI, {HT_TS_LISTE}},
    {HT_TS_LISTE, {HT_TS_LISTE_INHALT, HT_TS_SPALTE_SPIELE, HT_TS_SPALTE_BESCHREIBUNG, HT_TS_SPALTEN_RUNDEN,
                   HT_TS_LISTE_SORTIERUNG, HT_TS_LISTE_KLICK, HT_TS_LISTE_FEHLER, HT_TS_LISTE_PFEILTASTEN,
                   HT_TS_LISTE_OK}},
    {HT_TS_BEREICH_BESCHREIBUNG, {HT_TS_KNOPF_DETAILS, HT_TS_TEXTFELD_FORMAL}},
    {HT_TS_KNOPF_DETAILS, {HT_TS_DETAILS}},
    {HT_TS_TEXTFELD_FORMAL, {HT_TS_FORMAL, HT_TS_FORMAL_RUNDEN, HT_TS_FORMAL_KLAMMERN, HT_TS_FORMAL_GROESSEN,
                             HT_TS_FORMAL_GRUPPEN, HT_TS_FORMAL_PLAZ, HT_TS_FORMAL_X, HT_TS_FORMAL_KURZFORM,
                             HT_TS_FORMAL_2X, HT_TS_FORMAL_SCHLANGE, HT_TS_FORMAL_BEISPIEL}},
    {HT_TS_BEREICH_WEITERE, {HT_TS_KNOPF_NAMEN, HT_TS_KNOPF_SPIELWERTUNG, HT_TS_KNOPF_ZEITPLAN,
                             HT_TS_KNOPF_VERLAENGERN}},
    {HT_TS_KNOPF_NAMEN, {HT_TS_NAMEN}},
    {HT_TS_KNOPF_SPIELWERTUNG, {HT_TS_SPIELWERTUNG}},
    {HT_TS_KNOPF_ZEITPLAN, {HT_TS_ZEITPLAN}},
    {HT_TS_KNOPF_VERLAENGERN, {HT_TS_VERLAENGERN, HT_TS_VERLAENGERN_NUR_STANDARD, HT_TS_VERLAENGERN_ZURUECK,
                               HT_TS_VERLAENGERN_FELDWECHSEL}},
    {HT_TS_BEREICH_FELDER, {HT_TS_TEXTFELD_ANZ_FELDER, HT_TS_TEXTFELD_ERSTES_FELD, HT_TS_CHECKBOX_FELDWECHSEL}},
    {HT_TS_TEXTFELD_ANZ_FELDER, {HT_TS_ANZ_FELDER}},
    {HT_TS_TEXTFELD_ERSTES_FELD, {HT_TS_ERSTES_FELD, HT_TS_ERSTES_FELD_PRUEFUNG}},
    {HT_TS_CHECKBOX_FELDWECHSEL, {HT_TS_FELDWECHSEL, HT_TS_FELDWECHSEL_BEDINGUNG, HT_TS_FELDWECHSEL_SONST}},
    {HT_TS_BEREICH_ZUSATZ, {HT_TS_ZUSATZ, HT_TS_TEXTFELD_RUNDEN, HT_TS_TEXTFELD_TEAMS_PRO_MANNSCHAFT,
                            HT_TS_OPTION_EXAKT, HT_TS_OPTION_MEHR_TEAMS, HT_TS_TEXTFELD_PAUSE}},
    {HT_TS_TEXTFELD_RUNDEN, {HT_TS_RUNDEN, HT_TS_RUNDEN_NEU}},
    {HT_TS_TEXTFELD_TEAMS_PRO_MANNSCHAFT, {HT_TS_TEAMS_PRO_MANNSCHAFT, HT_TS_TEAMS_PRO_FELD,
                                           HT_TS_TEAMS_NICHT_AUFTEILBAR}},
    {HT_TS_OPTION_EXAKT, {HT_TS_EXAKT, HT_TS_EXAKT_FOLGE}},
    {HT_TS_OPTION_MEHR_TEAMS, {HT_TS_MEHR_TEAMS, HT_TS_MEHR_TEAMS_PAUSE}},
    {HT_TS_TEXTFELD_PAUSE, {HT_TS_PAUSE, HT_TS_PAUSE_FOLGE, HT_TS_PAUSE_AENDERN}},
};

const Zweig HILFE_DRUCK[] = {
    {0, {HT_DR_UEBERBLICK, HT_DR_BEREICH_AUSDRUCKE, HT_DR_BEREICH_SONSTIGES, HT_DR_BEREICH_TABELLEN,
         HT_DR_BEREICH_FORMULARE}},
    {HT_DR_BEREICH_AUSDRUCKE, {HT_DR_GRUPPENEINTEILUNG, HT_DR_SPIELPLAN, HT_DR_ERGEBNISLISTE, HT_DR_ERGEBNISMATRIX,
                               HT_DR_TABELLEN, HT_DR_SPIELFORMULARE, HT_DR_ZEITPLAENE, HT_DR_TURNIERMODUS}},
    {HT_DR_GRUPPENEINTEILUNG, {HT_DR_GRUPPENEINTEILUNG_TEXT}},
    {HT_DR_SPIELPLAN, {HT_DR_SPIELPLAN_TEXT}},
    {HT_DR_ERGEBNISLISTE, {HT_DR_ERGEBNISLISTE_TEXT}},
    {HT_DR_ERGEBNISMATRIX, {HT_DR_ERGEBNISMATRIX_TEXT, HT_DR_ERGEBNISMATRIX_ZELLEN, HT_DR_ERGEBNISMATRIX_STANDARD}},
    {HT_DR_TABELLEN, {HT_DR_TABELLEN_TEXT}},
    {HT_DR_SPIELFORMULARE, {HT_DR_SPIELFORMULARE_TEXT}},
    {HT_DR_ZEITPLAENE, {HT_DR_ZEITPLAENE_TEXT, HT_DR_ZEITPLAENE_TEAM}},
    {HT_DR_TURNIERMODUS, {HT_DR_TURNIERMODUS_TEXT}},
    {HT_DR_BEREICH_SONSTIGES, {HT_DR_KLEINE_SCHRIFT, HT_DR_SPIELBEGINN, HT_DR_SCHIEDSGERICHT,
                               HT_DR_BEREICHSGRENZEN, HT_DR_PFEILE, HT_DR_TEAMNAMEN, HT_DR_SCHIEBEREGLER}},
    {HT_DR_KLEINE_SCHRIFT, {HT_DR_KLEINE_SCHRIFT_TEXT}},
    {HT_DR_SPIELBEGINN, {HT_DR_SPIELBEGINN_TEXT}},
    {HT_DR_SCHIEDSGERICHT, {HT_DR_SCHIEDSGERICHT_TEXT, HT_DR_SCHIEDSGERICHT_PLATZ}},
    {HT_DR_BEREICHSGRENZEN, {HT_DR_BEREICHSGRENZEN_TEXT}},
    {HT_DR_PFEILE, {HT_DR_PFEILE_TEXT}},
    {HT_DR_TEAMNAMEN, {HT_DR_TEAMNAMEN_TEXT}},
    {HT_DR_SCHIEBEREGLER, {HT_DR_SCHIEBEREGLER_TEXT, HT_DR_SCHIEBEREGLER_ENDEN, HT_DR_SCHIEBEREGLER_SPIELPLAN,
                           HT_DR_SCHIEBEREGLER_BOEGEN, HT_DR_SCHIEBEREGLER_BEACH, HT_DR_SCHIEBEREGLER_SEITENANSICHT,
                           HT_DR_SCHIEBEREGLER_GESPEICHERT}},
    {HT_DR_BEREICH_TABELLEN, {HT_DR_TABELLEN_SPALTEN}},
    {HT_DR_BEREICH_FORMULARE, {HT_DR_FORMULARTYP, HT_DR_UNTERSCHRIFTEN, HT_DR_STREICHPUNKTE,
                               HT_DR_PUNKTE_PRO_ZEILE}},
    {HT_DR_UNTERSCHRIFTEN, {HT_DR_UNTERSCHRIFTEN_TEXT, HT_DR_UNTERSCHRIFTEN_PLATZ}},
    {HT_DR_STREICHPUNKTE, {HT_DR_STREICHPUNKTE_TEXT, HT_DR_STREICHPUNKTE_FOLGE}},
    {HT_DR_PUNKTE_PRO_ZEILE, {HT_DR_PUNKTE_PRO_ZEILE_TEXT, HT_DR_PUNKTE_PRO_ZEILE_BEDINGUNG}},
};

template <std::size_t N>
const Zweig* zweig(const Zweig (&baum)[N], int id)
{
    for (const Zweig& z : baum)
        if (z.id == id) return &z;
    return nullptr;
}

} // namespace

int TreeDlgInhalt::hinzufuegen(std::string_view text, int eltern)
{
    if (anz_texte_ >= MAX_TEXTE) return KEIN_EINTRAG;
    std::array<char, TEXT_MAX + 1>& slot = texte_[static_cast<std::size_t>(anz_texte_)];
    if (text.size() > static_cast<std::size_t>(TEXT_MAX))
        text_kopieren(slot, lade_text(ZEILE_ZU_LANG));
    else
        text_kopieren(slot, text);
    const int nr = anz_texte_++;
    const bool eltern_da = eltern == WURZEL || (eltern >= 0 && eltern < static_cast<int>(eintraege_.size()));
    if (!eltern_da) return KEIN_EINTRAG;
    eintraege_.push_back({nr, eltern, false});
    return static_cast<int>(eintraege_.size()) - 1;
}

int TreeDlgInhalt::hinzufuegen_id(int id, int eltern)
{
    char text[254];
    lade_text_254(id, text);
    return hinzufuegen(text, eltern);
}

void TreeDlgInhalt::aufklappen(int eintrag)
{
    if (eintrag >= 0 && eintrag < static_cast<int>(eintraege_.size()))
        eintraege_[static_cast<std::size_t>(eintrag)].aufgeklappt = true;
}

std::string_view TreeDlgInhalt::text(int eintrag) const
{
    if (eintrag < 0 || eintrag >= static_cast<int>(eintraege_.size())) return {};
    return text_von(texte_[static_cast<std::size_t>(eintraege_[static_cast<std::size_t>(eintrag)].slot)]);
}

void TreeDlgInhalt::aufbauen(const Turnier& t, int modus)
{
    switch (modus) {
    case HILFE_TURNIERPARAMETER:
    case HILFE_DRUCKAUSGABE: hilfebaum(modus); break;
    case TURNIERMODUS: modusbaum(t); break;
    default: titel_.clear(); break;
    }
}

void TreeDlgInhalt::hilfebaum(int modus)
{
    const bool ts = modus == HILFE_TURNIERPARAMETER;
    titel_ = lade_text(ts ? TITEL_HILFE_TURNIERPARAMETER : TITEL_HILFE_DRUCKAUSGABE);
    // Items are added depth first: an item, then its subtree.
    const auto aeste = [&](auto& selbst, int id, int eintrag) -> void {
        const Zweig* z = ts ? zweig(HILFE_TS, id) : zweig(HILFE_DRUCK, id);
        if (!z) return;
        for (int kind : z->kinder) {
            const int e = hinzufuegen_id(kind, eintrag);
            if (id == 0 && (ts || kind == HT_DR_BEREICH_AUSDRUCKE || kind == HT_DR_BEREICH_SONSTIGES ||
                            kind == HT_DR_BEREICH_FORMULARE))
                aufklappen(e);
            if (kind == (ts ? HT_TS_BEREICH_MODI : HT_DR_UEBERBLICK)) sichtbar_ = e;
            selbst(selbst, kind, e);
        }
    };
    aeste(aeste, 0, WURZEL);
}

void TreeDlgInhalt::modusbaum(const Turnier& t)
{
    titel_ = lade_text(TITEL_MODUS_DES_TURNIERS);
    const TsUebersicht& u = t.turniersystem.uebersicht;
    const std::string position = lade_text(WORT_POSITION);
    const std::string bis = lade_text(WORT_BIS);
    const int anz_runden = std::clamp(u.anz_runden, 0, MAX_RUNDEN);
    const int g = u.runde[0].anzahl_gruppen;  // groups of the first round

    for (int i = 0; i < anz_runden; ++i) {
        const int runde = hinzufuegen(get_runden_text(i + 1), WURZEL);
        if (runde == KEIN_EINTRAG) continue;
        if (sichtbar_ == KEIN_EINTRAG) sichtbar_ = runde;

        BezeichnungsOptionen opt = BezeichnungsOptionen::modusbaum(i);

        if (i == 0) {
            hinzufuegen(t.turniersystem.get_runden_bezeichnung(0, opt), runde);
        } else {
            const TsRunde& r = u.runde[static_cast<std::size_t>(i)];
            const int anz_level = std::clamp(r.anzahl_level, 0, MAX_LEVEL);
            int p = 0;
            for (int l = 0; l < anz_level; ++l) {
                const LevelInfo& level = r.level[static_cast<std::size_t>(l)];
                const int n = level.get_anz_teams();
                const std::string name = level.get_bezeichnung(opt);
                // Where the teams of a second-round level come from, as
                // places of the first round's groups.
                std::string plaetze;
                if (i == 1 && g > 1 && n > 0) {
                    const int von = p / g + 1;
                    int bis_platz = p / g + n / g;
                    if (l == anz_level - 1 && u.anz_teams % g != 0) ++bis_platz;
                    plaetze = n < 2 ? get_gruppenplaetze_text(von, 0) : get_gruppenplaetze_text(von, bis_platz);
                }
                const std::string von_text = ascii::zahl_text(p + 1);
                const std::string bis_text = ascii::zahl_text(p + n);
                std::string zeile;
                if (n < 2)
                    zeile = !plaetze.empty() ? plaetze + ": ---" : position + " " + von_text + ": ---";
                else if (!plaetze.empty())
                    zeile = plaetze + " (" + position + " " + von_text + " " + bis + " " + bis_text + "): " + name;
                else
                    zeile = position + " " + von_text + " " + bis + " " + bis_text + ": " + name;
                aufklappen(hinzufuegen(zeile, runde));
                p += n;
            }
        }
        aufklappen(runde);
    }
}
