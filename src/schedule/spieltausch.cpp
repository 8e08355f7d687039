// Moving games by hand on a built schedule: the organiser exchanges two
// courts of a slot or two slots of a court. No referee and no time is
// recomputed; the view redraws what the grid now holds.

#include "model/fehler.h"
#include "model/spielref.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool im_raster(int runde, int termin, int feld)
{
    return runde >= 0 && runde < MAX_RUNDEN && termin >= 0 && termin < MAX_TERMINE && feld >= 0 &&
           feld < MAX_FELDER;
}

} // namespace

int Turnier::get_laufende_spielnummer(const SpielRef& ref, int runde) const
{
    if (is_double_out()) return ref.indsi;
    if (runde < 0 || runde >= MAX_RUNDEN) return -1;
    const Runde& rd = runden[static_cast<std::size_t>(runde)];
    const int felder = anz_felder();
    int n = 0;
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < felder; ++f) {
            if (!rd.zelle_an(s, f).is_spiel()) continue;
            if (s == ref.indsrspieltag && f == ref.indsrfeld) return n;
            ++n;
        }
    return n;
}

void Turnier::spiele_feld_tauschen(int runde, int termin, int a, int b)
{
    if (!im_raster(runde, termin, a) || !im_raster(runde, termin, b) || a == b) return;

    if (is_double_out()) {
        // The knock-out game infos say where their games stand; without a
        // pair of them on these two courts there is nothing to exchange.
        const int infos = anz_spielinfos();
        bool gefunden = false;
        for (int i = 0; i < infos && !gefunden; ++i) {
            Spielinfo& x = spielinfos[static_cast<std::size_t>(i)];
            if (x.IndSpieltag != termin || (x.IndFeld != a && x.IndFeld != b)) continue;
            for (int j = i + 1; j < infos; ++j) {
                Spielinfo& y = spielinfos[static_cast<std::size_t>(j)];
                if (y.IndSpieltag != termin) continue;
                if ((x.IndFeld == a && y.IndFeld == b) || (x.IndFeld == b && y.IndFeld == a)) {
                    std::swap(x.IndFeld, y.IndFeld);
                    gefunden = true;
                    break;
                }
            }
        }
        if (!gefunden) return;
    }

    auto& zeile = runden[static_cast<std::size_t>(runde)].Spiele[static_cast<std::size_t>(termin)];
    RuEint& za = zeile[static_cast<std::size_t>(a)];
    RuEint& zb = zeile[static_cast<std::size_t>(b)];
    std::swap(za, zb);
    za.IndFeld = a;
    zb.IndFeld = b;
}

int Turnier::spiele_termin_tauschen(int runde, int feld, int a, int b)
{
    if (!im_raster(runde, a, feld) || !im_raster(runde, b, feld) || a == b) return KEIN_FEHLER;

    Runde& rd = runden[static_cast<std::size_t>(runde)];
    const bool sr = get_sr_anzeigen();
    const int felder = anz_felder();

    // Whether the value plays (or, with referees shown, referees) in the slot
    // on another court than this one.
    auto beschaeftigt = [&](int wert, int termin) {
        if (wert < 0) return false;
        for (int f = 0; f < felder; ++f) {
            if (f == feld) continue;
            const RuEint& z = rd.zelle_an(termin, f);
            for (int t : z.RTI)
                if (t == wert) return true;
            if (sr && z.R_I_SR == wert) return true;
        }
        return false;
    };
    // Whether one of the cell's teams, or its shown referee, is busy in the slot.
    auto stoesst_an = [&](const RuEint& z, int termin) {
        for (int t : z.RTI)
            if (beschaeftigt(t, termin)) return true;
        return sr && beschaeftigt(z.R_I_SR, termin);
    };

    RuEint& za = rd.zelle_an(a, feld);
    RuEint& zb = rd.zelle_an(b, feld);
    if (stoesst_an(zb, a) || stoesst_an(za, b)) return txt::SPIELE_NICHT_TAUSCHBAR;
    std::swap(za, zb);
    return KEIN_FEHLER;
}
