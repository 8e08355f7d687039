#include "model/team_rd_info.h"

#include "model/ascii.h"
#include "model/turnier.h"

#include <ostream>
#include <string_view>

void team_rd_sptg_info::init()
{
    leer = 1;
    ref = 0;
    unbenutzt = 0;
    feld = -1;
    anz_gegner = 0;
    gegner.fill(-1);
}

std::vector<std::string> team_rd_sptg_info::get_gegner_namen(const Turnier& t, int lang) const
{
    std::vector<std::string> namen;
    // A count from a damaged record must not read past the six entries.
    const int n = anz_gegner > ANZ_RTI ? ANZ_RTI : anz_gegner;
    if (n <= 0) return namen;
    const int w = lang != 0 ? 250 / n - 4 : 24 / n;
    for (int i = 0; i < n; ++i) {
        const int g = gegner[static_cast<std::size_t>(i)];
        std::string_view name;
        // Names are Windows-1252 bytes, one byte per character.
        if (g >= 0 && g < t.AnzTeams && g < MAX_TEAMS) name = t.teams[static_cast<std::size_t>(g)].get_name();
        if (name.size() > static_cast<std::size_t>(w)) name = name.substr(0, static_cast<std::size_t>(w));
        namen.emplace_back(name);
    }
    return namen;
}

std::string team_rd_sptg_info::get_gegner_liste(const Turnier& t, int lang) const
{
    std::string out;
    const std::vector<std::string> namen = get_gegner_namen(t, lang);
    for (std::size_t i = 0; i < namen.size(); ++i) out += (i > 0 ? ", " : "") + namen[i];
    return out;
}

void team_rd_info::init()
{
    for (team_rd_sptg_info& s : info) s.init();
}

void team_rd_info::ausgeben(std::ostream& os, int nummer) const
{
    using ascii::zahl_text;
    os << "---------team_rd_info " << zahl_text(nummer) << "-------\n";
    if (nummer < 0) return;
    for (int k = 0; k < MAX_TERMINE; ++k) {
        const team_rd_sptg_info& s = info[static_cast<std::size_t>(k)];
        os << "team_rd_sptg_info " << zahl_text(k) << '\n';
        os << "  leer = " << zahl_text(s.leer) << ", feld = " << zahl_text(s.feld) << ", ref = " << zahl_text(s.ref)
           << ", #gegner = " << zahl_text(s.anz_gegner) << " (" << zahl_text(s.gegner[0]) << ", "
           << zahl_text(s.gegner[1]) << ", " << zahl_text(s.gegner[2]) << ")\n";
    }
}
