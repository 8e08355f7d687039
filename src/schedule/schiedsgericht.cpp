// Referee assignment: every game of a round gets a position that is free in
// its slot, chosen by a score that spreads duties, keeps a position near its
// own games and avoids long runs of busy slots; then referees are exchanged
// between courts so that a referee stays on the court it just played on.

#include "schedule/schiedsgericht.h"

#include "model/fehler.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

void TeamTerminMatrix::clear() { std::memset(m_.data(), 0, sizeof m_); }

int find_schiedsgericht_wenigste_einsaetze(int termin, int /*feld*/, const Einsatzliste& einsaetze,
                                           const TeamTerminMatrix& belegt, int anzahl)
{
    anzahl = std::clamp(anzahl, 0, MAX_TEAMS);
    int beste = -1;
    for (int i = 0; i < anzahl; ++i) {
        if (belegt.get(i, termin) != 0) continue;
        if (beste < 0 || einsaetze[static_cast<std::size_t>(i)] < einsaetze[static_cast<std::size_t>(beste)]) beste = i;
    }
    return beste;
}

// ------------------------------------------------------------------ the first rounds

int Turnier::schiedsgerichte_einteilen(int anzahl_runden)
{
    const int n = std::clamp(anzahl_runden, 1, MAX_RUNDEN);
    int ergebnis = KEIN_FEHLER;
    for (int r = 0; r < n; ++r) {
        ergebnis = runden[static_cast<std::size_t>(r)].schiedsgericht_einteilen(*this, r);
        if (ergebnis != KEIN_FEHLER) break;
    }
    return ergebnis;
}

// ------------------------------------------------------------------ one round

namespace {

struct Arbeitsmatrizen {
    TeamTerminMatrix spielt;
    TeamTerminMatrix pfeift;
    TeamTerminMatrix frei;
};

// The matrices are kept from one round to the next and cleared for each:
// taking 400 KB from the system and giving it back for every round cost more
// than the assignment itself.
Arbeitsmatrizen& arbeitsmatrizen()
{
    thread_local std::unique_ptr<Arbeitsmatrizen> a;
    if (!a) a = std::make_unique<Arbeitsmatrizen>();
    a->spielt.clear();
    a->pfeift.clear();
    a->frei.clear();
    return *a;
}

// A score at or above this never wins.
constexpr long long UNWAEHLBAR = 1'000'000;

// The parts of a position's score for a referee duty in a slot; the lower
// score wins. s is the slot, b1..b3 the slots before it, a1..a3 those after.
namespace gewicht {
constexpr long long GRUND = 500;
// A position without a game in the round referees only when no other can.
constexpr long long OHNE_SPIEL_IN_DER_RUNDE = 50'000;
// Per duty it already has: duties are shared out evenly first.
constexpr long long JE_EINSATZ = 3'000;
// It played no game in the slot before (the round's last one before the first).
constexpr long long OHNE_SPIEL_DAVOR = 125;
// It played in the slot before, not as the first team of its game.
constexpr long long DAVOR_NICHT_ERSTES_TEAM = 64;
// Per slot that its last duty lies nearer than NAEHE_TERMINE slots; without
// a duty yet, per slot that s lies before slot NAEHE_ERSTER_EINSATZ.
constexpr long long JE_TERMIN_NAEHE = 27;
constexpr int NAEHE_TERMINE = 8;
constexpr int NAEHE_ERSTER_EINSATZ = 7;
// It has a duty in this slot already: times the most duties of any position.
constexpr long long SCHON_IM_TERMIN = 3'500;
// Busy (playing or refereeing) in the slots around s.
constexpr long long B1_B2 = 60;
constexpr long long A1_A2 = 60;
constexpr long long B1_A1 = 60;
constexpr long long B1_A1_A2 = 70;
constexpr long long B1_A1_B2 = 70;
constexpr long long B2_B1_A1_A2 = 80;
constexpr long long B1_B2_B3 = 70;
constexpr long long A1_A2_A3 = 70;
// More than VIELE_TEAMS_JE_FELD teams a court: busy on one side of s only.
constexpr double VIELE_TEAMS_JE_FELD = 3.25;
constexpr long long VIELE_TEAMS_EINSEITIG = 10;
// Fewer teams a court: busy next to s, and not the one busy
// neighbour with a free slot beyond it.
constexpr long long WENIGE_TEAMS_NEBEN_EINSATZ = 2 + 5;
constexpr long long WENIGE_TEAMS_NICHT_ABGESETZT = 3;
} // namespace gewicht

} // namespace

int Runde::schiedsgericht_einteilen(const Turnier& t, int runde)
{
    const int S = anz_termine();
    const int F = t.anz_felder();
    const int N = t.anz_teams();

    if (t.is_standardturnier() && t.feldwechsel_vermeiden_moeglich(runde) && S > 1)
        return schiedsgericht_feste_felder(t, runde);

    Arbeitsmatrizen* a = nullptr;
    const int speicher = ohne_speicherfehler([&] { a = &arbeitsmatrizen(); });

    Einsatzliste einsaetze{};
    std::array<int, MAX_TEAMS> letzter_einsatz;
    letzter_einsatz.fill(-1);
    if (!t.is_standardturnier()) {
        // Duties of earlier rounds count on, so that positions take turns
        // across the rounds of these kinds.
        const int bis = std::clamp(runde, 0, MAX_RUNDEN);
        for (int r = 0; r < bis; ++r) {
            const Runde& frueher = t.runden[static_cast<std::size_t>(r)];
            for (int s = 0; s < frueher.anz_termine(); ++s)
                for (int f = 0; f < F; ++f) {
                    const int sr = frueher.zelle_an(s, f).R_I_SR;
                    if (sr >= 0 && sr < MAX_TEAMS) ++einsaetze[static_cast<std::size_t>(sr)];
                }
        }
    }

    // Every referee goes, also one set by hand and also when no working
    // memory could be had.
    for (int s = 0; s < S; ++s)
        for (int f = 0; f < F; ++f) zelle_an(s, f).R_I_SR = -1;
    if (speicher != KEIN_FEHLER) return speicher;

    TeamTerminMatrix& spielt = a->spielt;
    TeamTerminMatrix& pfeift = a->pfeift;
    TeamTerminMatrix& frei = a->frei;

    const int k = t.is_kotb() ? ANZ_RTI : 2;
    for (int s = 0; s < S; ++s)
        for (int f = 0; f < F; ++f) {
            const RuEint& z = zelle_an(s, f);
            if (z.RTI[0] < 0) continue;
            for (int i = 0; i < k; ++i)
                if (z.RTI[static_cast<std::size_t>(i)] >= 0) spielt.set(z.RTI[static_cast<std::size_t>(i)], s, 1);
        }

    const bool doppelt_erlaubt = 3 * t.AnzFelder >= t.AnzTeams;
    const bool viele_teams =
        static_cast<double>(t.AnzTeams) > gewicht::VIELE_TEAMS_JE_FELD * static_cast<double>(t.AnzFelder);

    std::array<bool, MAX_TEAMS> spielt_in_runde{};
    for (int s = 0; s < S; ++s)
        for (int p = 0; p < N; ++p) {
            const bool spielt_hier = spielt.get(p, s) == 1;
            frei.set(p, s, spielt_hier ? 0 : 1);
            if (spielt_hier) spielt_in_runde[static_cast<std::size_t>(p)] = true;
        }

    auto beschaeftigt = [&](int p, int x) {
        if (x < 0 || x >= S) return false;
        return spielt.get(p, x) == 1 || pfeift.get(p, x) == 1;
    };

    // The score of position p for a game in slot s (lower wins), or -1 when
    // p cannot take it or its score never wins. Within one slot a score
    // changes only when p is chosen (its duties, its last duty, its duty in
    // this slot) or, for a position with a duty in this slot, when the most
    // duties grow (m).
    std::array<bool, MAX_TEAMS> erster_vorher{};
    auto wert_von = [&](int p, int s, int vorher, long long m) -> long long {
        const auto pi = static_cast<std::size_t>(p);
        long long wert = gewicht::GRUND;
        if (!spielt_in_runde[pi]) wert += gewicht::OHNE_SPIEL_IN_DER_RUNDE;
        if (frei.get(p, s) == 0) return -1;
        wert += gewicht::JE_EINSATZ * einsaetze[pi];
        if (wert >= 0) {
            if (spielt.get(p, vorher) != 1)
                wert += gewicht::OHNE_SPIEL_DAVOR;
            else if (!erster_vorher[pi])
                wert += gewicht::DAVOR_NICHT_ERSTES_TEAM;
            const int d = letzter_einsatz[pi];
            if (d >= 0)
                wert += gewicht::JE_TERMIN_NAEHE * (gewicht::NAEHE_TERMINE - std::min(gewicht::NAEHE_TERMINE, s - d));
            else
                wert += gewicht::JE_TERMIN_NAEHE * (gewicht::NAEHE_ERSTER_EINSATZ - s);
        }
        if (wert < 0) return -1;
        if (pfeift.get(p, s) == 1) wert += gewicht::SCHON_IM_TERMIN * m;
        if (wert < 0) return -1;

        const bool b1 = beschaeftigt(p, s - 1);
        const bool b2 = beschaeftigt(p, s - 2);
        const bool b3 = beschaeftigt(p, s - 3);
        const bool a1 = beschaeftigt(p, s + 1);
        const bool a2 = beschaeftigt(p, s + 2);
        const bool a3 = beschaeftigt(p, s + 3);
        if (b1 && b2) wert += gewicht::B1_B2;
        if (a1 && a2) wert += gewicht::A1_A2;
        if (b1 && a1) wert += gewicht::B1_A1;
        if (b1 && a1 && a2) wert += gewicht::B1_A1_A2;
        if (b1 && a1 && b2) wert += gewicht::B1_A1_B2;
        if (b1 && a1 && b2 && a2) wert += gewicht::B2_B1_A1_A2;
        if (b1 && b2 && b3) wert += gewicht::B1_B2_B3;
        if (a1 && a2 && a3) wert += gewicht::A1_A2_A3;
        if (viele_teams && b1 != a1) wert += gewicht::VIELE_TEAMS_EINSEITIG;
        if (!viele_teams) {
            if (b1 || a1) wert += gewicht::WENIGE_TEAMS_NEBEN_EINSATZ;
            const bool jenseits_frei = (b1 && !a1 && !b2) || (a1 && !b1 && !a2);
            if (!jenseits_frei) wert += gewicht::WENIGE_TEAMS_NICHT_ABGESETZT;
        }
        return wert < UNWAEHLBAR ? wert : -1;
    };

    // The candidates of the slot by score, then by position: the first is
    // the one a scan of all positions in order would choose.
    std::set<std::pair<long long, int>> kandidaten;
    std::array<long long, MAX_TEAMS> wert{};
    std::vector<int> pfeifen_hier;
    auto neu_bewerten = [&](int p, int s, int vorher, long long m) {
        const auto pi = static_cast<std::size_t>(p);
        if (wert[pi] >= 0) kandidaten.erase({wert[pi], p});
        wert[pi] = wert_von(p, s, vorher, m);
        if (wert[pi] >= 0) kandidaten.insert({wert[pi], p});
    };

    int groesste = 0;
    for (int p = 0; p < N; ++p) groesste = std::max(groesste, einsaetze[static_cast<std::size_t>(p)]);
    for (int s = 0; s < S; ++s) {
        // Before the first slot stands the round's last one.
        const int vorher = s == 0 ? S - 1 : s - 1;
        erster_vorher.fill(false);
        for (int f = 0; f < F; ++f) {
            const int erster = zelle_an(vorher, f).RTI[0];
            if (erster >= 0 && erster < MAX_TEAMS) erster_vorher[static_cast<std::size_t>(erster)] = true;
        }

        long long m = static_cast<long long>(groesste) + 1;
        kandidaten.clear();
        pfeifen_hier.clear();
        bool bewertet = false;
        for (int f = 0; f < F; ++f) {
            RuEint& zelle = zelle_an(s, f);
            if (zelle.RTI[0] < 0) continue;
            if (!bewertet) {
                for (int p = 0; p < N; ++p) {
                    wert[static_cast<std::size_t>(p)] = -1;
                    neu_bewerten(p, s, vorher, m);
                }
                bewertet = true;
            }
            if (kandidaten.empty()) continue;
            const int gewaehlt = kandidaten.begin()->second;

            const auto gi = static_cast<std::size_t>(gewaehlt);
            zelle.R_I_SR = gewaehlt;
            letzter_einsatz[gi] = s;
            ++einsaetze[gi];
            if (!doppelt_erlaubt) frei.set(gewaehlt, s, 0);
            pfeift.set(gewaehlt, s, 1);
            pfeifen_hier.push_back(gewaehlt);
            if (einsaetze[gi] > groesste) {
                groesste = einsaetze[gi];
                m = static_cast<long long>(groesste) + 1;
                for (int p : pfeifen_hier) neu_bewerten(p, s, vorher, m);
            } else {
                neu_bewerten(gewaehlt, s, vorher, m);
            }
        }
    }

    // A referee who just played on the other court of a pair takes that
    // court, when neither of the two stays where it played.
    auto spielte_auf = [&](int p, int s, int f) {
        const RuEint& z = zelle_an(s, f);
        if (z.RTI[0] < 0) return false;
        for (int i = 0; i < k; ++i)
            if (z.RTI[static_cast<std::size_t>(i)] == p) return true;
        return false;
    };
    for (int s = 1; s < S; ++s)
        for (int durchgang = 0; durchgang < 4; ++durchgang)
            for (int c1 = 0; c1 < F; ++c1)
                for (int c2 = c1 + 1; c2 < F; ++c2) {
                    RuEint& z1 = zelle_an(s, c1);
                    RuEint& z2 = zelle_an(s, c2);
                    const int r1 = z1.R_I_SR;
                    const int r2 = z2.R_I_SR;
                    if (r1 < 0 || r2 < 0) continue;
                    if (spielte_auf(r1, s - 1, c1) || spielte_auf(r2, s - 1, c2)) continue;
                    if (spielte_auf(r1, s - 1, c2) || spielte_auf(r2, s - 1, c1)) std::swap(z1.R_I_SR, z2.R_I_SR);
                }

    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ fixed courts

int Runde::schiedsgericht_feste_felder(const Turnier& t, int /*runde*/)
{
    const int S = anz_termine();
    const int F = t.anz_felder();
    Einsatzliste einsaetze{};
    auto einsatz = [&](int p) -> int& { return einsaetze[static_cast<std::size_t>(p)]; };
    // The second team of the first game taking the first duty on a court
    // makes the second team the preferred one from then on.
    bool zweiter_zuerst = false;
    const bool vier = anz_gruppen() >= 1 && Gruppen[0].groesse() == 4;

    for (int f = 0; f < F; ++f) {
        const int start = vier ? 1 : 0;
        int vorher = vier ? 0 : S - 1;
        for (int s = start; s < S; ++s) {
            RuEint& zelle = zelle_an(s, f);
            const RuEint* quelle = get_rueint(vorher, f);
            const int x0 = quelle ? quelle->RTI[0] : -1;
            const int x1 = quelle ? quelle->RTI[1] : -1;
            auto verfuegbar = [&](int x) {
                return x >= 0 && x < MAX_TEAMS && x != zelle.RTI[0] && x != zelle.RTI[1];
            };
            int sr = -1;
            if (verfuegbar(x0) && verfuegbar(x1)) {
                const int erster = zweiter_zuerst ? x1 : x0;
                const int zweiter = zweiter_zuerst ? x0 : x1;
                sr = einsatz(zweiter) < einsatz(erster) ? zweiter : erster;
            } else if (verfuegbar(x0)) {
                sr = x0;
            } else if (verfuegbar(x1)) {
                sr = x1;
            }
            if (sr >= 0) {
                zelle.R_I_SR = sr;
                ++einsatz(sr);
                if (s == start && sr == x1) zweiter_zuerst = true;
            }
            vorher = s;
        }

        if (vier) {
            // The court's first game looks to its last and its second game.
            RuEint& erste = Spiele[0][static_cast<std::size_t>(f)];
            std::array<int, 4> kandidaten{-1, -1, -1, -1};
            if (const RuEint* letzte = get_rueint(S - 1, f)) {
                kandidaten[0] = letzte->RTI[0];
                kandidaten[1] = letzte->RTI[1];
            }
            kandidaten[2] = Spiele[1][static_cast<std::size_t>(f)].RTI[0];
            kandidaten[3] = Spiele[1][static_cast<std::size_t>(f)].RTI[1];
            int sr = -1;
            for (int x : kandidaten) {
                if (x < 0 || x >= MAX_TEAMS || x == erste.RTI[0] || x == erste.RTI[1]) continue;
                if (sr < 0 || einsatz(x) < einsatz(sr)) sr = x;
            }
            if (sr >= 0) {
                erste.R_I_SR = sr;
                ++einsatz(sr);
            }
        }
    }
    return KEIN_FEHLER;
}
