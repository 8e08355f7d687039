#include "systems/ts_katalog_daten.h"

#include <array>

namespace {

constexpr TsArt R = TsArt::JEDER_GEGEN_JEDEN;
constexpr TsArt L = TsArt::FORMAL;
constexpr TsArt C = TsArt::CODE;
// A node-code item whose code is the next one of catalogue_codes.inc.
constexpr int LISTE = -2;

constexpr TsKatalogPosten posten_roh[] = {
#include "systems/catalogue_data.inc"
};

constexpr int codes[] = {
#include "systems/catalogue_codes.inc"
};

constexpr std::size_t anzahl_liste()
{
    std::size_t n = 0;
    for (const TsKatalogPosten& p : posten_roh)
        if (p.art == C && p.code == LISTE) ++n;
    return n;
}
static_assert(anzahl_liste() == std::size(codes), "one listed code per node-code item");

constexpr std::array<TsKatalogPosten, std::size(posten_roh)> posten = [] {
    std::array<TsKatalogPosten, std::size(posten_roh)> a{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = posten_roh[i];
        if (a[i].art == C && a[i].code == LISTE) a[i].code = codes[k++];
    }
    return a;
}();

constexpr bool nach_teams_geordnet()
{
    for (std::size_t i = 1; i < std::size(posten); ++i)
        if (posten[i - 1].anz_teams > posten[i].anz_teams) return false;
    for (const TsKatalogPosten& p : posten)
        if (p.anz_teams < TS_KATALOG_MIN_TEAMS || p.anz_teams > TS_KATALOG_MAX_TEAMS) return false;
    return true;
}
static_assert(nach_teams_geordnet());

std::span<const TsKatalogPosten> ersatz;
bool ersatz_aktiv = false;

} // namespace

std::span<const TsKatalogPosten> ts_katalog()
{
    if (ersatz_aktiv) return ersatz;
    return posten;
}

std::span<const TsKatalogPosten> ts_katalog_folge(int anz_teams)
{
    const std::span<const TsKatalogPosten> alle = ts_katalog();
    std::size_t anfang = 0;
    while (anfang < alle.size() && alle[anfang].anz_teams < anz_teams) ++anfang;
    std::size_t ende = anfang;
    while (ende < alle.size() && alle[ende].anz_teams == anz_teams) ++ende;
    return alle.subspan(anfang, ende - anfang);
}

TsKatalogErsetzen::TsKatalogErsetzen(std::span<const TsKatalogPosten> p)
{
    ersatz = p;
    ersatz_aktiv = true;
}

TsKatalogErsetzen::~TsKatalogErsetzen()
{
    ersatz_aktiv = false;
    ersatz = {};
}
