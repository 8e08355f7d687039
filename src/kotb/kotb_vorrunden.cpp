// Pair tournament: preliminary-round parameters, the feasibility check, the
// preliminary rounds from the rotation tables (optionally handing the bad
// courts round the groups), the court classes and the round checks.
#include "kotb/kotb_paarungstabelle.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "schedule/feldinfos.h"

#include <algorithm>

namespace {

// Every cell of the round's used slots on the tournament's courts marked empty.
void runde_leeren(const Turnier& t, Runde& runde)
{
    const int felder = t.anz_felder();
    for (int termin = 0; termin < runde.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld)
            runde.zelle_an(termin, feld).set_leer();
}

// A game of the rotation table into the cell: the persons shifted to the
// group's index range, their order turned with the round so that the sides
// of the sets change from round to round. A missing entry stays missing:
// shifted, it would name a person of the group before.
void spiel_eintragen(RuEint& zelle, const KotbSpielpersonen& personen, int anzahl, int erster, int runde)
{
    zelle.RTI.fill(-1);
    const int k = std::clamp(anzahl, 0, ANZ_RTI);
    for (int n = 0; n < k; ++n) {
        const int person = personen[static_cast<std::size_t>((runde + n) % k)];
        zelle.RTI[static_cast<std::size_t>(n)] = person < 0 ? -1 : person + erster;
    }
    zelle.clear_platzhalter();
}

// The groups of the preliminary rounds and the first person of each; 0
// groups when the persons cannot be divided.
struct Vorrundengruppen {
    int anzahl = 0;
    KotbGruppengroessen groessen{};
    KotbGruppengroessen erster{};

    explicit Vorrundengruppen(const Turnier& t)
    {
        const int n = t.AnzTeams;
        const int a = t.Teams_pro_Team;
        const int p = t.get_kotb_vorrunden();
        anzahl = kotb_gruppengroessen(n, a, p, kotb_anzahl_gruppen(n, a, p), groessen);
        int summe = 0;
        for (int i = 0; i < anzahl; ++i) {
            erster[static_cast<std::size_t>(i)] = summe;
            summe += groessen[static_cast<std::size_t>(i)];
        }
    }
    int spiele(const Turnier& t, int gruppe) const
    {
        return kotb_spiele_pro_runde(t.Teams_pro_Team, groessen[static_cast<std::size_t>(gruppe)]);
    }
    int naechste(int gruppe) const { return anzahl > 0 ? (gruppe + 1) % anzahl : 0; }
};

// Game `spiel` of the group's rotation table for the round into the cell.
void gruppenspiel_eintragen(const Turnier& t, const Vorrundengruppen& g, int gruppe, int spiel, int runde,
                            RuEint& zelle)
{
    KotbSpielpersonen personen{};
    int anzahl = 0;
    kotb_spieler_eines_spiels(t.Teams_pro_Team, g.groessen[static_cast<std::size_t>(gruppe)], runde, spiel,
                              personen, anzahl);
    spiel_eintragen(zelle, personen, anzahl, g.erster[static_cast<std::size_t>(gruppe)], runde);
}

} // namespace

// ------------------------------------------------------------------ parameters and feasibility

void Turnier::kotb_parameter_setzen()
{
    kotb_vorrunden_loeschen();

    const int a = Teams_pro_Team;
    const int n = AnzTeams;
    KotbFeldgroessen groessen{};
    int anzahl = 0;
    Turniersystem::kotb_felder_verteilen(*this, groessen, n, anzahl);
    if (anzahl <= 0) return;
    // The rotation tables know only full games.
    const auto begrenzt = groessen.begin() + std::min(anzahl, static_cast<int>(groessen.size()));
    if (a == 2) {
        if (n % 4 != 0 || std::find(groessen.begin(), begrenzt, 6) != begrenzt) return;
    } else if (a == 3) {
        if (n % 6 != 0 || std::find(groessen.begin(), begrenzt, 4) != begrenzt) return;
    } else {
        return;
    }

    int p = 0;
    if (is_vorrunden_aktiv()) {
        if (a == 3) {
            if (AnzRunden == 4)
                p = 2;
            else if (AnzRunden >= 5 && AnzRunden <= 10)
                p = 3;
        } else {
            if (AnzRunden == 4)
                p = 2;
            else if (AnzRunden == 5 || AnzRunden == 6)
                p = 3;
            else if (AnzRunden >= 7)
                p = 4;
        }
    }
    set_kotb_vorrunden(p);
    set_kotb_vorrunden_gruppen(kotb_anzahl_gruppen(n, a, p));
    for (int r = 0; r < std::min(p, MAX_RUNDEN); ++r) runden[static_cast<std::size_t>(r)].KOTB_Vorrunde = 1;
}

int Turnier::kotb_pruefen(int& zaehler) const
{
    if (!is_kotb()) return KEIN_FEHLER;
    const int spiele = Turniersystem::kotb_anz_felder(*this, AnzTeams);
    if (spiele <= 0) return txt::KOTB_NICHT_MOEGLICH;
    if (Teams_pro_Team * 2 * spiele != AnzTeams && zaehler <= 0) {
        meldung_mit_parametern(txt::KOTB_FELDER_UNGLEICH);
        ++zaehler;
    }
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ preliminary rounds

int Turnier::kotb_runden_erzeugen()
{
    if (is_schlechtes_feld_aktiv()) return kotb_runden_erzeugen_felder();

    const Vorrundengruppen gruppen(*this);
    const int felder = anz_felder();
    for (int r = 0; r < std::min(get_kotb_vorrunden(), MAX_RUNDEN); ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde_leeren(*this, runde);
        int termin = 0;
        int feld = 0;
        for (int i = 0; i < gruppen.anzahl; ++i)
            for (int m = 0; m < gruppen.spiele(*this, i); ++m) {
                // Games beyond the used slots could be neither seen nor
                // played: they are left out, and the check reports them.
                if (felder <= 0 || termin >= runde.anz_termine()) continue;
                gruppenspiel_eintragen(*this, gruppen, i, m, r,
                                       runde.zelle_an(termin, feld));
                if (++feld >= felder) {
                    feld = 0;
                    ++termin;
                }
            }
        const int fehler = kotb_runde_pruefen(r);
        if (fehler != KEIN_FEHLER) return fehler;
    }
    return KEIN_FEHLER;
}

int Turnier::kotb_runden_erzeugen_felder()
{
    const Vorrundengruppen gruppen(*this);
    KotbFeldgroessen groessen{};
    int spiele = 0;
    Turniersystem::kotb_felder_verteilen(*this, groessen, AnzTeams, spiele);
    feldinfos zellen;
    felder_klassifizieren(zellen);
    const int gute_spiele = std::min(spiele, zellen.count_gut());
    const int schlechte_spiele = spiele - gute_spiele;

    // The group that starts on the bad courts; it passes on from round to round.
    int start = 0;
    for (int r = 0; r < std::min(get_kotb_vorrunden(), MAX_RUNDEN); ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde_leeren(*this, runde);
        int gruppe = start;
        int j = 0;
        const auto platzieren = [&](int termin, int feld) {
            RuEint* zelle = runde.get_rueint(termin, feld);
            if (zelle != nullptr && gruppen.anzahl > 0) gruppenspiel_eintragen(*this, gruppen, gruppe, j, r, *zelle);
        };
        const auto weiter = [&](bool schlecht) {
            ++j;
            if (schlecht) start = gruppen.naechste(gruppe);
            if (gruppen.anzahl <= 0 || j >= gruppen.spiele(*this, gruppe)) {
                j = 0;
                gruppe = gruppen.naechste(gruppe);
                if (schlecht) start = gruppe;
            }
        };
        for (int b = 0; b < schlechte_spiele; ++b) {
            int termin = -1;
            int feld = -1;
            if (zellen.get_schlecht(b, &termin, &feld) == 0) return txt::KOTB_FEHLER_SCHLECHTES_FELD;
            platzieren(termin, feld);
            weiter(true);
        }
        for (int q = 0; q < gute_spiele; ++q) {
            int termin = -1;
            int feld = -1;
            if (zellen.get_gut(q, &termin, &feld) == 0) return txt::KOTB_FEHLER_GUTES_FELD;
            platzieren(termin, feld);
            weiter(false);
        }
        const int fehler = kotb_runde_pruefen(r);
        if (fehler != KEIN_FEHLER) return fehler;
    }
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ court classes and round checks

void Turnier::felder_klassifizieren(feldinfos& infos) const
{
    infos.clear();
    const int felder = anz_felder();
    int letztes_gutes = felder - 1;
    if (is_schlechtes_feld_aktiv()) {
        letztes_gutes = get_erstes_schlechtes_feld() - 1;
        if (letztes_gutes < 0 || letztes_gutes >= felder) letztes_gutes = felder - 1;
    }
    for (int termin = 0; termin < runden[0].anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld) {
            if (feld <= letztes_gutes)
                infos.add_gut(termin, feld);
            else
                infos.add_schlecht(termin, feld);
        }
}

int Turnier::kotb_runde_pruefen(int runde) const
{
    if (runde < 0 || runde >= MAX_RUNDEN) return KEIN_FEHLER;
    const Runde& rd = runden[static_cast<std::size_t>(runde)];
    const int personen = anz_teams();
    const int felder = anz_felder();
    std::array<bool, MAX_TEAMS> gezaehlt{};
    for (int termin = 0; termin < rd.anz_termine(); ++termin)
        for (int feld = 0; feld < felder; ++feld)
            for (const int p : rd.zelle_an(termin, feld).RTI) {
                if (p < 0 || p >= personen) continue;
                if (gezaehlt[static_cast<std::size_t>(p)]) return txt::KOTB_TEAMS_MEHRMALS;
                gezaehlt[static_cast<std::size_t>(p)] = true;
            }
    for (int p = 0; p < personen; ++p)
        if (!gezaehlt[static_cast<std::size_t>(p)]) return txt::KOTB_TEAMS_VERGESSEN;
    return KEIN_FEHLER;
}

int Turnier::is_runde_noch_nicht_bekannt(int runde) const
{
    if (runde < 1 || runde >= MAX_RUNDEN) return 0;
    const Runde& rd = runden[static_cast<std::size_t>(runde)];
    if (rd.KOTB_Vorrunde != 0) return 0;
    if (runden[static_cast<std::size_t>(runde - 1)].Fertig_ausgewertet != 0) return 0;
    if (rd.KOTB_Zwischenrunde != 0) {
        const int letzte_vorrunde = get_kotb_vorrunden() - 1;
        if (letzte_vorrunde >= 0 && letzte_vorrunde < MAX_RUNDEN &&
            runden[static_cast<std::size_t>(letzte_vorrunde)].Fertig_ausgewertet != 0)
            return 0;
    }
    return is_kotb_runde_vorab_geplant(runde) ? 0 : 1;
}
