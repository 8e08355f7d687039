// A standings table: its rows, its head-to-head matrices and how one game
// changes them under the round's scoring rules.
#include "results/tabelle.h"

#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Scores and points come from files: sums are kept within the int range
// instead of overflowing.
int begrenzt(long long wert)
{
    return static_cast<int>(std::clamp<long long>(wert, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void addieren(int& ziel, long long wert) { ziel = begrenzt(static_cast<long long>(ziel) + wert); }

const Spielparameter* spielparameter_der_runde(const Turnier& t, int runde)
{
    if (runde < 0 || runde >= MAX_RUNDEN) return nullptr;
    return &t.spielparameter[runde];
}

} // namespace

// ------------------------------------------------------------------ rows

void Tabelle::reset()
{
    zeilen_.clear();
    direktvergleich_freigeben();
    const std::size_t k = static_cast<std::size_t>(kapazitaet_);
    std::fill_n(matrizen_.begin(), 2 * k * k, 0);
    zufall = 0;
    sortierparameter.init();
}

void Tabelle::direktvergleich_freigeben()
{
    const std::size_t k = static_cast<std::size_t>(kapazitaet_);
    std::fill(matrizen_.begin() + static_cast<std::ptrdiff_t>(2 * k * k), matrizen_.end(), 1);
}

void Tabelle::platz_fuer(int n)
{
    if (n <= kapazitaet_) return;
    const int neu = std::min(n, MAX_TABELLENZEILEN);

    const std::size_t k = static_cast<std::size_t>(neu);
    std::vector<int> matrizen(3 * k * k, 0);
    std::fill(matrizen.begin() + static_cast<std::ptrdiff_t>(2 * k * k), matrizen.end(), 1);
    for (int matrix = 0; matrix < 3; ++matrix)
        for (int x = 0; x < kapazitaet_; ++x)
            for (int y = 0; y < kapazitaet_; ++y)
                matrizen[static_cast<std::size_t>(matrix) * k * k + static_cast<std::size_t>(x) * k +
                         static_cast<std::size_t>(y)] = m(matrix, x, y);
    zeilen_.reserve(k);
    matrizen_.swap(matrizen);
    kapazitaet_ = neu;
}

void Tabelle::add_team(int t)
{
    if (t < 0 || anz_teams() >= MAX_TABELLENZEILEN) return;
    // Growing by doubling keeps the copies few when rows come one by one.
    if (anz_teams() >= kapazitaet_) platz_fuer(std::max(4, 2 * kapazitaet_));
    tab_team zeile;
    zeile.RI = t;
    zeile.Startindex = anz_teams();
    zeilen_.push_back(zeile);
}

int Tabelle::find_team(int t) const
{
    for (int i = 0; i < anz_teams(); ++i)
        if (zeilen_[static_cast<std::size_t>(i)].RI == t) return i;
    return -1;
}

int Tabelle::get_baelle(int x, int y) const { return ist_index(x) && ist_index(y) ? m(BAELLE, x, y) : 0; }

int Tabelle::get_gewinnt(int x, int y) const { return ist_index(x) && ist_index(y) ? m(GEWINNT, x, y) : 0; }

int Tabelle::is_direkter_vergleich_ok(int x, int y) const
{
    return ist_index(x) && ist_index(y) ? m(DV_OK, x, y) : 1;
}

void Tabelle::set_direkter_vergleich_ok(int x, int y, int ok)
{
    if (ist_index(x) && ist_index(y)) m(DV_OK, x, y) = ok;
}

// ------------------------------------------------------------------ games

int Tabelle::spiel_eintragen(int runde, const RuEint* spiel, const Turnier* t)
{
    if (!spiel || !t) return 0;
    if (t->is_kotb()) return kotb_spiel_eintragen(runde, spiel, t);
    const Spielparameter* spp = spielparameter_der_runde(*t, runde);
    if (!spp) return 0;

    const int h = find_team(spiel->RTI[0]);
    const int g = find_team(spiel->RTI[1]);
    if (h < 0 || g < 0 || h == g) return 0;
    tab_team& heim = zeilen_[static_cast<std::size_t>(h)];
    tab_team& gast = zeilen_[static_cast<std::size_t>(g)];
    const int sh = heim.Startindex;
    const int sg = gast.Startindex;

    const int n = spiel->anz_saetze();
    int saetze_heim = 0;
    int saetze_gast = 0;
    int unentschieden = 0;
    for (int s = 0; s < n; ++s) {
        const int H = spiel->SatzH[static_cast<std::size_t>(s)];
        const int V = spiel->SatzV[static_cast<std::size_t>(s)];
        addieren(heim.Tore_plus, H);
        addieren(heim.Tore_minus, V);
        addieren(gast.Tore_plus, V);
        addieren(gast.Tore_minus, H);
        addieren(m(BAELLE, sh, sg), H);
        addieren(m(BAELLE, sg, sh), V);
        if (H > V)
            ++saetze_heim;
        else if (V > H)
            ++saetze_gast;
        else
            ++unentschieden;
    }

    const long long pps = spp->SPP_PPS;
    const long long ppr = spp->SPP_PPR;
    long long p_heim = 0;
    long long p_gast = 0;
    switch (spp->satzmodus()) {
    case Satzmodus::ein_satz:
    case Satzmodus::zwei_saetze_getrennt:
        p_heim = pps * saetze_heim + ppr * unentschieden;
        p_gast = pps * saetze_gast + ppr * unentschieden;
        break;
    case Satzmodus::zwei_saetze_addiert: {
        // The ball sums of the first two sets decide; a second set that is
        // not entered adds nothing.
        long long summe_heim = 0;
        long long summe_gast = 0;
        for (int s = 0; s < std::min(n, 2); ++s) {
            summe_heim += spiel->SatzH[static_cast<std::size_t>(s)];
            summe_gast += spiel->SatzV[static_cast<std::size_t>(s)];
        }
        if (summe_heim > summe_gast)
            p_heim = pps;
        else if (summe_gast > summe_heim)
            p_gast = pps;
        else
            p_heim = p_gast = ppr;
        break;
    }
    case Satzmodus::zwei_gewinnsaetze:
    case Satzmodus::drei_gewinnsaetze: {
        if (saetze_heim == saetze_gast) {
            p_heim = p_gast = ppr;
            break;
        }
        const int sieger = std::max(saetze_heim, saetze_gast);
        const int verlierer = std::min(saetze_heim, saetze_gast);
        // 2:1 points are fixed numbers, whatever a win is worth.
        const bool zwei_zu_eins = (sieger == 3 && verlierer == 2 && spp->is_21_bei_32_saetzen()) ||
                                  (sieger == 2 && verlierer == 1 && spp->is_21_bei_21_saetzen());
        const long long p_sieger = zwei_zu_eins ? 2 : pps;
        const long long p_verlierer = zwei_zu_eins ? 1 : 0;
        p_heim = saetze_heim > saetze_gast ? p_sieger : p_verlierer;
        p_gast = saetze_heim > saetze_gast ? p_verlierer : p_sieger;
        break;
    }
    default: break;
    }

    addieren(heim.Punkte_plus, p_heim);
    addieren(heim.Punkte_minus, p_gast);
    addieren(gast.Punkte_plus, p_gast);
    addieren(gast.Punkte_minus, p_heim);

    if (mit_gewinnsaetzen(spp->satzmodus())) {
        addieren(heim.Saetze_plus, saetze_heim);
        addieren(heim.Saetze_minus, saetze_gast);
        addieren(gast.Saetze_plus, saetze_gast);
        addieren(gast.Saetze_minus, saetze_heim);
    } else if (spp->satzmodus() == Satzmodus::zwei_saetze_getrennt) {
        addieren(heim.Saetze_unentschieden, unentschieden);
        addieren(gast.Saetze_unentschieden, unentschieden);
    }

    if (p_heim > p_gast) {
        addieren(m(GEWINNT, sh, sg), 1);
        addieren(heim.Gewonnen, 1);
    } else if (p_gast > p_heim) {
        addieren(m(GEWINNT, sg, sh), 1);
        addieren(gast.Gewonnen, 1);
    }
    return 1;
}

namespace {

// The rows of the persons on both sides of one set; persons without a row
// are left out.
struct Satzseiten {
    std::array<int, 3> a{};
    std::array<int, 3> b{};
    int anz_a = 0;
    int anz_b = 0;
};

Satzseiten zeilen_der_seiten(const Tabelle& tab, const Turnier& t, const RuEint& spiel, int satz)
{
    std::array<int, 3> personen_a{};
    std::array<int, 3> personen_b{};
    int na = 0;
    int nb = 0;
    t.get_kotb_satz_seiten(spiel, satz, personen_a, na, personen_b, nb);
    Satzseiten s;
    for (int i = 0; i < na; ++i) {
        const int z = tab.find_team(personen_a[static_cast<std::size_t>(i)]);
        if (z >= 0) s.a[static_cast<std::size_t>(s.anz_a++)] = z;
    }
    for (int i = 0; i < nb; ++i) {
        const int z = tab.find_team(personen_b[static_cast<std::size_t>(i)]);
        if (z >= 0) s.b[static_cast<std::size_t>(s.anz_b++)] = z;
    }
    return s;
}

} // namespace

int Tabelle::kotb_spiel_eintragen(int runde, const RuEint* spiel, const Turnier* t)
{
    if (!spiel || !t || spiel->is_leer()) return 0;
    const Spielparameter* spp = spielparameter_der_runde(*t, runde);
    if (!spp) return 0;

    const int n = spiel->anz_saetze();
    for (int s = 0; s < n; ++s) {
        const int H = spiel->SatzH[static_cast<std::size_t>(s)];
        const int V = spiel->SatzV[static_cast<std::size_t>(s)];
        const Satzseiten seiten = zeilen_der_seiten(*this, *t, *spiel, s);
        // Every set is a game of its own between its two sides.
        auto eintragen = [&](int zeile, int eigene, int gegner) {
            tab_team& r = zeilen_[static_cast<std::size_t>(zeile)];
            addieren(r.Tore_plus, eigene);
            addieren(r.Tore_minus, gegner);
            if (eigene == gegner) {
                addieren(r.Punkte_plus, spp->SPP_PPR);
                addieren(r.Punkte_minus, spp->SPP_PPR);
            } else if (eigene > gegner) {
                addieren(r.Punkte_plus, spp->SPP_PPS);
            } else {
                addieren(r.Punkte_minus, spp->SPP_PPS);
            }
        };
        for (int i = 0; i < seiten.anz_a; ++i) eintragen(seiten.a[static_cast<std::size_t>(i)], H, V);
        for (int i = 0; i < seiten.anz_b; ++i) eintragen(seiten.b[static_cast<std::size_t>(i)], V, H);
    }
    return 1;
}

int Tabelle::buchholz_eintragen(int /*runde*/, const RuEint* spiel, const Turnier* t)
{
    if (!spiel || !t || spiel->is_leer()) return 0;

    const int n = spiel->anz_saetze();
    for (int s = 0; s < n; ++s) {
        const Satzseiten seiten = zeilen_der_seiten(*this, *t, *spiel, s);
        auto punkte = [&](int zeile) { return zeilen_[static_cast<std::size_t>(zeile)].Punkte_plus; };
        auto seite_werten = [&](const std::array<int, 3>& eigene, int anz_eigene, const std::array<int, 3>& gegner,
                                int anz_gegner) {
            for (int i = 0; i < anz_eigene; ++i) {
                const int x = eigene[static_cast<std::size_t>(i)];
                long long summe = 0;
                for (int j = 0; j < anz_gegner; ++j) summe += punkte(gegner[static_cast<std::size_t>(j)]);
                for (int j = 0; j < anz_eigene; ++j)
                    if (j != i) summe -= punkte(eigene[static_cast<std::size_t>(j)]);
                addieren(zeilen_[static_cast<std::size_t>(x)].Buchholz, summe);
            }
        };
        seite_werten(seiten.a, seiten.anz_a, seiten.b, seiten.anz_b);
        seite_werten(seiten.b, seiten.anz_b, seiten.a, seiten.anz_a);
    }
    return 1;
}
