/*
 * Checks a built schedule round by round and collects every rule violation as a `Verstoss`,
 * instead of stopping at the first one. `pruefen` rebuilds the position table for each round, then
 * runs the slot, out-of-range, cell, pairing and layout checks in a fixed order, and ends with the
 * `zusatzregeln_pruefen` hook for subclasses. The expected counts of games, slots and empty cells
 * are derived from the group sizes. Rounds 0–2 of the fixed 19-team, 6-court plan are compared
 * cell by cell with constant tables. `operator<<` and `verstoesse_text` turn the collected
 * violations into text.
 */
#include "schedule/spielplan_pruefer.h"

#include "model/turnier.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <sstream>
#include <utility>

// The round is always printed; slot and court only when they are not negative. Example: {2, -1,
// -1, "x"} prints "Runde 2: x".
std::ostream& operator<<(std::ostream& os, const Verstoss& v)
{
    os << "Runde " << v.runde;
    if (v.termin >= 0) os << ", Termin " << v.termin;
    if (v.feld >= 0) os << ", Feld " << v.feld;
    return os << ": " << v.regel;
}

std::string verstoesse_text(const std::vector<Verstoss>& v)
{
    std::ostringstream os;
    // Writes one line per violation; an empty vector gives an empty string.
    for (const Verstoss& x : v) os << x << '\n';
    return os.str();
}

namespace {

// The fixed plan for 19 teams on 6 courts, [court][slot], as "g.p-g.p/g.p"
// (first team, second team, referee); "" a cell left empty, nullptr a cell
// the plan leaves as cleared. Round 1, court 4, slot 6 has referee 2.1.
using Zelltext = const char*;
// The tables are indexed [court][slot], and `plan_19_6_pruefen` reads them that way. Their column
// counts 6, 7 and 2 match that method's `TERMINE`.
constexpr Zelltext PLAN_RUNDE_0[6][6] = {
    {"0.0-0.1/0.2", "0.2-0.3/0.1", "0.0-0.2/0.3", "0.1-0.3/0.0", "0.1-0.2/0.3", "0.0-0.3/0.1"},
    {"1.0-1.1/1.2", "1.2-1.3/1.1", "1.0-1.2/1.3", "1.1-1.3/1.0", "1.1-1.2/1.3", "1.0-1.3/1.1"},
    {"2.0-2.1/2.2", "2.2-2.3/2.1", "2.0-2.2/2.3", "2.1-2.3/2.0", "2.1-2.2/2.3", "2.0-2.3/2.1"},
    {"3.0-3.1/3.2", "3.2-3.3/3.1", "3.0-3.2/3.3", "3.1-3.3/3.0", "3.1-3.2/3.3", "3.0-3.3/3.1"},
    {"4.0-4.1/4.2", "", "4.0-4.2/4.1", "", "4.1-4.2/4.0", ""},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};
constexpr Zelltext PLAN_RUNDE_1[6][7] = {
    {"0.0-0.1/1.0", "0.1-0.4/1.4", "0.0-0.2/1.1", "1.3-1.4/0.3", "0.0-0.4/1.4", "1.0-1.2/0.0", "1.1-1.3/0.4"},
    {"0.2-0.3/1.1", "1.2-1.3/0.2", "0.3-0.4/1.3", "1.1-1.2/0.0", "0.1-0.3/1.2", "1.1-1.4/0.1", "0.0-0.3/1.2"},
    {"1.4-1.2/0.4", "1.0-1.1/0.3", "1.4-1.0/0.1", "0.1-0.2/1.0", "1.0-1.3/0.2", "0.2-0.4/1.3", ""},
    {"2.0-2.1/3.0", "2.1-2.4/2.0", "2.0-2.2/3.1", "", "2.0-2.4/3.1", "3.0-3.2/2.0", "3.1-3.3/2.4"},
    {"2.2-2.3/3.1", "3.2-3.3/2.2", "2.3-2.4/3.3", "3.1-3.2/2.0", "2.1-2.3/3.2", "", "2.0-2.3/2.1"},
    {"", "3.0-3.1/2.3", "", "2.1-2.2/3.0", "3.0-3.3/2.2", "2.2-2.4/3.3", ""},
};
constexpr Zelltext PLAN_RUNDE_2[6][2] = {
    {"0.0-0.1/3.0", "3.0-3.1/4.1"}, {"2.0-2.1/5.0", ""}, {"1.0-1.1/3.1", ""},
    {"8.0-8.1/5.1", "5.0-5.1/8.0"}, {"", "6.0-6.1/8.1"}, {"4.0-4.1/6.0", "7.0-7.1/9.0"},
};

// Group and place are zero-based; a value that is not a position of the round shows as "?(n)".
std::string platz_text(const Positionstabelle& p, int position)
{
    int g = -1;
    int pl = 0;
    if (!p.platz_von(position, g, pl)) return "?(" + std::to_string(position) + ")";
    return std::to_string(g) + "." + std::to_string(pl);
}

// A cell in the notation of the plan tables.
std::string zelle_text(const Positionstabelle& p, const RuEint& z)
{
    // The empty mark is tested first. Only a fully default cell becomes "(frei)", which is also
    // what a nullptr table entry expects.
    if (z.is_leer()) return "";
    if (z == RuEint{}) return "(frei)";
    return platz_text(p, z.RTI[0]) + "-" + platz_text(p, z.RTI[1]) + "/" + platz_text(p, z.R_I_SR);
}

} // namespace

// A negative `verlaengern` takes the tournament's value, raised to at least 0. `felder_` is
// clamped to [0, MAX_FELDER] so that every court loop stays inside the arrays.
SpielplanPruefer::SpielplanPruefer(const Turnier& t, int verlaengern)
    : t_(t), verlaengern_(verlaengern >= 0 ? verlaengern : std::max(t.Verlaengern, 0)),
      felder_(std::clamp(t.AnzFelder, 0, MAX_FELDER)), positionen_(std::make_unique<Positionstabelle>())
{
}

void SpielplanPruefer::melden(int runde, int termin, int feld, std::string regel)
{
    verstoesse_.push_back({runde, termin, feld, std::move(regel)});
}

std::vector<Verstoss> SpielplanPruefer::pruefen()
{
    // Cleared so that repeated calls do not pile up old violations.
    verstoesse_.clear();
    const int runden = std::clamp(t_.AnzRunden, 0, MAX_RUNDEN);
    for (int r = 0; r < runden; ++r) {
        // Must come before the checks, because all of them look up the positions of this round.
        positionen_->aufbauen(&t_.runden[static_cast<std::size_t>(r)]);
        termine_pruefen(r);
        ausserhalb_pruefen(r);
        spielzellen_pruefen(r);
        paarungen_pruefen(r);
        // The three layout checks are exclusive. Two-hall rounds that are neither fixed-plan nor
        // fixed-court rounds get none of them here.
        if (fester_plan(r)) {
            plan_19_6_pruefen(r);
        } else if (t_.feldwechsel_vermeiden_moeglich(r)) {
            feste_felder_pruefen(r);
        } else if (!t_.is_zwei_hallen()) {
            leerfelder_pruefen(r);
        }
        zusatzregeln_pruefen(r);
    }
    return verstoesse_;
}

// Counts round-robin games as n(n-1)/2 per group of at least two. Example: groups of 4 and 3 give
// 6 + 3 = 9. The count is doubled only in round 0 with return games and a single group.
int SpielplanPruefer::stufe1_spiele(int runde) const
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    int g = 0;
    for (int i = 0; i < rd.anz_gruppen(); ++i) {
        const int n = rd.Gruppen[static_cast<std::size_t>(i)].groesse();
        if (n >= 2) g += n * (n - 1) / 2;
    }
    if (runde == 0 && t_.Doppelrundig == 1 && rd.anz_gruppen() == 1) g *= 2;
    return g;
}

int SpielplanPruefer::stufe1_termine(int runde) const
{
    // No courts means no slots, which also keeps the division below away from zero.
    if (felder_ < 1) return 0;
    const int g = stufe1_spiele(runde);
    // Ceiling division with a minimum of one slot. Example: 9 games on 4 courts gives (9 + 3) / 4
    // = 3; round 0 then adds `verlaengern_`.
    int c = std::max(1, (g + felder_ - 1) / felder_);
    if (runde == 0) c += verlaengern_;
    return c;
}

bool SpielplanPruefer::fester_plan(int runde) const { return runde <= 2 && t_.is_plan_19_teams_6_felder(); }

void SpielplanPruefer::termine_pruefen(int runde)
{
    const int s = t_.runden[static_cast<std::size_t>(runde)].Zeitlich_unterschiedliche_Spiele_pro_Runde;
    // The slot count is reported when it is out of range, but the checks go on.
    if (s < 1 || s > MAX_TERMINE) melden(runde, -1, -1, "Termine in Benutzung: " + std::to_string(s));
    // Fixed-plan rounds have their slot count checked against the plan instead.
    if (fester_plan(runde)) return;
    const int c = stufe1_termine(runde);
    // Only too few slots are reported; more than needed is allowed, and rounds without games are
    // skipped.
    if (stufe1_spiele(runde) > 0 && s < c)
        melden(runde, -1, -1, "weniger Termine (" + std::to_string(s) + ") als die Spiele brauchen (" +
                                  std::to_string(c) + ")");
}

void SpielplanPruefer::ausserhalb_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    const int s_max = rd.anz_termine();
    // Scans the whole array. Every cell beyond the used slots and courts must equal a default
    // `RuEint`, and a game there gets its own message.
    for (int s = 0; s < MAX_TERMINE; ++s)
        for (int f = 0; f < MAX_FELDER; ++f) {
            if (s < s_max && f < felder_) continue;
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (z.is_spiel())
                melden(runde, s, f, "Spiel ausserhalb der benutzten Termine und Felder");
            else if (!(z == RuEint{}))
                melden(runde, s, f, "Zelle ausserhalb der benutzten Termine und Felder nicht geloescht");
        }
}

void SpielplanPruefer::spielzellen_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    for (int s = 0; s < rd.anz_termine(); ++s) {
        std::set<int> im_termin;
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) continue;
            int ga = -1;
            int gb = -1;
            int pa = 0;
            int pb = 0;
            const bool a_gut = positionen_->platz_von(z.RTI[0], ga, pa);
            const bool b_gut = positionen_->platz_von(z.RTI[1], gb, pb);
            if (z.RTI[0] == z.RTI[1]) melden(runde, s, f, "dieselbe Position auf beiden Seiten");
            // Both sides must be positions of this round and in the same group.
            if (!a_gut || !b_gut) melden(runde, s, f, "keine Position der Runde");
            else if (ga != gb) melden(runde, s, f, "Positionen aus verschiedenen Gruppen");
            // Entries from index 2 on must stay -1 in every game cell.
            for (int i = 2; i < ANZ_RTI; ++i)
                if (z.RTI[static_cast<std::size_t>(i)] != -1) melden(runde, s, f, "RTI[" + std::to_string(i) + "] gesetzt");
            // Each position plays at most once per slot across all courts. A cell with the same
            // position on both sides is reported here as well.
            for (int i = 0; i < 2; ++i)
                if (!im_termin.insert(z.RTI[static_cast<std::size_t>(i)]).second)
                    melden(runde, s, f, "Position " + std::to_string(z.RTI[static_cast<std::size_t>(i)]) +
                                            " spielt zweimal im Termin");
        }
    }
}

void SpielplanPruefer::paarungen_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    const bool doppelt = t_.Doppelrundig == 1;
    // (group, first place, second place) -> count; unordered without return games.
    std::map<std::tuple<int, int, int>, int> treffen;
    int spiele = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) continue;
            int ga = -1;
            int gb = -1;
            int pa = 0;
            int pb = 0;
            // Games that failed the cell checks are neither counted nor paired.
            if (!positionen_->platz_von(z.RTI[0], ga, pa) || !positionen_->platz_von(z.RTI[1], gb, pb) || ga != gb)
                continue;
            ++spiele;
            // Without return games the key is put in order, so a-b and b-a are the same pairing;
            // with return games each direction is counted on its own.
            if (!doppelt && pa > pb) std::swap(pa, pb);
            ++treffen[{ga, pa, pb}];
        }

    int soll = 0;
    for (int g = 0; g < rd.anz_gruppen(); ++g) {
        const int n = rd.Gruppen[static_cast<std::size_t>(g)].groesse();
        if (n < 2) continue;
        // Example: a group of 4 with return games expects 6 × 2 = 12 games.
        soll += n * (n - 1) / 2 * (doppelt ? 2 : 1);
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                // Every expected pairing must occur exactly once; a missing or repeated pairing is
                // reported with its count.
                if (a == b || (!doppelt && a > b)) continue;
                const auto it = treffen.find({g, a, b});
                const int anzahl = it == treffen.end() ? 0 : it->second;
                if (anzahl != 1)
                    melden(runde, -1, -1,
                           "Gruppe " + std::to_string(g) + ": Paarung " + std::to_string(a) + "-" + std::to_string(b) +
                               " " + std::to_string(anzahl) + " mal");
            }
    }
    if (spiele != soll)
        melden(runde, -1, -1, std::to_string(spiele) + " Spiele statt " + std::to_string(soll));
}

void SpielplanPruefer::leerfelder_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    // Expected empty cells are courts × expected slots − games, never below zero. Example: 4
    // courts × 3 slots − 9 games = 3.
    const int soll = std::max(0, felder_ * stufe1_termine(runde) - stufe1_spiele(runde));
    int leer = 0;
    for (int s = 0; s < rd.anz_termine(); ++s) {
        // Within a slot, games must fill the courts from court 0 on; any game after a non-game
        // cell is reported.
        bool nach_spielen = false;
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (z.is_leer()) ++leer;
            if (!z.is_spiel())
                nach_spielen = true;
            else if (nach_spielen)
                melden(runde, s, f, "Spiel rechts von einer Zelle ohne Spiel");
        }
    }
    if (leer != soll)
        melden(runde, -1, -1, std::to_string(leer) + " leere Zellen statt " + std::to_string(soll));
}

void SpielplanPruefer::feste_felder_pruefen(int runde)
{
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    // The number of groups per court, using integer division. Example: 6 groups on 3 courts gives
    // k = 2, so court 1 holds groups 2–3. When k < 1, every game is reported.
    const int k = felder_ > 0 ? rd.anz_gruppen() / felder_ : 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < felder_; ++f) {
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            if (!z.is_spiel()) continue;
            const int g = positionen_->gruppe_von(z.RTI[0]);
            if (k < 1 || g < f * k || g >= f * k + k)
                melden(runde, s, f, "Gruppe " + std::to_string(g) + " nicht auf ihrem festen Feld");
        }
}

void SpielplanPruefer::plan_19_6_pruefen(int runde)
{
    static constexpr int TERMINE[3] = {6, 7, 2};
    const Runde& rd = t_.runden[static_cast<std::size_t>(runde)];
    // `fester_plan` limits these rounds to 0–2, so the index stays inside `TERMINE`.
    const int termine = TERMINE[runde];
    if (rd.Zeitlich_unterschiedliche_Spiele_pro_Runde != termine)
        melden(runde, -1, -1,
               "fester Plan: " + std::to_string(rd.Zeitlich_unterschiedliche_Spiele_pro_Runde) + " Termine statt " +
                   std::to_string(termine));
    // Only the plan's six courts and its slots are compared; cells beyond them are left to
    // `ausserhalb_pruefen`.
    for (int f = 0; f < 6; ++f)
        for (int s = 0; s < termine; ++s) {
            const Zelltext soll = runde == 0 ? PLAN_RUNDE_0[f][s] : runde == 1 ? PLAN_RUNDE_1[f][s] : PLAN_RUNDE_2[f][s];
            const RuEint& z = rd.Spiele[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            const std::string ist = zelle_text(*positionen_, z);
            const std::string erwartet = soll ? soll : "(frei)";
            // The report carries both the actual and the expected cell text in the table notation.
            if (ist != erwartet) melden(runde, s, f, "fester Plan: \"" + ist + "\" statt \"" + erwartet + "\"");
        }
}
