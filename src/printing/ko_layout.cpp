#include "printing/ko_layout.h"

#include "model/turnier.h"
#include "printing/zeichenkontext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int STARTLEVEL = 15;

// Codes of the knock-out games.
constexpr int CODE_LOSER = 3;
constexpr int CODE_HALBFINALE = 4;
constexpr int CODE_FINALE = 5;
constexpr int CODE_PLATZ3 = 6;

int spielzahl(const Turnier& t) { return std::clamp(t.AnzSpielInfos, 0, MAX_SPIELINFOS); }

const Spielinfo* spiel_von(const Turnier& t, int spiel)
{
    if (spiel < 0 || spiel >= spielzahl(t)) return nullptr;
    return &t.spielinfos[static_cast<std::size_t>(spiel)];
}

// The source game that a walk in direction d follows from side i of game
// g, or -1: only a side filled by the winner of its source, a semi-final
// hands on only its loser-bracket side rightward and its winner-bracket
// side leftward, and rightward the walk stays in the loser bracket while
// leftward it never enters it.
int folgequelle(const Turnier& t, const Spielinfo& g, int i, int d)
{
    const int quelle = i == 0 ? g.SourceSpiel0 : g.SourceSpiel1;
    const int sieger = i == 0 ? g.SourceWinner0 : g.SourceWinner1;
    const Spielinfo* s = spiel_von(t, quelle);
    if (!s || sieger == 0) return -1;
    if (g.Spielcode == CODE_HALBFINALE && ((i == 0 && d == 1) || (i == 1 && d == -1))) return -1;
    const bool loser = s->Spielcode == CODE_LOSER;
    if (d == 1 ? !loser : loser) return -1;
    return quelle;
}

// The factor of the level k columns out from the start level: the two
// bracket sizes of the program have their own, chosen so that the games
// of each column share the height evenly.
double faktor_sh(const Turnier& t, bool links, int k)
{
    static constexpr double RECHTS_16[] = {0.7142857142857143, 1.142857142857143, 0.5714285714285715,
                                           0.5714285714285715};
    static constexpr double RECHTS_24[] = {0.72, 1.12, 0.58, 0.56, 0.28};
    static constexpr double LINKS_16[] = {1.142857142857143, 0.5714285714285715, 0.28571428571428575};
    static constexpr double LINKS_24[] = {1.18, 0.6, 0.28, 0.156};
    const auto aus = [k](const auto& liste, double sonst) {
        return k >= 1 && k <= static_cast<int>(std::size(liste)) ? liste[k - 1] : sonst;
    };
    const double halbiert = std::pow(0.5, k);
    if (links) {
        if (t.is_ko_16_teams()) return aus(LINKS_16, halbiert);
        if (t.is_ko_24_teams()) return aus(LINKS_24, halbiert);
        return halbiert;
    }
    if (t.is_ko_16_teams()) return aus(RECHTS_16, 0.8 * halbiert);
    if (t.is_ko_24_teams()) return aus(RECHTS_24, 0.8 * halbiert);
    return 0.8 * halbiert;
}

} // namespace

void KoLayout::init() { *this = KoLayout{}; }

int KoLayout::add_spiel(int spiel, int l)
{
    if (!level_gueltig(l) || spiel < 0) return 0;
    KoLevel& lv = level[static_cast<std::size_t>(l)];
    for (int i = 0; i < lv.anz; ++i)
        if (lv.spiele[static_cast<std::size_t>(i)].IndSpiel == spiel) return 1;
    if (lv.anz >= KO_SLOTS_PRO_LEVEL) return 0;
    KoSlot& slot = lv.spiele[static_cast<std::size_t>(lv.anz++)];
    slot.init();
    slot.IndSpiel = spiel;
    slot.WinnerPool = l < Startlevel ? 1 : 0;
    if (Minlevel < 0 || l < Minlevel) Minlevel = l;
    if (Maxlevel < 0 || l > Maxlevel) Maxlevel = l;
    return 1;
}

const KoSlot* KoLayout::find_slot(int spiel) const
{
    if (spiel < 0) return nullptr;
    const int von = std::max(Minlevel, 0);
    const int bis = std::min(Maxlevel, KO_ANZ_LEVEL - 1);
    for (int l = von; l <= bis; ++l) {
        const KoLevel& lv = level[static_cast<std::size_t>(l)];
        for (int i = 0; i < lv.anz; ++i)
            if (lv.spiele[static_cast<std::size_t>(i)].IndSpiel == spiel)
                return &lv.spiele[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

KoSlot* KoLayout::find_slot(int spiel)
{
    return const_cast<KoSlot*>(static_cast<const KoLayout*>(this)->find_slot(spiel));
}

int KoLayout::get_start_mitte() const
{
    if (!level_gueltig(Startlevel)) return 0;
    const KoLevel& lv = level[static_cast<std::size_t>(Startlevel)];
    return (lv.Left + lv.right) / 2;
}

void KoLayout::levels_berechnen(const Turnier& t)
{
    Startlevel = Minlevel = Maxlevel = STARTLEVEL;
    anz_spiele = t.AnzSpielInfos;
    const int n = spielzahl(t);
    add_spiel(n - 1, Startlevel);
    add_spiel(n - 2, Startlevel);
    for (int g = 0; g < n; ++g) {
        if (t.spielinfos[static_cast<std::size_t>(g)].Spielcode != CODE_HALBFINALE) continue;
        level_walk(t, g, Startlevel, 1);
        level_walk(t, g, Startlevel, -1);
    }
}

void KoLayout::level_walk(const Turnier& t, int spiel, int l, int d)
{
    const Spielinfo* g = spiel_von(t, spiel);
    if (!g || !level_gueltig(l)) return;
    // A full level does not stop the walk: the games behind it still get
    // their columns.
    add_spiel(spiel, l);
    for (int i = 0; i < 2; ++i) {
        const int quelle = folgequelle(t, *g, i, d);
        if (quelle >= 0) level_walk(t, quelle, l + d, d);
    }
}

void KoLayout::positionen_berechnen(const Turnier& t)
{
    const int n = spielzahl(t);
    const int start_sh = level_gueltig(Startlevel) ? level[static_cast<std::size_t>(Startlevel)].sh : 0;

    bool mitte_belegt = false;
    for (int g = 0; g < n; ++g) {
        const int code = t.spielinfos[static_cast<std::size_t>(g)].Spielcode;
        if (code != CODE_FINALE && code != CODE_PLATZ3) continue;
        KoSlot* slot = find_slot(g);
        if (!slot) continue;
        slot->cen = mitte_y;
        slot->Top = static_cast<int>(mitte_y + start_sh / 2.0);
        slot->Bot = static_cast<int>(mitte_y - start_sh / 2.0);
        mitte_belegt = true;
    }

    int halbfinale = 0;
    for (int g = 0; g < n; ++g) {
        if (t.spielinfos[static_cast<std::size_t>(g)].Spielcode != CODE_HALBFINALE) continue;
        KoSlot* slot = find_slot(g);
        if (slot && mitte_belegt) {
            if (halbfinale == 0) slot->cen = (rc_baum.t + mitte_y) / 2;
            if (halbfinale == 1) slot->cen = (rc_baum.b + mitte_y) / 2;
        }
        ++halbfinale;
        const int y = slot ? slot->cen : 0;
        platzieren(t, g, y, Startlevel, 1);
        platzieren(t, g, y, Startlevel, -1);
    }

    const int xs = get_start_mitte();
    const int xl = (xs + rc_baum.l) / 2;
    const int xr = (xs + rc_baum.r) / 2;
    rc_gewinnerrunde = {static_cast<int>(xl - 0.225 * (xs - xl)), rc_teams.t, static_cast<int>(xl + 0.225 * (xs - xl)),
                        rc_teams.b};
    rc_verliererrunde = {static_cast<int>(xr - 0.2 * (xr - xs)), rc_teams.t, static_cast<int>(xr + 0.2 * (xr - xs)),
                         rc_teams.b};

    // Zoom buttons: two rows of three in the top left corner, never
    // smaller than 90 x 40 nor larger than 100 x 60.
    int x0 = rc_baum.l + 5;
    int x1 = rc_gewinnerrunde.l - 30;
    int lucke_x = 3;
    if (x1 - x0 < 90) {
        x0 = rc_baum.l;
        x1 = x0 + 90;
        lucke_x = 1;
    }
    const int y0 = rc_titel.t;
    int y1 = rc_teams.b;
    int lucke_y = 2;
    if (y1 - y0 < 40) {
        y1 = y0 + 40;
        lucke_y = 1;
    }
    x1 = std::min(x1, x0 + 100);
    y1 = std::min(y1, y0 + 60);
    const int w = x1 - x0;
    const int h = y1 - y0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            rc_zoom[static_cast<std::size_t>(3 * r + c)] = {x0 + c * w / 3 + lucke_x, y0 + r * h / 2 + lucke_y,
                                                            x0 + c * w / 3 + w / 3 - lucke_x,
                                                            y0 + r * h / 2 + h / 2 - lucke_y};
}

void KoLayout::platzieren(const Turnier& t, int spiel, int y, int l, int d)
{
    const Spielinfo* g = spiel_von(t, spiel);
    if (!g || !level_gueltig(l)) return;
    KoSlot* slot = find_slot(spiel);
    if (!slot) return;
    if (l == Startlevel) {
        slot->Top = slot->Bot = y;
    } else {
        const int sh = level[static_cast<std::size_t>(l)].sh;
        slot->cen = y;
        slot->Top = static_cast<int>(y - sh / 2.0);
        slot->Bot = static_cast<int>(y + sh / 2.0);
    }
    const int top = slot->Top;
    const int bot = slot->Bot;
    for (int i = 0; i < 2; ++i) {
        const int quelle = folgequelle(t, *g, i, d);
        if (quelle >= 0) platzieren(t, quelle, i == 0 ? top : bot, l + d, d);
    }
}

void doppel_ko_layout(Zeichenkontext& k, const Rect& rect, const Turnier& t, KoLayout& ko)
{
    ko.init();
    ko.rc_gesamt = rect;

    const int fh = k.get_fonthoehe();
    ko.dy_nummer = static_cast<int>(1.15 * fh);
    ko.dx_nummer = static_cast<int>(1.3 * ko.dy_nummer);
    ko.dy_text = static_cast<int>(1.15 * fh);
    ko.dy_rand_unten = static_cast<int>(2.5 * fh);

    ko.rc_baum = {rect.l + 20, static_cast<int>(rect.t + 3.5 * fh), rect.r - 20, rect.b - ko.dy_rand_unten};
    const int e = (ko.rc_baum.t + rect.t) / 2;
    ko.rc_titel = {rect.l, rect.t, rect.r, e};
    ko.rc_teams = {rect.l, e, rect.r, ko.rc_baum.t};

    if (t.is_ko_16_teams())
        ko.fakt_start_sh = 0.18;
    else if (t.is_ko_24_teams())
        ko.fakt_start_sh = 0.1982758620689655;
    else
        ko.fakt_start_sh = 0.3;

    ko.levels_berechnen(t);

    const double teiler = ko.get_anz_level() - 1 + ko.fakt_start_breite;
    const int breite = ko.rc_baum.breite();
    ko.dx_level = (teiler > 0 ? static_cast<int>(breite / teiler) : breite / 4) - 1;
    int x = ko.rc_baum.l;
    for (int l = std::max(ko.Minlevel, 0); l <= ko.Maxlevel && KoLayout::level_gueltig(l); ++l) {
        KoLevel& lv = ko.level[static_cast<std::size_t>(l)];
        lv.Left = x;
        lv.right =
            l == ko.Startlevel ? static_cast<int>(lv.Left + ko.dx_level * ko.fakt_start_breite) : lv.Left + ko.dx_level;
        x = lv.right;
    }

    for (int l = 0; l < KO_ANZ_LEVEL; ++l) {
        if (l == ko.Startlevel) continue;
        KoLevel& lv = ko.level[static_cast<std::size_t>(l)];
        const bool links = l < ko.Startlevel;
        lv.IstLinks = links ? 1 : 0;
        lv.faktsh = faktor_sh(t, links, links ? ko.Startlevel - l : l - ko.Startlevel);
    }

    const int hoehe = ko.rc_baum.hoehe();
    ko.mitte_y =
        t.is_ko_24_teams() ? static_cast<int>(ko.rc_baum.b - 6.0 * hoehe / 11.6) : (ko.rc_baum.t + ko.rc_baum.b) / 2;

    KoLevel& start = ko.level[static_cast<std::size_t>(ko.Startlevel)];
    start.sh = static_cast<int>(hoehe * ko.fakt_start_sh);
    for (int l = 0; l < KO_ANZ_LEVEL; ++l)
        if (l != ko.Startlevel)
            ko.level[static_cast<std::size_t>(l)].sh =
                static_cast<int>(start.sh * ko.level[static_cast<std::size_t>(l)].faktsh);

    ko.positionen_berechnen(t);
}
