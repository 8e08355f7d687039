// The page of score sheets, the choice of the form and the standard sheet.
#include "printing/spielformular.h"

#include "model/ascii.h"
#include "model/druckparameter.h"
#include "model/fixtext.h"
#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/beachformular.h"
#include "printing/printinfo.h"
#include "printing/seitentexte.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// The name at a running position of a standard round: the team, or the
// origin of its place while the team is not known.
std::string name_an_position(const Turnier& t, int runde, const Positionstabelle& positionen, int position)
{
    int gruppe = -1;
    int platz = 0;
    if (!positionen.platz_von(position, gruppe, platz)) return {};
    return t.get_teamname_gruppenplatz(runde, gruppe, platz);
}

// The court word, the tournament's unless one is given, and the court's number.
std::string feldtext(const Turnier& t, int feld, const std::string* wort = nullptr)
{
    return (wort ? *wort : std::string(text_von(t.Feldname))) + " " +
           ascii::zahl_text(static_cast<long long>(feld) + t.Feldoffset + 1);
}

// The slots of a page of k sheets in the rectangle, before the gap between
// them is taken off: two columns on a landscape page for more than two
// sheets, else stacked.
int formular_slots(bool querformat, const Rect& rect, int k, std::array<Rect, MAX_FORMULAR_SLOTS>& slots)
{
    k = std::min(k, MAX_FORMULAR_SLOTS);
    if (k <= 0) return 0;
    const int breite = rect.breite();
    const int hoehe = rect.hoehe();
    if (querformat && k > 2) {
        const int mitte = rect.l + skaliere(breite, 1, 2);
        const int zeilen = k / 2 + k % 2;
        for (int i = 0; i < k; ++i) {
            const int zeile = i / 2;
            Rect& s = slots[static_cast<std::size_t>(i)];
            s.l = i % 2 == 0 ? rect.l : mitte;
            s.r = i % 2 == 0 ? mitte : rect.r;
            s.t = rect.t + skaliere(hoehe, zeile, zeilen);
            s.b = rect.t + skaliere(hoehe, zeile + 1, zeilen);
        }
    } else {
        for (int i = 0; i < k; ++i)
            slots[static_cast<std::size_t>(i)] = {rect.l, rect.t + skaliere(hoehe, i, k), rect.r,
                                                  rect.t + skaliere(hoehe, i + 1, k)};
    }
    return k;
}

// The header line left of the whistle's line, where it is too wide for
// that: the court word gives way before the numbers that tell the sheets
// apart (the court's, the round's, the time), in the header's size and,
// where even without it the line is too wide, in the sizes down to the
// title's. text_aus makes the line of a court word, wort being the
// tournament's; rechts is the sheet's right edge, up to which a line that
// fits is drawn as it always was.
void kopf_vor_der_pfeife(Zeichenkontext& k, const Rect& box, int rechts, const std::string& kopf, bool kompakt,
                         const std::string& wort, const std::function<std::string(const std::string&)>& text_aus)
{
    Surface& dc = k.dc();
    const Linien linien{0, 0, k.linienrand(Zeichenkontext::pen_duenn), 0};
    const auto haelt = [&](const std::string& text) {
        return k.bleibt_ganz(text, box.breite(), Align::Left) &&
               k.passt(box, text, Align::Left, linien, Zeichenkontext::Richtung::Quer);
    };
    if (haelt(kopf)) {
        k.draw_text(box.l, box.t, rechts, box.b, kopf.c_str(), 0);
        return;
    }
    // Both ends of the word as long as they fit, down to "..." alone.
    std::vector<std::string> formen{kopf};
    for (std::size_t h = wort.size() > 4 ? (wort.size() - 4) / 2 : 0; !wort.empty(); --h) {
        formen.push_back(text_aus(h == 0 ? "..." : wort.substr(0, h) + "..." + wort.substr(wort.size() - h)));
        if (h == 0) break;
    }
    const int face = kompakt ? 1 : 0;
    std::string text = formen.back();
    const Font* font = k.erste_passende({k.get_font(2, face, 0), k.get_font(0, face, 0)}, [&] {
        const auto it = std::find_if(formen.begin(), formen.end(), haelt);
        if (it == formen.end()) return false;
        text = *it;
        return true;
    });
    FontWahl wahl(dc, font);
    k.draw_text(box.l, box.t, box.r, box.b, text.c_str(), 0);
}

} // namespace

// ---------------------------------------------------------------- texts

void formular_teamnamen(const Turnier& t, int runde, const RuEint& spiel, int ko_index, std::string& team_a,
                        std::string& team_b)
{
    if (t.is_double_out()) {
        team_a = t.get_ko_seitenname(ko_index, 0);
        team_b = t.get_ko_seitenname(ko_index, 1);
        return;
    }
    if (!t.is_standardturnier()) {
        team_a = teamname(t, spiel.RTI[0]);
        team_b = teamname(t, spiel.RTI[1]);
        return;
    }
    const Positionstabelle positionen(t.get_runde(runde));
    team_a = name_an_position(t, runde, positionen, spiel.RTI[0]);
    team_b = name_an_position(t, runde, positionen, spiel.RTI[1]);
}

std::string formular_schiedsgericht(const Turnier& t, int runde, const RuEint& spiel, int ko_index)
{
    if (t.is_double_out()) return t.get_ko_schiedsgericht(ko_index);
    // Without a referee team the organiser referees.
    if (spiel.R_I_SR < 0) return t.get_veranstalter();
    if (!t.is_standardturnier()) return teamname(t, spiel.R_I_SR);
    const Positionstabelle positionen(t.get_runde(runde));
    return name_an_position(t, runde, positionen, spiel.R_I_SR);
}

void schiedsrichter_neben_pfeife(Zeichenkontext& k, const std::string& sr, const Rect& box, bool kompakt)
{
    Zeichenkontext::Namensfeld feld;
    feld.box = box;
    // As far from the frame as a list's rows keep from theirs: a capital's
    // bar on the line would read as part of it.
    const int rand = k.listenrand();
    feld.linien = {0, rand, rand, k.linienrand(Zeichenkontext::pen_duenn)};
    feld.groessen = {k.get_font(2, kompakt ? 1 : 0, 0), k.get_font(0, kompakt ? 1 : 0, 0)};
    k.name_zeichnen(sr, feld);
}

std::string formular_kopftext(const Turnier& t, int runde, int termin, int feld, bool mit_zeit, bool kompakt,
                              const std::string* feldwort)
{
    const std::string trenner = kompakt ? "/" : " / ";
    std::string text = feldtext(t, feld, feldwort) + trenner + lade_text(kompakt ? txt::RUNDE_KURZ : txt::RUNDE) +
                       " " + ascii::zahl_text(static_cast<long long>(runde) + 1);
    if (mit_zeit) text += trenner + t.get_termin_text(runde, termin);
    return text;
}

std::string formular_ko_kopftext(const Turnier& t, int feld, int ko_index, bool mit_zeit, const std::string* feldwort)
{
    const std::string feld_teil = feld >= 0 ? feldtext(t, feld, feldwort) : std::string();
    const std::string zeit_teil = mit_zeit ? t.get_ko_termin_text(ko_index) : std::string();
    if (!feld_teil.empty() && !zeit_teil.empty()) return feld_teil + " / " + zeit_teil;
    return feld_teil + zeit_teil;
}

bool formular_kompakt(const Zeichenkontext& k, int breite)
{
    return k.is_querformat() && breite < 2 * k.get_druck_rect().breite() / 3;
}

// ---------------------------------------------------------------- page

void druck_spielformulare(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                          const Druckparameter& dp, const Rect& rect)
{
    // Games beyond the 89th of an item have no slot and are not drawn.
    const long long spanne = static_cast<long long>(item.lsp) - item.esp + 1;
    const int n = static_cast<int>(std::min<long long>(spanne, MAX_FORMULARE));
    const int anzahl = std::max(n, std::min(item.get_pro_seite(), MAX_FORMULARE));
    std::array<Rect, MAX_FORMULAR_SLOTS> slots{};
    const int k_slots = formular_slots(k.is_querformat(), rect, anzahl, slots);
    const int abstand = static_cast<int>(0.3 * k.get_fonthoehe());
    for (int i = 0; i < k_slots; ++i) {
        slots[static_cast<std::size_t>(i)].t += abstand;
        slots[static_cast<std::size_t>(i)].b -= abstand;
    }

    const bool freispiele = item.einzelspiel != 0 && t.is_double_out();
    for (int i = 0; i < n; ++i) {
        RuEint spiel;
        spiel.init();
        int termin = -1;
        int feld = -1;
        int ko = -1;
        const long long nummer = static_cast<long long>(item.esp) + i;
        if (nummer > INT_MAX) break;
        t.get_spiel_nr(item.Runde, static_cast<int>(nummer), &spiel, freispiele, termin, feld, ko);
        if ((termin >= 0 && feld >= 0) || ko >= 0)
            draw_spielformular(k, t, item.Runde, termin, feld, ko, item.bogenseite, spiel, dp,
                               slots[static_cast<std::size_t>(i)]);
    }
}

void draw_spielformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int ko_index,
                        int bogenseite, const RuEint& spiel, const Druckparameter& dp, const Rect& rect)
{
    if (t.is_kotb())
        draw_paarformular(k, t, runde, termin, feld, spiel, dp, rect);
    else if (dp.DP_FormTyp == 1)
        draw_beachformular(k, t, runde, termin, feld, ko_index, bogenseite, spiel, dp, rect);
    else
        draw_standardformular(k, t, runde, termin, feld, ko_index, spiel, dp, rect);
}

// ---------------------------------------------------------------- standard sheet

void draw_standardformular(Zeichenkontext& k, const Turnier& t, int runde, int termin, int feld, int ko_index,
                           const RuEint& spiel, const Druckparameter& dp, const Rect& rect)
{
    Surface& dc = k.dc();
    const bool ko_spiel = t.is_double_out();
    std::string team_a;
    std::string team_b;
    formular_teamnamen(t, runde, spiel, ko_index, team_a, team_b);
    const std::string sr = formular_schiedsgericht(t, runde, spiel, ko_index);
    // Decided on the slot, before the sheet's margin.
    const bool kompakt = formular_kompakt(k, rect.breite());
    const std::string kopf = ko_spiel ? formular_ko_kopftext(t, feld, ko_index, dp.DP_Zeit_anzeigen != 0)
                                      : formular_kopftext(t, runde, termin, feld, dp.DP_Zeit_anzeigen != 0, kompakt);

    const int rand = 14 + dp.DP_Formulare_Gross / 12;
    const int left = rect.l + rand;
    const int top = rect.t + rand;
    const int right = rect.r - rand;
    const int bottom = rect.b - rand;
    const int W = right - left;
    const int H = bottom - top;
    const bool unterschriften = dp.DP_FoUnt != 0;
    const bool streichpunkte = dp.DP_FoKlPu != 0;

    // Vertical shares.
    const int s = std::clamp(t.get_max_saetze(runde), 1, ANZ_SAETZE);
    const double kopf_anteil = ko_spiel ? 148.75 : 87.5;
    const double summe = kopf_anteil + 102 + (unterschriften ? 117 : 0) + s * 155.25;
    const double teiler = k.is_querformat() ? 0.6 * summe : summe;
    const int y1 = top + skaliere(H, static_cast<int>(kopf_anteil), static_cast<int>(teiler));
    const int ys = unterschriften ? bottom - skaliere(H, 117, static_cast<int>(summe)) : bottom;

    // Header band.
    {
        FontWahl font(dc, k.get_font(2, kompakt ? 1 : 0, 0));
        const int hw = dc.textExtent(kopf).cx + dc.textExtent("1234").cx;
        const int rw = dc.textExtent(sr).cx + dc.textExtent("123").cx;
        int xr;
        if (k.is_querformat()) {
            xr = left + skaliere(W, ko_spiel ? 275 : 400, 700);
            if (kompakt) xr -= skaliere(W, 1, 5);
        } else {
            xr = left + (ko_spiel ? skaliere(W, 33, 100) : skaliere(W, 38, 80));
        }
        if (left + hw > xr && hw + rw < W) xr = left + hw;

        int text_oben = top;
        if (ko_spiel) {
            const int drittel = top + skaliere(y1 - top, 1, 3);
            if (const Spielinfo* si = t.get_spielinfo(ko_index)) {
                const std::string nummer =
                    lade_text(txt::SPIEL) + " " + ascii::zahl_text(static_cast<long long>(si->IndSI) + 1);
                FontWahl fett(dc, k.get_font(2, 1, 1));
                k.draw_text(left + 35, top, right, drittel, nummer.c_str(), 0);
            }
            StiftWahl stift(dc, Zeichenkontext::pen_duenn);
            k.draw_linie(left, drittel, xr - 20, drittel);
            text_oben = drittel + 1;
        }
        const int xl = xr - (ko_spiel ? 20 : 8);
        if (dp.DP_SR_anzeigen != 0)
            kopf_vor_der_pfeife(k, {left + 35, text_oben, xl, y1}, right, kopf, kompakt,
                                std::string(text_von(t.Feldname)), [&](const std::string& wort) {
                return ko_spiel ? formular_ko_kopftext(t, feld, ko_index, dp.DP_Zeit_anzeigen != 0, &wort)
                                : formular_kopftext(t, runde, termin, feld, dp.DP_Zeit_anzeigen != 0, kompakt, &wort);
            });
        else
            k.draw_text(left + 35, text_oben, right, y1, kopf.c_str(), 0);

        if (dp.DP_SR_anzeigen != 0) {
            const int xw = xr + skaliere(W, ko_spiel ? 100 : 65, 900);
            k.draw_pfeife(xr, top, xw, y1);
            if (!sr.empty()) schiedsrichter_neben_pfeife(k, sr, {xw, top, right, y1}, kompakt);
            StiftWahl stift(dc, Zeichenkontext::pen_duenn);
            k.draw_linie(xl, top, xl, y1);
        }
    }

    // Title band.
    int y1t;
    {
        FontWahl font(dc, k.get_font(0, 1, 0));
        const std::string titel = t.get_titel();
        const int th = dc.textExtent(titel).cy;
        y1t = y1 + static_cast<int>(1.725 * th);
        k.draw_text_mitte(left, y1 + static_cast<int>(0.1 * th), right, y1t - static_cast<int>(0.1 * th),
                          titel.c_str());
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        k.draw_linie(left, y1, right, y1);
    }

    // Team row.
    FontWahl font(dc, k.get_font(2, kompakt ? 0 : 1, 0));
    const int h = dc.textExtent("Laberg").cy;
    int y2 = static_cast<int>(y1t + 1.8 * h);
    if (y2 > bottom) {
        const int a = s == 1 ? 22 : s == 2 ? 83 : 80;
        const int b = s == 1 ? 50 : 300;
        y2 = y1t + skaliere(bottom - y1t, a, b);
    }
    const int c = (left + right) / 2;
    {
        // Each name in its half, clear of the title band's line above, as
        // far from the frame as a list's rows keep from theirs, and a blank
        // of its size from the "-" between them, in the row's size down to
        // the title's: where one must be shortened, so that it names its
        // own team only, never both of the game alike. Run up to the "-",
        // two hyphenated club names would read as one.
        const Rect strich = dc.textInk({c - 100, y1t, c + 100, y2}, "-", Align::Center);
        // The "-" has no pen: its ink is its edge, which the slack by which
        // a name's ink may pass its room must not reach.
        const int halb =
            strich.r > strich.l ? std::max(strich.r - c, c - strich.l) + Zeichenkontext::TINTENSPIEL : 0;
        const int rand = k.listenrand();
        const int oben = k.linienrand(Zeichenkontext::pen_duenn);
        Zeichenkontext::Namensfeld feld;
        feld.groessen = {k.get_font(2, kompakt ? 0 : 1, 0), k.get_font(0, kompakt ? 0 : 1, 0)};
        feld.box = {left, y1t, c, y2};
        feld.linien = {rand, oben, halb, 0};
        feld.leer_rechts = true;
        k.name_zeichnen(team_a, feld);
        feld.box = {c, y1t, right, y2};
        feld.linien = {halb, oben, rand, 0};
        feld.leer_rechts = false;
        feld.leer_links = true;
        k.name_zeichnen(team_b, feld);
    }
    k.draw_text_mitte(c - 100, y1t, c + 100, y2, "-");

    // Set rows.
    const int ex = k.einheit_x();
    const int ey = k.einheit_y();
    const bool zehn_oder_fuenfzehn = dp.DP_FoZuKP != 0;
    const int hh = h / 2;
    int p = (ys - y2 - hh * (s + 1)) / s;
    int grenze = static_cast<int>(W * 0.175);
    if (streichpunkte && zehn_oder_fuenfzehn) {
        const int schmal = static_cast<int>(W * 0.5 - 10) - 15 * ex;
        if (schmal < grenze && schmal > W * 0.045) grenze = schmal;
    }
    const int b = std::min(p, grenze);

    int raster;
    if (streichpunkte && zehn_oder_fuenfzehn) {
        raster = static_cast<int>(3.3 * ey);
    } else if (streichpunkte) {
        // A device without measured fonts has no unit, and a narrow sheet no
        // room: one box per grid row is the least.
        const int q = std::max(1, kaufm_runden(static_cast<int>(W * 0.5 - 50 - b) / std::max(1, ex)) + 1);
        const int zeilen = (35 + q - 1) / q;
        raster = zeilen > 1 ? zeilen * ey + 8 : b;
    } else {
        raster = b;
    }
    raster = std::min(raster, p);
    if (b < p) {
        if (b >= raster)
            p = b;
        else if (mittelwert(raster, p) < p)
            p = mittelwert(raster, p);
    }

    int w = skaliere(W, 78, 800);
    w = std::max(w, static_cast<int>(0.6 * b));
    w = std::min(w, static_cast<int>(1.2 * h));
    if (streichpunkte && ex > 0) w = std::min(w, static_cast<int>(0.7 * ex));

    {
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        const int m = static_cast<int>(0.3 * ex);
        const int d = static_cast<int>((hh + p) * 0.5 - 0.4 * h);
        int mitte = ys - hh - p / 2;
        for (int i = 0; i < s; ++i, mitte -= p + hh) {
            const int oben = mitte - p / 2;
            const int unten = oben + p;
            const int a_links = c - w - b;
            const int a_rechts = c - w;
            const int b_links = c + w;
            const int b_rechts = c + w + b;
            k.draw_rahmen(a_links, oben, a_rechts, unten);
            k.draw_rahmen(b_links, oben, b_rechts, unten);
            k.draw_text_mitte(c - b / 2, oben, c - b / 2 + b, unten, ":");
            if (streichpunkte) {
                k.draw_streichpunkte(left + m, mitte - d, a_links - m, mitte + d);
                k.draw_streichpunkte(b_rechts + m, mitte - d, right - m, mitte + d);
            }
        }
        k.draw_linie(left, y1t, right, y1t);
    }
    {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_rahmen(left, top, right, bottom);
    }

    if (unterschriften) {
        const std::string sg = lade_text(txt::SCHIEDSGERICHT);
        k.draw_unterschriften(left, ys, right, bottom, team_a.c_str(), sg.c_str(), team_b.c_str());
    }
}
