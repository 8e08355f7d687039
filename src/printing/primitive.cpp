#include "model/ascii.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace geometrie;

// ---------------------------------------------------------------- geometry

double punkt_abstand(Point p, Point q)
{
    const double dx = static_cast<double>(q.x) - p.x;
    const double dy = static_cast<double>(q.y) - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

double punkt_winkel(Point p, Point q)
{
    double w;
    if (q.x != p.x) {
        w = std::atan((static_cast<double>(q.y) - p.y) / (static_cast<double>(q.x) - p.x));
        if (q.x < p.x) w += PI;
    } else {
        w = p.y < q.y ? PI_HALBE : PI_DREIHALBE;
    }
    while (w < 0) w += ZWEI_PI;
    while (w >= ZWEI_PI) w -= ZWEI_PI;
    return w;
}

Point punkt_polar(Point p, double winkel, double r)
{
    return {kaufm_runden(p.x + std::cos(winkel) * r), kaufm_runden(p.y + std::sin(winkel) * r)};
}

// ---------------------------------------------------------------- lines and shapes

namespace {

// How far a drawing may stand out of the box of its points: half the widest
// pen (the paper frame, 16 units) and more.
constexpr int STRICH_RAND = 32;

// The box of two points grown by a border on every side, in long long so
// that no coordinate a file can produce overflows.
Rect umgebung(Point a, Point b, int rand)
{
    const auto kappen = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    return {kappen(static_cast<long long>(std::min(a.x, b.x)) - rand),
            kappen(static_cast<long long>(std::min(a.y, b.y)) - rand),
            kappen(static_cast<long long>(std::max(a.x, b.x)) + rand),
            kappen(static_cast<long long>(std::max(a.y, b.y)) + rand)};
}

} // namespace

bool Zeichenkontext::erreichbar(Point a, Point b, int rand) const { return dc_.erreichbar(umgebung(a, b, rand)); }

void Zeichenkontext::move_to(int x, int y) { position_ = {x, y}; }

void Zeichenkontext::line_to(int x, int y)
{
    const Point ziel{x, y};
    if (erreichbar(position_, ziel, STRICH_RAND)) dc_.line(position_, ziel);
    position_ = ziel;
}

void Zeichenkontext::draw_linie(int x0, int y0, int x1, int y1)
{
    move_to(x0, y0);
    line_to(x1, y1);
}

void Zeichenkontext::draw_rahmen(int x0, int y0, int x1, int y1)
{
    move_to(x0, y0);
    line_to(x0, y1);
    line_to(x1, y1);
    line_to(x1, y0);
    line_to(x0, y0);
}

void Zeichenkontext::draw_rahmen_rect(const Rect& r) { draw_rahmen(r.l, r.t, r.r, r.b); }

void Zeichenkontext::draw_rahmen_kreuz(int x0, int y0, int x1, int y1, bool kreuz)
{
    draw_rahmen(x0, y0, x1, y1);
    if (!kreuz) return;
    draw_linie(x0, y0, x1, y1);
    draw_linie(x0, y1, x1, y0);
}

void Zeichenkontext::draw_ellipse(int x0, int y0, int x1, int y1)
{
    if (erreichbar({x0, y0}, {x1, y1}, STRICH_RAND)) dc_.ellipse({x0, y0, x1, y1});
}

void Zeichenkontext::invert_rect(int x0, int y0, int x1, int y1) { dc_.invertRect({x0, y0, x1, y1}); }

// ---------------------------------------------------------------- text

namespace {

// The texts the painters hand in are at most 255 bytes; a longer one is cut
// to its first 255 bytes.
constexpr std::size_t TEXT_MAX = 255;

Align ausrichtung(int code)
{
    if (code == 0) return Align::Left;
    if (code == 2) return Align::Right;
    return Align::Center;
}

} // namespace

void Zeichenkontext::draw_text_basis(int x0, int y0, int x1, int y1, const char* text, int align, bool split)
{
    if (!text) return;
    char puffer[TEXT_MAX + 1];
    std::size_t laenge = strnlen(text, TEXT_MAX);
    std::memcpy(puffer, text, laenge);
    puffer[laenge] = '\0';
    if (y1 < y0) std::swap(y0, y1);

    if (split) {
        // The tenth part keeps whatever '+' follow it.
        constexpr int MAX_TEILE = 10;
        const char* teile[MAX_TEILE] = {puffer};
        int anz = 1;
        for (std::size_t i = 0; i < laenge && anz < MAX_TEILE; ++i)
            if (puffer[i] == '+') {
                puffer[i] = '\0';
                teile[anz++] = puffer + i + 1;
            }
        if (anz > 1) {
            const int h = y1 - y0;
            for (int p = 0; p < anz; ++p)
                draw_text_basis(x0, y0 + skaliere(h, p, anz), x1, y0 + skaliere(h, p + 1, anz), teile[p], align,
                                false);
            return;
        }
    }

    // A text is clipped to its box: one off the sheet is not even measured.
    if (!erreichbar({x0, y0}, {x1, y1}, STRICH_RAND)) return;
    const Rect box{x0, y0, x1, y1};
    const int breite = box.r - box.l;
    std::string_view zeile(puffer, laenge);

    // Room for a whole number at the end beside the first bytes.
    char kurz[TEXT_MAX + 4];
    zeile = regel_kuerzen(zeile, breite, ausrichtung(align), kurz);
    dc_.textInBox(box, zeile, ausrichtung(align));
}

namespace {

// How many of a text's n bytes, w wide, a box breite wide holds, by their
// mean width.
int zeichen_im_kasten(std::size_t n, int breite, int w)
{
    return static_cast<int>(static_cast<float>(n) * (static_cast<float>(breite) / static_cast<float>(w)));
}

// How many last bytes a text shortened to its first h bytes and "..." keeps:
// h, or the whole number that ends it, as long as the shortened text is no
// longer than the text itself.
std::size_t behaltenes_ende(std::string_view text, std::size_t h)
{
    std::size_t zahl = 0;
    while (zahl < text.size() && text[text.size() - 1 - zahl] >= '0' && text[text.size() - 1 - zahl] <= '9') ++zahl;
    return zahl > h && h + 3 + zahl <= text.size() ? zahl : h;
}

} // namespace

bool Zeichenkontext::bleibt_ganz(std::string_view zeile, int breite, Align align) const
{
    const int w = dc_.textExtent(zeile).cx;
    if (w <= breite) return true;
    if (w - breite > 5) return false;
    // A few units too wide, the line is drawn as it stands where the box
    // cuts nothing of its glyphs but their blank edges.
    const Rect tinte = dc_.textInk({0, 0, breite, 1}, zeile, align);
    return tinte.r <= tinte.l || (tinte.l >= -TINTENSPIEL && tinte.r <= breite + TINTENSPIEL);
}

std::string_view Zeichenkontext::regel_kuerzen(std::string_view zeile, int breite, Align align, char* kurz) const
{
    // Too wide by more than a few units, or so that the box would cut its
    // glyphs: the middle gives way to "...", so both ends of a name stay
    // readable. A text of up to 8 bytes stays as it is, and is not measured.
    // Past TEXT_MAX bytes a text is not drawn, and kurz holds no more.
    zeile = zeile.substr(0, std::min(zeile.size(), TEXT_MAX));
    const char* puffer = zeile.data();
    const std::size_t laenge = zeile.size();
    const int n = static_cast<int>(laenge);
    if (n > 8 && !bleibt_ganz(zeile, breite, align)) {
        const int w = dc_.textExtent(zeile).cx;
        const int m = zeichen_im_kasten(laenge, breite, w);
        // A box for less than seven characters still gets the two ends:
        // drawn as it is, the text would be cut at both edges of the box.
        if (breite > 0 && m < n && m < 250) {
            const std::size_t h0 = static_cast<std::size_t>(std::max((m - 4) / 2, 1));
            // A number at the end, such as a court's, stays whole: cut, it
            // would read as another one. It is kept beside fewer first bytes,
            // down to none ("...12"); where even that is too wide, the text is
            // shortened at both ends alike.
            bool mit_zahl = true;
            // The share kept is taken by the mean width; where the ends kept
            // are wider than the mean, the text is shortened further until it
            // fits, so it is never cut at the box's edge after all.
            for (std::size_t h = h0;;) {
                const std::size_t ende = std::min(mit_zahl ? behaltenes_ende(zeile, h) : h, laenge - h);
                std::memcpy(kurz, puffer, h);
                std::memcpy(kurz + h, "...", 3);
                std::memcpy(kurz + h + 3, puffer + laenge - ende, ende);
                const std::string_view gekuerzt(kurz, h + 3 + ende);
                if (bleibt_ganz(gekuerzt, breite, align) || (!mit_zahl && h <= 1)) {
                    zeile = gekuerzt;
                    break;
                }
                if (h > 1 || (mit_zahl && h == 1 && ende > h)) {
                    --h;
                } else {
                    mit_zahl = false;
                    h = h0;
                }
            }
        }
    }
    return zeile;
}

Linien im_rahmen(const Rect& box, const Rect& rahmen, int rand)
{
    const auto rest = [rand](int abstand) { return std::max(rand - abstand, 0); };
    return {rest(box.l - rahmen.l), rest(box.t - rahmen.t), rest(rahmen.r - box.r), rest(rahmen.b - box.b)};
}

int Zeichenkontext::linienrand(Pen pen) const { return (dc_.penWidth(pen) + 1) / 2; }

Linien Zeichenkontext::mit_leer(Linien linien, bool links, bool rechts) const
{
    if (!links && !rechts) return linien;
    const int leer = dc_.textExtent(" ").cx;
    if (links) linien.l += leer;
    if (rechts) linien.r += leer;
    return linien;
}

Linien Zeichenkontext::rundum(Pen pen) const
{
    const int r = linienrand(pen);
    return {r, r, r, r};
}

bool Zeichenkontext::passt(const Rect& box, std::string_view text, Align align, const Linien& linien,
                           Richtung richtung) const
{
    const bool quer = richtung != Richtung::Hoch;
    const bool hoch = richtung != Richtung::Quer;
    const Rect innen{box.l + linien.l, box.t + linien.t, box.r - linien.r, box.b - linien.b};
    char kurz[TEXT_MAX + 4];
    const std::string_view zeile = regel_kuerzen(text, box.breite(), align, kurz);
    // The line's own rectangle holds its glyphs' ink but for a rare
    // overhang that the unit of slack covers.
    const Rect z = dc_.textZeile(box, zeile, align);
    if ((!quer || (z.l >= innen.l && z.r <= innen.r)) && (!hoch || (z.t >= innen.t && z.b <= innen.b)))
        return true;
    const Rect tinte = dc_.textInk(box, zeile, align);
    if (tinte.r <= tinte.l || tinte.b <= tinte.t) return true;
    return (!quer || (tinte.l >= innen.l - TINTENSPIEL && tinte.r <= innen.r + TINTENSPIEL)) &&
           (!hoch || (tinte.t >= innen.t - TINTENSPIEL && tinte.b <= innen.b + TINTENSPIEL));
}

bool Zeichenkontext::passt(const Rect& box, std::string_view text, int align, const Linien& linien,
                           Richtung richtung) const
{
    return passt(box, text, ausrichtung(align), linien, richtung);
}

std::string Zeichenkontext::eingepasst(const Rect& box, const std::string& text, Align align,
                                       const Linien& linien) const
{
    if (passt(box, text, align, linien, Richtung::Quer)) return text;
    std::string kurz;
    if (text.size() > 8) {
        // The rule shortens to the width it is given: narrower by a mean
        // character each time, until the line keeps clear.
        const int w = std::max(dc_.textExtent(text).cx, 1);
        const int schritt = std::max(w / static_cast<int>(std::min(text.size(), TEXT_MAX)), 1);
        for (int breite = box.breite() - linien.l - linien.r; breite > 0; breite -= schritt) {
            bool wenige = false;
            kurz = regel_text(text, breite, wenige, align);
            if (passt(box, kurz, align, linien, Richtung::Quer)) return kurz;
        }
        return kurz;
    }
    for (std::size_t h = text.size() / 2; h >= 1; --h) {
        kurz = kuerzen(text, h);
        if (passt(box, kurz, align, linien, Richtung::Quer)) break;
    }
    return kurz.empty() ? text : kurz;
}

Rect Zeichenkontext::abgerueckt(const Rect& box, std::string_view text, Align align, const Linien& linien) const
{
    if (passt(box, text, align, linien, Richtung::Quer)) return box;
    char kurz[TEXT_MAX + 4];
    const std::string_view zeile = regel_kuerzen(text, box.breite(), align, kurz);
    const Rect tinte = dc_.textInk(box, zeile, align);
    const int links = box.l + linien.l - tinte.l;
    const int rechts = tinte.r - (box.r - linien.r);
    // Towards the side with room; a text wider than the room between the
    // lines stays where its alignment puts it.
    int dx = 0;
    if (rechts > 0 && links <= 0)
        dx = -std::min(rechts, -links);
    else if (links > 0 && rechts <= 0)
        dx = std::min(links, -rechts);
    return {box.l + dx, box.t, box.r + dx, box.b};
}

std::string Zeichenkontext::regel_text(const std::string& text, int breite, bool& wenige, Align align) const
{
    const int w = dc_.textExtent(text).cx;
    wenige = w > 0 && !bleibt_ganz(text, breite, align) &&
             (text.size() <= 8 || zeichen_im_kasten(text.size(), breite, w) < 7);
    char kurz[TEXT_MAX + 4];
    return std::string(regel_kuerzen(text, breite, align, kurz));
}

bool Zeichenkontext::regel_behaelt_zahlen(const std::string& text, int breite, Align align) const
{
    char kurz[TEXT_MAX + 4];
    const std::string_view gezeichnet = regel_kuerzen(text, breite, align, kurz);
    // The runs of digits of the text, each found whole in what is drawn.
    const auto naechste = [&](std::string_view s, std::size_t& i) {
        while (i < s.size() && !ascii::ist_ziffer(s[i])) ++i;
        const std::size_t a = i;
        while (i < s.size() && ascii::ist_ziffer(s[i])) ++i;
        return s.substr(a, i - a);
    };
    std::size_t j = 0;
    const std::string_view t(text);
    for (std::size_t i = 0; i < t.size();) {
        const std::string_view zahl = naechste(t, i);
        if (zahl.empty()) break;
        std::string_view kopie;
        do {
            kopie = naechste(gezeichnet, j);
        } while (!kopie.empty() && kopie != zahl);
        if (kopie.empty()) return false;
    }
    return true;
}

void Zeichenkontext::draw_text(int x0, int y0, int x1, int y1, const char* text, int align)
{
    draw_text_basis(x0, y0, x1, y1, text, align, false);
}

void Zeichenkontext::draw_text_rect(const Rect& r, const char* text, int align)
{
    draw_text(r.l, r.t, r.r, r.b, text, align);
}

void Zeichenkontext::draw_text_rect(const Rect& r, const char* text, Align align)
{
    draw_text_rect(r, text, align == Align::Left ? 0 : align == Align::Right ? 2 : 1);
}

void Zeichenkontext::draw_text_mitte(int x0, int y0, int x1, int y1, const char* text)
{
    draw_text(x0, y0, x1, y1, text, 1);
}

void Zeichenkontext::draw_text_mitte_rect(const Rect& r, const char* text) { draw_text_rect(r, text, 1); }

namespace {
constexpr int TEXT_ID_PUFFER = 233;
}

void Zeichenkontext::draw_text_id(int x0, int y0, int x1, int y1, int id)
{
    char puffer[TEXT_ID_PUFFER];
    lade_text(id, puffer, TEXT_ID_PUFFER);
    draw_text(x0, y0, x1, y1, puffer, 0);
}

void Zeichenkontext::draw_text_id_mitte(int x0, int y0, int x1, int y1, int id)
{
    char puffer[TEXT_ID_PUFFER];
    lade_text(id, puffer, TEXT_ID_PUFFER);
    draw_text(x0, y0, x1, y1, puffer, 1);
}

void Zeichenkontext::draw_text_id_mitte_rect(const Rect& r, int id) { draw_text_id_mitte(r.l, r.t, r.r, r.b, id); }

void Zeichenkontext::draw_fusstext(const char* text, int x0, int y0, int x1, int y1, int align)
{
    if (!text || !*text) return;
    FontWahl font(dc_, get_font(0, 0, 0));
    draw_text_rect({x0, y0, x1, y1}, text, align);
}

std::string Zeichenkontext::wort_kuerzen(const std::string& wort, int breite,
                                         const std::function<std::string(const std::string&)>& text_aus,
                                         std::size_t kleinster_anfang) const
{
    std::string text = text_aus(wort);
    for (std::size_t h = wort.size() / 2; dc_.textExtent(text).cx > breite; --h) {
        if (h > 0 && h < kleinster_anfang) h = 0;
        text = text_aus(wort.substr(0, h) + "..." + wort.substr(wort.size() - h));
        if (h == 0) break;
    }
    return text;
}

std::string kuerzen(const std::string& text, std::size_t h)
{
    const std::size_t ende = behaltenes_ende(text, h);
    if (h + ende >= text.size()) return text;
    return text.substr(0, h) + "..." + text.substr(text.size() - ende);
}

std::string Zeichenkontext::anfang_kuerzen(const std::string& text, int breite, Align align) const
{
    // What the text rule draws as it stands.
    const auto passt = [&](const std::string& s) { return bleibt_ganz(s, breite, align); };
    if (passt(text) || text.empty()) return text;
    std::size_t vorher = text.size();
    for (std::size_t p = text.size() - 1; p >= 1; --p) {
        // Cut inside, a number would read as another: it goes whole.
        std::size_t q = p;
        while (q > 0 && ascii::ist_ziffer(text[q - 1]) && ascii::ist_ziffer(text[q])) --q;
        while (q > 0 && text[q - 1] == ' ') --q;
        if (q == 0) break;
        if (q == vorher) continue;
        vorher = q;
        std::string kurz = text.substr(0, q) + "...";
        if (passt(kurz)) return kurz;
    }
    return {};
}

std::string Zeichenkontext::kurzform(const std::string& text, int breite, Align align) const
{
    // What the text rule would draw as it stands.
    const auto passt = [&](const std::string& s) { return bleibt_ganz(s, breite, align); };
    if (text.size() > 8 || passt(text)) return text;
    std::string kurz = text;
    for (std::size_t h = text.size() / 2; h >= 1; --h) {
        kurz = kuerzen(text, h);
        if (passt(kurz)) break;
    }
    return kurz;
}

void Zeichenkontext::draw_fusszeile(int x0, int y0, int x1, int y1, int align)
{
    if (!turnier_) return;
    draw_fusstext(turnier_->get_titel().c_str(), x0, y0, x1, y1, align);
}

// ---------------------------------------------------------------- marks

void Zeichenkontext::draw_pfeil(int x0, int y0, int x1, int y1, double verkuerzen)
{
    const double l = printing() ? 22 : 6;
    const Point start{x0, y0};
    Point ende{x1, y1};
    if (verkuerzen != 1.0)
        ende = punkt_polar(start, punkt_winkel(start, ende), punkt_abstand(start, ende) - 0.7 * l);
    position_ = ende;
    // The head reaches l beyond the end.
    if (!erreichbar(start, ende, static_cast<int>(l) + STRICH_RAND)) return;
    dc_.line(start, ende);

    const double a = punkt_winkel(start, ende);
    const Point kopf[3] = {ende, punkt_polar(ende, a + 0.4 * PI_VIERTEL + PI, l),
                           punkt_polar(ende, a - 0.4 * PI_VIERTEL + PI, l)};
    PinselWahl pinsel(dc_, brush_schwarz);
    dc_.polygon(kopf, 3);
}

void Zeichenkontext::draw_pfeilspitzen(int x, int y, int dx, int dy)
{
    if (dx != 0) {
        draw_linie(x, y, x - 4 * dx, y - 4);
        draw_linie(x, y, x - 4 * dx, y + 4);
    }
    if (dy != 0) {
        draw_linie(x, y, x - 4, y + 4 * dy);
        draw_linie(x, y, x + 4, y + 4 * dy);
    }
}

void Zeichenkontext::draw_pfeife(int x0, int y0, int x1, int y1)
{
    const int w = x1 - x0;
    const int h = y1 - y0;
    const int s = std::min(w, h);
    int x = x0;
    int y = y0;
    if (h >= w)
        y += (h - s) / 2;
    else
        x += (w - s) / 2;

    const int cx = x + skaliere(s, 2, 5);
    const int cy = y + skaliere(s, 4, 7);
    const int r = skaliere(s, 80, 300);
    PinselWahl pinsel(dc_, brush_schwarz);
    draw_ellipse(cx - r, cy - r, cx + r, cy + r);
    dc_.fillRect({cx, cy - r, x + skaliere(s, 11, 12), cy - r + skaliere(s, 1, 6)}, brush_schwarz);
}

void Zeichenkontext::draw_streichpunkte(int x0, int y0, int x1, int y1)
{
    const int breite = x1 - x0;
    const int hoehe = y1 - y0;
    double bw = einheit_x();
    double bh = einheit_y();
    if (einheit_x() <= 0) bw = breite / 15;
    if (einheit_y() <= 0) bh = hoehe / 3;
    const double gy = 0.2 * bh;
    const double gx = 0.285 * bw;

    int r = bh == 0 ? 2 : static_cast<int>((hoehe + gy) / (bh + gy));
    int c = bw == 0 ? 10 : static_cast<int>((breite + gx) / (bw + gx));
    r = std::max(r, 1);
    c = std::max(c, 1);

    const bool standard = turnier_ && turnier_->is_standardturnier();
    const bool kotb = turnier_ && turnier_->is_kotb();
    const bool zehn_oder_fuenfzehn = turnier_ && turnier_->druckparameter.DP_FoZuKP != 0;

    for (int durchgang = 0; durchgang < 21; ++durchgang) {
        const int rc = r * c;
        if (rc <= 30 || r <= 1 || c <= 1) break;
        const int r_vorher = r;
        const int c_vorher = c;
        if (c > 10 && r >= 4)
            c = 10;
        else if (c > 5 && rc > 45 && r >= 7)
            c = 5;
        else if (r > 5 && (r - 1) * c > 59)
            r = r - 1;
        else if (c > 15 && r >= 4)
            c = 15;
        if (standard && zehn_oder_fuenfzehn) {
            if (c >= 15 && r * 15 >= 30) {
                c = 15;
                break;
            }
            if (c >= 10 && r * 10 >= 30) {
                c = 10;
                break;
            }
        }
        if (r == r_vorher && c == c_vorher) break;
    }

    if (r > 1) bh = (hoehe - (r - 1) * gy) / r;

    if (kotb && zehn_oder_fuenfzehn && c % 15 != 0 && c % 10 != 0) {
        const int c15 = c % 15;
        const int c10 = c % 10;
        const int t = r > 2 ? 10 : 15;
        if (c15 >= 12)
            c = kaufm_runden(c / 15.0) * 15;
        else if (c10 >= 7)
            c = kaufm_runden(c / 10.0) * 10;
        else {
            const int d = c - std::min(c15, c10);
            c = d >= t ? d : t;
        }
    }

    if (c > 1) bw = (breite - (c - 1) * gx) / c;

    {
        FontWahl font(dc_, get_font_klein());
        char zahl[16];
        int nummer = 1;
        double y = y0;
        for (int i = 0; i < r; ++i, y += bh + gy) {
            double x = x0;
            for (int j = 0; j < c; ++j, x += bw + gx) {
                std::snprintf(zahl, sizeof zahl, "%d", nummer++);
                draw_text_mitte(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + bw),
                                static_cast<int>(y + bh), zahl);
            }
        }
    }
    StiftWahl stift(dc_, pen_duenn);
    double y = y0;
    for (int i = 0; i < r; ++i, y += bh + gy) {
        double x = x0;
        for (int j = 0; j < c; ++j, x += bw + gx)
            draw_rahmen(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + bw), static_cast<int>(y + bh));
    }
}

void Zeichenkontext::draw_zahl_kasten(int n, int x0, int y0, int x1, int y1)
{
    StiftWahl stift(dc_, pen_druckrahmen);
    const FontParameter& fp = get_fontparameter();
    std::string_view name = text_von(fp.FontStandard);
    if (name.empty()) name = "Arial";
    FontSpec spec = fontspec_punkte(name, 0, 0, false, false, fp.CharSet);
    spec.tenths = static_cast<int>(1.2 * (y1 - y0));
    // A font made for this number alone, given up with it; without one the
    // number is left out, silently.
    const std::optional<Font> font = dc_.createFont(spec);
    if (!font) return;
    FontWahl wahl(dc_, &*font);
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%d", n);
    draw_text_basis(x0, y0, x1, y1, zahl, 1, false);
}

void Zeichenkontext::draw_unterschriften(int x0, int, int x1, int y, const char* name1, const char* name2,
                                         const char* name3)
{
    const char* namen[3] = {name1, name2, name3};
    int n = 0;
    for (const char* name : namen)
        if (name && *name) ++n;
    if (n == 0) return;

    const double u = einheit_y();
    const int e = einheit_x();
    const int yb = static_cast<int>(y - 0.175 * u);
    const int yt = static_cast<int>(yb - 1.175 * u);

    int von[3] = {};
    int bis[3] = {};
    if (n == 1) {
        von[0] = x0 + 10 * e;
        bis[0] = x1 - 10 * e;
    } else if (n == 2) {
        const int mitte = (x0 + x1) / 2;
        von[0] = x0 + 3 * e;
        bis[0] = static_cast<int>(mitte - 1.5 * e);
        von[1] = static_cast<int>(mitte + 1.5 * e);
        bis[1] = x1 - 3 * e;
    } else {
        const int g = ((x1 - x0) - 4 * e) / 3;
        for (int i = 0; i < 3; ++i) {
            von[i] = x0 + e + i * (e + g);
            bis[i] = von[i] + g;
        }
    }

    {
        // The captions belong to the first n arguments, wherever the given
        // names stand among the three. A caption says who signs: a name
        // too long for it is shortened so that it names that team only,
        // clear of the frame that may lie under the row.
        Namensfeld feld;
        feld.groessen = {get_font_klein()};
        feld.davor = "(";
        feld.danach = ")";
        feld.linien.b = std::max(linienrand(get_rahmenstift()) - (y - yb), 0);
        for (int i = 0; i < n; ++i) {
            feld.box = {von[i], yt, bis[i], yb};
            name_zeichnen(std::string(namen[i] ? namen[i] : "").substr(0, TEXT_MAX - 2), feld);
        }
    }
    StiftWahl stift(dc_, pen_punktiert);
    const int linie = static_cast<int>(yt - 0.1 * u);
    for (int i = 0; i < n; ++i) draw_linie(von[i], linie, bis[i], linie);
}
