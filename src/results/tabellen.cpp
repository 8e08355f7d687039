#include "results/tabellen.h"

#include "model/fehler.h"
#include "model/speicher.h"
#include "model/spielparameter.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>

void Tabellen::reset()
{
    for (std::unique_ptr<Tabelle>& tab : tabellen_) {
        // Without memory it stays missing, and the standings of its round
        // report the shortage.
        if (!tab && ohne_speicherfehler([&] { tab = std::make_unique<Tabelle>(); }) != KEIN_FEHLER) continue;
        tab->reset();
    }
    reset_stellen();
}

void Tabellen::freigeben()
{
    for (std::unique_ptr<Tabelle>& tab : tabellen_) tab.reset();
}

void Tabellen::reset_stellen()
{
    stellen_punkte_ = 1;
    stellen_baelle_ = 1;
}

void Tabellen::sortieren()
{
    for (std::unique_ptr<Tabelle>& tab : tabellen_)
        if (tab) tab->sortieren();
}

int Tabellen::spiel_eintragen(int runde, const RuEint* spiel, const Turnier* t)
{
    if (!spiel || !t || !spiel->is_spiel()) return 0;
    const int anzahl = std::clamp(t->AnzTeams, 0, ANZ_TABELLEN);
    for (int i = 0; i < anzahl; ++i)
        if (tabellen_[static_cast<std::size_t>(i)] &&
            tabellen_[static_cast<std::size_t>(i)]->spiel_eintragen(runde, spiel, t))
            return 1;
    return 0;
}

int Tabellen::buchholz_eintragen(int runde, const RuEint* spiel, const Turnier* t)
{
    if (!spiel || !t || !spiel->is_spiel()) return 0;
    const int anzahl = std::clamp(t->AnzTeams, 0, ANZ_TABELLEN);
    for (int i = 0; i < anzahl; ++i)
        if (tabellen_[static_cast<std::size_t>(i)] &&
            tabellen_[static_cast<std::size_t>(i)]->buchholz_eintragen(runde, spiel, t))
            return 1;
    return 0;
}

Tabelle* Tabellen::get_tabelle(int tabelle)
{
    if (tabelle < 0 || tabelle >= ANZ_TABELLEN) return nullptr;
    return tabellen_[static_cast<std::size_t>(tabelle)].get();
}

const Tabelle* Tabellen::get_tabelle(int tabelle) const
{
    if (tabelle < 0 || tabelle >= ANZ_TABELLEN) return nullptr;
    return tabellen_[static_cast<std::size_t>(tabelle)].get();
}

int Tabellen::get_team(int tabelle, int platz) const
{
    const Tabelle* tab = get_tabelle(tabelle);
    if (!tab) return -1;
    const tab_team* zeile = tab->zeile(platz);
    return zeile ? zeile->RI : -1;
}

void Tabellen::get_maxwerte(int& punkte, int& baelle) const
{
    punkte = 0;
    baelle = 0;
    for (const std::unique_ptr<Tabelle>& tab : tabellen_) {
        if (!tab) continue;
        for (int i = 0; i < tab->anz_teams(); ++i) {
            const tab_team& z = *tab->zeile(i);
            punkte = std::max({punkte, z.Punkte_plus, z.Punkte_minus});
            baelle = std::max({baelle, z.Tore_plus, z.Tore_minus});
        }
    }
}

void Tabellen::stellen_berechnen()
{
    reset_stellen();
    int punkte = 0;
    int baelle = 0;
    get_maxwerte(punkte, baelle);
    if (punkte > 9) stellen_punkte_ = 2;
    if (punkte >= 100) stellen_punkte_ = 3;
    if (baelle > 9) stellen_baelle_ = 2;
    if (baelle >= 100) stellen_baelle_ = 3;
    if (baelle >= 1000) stellen_baelle_ = 4;
}

void Tabellen::get_breitenmuster(int breit, std::string& punkte, std::string& baelle) const
{
    punkte = breit != 0 ? "   123: 456  " : "  123:456  ";
    baelle = punkte;
    int max_punkte = 0;
    int max_baelle = 0;
    get_maxwerte(max_punkte, max_baelle);
    tabellen_mustertext(breit, max_punkte, punkte);
    tabellen_mustertext(breit, max_baelle, baelle);
}

std::unique_ptr<Tabellen> tabellen_neu(int& fehler)
{
    std::unique_ptr<Tabellen> tabellen;
    fehler = ohne_speicherfehler([&] { tabellen = std::make_unique<Tabellen>(); });
    return tabellen;
}
