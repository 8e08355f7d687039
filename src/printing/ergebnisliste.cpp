#include "printing/ergebnisliste.h"

#include "model/druckparameter.h"
#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/rueint.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/gruppenergebnisse.h"
#include "printing/listenzeilen.h"
#include "printing/seitentexte.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int MAX_LISTE = 10000;
constexpr int LEERE_NACH_LISTE = 20;
constexpr int MAX_SPALTEN = 4;

// The round's games as one list, kept between paints: it is about 880 KB,
// too much for a frame and too much to make on every repaint. Entries after
// the last game are empty, so rows past the end stay blank.
const RuEint* spielliste(const Turnier& t, int runde, int bis)
{
    static thread_local std::vector<RuEint> liste(MAX_LISTE);
    int anzahl = 0;
    const Runde* rd = t.get_runde(runde);
    if (rd) rd->get_spielliste(&t, runde, liste.data(), MAX_LISTE, &anzahl);
    const int ende = std::min(std::max(anzahl + LEERE_NACH_LISTE, bis + 1), MAX_LISTE);
    for (int i = std::max(anzahl, 0); i < ende; ++i) liste[static_cast<std::size_t>(i)].init();
    return liste.data();
}

// The width the result column needs, measured on a copy of the list's first
// game with a two-digit score in every set the round allows, so that the
// layout does not depend on the results entered so far. Never drawn from
// the engine's random numbers: a repaint must not move them.
RuEint musterspiel(const Turnier& t, int runde, const RuEint& erstes)
{
    RuEint kopie = erstes;
    const int saetze = std::min(t.get_max_saetze(runde), ANZ_SAETZE);
    for (int s = 0; s < saetze; ++s) {
        kopie.SatzH[static_cast<std::size_t>(s)] = 25;
        kopie.SatzV[static_cast<std::size_t>(s)] = 25;
    }
    return kopie;
}

int spaltenzahl(const Zeichenkontext& k, const Turnier& t, const Rect& rect, const printinfo& item, int n)
{
    if (t.is_double_out()) return 1;
    if (!k.printing()) return n < 18 ? 1 : 2;
    const int viertel = item.viertel_bis - item.viertel_von + 1;
    const bool quer = rect.breite() > rect.hoehe();
    if (!quer || viertel <= 2) return t.get_spalten_ergebnisliste(item.Runde);
    int spalten = n < 15 ? 1 : 2;
    if (t.get_max_saetze(item.Runde) < 3 && ((n >= 40 && item.Runde == 0) || n >= 61)) spalten = 3;
    return spalten;
}

// One layout for the columns of a whole list: the one its most crowded
// column takes, asked again of the columns before it until none needs a
// smaller one; then each column is drawn so without asking again. A single
// column lays itself out as it is drawn.
template <typename Spalte, typename Legen>
Ergebniszeilensatz einheitlich(const std::vector<Spalte>& spalten, const Legen& legen)
{
    Ergebniszeilensatz satz;
    if (spalten.size() <= 1) return satz;
    std::size_t seit_der_letzten_aenderung = 0;
    for (std::size_t i = 0; seit_der_letzten_aenderung < spalten.size() && i < 4 * spalten.size(); ++i) {
        const Ergebniszeilensatz neu = legen(spalten[i % spalten.size()], satz, true);
        seit_der_letzten_aenderung = neu == satz ? seit_der_letzten_aenderung + 1 : 1;
        satz = neu;
    }
    satz.fest = seit_der_letzten_aenderung >= spalten.size();
    return satz;
}

// einheitlich, settled once a print job for a list whose columns the key
// names: the tournament does not change while it prints. A view, drawn
// anew as results come in, settles it each time.
template <typename Spalte, typename Legen>
Ergebniszeilensatz einheitlich_gemerkt(Zeichenkontext& k, const std::string& schluessel,
                                       const std::vector<Spalte>& spalten, const Legen& legen)
{
    if (!k.printing() || spalten.size() <= 1) return einheitlich(spalten, legen);
    auto& gemerkt = k.listenlayouts();
    if (const auto it = gemerkt.find(schluessel); it != gemerkt.end())
        return {it->second[0], it->second[1], it->second[2] != 0};
    const Ergebniszeilensatz satz = einheitlich(spalten, legen);
    gemerkt.emplace(schluessel, std::array<int, 3>{satz.klasse, satz.abruecken, satz.fest ? 1 : 0});
    return satz;
}

// What tells a list's layout apart: the tournament, the area, the size
// class and each part's games, in the order of their games, so that every
// page of the list, which names its own part first, finds the same.
std::string listenschluessel(const Zeichenkontext& k, const Turnier& t, char art, const Rect& r,
                             std::vector<const printinfo*> teile)
{
    std::sort(teile.begin(), teile.end(), [](const printinfo* a, const printinfo* b) {
        return std::tie(a->Runde, a->esp, a->lsp, a->viertel_von, a->viertel_bis) <
               std::tie(b->Runde, b->esp, b->lsp, b->viertel_von, b->viertel_bis);
    });
    std::string s(1, art);
    s += std::to_string(reinterpret_cast<std::uintptr_t>(&t)) + '|' + std::to_string(r.l) + ',' +
         std::to_string(r.t) + ',' + std::to_string(r.r) + ',' + std::to_string(r.b) + '|' +
         std::to_string(k.fontklasse_ergebnis);
    for (const printinfo* p : teile)
        s += '|' + std::to_string(p->Runde) + ':' + std::to_string(p->esp) + '-' + std::to_string(p->lsp) + '/' +
             std::to_string(p->viertel_von) + '-' + std::to_string(p->viertel_bis);
    return s;
}

} // namespace

int ergebnisspalten_verteilen(int n, int spalten, int* erste, int* letzte)
{
    spalten = std::clamp(spalten, 1, MAX_SPALTEN);
    for (int i = 0; i < spalten; ++i) {
        letzte[i] = skaliere(n, i + 1, spalten) - 1;
        erste[i] = i == 0 ? 0 : letzte[i - 1] + 1;
    }
    // From the right, pair by pair: a column longer than its left neighbour
    // hands that neighbour one game.
    for (int i = spalten - 1; i > 0; --i)
        if (letzte[i] - erste[i] > letzte[i - 1] - erste[i - 1]) {
            ++erste[i];
            ++letzte[i - 1];
        }
    int zeilen = 0;
    for (int i = 0; i < spalten; ++i) zeilen = std::max(zeilen, letzte[i] - erste[i] + 1);
    return zeilen;
}

void druck_ergebnisliste(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste& liste,
                         const Druckparameter& dp, const Rect& rect)
{
    const int runde = item.Runde;
    // The double-out's title names no round.
    const std::string titel = t.is_double_out() ? t.get_titel() + " / " + lade_text(txt::ERGEBNISSE)
                                                : titel_mit_runde(t, txt::ERGEBNISSE, runde);
    Rect kopf;
    Rect inhalt;
    k.seitenkopf_layout(rect, kopf, inhalt);
    k.draw_seitenkopf(kopf, titel.c_str());

    if (dp.DP_Small_Font != 0) {
        k.fontklasse_ergebnis = 0;
    } else {
        const Runde* rd = t.get_runde(runde);
        const int g = rd ? rd->get_anz_spiele(t) : 0;
        const int viertel = item.viertel_bis - item.viertel_von + 1;
        const int grenze = viertel >= 3 ? 20 : 10;
        const bool gross = k.printing() ? g <= grenze : g < grenze;
        k.fontklasse_ergebnis = gross ? 2 : 1;
    }
    FontWahl font(k.dc(), k.get_font(k.fontklasse_ergebnis, 0, 0));
    draw_ergebnisliste(k, t, inhalt, dp, item, &liste);
}

void draw_ergebnisliste(Zeichenkontext& k, const Turnier& t, const Rect& rect, const Druckparameter& dp,
                        const printinfo& item, const printinfo_liste* liste)
{
    if (t.is_schweizer_system()) {
        draw_ergebnisliste_schweizer(k, t, rect, item);
        return;
    }
    if (t.is_kotb()) {
        draw_ergebnisliste_kotb(k, t, rect, dp, item, liste);
        return;
    }
    if (!t.is_double_out() && t.ergebnisse_nach_gruppen(item.Runde)) {
        // The painter gets a kind of its own; the caller's item stays as it is.
        printinfo gruppen = item;
        gruppen.dp = PI_GRUPPENERGEBNISSE;
        draw_gruppenergebnisse_bereich(k, t, rect, dp, gruppen);
        return;
    }

    if (item.lsp < item.esp) return;
    Rect r = rect;
    if (!k.printing()) r.r -= 10;
    // The parts of the printed list, this page's among them: they are laid
    // out alike, each a whole page, and differ in their games only.
    std::vector<const printinfo*> teile = teile_der_liste(liste, item);
    std::erase_if(teile, [](const printinfo* p) { return p->lsp < p->esp; });
    int bis = item.lsp;
    for (const printinfo* p : teile) bis = std::max(bis, p->lsp);
    const RuEint* spiele = spielliste(t, item.Runde, bis);
    // The columns of each part: their edges, their first and last games
    // and the rows of the part's longest column.
    struct Spalte {
        const printinfo* teil;
        int links;
        int rechts;
        int erstes;
        int letztes;
        int zeilen;
    };
    std::vector<int> anzahlen;
    for (const printinfo* p : teile) anzahlen.push_back(spaltenzahl(k, t, rect, *p, p->lsp - p->esp + 1));
    const auto spalten_von = [&](const std::vector<int>& anzahl) {
        std::vector<Spalte> spalten;
        for (std::size_t j = 0; j < teile.size(); ++j) {
            const printinfo* p = teile[j];
            const int n = p->lsp - p->esp + 1;
            int erste[MAX_SPALTEN];
            int letzte[MAX_SPALTEN];
            const int zeilen = ergebnisspalten_verteilen(n, anzahl[j], erste, letzte);
            for (int i = 0; i < std::clamp(anzahl[j], 1, MAX_SPALTEN); ++i)
                spalten.push_back({p, r.l + skaliere(r.breite(), i, anzahl[j]),
                                   r.l + skaliere(r.breite(), i + 1, anzahl[j]), erste[i] + p->esp,
                                   letzte[i] + p->esp, zeilen});
        }
        return spalten;
    };
    Namensspeicher namen;
    const auto spalte_legen = [&](const Spalte& s, Ergebniszeilensatz satz, bool nur_waehlen) {
        return draw_ergebniszeilen(k, t, r, s.links, s.rechts, spiele, s.erstes, s.letztes, s.zeilen, s.teil->Runde,
                                   satz, nur_waehlen, &namen);
    };
    // The names of a part's rows that name no team alone.
    Namenspruefung pruefung;
    const auto mehrdeutige = [&](const std::vector<Spalte>& spalten, const Ergebniszeilensatz& satz,
                                 const printinfo* teil) {
        pruefung.mehrdeutig = 0;
        pruefung.gezaehlt.clear();
        for (const Spalte& s : spalten)
            if (s.teil == teil)
                draw_ergebniszeilen(k, t, r, s.links, s.rechts, spiele, s.erstes, s.letztes, s.zeilen, s.teil->Runde,
                                    satz, false, &namen, &pruefung);
        return pruefung.mehrdeutig;
    };
    // Three columns leave a name too little room where no shortening names
    // its team alone and even the whole room of its side of the row does
    // not hold it whole: such a part takes two columns, where its names
    // read apart better so. The list is laid out alike again.
    const auto weniger_spalten = [&](std::vector<Spalte>& spalten, Ergebniszeilensatz& satz) {
        for (std::size_t j = 0; j < teile.size(); ++j) {
            if (anzahlen[j] != 3) continue;
            const int drei = mehrdeutige(spalten, satz, teile[j]);
            if (drei == 0) continue;
            std::vector<int> weniger = anzahlen;
            weniger[j] = 2;
            std::vector<Spalte> zwei = spalten_von(weniger);
            const Ergebniszeilensatz neu = einheitlich(zwei, spalte_legen);
            if (mehrdeutige(zwei, neu, teile[j]) >= drei) continue;
            anzahlen = std::move(weniger);
            spalten = std::move(zwei);
            satz = neu;
        }
    };
    std::vector<Spalte> spalten;
    Ergebniszeilensatz satz;
    if (k.printing()) {
        // Settled once a print job: the tournament does not change while
        // it prints. The columns a part gives up are kept beside the layout.
        const std::string schluessel = listenschluessel(k, t, 'E', r, teile);
        auto& gemerkt = k.listenlayouts();
        if (const auto it = gemerkt.find(schluessel); it != gemerkt.end()) {
            satz = {it->second[0], it->second[1], it->second[2] != 0};
            for (std::size_t j = 0; j < teile.size(); ++j)
                if (const auto s = gemerkt.find(schluessel + '#' + std::to_string(teile[j]->esp)); s != gemerkt.end())
                    anzahlen[j] = s->second[0];
            spalten = spalten_von(anzahlen);
        } else {
            const std::vector<int> vorher = anzahlen;
            spalten = spalten_von(anzahlen);
            satz = einheitlich(spalten, spalte_legen);
            weniger_spalten(spalten, satz);
            gemerkt.emplace(schluessel, std::array<int, 3>{satz.klasse, satz.abruecken, satz.fest ? 1 : 0});
            for (std::size_t j = 0; j < teile.size(); ++j)
                if (anzahlen[j] != vorher[j])
                    gemerkt.emplace(schluessel + '#' + std::to_string(teile[j]->esp),
                                    std::array<int, 3>{anzahlen[j], 0, 0});
        }
    } else {
        spalten = spalten_von(anzahlen);
        satz = einheitlich(spalten, spalte_legen);
    }
    for (const Spalte& s : spalten)
        if (s.teil == &item) spalte_legen(s, satz, false);
}

void draw_ergebnisliste_schweizer(Zeichenkontext&, const Turnier&, const Rect&, const printinfo&) {}

void draw_ergebnisliste_kotb(Zeichenkontext& k, const Turnier& t, const Rect& rect, const Druckparameter&,
                             const printinfo& item, const printinfo_liste* liste)
{
    if (item.lsp < item.esp) return;
    Rect r = rect;
    if (!k.printing()) r.r -= 10;
    // Each part of the list one column of a page, laid out alike.
    std::vector<const printinfo*> teile = teile_der_liste(liste, item);
    std::erase_if(teile, [](const printinfo* p) { return p->lsp < p->esp; });
    int bis = item.lsp;
    for (const printinfo* p : teile) bis = std::max(bis, p->lsp);
    const RuEint* spiele = spielliste(t, item.Runde, bis);
    const auto teil_legen = [&](const printinfo* p, Ergebniszeilensatz satz, bool nur_waehlen) {
        return draw_kotb_saetze(k, t, r, r.l, r.r, spiele, p->esp, p->lsp, p->lsp - p->esp + 1, p->Runde, satz,
                                nur_waehlen);
    };
    teil_legen(&item, einheitlich_gemerkt(k, listenschluessel(k, t, 'K', r, teile), teile, teil_legen), false);
}

Ergebniszeilensatz draw_ergebniszeilen(Zeichenkontext& k, const Turnier& t, Rect rect, int links, int rechts,
                                       const RuEint* liste, int erstes, int letztes, int zeilen, int runde,
                                       Ergebniszeilensatz vorgabe, bool nur_waehlen, Namensspeicher* namen,
                                       Namenspruefung* pruefung)
{
    if (t.is_kotb()) return draw_kotb_saetze(k, t, rect, links, rechts, liste, erstes, letztes, zeilen, runde, vorgabe, nur_waehlen);
    if (zeilen <= 0 || !liste) return vorgabe;
    Surface& dc = k.dc();
    const bool ko = t.is_double_out();
    const int m = k.get_rand();
    const int rahmen_l = links + m;
    const int rahmen_r = rechts - m;
    const int text_l_ungeschoben = links + 2 * m;
    const int text_r = rechts - 2 * m;
    rect.t += m;
    rect.b -= m;
    int text_l = ko ? text_l_ungeschoben + static_cast<int>((rechts - links) * (k.printing() ? 0.11 : 0.08))
                    : text_l_ungeschoben;
    // Rows lower than their texts move off the frame by its pen's reach.
    int abruecken = vorgabe.abruecken;
    const auto zeile_oben = [&](int z) { return rect.t + abruecken + skaliere(rect.hoehe() - 2 * abruecken, z, zeilen); };

    std::string a;
    std::string b;
    std::string ergebnis;
    // The texts of the column's games, the round's positions resolved once.
    const Positionstabelle positionen(t.get_runde(runde));
    const auto texte_von = [&](const RuEint& zelle, std::string& x, std::string& y, std::string& e) {
        zelle.get_spieltexte(t, positionen, runde, x, y, e, 0);
    };
    texte_von(musterspiel(t, runde, liste[0]), a, b, ergebnis);
    const int fh = k.get_fonthoehe();
    const std::string spiel = lade_text(txt::SPIEL);
    // A printed double-out list in a narrow column: where the game's label
    // or a name would find no room beside the result, the rows take a
    // smaller size. Where even the smallest leaves none, the result column
    // takes the room of the results entered rather than of the most sets,
    // and the label its short form, "# 10:", as on screen.
    int klasse = vorgabe.klasse >= 0 ? std::min(vorgabe.klasse, k.fontklasse_ergebnis) : k.fontklasse_ergebnis;
    int rl = 0;
    int dcx = 0;
    bool kurzes_etikett = false;
    const auto etikett_text = [&](int nummer) {
        char text[300];
        if (k.printing() && !kurzes_etikett)
            std::snprintf(text, sizeof text, "%s %2d:", spiel.c_str(), nummer);
        else
            std::snprintf(text, sizeof text, "# %2d:", nummer);
        return std::string(text);
    };
    // The bracket's game a cell holds (-1: none), and the side its winner
    // plays on, whose name is drawn in bold (-1: none yet).
    const auto ko_spiel_von = [&](const RuEint& zelle, int& fett_seite) {
        fett_seite = -1;
        const int spiel = t.find_spielinfo(zelle.IndSptg, zelle.IndFeld);
        int sieger = -1;
        int verlierer = -1;
        if (spiel >= 0 && t.ko_sieger_verlierer(spiel, sieger, verlierer)) {
            if (zelle.RTI[0] == sieger)
                fett_seite = 0;
            else if (zelle.RTI[1] == sieger)
                fett_seite = 1;
        }
        return spiel;
    };
    // The widest names of either side of the bracket's games as drawn in a
    // size, the winner's in bold.
    const auto namensbreiten = [&](int groesse) {
        const Font* normal = k.get_font(groesse, 0, 0);
        const Font* fett_n = k.get_font(groesse, 0, 1);
        std::array<int, 2> breit{};
        for (int i = std::max(erstes, 0); i <= letztes && i < MAX_LISTE; ++i) {
            const RuEint& zelle = liste[i];
            if (!zelle.is_spiel()) continue;
            std::array<std::string, 2> namen;
            std::string e;
            texte_von(zelle, namen[0], namen[1], e);
            int fett_seite = -1;
            ko_spiel_von(zelle, fett_seite);
            for (int seite = 0; seite < 2; ++seite) {
                FontWahl f(dc, seite == fett_seite ? fett_n : normal);
                breit[static_cast<std::size_t>(seite)] =
                    std::max(breit[static_cast<std::size_t>(seite)], dc.textExtent(namen[static_cast<std::size_t>(seite)]).cx);
            }
        }
        return breit;
    };
    // Whether every text of the column fits its row in the selected font,
    // clear of the frame by a gap; rows laid out anew are as high as their
    // lines, which keeps them apart.
    const Rect umriss{rahmen_l, rect.t, rahmen_r, rect.b};
    const int linie = k.listenrand();
    const auto zeile_haelt = [&](const Rect& box, const std::string& text) {
        return k.passt(box, text, 0, im_rahmen(box, umriss, linie), Zeichenkontext::Richtung::Hoch);
    };
    const auto zeilen_halten = [&] {
        const int linienhoehe = dc.textExtent(ergebnis).cy;
        if (abruecken != 0 && linienhoehe > (rect.hoehe() - 2 * abruecken) / zeilen) return false;
        for (int i = std::max(erstes, 0); i <= letztes && i < MAX_LISTE; ++i) {
            const RuEint& zelle = liste[i];
            if (!zelle.is_spiel()) continue;
            const int z = i - erstes;
            const int oben = zeile_oben(z);
            const int unten = zeile_oben(z + 1);
            const Rect zeile{rl, oben, text_r, unten};
            if (zeile_haelt_linie(zeile, im_rahmen(zeile, umriss, linie), linienhoehe)) continue;
            std::string x;
            std::string y;
            std::string e;
            texte_von(zelle, x, y, e);
            if (!zeile_haelt({rl, oben, text_r, unten}, e) ||
                !zeile_haelt({text_l + fh, oben, static_cast<int>(dcx - 1.3 * fh), unten}, x) ||
                !zeile_haelt({static_cast<int>(dcx + 1.3 * fh), oben, static_cast<int>(rl - 1.2 * fh), unten}, y))
                return false;
        }
        return true;
    };
    for (;;) {
        FontWahl probe(dc, k.get_font(klasse, 0, 0));
        rl = text_r - dc.textExtent(ergebnis + "    ").cx - static_cast<int>(0.5 * fh);
        dcx = (text_l + rl) / 2;
        // Rows lower than their texts move off the frame, then take a
        // smaller size, down to the smallest class; where even that is too
        // large the planner gives the list more parts.
        if (!vorgabe.fest && !zeilen_halten() && (abruecken == 0 || klasse > 0)) {
            if (abruecken == 0)
                abruecken = k.get_rahmenstift_rand();
            else
                --klasse;
            continue;
        }
        if (!ko || !k.printing()) break;
        const int etikett = dc.textExtent(etikett_text(std::max(t.AnzSpielInfos, 1))).cx;
        const bool etikett_passt = etikett - (text_l - text_l_ungeschoben - 2) <= 5;
        bool namen_passen = static_cast<int>(dcx - 1.3 * fh) > text_l + fh &&
                            static_cast<int>(rl - 1.2 * fh) > static_cast<int>(dcx + 1.3 * fh);
        // A name wider than its room would be cut at the box's edge: it
        // takes a smaller size first.
        if (namen_passen && klasse > 0) {
            const std::array<int, 2> breit = namensbreiten(klasse);
            namen_passen = breit[0] - (static_cast<int>(dcx - 1.3 * fh) - (text_l + fh)) <= 5 &&
                           breit[1] - (static_cast<int>(rl - 1.2 * fh) - static_cast<int>(dcx + 1.3 * fh)) <= 5;
        }
        if (etikett_passt && namen_passen) break;
        if (klasse > 0) {
            --klasse;
            continue;
        }
        // The widest of the names and of the results entered.
        int breiteste_a = 0;
        int breiteste_b = 0;
        int breiteste = 0;
        for (int i = std::max(erstes, 0); i <= letztes && i < MAX_LISTE; ++i) {
            if (!liste[i].is_spiel()) continue;
            std::string x;
            std::string y;
            std::string e;
            texte_von(liste[i], x, y, e);
            breiteste_a = std::max(breiteste_a, dc.textExtent(x).cx);
            breiteste_b = std::max(breiteste_b, dc.textExtent(y).cx);
            breiteste = std::max(breiteste, dc.textExtent(e).cx);
        }
        rl = text_r - breiteste - static_cast<int>(0.5 * fh);
        // The label as printed where the names still fit beside it, else
        // its short form.
        const int text_l_vorher = text_l;
        for (const bool kurz : {false, true}) {
            kurzes_etikett = kurz;
            text_l = std::max(text_l_vorher,
                              text_l_ungeschoben + 2 + dc.textExtent(etikett_text(std::max(t.AnzSpielInfos, 1))).cx);
            dcx = (text_l + rl) / 2;
            if (breiteste_a - (static_cast<int>(dcx - 1.3 * fh) - (text_l + fh)) <= 5 &&
                breiteste_b - (static_cast<int>(rl - 1.2 * fh) - static_cast<int>(dcx + 1.3 * fh)) <= 5)
                break;
        }
        break;
    }
    if (nur_waehlen) return {klasse, abruecken};
    const Font* normal = k.get_font(klasse, 0, 0);
    FontWahl font(dc, normal);
    const Font* fett = k.get_font(klasse, 0, 1);
    Namensspeicher eigene;
    if (!namen) namen = &eigene;
    // Each name names its own team: a short name still too wide in the
    // smallest size, which the text rule would draw as it is, is shortened
    // too. Where none of its shortenings names it alone, it may take the
    // whole room of its side of the row in the smallest size, up to a
    // blank of that size from the dash and from the result.
    const auto kleinste = [&](int fett_seite, int seite) {
        return klasse > 0 ? k.get_font(0, 0, fett_seite == seite ? 1 : 0) : nullptr;
    };
    const Rect strich = dc.textInk({dcx - fh, rect.t, dcx + fh, rect.t + fh}, "-", Align::Center);
    int blank = 0;
    {
        FontWahl klein(dc, kleinste(-1, 0));
        blank = dc.textExtent(" ").cx;
    }
    const int strich_l = strich.r > strich.l ? strich.l : dcx;
    const int strich_r = strich.r > strich.l ? strich.r : dcx;

    for (int i = erstes; i <= letztes; ++i) {
        if (i < 0 || i >= MAX_LISTE) continue;
        const int z = i - erstes;
        const int oben = zeile_oben(z);
        const int unten = zeile_oben(z + 1);
        const RuEint& zelle = liste[i];
        if (!zelle.is_spiel()) continue;
        texte_von(zelle, a, b, ergebnis);

        int fett_seite = -1;
        const int ko_spiel = ko ? ko_spiel_von(zelle, fett_seite) : -1;
        const Rect box_a{text_l + fh, oben, static_cast<int>(dcx - 1.3 * fh), unten};
        const Rect weit_a{text_l, oben, strich_l - blank, unten};
        const Rect box_b{static_cast<int>(dcx + 1.3 * fh), oben, static_cast<int>(rl - 1.2 * fh), unten};
        const Rect weit_b{strich_r + blank, oben, rl - blank, unten};
        if (pruefung) {
            for (const auto& [name, box, weit, seite] :
                 {std::tuple{&a, box_a, weit_a, 0}, std::tuple{&b, box_b, weit_b, 1}}) {
                FontWahl f(dc, fett_seite == seite ? fett : nullptr);
                const Zeichenkontext::Namenszeile zeile =
                    namen->platzieren(k, fett_seite == seite ? fett : normal, *name, box, Align::Left, {},
                                      kleinste(fett_seite, seite), &weit);
                // A line without "..." is the name itself.
                if (zeile.text.find("...") == std::string::npos) continue;
                std::string schluessel = *name + '\0' + zeile.text;
                auto gelesen = pruefung->gelesen.find(schluessel);
                if (gelesen == pruefung->gelesen.end())
                    gelesen = pruefung->gelesen.emplace(schluessel, k.liest_sich_eindeutig(zeile.text, *name)).first;
                if (!gelesen->second && pruefung->gezaehlt.insert(std::move(schluessel)).second) ++pruefung->mehrdeutig;
            }
            continue;
        }
        if (zelle.IndFeld >= 0 && zelle.IndFeld < t.AnzFelder && zelle.IndSptg >= 0 && zelle.IndSptg < MAX_TERMINE) {
            spielrect treffer;
            treffer.ind_feld = zelle.IndFeld;
            treffer.ind_spielnr = zelle.IndSptg;
            if (ko) treffer.ko_spiel = ko_spiel;
            treffer.rect = {text_l + 3, oben + 2, text_r - 3, unten - 2};
            k.trefferzelle_eintragen(treffer);
        }

        k.draw_text(rl, oben, text_r, unten, ergebnis.c_str(), 0);
        k.draw_text_mitte(dcx - fh, oben, dcx + fh, unten, "-");
        {
            FontWahl seite(dc, fett_seite == 0 ? fett : nullptr);
            listenname_zeichnen(k,
                                namen->platzieren(k, fett_seite == 0 ? fett : normal, a, box_a, Align::Left, {},
                                                  kleinste(fett_seite, 0), &weit_a),
                                Align::Left);
        }
        {
            FontWahl seite(dc, fett_seite == 1 ? fett : nullptr);
            listenname_zeichnen(k,
                                namen->platzieren(k, fett_seite == 1 ? fett : normal, b, box_b, Align::Left, {},
                                                  kleinste(fett_seite, 1), &weit_b),
                                Align::Left);
        }
        if (ko && ko_spiel >= 0)
            k.draw_text(text_l_ungeschoben + 2, oben, text_l, unten, etikett_text(ko_spiel + 1).c_str(), 0);
    }
    if (pruefung) return {klasse, abruecken};

    StiftWahl stift(dc, k.get_rahmenstift());
    k.draw_rahmen(rahmen_l, rect.t, rahmen_r, rect.b);
    return {klasse, abruecken};
}

namespace {

// The lines of a text that a pair tournament's side stacks at each '+',
// up to ten, as the text rule draws them: the tenth keeps whatever '+'
// follow it.
std::vector<std::string> gestapelt(const std::string& text)
{
    constexpr std::size_t MAX_TEILE = 10;
    std::vector<std::string> teile{std::string()};
    for (const char c : text) {
        if (c == '+' && teile.size() < MAX_TEILE)
            teile.emplace_back();
        else
            teile.back() += c;
    }
    return teile;
}

} // namespace

Ergebniszeilensatz draw_kotb_saetze(Zeichenkontext& k, const Turnier& t, Rect rect, int links, int rechts,
                                    const RuEint* liste, int erstes, int letztes, int zeilen, int runde,
                                    Ergebniszeilensatz vorgabe, bool nur_waehlen)
{
    const int saetze = std::clamp(t.AnzSaeKOTB, 1, ANZ_SAETZE);
    if (zeilen <= 0 || !liste) return vorgabe;
    Surface& dc = k.dc();
    const int fh = k.get_fonthoehe();
    const int l = static_cast<int>(0.8 * fh);
    const int rahmen_l = links + l;
    const int rahmen_r = rechts - l;
    rect.t += l;
    rect.b -= l;
    const int o = links + l + 2 * fh;
    const int tr = rechts - l - 2 * fh;
    const int g = static_cast<int>(0.75 * fh);
    const int alle = zeilen * saetze;
    int abruecken = vorgabe.abruecken;
    const auto zeile_oben = [&](int z) { return rect.t + abruecken + skaliere(rect.hoehe() - 2 * abruecken, z, alle); };
    const int spiele = letztes - erstes + 1;
    // The line above set row z (alle: the frame below the last): the
    // frame, a game's line, a set's dotted line or none; and how far a
    // text keeps from it. Rows moved off the frame are that much of the
    // gap away from it already.
    const int rahmenabstand = k.listenrand();
    const int spielabstand = zeilenabstand(k, Zeichenkontext::pen_duenn);
    const int satzabstand = zeilenabstand(k, Zeichenkontext::pen_punktiert);
    const auto abstand_ueber = [&](int z) {
        if (z == 0 || z == alle) return std::max(rahmenabstand - abruecken, 0);
        const int spiel = z / saetze;
        if (spiel >= spiele) return 0;
        if (z % saetze == 0) return spielabstand;
        return liste[erstes + spiel].is_spiel() ? satzabstand : 0;
    };

    std::string a;
    std::string b;
    std::string ergebnis;
    get_kotb_satz_texte_einzeilig(t, musterspiel(t, runde, liste[0]), 0, a, b, ergebnis);
    int rl = 0;
    int dcx = 0;
    // The boxes of a set row's texts: its result, its dash and the lines of
    // either side's names, each with the lines above and below it.
    struct Text {
        Rect box;
        std::string text;
        Linien linien;
        bool name;
    };
    const auto satztexte = [&](const RuEint& zelle, int z, int s, std::vector<Text>& texte) {
        texte.clear();
        const int oben = zeile_oben(z);
        const int unten = zeile_oben(z + 1);
        const Linien zeile{0, abstand_ueber(z), 0, abstand_ueber(z + 1)};
        get_kotb_satz_texte_einzeilig(t, zelle, s, a, b, ergebnis);
        texte.push_back({{rl, oben, tr, unten}, ergebnis, zeile, false});
        texte.push_back({{dcx - fh, oben, dcx + fh, unten}, "-", zeile, false});
        for (const auto& [seite, x0, x1] : {std::tuple{&a, o + g, dcx - fh - g}, std::tuple{&b, dcx + fh + g, rl - g}}) {
            const std::vector<std::string> teile = gestapelt(*seite);
            const int anz = static_cast<int>(teile.size());
            for (int p = 0; p < anz; ++p)
                texte.push_back({{x0, oben + skaliere(unten - oben, p, anz), x1, oben + skaliere(unten - oben, p + 1, anz)},
                                 teile[static_cast<std::size_t>(p)],
                                 {0, p == 0 ? zeile.t : 0, 0, p == anz - 1 ? zeile.b : 0},
                                 true});
        }
    };
    std::vector<Text> texte;
    // Whether every text of the column's sets keeps its ink in its line,
    // clear of the lines above and below it.
    const auto saetze_halten = [&] {
        for (int i = std::max(erstes, 0); i <= letztes && i < MAX_LISTE; ++i) {
            const RuEint& zelle = liste[i];
            if (!zelle.is_spiel()) continue;
            for (int s = 0; s < saetze; ++s) {
                satztexte(zelle, (i - erstes) * saetze + s, s, texte);
                for (const Text& x : texte)
                    if (!x.text.empty() &&
                        !k.passt(x.box, x.text, x.name ? Align::Left : Align::Center, x.linien, Zeichenkontext::Richtung::Hoch))
                        return false;
            }
        }
        return true;
    };
    // Rows whose texts come too near the lines move off the frame by its
    // pen's reach, then take a smaller size, down to the smallest class.
    int klasse = vorgabe.klasse >= 0 ? std::min(vorgabe.klasse, k.fontklasse_ergebnis) : k.fontklasse_ergebnis;
    for (;;) {
        FontWahl probe(dc, k.get_font(klasse, 0, 0));
        get_kotb_satz_texte_einzeilig(t, musterspiel(t, runde, liste[0]), 0, a, b, ergebnis);
        rl = tr - dc.textExtent(ergebnis).cx - g;
        dcx = (o + rl) / 2;
        if (vorgabe.fest || saetze_halten()) break;
        if (abruecken == 0)
            abruecken = k.get_rahmenstift_rand();
        else if (klasse > 0)
            --klasse;
        else
            break;
    }
    if (nur_waehlen) return {klasse, abruecken};
    FontWahl font(dc, k.get_font(klasse, 0, 0));

    for (int i = erstes; i <= letztes; ++i) {
        if (i < 0 || i >= MAX_LISTE) continue;
        const int spiel = i - erstes;
        const RuEint& zelle = liste[i];
        if (spiel > 0) {
            StiftWahl stift(dc, Zeichenkontext::pen_duenn);
            const int y = zeile_oben(spiel * saetze);
            k.draw_linie(static_cast<int>(o + 0.5 * g), y, static_cast<int>(tr - 0.5 * g), y);
        }
        if (!zelle.is_spiel()) continue;
        for (int s = 0; s < saetze; ++s) {
            satztexte(zelle, spiel * saetze + s, s, texte);
            for (const Text& x : texte) {
                if (x.name)
                    listenname_zeichnen(k, x.text, x.box, Align::Left, {}, klasse > 0 ? k.get_font(0, 0, 0) : nullptr);
                else if (x.text == "-")
                    k.draw_text_mitte(x.box.l, x.box.t, x.box.r, x.box.b, x.text.c_str());
                else
                    k.draw_text(x.box.l, x.box.t, x.box.r, x.box.b, x.text.c_str(), 0);
            }
            if (s > 0) {
                StiftWahl stift(dc, Zeichenkontext::pen_punktiert);
                const int oben = zeile_oben(spiel * saetze + s);
                k.draw_linie(o + g, oben, tr - g, oben);
            }
        }
    }

    StiftWahl stift(dc, k.get_rahmenstift());
    k.draw_rahmen(rahmen_l, rect.t, rahmen_r, rect.b);
    return {klasse, abruecken};
}
