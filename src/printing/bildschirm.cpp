// The screen dispatch by view mode, the print items the screen hands to the
// page painters, and the group tiles.

#include "printing/bildschirm.h"

#include "model/grenzen.h"
#include "model/hilfen.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "printing/ergebnisliste.h"
#include "printing/gruppenergebnisse.h"
#include "printing/printinfo.h"
#include "printing/tabellen_seite.h"
#include "printing/tagesdrucke.h"
#include "printing/turniermodus.h"
#include "printing/zeichenkontext.h"
#include "results/tabellen.h"

#include <algorithm>
#include <memory>

namespace {

printinfo bildschirm_item(int art, int runde)
{
    printinfo item;
    item.init();
    item.dp = art;
    item.seite = 0;
    item.Runde = runde;
    item.viertel_von = 0;
    item.viertel_bis = 3;
    return item;
}

// The standings of the round; none when the set cannot be made or filled,
// and then nothing is drawn and nothing is said.
std::unique_ptr<Tabellen> tabellen_berechnet(const Turnier& t, int runde)
{
    int fehler = 0;
    std::unique_ptr<Tabellen> tabellen = tabellen_neu(fehler);
    if (!tabellen) return nullptr;
    tabellen->reset();
    if (t.tabellen_berechnen(runde, tabellen.get()) == txt::KEIN_SPEICHER) return nullptr;
    tabellen->stellen_berechnen();
    return tabellen;
}

// The standings for this paint: the view's kept ones, or made for the paint
// alone (eigene holds them then).
Tabellen* bildschirmtabellen(Bildschirm& b, int runde, std::unique_ptr<Tabellen>& eigene)
{
    if (b.tabellen) return b.tabellen->fuer(b.t, runde);
    eigene = tabellen_berechnet(b.t, runde);
    return eigene.get();
}

int spiele(const Turnier& t, int runde)
{
    const Runde* rd = t.get_runde(runde);
    return rd ? rd->get_anz_spiele(t) : 0;
}

int gruppen(const Turnier& t, int runde)
{
    const Runde* rd = t.get_runde(runde);
    return rd ? rd->anz_gruppen() : 0;
}

// The band and the tabs; the area below them, and the round to draw (-1:
// nothing more).
Rect kopf_zeichnen(Bildschirm& b, int& runde)
{
    Rect band;
    const Rect a = ausdehnung_berechnen(b, band);
    draw_titel_und_knoepfe(b, band);
    runde = b.t.offene_runde();
    return a;
}

// Runs a results painter with its size class and font, and puts both back.
template <typename Maler>
void mit_ergebnisfont(Bildschirm& b, int klasse, Maler maler)
{
    const int vorher = b.k.fontklasse_ergebnis;
    b.k.fontklasse_ergebnis = klasse;
    {
        FontWahl font(b.k.dc(), b.k.get_font(klasse, 0, 0));
        maler();
    }
    b.k.fontklasse_ergebnis = vorher;
}

} // namespace

void draw_turniermodus_bildschirm(Bildschirm& b)
{
    int r = -1;
    const Rect a = kopf_zeichnen(b, r);
    if (r < 0) return;
    const printinfo item = bildschirm_item(PI_TURNIERMODUS, r);
    draw_turniermodus(b.k, a, b.t, b.t.druckparameter, item);
}

void draw_tabellen_bildschirm(Bildschirm& b)
{
    int r = -1;
    const Rect a = kopf_zeichnen(b, r);
    if (r < 0) return;
    printinfo item = bildschirm_item(PI_TABELLEN, r);
    item.eg = 0;
    item.lg = b.t.is_standardturnier() ? gruppen(b.t, r) - 1 : b.t.AnzTeams - 1;
    std::unique_ptr<Tabellen> eigene;
    Tabellen* tabellen = bildschirmtabellen(b, r, eigene);
    if (!tabellen) return;
    draw_tabellen(b.k, a, b.t, b.t.druckparameter, item, *tabellen);
}

void draw_endstand_bildschirm(Bildschirm& b)
{
    int r = -1;
    Rect a = kopf_zeichnen(b, r);
    if (r < 0) return;
    printinfo item = bildschirm_item(PI_ENDSTAND, r);
    item.eg = 0;
    item.lg = b.t.AnzTeams - 1;
    a.b -= 8;
    if (b.t.is_double_out()) {
        draw_ko_endstand(b.k, item, a, b.t);
        return;
    }
    std::unique_ptr<Tabellen> eigene;
    Tabellen* tabellen = bildschirmtabellen(b, r, eigene);
    if (!tabellen) return;
    draw_endstand_liste(b.k, a, b.t, b.t.druckparameter, item, *tabellen);
}

void draw_ergebnisse_bildschirm(Bildschirm& b)
{
    int r = -1;
    const Rect a = kopf_zeichnen(b, r);
    if (r < 0) return;
    printinfo item = bildschirm_item(PI_ERGEBNISLISTE, r);
    item.esp = 0;
    item.lsp = spiele(b.t, r) - 1;
    item.eg = -1;
    item.lg = -1;
    mit_ergebnisfont(b, fontklasse_ergebnisliste(b.t, r),
                     [&] { draw_ergebnisliste(b.k, b.t, a, b.t.druckparameter, item); });
}

void draw_gruppenergebnisse_bildschirm(Bildschirm& b)
{
    int r = -1;
    const Rect a = kopf_zeichnen(b, r);
    if (r < 0) return;
    printinfo item = bildschirm_item(PI_GRUPPENERGEBNISSE, r);
    item.eg = 0;
    item.lg = gruppen(b.t, r) - 1;
    item.tabellen_pro_zeile = 1;
    if (b.t.ergebnisse_mit_tabellen(r)) item.set_mit_tabellen(true);
    mit_ergebnisfont(b, fontklasse_gruppenergebnisse(b.t, r),
                     [&] { draw_gruppenergebnisse_bereich(b.k, b.t, a, b.t.druckparameter, item); });
}

Bildschirmtabellen::Bildschirmtabellen() = default;
Bildschirmtabellen::~Bildschirmtabellen() = default;

void Bildschirmtabellen::leeren()
{
    tabellen_.reset();
    turnier_ = nullptr;
    runde_ = -1;
}

Tabellen* Bildschirmtabellen::fuer(const Turnier& t, int runde)
{
    if (tabellen_ && turnier_ == &t && runde_ == runde) return tabellen_.get();
    leeren();
    ++berechnungen_;
    tabellen_ = tabellen_berechnet(t, runde);
    if (tabellen_) {
        turnier_ = &t;
        runde_ = runde;
    }
    return tabellen_.get();
}

int fontklasse_ergebnisliste(const Turnier& t, int runde)
{
    if (t.is_kotb() || t.get_max_saetze(runde) == 5) return 0;
    const int n = spiele(t, runde);
    if (t.druckparameter.DP_Small_Font != 0 || n > 40) return 0;
    return n > 12 ? 1 : 2;
}

int fontklasse_gruppenergebnisse(const Turnier& t, int runde)
{
    return t.druckparameter.DP_Small_Font != 0 || t.get_max_saetze(runde) == 5 ? 0 : 1;
}

void draw_bildschirm(Bildschirm& b, const Malertabelle& tabelle)
{
    // Buttons and cells of the last picture must not stay clickable under
    // a picture that does not draw them.
    for (Rect* knopf : {&b.v.spalten_knopf, &b.v.ko_plus_knopf, &b.v.ko_minus_knopf}) {
        knopf->l = -999;
        knopf->r = -999;
    }
    b.v.spielrects_loeschen();
    b.k.set_ko_layout(&b.v.ko_layout);

    // The kind the mode shows, from the table the pages are painted from.
    const Bildschirmeintrag* e = tabelle.fuer_modus(b.modus);
    if (e && e->zeigbar && e->zeigbar(b.t)) e->maler(b);
}

// ---------------------------------------------------------------- group tiles

void Gruppenkachel::init()
{
    *this = Gruppenkachel{};
    px.fill(-1);
    py.fill(-1);
}

void Gruppenkachel::setzen(int x0, int y0, int b, int h)
{
    x = x0;
    y = y0;
    breite = b;
    hoehe = h;
    px.fill(-1);
    py.fill(-1);
    const int l = x + b / 20;
    const int r = x + b - b / 20;
    const int ll = l + b / 9;
    const int lr = r - b / 9;
    const int unten = y + h - b / 20;
    // The frame from the label's left down round the tile, up to the
    // label's right and round the label; the heights of the label are
    // known only when its font is.
    const int xs[11] = {ll, l, l, r, r, lr, lr, ll, ll, lr, lr};
    for (int i = 0; i < 11; ++i) px[static_cast<std::size_t>(i)] = xs[i];
    py[2] = unten;
    py[3] = unten;
}

void Gruppenkacheln::init()
{
    kacheln.assign(176, Gruppenkachel{});
    for (auto& k : kacheln) k.init();
    anzahl = -1;
    runde = -1;
    x = y = breite = hoehe = -1;
    zeilen = spalten = 0;
}

void kachelraster(int n, int teams, bool quer, int& zeilen, int& spalten)
{
    const auto bis = [](int anzahl, int sp) { return (anzahl + sp - 1) / sp; };
    zeilen = spalten = 0;
    if (n <= 0) return;
    if (n == 1) {
        zeilen = spalten = 1;
    } else if (quer) {
        switch (n) {
        case 2: zeilen = 1, spalten = 2; break;
        case 3: zeilen = 1, spalten = 3; break;
        case 4: zeilen = 1, spalten = 4; break;
        case 5:
        case 6: zeilen = 2, spalten = 3; break;
        case 7:
        case 8: zeilen = 2, spalten = 4; break;
        case 9: zeilen = 3, spalten = 3; break;
        case 10: zeilen = 3, spalten = 4; break;
        default: spalten = 4, zeilen = bis(n, 4); break;
        }
    } else {
        switch (n) {
        case 2: zeilen = 2, spalten = 1; break;
        case 3: zeilen = 3, spalten = 1; break;
        case 4: zeilen = 2, spalten = 2; break;
        case 5:
            if (teams > 20)
                zeilen = 3, spalten = 2;
            else
                zeilen = 5, spalten = 1;
            break;
        default:
            spalten = n <= 10 ? 2 : 3;
            zeilen = bis(n, spalten);
            break;
        }
    }
}

void Gruppenkacheln::anordnen(int x0, int y0, int b, int h, const Turnier& t, int r)
{
    x = x0;
    y = y0;
    breite = b;
    hoehe = h;
    runde = r;
    anzahl = 0;
    zeilen = spalten = 0;
    const Runde* rd = t.get_runde(r);
    if (!rd) return;
    std::vector<int> gruppe;
    int s = 0;
    for (int g = 0; g < rd->anz_gruppen(); ++g) {
        const int n = rd->Gruppen[static_cast<std::size_t>(g)].groesse();
        if (n <= 1) continue;
        gruppe.push_back(g);
        s += n;
    }
    const int n = static_cast<int>(gruppe.size());
    if (n == 0) return;
    kachelraster(n, s, b > h, zeilen, spalten);
    if (static_cast<int>(kacheln.size()) < n) kacheln.resize(static_cast<std::size_t>(n));
    const auto spalte_x = [&](int i) {
        return i >= spalten ? x + b : x + static_cast<int>(static_cast<float>(b * i) / static_cast<float>(spalten));
    };
    const auto zeile_y = [&](int j) {
        return j >= zeilen ? y + h : y + static_cast<int>(static_cast<float>(h * j) / static_cast<float>(zeilen));
    };
    for (int i = 0; i < n; ++i) {
        const int sp = i % spalten;
        const int ze = i / spalten;
        Gruppenkachel& k = kacheln[static_cast<std::size_t>(i)];
        k.init();
        k.setzen(spalte_x(sp), zeile_y(ze), spalte_x(sp + 1) - spalte_x(sp), zeile_y(ze + 1) - zeile_y(ze));
        k.Runde = r;
        k.Gruppe = gruppe[static_cast<std::size_t>(i)];
    }
    anzahl = n;
}

namespace {

// Where a tile's rows of names begin below its top: the label with the
// group's name, of font height th, sits in the frame's open top.
int kachel_zeilen_oben(int th, int w) { return th / 2 + w / 20 + 15 + th / 2 + 5 + th / 2; }

// The height a tile w wide needs to give each of its places a row of a
// name's line (zh) and a quarter of one between the lines, a unit more as
// the rows' edges are truncated.
int kachel_mindesthoehe(int w, int th, int zh, int plaetze)
{
    return kachel_zeilen_oben(th, w) + plaetze * (zh + zh / 4 + 1) + w / 20;
}

} // namespace

void ausdehnung_kacheln(Bildschirm& b, int runde, Rect& a)
{
    const Runde* rd = b.t.get_runde(runde);
    if (runde < 0 || !rd || !b.t.is_standardturnier()) return;
    int n = 0;
    int teams = 0;
    int plaetze = 0;
    int th = 0;
    Surface& dc = b.k.dc();
    {
        FontWahl kopf(dc, b.k.get_font_kopf());
        for (int g = 0; g < rd->anz_gruppen(); ++g) {
            const int m = rd->Gruppen[static_cast<std::size_t>(g)].groesse();
            if (m <= 1) continue;
            ++n;
            teams += m;
            plaetze = std::max(plaetze, m);
            th = std::max(th, dc.textExtent(b.t.get_gruppenname(runde, g, false)).cy);
        }
    }
    if (n == 0) return;
    int zh = 0;
    {
        FontWahl text(dc, b.k.get_font_text());
        zh = dc.textExtent("0123456789").cy;
    }
    // The tiles' rectangle as the painter takes it from the area below the
    // band, less its margins.
    Rect bereich = a;
    Rect band;
    titelband_berechnen(b.v.geometrie.client, b.v.geometrie.fenster, bereich, band);
    const int w = bereich.breite() - 2 * (bereich.breite() / 40);
    const auto innen = [](int hoehe) { return hoehe - 2 * (std::abs(hoehe) / 40); };
    const auto noetig = [&](bool quer) {
        int zeilen = 0;
        int spalten = 0;
        kachelraster(n, teams, quer, zeilen, spalten);
        return zeilen * (kachel_mindesthoehe(w / spalten + 1, th, zh, plaetze) + 1);
    };
    const int jetzt = innen(bereich.hoehe());
    int h = 0;
    if (w > jetzt) {
        h = noetig(true);
        // Taller than wide, the tiles are arranged upright, in more rows.
        if (h > jetzt && w <= h) h = std::max(noetig(false), w);
    } else {
        h = noetig(false);
    }
    if (h <= jetzt) return;
    // The smallest area whose inside, less its margins, is that high.
    int hoehe = h + h / 19 + 2;
    while (hoehe > h && innen(hoehe - 1) >= h) --hoehe;
    a.b = std::max(a.b, bereich.t + hoehe);
}

void draw_gruppenkachel(Bildschirm& b, const Gruppenkachel& kachel)
{
    if (b.t.is_double_out()) return;
    const Runde* rd = b.t.get_runde(kachel.Runde);
    if (!rd || kachel.Gruppe < 0 || kachel.Gruppe >= MAX_GRUPPEN) return;
    Zeichenkontext& k = b.k;
    Surface& dc = k.dc();
    FontWahl kopf(dc, k.get_font_kopf());
    StiftWahl rahmen(dc, k.get_rahmenstift());
    const std::string name = b.t.get_gruppenname(kachel.Runde, kachel.Gruppe, false);
    const int th = dc.textExtent(name).cy;
    const int w = kachel.breite;
    const int l = kachel.px[1];
    const int r = kachel.px[3];
    const int ll = kachel.px[0];
    const int lr = kachel.px[5];
    const int unten = kachel.py[2];
    const int yh = kachel.y + th / 2 + w / 20 + 15;
    const int lt = yh - th / 2 - 5;
    const int lb = yh + th / 2 + 5;

    const int plaetze = rd->Gruppen[static_cast<std::size_t>(kachel.Gruppe)].groesse();
    const int oben = kachel.y + kachel_zeilen_oben(th, w);
    const auto zeile_y = [&](int p) {
        return oben + static_cast<int>(static_cast<float>(unten - oben) * static_cast<float>(p) / static_cast<float>(plaetze));
    };
    if (plaetze > 0) {
        FontWahl text(dc, k.get_font_text());
        StiftWahl duenn(dc, Zeichenkontext::pen_duenn);
        for (int p = 0; p < plaetze; ++p) {
            const std::string team = b.t.get_teamname_gruppenplatz(kachel.Runde, kachel.Gruppe, p);
            k.draw_text_mitte(l, zeile_y(p), r, zeile_y(p + 1), team.c_str());
        }
    }
    k.draw_text_mitte(ll, lt, lr, lb, name.c_str());
    const Point punkte[11] = {{ll, yh}, {l, yh},  {l, unten},  {r, unten},  {r, yh},  {lr, yh},
                              {lr, lb}, {ll, lb}, {ll, lt},    {lr, lt},    {lr, yh}};
    for (int i = 0; i + 1 < 11; ++i) k.draw_linie(punkte[i].x, punkte[i].y, punkte[i + 1].x, punkte[i + 1].y);
    if (plaetze == 2) {
        StiftWahl duenn(dc, Zeichenkontext::pen_duenn);
        k.draw_linie(l + (r - l) / 3, zeile_y(1), r - (r - l) / 3, zeile_y(1));
    }
}

void draw_gruppeneinteilung(Bildschirm& b)
{
    if (b.t.is_double_out()) return;
    int r = -1;
    const Rect a = kopf_zeichnen(b, r);
    Gruppenkacheln kacheln;
    kacheln.init();
    if (r < 0) return;
    const int w = a.breite();
    const int h = a.hoehe();
    const int mx = w / 40;
    const int my = std::abs(h) / 40;
    kacheln.anordnen(a.l + mx, a.t + my, w - 2 * mx, h - 2 * my, b.t, r);
    for (int i = 0; i < kacheln.anzahl; ++i) draw_gruppenkachel(b, kacheln.kacheln[static_cast<std::size_t>(i)]);
}
