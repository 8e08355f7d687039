#include "printing/spielplan_seite.h"

#include "model/druckparameter.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/seitentexte.h"
#include "printing/spielkasten.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string seitentitel(const Turnier& t, int runde)
{
    if (t.is_double_out()) return lade_text(txt::SPIELPLAN) + " " + t.get_titel();
    return titel_mit_runde(t, txt::SPIELPLAN, runde);
}

// The part a page of a split round shows: "Feld 1-4, 9:00-11:30 1/2". A
// double-out's rows are its distinct knock-out times, so the band names
// those, as the time column beside it does.
std::string teilband(const Turnier& t, const printinfo& item)
{
    std::string felder;
    std::string zeiten;
    const int anz_felder = item.feld_bis - item.feld_von + 1;
    if (anz_felder != t.AnzFelder) {
        const int erstes = item.feld_von + t.Feldoffset + 1;
        const int letztes = item.feld_bis + t.Feldoffset + 1;
        felder = std::string(text_von(t.Feldname)) + " " + std::to_string(erstes) + "-" + std::to_string(letztes);
    }
    const int zeilen = item.lsp - item.esp + 1;
    if (t.is_double_out()) {
        if (zeilen != t.get_anz_ko_zeiten()) zeiten = t.get_ko_zeit_text(item.esp) + "-" + t.get_ko_zeit_text(item.lsp);
    } else {
        const Runde* rd = t.get_runde(item.Runde);
        const int termine = rd ? rd->anz_termine() : 0;
        if (zeilen != termine)
            zeiten = t.get_termin_text(item.Runde, item.esp) + "-" + t.get_termin_text(item.Runde, item.lsp);
    }
    if (!felder.empty() && !zeiten.empty()) felder += ", ";
    return felder + zeiten + " " + std::to_string(item.teil + 1) + "/" + std::to_string(item.teile);
}

// One line for both sides when the page has few courts; short names fit
// more of them, and count only in the first round.
bool nebeneinander(const Turnier& t, const Zeichenkontext& k, int runde, int felder)
{
    const bool kurz = t.has_kurze_teamnamen() && runde == 0;
    int grenze;
    if (k.is_querformat())
        grenze = kurz ? 4 : 2;
    else
        grenze = kurz ? 3 : 1;
    return felder <= grenze;
}

// The box of a name that keeps its ink clear of the line under it. A cell
// too low for a name's line even in the smallest size, as across many
// slots in the small font, would put the descenders of its lower name, or
// of its referee, into the line under the cell: a line's descenders lie
// farther below its middle than its capitals lie above it. Such a name
// moves up into the room above its ink (between the two names), by no more
// than it must to keep clear of the line as the upper name keeps clear of
// the line above it: with the gap a list's rows keep beyond the line's pen,
// since a descender that only kept within the unit of slack would still
// touch the line on paper. Any other name stays where its box puts it.
Rect ueber_der_linie(Zeichenkontext& k, const Rect& box, const std::string& text, Align align, const Linien& linien)
{
    if (linien.b == 0 || k.passt(box, text, align, linien, Zeichenkontext::Richtung::Hoch)) return box;
    const Rect tinte = k.dc().textInk(box, text, align);
    const int luecke = k.listenrand() - k.linienrand(k.get_rahmenstift());
    const int zu_tief = tinte.b - (box.b - linien.b - luecke);
    const int raum = tinte.t - (box.t + linien.t);
    const int dy = std::min(zu_tief, raum);
    if (dy <= 0) return box;
    return {box.l, box.t - dy, box.r, box.b - dy};
}

// The line the text rule draws of text in the box an, in the selected
// font, moved up or down by no more than it must so that its ink keeps
// within box less the lines (by the unit of slack): an itself where it
// does, else an moved into the room box leaves on the ink's other side.
// None where the ink is too wide or too high for that room.
std::optional<Rect> frei_gesetzt(Zeichenkontext& k, const Rect& box, const Rect& an, const std::string& text,
                                 Align align, const Linien& linien)
{
    // Outlining a name costs many times its measure, and most names of a
    // schedule keep clear by the line's own rectangle already, which holds
    // its ink but for an overhang the unit of slack covers.
    const Rect zeile = k.dc().textZeile(an, text, align);
    if (zeile.l >= box.l + linien.l && zeile.r <= box.r - linien.r && zeile.t >= box.t + linien.t &&
        zeile.b <= box.b - linien.b)
        return an;
    const Rect tinte = k.dc().textInk(an, text, align);
    if (tinte.r <= tinte.l || tinte.b <= tinte.t) return an;
    constexpr int spiel = Zeichenkontext::TINTENSPIEL;
    const Rect innen{box.l + linien.l - spiel, box.t + linien.t - spiel, box.r - linien.r + spiel,
                     box.b - linien.b + spiel};
    if (tinte.l < innen.l || tinte.r > innen.r || tinte.hoehe() > innen.hoehe()) return std::nullopt;
    const int dy = tinte.t < innen.t ? innen.t - tinte.t : tinte.b > innen.b ? innen.b - tinte.b : 0;
    return Rect{an.l, an.t + dy, an.r, an.b + dy};
}

// The sizes from von down through the smaller of klassen, largest first,
// and every whole point between them.
std::vector<const Font*> stufen_ab(Zeichenkontext& k, const Font* von, const std::vector<const Font*>& klassen)
{
    std::vector<const Font*> kette{von};
    for (const Font* f : klassen)
        if (f && f->spec.tenths < kette.back()->spec.tenths) kette.push_back(f);
    std::vector<const Font*> liste{von};
    for (std::size_t i = 0; i + 1 < kette.size(); ++i)
        for (const Font* f : k.stufen({kette[i], kette[i + 1]}))
            if (!(*liste.back() == *f)) liste.push_back(f);
    return liste;
}

// A name placed by the name service for the field (z), drawn clear of the
// line under it, its ink kept from the frame by the gap a list's rows keep
// from theirs (the lines frei): on the line, a capital's bar or an umlaut's
// dots read as part of it. Where z comes nearer a frame than that, the same
// line moves off it into the room its box has; where the box has none, the
// line takes the largest smaller size that keeps the gap, whole points
// between klassen too, down to the smallest of them; and only where none
// does (and kuerzen allows), it is shortened anew so that it names its team
// only, in the size that keeps most of it, so that it reads no worse. A box
// too small for any line that keeps the gap keeps z.
void name_frei_zeichnen(Zeichenkontext& k, const std::string& name, const Zeichenkontext::Namensfeld& feld,
                        const Zeichenkontext::Namenszeile& z, const Linien& frei,
                        const std::vector<const Font*>& klassen, bool kuerzen)
{
    Surface& dc = k.dc();
    const Rect& box = feld.box;
    const auto zeichnen = [&](const Font* f, const std::string& text, const Rect& b) {
        FontWahl wahl(dc, f);
        k.draw_text_rect(b, text.c_str(), feld.align);
    };
    const auto luecke = [&] { return k.mit_leer(frei, feld.leer_links, feld.leer_rechts); };
    // The line of text in the size f where it keeps the gap, placed from
    // where it keeps clear of the line under it.
    const auto gesetzt = [&](const Font* f, const std::string& text) -> std::optional<Rect> {
        FontWahl wahl(dc, f);
        if (!k.bleibt_ganz(text, box.breite(), feld.align)) return std::nullopt;
        return frei_gesetzt(k, box, ueber_der_linie(k, box, text, feld.align, feld.linien), text, feld.align,
                            luecke());
    };
    Rect alt;
    {
        FontWahl wahl(dc, z.font);
        alt = ueber_der_linie(k, z.box, z.text, feld.align, feld.linien);
        if (frei_gesetzt(k, box, alt, z.text, feld.align, luecke()) == alt) return zeichnen(z.font, z.text, alt);
    }
    const std::vector<const Font*> stufen = stufen_ab(k, z.font, klassen);
    for (const Font* f : stufen)
        if (const std::optional<Rect> b = gesetzt(f, z.text)) return zeichnen(f, z.text, *b);
    if (kuerzen) {
        std::optional<std::pair<Zeichenkontext::Namenszeile, Rect>> bester;
        for (const Font* f : stufen) {
            Zeichenkontext::Namensfeld eng = feld;
            eng.linien = frei;
            eng.groessen = {f};
            eng.kuerzen_ab = nullptr;
            eng.richtung = Zeichenkontext::Richtung::Quer;
            const Zeichenkontext::Namenszeile n = k.name_einpassen(name, eng);
            const std::optional<Rect> b = gesetzt(n.font, n.text);
            if (b && (!bester || n.text.size() > bester->first.text.size())) bester.emplace(n, *b);
        }
        if (bester) return zeichnen(bester->first.font, bester->first.text, bester->second);
    }
    zeichnen(z.font, z.text, alt);
}

// The referee strip below the line at yb: the name, the whistle at the left
// and a dotted line across.
void schiedsrichterstreifen(Zeichenkontext& k, const std::string& name, int x0, int yb, int x1, int y1,
                            int pfeife_achtzigstel)
{
    Surface& dc = k.dc();
    const int pfeife_rechts = x0 + skaliere(x1 - x0, pfeife_achtzigstel, 80);
    {
        // A strip lower than the name's line, as in a small schedule with
        // many slots, cuts the line to the strip: where that would cut the
        // ink of its accents or the tops of its capitals, or put it under
        // the strip's lines, the name takes the largest smaller size that
        // fits, down to the small size, and where even that is too high,
        // the smallest. A name that fits stays as it is.
        const int rand = k.linienrand(k.get_rahmenstift());
        const Linien linien{rand, k.linienrand(Zeichenkontext::pen_punktiert), rand, rand};
        const Rect streifen{x0, yb, x1, y1};
        const Font* kleinste = k.get_font_sizemini();
        const std::vector<const Font*> klassen{k.get_font(1, 0, 0), k.get_font(0, 0, 0), k.get_font_sizesmall(),
                                               kleinste};
        const Font* passend = k.erste_passende(
            {k.get_font(1, 0, 0), k.get_font(0, 0, 0), k.get_font_sizesmall(), kleinste},
            [&] { return k.passt(streifen, name, Align::Center, linien, Zeichenkontext::Richtung::Hoch); }, true);
        FontWahl font(dc, passend);
        // Centred on the strip, a name wider than the room between the
        // whistle and its mirror image would run under the whistle, which
        // is drawn over it. Such a name takes the room right of the
        // whistle, in a font that fits there when one does, and is
        // shortened there, clear of the cell's line, when none does.
        // Which of the two rooms a name takes is settled by its width in
        // the normal size, or in the next where the strip is too low for
        // its ink: a name that takes a smaller size for the strip's lines
        // stays right of the whistle, where it stood, rather than move
        // left to the strip's middle.
        const int frei = (x1 - x0) - 2 * (pfeife_rechts - x0);
        const auto breite_in = [&](const Font* f) {
            FontWahl wahl(dc, f);
            return dc.textExtent(name).cx;
        };
        const auto hoch_genug = [&](const Font* f) {
            FontWahl wahl(dc, f);
            return k.passt(streifen, name, Align::Center, {}, Zeichenkontext::Richtung::Hoch);
        };
        const Font* normal = k.get_font(1, 0, 0);
        const int breite = std::max(dc.textExtent(name).cx,
                                    breite_in(hoch_genug(normal) ? normal : k.get_font(0, 0, 0)));
        // Clear of the cell's frame by the gap of its names, and of the
        // dotted line as before.
        const int luecke = k.listenrand();
        if (breite <= frei) {
            Zeichenkontext::Namensfeld feld;
            feld.box = streifen;
            feld.linien = linien;
            name_frei_zeichnen(k, name, feld, {name, passend, streifen}, {luecke, linien.t, luecke, luecke}, klassen,
                               false);
        } else {
            // Whole in the sizes the strip's room gives, down to the small
            // size, before it is shortened so that it names its team only.
            Zeichenkontext::Namensfeld feld;
            feld.box = {pfeife_rechts, yb, x1, y1};
            feld.linien = {0, linien.t, linien.r, linien.b};
            feld.groessen = {k.get_passenden_font(1, 0, 0, &feld.box, name.c_str(), nullptr), k.get_font_sizesmall()};
            // In a strip too low for the small size the name is whole or
            // shortened in the size the strip takes, never in a larger one
            // whose line the strip would cut.
            if (passend == kleinste) feld.groessen = {kleinste};
            feld.nur_gegebene = true;
            name_frei_zeichnen(k, name, feld, k.name_einpassen(name, feld), {0, linien.t, luecke, luecke}, klassen,
                               true);
        }
    }
    {
        StiftWahl stift(dc, Zeichenkontext::pen_duenn);
        k.draw_pfeife(x0 + 5, yb, pfeife_rechts, y1);
    }
    StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
    k.draw_linie(x0, yb, x1, yb);
}

// The page title at the left of the title box and the band at its right.
// Where the two do not fit beside each other the band keeps its width, in
// a smaller size when it needs more than half the box and more than the
// title leaves, and the title is shortened into the room left of it, so the
// two never run into each other.
void titel_und_band(Zeichenkontext& k, const Rect& kopf, const std::string& titel, const std::string& band)
{
    Surface& dc = k.dc();
    const int abstand = k.get_rand();
    int titelbreite;
    {
        FontWahl font(dc, k.get_ueberschrift_font());
        titelbreite = dc.textExtent(titel).cx;
    }
    int bandbreite;
    {
        FontWahl font(dc, k.get_font(2, 0, 0));
        bandbreite = dc.textExtent(band).cx;
    }
    if (titelbreite + abstand + bandbreite <= kopf.breite()) {
        {
            FontWahl font(dc, k.get_font(2, 0, 0));
            k.draw_text_rect(kopf, band.c_str(), 2);
        }
        k.draw_ueberschrift(kopf, titel.c_str(), 0);
        return;
    }
    // Kept off the box's right edge too, where the next part's title may
    // begin on a page of parts side by side.
    const int band_rechts = kopf.r - abstand;
    // Half the box, or what a short title leaves.
    const int erlaubt = std::max((band_rechts - kopf.l) / 2, band_rechts - kopf.l - titelbreite - abstand);
    const Zeichenkontext::Spaltenmass b = k.spaltenmass(2, 0, 0, erlaubt, {band});
    const int band_links = band_rechts - std::min(b.breite, erlaubt);
    {
        FontWahl font(dc, k.get_font(b.klasse, 0, 0));
        k.draw_text_rect({band_links, kopf.t, band_rechts, kopf.b}, band.c_str(), 2);
    }
    k.draw_ueberschrift({kopf.l, kopf.t, band_links - abstand, kopf.b}, titel.c_str(), 0);
}

// The time column: its width and the size classes of the times and of its
// heading. A column too narrow for the times in the plan's size takes a
// smaller one, and where even the smallest is too wide, the room the times
// need, which the courts give up; its heading likewise.
struct Zeitspalte {
    int breite = 0;
    int zeiten = 1;
    int kopf = 2;
};

Zeitspalte zeitspalte(Zeichenkontext& k, int breite, const std::vector<std::string>& zeiten)
{
    // Clear of the frame lines on both sides.
    const int rand = 2 * k.get_rand();
    const Zeichenkontext::Spaltenmass z = k.spaltenmass(1, 0, 0, breite, zeiten);
    Zeitspalte s{breite, z.klasse, 2};
    if (!z.passt) s.breite = std::max(s.breite, z.breite + rand);
    const Zeichenkontext::Spaltenmass kopf = k.spaltenmass(2, 0, 0, s.breite, {lade_text(txt::ZEIT)});
    s.kopf = kopf.klasse;
    if (!kopf.passt) s.breite = std::max(s.breite, kopf.breite + rand);
    return s;
}

// The sizes of a schedule page's cells, largest first: the cell font, the
// smaller classes and the small size.
std::vector<const Font*> zellengroessen(const Zeichenkontext& k)
{
    const int klasse = k.fonts().fontklasse_zelle;
    std::vector<const Font*> g{k.get_font_zelle()};
    if (klasse > 1) g.push_back(k.get_font(1, 1, 0));
    if (klasse > 0) g.push_back(k.get_font(0, 1, 0));
    g.push_back(k.get_font_sizesmall());
    std::erase(g, nullptr);
    return g;
}

// The font of a schedule page's cells: the cell font where alle_passen,
// asked in the font selected, holds in it, else the largest smaller size
// where it does, down to the small size; the small size where none does.
// Null for the cell font.
const Font* zellenschrift(Zeichenkontext& k, const std::function<bool()>& alle_passen)
{
    const Font* zelle = k.get_font_zelle();
    const int klasse = k.fonts().fontklasse_zelle;
    const Font* f = k.erste_passende({zelle, klasse > 1 ? k.get_font(1, 1, 0) : nullptr,
                                      klasse > 0 ? k.get_font(0, 1, 0) : nullptr, k.get_font_sizesmall()},
                                     alle_passen, true);
    return f == zelle ? nullptr : f;
}

// A name in its cell: whole in the page's cell size or, where that is too
// wide, in a smaller one down to the small size, else shortened so that it
// names that team only; clear of the line under it and, by the gap of frei,
// of the grid's frame.
void zellenname_zeichnen(Zeichenkontext& k, const std::string& name, const Rect& box, const Linien& linien,
                         const Linien& frei, bool leer_links = false, bool leer_rechts = false)
{
    Zeichenkontext::Namensfeld feld;
    feld.box = box;
    feld.linien = linien;
    feld.leer_links = leer_links;
    feld.leer_rechts = leer_rechts;
    feld.nur_gegebene = true;
    const Font* seite = k.font_planzelle ? k.font_planzelle : k.get_font_zelle();
    const std::vector<const Font*> klassen = zellengroessen(k);
    bool ab = false;
    for (const Font* f : klassen) {
        ab = ab || f == seite;
        if (ab) feld.groessen.push_back(f);
    }
    if (feld.groessen.empty()) feld.groessen.push_back(seite);
    // Rather than shorten a name that was whole, down to the smallest size
    // the program makes, as the referee strips take.
    std::vector<const Font*> stufen = klassen;
    stufen.push_back(k.get_font_sizemini());
    name_frei_zeichnen(k, name, feld, k.name_einpassen(name, feld), frei, stufen, true);
}

// Where a pair tournament's cell draws its persons: one above the other
// above the referee strip, each with what of its box the lines cover.
struct Personenzeile {
    std::string name;
    Rect box;
    Linien linien;
    Linien frei;  // with the gap from the frame
};

// Where the referee strip of a pair tournament's cell begins; none where
// the cell shows no referee.
std::optional<int> schiedsrichter_oben(const Turnier& t, const RuEint& zelle, const Druckparameter& dp, int y0,
                                       int y1)
{
    if (dp.DP_SR_anzeigen == 0 || zelle.R_I_SR < 0) return std::nullopt;
    const int f = t.Teams_pro_Team == 2 ? 145 : t.Teams_pro_Team == 3 ? 150 : 140;
    return y0 + skaliere(y1 - y0, f, 180);
}

std::vector<Personenzeile> personenzeilen(Zeichenkontext& k, const Turnier& t, const RuEint& zelle,
                                          const Druckparameter& dp, int x0, int y0, int x1, int y1)
{
    const int rand = k.linienrand(k.get_rahmenstift());
    const int luecke = k.listenrand();
    const std::optional<int> streifen = schiedsrichter_oben(t, zelle, dp, y0, y1);
    const int yb = streifen.value_or(y1);
    const int unten = streifen ? k.linienrand(Zeichenkontext::pen_punktiert) : rand;
    const int unten_frei = streifen ? unten : luecke;
    std::vector<Personenzeile> zeilen;
    const int n = zelle.anz_teams();
    for (int i = 0; i < n; ++i) {
        const int person = zelle.RTI[static_cast<std::size_t>(i)];
        if (person < 0) continue;
        zeilen.push_back({teamname(t, person),
                          {x0, y0 + skaliere(yb - y0, i, n), x1, y0 + skaliere(yb - y0, i + 1, n)},
                          {rand, i == 0 ? rand : 0, rand, i == n - 1 ? unten : 0},
                          {luecke, i == 0 ? luecke : 0, luecke, i == n - 1 ? unten_frei : 0}});
    }
    return zeilen;
}

// The persons of a pair tournament's page in their cells, each as if in the
// page's narrowest column: the cell font where each of them fits its row
// clear of the lines and reads whole or shortened with its numbers, else
// the largest smaller size in which they all do, down to the small size, in
// which a name that still does not fit is shortened before it is drawn.
// Null for the cell font.
const Font* paarzellen_font(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                            const std::function<Rect(int, int)>& zelle_von, int schmalste)
{
    const Runde* rd = t.get_runde(item.Runde);
    if (!rd || t.is_runde_noch_nicht_bekannt(item.Runde)) return nullptr;
    std::vector<Personenzeile> zeilen;
    for (int feld = item.feld_von; feld <= item.feld_bis; ++feld)
        for (int termin = item.esp; termin <= item.lsp; ++termin) {
            const RuEint* zelle = rd->get_rueint(termin, feld);
            if (!zelle || zelle->is_platzhalter()) continue;
            const Rect r = zelle_von(feld, termin);
            for (Personenzeile& p : personenzeilen(k, t, *zelle, dp, r.l, r.t, r.l + schmalste, r.b))
                zeilen.push_back(std::move(p));
        }
    return zellenschrift(k, [&] {
        return std::all_of(zeilen.begin(), zeilen.end(), [&](const Personenzeile& p) {
            return k.passt(p.box, p.name, Align::Center, p.linien) &&
                   k.regel_behaelt_zahlen(p.name, p.box.breite());
        });
    });
}

// The teams' names of a game's cell, each with the box it is drawn in: one
// above the other, or side by side around the "-", above the referee strip
// where there is one.
struct Zellentexte {
    std::string namen[2];
    Rect boxen[2];
    int unten = 0;  // where the referee strip begins; the cell's bottom where none
};

// What of a name's box in a cell the lines cover: the cell's lines, the
// dotted line above the referee strip and, between names side by side, the
// "-" in the selected font with a blank of that size beside it, where the
// reader sees one name end; without the blank where the name service adds
// the blank of the size it draws the name in. rand: what of the box a frame
// line covers, its pen's reach, or with the gap from it.
Linien zellenlinien(Zeichenkontext& k, const Zellentexte& z, int i, bool nebeneinander, int y1, int rand,
                    bool mit_leer = true)
{
    const int unten = z.unten < y1 ? k.linienrand(Zeichenkontext::pen_punktiert) : rand;
    if (!nebeneinander) return {rand, i == 0 ? rand : 0, rand, i == 1 ? unten : 0};
    const Rect& b = z.boxen[0];
    const Rect strich = k.dc().textInk({b.l, b.t, 2 * b.r - b.l, b.b}, "-", Align::Center);
    const int halb = strich.r > strich.l ? std::max(strich.r - b.r, b.r - strich.l) + Zeichenkontext::TINTENSPIEL +
                                               (mit_leer ? k.dc().textExtent(" ").cx : 0)
                                         : 0;
    return i == 0 ? Linien{rand, rand, halb, unten} : Linien{halb, rand, rand, unten};
}

// The names' boxes of a cell above z.unten: one above the other, or side
// by side.
void namensboxen(Zellentexte& z, bool nebeneinander, int x0, int y0, int x1)
{
    if (nebeneinander) {
        const int mitte = (x0 + x1) / 2;
        z.boxen[0] = {x0, y0, mitte, z.unten};
        z.boxen[1] = {mitte, y0, x1, z.unten};
    } else {
        const int mitte = (y0 + z.unten) / 2;
        z.boxen[0] = {x0, y0, x1, mitte};
        z.boxen[1] = {x0, mitte, x1, z.unten};
    }
}

Zellentexte zellentexte(const Turnier& t, int runde, const RuEint& zelle, const Druckparameter& dp,
                        bool nebeneinander, int x0, int y0, int x1, int y1, const Positionstabelle& positionen)
{
    Zellentexte z;
    z.unten = y1;
    if (dp.DP_SR_anzeigen != 0 && zelle.R_I_SR >= 0)
        z.unten = y0 + (nebeneinander ? skaliere(y1 - y0, 4, 7) : skaliere(y1 - y0, 130, 180));
    for (int i = 0; i < 2; ++i) z.namen[i] = zellenname(t, runde, positionen, zelle.RTI[static_cast<std::size_t>(i)]);
    namensboxen(z, nebeneinander, x0, y0, x1);
    return z;
}

// A cell whose referee strip is too low for the referee's name even in the
// smallest size, clear of the dotted line and by the gap of the names from
// the cell's frame, as across many slots in the small font: the strip takes
// the room the name needs from the names above it, where their lines, in
// the font namen, keep clear of each other and of the lines around them as
// before. Any other cell stays as it is.
Zellentexte streifen_mit_raum(Zeichenkontext& k, const Zellentexte& z, const std::string& schiedsrichter,
                              const Font* namen, bool nebeneinander, int x0, int y0, int x1, int y1)
{
    Surface& dc = k.dc();
    constexpr int spiel = Zeichenkontext::TINTENSPIEL;
    const int punktiert = k.linienrand(Zeichenkontext::pen_punktiert);
    const int raum = y1 - z.unten - punktiert - k.listenrand() + 2 * spiel;
    int fehlt;
    {
        // A strip that holds the line's own rectangle holds its ink: only
        // the few lower strips are worth outlining the name for. The line
        // in the strip's largest size, as the strip measures it first, holds
        // the smaller ones.
        FontWahl wahl(dc, k.get_font(1, 0, 0));
        if (dc.textExtent(schiedsrichter).cy <= raum) return z;
    }
    {
        FontWahl wahl(dc, k.get_font_sizemini());
        if (dc.textExtent(schiedsrichter).cy <= raum) return z;
        fehlt = dc.textInk({x0, z.unten, x1, y1}, schiedsrichter, Align::Center).hoehe() - raum;
    }
    if (fehlt <= 0) return z;
    Zellentexte neu = z;
    neu.unten -= fehlt;
    namensboxen(neu, nebeneinander, x0, y0, x1);
    const int rahmen = k.linienrand(k.get_rahmenstift());
    const int oben = y0 + k.listenrand() - spiel;
    const int unten = neu.unten - punktiert + spiel;
    FontWahl wahl(dc, namen);
    Rect tinten[2];
    for (int i = 0; i < 2; ++i) {
        const Rect& box = neu.boxen[i];
        const Rect b = ueber_der_linie(k, box, neu.namen[i], Align::Center,
                                       zellenlinien(k, neu, i, nebeneinander, y1, rahmen, false));
        tinten[i] = dc.textInk(b, neu.namen[i], Align::Center);
        if (tinten[i].b <= tinten[i].t) continue;
        const bool ganz_oben = nebeneinander || i == 0;
        const bool ganz_unten = nebeneinander || i == 1;
        if ((ganz_oben && tinten[i].t < oben) || (ganz_unten && tinten[i].b > unten)) return z;
    }
    if (!nebeneinander && tinten[0].b > tinten[0].t && tinten[1].b > tinten[1].t && tinten[0].b >= tinten[1].t)
        return z;
    return neu;
}

// The teams of a standard schedule's page in their cells: the cell font
// where each name's ink stays within its box by the rule's few units, else
// the largest smaller size where every one does, down to the small size, in
// which a name too short for the text rule is shortened before it is drawn.
// Null for the cell font. Many courts across a quarter page leave a cell
// too narrow for even a short name in the cell font, which the rule draws
// as it is.
const Font* zellen_font(Zeichenkontext& k, const Turnier& t, const printinfo& item, const Druckparameter& dp,
                        bool nebeneinander, const std::function<Rect(int, int)>& zelle_von,
                        const Positionstabelle& positionen)
{
    const Runde* rd = t.get_runde(item.Runde);
    if (!rd) return nullptr;
    struct Zellenname {
        Zellentexte z;
        int i;
        int y1;
    };
    std::vector<Zellenname> texte;
    for (int feld = item.feld_von; feld <= item.feld_bis; ++feld)
        for (int termin = item.esp; termin <= item.lsp; ++termin) {
            const RuEint* zelle = rd->get_rueint(termin, feld);
            if (!zelle || !zelle->is_spiel()) continue;
            const Rect r = zelle_von(feld, termin);
            const Zellentexte z = zellentexte(t, item.Runde, *zelle, dp, nebeneinander, r.l, r.t, r.r, r.b, positionen);
            for (int i = 0; i < 2; ++i) texte.push_back({z, i, r.b});
        }
    const int rahmen = k.linienrand(k.get_rahmenstift());
    return zellenschrift(k, [&] {
        return std::all_of(texte.begin(), texte.end(), [&](const Zellenname& x) {
            return k.passt(x.z.boxen[x.i], x.z.namen[x.i], Align::Center,
                           zellenlinien(k, x.z, x.i, nebeneinander, x.y1, rahmen));
        });
    });
}

} // namespace

void druck_spielplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                     const Druckparameter& dp, const Rect& rect)
{
    Surface& dc = k.dc();
    const int runde = item.Runde;
    const std::string titel = seitentitel(t, runde);
    Rect kopf;
    Rect inhalt;
    k.seitenkopf_layout(rect, kopf, inhalt);

    if (item.teil >= 0 && item.teile > 1)
        titel_und_band(k, kopf, titel, teilband(t, item));
    else if (item.teile > 1)
        k.draw_ueberschrift(kopf, titel.c_str(), 0);
    else
        k.draw_seitenkopf(kopf, titel.c_str());

    const Runde* rd = t.get_runde(runde);
    const int felder = item.feld_bis - item.feld_von + 1;
    const int zeilen = item.lsp - item.esp + 1;
    if (!rd || felder <= 0 || zeilen <= 0) return;

    // The header row is as high as the title box.
    const int kopfzeile_unten = kopf.b + kopf.hoehe();
    const Rect raster{inhalt.l, kopfzeile_unten, inhalt.r, inhalt.b};
    const bool einzeilig = nebeneinander(t, k, runde, felder);
    const auto positionen = std::make_unique<Positionstabelle>(rd);
    const auto zeile_oben = [&](int l) { return raster.t + skaliere(raster.hoehe(), l, zeilen); };

    int links = raster.l;
    if (dp.DP_Zeit_anzeigen != 0) {
        std::vector<std::string> zeiten;
        for (int i = 0; i < zeilen; ++i)
            zeiten.push_back(t.is_double_out() ? t.get_ko_zeit_text(item.esp + i)
                                               : t.get_termin_text(runde, item.esp + i));
        const Zeitspalte spalte = zeitspalte(k, skaliere(inhalt.breite(), 5, k.is_querformat() ? 57 : 63), zeiten);
        links = raster.l + spalte.breite;
        {
            FontWahl font(dc, k.get_font(spalte.zeiten, 0, 0));
            for (int i = 0; i < zeilen; ++i)
                k.draw_text_mitte(raster.l, zeile_oben(i), links, zeile_oben(i + 1),
                                  zeiten[static_cast<std::size_t>(i)].c_str());
        }
        FontWahl font(dc, k.get_font(spalte.kopf, 0, 0));
        k.draw_text_id_mitte(raster.l, inhalt.t, links, kopfzeile_unten, txt::ZEIT);
    }

    const int breite = raster.r - links;
    const auto spalte_links = [&](int j) { return links + skaliere(breite, j, felder); };
    // Court names too wide for the narrowest column take a smaller size
    // rather than be cut into something else.
    std::vector<std::string> feldnamen;
    int schmalste = breite;
    for (int j = 0; j < felder; ++j) {
        feldnamen.push_back(t.get_feldname(item.feld_von + j));
        schmalste = std::min(schmalste, spalte_links(j + 1) - spalte_links(j));
    }
    const Zeichenkontext::Spaltenmass feldmass = k.spaltenmass(2, 0, 0, schmalste, feldnamen);
    const int feldklasse = feldmass.klasse;
    // Many narrow courts: court names that the smallest class would cut, or
    // in a pair tournament shorten without their numbers, take the small
    // size, and are shortened there, keeping their numbers, where that too
    // is too wide.
    const Linien kopflinien = k.rundum(k.get_rahmenstift());
    const auto feldkopf = [&](int j) { return Rect{spalte_links(j), inhalt.t, spalte_links(j + 1), kopfzeile_unten}; };
    const auto koepfe_passen = [&] {
        for (int j = 0; j < felder; ++j) {
            const std::string& n = feldnamen[static_cast<std::size_t>(j)];
            if (!k.passt(feldkopf(j), n, Align::Center, kopflinien) ||
                (t.is_kotb() && !k.regel_behaelt_zahlen(n, feldkopf(j).breite())))
                return false;
        }
        return true;
    };
    const Font* feld_klein = nullptr;
    {
        FontWahl wahl(dc, k.get_font(feldklasse, 0, 0));
        if (!koepfe_passen())
            feld_klein = k.erste_passende({k.get_font(feldklasse, 0, 0), k.get_font_sizesmall()}, koepfe_passen);
    }
    // Likewise the names in the cells, which are never cut at the column's
    // lines.
    const Font* vorher = k.font_planzelle;
    const auto zelle_von = [&](int feld, int termin) {
        const int j = feld - item.feld_von;
        const int l = termin - item.esp;
        return Rect{spalte_links(j), zeile_oben(l), spalte_links(j + 1), zeile_oben(l + 1)};
    };
    if (t.is_kotb())
        k.font_planzelle = paarzellen_font(k, t, item, dp, zelle_von, schmalste);
    else if (t.is_double_out())
        k.font_planzelle = nullptr;
    else
        k.font_planzelle = zellen_font(k, t, item, dp, einzeilig, zelle_von, *positionen);
    {
        FontWahl font(dc, k.get_font(2, 0, 0));
        for (int j = 0; j < felder; ++j) {
            const int feld = item.feld_von + j;
            {
                FontWahl kleiner(dc, feld_klein ? feld_klein : feldklasse < 2 ? k.get_font(feldklasse, 0, 0) : nullptr);
                const Rect box = feldkopf(j);
                k.draw_text_mitte_rect(
                    box, k.eingepasst(box, feldnamen[static_cast<std::size_t>(j)], Align::Center, kopflinien).c_str());
            }
            for (int l = 0; l < zeilen; ++l)
                draw_planzelle(k, t, runde, feld, item.esp + l, dp, einzeilig, item, spalte_links(j), zeile_oben(l),
                               spalte_links(j + 1), zeile_oben(l + 1), positionen.get());
        }
    }
    k.font_planzelle = vorher;

    StiftWahl stift(dc, k.get_rahmenstift());
    if (dp.DP_Zeit_anzeigen != 0) {
        k.draw_linie(links, inhalt.t, links, kopfzeile_unten);
        k.draw_linie(raster.l, raster.t, raster.l, raster.b);
        k.draw_linie(raster.l, raster.t, links, raster.t);
        k.draw_linie(raster.l, raster.b, links, raster.b);
    }
    k.draw_linie(inhalt.l, inhalt.t, inhalt.l, kopfzeile_unten);
    k.draw_linie(inhalt.l, inhalt.t, inhalt.r, inhalt.t);
    k.draw_linie(inhalt.r, inhalt.t, inhalt.r, kopfzeile_unten);
    for (int l = 0; l <= zeilen; ++l) k.draw_linie(raster.l, zeile_oben(l), raster.r, zeile_oben(l));
    for (int j = 0; j <= felder; ++j) k.draw_linie(spalte_links(j), inhalt.t, spalte_links(j), raster.b);
}

void draw_planzelle(Zeichenkontext& k, const Turnier& t, int runde, int feld, int termin, const Druckparameter& dp,
                    bool nebeneinander, const printinfo& item, int x0, int y0, int x1, int y1,
                    const Positionstabelle* positionen)
{
    Surface& dc = k.dc();
    if (t.is_double_out()) {
        const Spielinfo* si = t.get_ko_spiel_zu_zeit(feld, termin);
        if (si) draw_spielkasten(k, t, {x0, y0, x1, y1}, static_cast<int>(si - t.spielinfos.data()));
        return;
    }
    const Runde* rd = t.get_runde(runde);
    const RuEint* zelle = rd ? rd->get_rueint(termin, feld) : nullptr;
    if (!zelle) return;

    bool streichen = !zelle->is_spiel();
    if (t.is_kotb()) {
        streichen = zelle->is_leer() && !t.is_runde_noch_nicht_bekannt(runde);
        if (!streichen) {
            draw_planzelle_paar(k, t, runde, feld, termin, dp, nebeneinander, item, x0, y0, x1, y1);
            return;
        }
    }
    if (streichen) {
        StiftWahl stift(dc, k.get_rahmenstift());
        k.draw_linie(x0, y0, x1, y1);
        k.draw_linie(x1, y0, x0, y1);
        return;
    }

    std::unique_ptr<Positionstabelle> eigene;
    if (!positionen) {
        eigene = std::make_unique<Positionstabelle>(rd);
        positionen = eigene.get();
    }
    Zellentexte z = zellentexte(t, runde, *zelle, dp, nebeneinander, x0, y0, x1, y1, *positionen);
    const Font* klein = k.font_planzelle;
    const Font* namen = klein ? klein : k.get_font_zelle();
    if (z.unten < y1) {
        const std::string schiedsrichter = zellenname(t, runde, *positionen, zelle->R_I_SR);
        z = streifen_mit_raum(k, z, schiedsrichter, namen, nebeneinander, x0, y0, x1, y1);
        schiedsrichterstreifen(k, schiedsrichter, x0, z.unten, x1, y1, 12);
    }

    FontWahl font(dc, namen);
    if (nebeneinander) k.draw_text_mitte(x0, y0, x1, z.unten, "-");
    const int rahmen = k.linienrand(k.get_rahmenstift());
    for (int i = 0; i < 2; ++i)
        zellenname_zeichnen(k, z.namen[i], z.boxen[i], zellenlinien(k, z, i, nebeneinander, y1, rahmen, false),
                            zellenlinien(k, z, i, nebeneinander, y1, k.listenrand(), false),
                            nebeneinander && i == 1, nebeneinander && i == 0);
}

void draw_planzelle_paar(Zeichenkontext& k, const Turnier& t, int runde, int feld, int termin,
                         const Druckparameter& dp, bool, const printinfo&, int x0, int y0, int x1, int y1)
{
    Surface& dc = k.dc();
    if (t.is_runde_noch_nicht_bekannt(runde)) {
        FontWahl font(dc, k.get_font_zelle());
        k.draw_text_id_mitte(x0, y0, x1, y1, txt::NOCH_NICHT_BEKANNT);
        return;
    }
    const Runde* rd = t.get_runde(runde);
    const RuEint* zelle = rd ? rd->get_rueint(termin, feld) : nullptr;
    if (!zelle || zelle->is_platzhalter()) return;

    if (const std::optional<int> yb = schiedsrichter_oben(t, *zelle, dp, y0, y1))
        // A pair tournament's referee is a person, named directly.
        schiedsrichterstreifen(k, teamname(t, zelle->R_I_SR), x0, *yb, x1, y1, 13);
    const Font* klein = k.font_planzelle;
    FontWahl font(dc, klein ? klein : k.get_font_zelle());
    for (const Personenzeile& p : personenzeilen(k, t, *zelle, dp, x0, y0, x1, y1))
        zellenname_zeichnen(k, p.name, p.box, p.linien, p.frei);
}
