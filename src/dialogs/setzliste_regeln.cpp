#include "dialogs/setzliste_regeln.h"

#include "model/doppel.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/zufall.h"

#include <algorithm>
#include <utility>

namespace {

using R = SetzlisteRolle;
using A = SetzlisteAusrichtung;

std::string text(int id) { return lade_text(id); }

// "<last>, <first>"; nothing for a player without a name.
std::string spielername(const Spieler& s)
{
    if (s.Nachname[0] == '\0' && s.Vorname[0] == '\0') return {};
    return std::string(s.Nachname.data()) + ", " + s.Vorname.data();
}

} // namespace

std::vector<SetzlisteSpalte> setzliste_spalten(const Turnier& t)
{
    const bool paare = t.MitRL != 0;
    const bool gruppe = t.is_standardturnier();
    std::vector<SetzlisteSpalte> s;
    if (paare) {
        s.push_back({R::Seed, "#", 30, A::Rechts});
        if (gruppe) s.push_back({R::Gruppe, text(txt::GRUPPE), 80, A::Mitte});
        s.push_back({R::Nr1, text(txt::SL_NR1), 40, A::Rechts});
        s.push_back({R::Name1, text(txt::SL_NAME_SPIELER1), 140, A::Links});
        s.push_back({R::Nr2, text(txt::SL_NR2), 40, A::Rechts});
        s.push_back({R::Name2, text(txt::SL_NAME_SPIELER2), 140, A::Links});
        s.push_back({R::DVV, text(txt::SL_DVV_PUNKTE), 52, A::Rechts});
        s.push_back({R::LV, text(txt::SL_LV_PUNKTE), 52, A::Rechts});
    } else {
        s.push_back({R::Seed, text(txt::SL_GESETZT_AN), 80, A::Mitte});
        s.push_back({R::Name1, text(txt::SL_TEAMNAME), 250, A::Links});
        if (gruppe) s.push_back({R::Gruppe, text(txt::GRUPPE), 80, A::Mitte});
    }
    s.push_back({R::Bezahlt, text(txt::SL_BEZAHLT), 104, A::Mitte});
    s.push_back({R::Anwesend, text(txt::SL_ANWESEND), 108, A::Mitte});
    s.push_back({R::Kaution, text(txt::SL_KAUTION_ZURUECK), 112, A::Mitte});
    return s;
}

std::vector<int> setzliste_zeilen(const Turnier& t)
{
    std::vector<int> zeilen;
    const int n = t.anz_teams();
    for (int i = 0; i < n; ++i)
        if (t.teams[static_cast<std::size_t>(i)].Freilos == 0) zeilen.push_back(i);
    std::stable_sort(zeilen.begin(), zeilen.end(), [&t](int a, int b) {
        return t.teams[static_cast<std::size_t>(a)].NrSeed < t.teams[static_cast<std::size_t>(b)].NrSeed;
    });
    return zeilen;
}

std::string setzliste_zelle(const Turnier& t, int team, int zeile, SetzlisteRolle rolle)
{
    if (team < 0 || team >= MAX_TEAMS) return {};
    const Team& tm = t.teams[static_cast<std::size_t>(team)];
    const std::string ja = text(txt::JA);
    Doppel d;
    if (t.MitRL != 0) d.aus_zeile(tm.get_name_lang());
    switch (rolle) {
    case R::Seed: return std::to_string(tm.NrSeed);
    case R::Gruppe: return std::to_string(t.get_gruppe_von_team(zeile) + 1);
    case R::Nr1: return d.spieler[0].Spielernr.data();
    case R::Name1: return t.MitRL != 0 ? spielername(d.spieler[0]) : std::string(tm.get_name());
    case R::Nr2: return d.spieler[1].Spielernr.data();
    case R::Name2: return spielername(d.spieler[1]);
    case R::DVV: return std::to_string(d.DVV_Punkte);
    case R::LV: return std::to_string(d.LV_Punkte);
    case R::Bezahlt: return tm.is_startgeld_bezahlt() ? ja : std::string();
    case R::Anwesend: return tm.is_anwesend() ? ja : std::string();
    case R::Kaution: return tm.is_kaution_zurueck() ? ja : std::string();
    }
    return {};
}

void setzliste_tauschen(Turnier& t, int team_a, int team_b)
{
    if (team_a < 0 || team_a >= MAX_TEAMS || team_b < 0 || team_b >= MAX_TEAMS) return;
    const int seed_a = t.teams[static_cast<std::size_t>(team_a)].NrSeed;
    t.set_setzplatz_index(team_a, t.teams[static_cast<std::size_t>(team_b)].NrSeed);
    t.set_setzplatz_index(team_b, seed_a);
}

void setzliste_durchmischen(Turnier& t)
{
    const bool standard = t.is_standardturnier();
    const std::vector<int> zeilen = setzliste_zeilen(t);
    const int n = standard ? static_cast<int>(zeilen.size()) : t.anz_teams();
    for (int k = 0; k < 1000; ++k) {
        const int i = zufall_1_bis_n(n);
        const int j = zufall_1_bis_n(n);
        if (i == j || i > n || j > n) continue;
        if (standard) {
            setzliste_tauschen(t, zeilen[static_cast<std::size_t>(i - 1)], zeilen[static_cast<std::size_t>(j - 1)]);
        } else {
            Team& a = t.teams[static_cast<std::size_t>(i - 1)];
            Team& b = t.teams[static_cast<std::size_t>(j - 1)];
            std::swap(a, b);
            std::swap(a.NrSeed, b.NrSeed);
        }
    }
}

int setzliste_neu_erstellen(Turnier& t)
{
    t.teams_nach_setzplatz_sortieren();
    return t.spielplan_erzeugen();
}
