// Reading and checking a typed game result before it is stored.
#include "results/ergebnis_pruefen.h"

#include "model/ascii.h"
#include "model/fehler.h"
#include "model/rueint.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <charconv>
#include <system_error>

int satzwert_lesen(std::string_view text, bool& zu_gross)
{
    zu_gross = false;
    if (text.empty() || !std::all_of(text.begin(), text.end(), ascii::ist_ziffer)) return -1;
    int wert = -1;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size()) {
        zu_gross = true;
        return -1;
    }
    return wert;
}

int satzzeilen_lesen(const Satztexte& heim, const Satztexte& gast, int zeilen, RuEint& spiel)
{
    zeilen = std::clamp(zeilen, 0, ANZ_SAETZE);
    bool ungueltig = false;
    bool luecke = false;
    for (int i = 0; i < zeilen; ++i) {
        bool gross_h = false;
        bool gross_g = false;
        const int h = satzwert_lesen(heim[i], gross_h);
        const int g = satzwert_lesen(gast[i], gross_g);
        spiel.SatzH[i] = h;
        spiel.SatzV[i] = g;
        if (gross_h || gross_g || (h < 0) != (g < 0)) ungueltig = true;
        if (h < 0 && g < 0) luecke = true;
        else if (luecke) ungueltig = true;
    }
    return ungueltig ? txt::ZAHLENWERT_UNGUELTIG : KEIN_FEHLER;
}

namespace {

bool eingetragen(const RuEint& spiel, int satz) { return spiel.SatzH[satz] >= 0 && spiel.SatzV[satz] >= 0; }

// A knock-out game may not end drawn: every game of the double-out, and in
// the standard kind a game of a group of at most two teams.
bool ist_ko_spiel(const Turnier& t, int runde, const RuEint& spiel)
{
    if (t.is_double_out()) return true;
    if (!t.is_standardturnier()) return false;
    int gruppe = -1;
    int platz = 0;
    t.position_zu_gruppe(runde, spiel.RTI[0], gruppe, platz);
    if (gruppe < 0) return false;
    const int groesse = t.get_gruppengroesse(runde, gruppe);
    return groesse >= 0 && groesse <= 2;
}

} // namespace

int ergebnis_pruefen(const Turnier& t, int runde, const RuEint& spiel)
{
    if (t.is_kotb() || runde < 0) return KEIN_FEHLER;
    const bool ko = ist_ko_spiel(t, runde, spiel);
    // A round beyond the record's rounds has no mode: one set is asked.
    const Satzmodus modus = runde < MAX_RUNDEN ? t.spielparameter[runde].satzmodus() : Satzmodus::ein_satz;

    const int pflicht = min_saetze(modus);
    for (int s = 0; s < pflicht; ++s)
        if (!eingetragen(spiel, s)) return txt::ZAHLENWERT_UNGUELTIG;

    int heim = 0;
    int gast = 0;
    int unentschieden = 0;
    int letzter_sieger = 0;  // 1 home, 2 guest, 0 drawn
    const int zeilen = std::clamp(t.get_max_saetze(runde), 0, ANZ_SAETZE);
    for (int s = 0; s < zeilen; ++s) {
        if (!eingetragen(spiel, s)) continue;
        if (spiel.SatzH[s] > spiel.SatzV[s]) {
            ++heim;
            letzter_sieger = 1;
        } else if (spiel.SatzV[s] > spiel.SatzH[s]) {
            ++gast;
            letzter_sieger = 2;
        } else {
            ++unentschieden;
            letzter_sieger = 0;
        }
    }

    const bool gewinnsaetze = mit_gewinnsaetzen(modus);
    if (gewinnsaetze) {
        if (unentschieden > 0) return txt::GEWINNSATZ_UNENTSCHIEDEN;
        if (heim == gast) return txt::GEWINNSAETZE_GLEICH;
        // The winner has won as many sets as must be entered.
        if (std::max(heim, gast) != min_saetze(modus))
            return modus == Satzmodus::zwei_gewinnsaetze ? txt::ZWEI_GEWINNSAETZE : txt::DREI_GEWINNSAETZE;
    }
    if (ko) {
        if (modus == Satzmodus::ein_satz && unentschieden > 0) return txt::KO_SPIEL_UNENTSCHIEDEN;
        // Scores may reach the int range: the sums are taken in long long.
        const long long summe_heim = static_cast<long long>(spiel.SatzH[0]) + spiel.SatzH[1];
        const long long summe_gast = static_cast<long long>(spiel.SatzV[0]) + spiel.SatzV[1];
        const bool zwei_saetze = modus == Satzmodus::zwei_saetze_getrennt || modus == Satzmodus::zwei_saetze_addiert;
        if (zwei_saetze && summe_heim == summe_gast) return txt::KO_SPIEL_UNENTSCHIEDEN;
    }
    if (gewinnsaetze) {
        const int sieger = heim > gast ? 1 : 2;
        if (letzter_sieger != sieger) return txt::LETZTER_SATZ_GESAMTSIEGER;
    }
    return KEIN_FEHLER;
}

int ergebnis_eingabe_pruefen(const Turnier& t, int runde, const Satztexte& heim, const Satztexte& gast,
                             RuEint& spiel)
{
    const int fehler = satzzeilen_lesen(heim, gast, t.get_max_saetze(runde), spiel);
    if (fehler != KEIN_FEHLER) return fehler;
    return ergebnis_pruefen(t, runde, spiel);
}
