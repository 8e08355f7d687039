// The pages the screen repaints in view modes 2 and 4: the results list of
// a round of five groups of 35 played twice (5,950 games), and the tables
// page of 44 groups of 4 with its standings computed, each on a surface that
// only counts what it is asked to draw.
#include "model/font_parameter.h"
#include "model/rueckfragen.h"
#include "model/turnier.h"
#include "printing/ergebnisliste.h"
#include "printing/fonttabelle.h"
#include "printing/tabellen_seite.h"
#include "printing/trefferzellen.h"
#include "printing/zeichenkontext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The screen, without drawing: fixed metrics, every call counted.
class Zaehlflaeche final : public Surface {
public:
    long aufrufe = 0;

    bool printing() const override { return false; }
    int logicalDpi() const override { return 96; }
    Rect area() const override { return {0, 0, 1280, 1024}; }
    std::optional<Font> createFont(const FontSpec& spec) override
    {
        Font f;
        f.spec = spec;
        return f;
    }
    Font selectFont(const Font& font) override
    {
        ++aufrufe;
        Font vorher = font_;
        font_ = font;
        return vorher;
    }
    Pen selectPen(Pen pen) override
    {
        ++aufrufe;
        const Pen vorher = pen_;
        pen_ = pen;
        return vorher;
    }
    Brush selectBrush(Brush brush) override
    {
        ++aufrufe;
        const Brush vorher = brush_;
        brush_ = brush;
        return vorher;
    }
    Extent textExtent(std::string_view text) override
    {
        ++aufrufe;
        const int em = std::max(font_em(font_.spec.tenths, 96), 1);
        return {static_cast<int>(text.size()) * (em * 6 / 10), em * 115 / 100};
    }
    void line(Point, Point) override { ++aufrufe; }
    void ellipse(const Rect&) override { ++aufrufe; }
    void polygon(const Point*, int) override { ++aufrufe; }
    void fillRect(const Rect&, Brush) override { ++aufrufe; }
    void invertRect(const Rect&) override { ++aufrufe; }
    void textInBox(const Rect&, std::string_view, Align) override { ++aufrufe; }
    std::optional<Rect> setClip(const std::optional<Rect>& box) override
    {
        ++aufrufe;
        const auto vorher = clip_;
        clip_ = box;
        return vorher;
    }

private:
    Font font_ = geraetefont();
    Pen pen_ = Pen::Thin;
    Brush brush_ = Brush::Default;
    std::optional<Rect> clip_;
};

class Zellenzaehler final : public Trefferzellen {
public:
    long zellen = 0;
    void spielzelle(const spielrect&) override { ++zellen; }
    void ko_spielzelle(const spielrect&) override { ++zellen; }
};

void ergebnis(RuEint& c, int a, int b, int k)
{
    c.init();
    c.RTI[0] = a;
    c.RTI[1] = b;
    c.SatzH[0] = 25;
    c.SatzV[0] = 15 + k % 9;
    c.SatzH[1] = 18 + k % 7;
    c.SatzV[1] = 25;
}

// Groups of that size, all on level 0, every pairing played (twice when
// doppelt), game after game over the courts. Place p of group g is running
// position p * gruppen + g.
std::unique_ptr<Turnier> runde(int gruppen, int groesse, bool doppelt, int felder)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = gruppen * groesse;
    t->AnzFelder = felder;
    t->AnzRunden = 1;
    t->Doppelrundig = doppelt ? 1 : 0;
    t->spielparameter[0] = {2, 2, 1, 0};
    for (int i = 0; i < t->AnzTeams; ++i) t->teams[static_cast<std::size_t>(i)].set_name("Team " + std::to_string(i + 1));
    Runde& r = t->runden[0];
    r.Anzahl_Gruppen = gruppen;
    int spiel = 0;
    for (int g = 0; g < gruppen; ++g) {
        r.Gruppen[static_cast<std::size_t>(g)].Anzahl_Teams_in_Gruppe = groesse;
        r.Gruppen[static_cast<std::size_t>(g)].Level = 0;
        for (int p = 0; p < groesse; ++p)
            r.Gruppen[static_cast<std::size_t>(g)].Teamindex[static_cast<std::size_t>(p)] = g * groesse + p;
    }
    for (int durchgang = 0; durchgang < (doppelt ? 2 : 1); ++durchgang)
        for (int g = 0; g < gruppen; ++g)
            for (int a = 0; a < groesse; ++a)
                for (int b = a + 1; b < groesse; ++b) {
                    const int pa = a * gruppen + g;
                    const int pb = b * gruppen + g;
                    ergebnis(r.Spiele[static_cast<std::size_t>(spiel / felder)][static_cast<std::size_t>(spiel % felder)],
                             durchgang == 0 ? pa : pb, durchgang == 0 ? pb : pa, spiel);
                    ++spiel;
                }
    r.Zeitlich_unterschiedliche_Spiele_pro_Runde = (spiel + felder - 1) / felder;
    return t;
}

struct Bildschirm {
    FontParameter fp;
    Fonttabelle fonts{fp};
    Zaehlflaeche dc;
    Zellenzaehler treffer;
    Zeichenkontext k;

    explicit Bildschirm(const Turnier& t) : k(dc, fonts, &t, &treffer, rueckfragen())
    {
        fontinfos_erzeugen(fonts, dc, rueckfragen());
        fontinfo_ueberschrift_erzeugen(fonts, dc, rueckfragen());
        k.fontinfos_ausmessen();
    }
};

void BM_Ergebnisliste5950Spiele(benchmark::State& state)
{
    const auto t = runde(5, 35, true, 40);
    Bildschirm b(*t);
    b.k.fontklasse_ergebnis = 1;
    printinfo item;
    item.seite = 0;
    item.dp = PI_ERGEBNISLISTE;
    item.Runde = 0;
    item.esp = 0;
    item.lsp = 2 * 5 * 35 * 34 / 2 - 1;
    const Rect rect{0, 0, 1260, 3000 * 20};
    for (auto _ : state) draw_ergebnisliste(b.k, *t, rect, t->druckparameter, item);
    state.counters["spiele"] = item.lsp + 1;
    state.counters["zellen_je_bild"] = static_cast<double>(b.treffer.zellen) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Ergebnisliste5950Spiele)->Unit(benchmark::kMillisecond);

void BM_Tabellenseite44Gruppen(benchmark::State& state)
{
    const auto t = runde(44, 4, false, 44);
    Bildschirm b(*t);
    printinfo item;
    item.seite = 0;
    item.dp = PI_TABELLEN;
    item.Runde = 0;
    item.eg = 0;
    item.lg = 43;
    item.tabellen_pro_zeile = 2;
    printinfo_liste liste;
    const Rect rect{0, 0, 1260, 44 * 60};
    for (auto _ : state) druck_tabellen(b.k, *t, item, liste, t->druckparameter, rect);
    state.counters["aufrufe_je_bild"] = static_cast<double>(b.dc.aufrufe) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Tabellenseite44Gruppen)->Unit(benchmark::kMillisecond);

} // namespace
