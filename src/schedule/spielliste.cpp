// Read-only views of a round's grid for the outputs: the game list, the
// referee duties of one team, and a test helper that enters random scores.

#include "model/positionen.h"
#include "model/runde.h"
#include "model/turnier.h"
#include "model/zufall.h"

#include <algorithm>
#include <memory>

namespace {

// Group (held in the referee field of the copy), smaller position, larger
// position, first team.
bool vor_in_gruppenliste(const RuEint& a, const RuEint& b)
{
    if (a.R_I_SR != b.R_I_SR) return a.R_I_SR < b.R_I_SR;
    const int a_klein = std::min(a.RTI[0], a.RTI[1]);
    const int b_klein = std::min(b.RTI[0], b.RTI[1]);
    if (a_klein != b_klein) return a_klein < b_klein;
    const int a_gross = std::max(a.RTI[0], a.RTI[1]);
    const int b_gross = std::max(b.RTI[0], b.RTI[1]);
    if (a_gross != b_gross) return a_gross < b_gross;
    return a.RTI[0] < b.RTI[0];
}

} // namespace

void Runde::get_spielliste(const Turnier* t, int runde, RuEint* liste, int max, int* anzahl) const
{
    int n = 0;
    if (t != nullptr && liste != nullptr && max > 0) {
        if (t->is_double_out()) {
            // The count is that of the games to be played, placed or not;
            // entries behind the placed ones are blank.
            const int infos = t->anz_spielinfos();
            const int platz = std::min(infos, max);
            int kopiert = 0;
            for (int i = 0; i < infos && kopiert < platz; ++i) {
                const Spielinfo& si = t->spielinfos[static_cast<std::size_t>(i)];
                if (!si.is_angesetzt() || si.is_freispiel()) continue;
                if (const RuEint* zelle = get_rueint(si.IndSpieltag, si.IndFeld)) liste[kopiert++] = *zelle;
            }
            for (int i = kopiert; i < platz; ++i) liste[i].init();
            spielliste_nach_ko_index_sortieren(*t, liste, kopiert);
            n = std::clamp(get_anz_spiele(*t), 0, max);
        } else {
            const bool standard = t->is_standardturnier();
            std::unique_ptr<Positionstabelle> positionen;
            if (standard) positionen = std::make_unique<Positionstabelle>(t->get_runde(runde));
            const int felder = t->anz_felder();
            for (int s = 0; s < anz_termine() && n < max; ++s)
                for (int f = 0; f < felder && n < max; ++f) {
                    const RuEint& zelle = zelle_an(s, f);
                    if (!zelle.is_spiel()) continue;
                    RuEint& kopie = liste[n++];
                    kopie = zelle;
                    kopie.IndSptg = s;
                    kopie.IndFeld = f;
                    // The list is ordered by group; this field carries it, so
                    // these copies never go back into a grid nor show a referee.
                    if (standard) kopie.R_I_SR = positionen->gruppe_von(zelle.RTI[0]);
                }
            if (standard) std::stable_sort(liste, liste + n, vor_in_gruppenliste);
        }
    }
    if (anzahl != nullptr) *anzahl = n;
}

int Runde::count_schiedsgerichte(const Turnier* t, int team) const
{
    if (t == nullptr || team < 0 || team >= MAX_TEAMS) return 0;
    const int felder = t->anz_felder();
    int n = 0;
    for (int s = 0; s < anz_termine(); ++s)
        for (int f = 0; f < felder; ++f)
            if (zelle_an(s, f).R_I_SR == team) ++n;
    return n;
}

void Runde::zufallsergebnisse_eintragen(const Turnier* t)
{
    if (t == nullptr) return;
    const int saetze = std::clamp(t->get_max_saetze(t->get_rundenindex(this)), 0, ANZ_SAETZE);
    const int felder = t->anz_felder();
    for (int s = 0; s < anz_termine(); ++s)
        for (int f = 0; f < felder; ++f) {
            RuEint& zelle = zelle_an(s, f);
            if (!zelle.is_spiel()) continue;
            for (int k = 0; k < saetze; ++k) {
                zelle.SatzH[static_cast<std::size_t>(k)] = zufall_1_bis_n(25) - 1;
                zelle.SatzV[static_cast<std::size_t>(k)] = zufall_1_bis_n(25) - 1;
            }
        }
}

void Runde::zweier_und_groessere_gruppen(int& gemischt, int& nicht_gemischt) const
{
    int kleinste = -1;
    int groesste = -1;
    for (int g = 0; g < anz_gruppen(); ++g) {
        const int n = Gruppen[static_cast<std::size_t>(g)].groesse();
        if (n < 2) continue;
        if (kleinste < 0 || n < kleinste) kleinste = n;
        groesste = std::max(groesste, n);
    }
    const bool ja = kleinste == 2 && groesste > 2;
    gemischt = ja ? 1 : 0;
    nicht_gemischt = ja ? 0 : 1;
}
