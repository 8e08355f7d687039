/*
 * Holds a table of integer rating weights with factory defaults, reads and writes it as a
 * ">>Bewertungsparameter>>" section, either in the archive or in its own settings file, and turns
 * the weights into penalty curves. Each curve maps a ratio or count to a penalty by linear
 * interpolation between fixed bounds whose values are weights, mostly capped at MAX_STRAFE.
 * Reading resets nothing itself: laden applies the factory values first, so weights missing from
 * the file keep them. The rating records for teams and the overall result get reset and debug-text
 * helpers here too.
 */
#include "model/bewertungsparameter.h"

#include "model/archiv.h"
#include "model/ascii.h"
#include "model/einstellungsdatei.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* ANFANG = ">>Bewertungsparameter>>";
constexpr const char* ENDE = "<<Bewertungsparameter<<";
// Cap on the penalties returned by the curves, wiederholung, anzahlen and ueberschuss.
constexpr double MAX_STRAFE = 10000.0;

struct Vorgabe {
    int index;
    int wert;
};

// Indices left out of this table (16 to 19, 27 to 39 and others) stay 0 after werkseinstellung's
// fill.
constexpr Vorgabe WERKSEINSTELLUNG[] = {
    {0, 4000},  {1, 8200},  {2, 9999},  {3, 150},   {4, 200},   {5, 500},   {6, 1300},  {7, 3000},
    {8, 6000},  {9, 200},   {10, 2000}, {11, 100},  {12, 9900}, {13, 9999}, {14, 6000}, {15, 150},
    {20, 1500}, {21, 3000}, {22, 300},  {23, 800},  {24, 2400}, {25, 5000}, {26, 9000}, {40, 80},
    {41, 80},   {42, 100},  {43, 50},   {44, 1},    {45, 100},  {50, 100},  {51, 90},   {52, 100},
    {53, 100},  {54, 100},  {55, 1},    {60, 4},    {61, 10000}, {62, 5000},
};

// Piecewise linear through (bounds[i], werte[i]).
double stueckweise(double x, const double* grenzen, const double* werte, int n)
{
    // Takes the first segment whose upper bound lies above x. Example with
    // pausen_anfang_ende(0.75) and the defaults: 0.75 < 0.5 fails, 0.75 < 1.0 holds, so it
    // interpolates 4000 to 8200 halfway and gives 6100.
    for (int i = 0; i + 1 < n; ++i)
        if (x < grenzen[i + 1]) return interpolieren(x, grenzen[i], grenzen[i + 1], werte[i], werte[i + 1]);
    // x at or past the last bound gets the last value; n must be at least 1.
    return werte[n - 1];
}

std::string zahl(double v) { return ascii::kommazahl_text(v, 2); }

} // namespace

double interpolieren(double x, double x0, double x1, double y0, double y1)
{
    // A degenerate interval (x0 >= x1) gives y0, and x outside the interval is clamped to the
    // nearer end value.
    if (x0 >= x1 || x <= x0) return y0;
    if (x >= x1) return y1;
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

void Bewertungsparameter::werkseinstellung()
{
    AnzGewichte = MAX_GEWICHTE;
    Gewicht.fill(0);
    for (const Vorgabe& v : WERKSEINSTELLUNG) Gewicht[static_cast<std::size_t>(v.index)] = v.wert;
}

int Bewertungsparameter::get_gewicht(int i) const
{
    // An index outside the table or at or past AnzGewichte reads as 0, so a curve whose weights
    // were cut off by a small count yields 0 there.
    if (i < 0 || i >= std::min(AnzGewichte, MAX_GEWICHTE)) return 0;
    return Gewicht[static_cast<std::size_t>(i)];
}

void Bewertungsparameter::set_gewicht(int i, int wert)
{
    if (i < 0 || i >= std::min(AnzGewichte, MAX_GEWICHTE)) return;
    Gewicht[static_cast<std::size_t>(i)] = wert;
}

// ------------------------------------------------------------------ section

void Bewertungsparameter::schreiben(Archiv& ar) const
{
    // Clamped so that a bad count never writes more elements than the array holds.
    const int anz = std::clamp(AnzGewichte, 0, MAX_GEWICHTE);
    ar_zeile_schreiben(ar, ANFANG);
    ar_schreibe_int(ar, anz, "AnzGewichte", 2);
    ar_schreibe_int_array(ar, Gewicht.data(), anz, "Gewicht", 4);
    ar_zeile_schreiben(ar, ENDE);
}

void Bewertungsparameter::lesen(Archiv& ar)
{
    std::string_view zeile;
    // Runs to the end marker or the end of the input. The begin marker and any other line without
    // '=' fail key_value_trennen and are skipped.
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ENDE) break;
        zeile_lesen(zeile);
    }
    // AnzGewichte comes straight from the file, so it is clamped before get_gewicht and schreiben
    // use it.
    AnzGewichte = std::clamp(AnzGewichte, 0, MAX_GEWICHTE);
}

void Bewertungsparameter::zeile_lesen(std::string_view zeile)
{
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return;
    // The shared flag lets only the first matching reader store. "Gewicht12 = ..." sets element
    // 12, and "AnzGewichte" never matches the array's name plus digits.
    bool g = false;
    lies_int(wert, key, "AnzGewichte", AnzGewichte, g);
    lies_int_array(wert, key, "Gewicht", Gewicht, g);
}

void Bewertungsparameter::schreiben(std::FILE* f) const
{
    const int anz = std::clamp(AnzGewichte, 0, MAX_GEWICHTE);
    datei_zeile_schreiben(f, ANFANG);
    schreibe_int(f, anz, "AnzGewichte", 2);
    schreibe_int_array(f, Gewicht.data(), anz, "Gewicht", 4);
    datei_zeile_schreiben(f, ENDE);
}

void Bewertungsparameter::lesen(std::FILE* f)
{
    std::string zeile;
    while (datei_zeile_lesen(f, zeile)) {
        if (zeile == ENDE) break;
        zeile_lesen(zeile);  // the begin marker holds no "=" and is ignored
    }
    AnzGewichte = std::clamp(AnzGewichte, 0, MAX_GEWICHTE);
}

int Bewertungsparameter::laden(const std::filesystem::path& ordner)
{
    return einstellungsdatei_laden(ordner, BEWERTUNGSPARAMETER_DATEI, [this](std::FILE* f) {
        // Defaults first, so the file overrides only the weights it lists.
        werkseinstellung();
        lesen(f);
    });
}

int Bewertungsparameter::speichern(const std::filesystem::path& ordner) const
{
    return einstellungsdatei_speichern(ordner, BEWERTUNGSPARAMETER_DATEI, [this](std::FILE* f) { schreiben(f); });
}

// ------------------------------------------------------------------ rating curves

double Bewertungsparameter::pausen_anfang_ende(double x) const
{
    // Up to 0.5 it rises from 0 to weight 0. Past 1.75 it stays at weight 2 (9999 by default).
    if (x < 0.25) return 0.0;
    const double grenzen[] = {0.25, 0.5, 1.0, 1.75};
    const double werte[] = {0.0, static_cast<double>(get_gewicht(0)), static_cast<double>(get_gewicht(1)),
                            static_cast<double>(get_gewicht(2))};
    return stueckweise(x, grenzen, werte, 4);
}

double Bewertungsparameter::steigende_kurve(double x) const
{
    // Weights 3 to 8 sit at 0.3 to 0.9. With the defaults, x = 0.35 gives 175, midway between 150
    // and 200. From 0.9 on the result jumps to the cap.
    if (x < 0.2) return 0.0;
    if (x >= 0.9) return MAX_STRAFE;
    const double grenzen[] = {0.2, 0.3, 0.4, 0.5, 0.6, 0.75, 0.9};
    double werte[7] = {0.0};
    for (int i = 0; i < 6; ++i) werte[i + 1] = get_gewicht(3 + i);
    return stueckweise(x, grenzen, werte, 7);
}

double Bewertungsparameter::obere_kurve(double x) const
{
    // Weights 22 to 26 sit at 1.2 to 2.0. With the defaults, x = 1.25 gives 550.
    if (x <= 1.1) return 0.0;
    if (x >= 2.0) return MAX_STRAFE;
    const double grenzen[] = {1.1, 1.2, 1.3, 1.4, 1.7, 2.0};
    double werte[6] = {0.0};
    for (int i = 0; i < 5; ++i) werte[i + 1] = get_gewicht(22 + i);
    return stueckweise(x, grenzen, werte, 6);
}

double Bewertungsparameter::wiederholung(int k) const
{
    if (k <= 0) return 0.0;
    // Weight 14 times (weight 15 / 100) to the power k - 1. With the defaults, k = 1 gives 6000
    // and k = 3 gives 13500, capped to 10000.
    const double v = get_gewicht(14) * std::pow(get_gewicht(15) / 100.0, k - 1);
    return std::min(v, MAX_STRAFE);
}

double Bewertungsparameter::anzahlen(int a, int b, int c, int d) const
{
    // Any c or d gives a value far above the cap, which is not applied here.
    if (c > 0 || d > 0) return 1000000.0;
    const double v = static_cast<double>(a) * get_gewicht(9) + static_cast<double>(b) * get_gewicht(10);
    return std::min(v, MAX_STRAFE);
}

double Bewertungsparameter::ueberschuss(int a, int b) const
{
    double v = 0.0;
    // Each count above 1 costs its excess over 1. With the defaults, a = 3 gives 2 * 1500 = 3000.
    if (a >= 2) v += (static_cast<double>(a) - 1) * get_gewicht(20);
    if (b > 1) v += (static_cast<double>(b) - 1) * get_gewicht(21);
    return std::min(v, MAX_STRAFE);
}

int Bewertungsparameter::pausendifferenz(int art) const
{
    if (art < 1) return 0;
    // art 3 and above all use weight 13.
    if (art == 1) return get_gewicht(11);
    if (art == 2) return get_gewicht(12);
    return get_gewicht(13);
}

int Bewertungsparameter::summe_teambewertung() const
{
    // Weight 44 is not in this sum. The defaults give 410.
    return get_gewicht(40) + get_gewicht(41) + get_gewicht(42) + get_gewicht(43) + get_gewicht(45);
}

int Bewertungsparameter::summe_gesamtbewertung() const
{
    int s = 0;
    // Weights 50 to 54. The defaults give 490.
    for (int i = 50; i <= 54; ++i) s += get_gewicht(i);
    return s;
}

// ------------------------------------------------------------------ rating records

void TeamBewertung::init()
{
    AnzPausen = 0;
    PausenAnfang = 0;
    PausenEnde = 0;
    LaengstePause = 0;
    KuerzestePause = 0;
    ErsterTermin = -1;
    LetzterTermin = -1;
    // All NUL, so debug_text reads Termine as an empty text.
    Termine.fill('\0');
    BewPausenAnfangEnde = 0.0;
    BewPausendifferenz = 0.0;
    BewStandardabweichung = 0.0;
    BewUnregelmaessig = 0.0;
    Bewertung = 0.0;
}

std::string TeamBewertung::debug_text() const
{
    std::string s(Termine.data());
    s += " Pausen " + ascii::zahl_text(AnzPausen) + " (Anfang " + ascii::zahl_text(PausenAnfang) + ", Ende " +
         ascii::zahl_text(PausenEnde) + ", " + ascii::zahl_text(KuerzestePause) + ".." +
         ascii::zahl_text(LaengstePause) + ")";
    s += " Termine " + ascii::zahl_text(ErsterTermin) + ".." + ascii::zahl_text(LetzterTermin);
    s += " Bew " + zahl(BewPausenAnfangEnde) + "/" + zahl(BewPausendifferenz) + "/" + zahl(BewStandardabweichung) +
         "/" + zahl(BewUnregelmaessig) + " = " + zahl(Bewertung);
    return s;
}

void Bewertungsergebnis::init()
{
    // Every record is reset, not only the first AnzTeams.
    for (TeamBewertung& tb : teams) tb.init();
    AnzTeams = 0;
    MinTeambewertung = 0.0;
    MaxTeambewertung = 0.0;
    Durchschnitt = 0.0;
    Differenz = 0.0;
    DoppelrundenExtra = 0.0;
    Gesamt = 0.0;
}

std::string Bewertungsergebnis::debug_text() const
{
    std::string s;
    // Clamped so that a bad count never reads past the teams array.
    const int anz = std::clamp(AnzTeams, 0, MAX_TEAMBEWERTUNGEN);
    for (int i = 0; i < anz; ++i)
        s += ascii::zahl_text(i) + ": " + teams[static_cast<std::size_t>(i)].debug_text() + "\n";
    s += "Min " + zahl(MinTeambewertung) + " Max " + zahl(MaxTeambewertung) + " Schnitt " + zahl(Durchschnitt) +
         " Differenz " + zahl(Differenz) + " Doppelrunden " + zahl(DoppelrundenExtra) + " Gesamt " + zahl(Gesamt) +
         "\n";
    return s;
}
