// Double-out knock-out while it runs: winners and losers move on, ready games
// go onto free courts of round 0, referees, the final placing.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>

namespace {

// Passes of the propagation: a bracket settles long before.
constexpr int MAX_WEITERGABE_DURCHLAEUFE = 101;
constexpr int MAX_ENDSTAND_DURCHLAEUFE = 30001;

bool ist_freilos(const Turnier& t, int team)
{
    return team >= 0 && team < MAX_TEAMS && t.teams[static_cast<std::size_t>(team)].Freilos != 0;
}

// Round 0 is the bracket's only round.
Runde& runde0(Turnier& t) { return t.runden[0]; }
const Runde& runde0(const Turnier& t) { return t.runden[0]; }

// A team is busy in the slot of every placed game it plays or referees.
bool ist_beteiligt(const Turnier& t, int spiel, int team)
{
    const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(spiel)];
    const RuEint* zelle = t.get_ko_rueint(spiel);
    return team >= 0 && zelle && (si.IndTeam0 == team || si.IndTeam1 == team || zelle->R_I_SR == team);
}

bool im_termin_beschaeftigt(const Turnier& t, int team, int termin)
{
    const int anz = t.anz_spielinfos();
    for (int i = 0; i < anz; ++i)
        if (t.spielinfos[static_cast<std::size_t>(i)].IndSpieltag == termin && ist_beteiligt(t, i, team)) return true;
    return false;
}

// The earliest slot for the game: one past the latest slot in which one of
// its teams is busy, so no team is in two places at once and a game never
// starts before the games its teams come from are over.
int erster_moeglicher_termin(const Turnier& t, int spiel)
{
    const Spielinfo& si = t.spielinfos[static_cast<std::size_t>(spiel)];
    const int anz = t.anz_spielinfos();
    int termin = 0;
    for (int i = 0; i < anz; ++i) {
        if (i == spiel) continue;
        if (ist_beteiligt(t, i, si.IndTeam0) || ist_beteiligt(t, i, si.IndTeam1))
            termin = std::max(termin, t.spielinfos[static_cast<std::size_t>(i)].IndSpieltag + 1);
    }
    return termin;
}

// A corrected result has put `team` into the placed game `spiel`: a duty as
// referee elsewhere in that slot is drawn anew, or left open when nobody fits.
void schiedsgericht_im_termin_neu(Turnier& t, int spiel, int team)
{
    const Spielinfo* si = t.get_spielinfo(spiel);
    if (!si || !si->is_angesetzt() || team < 0 || (si->IndTeam0 != team && si->IndTeam1 != team)) return;
    const int anz = t.anz_spielinfos();
    for (int i = 0; i < anz; ++i) {
        if (i == spiel || t.spielinfos[static_cast<std::size_t>(i)].IndSpieltag != si->IndSpieltag) continue;
        RuEint* zelle = t.get_ko_rueint(i);
        if (!zelle || zelle->R_I_SR != team) continue;
        zelle->R_I_SR = -1;
        t.ko_schiedsgericht_setzen(i);
    }
}

} // namespace

const RuEint* Turnier::get_ko_rueint(int spiel) const
{
    const Spielinfo* si = get_spielinfo(spiel);
    if (!si || !si->is_angesetzt()) return nullptr;
    return runde0(*this).get_rueint(si->IndSpieltag, si->IndFeld);
}

RuEint* Turnier::get_ko_rueint(int spiel)
{
    return const_cast<RuEint*>(static_cast<const Turnier*>(this)->get_ko_rueint(spiel));
}

int Turnier::ko_sieger_verlierer(int spiel, int& sieger, int& verlierer) const
{
    sieger = -1;
    verlierer = -1;
    const Spielinfo* si = get_spielinfo(spiel);
    if (!si || !si->has_teams()) return 0;
    const int t0 = si->IndTeam0;
    const int t1 = si->IndTeam1;

    if (si->is_freispiel()) {
        // Bye against bye: side 2 goes on, and the losing bye drags the
        // game it drops into along as a bye game.
        if (ist_freilos(*this, t0)) {
            sieger = t1;
            verlierer = t0;
            return 1;
        }
        if (ist_freilos(*this, t1)) {
            sieger = t0;
            verlierer = t1;
            return 1;
        }
        return 0;
    }

    const RuEint* zelle = get_ko_rueint(spiel);
    if (!zelle || !zelle->has_ergebnis()) return 0;
    int heim = 0;
    int gast = 0;
    for (int s = 0; s < ANZ_SAETZE; ++s) {
        const int h = zelle->SatzH[static_cast<std::size_t>(s)];
        const int g = zelle->SatzV[static_cast<std::size_t>(s)];
        if (h > g) ++heim;
        if (g > h) ++gast;
    }
    if (heim == gast) return 0;
    sieger = heim > gast ? t0 : t1;
    verlierer = heim > gast ? t1 : t0;
    return 1;
}

int Turnier::ko_ergebnisse_weitergeben()
{
    const int anz = anz_spielinfos();
    // Sides of placed games that received another team; their referee
    // duties are looked at once every team has moved.
    std::array<std::array<bool, 2>, MAX_SPIELINFOS> neu_besetzt{};
    for (int durchlauf = 0; durchlauf < MAX_WEITERGABE_DURCHLAEUFE; ++durchlauf) {
        bool geaendert = false;
        for (int j = 0; j < anz && !geaendert; ++j) {
            int sieger = -1;
            int verlierer = -1;
            if (!ko_sieger_verlierer(j, sieger, verlierer)) continue;
            const Spielinfo& quelle = spielinfos[static_cast<std::size_t>(j)];
            const std::array<int, 2> ziele{quelle.DestWinner, quelle.DestLoser};
            const std::array<int, 2> team{sieger, verlierer};
            for (int k = 0; k < 2; ++k) {
                const int d = ziele[static_cast<std::size_t>(k)];
                if (d < 0 || d >= anz) continue;
                const int als_sieger = k == 0 ? 1 : 0;
                Spielinfo& ziel = spielinfos[static_cast<std::size_t>(d)];
                const bool angesetzt = ziel.IndFeld >= 0;
                const auto seite = [&](int s, int quell_spiel, int quell_sieger, int& ind_team) {
                    if (quell_spiel != j || quell_sieger != als_sieger) return;
                    const int neu = team[static_cast<std::size_t>(k)];
                    if (ind_team == neu) return;
                    ind_team = neu;
                    geaendert = true;
                    // A corrected result reaches a game already on court: its
                    // cell shows the team that now plays, which must not
                    // referee its own game.
                    RuEint* zelle = angesetzt ? runde0(*this).get_rueint(ziel.IndSpieltag, ziel.IndFeld) : nullptr;
                    if (zelle) {
                        zelle->RTI[static_cast<std::size_t>(s)] = neu;
                        if (zelle->R_I_SR == neu) zelle->R_I_SR = -1;
                        neu_besetzt[static_cast<std::size_t>(d)][static_cast<std::size_t>(s)] = true;
                    }
                };
                seite(0, ziel.SourceSpiel0, ziel.SourceWinner0, ziel.IndTeam0);
                seite(1, ziel.SourceSpiel1, ziel.SourceWinner1, ziel.IndTeam1);
                const int freispiel = ist_freilos(*this, ziel.IndTeam0) || ist_freilos(*this, ziel.IndTeam1) ? 1 : 0;
                if (ziel.Freispiel != freispiel) {
                    ziel.Freispiel = freispiel;
                    geaendert = true;
                }
            }
        }
        if (!geaendert) break;
    }
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        const std::array<bool, 2>& seiten = neu_besetzt[static_cast<std::size_t>(i)];
        if (seiten[0]) schiedsgericht_im_termin_neu(*this, i, si.IndTeam0);
        if (seiten[1]) schiedsgericht_im_termin_neu(*this, i, si.IndTeam1);
    }
    return KEIN_FEHLER;
}

int Turnier::ko_ergebnis_eingebbar(int index) const
{
    if (!is_double_out()) return 1;
    const Spielinfo* si = get_spielinfo(index);
    if (!si) return 0;
    int sieger = -1;
    int verlierer = -1;
    for (int ziel : {si->DestWinner, si->DestLoser})
        if (ziel >= 0 && ko_sieger_verlierer(ziel, sieger, verlierer)) return 0;
    return 1;
}

// ------------------------------------------------------------------ courts

int Turnier::ko_spiel_auf_feld(int spiel, int termin, int feld)
{
    Spielinfo* si = get_spielinfo(spiel);
    // A cell holds two known teams; slots and courts stay within the grid
    // and the courts in use.
    if (!si || si->is_freispiel() || !si->has_teams()) return 0;
    if (termin < 0 || termin >= MAX_TERMINE || feld < 0 || feld >= anz_felder()) return 0;
    RuEint* zelle = runde0(*this).get_rueint(termin, feld);
    if (!zelle || !zelle->is_leer()) return 0;
    si->IndSpieltag = termin;
    si->IndFeld = feld;
    zelle->IndSptg = termin;
    zelle->IndFeld = feld;
    zelle->RTI[0] = si->IndTeam0;
    zelle->RTI[1] = si->IndTeam1;
    zelle->Leer = 0;
    int& belegt = runde0(*this).Zeitlich_unterschiedliche_Spiele_pro_Runde;
    belegt = std::max(belegt, termin + 1);
    return 1;
}

int Turnier::ko_spiel_auf_erstes_freies_feld(int spiel)
{
    const Spielinfo* si = get_spielinfo(spiel);
    if (!si || si->is_freispiel()) return 0;
    const int felder = anz_felder();
    for (int s = erster_moeglicher_termin(*this, spiel); s < MAX_TERMINE; ++s)
        for (int f = 0; f < felder; ++f)
            if (runde0(*this).zelle_an(s, f).is_leer())
                return ko_spiel_auf_feld(spiel, s, f);
    return 0;
}

int Turnier::ko_spiele_ansetzen()
{
    const int anz = anz_spielinfos();
    int angesetzt = 0;
    for (int i = 0; i < anz && angesetzt < AnzFelder; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (si.is_freispiel() || !si.has_teams()) continue;
        if (ko_spiel_auf_erstes_freies_feld(i)) ++angesetzt;
    }
    return KEIN_FEHLER;
}

int Turnier::spiel_auf_freies_feld(int index)
{
    const Spielinfo* si = get_spielinfo(index);
    if (!si || !si->has_teams() || si->IndFeld >= 0 || si->is_freispiel()) return KEIN_FEHLER;

    const Runde& r0 = runde0(*this);
    const int felder = anz_felder();
    const int fruehestens = erster_moeglicher_termin(*this, index);
    std::array<int, MAX_FELDER> naechster{};
    std::array<bool, MAX_FELDER> fertig{};
    for (int f = 0; f < felder; ++f) {
        int letzter = -1;
        for (int s = 0; s < MAX_TERMINE; ++s)
            if (r0.zelle_an(s, f).is_spiel()) letzter = s;
        const int n = letzter >= 0 ? letzter + 1 : r0.anz_termine();
        // A court may have to wait until the game's teams are free; whether
        // it is finished still depends on its own last game.
        naechster[static_cast<std::size_t>(f)] = std::max(n, fruehestens);
        fertig[static_cast<std::size_t>(f)] =
            n > 0 && n <= MAX_TERMINE && r0.zelle_an(n - 1, f).has_ergebnis();
    }

    // Only courts in use whose next slot is still on the grid can take the game.
    int wahl = -1;
    if (si->MinFeld >= 0) {
        const int bis = std::min(si->MaxFeld, felder - 1);
        for (int f = si->MinFeld; f <= bis; ++f) {
            const std::size_t k = static_cast<std::size_t>(f);
            if (naechster[k] >= MAX_TERMINE) continue;
            if (wahl < 0) {
                wahl = f;
                continue;
            }
            const std::size_t w = static_cast<std::size_t>(wahl);
            if ((fertig[k] && !fertig[w]) || (fertig[k] == fertig[w] && naechster[k] < naechster[w])) wahl = f;
        }
    }
    if (wahl < 0) return txt::KO_SPIEL_NICHT_ANGESETZT;

    const int termin = naechster[static_cast<std::size_t>(wahl)];
    RuEint* zelle = runde0(*this).get_rueint(termin, wahl);
    if (!zelle) return txt::KO_SPIEL_NICHT_ANGESETZT;
    const RuEint vorher = *zelle;
    zelle->set_leer();
    if (!ko_spiel_auf_feld(index, termin, wahl)) {
        *zelle = vorher;
        return txt::KO_SPIEL_NICHT_ANGESETZT;
    }
    ko_schiedsgericht_setzen(index);
    return KEIN_FEHLER;
}

int Turnier::get_anz_ko_spiele_angesetzt() const
{
    if (!is_double_out()) return 0;
    const int anz = anz_spielinfos();
    int n = 0;
    for (int i = 0; i < anz; ++i)
        if (spielinfos[static_cast<std::size_t>(i)].is_angesetzt()) ++n;
    return n;
}

// ------------------------------------------------------------------ referees

int Turnier::ko_schiedsgerichte_bestimmen()
{
    const int anz = anz_spielinfos();
    const int teams = anz_teams();

    std::array<bool, MAX_TEAMS> kandidat{};
    for (int t = 0; t < teams; ++t) kandidat[static_cast<std::size_t>(t)] = !ist_freilos(*this, t);
    std::array<int, MAX_SPIELINFOS> angesetzt{};
    int anz_angesetzt = 0;
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (!si.is_angesetzt()) continue;
        angesetzt[static_cast<std::size_t>(anz_angesetzt++)] = i;
        for (int t : {si.IndTeam0, si.IndTeam1})
            if (t < teams) kandidat[static_cast<std::size_t>(t)] = false;
    }

    // Teams that wait for a game later in the bracket referee first.
    std::array<int, MAX_SPIELINFOS> schiri{};
    int anz_schiri = 0;
    for (int i = anz - 1; i >= 0 && anz_schiri < anz_angesetzt; --i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (si.is_angesetzt()) continue;
        for (int t : {si.IndTeam1, si.IndTeam0}) {
            if (anz_schiri >= anz_angesetzt) break;
            if (t < 0 || t >= teams || !kandidat[static_cast<std::size_t>(t)]) continue;
            kandidat[static_cast<std::size_t>(t)] = false;
            schiri[static_cast<std::size_t>(anz_schiri++)] = t;
        }
    }
    for (int k = 0; k < anz_schiri; ++k) {
        RuEint* zelle = get_ko_rueint(angesetzt[static_cast<std::size_t>(anz_angesetzt - 1 - k)]);
        if (zelle) zelle->R_I_SR = schiri[static_cast<std::size_t>(k)];
    }
    return KEIN_FEHLER;
}

void Turnier::ko_schiedsgericht_setzen(int spiel)
{
    const Spielinfo* si = get_spielinfo(spiel);
    RuEint* zelle = get_ko_rueint(spiel);
    if (!si || !zelle || zelle->R_I_SR >= 0 || si->IndSpieltag == 0 || si->Spielcode == 5 ||
        druckparameter.DP_SR_anzeigen == 0 || zelle->is_sr_manuell())
        return;
    const int vorher = find_spielinfo(si->IndSpieltag - 1, si->IndFeld);
    int sieger = -1;
    int verlierer = -1;
    if (vorher < 0 || !ko_sieger_verlierer(vorher, sieger, verlierer)) return;
    // Its own teams and anyone playing or refereeing elsewhere in the slot are busy.
    const auto frei = [&](int t) {
        return !ist_freilos(*this, t) && !im_termin_beschaeftigt(*this, t, si->IndSpieltag);
    };
    const bool sieger_frei = frei(sieger);
    const bool verlierer_frei = frei(verlierer);
    if (sieger_frei && verlierer_frei) {
        const int code = spielinfos[static_cast<std::size_t>(vorher)].Spielcode;
        if (code == 1 || code == 3 || code == 4)
            zelle->R_I_SR = verlierer;
        else if (code == 2 || code == 5 || code == 6)
            zelle->R_I_SR = sieger;
    } else if (sieger_frei) {
        zelle->R_I_SR = sieger;
    } else if (verlierer_frei) {
        zelle->R_I_SR = verlierer;
    }
}

// ------------------------------------------------------------------ final placing

void Turnier::ko_endstand(std::array<int, MAX_TEAMS>& plaetze, std::array<int, MAX_TEAMS>& teams_sortiert) const
{
    plaetze.fill(-1);
    teams_sortiert.fill(-1);

    struct Platzierung {
        int von, bis;        // game numbers from 1
        int platz_sieger;    // 0: the winner gets no place here
        int platz_verlierer;
    };
    static constexpr std::array<Platzierung, 7> BAUM_16{{
        {30, 30, 1, 2}, {29, 29, 3, 4}, {25, 26, 0, 5}, {23, 24, 0, 7}, {17, 20, 0, 9}, {13, 16, 0, 13}, {0, -1, 0, 0},
    }};
    static constexpr std::array<Platzierung, 7> BAUM_24{{
        {46, 46, 1, 2}, {45, 45, 3, 4}, {41, 42, 0, 5}, {39, 40, 0, 7}, {33, 36, 0, 9}, {29, 32, 0, 13}, {17, 24, 0, 17},
    }};
    const std::array<Platzierung, 7>* tabelle = nullptr;
    if (is_ko_16_teams())
        tabelle = &BAUM_16;
    else if (is_ko_24_teams())
        tabelle = &BAUM_24;

    if (tabelle) {
        const auto eintragen = [&](int t, int platz) {
            if (t < 0 || t >= MAX_TEAMS || platz <= 0) return;
            teams_sortiert[static_cast<std::size_t>(t)] = t;
            plaetze[static_cast<std::size_t>(t)] = platz - 1;
        };
        for (const Platzierung& p : *tabelle)
            for (int nr = p.von; nr <= p.bis; ++nr) {
                int sieger = -1;
                int verlierer = -1;
                if (!ko_sieger_verlierer(nr - 1, sieger, verlierer)) continue;
                eintragen(sieger, p.platz_sieger);
                eintragen(verlierer, p.platz_verlierer);
            }
    }

    // Teams without a place first, then by place, equal places by team.
    const int n = anz_teams();
    for (int durchlauf = 0; durchlauf < MAX_ENDSTAND_DURCHLAEUFE; ++durchlauf) {
        bool getauscht = false;
        for (int i = 0; i + 1 < n; ++i) {
            const std::size_t a = static_cast<std::size_t>(i);
            const std::size_t b = a + 1;
            const bool falsch = plaetze[a] > plaetze[b] ||
                                (plaetze[a] == plaetze[b] && plaetze[a] >= 0 && teams_sortiert[a] > teams_sortiert[b]);
            if (!falsch) continue;
            std::swap(plaetze[a], plaetze[b]);
            std::swap(teams_sortiert[a], teams_sortiert[b]);
            getauscht = true;
        }
        if (!getauscht) break;
    }
}
