// Pair tournament: the placement search that puts the ranked persons onto
// the courts of a round planned in advance, keeping persons who have met
// apart.
#include "kotb/kotb_besetzen.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "results/tabellen.h"
#include "schedule/feldinfos.h"

#include <algorithm>
#include <memory>

namespace {

// A score at or above this keeps a person out of the cell.
constexpr long long PLATZ_GRENZE = 32000;

bool ist_person(int p) { return p >= 0 && p < MAX_TEAMS; }

int treffen(const Begegnungsmatrix& b, int x, int y)
{
    if (!ist_person(x) || !ist_person(y)) return 0;
    return b[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

} // namespace

// The meetings up to the round before come from the caller, counted once for
// both court classes.
int Turnier::kotb_spieler_auf_felder(int /*r*/, Runde& runde, const feldinfos& zellen,
                                     const KotbFeldgroessen& groessen, const Tabellen& tabellen, int erste,
                                     int letzte, int c, int d, bool gut, const Begegnungsmatrix& begegnungen)
{
    const int spiele = gut ? c : d;
    if (spiele <= 0) return KEIN_FEHLER;
    const int anz_zellen = std::min(spiele, gut ? zellen.count_gut() : zellen.count_schlecht());
    const Tabelle* tab = tabellen.get_tabelle(0);
    if (!tab) return KEIN_FEHLER;

    // The range's persons in ranking order; a placed person leaves the list.
    std::array<int, MAX_TABELLENZEILEN> freie{};
    int anz_freie = 0;
    for (int z = std::max(erste, 0); z <= std::min(letzte, tab->anz_teams() - 1); ++z)
        freie[static_cast<std::size_t>(anz_freie++)] = tab->zeile(z)->RI;
    // Per free person (same index as in freie): how many of the others
    // still free it has not met. Kept up to date as persons leave, instead
    // of counted anew for every candidate of every position.
    // Counted without branches on the meetings themselves: which pairs have
    // met follows no pattern a branch could learn.
    std::array<int, MAX_TABELLENZEILEN> nicht_getroffen{};
    for (int k = 0; k < anz_freie; ++k) {
        const int x = freie[static_cast<std::size_t>(k)];
        int n = 0;
        for (int z = 0; z < anz_freie; ++z)
            n += treffen(begegnungen, x, freie[static_cast<std::size_t>(z)]) == 0 ? 1 : 0;
        // Nobody meets themselves: the count ran over k, too.
        nicht_getroffen[static_cast<std::size_t>(k)] = n - (treffen(begegnungen, x, x) == 0 ? 1 : 0);
    }
    const auto entfernen = [&](int k) {
        const int weg = freie[static_cast<std::size_t>(k)];
        for (int z = 0; z < anz_freie; ++z)
            nicht_getroffen[static_cast<std::size_t>(z)] -=
                treffen(begegnungen, freie[static_cast<std::size_t>(z)], weg) == 0 ? 1 : 0;
        // The removed person's own count goes with it below.
        std::copy(freie.begin() + k + 1, freie.begin() + anz_freie, freie.begin() + k);
        std::copy(nicht_getroffen.begin() + k + 1, nicht_getroffen.begin() + anz_freie, nicht_getroffen.begin() + k);
        --anz_freie;
    };

    int ergebnis = KEIN_FEHLER;
    const int erstes_spiel = gut ? 0 : c;
    for (int i = 0; i < anz_zellen; ++i) {
        // A cell nobody could see or enter counts as missing.
        RuEint* zelle = kotb_klassenzelle(*this, runde, zellen, gut, i);
        if (!zelle) continue;
        const int spiel = erstes_spiel + i;
        const int q = spiel >= 0 && spiel < static_cast<int>(groessen.size())
                          ? std::clamp(groessen[static_cast<std::size_t>(spiel)], 0, ANZ_RTI)
                          : 0;

        zelle->RTI.fill(-1);
        std::array<int, ANZ_RTI> im_spiel{};
        int anz_im_spiel = 0;
        for (int pos = 0; pos < q; ++pos) {
            int wahl = -1;
            if (pos == 0) {
                // The best-ranked free person opens the game.
                if (anz_freie > 0) wahl = 0;
            } else {
                long long beste = PLATZ_GRENZE;
                for (int k = 0; k < anz_freie; ++k) {
                    const int x = freie[static_cast<std::size_t>(k)];
                    long long punkte = 0;
                    long long getroffen = 0;
                    for (int j = 0; j < anz_im_spiel; ++j) {
                        const long long e = treffen(begegnungen, x, im_spiel[static_cast<std::size_t>(j)]);
                        if (e > 0) {
                            punkte += 100 * e * e;
                            ++getroffen;
                        }
                    }
                    punkte += 100 * getroffen * getroffen * getroffen * getroffen;
                    // Persons who have met many of those still free go while
                    // partners they have not met are left.
                    punkte += nicht_getroffen[static_cast<std::size_t>(k)];
                    if (punkte < beste) {
                        beste = punkte;
                        wahl = k;
                    }
                }
            }
            if (wahl < 0) {
                // The position stays empty; the round's check and the caller
                // learn of it, the search goes on.
                ergebnis = txt::KOTB_ALGO_3;
                continue;
            }
            const int person = freie[static_cast<std::size_t>(wahl)];
            zelle->RTI[static_cast<std::size_t>(pos)] = person;
            im_spiel[static_cast<std::size_t>(anz_im_spiel++)] = person;
            entfernen(wahl);
        }
        zelle->clear_platzhalter();
    }
    return ergebnis;
}

int Turnier::kotb_spieler_verteilen(int r, Runde& runde, const feldinfos* zellen, const KotbFeldgroessen& groessen,
                                    const Tabellen& tabellen, int b, int c, int d)
{
    auto eigene = std::make_unique<feldinfos>();
    if (!zellen) {
        if (d > 0) return txt::KOTB_ALGO_2;
        // Without classes every cell is good: the first c in slot order.
        eigene->clear();
        const int felder = anz_felder();
        for (int termin = 0; termin < runde.anz_termine() && eigene->count_gut() < c; ++termin)
            for (int feld = 0; feld < felder && eigene->count_gut() < c; ++feld) eigene->add_gut(termin, feld);
        zellen = eigene.get();
    }

    auto begegnungen = std::make_unique<Begegnungsmatrix>();
    begegnungen_zaehlen(*begegnungen, r - 1);

    const Tabelle* tab = tabellen.get_tabelle(0);
    const int letzte = std::min(anz_teams(), tab ? tab->anz_teams() : 0) - 1;
    int ergebnis =
        kotb_spieler_auf_felder(r, runde, *zellen, groessen, tabellen, 0, b - 1, c, d, true, *begegnungen);
    if (ergebnis == KEIN_FEHLER && d > 0)
        ergebnis = kotb_spieler_auf_felder(r, runde, *zellen, groessen, tabellen, b, letzte, c, d, false,
                                           *begegnungen);
    if (ergebnis != KEIN_FEHLER) return ergebnis;

    // Reserved cells that got no game stay reserved, and empty.
    const int felder = anz_felder();
    for (int termin = 0; termin < runde.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            RuEint& zelle = runde.zelle_an(termin, feld);
            if (zelle.is_spiel()) continue;
            zelle.RTI.fill(-1);
            zelle.set_platzhalter();
            zelle.set_leer();
        }
    return KEIN_FEHLER;
}
