#include "systems/ts_knoten.h"

#include "model/fehler.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int MAX_KINDER_DATEN = 13;  // the most children a node of the data has

struct Zeile {
    int code;
    int anz_teams;
    const char* cs1;
    int anz_sub;
    std::array<int, MAX_KINDER_DATEN> subtur;
};

constexpr Zeile zeilen_fest[] = {
#include "systems/knoten_data.inc"
};

constexpr Zeile zeilen_17_108[] = {
#include "systems/knoten_17_108.inc"
};

// Both parts ascend by code; the table is their merge.
constexpr std::array<Zeile, std::size(zeilen_fest) + std::size(zeilen_17_108)> zeilen = [] {
    std::array<Zeile, std::size(zeilen_fest) + std::size(zeilen_17_108)> a{};
    std::size_t i = 0, j = 0, k = 0;
    while (i < std::size(zeilen_fest) || j < std::size(zeilen_17_108)) {
        if (j == std::size(zeilen_17_108) || (i < std::size(zeilen_fest) && zeilen_fest[i].code < zeilen_17_108[j].code))
            a[k++] = zeilen_fest[i++];
        else
            a[k++] = zeilen_17_108[j++];
    }
    return a;
}();

constexpr bool nach_code_sortiert()
{
    for (std::size_t i = 1; i < std::size(zeilen); ++i)
        if (zeilen[i - 1].code >= zeilen[i].code) return false;
    return true;
}
// The lookup searches by halves, which also proves every code unique.
static_assert(nach_code_sortiert());

const std::vector<TsKnoten>& standard_knoten()
{
    static const std::vector<TsKnoten> knoten = [] {
        std::vector<TsKnoten> v;
        v.reserve(std::size(zeilen));
        for (const Zeile& z : zeilen)
            v.push_back({z.code, z.anz_teams, z.cs1,
                         std::span<const int>(z.subtur.data(), static_cast<std::size_t>(z.anz_sub))});
        return v;
    }();
    return knoten;
}

const TsKnoten* ersatz_anfang = nullptr;
std::size_t ersatz_anzahl = 0;
bool ersatz_aktiv = false;

// A node of more children than this is refused: no level of a round holds
// more places than that.
constexpr int MAX_KINDER = 180;

// Composing limits: brackets while the notation holds fewer than 1024
// characters, "(1)" and level texts only below 1020, so that the closing
// bracket of a round always fits.
constexpr int MAX_FORMAL = 1024;
constexpr int MAX_TEXTENDE = 1020;

} // namespace

std::span<const TsKnoten> ts_standard_knotentabelle() { return standard_knoten(); }

std::span<const TsKnoten> ts_knotentabelle()
{
    if (ersatz_aktiv) return {ersatz_anfang, ersatz_anzahl};
    return ts_standard_knotentabelle();
}

TsKnotentabelleErsetzen::TsKnotentabelleErsetzen(std::span<const TsKnoten> tabelle)
{
    ersatz_anfang = tabelle.data();
    ersatz_anzahl = tabelle.size();
    ersatz_aktiv = true;
}

TsKnotentabelleErsetzen::~TsKnotentabelleErsetzen()
{
    ersatz_aktiv = false;
    ersatz_anfang = nullptr;
    ersatz_anzahl = 0;
}

const TsKnoten* ts_knoten_suchen(int code)
{
    const std::span<const TsKnoten> tabelle = ts_knotentabelle();
    if (ersatz_aktiv) {
        for (const TsKnoten& k : tabelle)
            if (k.code == code) return &k;
        return nullptr;
    }
    const auto it = std::lower_bound(tabelle.begin(), tabelle.end(), code,
                                     [](const TsKnoten& k, int c) { return k.code < c; });
    if (it == tabelle.end() || it->code != code) return nullptr;
    return &*it;
}

void TsEbenenTabelle::init()
{
    anzahl.fill(0);
    fehler = KEIN_FEHLER;
}

void ts_ebene_merken(TsEbenenTabelle& tab, int tiefe, std::string_view text, int von, int bis)
{
    if (tiefe < 0 || tiefe >= TsEbenenTabelle::MAX_TIEFE) {
        tab.fehler = txt::KEIN_SPEICHER;
        return;
    }
    if (tab.fehler != KEIN_FEHLER) return;
    int& n = tab.anzahl[static_cast<std::size_t>(tiefe)];
    if (n >= TsEbenenTabelle::MAX_EBENEN) {
        tab.fehler = txt::KEIN_SPEICHER;
        return;
    }
    TsEbene& e = tab.ebene[static_cast<std::size_t>(tiefe)][static_cast<std::size_t>(n)];
    e.text = text;
    e.von = von;
    e.bis = bis;
    ++n;
}

int ts_baum_durchlaufen(TsEbenenTabelle& tab, int code, int tiefe, int erster_platz, int& anz_teams)
{
    anz_teams = 0;
    const TsKnoten* k = ts_knoten_suchen(code);
    if (k == nullptr || k->anz_sub() > MAX_KINDER) return txt::TURNIERCODE_UNZULAESSIG;
    ts_ebene_merken(tab, tiefe, k->cs1, erster_platz, erster_platz + k->anz_teams - 1);
    // Storing has already failed below the deepest row; a cyclic table would
    // otherwise never end.
    if (tiefe < TsEbenenTabelle::MAX_TIEFE) {
        int q = erster_platz;
        for (const int kind : k->subtur) {
            int kind_teams = 0;
            const int r = ts_baum_durchlaufen(tab, kind, tiefe + 1, q, kind_teams);
            if (r != KEIN_FEHLER) return r;
            q += kind_teams;
        }
    }
    anz_teams = k->anz_teams;
    return KEIN_FEHLER;
}

std::string ts_formal_zusammensetzen(TsEbenenTabelle& tab)
{
    std::string formal;
    if (tab.fehler != KEIN_FEHLER) return formal;
    formal.reserve(MAX_FORMAL);
    const auto klammer = [&](char c) {
        if (formal.size() >= static_cast<std::size_t>(MAX_FORMAL)) return false;
        formal += c;
        return true;
    };
    const auto einzeln = [&](int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            if (formal.size() >= static_cast<std::size_t>(MAX_TEXTENDE)) return false;
            formal += "(1)";
        }
        return true;
    };
    int hoechster_bis = -1;
    for (int d = 0; d < TsEbenenTabelle::MAX_TIEFE; ++d) {
        const int n = tab.anzahl[static_cast<std::size_t>(d)];
        if (n == 0) break;
        bool ok = klammer('[');
        int letzter = -1;
        for (int i = 0; ok && i < n; ++i) {
            const TsEbene& e = tab.ebene[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)];
            hoechster_bis = std::max(hoechster_bis, e.bis);
            ok = einzeln(e.von - letzter - 1);
            if (ok && formal.size() + e.text.size() < static_cast<std::size_t>(MAX_TEXTENDE))
                formal += e.text;
            else
                ok = false;
            letzter = e.bis;
        }
        ok = ok && einzeln(hoechster_bis - letzter) && klammer(']');
        if (!ok) {
            tab.fehler = txt::TS_STRING_ZU_LANG;
            break;
        }
    }
    return formal;
}

int ts_code_expandieren(Turnier& t, int code)
{
    std::unique_ptr<TsEbenenTabelle> tab;
    const int speicher = ohne_speicherfehler([&] { tab.reset(new TsEbenenTabelle); });
    if (speicher != KEIN_FEHLER) return speicher;
    tab->init();
    int anz_teams = 0;
    const int r = ts_baum_durchlaufen(*tab, code, 0, 0, anz_teams);
    if (r != KEIN_FEHLER) return r;
    std::string formal;
    const int zusammengesetzt = ohne_speicherfehler([&] { formal = ts_formal_zusammensetzen(*tab); });
    if (zusammengesetzt != KEIN_FEHLER) return zusammengesetzt;
    if (tab->fehler != KEIN_FEHLER) return tab->fehler;
    t.turniersystem.set_formal(formal);
    t.AnzTeams = anz_teams;
    return KEIN_FEHLER;
}
