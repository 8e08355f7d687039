#include "dialogs/tn_dlg_regeln.h"

#include "dialogs/new_dlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <set>

namespace {

bool freilos(const Turnier& t, int team) { return t.teams[static_cast<std::size_t>(team)].Freilos != 0; }

} // namespace

std::string TNDlg_ohne_apostroph(std::string_view name)
{
    std::string s(name);
    if (s.size() > 3 && s.ends_with("'s")) s.erase(s.size() - 2, 1);
    return s;
}

int TNDlg_seite_uebernehmen(Turnier& t, int erster, int letzter, const std::vector<std::string>& texte)
{
    letzter = std::min(letzter, t.anz_teams() - 1);
    for (int j = std::max(erster, 0); j <= letzter; ++j) {
        if (freilos(t, j)) continue;
        const auto i = static_cast<std::size_t>(j - erster);
        const std::string_view text = i < texte.size() ? std::string_view(texte[i]) : std::string_view();
        if (text.empty() || (text.size() > TEAMNAME_MAX && t.MitRL == 0)) return txt::TEAMNAME_LAENGE;
        // The apostrophe goes before the cut to the 40 characters a name holds.
        t.teams[static_cast<std::size_t>(j)].set_name(TNDlg_ohne_apostroph(text));
    }
    return KEIN_FEHLER;
}

int TNDlg_ok_regeln(Turnier& t, int erster, int letzter, const std::vector<std::string>& texte,
                    std::string_view turniername)
{
    int rc = TNDlg_seite_uebernehmen(t, erster, letzter, texte);
    if (rc != KEIN_FEHLER) return rc;

    const int n = t.anz_teams();
    for (int j = 0; j < n; ++j) {
        if (freilos(t, j)) continue;
        const std::size_t laenge = t.teams[static_cast<std::size_t>(j)].get_name().size();
        if (laenge == 0 || (laenge > TEAMNAME_MAX && t.MitRL == 0)) return txt::TEAMNAME_LAENGE;
    }
    std::set<std::string_view> namen;
    for (int j = 0; j < n; ++j) {
        if (freilos(t, j)) continue;
        if (!namen.insert(t.teams[static_cast<std::size_t>(j)].get_name()).second) return txt::TEAMNAME_DOPPELT;
    }

    if (turniername.empty() || turniername.size() > TURNIERNAME_MAX) return txt::TURNIERNAME_FALSCH;
    text_kopieren(t.Turniername, turniername);
    return KEIN_FEHLER;
}
