// The group-round scheduler: every group of a standard tournament plays its
// round robin, one match day per turn, and each game goes into the earliest
// time slot in which neither of its teams already plays.

#include "schedule/gruppenrunde.h"

#include "model/fehler.h"
#include "model/positionen.h"
#include "model/rueckfragen.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "schedule/gruppenfolge.h"
#include "schedule/paarungstabelle.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// ------------------------------------------------------------------ placing one cell

int Runde::paarung_einplanen(int gruppe, int a, int b, int felder)
{
    const bool leer = gruppe == LEERFELD;
    if (!leer && (a < 0 || b < 0 || a == b)) return txt::SPF_FALSCHER_RUNDENINDEX;
    felder = std::clamp(felder, 0, MAX_FELDER);

    for (int s = 0; s < MAX_TERMINE; ++s) {
        auto& termin = Spiele[static_cast<std::size_t>(s)];
        int frei = -1;
        bool spielt = false;
        for (int f = 0; f < felder; ++f) {
            const RuEint& zelle = termin[static_cast<std::size_t>(f)];
            if (!leer && (zelle.RTI[0] == a || zelle.RTI[0] == b || zelle.RTI[1] == a || zelle.RTI[1] == b))
                spielt = true;
            if (frei < 0 && zelle.is_frei()) frei = f;
        }
        if (frei < 0) continue;
        RuEint& ziel = termin[static_cast<std::size_t>(frei)];
        if (leer) {
            ziel.set_leer();
        } else {
            if (spielt) continue;
            ziel.init();
            ziel.RTI[0] = a;
            ziel.RTI[1] = b;
        }
        if (s >= Zeitlich_unterschiedliche_Spiele_pro_Runde) Zeitlich_unterschiedliche_Spiele_pro_Runde = s + 1;
        return KEIN_FEHLER;
    }
    return txt::ZU_VIELE_SPIELTERMINE;
}

namespace {

// Set by SchrittweisePlatzierung.
bool schrittweise = false;

// What Runde::paarung_einplanen looks up in the grid, kept up to date while a
// round is filled: per slot the lowest free court and which positions play.
// Scanning the slots from the first one for every game is too slow for large
// rounds; this places exactly the same cells.
class Belegung {
public:
    Belegung(Runde& runde, int felder, int anz_positionen)
        : runde_(runde), felder_(std::clamp(felder, 0, MAX_FELDER)), breite_(std::max(anz_positionen, 1)),
          worte_((breite_ + 63) / 64)
    {
        aufbauen();
    }

    int einplanen(int gruppe, int a, int b)
    {
        if (schrittweise) return runde_.paarung_einplanen(gruppe, a, b, felder_);
        const bool leer = gruppe == LEERFELD;
        if (!leer && (a >= breite_ || b >= breite_)) {
            // Not a position of the round: the grid answers for itself.
            const int ergebnis = runde_.paarung_einplanen(gruppe, a, b, felder_);
            aufbauen();
            return ergebnis;
        }
        if (!leer && (a < 0 || b < 0 || a == b)) return txt::SPF_FALSCHER_RUNDENINDEX;

        for (int s = 0; s < MAX_TERMINE; ++s) {
            const int f = erstes_frei_[static_cast<std::size_t>(s)];
            if (f >= felder_) continue;
            RuEint& ziel = runde_.zelle_an(s, f);
            if (leer) {
                ziel.set_leer();
            } else {
                if (spielt(s, a) || spielt(s, b)) continue;
                ziel.init();
                ziel.RTI[0] = a;
                ziel.RTI[1] = b;
                setzen(s, a);
                setzen(s, b);
            }
            weiter(s);
            if (s >= runde_.Zeitlich_unterschiedliche_Spiele_pro_Runde)
                runde_.Zeitlich_unterschiedliche_Spiele_pro_Runde = s + 1;
            return KEIN_FEHLER;
        }
        return txt::ZU_VIELE_SPIELTERMINE;
    }

private:
    void aufbauen()
    {
        bits_.assign(static_cast<std::size_t>(MAX_TERMINE) * static_cast<std::size_t>(worte_), 0);
        for (int s = 0; s < MAX_TERMINE; ++s) {
            for (int f = 0; f < felder_; ++f) {
                const RuEint& zelle = runde_.zelle_an(s, f);
                for (int i = 0; i < 2; ++i)
                    if (zelle.RTI[i] >= 0 && zelle.RTI[i] < breite_) setzen(s, zelle.RTI[i]);
            }
            erstes_frei_[static_cast<std::size_t>(s)] = 0;
            weiter(s);
        }
    }

    // Moves the slot's lowest free court past the cells taken since.
    void weiter(int s)
    {
        int& f = erstes_frei_[static_cast<std::size_t>(s)];
        const auto& termin = runde_.Spiele[static_cast<std::size_t>(s)];
        while (f < felder_ && !termin[static_cast<std::size_t>(f)].is_frei()) ++f;
    }

    std::size_t wort(int s, int p) const
    {
        return static_cast<std::size_t>(s) * static_cast<std::size_t>(worte_) + static_cast<std::size_t>(p / 64);
    }
    bool spielt(int s, int p) const { return (bits_[wort(s, p)] >> (p % 64)) & 1U; }
    void setzen(int s, int p) { bits_[wort(s, p)] |= std::uint64_t{1} << (p % 64); }

    Runde& runde_;
    int felder_;
    int breite_;
    int worte_;
    std::array<int, MAX_TERMINE> erstes_frei_{};
    std::vector<std::uint64_t> bits_;
};

// ------------------------------------------------------------------ filling one round

constexpr int KEIN_KANDIDAT = -1;
constexpr int LEER_KANDIDAT = -2;

struct Gruppenstand {
    int n = 0;
    int spiele = 0;      // n (n - 1) / 2: the group is done when P reaches it
    float T = -1;        // total that the ratio is taken of
    float R = -1;        // ratio; -1 when done
    int P = 0;           // games placed
    int Q = 0;           // games of one match day
    bool fertig = true;
};

// Working memory of the scheduler, on the heap (the turn order alone is 49 KB).
struct Arbeitsstand {
    Gruppenfolge folge;
    Leerfeldmaske maske;
    std::array<Gruppenstand, MAX_GRUPPEN> gruppen;
    Positionstabelle positionen;
};

// Games of round r for its slot count: the round robins, doubled in round 0
// when that is the only group of a double round robin.
int spiele_der_runde(const Turnier& t, const Runde& runde, int r)
{
    int g = runde.get_anz_spiele(t);
    if (r == 0 && t.Doppelrundig == 1 && runde.anz_gruppen() == 1) g *= 2;
    return g;
}

// The placement steps of one round: the turn group plays one match day, a
// masked step leaves its cell empty, and the empty cells the mask did not
// place follow after the games (with a double round robin, after the
// return games).
int runde_fuellen(Turnier& t, int r, Runde& runde, const Paarungstabellen& tabellen, Arbeitsstand& a, int felder,
                  int G)
{
    const int anz_gruppen = runde.anz_gruppen();
    const int c = runde.Zeitlich_unterschiedliche_Spiele_pro_Runde;
    const bool doppelt = t.Doppelrundig == 1;
    const bool verdoppelt = r == 0 && doppelt && anz_gruppen == 1;

    int laenge = 0;
    runde.dhondt_gruppenfolge(r, t, a.folge, laenge);
    const int E = felder * c - G;
    leerfelder_verteilen(felder, c, G, a.maske);

    int offen = 0;
    for (int g = 0; g < anz_gruppen; ++g) {
        Gruppenstand& s = a.gruppen[static_cast<std::size_t>(g)];
        s = Gruppenstand{};
        s.n = runde.Gruppen[static_cast<std::size_t>(g)].groesse();
        if (s.n < 2) continue;
        s.spiele = s.n * (s.n - 1) / 2;
        s.T = static_cast<float>(verdoppelt ? 2 * s.spiele : s.spiele);
        s.R = s.T;
        s.Q = s.n / 2;
        s.fertig = false;
        ++offen;
    }

    float B = static_cast<float>(E);
    float Re = B;
    bool keins_mehr = E <= 0;
    std::array<int, 2> leer_gesetzt{0, 0};  // per pass
    int durchgang = 0;
    int j = 0;
    int turnus = laenge > 0 ? a.folge[0] : -1;  // with no turn order, no group has the turn
    int u = 0;
    int l = 0;
    int m = 0;

    Belegung belegung(runde, felder, a.positionen.anzahl());
    for (;;) {
        int kandidat = KEIN_KANDIDAT;
        float wert = -0.5F;
        if (!keins_mehr) {
            kandidat = LEER_KANDIDAT;
            wert = Re;
        }
        if (m < MAX_TERMINE && a.maske[static_cast<std::size_t>(l)][static_cast<std::size_t>(m)]) {
            kandidat = LEER_KANDIDAT;
            wert = 100000.0F;
        }
        for (int g = 0; g < anz_gruppen; ++g) {
            const Gruppenstand& s = a.gruppen[static_cast<std::size_t>(g)];
            const double v = static_cast<double>(s.R) * (g == turnus ? 10000.0 : 0.0001);
            if (v > wert) {
                kandidat = g;
                wert = static_cast<float>(v);
            } else if (v == wert && kandidat >= 0 && s.P < a.gruppen[static_cast<std::size_t>(kandidat)].P) {
                kandidat = g;
                wert = static_cast<float>(v);
            }
        }
        if (kandidat == KEIN_KANDIDAT) return txt::SPF_DHONDT_1;

        if (kandidat >= 0) {
            Gruppenstand& s = a.gruppen[static_cast<std::size_t>(kandidat)];
            int platz_a = -1;
            int platz_b = -1;
            if (const Paarungstabelle* tabelle = tabellen.fuer(s.n)) tabelle->get_paarung(s.P, platz_a, platz_b);
            // Only a group without games left could get here, and it would be
            // chosen again and again.
            if (platz_a < 0 || platz_b < 0) return txt::SPF_DHONDT_1;
            int pa = a.positionen.position_von(kandidat, platz_a);
            int pb = a.positionen.position_von(kandidat, platz_b);
            if (durchgang == 1) std::swap(pa, pb);
            if (pa < 0 || pb < 0) return txt::SPF_HEIM_GAST_LT_0;
            const int ergebnis = belegung.einplanen(kandidat, pa, pb);
            if (ergebnis != KEIN_FEHLER) return ergebnis;

            ++s.P;
            if (s.P >= s.spiele) {
                s.R = -1;
                s.fertig = true;
                --offen;
            } else {
                s.R = s.T / static_cast<float>(s.P + 1);
            }
            if (kandidat == turnus && ++u >= s.Q) {
                if (++j >= laenge) j = 0;
                turnus = a.folge[static_cast<std::size_t>(j)];
                u = 0;
            }
        } else {
            const int ergebnis = belegung.einplanen(LEERFELD, LEERFELD, LEERFELD);
            if (ergebnis != KEIN_FEHLER) return ergebnis;
            const int gesetzt = ++leer_gesetzt[static_cast<std::size_t>(durchgang)];
            keins_mehr = leer_gesetzt[0] + leer_gesetzt[1] >= E;
            Re = keins_mehr ? -1.0F : B / static_cast<float>(gesetzt + 1);
        }

        bool fertig = offen == 0 && ((doppelt && durchgang == 0) || keins_mehr);
        if (fertig && doppelt && durchgang == 0) {
            // The return games, home and guest exchanged; the turn order
            // goes on where it stands.
            for (int g = 0; g < anz_gruppen; ++g) {
                Gruppenstand& s = a.gruppen[static_cast<std::size_t>(g)];
                if (s.n < 2) continue;
                s.T = static_cast<float>(s.spiele);
                s.R = s.T;
                s.P = 0;
                s.fertig = false;
                ++offen;
            }
            B = static_cast<float>(E - leer_gesetzt[0]);
            Re = B;
            durchgang = 1;
            fertig = false;
        }

        if (++l >= felder) {
            ++m;
            l = 0;
        }
        if (fertig) return KEIN_FEHLER;
    }
}

} // namespace

SchrittweisePlatzierung::SchrittweisePlatzierung() { schrittweise = true; }

SchrittweisePlatzierung::~SchrittweisePlatzierung() { schrittweise = false; }

// ------------------------------------------------------------------ fixed courts

int Turnier::feste_feldverteilung(int runde, const Paarungstabellen& tabellen)
{
    if (!runde_gueltig(runde)) return KEIN_FEHLER;
    Runde& rd = runden[static_cast<std::size_t>(runde)];
    if (rd.anz_gruppen() < 1) return KEIN_FEHLER;
    const int d = rd.Gruppen[0].groesse();
    const Paarungstabelle* tabelle = tabellen.fuer(d);
    if (!tabelle) return KEIN_FEHLER;
    if (AnzFelder < 1 || AnzFelder > MAX_FELDER) return txt::FELDWECHSEL_VERMEIDEN_FEHLER;

    const int tage = (d % 2 == 0) ? d - 1 : d;
    const int q = d / 2;
    const int k = rd.anz_gruppen() / AnzFelder;
    auto positionen = std::make_unique<Positionstabelle>(&rd);

    for (int f = 0; f < AnzFelder; ++f) {
        for (int i = 0; i < tage; ++i) {
            for (int h = 0; h < k; ++h) {
                const int gruppe = f * k + h;
                for (int x = 0; x < q; ++x) {
                    int platz_a = -1;
                    int platz_b = -1;
                    tabelle->get_paarung(i * q + x, platz_a, platz_b);
                    const int pa = positionen->position_von(gruppe, platz_a);
                    const int pb = positionen->position_von(gruppe, platz_b);
                    const int s = i * q * k + h * q + x;
                    if (pa < 0 || pb < 0 || s >= MAX_TERMINE) return txt::FELDWECHSEL_VERMEIDEN_FEHLER;
                    RuEint& zelle = rd.zelle_an(s, f);
                    zelle.init();
                    zelle.RTI[0] = pa;
                    zelle.RTI[1] = pb;
                    if (rd.Zeitlich_unterschiedliche_Spiele_pro_Runde < s + 1)
                        rd.Zeitlich_unterschiedliche_Spiele_pro_Runde = s + 1;
                }
            }
        }
    }
    return KEIN_FEHLER;
}

// ------------------------------------------------------------------ all rounds

int Turnier::standard_spielplan_berechnen(int verlaengern)
{
    Beschaeftigt warten;
    const bool zwei_hallen = is_zwei_hallen();

    // No court, no slot count: refuse before a round is touched.
    if (AnzFelder < 1) return txt::ZU_VIELE_SPIELTERMINE;
    const int felder = anz_felder();
    // Extra slots only: fewer would leave round 0 short of its games.
    verlaengern = std::max(verlaengern, 0);
    const int anz_r = anz_runden();

    std::unique_ptr<Arbeitsstand> arbeit;
    Paarungstabellen tabellen;
    const int speicher = ohne_speicherfehler([&] { arbeit = std::make_unique<Arbeitsstand>(); });
    if (speicher != KEIN_FEHLER) return speicher;

    // Slot counts and pairing tables.
    for (int r = 0; r < anz_r; ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        runde.Zeitlich_unterschiedliche_Spiele_pro_Runde = 0;
        const int G = spiele_der_runde(*this, runde, r);
        int c = std::max(1, (G + felder - 1) / felder);
        if (r == 0) c += verlaengern;
        if (c > MAX_TERMINE) return txt::ZU_VIELE_SPIELTERMINE;
        runde.spiele_loeschen();
        runde.Zeitlich_unterschiedliche_Spiele_pro_Runde = c;

        for (int g = 0; g < runde.anz_gruppen(); ++g) {
            const int n = runde.Gruppen[static_cast<std::size_t>(g)].groesse();
            if (n < 2 || tabellen.nach_groesse[static_cast<std::size_t>(n)]) continue;
            auto& tabelle = tabellen.nach_groesse[static_cast<std::size_t>(n)];
            if (ohne_speicherfehler([&] { tabelle.reset(new Paarungstabelle); }) != KEIN_FEHLER)
                return txt::PAARUNGSTABELLE_KEIN_SPEICHER;
            if (tabelle->erzeugen(n) != 1) return txt::PAARUNGSTABELLE_FEHLER;
        }
    }

    // Filling.
    for (int r = 0; r < anz_r; ++r) {
        Runde& runde = runden[static_cast<std::size_t>(r)];
        const bool fv = feldwechsel_vermeiden_moeglich(r);
        const int G = spiele_der_runde(*this, runde, r);
        arbeit->positionen.aufbauen(&runde);

        if (!fv) {
            const int ergebnis = runde_fuellen(*this, r, runde, tabellen, *arbeit, felder, G);
            if (ergebnis != KEIN_FEHLER) return ergebnis;
        }

        if (fv) {
            const int ergebnis = feste_feldverteilung(r, tabellen);
            if (ergebnis != KEIN_FEHLER) return ergebnis;
            // With two halls the referees are not drawn for all rounds at
            // the end, so a round on fixed courts gets them here.
            if (zwei_hallen) {
                const int sr = runde.schiedsgericht_einteilen(*this, r);
                if (sr != KEIN_FEHLER) return sr;
            }
        } else if (zwei_hallen) {
            // Laid out anew hall by hall, referees included; it is neither
            // compacted nor sorted afterwards.
            const int ergebnis = zwei_hallen_runde(r);
            if (ergebnis != KEIN_FEHLER) return ergebnis;
        }
        if (!fv && !zwei_hallen) runde.spiele_nach_links_schieben(*this);
        if (FeldwechselVermeiden == 1 && !fv && !zwei_hallen) runde.spiele_im_termin_sortieren(*this);

        const int s = runde.Zeitlich_unterschiedliche_Spiele_pro_Runde;
        if (s < MAX_TERMINE && runde.Spiele[static_cast<std::size_t>(s)][0].is_spiel()) return txt::ZU_VIELE_FELDER;

        // The last round is played back to front.
        if (r == AnzRunden - 1 && r > 0)
            for (int i = 0; i < s - 1 - i; ++i) runde.termine_tauschen(i, s - 1 - i);
    }

    int ergebnis = zeitplan_berechnen();
    // Two halls drew the referees round by round.
    if (ergebnis == KEIN_FEHLER && !zwei_hallen) ergebnis = schiedsgerichte_einteilen(AnzRunden);
    if (ergebnis == KEIN_FEHLER && is_plan_19_teams_6_felder()) {
        plan_19_teams_6_felder();
        ergebnis = zeitplan_berechnen();
    }
    return ergebnis;
}
