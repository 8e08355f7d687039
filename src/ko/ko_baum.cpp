// Double-out knock-out: set-up, the two bracket templates, their check and
// the game codes.

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>

namespace {

// The largest bracket: 24 teams.
constexpr int KO_MAX_TEAMS = 24;

// One side of a template game: a seed, or the winner or loser of an earlier game.
enum class Art { seed, sieger, verlierer };
struct Seite {
    Art art;
    int nr;  // seed or game number, both from 1
};
struct Vorlage {
    Seite a, b;
};

constexpr Seite S(int n) { return {Art::seed, n}; }
constexpr Seite W(int n) { return {Art::sieger, n}; }
constexpr Seite L(int n) { return {Art::verlierer, n}; }

constexpr std::array<Vorlage, 30> KO_BAUM_16{{
    {S(1), S(16)},  {S(9), S(8)},   {S(5), S(12)},  {S(13), S(4)},  {S(3), S(14)},  {S(11), S(6)},
    {S(7), S(10)},  {S(15), S(2)},  {W(1), W(2)},   {W(3), W(4)},   {W(5), W(6)},   {W(7), W(8)},
    {L(2), L(1)},   {L(4), L(3)},   {L(6), L(5)},   {L(8), L(7)},   {W(13), L(12)}, {W(14), L(11)},
    {W(15), L(10)}, {W(16), L(9)},  {W(9), W(10)},  {W(11), W(12)}, {W(18), W(17)}, {W(20), W(19)},
    {L(22), W(24)}, {L(21), W(23)}, {W(21), W(25)}, {W(22), W(26)}, {L(27), L(28)}, {W(27), W(28)},
}};

constexpr std::array<Vorlage, 46> KO_BAUM_24{{
    {S(17), S(16)}, {S(9), S(24)},  {S(21), S(12)}, {S(13), S(20)}, {S(19), S(14)}, {S(11), S(22)},
    {S(23), S(10)}, {S(15), S(18)}, {S(1), W(1)},   {W(2), S(8)},   {S(5), W(3)},   {W(4), S(4)},
    {S(3), W(5)},   {W(6), S(6)},   {S(7), W(7)},   {W(8), S(2)},   {L(8), L(9)},   {L(10), L(7)},
    {L(6), L(11)},  {L(12), L(5)},  {L(4), L(13)},  {L(14), L(3)},  {L(2), L(15)},  {L(16), L(1)},
    {W(9), W(10)},  {W(11), W(12)}, {W(13), W(14)}, {W(15), W(16)}, {W(24), W(23)}, {W(22), W(21)},
    {W(20), W(19)}, {W(18), W(17)}, {W(29), L(26)}, {W(30), L(25)}, {W(31), L(28)}, {W(32), L(27)},
    {W(25), W(26)}, {W(27), W(28)}, {W(33), W(34)}, {W(35), W(36)}, {L(38), W(39)}, {L(37), W(40)},
    {W(37), W(41)}, {W(38), W(42)}, {L(43), L(44)}, {W(43), W(44)},
}};

template <std::size_t N>
void vorlage_schreiben(Turnier& t, const std::array<Vorlage, N>& baum)
{
    int nummer = 0;
    for (const Vorlage& v : baum) {
        ++nummer;
        const auto seed = [](const Seite& s) { return s.art == Art::seed ? s.nr : 0; };
        const auto quelle = [](const Seite& s) { return s.art == Art::seed ? 0 : s.nr; };
        const auto sieger = [](const Seite& s) { return s.art == Art::sieger ? 1 : 0; };
        t.set_spielinfo_quellen(nummer, seed(v.a), seed(v.b), sieger(v.a), sieger(v.b), quelle(v.a), quelle(v.b));
    }
    t.AnzSpielInfos = static_cast<int>(N);
}

bool ist_freilos(const Turnier& t, int team)
{
    return team >= 0 && team < MAX_TEAMS && t.teams[static_cast<std::size_t>(team)].Freilos != 0;
}

} // namespace

int Turnier::ko_turnier_vorbereiten()
{
    if (AnzTeams > KO_MAX_TEAMS) return txt::KO_ZU_VIELE_TEAMS;
    AnzRunden = 1;
    Akt_Runde = 0;
    const int ziel = AnzTeams <= 16 ? 16 : KO_MAX_TEAMS;
    for (int i = std::max(AnzTeams, 0); i < ziel; ++i) teams[static_cast<std::size_t>(i)].Freilos = 1;
    AnzTeams = ziel;
    // A bracket has no groups, standings or per-team time plans to print,
    // but its games show their time and referee.
    druckparameter.set_gruppeneinteilung(0, 0);
    druckparameter.set_ergebnismatrix(0, 0);
    druckparameter.set_tabellen(0, 0);
    druckparameter.set_zeitplaene(0, 0);
    druckparameter.DP_Zeit_anzeigen = 1;
    druckparameter.DP_SR_anzeigen = 1;
    for (Spielparameter& sp : spielparameter) sp.set_satzmodus(Satzmodus::zwei_gewinnsaetze);
    Fenstermodus = FENSTER_SPIELPLAN;
    return KEIN_FEHLER;
}

int Turnier::ko_spielplan_erzeugen()
{
    const int ergebnis = ko_spielplan_berechnen();
    fenstermodus_pruefen();
    return ergebnis;
}

int Turnier::ko_spielplan_berechnen()
{
    // The templates hold at most 24 teams; a larger tournament (only a
    // foreign file can hold one) would lose teams from its bracket.
    if (AnzTeams > KO_MAX_TEAMS) return txt::KO_ZU_VIELE_TEAMS;

    Verlaengern = 0;
    const int anz_r = anz_runden();
    for (int r = 0; r < anz_r; ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde.Zeitlich_unterschiedliche_Spiele_pro_Runde = 0;
        // Every cell open for a game: the placement takes only cells marked so.
        for (auto& termin : runde.Spiele)
            for (RuEint& zelle : termin) {
                zelle.init();
                zelle.set_leer();
            }
    }

    int ergebnis = ko_baum_erzeugen();
    if (ergebnis == KEIN_FEHLER) ergebnis = zeitplan_berechnen();
    // The bracket draws its referees itself.
    if (ergebnis == KEIN_FEHLER) ergebnis = ko_schiedsgerichte_bestimmen();
    return ergebnis;
}

void Turnier::set_spielinfo_quellen(int nummer, int seed0, int seed1, int winner0, int winner1, int quelle0,
                                    int quelle1)
{
    if (nummer < 1 || nummer > MAX_SPIELINFOS) return;
    const int index = nummer - 1;
    Spielinfo& si = spielinfos[static_cast<std::size_t>(index)];
    const auto seite = [&](int seed, int winner, int quelle, int& team, int& quell_spiel, int& quell_sieger) {
        if (seed > 0 && seed <= MAX_TEAMS) {
            team = seed - 1;
        } else if (quelle > 0 && quelle <= MAX_SPIELINFOS) {
            quell_spiel = quelle - 1;
            quell_sieger = winner != 0 ? 1 : 0;
            Spielinfo& q = spielinfos[static_cast<std::size_t>(quelle - 1)];
            (winner != 0 ? q.DestWinner : q.DestLoser) = index;
        }
    };
    seite(seed0, winner0, quelle0, si.IndTeam0, si.SourceSpiel0, si.SourceWinner0);
    seite(seed1, winner1, quelle1, si.IndTeam1, si.SourceSpiel1, si.SourceWinner1);
}

int Turnier::ko_baum_erzeugen()
{
    for (int i = 0; i < MAX_SPIELINFOS; ++i) {
        Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        si.init();
        si.IndSI = i;
    }
    AnzSpielInfos = 0;
    if (AnzTeams <= 16)
        vorlage_schreiben(*this, KO_BAUM_16);
    else
        vorlage_schreiben(*this, KO_BAUM_24);

    for (int i = 0; i < AnzSpielInfos; ++i) {
        Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (ist_freilos(*this, si.IndTeam0) || ist_freilos(*this, si.IndTeam1)) si.Freispiel = 1;
    }

    int ergebnis = ko_baum_pruefen();
    if (ergebnis != KEIN_FEHLER) return ergebnis;
    ko_spielcodes_setzen();
    ergebnis = ko_ergebnisse_weitergeben();
    if (ergebnis != KEIN_FEHLER) return ergebnis;
    return ko_spiele_ansetzen();
}

int Turnier::ko_baum_pruefen() const
{
    int teams_im_baum = 0;
    if (is_ko_16_teams())
        teams_im_baum = 16;
    else if (is_ko_24_teams())
        teams_im_baum = KO_MAX_TEAMS;
    else
        return KEIN_FEHLER;

    const int anz = anz_spielinfos();
    std::array<int, MAX_TEAMS> genannt{};
    std::array<int, MAX_SPIELINFOS> als_sieger{};
    std::array<int, MAX_SPIELINFOS> als_verlierer{};
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (si.IndSI != i) return txt::SPIELINFO_FALSCHER_INDEX;
        if (!si.has_seiten()) return txt::SPIELINFO_UNVOLLSTAENDIG;
    }
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        const auto zaehlen = [&](int team, int quelle, int sieger) {
            if (team >= 0) {
                if (team < MAX_TEAMS) ++genannt[static_cast<std::size_t>(team)];
            } else if (quelle >= 0 && quelle < MAX_SPIELINFOS) {
                ++(sieger != 0 ? als_sieger : als_verlierer)[static_cast<std::size_t>(quelle)];
            }
        };
        zaehlen(si.IndTeam0, si.SourceSpiel0, si.SourceWinner0);
        zaehlen(si.IndTeam1, si.SourceSpiel1, si.SourceWinner1);
    }
    for (int team = 0; team < teams_im_baum; ++team) {
        if (genannt[static_cast<std::size_t>(team)] > 1) return txt::KO_TEAM_MEHRFACH_GESETZT;
        if (genannt[static_cast<std::size_t>(team)] == 0) return txt::KO_TEAM_NICHT_GESETZT;
    }
    for (int i = 0; i < anz; ++i) {
        if (als_sieger[static_cast<std::size_t>(i)] > 1) return txt::KO_WINNER_DEF;
        if (als_verlierer[static_cast<std::size_t>(i)] > 1) return txt::KO_LOSER_DEF;
    }
    return KEIN_FEHLER;
}

void Turnier::ko_spielcodes_setzen()
{
    const int anz = anz_spielinfos();
    for (int i = 0; i < anz; ++i) {
        Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (si.has_teams()) si.Spielcode = 1;
    }
    if (anz > 3) {
        spielinfos[static_cast<std::size_t>(anz - 1)].Spielcode = 5;
        spielinfos[static_cast<std::size_t>(anz - 2)].Spielcode = 6;
        spielinfos[static_cast<std::size_t>(anz - 3)].Spielcode = 4;
        spielinfos[static_cast<std::size_t>(anz - 4)].Spielcode = 4;
    }
    // Each pass codes at least one more game or ends.
    for (int durchlauf = 0; durchlauf <= anz; ++durchlauf) {
        bool gesetzt = false;
        for (int i = 0; i < anz; ++i) {
            Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
            if (si.Spielcode >= 0) continue;
            if (si.IndTeam0 >= 0 || si.IndTeam1 >= 0) {
                si.Spielcode = 2;
                gesetzt = true;
                continue;
            }
            if (si.SourceSpiel0 < 0 || si.SourceSpiel1 < 0) continue;
            const std::array<int, 2> quellen{si.SourceSpiel0, si.SourceSpiel1};
            const std::array<int, 2> sieger{si.SourceWinner0, si.SourceWinner1};
            for (int s = 0; s < 2; ++s) {
                const int q = quellen[static_cast<std::size_t>(s)];
                if (q >= MAX_SPIELINFOS) continue;
                const int code = spielinfos[static_cast<std::size_t>(q)].Spielcode;
                if (code == 1 || code == 2) {
                    si.Spielcode = sieger[static_cast<std::size_t>(s)] != 0 ? 2 : 3;
                } else if (code == 3) {
                    si.Spielcode = 3;
                } else {
                    continue;
                }
                gesetzt = true;
                break;
            }
        }
        if (!gesetzt) return;
    }
}

const Spielinfo* Turnier::get_spielinfo(int index) const
{
    if (!is_double_out() || index < 0 || index >= anz_spielinfos()) return nullptr;
    return &spielinfos[static_cast<std::size_t>(index)];
}

Spielinfo* Turnier::get_spielinfo(int index)
{
    return const_cast<Spielinfo*>(static_cast<const Turnier*>(this)->get_spielinfo(index));
}
