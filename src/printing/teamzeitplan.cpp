// The time plan of one team in one round: a row for every time slot, with
// its game (home or away) or its referee duty.
#include "model/druckparameter.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/tagesdrucke.h"
#include "printing/kurzformen.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

enum class Dienst { Keiner, Schiedsgericht, Auswaerts, Heim };

struct Zeile {
    Dienst dienst = Dienst::Keiner;
    int feld = -1;
    int gegner = -1;  // the other team's value in the cell
};

// Team values of the round's cells as teams and names: in the standard kind
// they are running positions, resolved once for the whole round; the other
// kinds hold team indexes.
class Zellenwerte {
public:
    Zellenwerte(const Turnier& t, int runde)
        : t_(t), runde_(runde), positionen_(t.is_standardturnier()
                                                ? std::make_unique<Positionstabelle>(&t.runden[static_cast<std::size_t>(runde)])
                                                : nullptr)
    {
    }

    int team(int wert) const
    {
        if (wert < 0) return -1;
        if (!positionen_) return wert < MAX_TEAMS ? wert : -1;
        int gruppe = -1;
        int platz = 0;
        if (!positionen_->platz_von(wert, gruppe, platz)) return -1;
        const int team = t_.runden[static_cast<std::size_t>(runde_)].Gruppen[static_cast<std::size_t>(gruppe)]
                             .Teamindex[static_cast<std::size_t>(platz)];
        return team >= 0 && team < MAX_TEAMS ? team : -1;
    }

    // The team's name, or while its place is still open where it comes from.
    std::string name(int wert) const
    {
        if (positionen_) {
            int gruppe = -1;
            int platz = 0;
            if (!positionen_->platz_von(wert, gruppe, platz)) return {};
            return t_.get_teamname_gruppenplatz(runde_, gruppe, platz);
        }
        const int team = this->team(wert);
        return team >= 0 ? std::string(t_.teams[static_cast<std::size_t>(team)].get_name()) : std::string();
    }

private:
    const Turnier& t_;
    int runde_;
    std::unique_ptr<Positionstabelle> positionen_;
};

// The team's duty in the slot: a game as first team before one as second
// team before refereeing, each on the first court where it stands.
Zeile dienst_im_termin(const Turnier& t, const Runde& rd, const Zellenwerte& werte, int termin, int team)
{
    Zeile zeile;
    const bool sr_anzeigen = t.get_sr_anzeigen();
    const int felder = t.anz_felder();
    const auto nehmen = [&](Dienst d, int feld, int gegner) {
        if (d > zeile.dienst) zeile = {d, feld, gegner};
    };
    for (int f = 0; f < felder; ++f) {
        const RuEint& zelle = rd.Spiele[static_cast<std::size_t>(termin)][static_cast<std::size_t>(f)];
        if (!zelle.is_spiel()) continue;
        if (werte.team(zelle.RTI[0]) == team)
            nehmen(Dienst::Heim, f, zelle.RTI[1]);
        else if (werte.team(zelle.RTI[1]) == team)
            nehmen(Dienst::Auswaerts, f, zelle.RTI[0]);
        else if (sr_anzeigen && zelle.R_I_SR >= 0 && werte.team(zelle.R_I_SR) == team)
            nehmen(Dienst::Schiedsgericht, f, -1);
    }
    return zeile;
}

} // namespace

bool titel_nennt_andere(Zeichenkontext& k, const std::string& text, const std::string& name, int breite)
{
    bool wenige = false;
    const std::string zeile = k.regel_text(text, breite, wenige);
    if (zeile.find(name) != std::string::npos) return false;
    const std::string vorn = text.substr(0, text.size() - name.size());
    for (const std::string& anderer : k.teamnamen())
        if (anderer != name && steht_fuer(zeile, vorn + anderer)) return true;
    return false;
}

void titelname_zeichnen(Zeichenkontext& k, const Rect& titel, const std::string& davor, const std::string& name)
{
    Zeichenkontext::Namensfeld feld;
    feld.box = titel;
    // Down to the plans' own size before a shortening.
    feld.groessen = {k.get_ueberschrift_font(), k.get_font(1, 0, 0)};
    feld.davor = davor;
    k.name_zeichnen(name, feld);
}

void druck_teamzeitplan(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                        const Druckparameter& dp, const Rect& rect)
{
    if (t.is_double_out()) return;
    const int runde = item.Runde;
    const int team = item.team;
    if (!t.runde_gueltig(runde)) return;
    if (team < 0 || team >= MAX_TEAMS) return;

    Rect titel, inhalt;
    k.seitenkopf_layout(rect, titel, inhalt);
    const std::string name(t.teams[static_cast<std::size_t>(team)].get_name());
    const std::string vor_dem_namen =
        lade_text(txt::RUNDE) + " " + std::to_string(runde + 1) + " / " + lade_text(txt::TERMINE) + " ";
    const std::string eigenes = vor_dem_namen + name;
    std::string text = t.get_titel() + " / " + eigenes;
    Surface& dc = k.dc();
    bool nur_eigenes = false;
    {
        // On a narrow plan, shortened in its middle the title would lose
        // the round's number: the tournament's title gives way to it, and
        // where even "..." leaves no room, the tournament's title is left
        // out. So it is where no more than two characters of its start would
        // be left: such a stub reads as nothing, and a digit of its end, such
        // as the last of a year, as a number of the plan.
        FontWahl kopf(dc, k.get_ueberschrift_font());
        const int platz = titel.breite();
        if (!k.regel_behaelt_zahlen(text, platz)) {
            text = k.wort_kuerzen(
                t.get_titel(), platz, [&](const std::string& w) { return w + " / " + eigenes; }, 3);
            nur_eigenes = dc.textExtent(text).cx - platz > 5;
        }
        // Where the text rule cuts into the name so that the title could be
        // another team's, the tournament's title gives way to the name.
        nur_eigenes = nur_eigenes || titel_nennt_andere(k, text, name, platz);
    }
    if (nur_eigenes)
        titelname_zeichnen(k, titel, vor_dem_namen, name);
    else
        k.draw_seitenkopf(titel, text.c_str());

    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const Zellenwerte werte(t, runde);
    // A plan of more slots than its share of the page holds comes in parts,
    // each a run of slots; an item without a run shows every slot.
    const int termine = rd.anz_termine();
    int erster = 0;
    int letzter = termine - 1;
    if (item.esp >= 0 && item.lsp >= item.esp) {
        erster = std::min(item.esp, termine);
        letzter = std::min(item.lsp, termine - 1);
    }
    const int zeilen = std::max(letzter - erster + 1, 0);

    FontWahl font(dc, k.get_font(1, 0, 0));
    StiftWahl stift(dc, Zeichenkontext::pen_duenn);

    const int h = (inhalt.b - inhalt.t - 5) / (zeilen + 2);
    inhalt.t += 5;
    k.draw_rahmen(inhalt.l, inhalt.t, inhalt.r, inhalt.b);

    const int W = inhalt.breite();
    const int zeit_links = inhalt.l + skaliere(W, 1, 50);
    const int feld_links = inhalt.l + skaliere(W, 9, 60) - 1;
    const int dienst_links = inhalt.l + skaliere(W, 16, 50) - 1;
    const int rechts = inhalt.r - 1;

    const std::string heim = lade_text(txt::HEIMSPIEL);
    const std::string auswaerts = lade_text(txt::AUSWAERTSSPIEL);
    const std::string schiedsgericht = lade_text(txt::SCHIEDSGERICHT);
    // Each text in a font its box is wide enough for, as estimated; where
    // many slots make rows lower than that font's ink, the largest smaller
    // size it fits, down to the two small print sizes.
    const auto schreiben = [&](const Rect& box, const std::string& text) {
        const Font* passend = k.get_passenden_font(1, 0, 0, &box, text.c_str(), nullptr);
        FontWahl wahl(dc, k.erste_passende({passend, k.get_font_sizesmall(), k.get_font_sizemini()},
                                           [&] { return k.passt(box, text, Align::Left); }));
        k.draw_text(box.l, box.t, box.r, box.b, text.c_str(), 0);
    };
    // The other team of a game, whole or shortened so that it names that
    // team only, before its mark of a home or an away game.
    const auto gegner_schreiben = [&](const Rect& box, const std::string& name, const std::string& art) {
        Zeichenkontext::Namensfeld feld;
        feld.box = box;
        feld.align = Align::Left;
        feld.groessen = {k.get_passenden_font(1, 0, 0, &box, (name + " " + art).c_str(), nullptr),
                         k.get_font_sizesmall(), k.get_font_sizemini()};
        feld.danach = " " + art;
        k.name_zeichnen(name, feld);
    };
    int y = inhalt.t + h;
    for (int termin = erster; termin <= letzter; ++termin, y += h) {
        const int y1 = y + h - 1;
        // The columns of a narrow plan, such as a quarter of a landscape
        // page, are narrower than a time or a court in the plan's font:
        // they take a font they fit in rather than lose their last digit.
        if (dp.DP_Zeit_anzeigen != 0) schreiben({zeit_links, y, feld_links, y1}, t.get_termin_text(runde, termin));
        const Zeile zeile = dienst_im_termin(t, rd, werte, termin, team);
        if (zeile.dienst == Dienst::Keiner) continue;
        schreiben({feld_links, y, dienst_links, y1}, t.get_feldname(zeile.feld));
        if (zeile.dienst == Dienst::Schiedsgericht)
            schreiben({dienst_links, y, rechts, y1}, schiedsgericht);
        else
            gegner_schreiben({dienst_links, y, rechts, y1}, werte.name(zeile.gegner),
                             zeile.dienst == Dienst::Heim ? heim : auswaerts);
    }
}
