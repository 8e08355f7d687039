#include "model/positionen.h"

#include "model/ascii.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"

#include <algorithm>
#include <string_view>

// ------------------------------------------------------------------ Positionstabelle

void Positionstabelle::aufbauen(const Runde* runde)
{
    anzahl_ = 0;
    anz_gruppen_ = runde ? runde->anz_gruppen() : 0;
    if (anz_gruppen_ == 0) return;

    for (int g = 0; g < anz_gruppen_; ++g) positionen_[g].fill(-1);

    // The groups of each level in ascending order (a counting sort by level),
    // and the largest size on each level.
    std::array<int, MAX_LEVEL + 1> start{};
    std::array<int, MAX_LEVEL> max_groesse{};
    for (int g = 0; g < anz_gruppen_; ++g) {
        const Gruppe& gr = runde->Gruppen[g];
        if (gr.Level < 0 || gr.Level >= MAX_LEVEL) continue;
        ++start[gr.Level + 1];
        max_groesse[gr.Level] = std::max(max_groesse[gr.Level], gr.groesse());
    }
    for (int l = 0; l < MAX_LEVEL; ++l) start[l + 1] += start[l];
    std::array<int, MAX_GRUPPEN> nach_level{};
    std::array<int, MAX_LEVEL> belegt{};
    for (int g = 0; g < anz_gruppen_; ++g) {
        const int l = runde->Gruppen[g].Level;
        if (l < 0 || l >= MAX_LEVEL) continue;
        nach_level[start[l] + belegt[l]++] = g;
    }

    for (int l = 0; l < MAX_LEVEL; ++l) {
        for (int p = 0; p < max_groesse[l]; ++p) {
            for (int i = start[l]; i < start[l + 1]; ++i) {
                const int g = nach_level[i];
                if (p >= runde->Gruppen[g].groesse()) continue;
                plaetze_[anzahl_] = {g, p};
                positionen_[g][p] = anzahl_;
                ++anzahl_;
            }
        }
    }
}

bool Positionstabelle::platz_von(int position, int& gruppe, int& platz) const
{
    if (position < 0 || position >= anzahl_) {
        gruppe = -1;
        platz = 0;
        return false;
    }
    gruppe = plaetze_[position].gruppe;
    platz = plaetze_[position].platz;
    return true;
}

int Positionstabelle::gruppe_von(int position) const
{
    if (position < 0 || position >= anzahl_) return -1;
    return plaetze_[position].gruppe;
}

int Positionstabelle::position_von(int gruppe, int platz) const
{
    if (gruppe < 0 || gruppe >= anz_gruppen_ || platz < 0 || platz >= MAX_GRUPPENGROESSE) return -1;
    return positionen_[gruppe][platz];
}

// ------------------------------------------------------------------ rounds

const Runde* Turnier::get_runde(int runde) const
{
    if (runde < 0 || runde >= MAX_RUNDEN) return nullptr;
    return &runden[runde];
}

Runde* Turnier::get_runde(int runde)
{
    if (runde < 0 || runde >= MAX_RUNDEN) return nullptr;
    return &runden[runde];
}

// ------------------------------------------------------------------ positions

int Turnier::gruppe_zu_position(int runde, int gruppe, int platz) const
{
    const Positionstabelle tabelle(get_runde(runde));
    return tabelle.position_von(gruppe, platz);
}

void Turnier::position_zu_gruppe(int runde, int position, int& gruppe, int& platz) const
{
    const Positionstabelle tabelle(get_runde(runde));
    tabelle.platz_von(position, gruppe, platz);
}

void Turnier::get_gruppen_im_level(int runde, int level, std::array<int, MAX_GRUPPEN>& gruppen, int& anzahl) const
{
    gruppen.fill(-1);
    anzahl = 0;
    const Runde* r = get_runde(runde);
    if (!r) return;
    for (int g = 0; g < r->anz_gruppen(); ++g)
        if (r->Gruppen[g].Level == level) gruppen[anzahl++] = g;
}

// ------------------------------------------------------------------ names

namespace {

// A naming result fits the 256-byte buffers its callers print from.
std::string gekuerzt(std::string_view s)
{
    FixText<256> text;
    text.setzen(s);
    return std::string(text.sv());
}

std::string zahl(long long n) { return ascii::zahl_text(n); }

// The ordinal word of a place: winner and loser in a group of two.
std::string ordinal_text(int platz, int groesse)
{
    if (groesse == 2) {
        if (platz == 0) return lade_text(txt::SIEGER);
        if (platz == 1) return lade_text(txt::VERLIERER);
    }
    static constexpr int ids[] = {txt::ERSTER,   txt::ZWEITER, txt::DRITTER, txt::VIERTER,
                                  txt::FUENFTER, txt::SECHSTER, txt::SIEBTER, txt::ACHTER,
                                  txt::NEUNTER,  txt::ZEHNTER, txt::ELFTER};
    if (platz >= 0 && platz < static_cast<int>(std::size(ids))) return lade_text(ids[platz]);
    return zahl(platz + 1) + ".";
}

} // namespace

std::string Turnier::get_teamname_gruppenplatz(int runde, int gruppe, int platz) const
{
    std::string text = "XX" + zahl(runde) + "/" + zahl(gruppe) + "/" + zahl(platz) + "XX";
    const Runde* r = get_runde(runde);
    if (!r || gruppe < 0 || gruppe >= r->anz_gruppen()) return text;
    const Gruppe& g = r->Gruppen[gruppe];
    if (platz < 0 || platz >= g.groesse()) return text;

    // A team index from a file may point anywhere: outside the teams it is none.
    const int team = g.Teamindex[platz];
    if (team >= 0 && team < MAX_TEAMS) return std::string(teams[team].get_name());

    if (runde == 0) return text;
    const int herkunft = g.R_Index_letzte_Runde[platz];
    if (herkunft >= 0) return get_herkunft_text(runde - 1, herkunft);
    return text;
}

std::string Turnier::get_herkunft_text(int runde, int position) const
{
    std::string text = "grcs" + zahl(runde) + "/" + zahl(position) + "XX";
    const Runde* r = get_runde(runde);
    if (!r) return text;
    int gruppe = -1;
    int platz = 0;
    position_zu_gruppe(runde, position, gruppe, platz);
    if (gruppe < 0) return text;

    const int groesse = r->Gruppen[gruppe].groesse();
    // A single team is named like its place: by its team, or by where it comes from.
    if (groesse == 1) return get_teamname_gruppenplatz(runde, gruppe, 0);
    return gekuerzt(ordinal_text(platz, groesse) + " " + get_gruppenname(runde, gruppe, true));
}

std::string Turnier::get_gruppenname(int runde, int gruppe, bool kurz) const
{
    std::string text = "grgrn" + zahl(runde) + "/" + zahl(gruppe) + "XX";
    const Runde* r = get_runde(runde);
    if (!r || gruppe < 0 || gruppe >= r->anz_gruppen()) return text;
    const Gruppe& g = r->Gruppen[gruppe];
    const int groesse = g.groesse();

    if (runde == AnzRunden - 1 && groesse == 2) {
        if (g.Level == 0) return lade_text(txt::FINALE);
        // The pair plays for the place after the position of its first place.
        return get_platz_text(gruppe_zu_position(runde, gruppe, 0) + 1);
    }
    if (runde == 0 && AnzRunden == 1 && r->Anzahl_Gruppen == 1) return std::string(text_von(Turniername));

    const bool buchstabe = groesse != 2 && is_plan_19_teams_6_felder();
    const std::string rd_gr = zahl(runde + 1) + "." + zahl(gruppe + 1);
    const std::string zeichen(1, static_cast<char>('A' + gruppe));
    if (kurz) return buchstabe ? zeichen : rd_gr;
    if (groesse == 2) return lade_text(txt::SPIEL) + " " + rd_gr;
    return lade_text(txt::GRUPPE) + " " + (buchstabe ? zeichen : rd_gr);
}

// ------------------------------------------------------------------ teams at positions

int Turnier::get_team_an_position(int runde, int position) const
{
    // Game cells of these kinds hold team indexes, not positions.
    if (is_kotb() || is_double_out() || is_schweizer_system()) return position;
    const Runde* r = get_runde(runde);
    if (!r) return -1;
    int gruppe = -1;
    int platz = 0;
    if (!Positionstabelle(r).platz_von(position, gruppe, platz)) return -1;
    const int team = r->Gruppen[gruppe].Teamindex[platz];
    // A team index from a file may point anywhere: outside the teams it is none.
    return team >= 0 && team < MAX_TEAMS ? team : -1;
}

int Turnier::get_position_von_team(int runde, int team) const
{
    if (runde < 0 || team < 0) return -1;
    if (is_kotb() || is_double_out() || is_schweizer_system()) return team < AnzTeams ? team : -1;
    const Runde* r = get_runde(runde);
    if (!r) return -1;
    // One table for the whole search instead of one per position.
    const Positionstabelle tabelle(r);
    const int anzahl = std::min(AnzTeams, tabelle.anzahl());
    for (int position = 0; position < anzahl; ++position) {
        int gruppe = -1;
        int platz = 0;
        tabelle.platz_von(position, gruppe, platz);
        if (r->Gruppen[gruppe].Teamindex[platz] == team) return position;
    }
    return -1;
}

std::string Turnier::get_herkunft_gruppenplatz(int runde, int gruppe, int platz) const
{
    if (runde <= 0) return {};
    const Runde* r = get_runde(runde);
    if (!r || gruppe < 0 || gruppe >= r->anz_gruppen()) return {};
    if (platz < 0 || platz >= r->Gruppen[gruppe].groesse()) return {};
    const int herkunft = r->Gruppen[gruppe].R_Index_letzte_Runde[platz];
    if (herkunft < 0) return {};
    return get_herkunft_text(runde - 1, herkunft);
}

// ------------------------------------------------------------------ time slots and courts

std::string Turnier::get_termin_text(int runde, int termin) const
{
    const Runde* r = get_runde(runde);
    if (!r) return {};
    if (termin < 0) return "??? (-1)";
    const int n = r->anz_termine();
    // With no slot in use there is no last game whose end could be shown.
    if (termin > n || (termin == n && n == 0)) return "???";

    const int beginn = r->Spielbeginn[termin < n ? termin : n - 1];
    // A slot whose start was never computed has no time to show.
    if (beginn < 0) return format_uhrzeit(-1);
    long long minuten = static_cast<long long>(beginn) + zeit.Verzoegerung;
    if (termin == n) minuten += zeit.SpEchteArray[runde];
    // Values from a file may be anything; the sum must not wrap.
    minuten = std::clamp<long long>(minuten, -1, 0x7fffffff);
    return format_uhrzeit(static_cast<int>(minuten));
}

std::string Turnier::get_feldname(int feld) const
{
    const long long nummer = static_cast<long long>(feld) + Feldoffset + 1;
    return gekuerzt(std::string(text_von(Feldname)) + " " + zahl(nummer));
}
