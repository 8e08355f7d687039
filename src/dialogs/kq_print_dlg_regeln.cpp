#include "dialogs/kq_print_dlg_regeln.h"

#include "model/ascii.h"
#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"

#include <algorithm>

namespace {

bool vor_ohne_gross_klein(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return ascii::klein(x) < ascii::klein(y); });
}

} // namespace

int kq_print_ok_regel(const Druckparameter& dp, int anz_runden)
{
    bool gewaehlt = dp.get_turniermodus() || dp.get_zeitplaene_paarturnier() || dp.get_endstand() ||
                    dp.get_feldnummern() || dp.get_quittung_startgeld() || dp.get_quittung_kautionrueckgabe() ||
                    dp.get_leere_seite() || dp.get_gesamtzeitplan();
    for (int r = 0; r < std::min(anz_runden, DRUCK_ANZ_RUNDEN) && !gewaehlt; ++r) gewaehlt = dp.is_runde_gewaehlt(r);
    if (!gewaehlt) return txt::NICHTS_AUSGEWAEHLT;
    if (dp.get_quittung_startgeld()) {
        if (const int r = dp.pruefe_quittung_startgeld(); r != KEIN_FEHLER) return r;
    }
    if (dp.get_quittung_kautionrueckgabe()) {
        if (const int r = dp.pruefe_quittung_kautionrueckgabe(); r != KEIN_FEHLER) return r;
    }
    return -1;
}

std::vector<TeamEintrag> team_eintraege(const Turnier& t)
{
    std::vector<TeamEintrag> v;
    for (int i = 0; i < t.anz_teams(); ++i) v.push_back({std::string(t.teams[static_cast<std::size_t>(i)].get_name()), i});
    std::stable_sort(v.begin(), v.end(),
                     [](const TeamEintrag& a, const TeamEintrag& b) { return vor_ohne_gross_klein(a.text, b.text); });
    v.insert(v.begin(), TeamEintrag{lade_text(txt::ALLE_TEAMS), -1});
    return v;
}

int team_eintrag_zu(const std::vector<TeamEintrag>& eintraege, int team)
{
    if (team < 0) return 0;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (eintraege[i].team == team) return static_cast<int>(i);
    return 0;
}
