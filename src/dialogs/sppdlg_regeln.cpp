#include "dialogs/sppdlg_regeln.h"

#include "model/fehler.h"
#include "model/tab_sort_params.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_werte.h"

#include <algorithm>

std::vector<SppKriterium> sppdlg_kriterien(const Turnier& t)
{
    tab_sort_params p;
    t.get_sortierparameter(&p);
    std::vector<SppKriterium> liste;
    for (const int k : p.m_sort_prioritaet) {
        if (k == KRITERIUM_PUNKTE) continue;
        if (k == KRITERIUM_BUCHHOLZ && !t.is_kotb()) continue;
        const int id = sortierkriterium_text_id(k);
        if (id < 0) continue;
        if (liste.size() >= static_cast<std::size_t>(tab_sort_params::ANZ_PRIORITAETEN)) break;
        liste.push_back({k, lade_text(id)});
    }
    return liste;
}

std::string sppdlg_listenname(std::string_view name)
{
    std::string s(name);
    if (s.size() < 40) s.append(40 - s.size(), ' ');
    return s;
}

namespace {
bool nur_ziffern(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

int sppdlg_punkte_pruefen(std::string_view sieg, std::string_view unentschieden)
{
    if (!nur_ziffern(sieg)) return txt::PUNKTE_SIEG_UNGUELTIG;
    if (!nur_ziffern(unentschieden)) return txt::PUNKTE_UNENTSCHIEDEN_UNGUELTIG;
    const int u = dlg_text_zu_int(unentschieden);
    const int s = dlg_text_zu_int(sieg);
    if (u < 0) return txt::PUNKTE_UNENTSCHIEDEN_UNGUELTIG;
    if (s < 1) return txt::PUNKTE_SIEG_UNGUELTIG;
    if (s > SPPDLG_PUNKTE_MAX) return txt::PUNKTE_SIEG_ZU_HOCH;
    if (s <= u) return txt::SIEG_MEHR_PUNKTE;
    return KEIN_FEHLER;
}

int sppdlg_satzmodus(const std::array<int, 5>& radios)
{
    for (int v = 5; v >= 2; --v)
        if (radios[static_cast<std::size_t>(v - 1)]) return v;
    return 1;
}

void sppdlg_prioritaeten_speichern(Turnier& t, const std::vector<int>& kriterien)
{
    tab_sort_params p;
    t.get_sortierparameter(&p);
    for (std::size_t k = 0; k < kriterien.size() && k + 1 < p.m_sort_prioritaet.size(); ++k)
        p.m_sort_prioritaet[k + 1] = kriterien[k];
    t.set_sortierparameter(&p);
}
