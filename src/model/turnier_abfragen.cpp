// The questions the schedulers, result engines, round commands, views and
// printouts ask of a tournament: counts and durations, where a game or a team
// is, which round may be ended, how often teams met.
#include "model/positionen.h"
#include "model/team_rd_info.h"
#include "model/turnier.h"

#include <algorithm>
#include <climits>

namespace {

// The team values of set 0 of a game, both sides together, that name one of
// the tournament's teams; none when the set has no sides.
struct Satzteilnehmer {
    std::array<int, 6> werte{};
    int anzahl = 0;
};

Satzteilnehmer satz0_teilnehmer(const Turnier& t, const RuEint& spiel)
{
    std::array<int, 3> a{};
    std::array<int, 3> b{};
    int na = 0;
    int nb = 0;
    t.get_kotb_satz_seiten(spiel, 0, a, na, b, nb);
    const int teams = t.anz_teams();
    Satzteilnehmer s;
    auto aufnehmen = [&](int wert) {
        if (wert >= 0 && wert < teams) s.werte[s.anzahl++] = wert;
    };
    for (int i = 0; i < na; ++i) aufnehmen(a[i]);
    for (int i = 0; i < nb; ++i) aufnehmen(b[i]);
    return s;
}

// Calls je_spiel(cell, court) for every cell that the encounter and court
// counts take: those with a result, and every cell of a round up to bis_runde
// when that is 0 or more.
template <typename F>
void gezaehlte_spiele(const Turnier& t, int bis_runde, F&& je_spiel)
{
    const int anz_r = t.anz_runden();
    const int anz_f = t.anz_felder();
    for (int r = 0; r < anz_r; ++r) {
        const Runde& runde = t.runden[r];
        const int anz_t = runde.anz_termine();
        const bool alle = bis_runde >= 0 && r <= bis_runde;
        for (int s = 0; s < anz_t; ++s)
            for (int c = 0; c < anz_f; ++c) {
                const RuEint& spiel = runde.Spiele[s][c];
                if (alle || spiel.has_ergebnis()) je_spiel(spiel, c);
            }
    }
}

// Calls je_zelle(cell, slot, court) over the slots in use and the courts of
// the tournament, slot by slot, court by court, until it returns true.
template <typename F>
void zellen_durchlaufen(const Turnier& t, const Runde& runde, F&& je_zelle)
{
    const int anz_t = runde.anz_termine();
    const int anz_f = t.anz_felder();
    for (int s = 0; s < anz_t; ++s)
        for (int c = 0; c < anz_f; ++c)
            if (je_zelle(runde.Spiele[s][c], s, c)) return;
}

// The first of the six team entries that holds the value; -1 when none.
int eintrag_von(const RuEint& spiel, int wert)
{
    for (int i = 0; i < ANZ_RTI; ++i)
        if (spiel.RTI[i] == wert) return i;
    return -1;
}

// Durations come from the file unchecked: their sums are taken in 64 bits
// and given back within the int range.
int int_gesaettigt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

} // namespace

// ------------------------------------------------------------------ counts and times

int Turnier::get_anz_spiele() const
{
    const int anz_r = anz_runden();
    if (is_schweizer_system()) return anz_r * Turniersystem::schweizer_spiele_pro_runde(*this, AnzTeams);
    if (is_kotb()) return anz_r * Turniersystem::kotb_anz_felder(*this, AnzTeams);
    if (is_double_out()) return turniersystem.AnzSpieleBerechnet;
    int summe = 0;
    for (int r = 0; r < anz_r; ++r) summe += runden[r].get_anz_spiele(*this);
    return summe;
}

int Turnier::get_turnierdauer() const
{
    const int dauer0 = zeit.SpDauerArray[0];
    if (dauer0 < 0) return -1;
    if (is_double_out()) {
        const long long felder = AnzFelder > 0 ? AnzFelder : 1;
        return int_gesaettigt(static_cast<long long>(get_anz_spiele()) * dauer0 / felder);
    }
    const int anz_r = anz_runden();
    long long summe = 0;
    for (int r = 0; r < anz_r; ++r) {
        const auto i = r;
        const int dauer = zeit.SpDauerArray[i];
        summe += static_cast<long long>(runden[i].anz_termine()) * dauer;
        // The tournament ends with its last game, not with the end of its slot.
        if (r == anz_r - 1) summe += static_cast<long long>(zeit.SpEchteArray[i]) - dauer;
    }
    return int_gesaettigt(summe);
}

int Turnier::get_spielzeit_pro_team() const
{
    // A fresh record, or a file that says so, has no teams: nothing to share out.
    if (!is_standardturnier() || AnzTeams <= 0) return 0;
    const int anz_r = anz_runden();
    long long summe = 0;
    for (int r = 0; r < anz_r; ++r) {
        const auto i = r;
        summe += static_cast<long long>(runden[i].get_anz_spiele(*this)) * zeit.SpEchteArray[i];
    }
    return int_gesaettigt(summe * 2 / AnzTeams);
}

// ------------------------------------------------------------------ groups and places

int Turnier::get_gruppengroesse(int runde, int gruppe) const
{
    if (!runde_gueltig(runde)) return -1;
    const Runde& rd = runden[runde];
    if (gruppe < 0 || gruppe >= rd.anz_gruppen()) return -1;
    return rd.Gruppen[gruppe].groesse();
}

int Turnier::get_gruppe_von_team(int team) const
{
    if (team < 0) return -1;
    const Runde& rd = runden[0];
    const int anz_g = rd.anz_gruppen();
    for (int g = 0; g < anz_g; ++g) {
        const Gruppe& gruppe = rd.Gruppen[g];
        const int n = gruppe.groesse();
        for (int p = 0; p < n; ++p)
            if (gruppe.Teamindex[p] == team) return g;
    }
    return -1;
}

int Turnier::count_spielgruppen(int runde, int erste, int letzte, int& erste_spielgruppe) const
{
    erste_spielgruppe = -1;
    if (!runde_gueltig(runde) || erste < 0) return -1;
    const Runde& rd = runden[runde];
    const int bis = std::min(letzte, rd.anz_gruppen() - 1);
    int anzahl = 0;
    for (int g = erste; g <= bis; ++g) {
        if (rd.Gruppen[g].groesse() <= 1) continue;
        if (anzahl == 0) erste_spielgruppe = g;
        ++anzahl;
    }
    return anzahl;
}

int Turnier::get_rundenindex(const Runde* runde) const
{
    const int anz_r = anz_runden();
    for (int r = 0; r < anz_r; ++r)
        if (&runden[r] == runde) return r;
    return -1;
}

// ------------------------------------------------------------------ games of a round

void Turnier::find_gruppenspiel(int runde, int gruppe, int n, int& termin, int& feld) const
{
    termin = -1;
    feld = -1;
    if (n < 0 || gruppe < 0 || !runde_gueltig(runde)) return;
    const Runde& rd = runden[runde];
    if (gruppe >= rd.anz_gruppen()) return;
    const Positionstabelle positionen(&rd);
    const int p0 = positionen.position_von(gruppe, 0);
    const int p1 = positionen.position_von(gruppe, 1);
    if (p0 < 0 || p1 < 0) return;
    int gefunden = 0;
    zellen_durchlaufen(*this, rd, [&](const RuEint& spiel, int s, int c) {
        const int a = spiel.RTI[0];
        const int b = spiel.RTI[1];
        if (!((a == p0 && b == p1) || (a == p1 && b == p0))) return false;
        if (gefunden++ != n) return false;
        termin = s;
        feld = c;
        return true;
    });
}

void Turnier::get_spiel_nr(int runde, int n, RuEint* spiel, bool freispiele_zaehlen, int& termin, int& feld,
                           int& ko_index) const
{
    termin = -1;
    feld = -1;
    ko_index = -1;
    if (!spiel || n < 0 || !runde_gueltig(runde)) return;
    const Runde& rd = runden[runde];

    if (is_double_out()) {
        const int anz = anz_spielinfos();
        int nummer = 0;
        for (int i = 0; i < anz; ++i) {
            const Spielinfo& si = spielinfos[i];
            const bool freispiel = si.is_freispiel();
            if (freispiel && !freispiele_zaehlen) continue;
            if (nummer++ != n) continue;
            // A bye game takes a number but is never played, so it is no game to hand out.
            if (freispiel) return;
            ko_index = si.IndSI;
            // A slot or court outside the grid (a damaged file) is none.
            termin = si.IndSpieltag >= 0 && si.IndSpieltag < MAX_TERMINE ? si.IndSpieltag : -1;
            feld = si.IndFeld >= 0 && si.IndFeld < MAX_FELDER ? si.IndFeld : -1;
            if (termin >= 0 && feld >= 0)
                *spiel = rd.Spiele[termin][feld];
            else
                spiel->init();
            return;
        }
        return;
    }

    int gefunden = 0;
    zellen_durchlaufen(*this, rd, [&](const RuEint& zelle, int s, int c) {
        if (!zelle.is_spiel() || gefunden++ != n) return false;
        termin = s;
        feld = c;
        *spiel = zelle;
        return true;
    });
}

void Turnier::find_team_in_runde(int runde, int wert, int& feld, int& termin, int& eintrag) const
{
    feld = -1;
    termin = -1;
    eintrag = -1;
    if (wert < 0 || !runde_gueltig(runde)) return;
    zellen_durchlaufen(*this, runden[runde], [&](const RuEint& zelle, int s, int c) {
        const int i = eintrag_von(zelle, wert);
        if (i < 0) return false;
        feld = c;
        termin = s;
        eintrag = i;
        return true;
    });
}

void Turnier::teams_in_runde_finden(int runde, std::array<Fundort, MAX_TEAMS>& orte) const
{
    orte.fill(Fundort{});
    if (!runde_gueltig(runde)) return;
    zellen_durchlaufen(*this, runden[runde], [&](const RuEint& zelle, int s, int c) {
        for (int i = 0; i < ANZ_RTI; ++i) {
            const int wert = zelle.RTI[static_cast<std::size_t>(i)];
            if (wert < 0 || wert >= MAX_TEAMS) continue;
            Fundort& ort = orte[static_cast<std::size_t>(wert)];
            // An earlier cell, or an earlier entry of this one, came first.
            if (ort.eintrag < 0) ort = {c, s, i};
        }
        return false;
    });
}

// ------------------------------------------------------------------ round states

bool Turnier::runde_beenden_moeglich(int runde) const
{
    if (runde < 0 || runde >= anz_runden() - 1) return false;
    if (Wird_ausgewertet == 0) return false;
    if (runde > 0 && runden[runde - 1].Fertig_ausgewertet == 0) return false;
    bool alle_eingetragen = true;
    zellen_durchlaufen(*this, runden[runde], [&](const RuEint& zelle, int, int) {
        if (zelle.is_spiel() && !zelle.has_ergebnis()) alle_eingetragen = false;
        return !alle_eingetragen;
    });
    return alle_eingetragen;
}

bool Turnier::ergebniseingabe_moeglich() const
{
    if (!runde_gueltig(Akt_Runde)) return false;
    for (int r = 0; r < Akt_Runde; ++r)
        if (runden[r].Fertig_ausgewertet == 0) return false;
    return runden[Akt_Runde].Fertig_ausgewertet == 0;
}

bool Turnier::endstand_verfuegbar() const
{
    if (is_double_out()) return true;
    const int anz_r = anz_runden();
    if (anz_r == 1) return true;
    return anz_r >= 2 && runden[anz_r - 2].Fertig_ausgewertet != 0;
}

// ------------------------------------------------------------------ pair tournament: rounds planned in advance

bool Turnier::has_kotb_vorab_geplante_runden() const
{
    return is_kotb() && (!is_schweizer_ab_runde_aktiv() || get_schweizer_ab_runde() > 0);
}

bool Turnier::is_kotb_runde_vorab_geplant(int runde) const
{
    if (!is_kotb()) return false;
    if (runde == AnzRunden - 1 && is_letzte_runde_nach_rangfolge()) return false;
    return !is_schweizer_ab_runde_aktiv() || runde < get_schweizer_ab_runde();
}

int Turnier::get_kotb_anz_vorab_geplante_runden() const
{
    if (!has_kotb_vorab_geplante_runden()) return 0;
    const int anz_r = anz_runden();
    const int ohne_letzte = is_letzte_runde_nach_rangfolge() ? anz_r - 1 : anz_r;
    if (!is_schweizer_ab_runde_aktiv()) return std::max(ohne_letzte, 0);
    // A start round from a file beyond the rounds plans no more rounds than
    // there are; callers walk the rounds by this count.
    return std::clamp(get_schweizer_ab_runde(), 0, std::max(ohne_letzte, 0));
}

// ------------------------------------------------------------------ schedule options

bool Turnier::feldwechsel_vermeiden_moeglich(int runde) const
{
    if (!runde_gueltig(runde)) return false;
    if (FeldwechselVermeiden != 1) return false;
    const Runde& rd = runden[runde];
    const int gruppen = rd.anz_gruppen();
    if (gruppen <= 1 || AnzFelder <= 0) return false;
    if (gruppen % AnzFelder != 0 || gruppen < AnzFelder) return false;
    if (Doppelrundig != 0 || Verlaengern > 0) return false;
    if (AnzTeams % gruppen != 0) return false;
    const int groesse = AnzTeams / gruppen;
    if (groesse <= 2) return false;
    for (int g = 0; g < gruppen; ++g)
        if (rd.Gruppen[g].Anzahl_Teams_in_Gruppe != groesse) return false;
    return true;
}

bool Turnier::zwei_hallen_moeglich() const { return is_standardturnier() && AnzFelder > 1; }

// ------------------------------------------------------------------ encounters and courts

void Turnier::begegnungen_zaehlen(Begegnungsmatrix& matrix, int bis_runde) const
{
    const int teams = anz_teams();
    for (int a = 0; a < teams; ++a)
        std::fill_n(matrix[a].begin(), teams, 0);
    gezaehlte_spiele(*this, bis_runde, [&](const RuEint& spiel, int) {
        const Satzteilnehmer s = satz0_teilnehmer(*this, spiel);
        // Partners and opponents alike, each pair both ways, never a value with itself.
        for (int i = 0; i < s.anzahl; ++i)
            for (int j = 0; j < s.anzahl; ++j) {
                const int a = s.werte[i];
                const int b = s.werte[j];
                if (a != b) ++matrix[a][b];
            }
    });
}

void Turnier::begegnungen_zaehlen_fertig(Begegnungsmatrix& matrix) const { begegnungen_zaehlen(matrix, -1); }

void Turnier::felder_zaehlen(Feldmatrix& matrix, int bis_runde) const
{
    const int teams = anz_teams();
    const int felder = anz_felder();
    for (int a = 0; a < teams; ++a)
        std::fill_n(matrix[a].begin(), felder, 0);
    gezaehlte_spiele(*this, bis_runde, [&](const RuEint& spiel, int feld) {
        const Satzteilnehmer s = satz0_teilnehmer(*this, spiel);
        for (int i = 0; i < s.anzahl; ++i)
            ++matrix[s.werte[i]][feld];
    });
}

// ------------------------------------------------------------------ one team's duties

void Turnier::get_team_rd_info(int team, int runde, team_rd_info& info) const
{
    info.init();
    if (team < 0 || !runde_gueltig(runde)) return;
    const Runde& rd = runden[runde];
    const bool schiedsrichter = get_sr_anzeigen();
    const int anz_t = rd.anz_termine();
    const int anz_f = anz_felder();
    for (int s = 0; s < anz_t; ++s) {
        team_rd_sptg_info& e = info.info[s];
        for (int c = 0; c < anz_f; ++c) {
            const RuEint& spiel = rd.Spiele[s][c];
            if (!spiel.is_spiel()) continue;
            if (schiedsrichter && spiel.R_I_SR == team) {
                e.leer = 0;
                e.ref = 1;
                e.feld = c;
            } else {
                const int eigener = eintrag_von(spiel, team);
                if (eigener >= 0) {
                    e.leer = 0;
                    e.feld = c;
                    for (int i = 0; i < ANZ_RTI; ++i)
                        if (i != eigener && spiel.RTI[i] >= 0) e.gegner[e.anz_gegner++] = spiel.RTI[i];
                }
            }
            if (e.leer == 0) break;
        }
    }
}

// ------------------------------------------------------------------ knock-out game infos

int Turnier::get_anz_ko_freispiele() const
{
    if (!is_double_out()) return 0;
    const int anz = anz_spielinfos();
    int freispiele = 0;
    for (int i = 0; i < anz; ++i)
        if (spielinfos[i].is_freispiel()) ++freispiele;
    return freispiele;
}

int Turnier::find_spielinfo(int termin, int feld) const
{
    if (termin < 0 || feld < 0 || !is_double_out()) return -1;
    const int anz = anz_spielinfos();
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[i];
        if (si.IndSpieltag == termin && si.IndFeld == feld) return i;
    }
    return -1;
}
