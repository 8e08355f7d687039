#include "printing/turniermodus.h"

#include "model/fehler.h"
#include "model/hilfen.h"
#include "model/positionen.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/doppel_ko.h"
#include "printing/kachel.h"
#include "printing/seitentexte.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

Tabellenquelle tabellenquelle = &tabellen_neu;

constexpr int SPALTEN = MAX_RUNDEN + 1;  // the rounds, then the final places
constexpr int ZEILEN = MAX_TEAMS;        // rows of one column

// Weights of the rows when a round's column is shared out: a team's row is
// 1, a group's header 1.1, the row of a group with fewer than two teams 0.3;
// the gap after each group weighs like a team's row, less in big fields.
constexpr double GEWICHT_KOPF = 1.1;
constexpr double GEWICHT_EINZEL = 0.3;

// Where the chart put things, -1 until set.
struct Plan {
    std::array<int, SPALTEN> x_links;
    std::array<int, SPALTEN> x_rechts;
    std::array<std::array<int, ZEILEN>, SPALTEN> y_platz;           // centre of the k-th row of a column
    std::array<std::array<int, MAX_GRUPPEN>, SPALTEN> y_gruppe;     // centre of a group's header
    std::array<std::array<int, MAX_GRUPPEN>, SPALTEN> erste_zeile;  // a group's first row

    Plan()
    {
        x_links.fill(-1);
        x_rechts.fill(-1);
        for (auto& s : y_platz) s.fill(-1);
        for (auto& s : y_gruppe) s.fill(-1);
        for (auto& s : erste_zeile) s.fill(-1);
    }

    // A row index names a place only when it lies in the column and the
    // column laid that row out: a damaged file's source position may point
    // anywhere.
    bool zeile_da(int spalte, int zeile) const
    {
        return spalte >= 0 && spalte < SPALTEN && zeile >= 0 && zeile < ZEILEN &&
               y_platz[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)] >= 0;
    }
    int& platz(int spalte, int zeile)
    {
        return y_platz[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)];
    }
    int& gruppe(int spalte, int g) { return y_gruppe[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(g)]; }
};

// The rows of one round's column: teams in groups of two or more, those
// groups, and the groups with fewer than two teams.
struct Spaltenzeilen {
    int teams = 0;
    int gruppen = 0;
    int einzeln = 0;

    explicit Spaltenzeilen(const Runde& rd)
    {
        for (int g = 0; g < rd.anz_gruppen(); ++g) {
            const int groesse = rd.Gruppen[static_cast<std::size_t>(g)].groesse();
            if (groesse >= 2) {
                teams += groesse;
                ++gruppen;
            } else {
                ++einzeln;
            }
        }
    }
    // The column's height in rows of a team, with wt the weight of a gap.
    double gewicht(double wt) const
    {
        return teams + GEWICHT_KOPF * gruppen + GEWICHT_EINZEL * einzeln + wt * (einzeln + gruppen);
    }
};

// The gap after a group weighs like a team's row, less in big fields.
double lueckengewicht(int teams)
{
    if (teams > 32) return 0.6;
    if (teams > 24) return 0.5;
    return 1.0;
}

void kein_speicher(Zeichenkontext& k)
{
    Nachricht n;
    n.id = txt::KEIN_SPEICHER;
    n.text = meldungstext(txt::KEIN_SPEICHER);
    k.meldungen().meldung(n);
}

// How far a row's text keeps from the lines around it, thin ones too: as far
// as the frame reaches (half its 16 units on paper, 3 on screen), and on
// paper 4 units more beyond the unit of slack a fit allows, so that no text
// sits on a line.
Linien zeilenabstand(const Zeichenkontext& k)
{
    const int a = k.linienrand(k.get_rahmenstift()) + (k.printing() ? 5 : 0);
    return {a, a, a, a};
}

// A text centred in its row between two lines, in the font given where its
// ink keeps clear of them, else in the first of the table's smaller sizes
// that does; across, shortened until it keeps clear of the row's ends.
void zeilentext(Zeichenkontext& k, const Font* font, const Rect& zeile, const std::string& text)
{
    const Linien abstand = zeilenabstand(k);
    FontWahl wahl(k.dc(), k.erste_passende(
                              {font, k.get_font_sizesmall(), k.get_font_sizemini()},
                              [&] { return k.passt(zeile, text, Align::Center, abstand, Zeichenkontext::Richtung::Hoch); },
                              true));
    k.draw_text_mitte_rect(zeile, k.eingepasst(zeile, text, Align::Center, abstand).c_str());
}

// A team's name in its row: as zeilentext draws it where that shows it
// whole or names this team only. Else whole in the largest size the row
// holds, down to the chart's smallest, or shortened so that it names this
// team only: the rows are narrow, and a club's numbered teams often play in
// one group ("TV Jahn ...Mannschaft" would stand for both).
void zeilenname(Zeichenkontext& k, const Font* font, const Rect& zeile, const std::string& name)
{
    const Linien abstand = zeilenabstand(k);
    const std::initializer_list<const Font*> groessen{font, k.get_font_sizesmall(), k.get_font_sizemini()};
    const Font* hoch = k.erste_passende(
        groessen, [&] { return k.passt(zeile, name, Align::Center, abstand, Zeichenkontext::Richtung::Hoch); }, true);
    {
        FontWahl wahl(k.dc(), hoch);
        const std::string text = k.eingepasst(zeile, name, Align::Center, abstand);
        bool wenige = false;
        if (k.liest_sich_eindeutig(k.regel_text(text, zeile.breite(), wenige), name)) {
            k.draw_text_mitte_rect(zeile, text.c_str());
            return;
        }
    }
    Zeichenkontext::Namensfeld feld;
    feld.box = zeile;
    feld.linien = abstand;
    bool ab = false;
    for (const Font* f : groessen) {
        ab = ab || f == hoch;
        if (ab && f) feld.groessen.push_back(f);
    }
    k.name_zeichnen(name, feld);
}

// The row heights of one round, shrunk until the column holds them.
struct Zeilenmasse {
    int hr;  // a team's row
    int hg;  // the gap after a group
    int he;  // the row of a group with fewer than two teams
    int hk;  // a group's header
};

Zeilenmasse zeilenmasse(double u, double wt, int teams, int gruppen, int einzeln, int bh)
{
    Zeilenmasse m{kaufm_runden(u), kaufm_runden(u * wt), kaufm_runden(u * GEWICHT_EINZEL),
                  kaufm_runden(u * GEWICHT_KOPF)};
    for (int p = 1; p <= 50; ++p) {
        const long long summe = static_cast<long long>(m.hr) * teams +
                                static_cast<long long>(m.hg) * (gruppen + einzeln) +
                                static_cast<long long>(m.he) * einzeln + static_cast<long long>(m.hk) * gruppen;
        if (summe < bh) break;
        switch (p % 10) {
        case 7:
        case 8:
        case 9:
            if (m.he >= 5) --m.he;
            break;
        case 3:
        case 4:
            if (m.hg >= 4) --m.hg;
            break;
        case 5:
        case 6:
            if (m.hr >= 6) --m.hr;
            break;
        default:
            if (m.hk >= 5) --m.hk;
            break;
        }
    }
    return m;
}

// The text of place q of group g in round i, and whether it is a team's
// name.
struct Platztext {
    std::string text;
    bool team = false;
};

Platztext platztext(const Turnier& t, const Druckparameter& dp, const Tabellen& tab, const Positionstabelle& pos,
                    int i, int g, int q)
{
    if (dp.DP_Teamnamen_in_Plan != 0) {
        // The team at rank q of the group's standings, named for this group.
        int gruppe = -1;
        int platz = q;
        if (!pos.platz_von(tab.get_team(g, q), gruppe, platz)) platz = q;
        const Gruppe& gr = t.runden[static_cast<std::size_t>(i)].Gruppen[static_cast<std::size_t>(g)];
        const int team = platz >= 0 && platz < gr.groesse() ? gr.Teamindex[static_cast<std::size_t>(platz)] : -1;
        std::string name = t.get_teamname_gruppenplatz(i, g, platz);
        if (name.empty()) return {t.get_herkunft_gruppenplatz(i, g, platz), false};
        return {name, team >= 0 && team < MAX_TEAMS};
    }
    if (i > 0) return {t.get_herkunft_gruppenplatz(i, g, q), false};
    return {std::to_string(q + 1) + ".", false};
}

void standardplan(Zeichenkontext& k, const Rect& r, const Turnier& t, const Druckparameter& dp)
{
    Surface& dc = k.dc();
    const Pen rahmen = k.get_rahmenstift();
    StiftWahl stift(dc, rahmen);
    const Font* font_kopf = k.get_font(0, 1, 2);
    const Font* font_gruppe = k.get_font(0, 1, 1);
    const Font* font_platz = k.get_font(0, 1, 0);

    const int runden = t.anz_runden();
    const int n = t.AnzTeams;
    const int plaetze = t.anz_teams();
    const double wt = lueckengewicht(n);
    const int mg = n > 25 ? 4 : 5;

    auto plan = std::make_unique<Plan>();
    Plan& p = *plan;

    // Columns: the rounds and the final places, with the arrows between them.
    const int breite = r.breite();
    const int hoehe = r.hoehe();
    const int cw = kaufm_runden(0.725 * (breite / (runden + (k.is_querformat() ? 2 : 4))));
    const int ai = kaufm_runden(cw * 0.0725);
    const int s = (breite - 2 * mg - cw * runden) / (runden + 1);
    int xc = r.l + mg + s / 2;
    for (int c = 0; c <= runden; ++c) {
        p.x_links[static_cast<std::size_t>(c)] = xc - s / 2;
        p.x_rechts[static_cast<std::size_t>(c)] = xc + s / 2;
        xc += cw + s;
    }
    const auto xl = [&p](int c) { return p.x_links[static_cast<std::size_t>(c)]; };
    const auto xr = [&p](int c) { return p.x_rechts[static_cast<std::size_t>(c)]; };

    const int teiler = k.is_querformat() ? (n < 26 ? 25 : 30) : (n < 26 ? 40 : 50);
    const int hb = r.t + hoehe / teiler;
    {
        FontWahl font(dc, font_kopf);
        for (int c = 0; c <= runden; ++c) {
            const std::string kopf = c < runden ? text_und_zahl(txt::RUNDE, c + 1) : lade_text(txt::PLATZ);
            k.draw_text_mitte(xl(c), r.t, xr(c), hb, kopf.c_str());
        }
    }

    const int bt = hb + mg;
    const int bb = r.b - mg;
    const int bh = r.b - hb - 2 * mg;

    // The final places.
    {
        int y1 = bt;
        for (int d = 0; d < plaetze; ++d) {
            const int y0 = bt + skaliere(bh, d, n);
            y1 = bt + skaliere(bh, d + 1, n);
            zeilentext(k, font_platz, Rect{xl(runden), y0, xr(runden), y1}, std::to_string(d + 1) + ".");
            p.platz(runden, d) = mittelwert_aufgerundet(y0, y1);
            StiftWahl linie(dc, d == 0 ? rahmen : Zeichenkontext::pen_duenn);
            k.draw_linie(xl(runden), y0, xr(runden), y0);
        }
        if (plaetze > 0) k.draw_linie(xl(runden), y1, xr(runden), y1);
        k.draw_linie(xl(runden), bt, xl(runden), bb);
        k.draw_linie(xr(runden), bt, xr(runden), bb);
    }

    // Running positions of every round, resolved once.
    auto positionen = std::make_unique<std::array<Positionstabelle, MAX_RUNDEN>>();
    for (int i = 0; i < runden; ++i)
        (*positionen)[static_cast<std::size_t>(i)].aufbauen(&t.runden[static_cast<std::size_t>(i)]);

    const int ueberstand = kaufm_runden(0.15 * cw);
    for (int i = 0; i < runden; ++i) {
        const Runde& rd = t.runden[static_cast<std::size_t>(i)];
        const int anz_gruppen = rd.anz_gruppen();
        const Spaltenzeilen z(rd);
        // A round without groups (only a damaged file holds one) keeps its
        // header and draws no box; nothing is shared out over nothing.
        if (z.gruppen + z.einzeln == 0) continue;
        const Zeilenmasse h = zeilenmasse(bh * 0.995 / z.gewicht(wt), wt, z.teams, z.gruppen, z.einzeln, bh);

        int fehler = 0;
        const std::unique_ptr<Tabellen> tab = tabellenquelle(fehler);
        if (!tab) {
            kein_speicher(k);
            return;
        }
        // Team names come from the standings; standings that cannot be made
        // are reported like the set that could not be made.
        if (dp.DP_Teamnamen_in_Plan != 0 && t.tabellen_berechnen(i, tab.get()) != KEIN_FEHLER) {
            kein_speicher(k);
            return;
        }

        int y = bt;
        int zeile = 0;
        for (int g = 0; g < anz_gruppen; ++g) {
            const Gruppe& gr = rd.Gruppen[static_cast<std::size_t>(g)];
            const int groesse = gr.groesse();
            p.erste_zeile[static_cast<std::size_t>(i)][static_cast<std::size_t>(g)] = zeile;
            if (groesse < 2) {
                const int mitte = mittelwert_aufgerundet(y, y + h.he);
                if (zeile < ZEILEN) p.platz(i, zeile) = mitte;
                p.gruppe(i, g) = mitte;
                ++zeile;
                y += h.he;
            } else {
                const int oben = y;
                {
                    FontWahl font(dc, font_gruppe);
                    const std::string name = groesse == 2
                                                 ? text_und_zahl(txt::SPIEL, i + 1) + "." + std::to_string(g + 1)
                                                 : t.get_gruppenname(i, g, false);
                    zeilentext(k, font_gruppe, Rect{xl(i), y, xr(i), y + h.hk}, name);
                }
                p.gruppe(i, g) = mittelwert_aufgerundet(y, y + h.hk);
                y += h.hk;
                const int kopf_unten = y;
                {
                    FontWahl font(dc, font_platz);
                    StiftWahl duenn(dc, Zeichenkontext::pen_duenn);
                    for (int q = 0; q < groesse; ++q) {
                        if (q > 0) k.draw_linie(xl(i), y, xr(i), y);
                        const Rect box{xl(i), y, xr(i), y + h.hr};
                        const Platztext text =
                            platztext(t, dp, *tab, (*positionen)[static_cast<std::size_t>(i)], i, g, q);
                        if (text.team)
                            zeilenname(k, font_platz, box, text.text);
                        else
                            zeilentext(k, font_platz, box, text.text);
                        if (zeile < ZEILEN) p.platz(i, zeile) = mittelwert_aufgerundet(y, y + h.hr);
                        ++zeile;
                        y += h.hr;
                    }
                }
                k.draw_rahmen(xl(i), oben, xr(i), y);
                k.draw_linie(xl(i), kopf_unten, xr(i), kopf_unten);
            }
            if (dp.DP_Gestrichelt != 0 && g + 1 < anz_gruppen &&
                rd.Gruppen[static_cast<std::size_t>(g + 1)].Level > gr.Level) {
                StiftWahl punktiert(dc, Zeichenkontext::pen_punktiert);
                const int yl = mittelwert_aufgerundet(y, y + h.hg) - 1;
                k.draw_linie(xl(i) - ueberstand, yl, xr(i) + ueberstand, yl);
            }
            y += h.hg;
        }
    }

    if (dp.DP_Pfeile == 0) return;
    StiftWahl duenn(dc, Zeichenkontext::pen_duenn);
    for (int i = 0; i < runden; ++i) {
        const Runde& rd = t.runden[static_cast<std::size_t>(i)];
        for (int g = 0; g < rd.anz_gruppen(); ++g) {
            const int y = p.gruppe(i, g);
            if (rd.Gruppen[static_cast<std::size_t>(g)].groesse() == 1 && y >= 0)
                draw_pfeil_ganz(k, xl(i), y, xr(i), y);
        }
    }
    for (int i = 1; i < runden; ++i) {
        const Runde& rd = t.runden[static_cast<std::size_t>(i)];
        const Positionstabelle& vorher = (*positionen)[static_cast<std::size_t>(i - 1)];
        for (int g = 0; g < rd.anz_gruppen(); ++g) {
            const Gruppe& gr = rd.Gruppen[static_cast<std::size_t>(g)];
            const int ziel = p.gruppe(i, g);
            if (ziel < 0) continue;
            for (int q = 0; q < gr.groesse(); ++q) {
                const int quelle = gr.R_Index_letzte_Runde[static_cast<std::size_t>(q)];
                if (quelle < 0) continue;
                int gruppe = -1;
                int platz = 0;
                const int zeile =
                    vorher.platz_von(quelle, gruppe, platz)
                        ? p.erste_zeile[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(gruppe)] + platz
                        : quelle;
                if (!p.zeile_da(i - 1, zeile)) continue;
                k.draw_pfeil(xr(i - 1) + ai, p.platz(i - 1, zeile), xl(i) - ai, ziel,
                             gr.groesse() == 1 ? 0.9925 : 0.95);
            }
        }
    }
    if (runden > 0) {
        for (int d = 0; d < plaetze; ++d) {
            if (!p.zeile_da(runden - 1, d)) continue;
            draw_pfeil_ganz(k, xr(runden - 1) + ai, p.platz(runden - 1, d), xl(runden) - ai, p.platz(runden, d));
        }
    }
}

} // namespace

Tabellenquelle set_tabellenquelle(Tabellenquelle quelle)
{
    const Tabellenquelle vorher = tabellenquelle;
    tabellenquelle = quelle ? quelle : &tabellen_neu;
    return vorher;
}

double turniermodus_zeilen(const Turnier& t)
{
    const double wt = lueckengewicht(t.AnzTeams);
    double zeilen = t.anz_teams();
    for (int i = 0; i < t.anz_runden(); ++i)
        zeilen = std::max(zeilen, Spaltenzeilen(t.runden[static_cast<std::size_t>(i)]).gewicht(wt));
    return zeilen;
}

void draw_turniermodus_schweizer(Zeichenkontext&, const Rect&, const Turnier&) {}

void draw_turniermodus_paar(Zeichenkontext&, const Rect&, const Turnier&) {}

void draw_turniermodus(Zeichenkontext& k, const Rect& rect, const Turnier& t, const Druckparameter& dp,
                       const printinfo& item)
{
    if (t.is_schweizer_system()) {
        draw_turniermodus_schweizer(k, rect, t);
        return;
    }
    if (t.is_kotb()) {
        draw_turniermodus_paar(k, rect, t);
        return;
    }
    if (t.is_double_out()) {
        draw_doppel_ko(k, rect, t, dp, item);
        return;
    }
    const std::optional<Rect> kachel = kachel_rect(k.printing(), rect, item);
    KachelClip clip(k.dc(), rect, kachel.has_value());
    standardplan(k, kachel.value_or(rect), t, dp);
}

void druck_turniermodus(Zeichenkontext& k, const Turnier& t, printinfo& item, const printinfo_liste&,
                        const Druckparameter& dp, const Rect& rect)
{
    if (kachel_rect(k.printing(), rect, item)) {
        draw_turniermodus(k, rect, t, dp, item);
        return;
    }
    Rect titel;
    Rect inhalt;
    k.seitenkopf_layout(rect, titel, inhalt);
    const std::string kopf = lade_text(txt::TURNIERMODUS) + " " + t.get_titel();
    k.draw_seitenkopf(titel, kopf.c_str());
    draw_turniermodus(k, inhalt, t, dp, item);
}
