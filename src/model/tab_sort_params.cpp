#include "model/tab_sort_params.h"

#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <iterator>

int sortierkriterium_text_id(Sortierkriterium k)
{
    switch (k) {
    case KRITERIUM_BUCHHOLZ: return txt::KRIT_BUCHHOLZ;
    case KRITERIUM_BALLDIFFERENZ: return txt::KRIT_BALLDIFFERENZ;
    case KRITERIUM_BALLQUOTIENT: return txt::KRIT_BALLQUOTIENT;
    case KRITERIUM_GEWONNENE_SAETZE: return txt::KRIT_GEWONNENE_SAETZE;
    case KRITERIUM_SATZDIFFERENZ: return txt::KRIT_SATZDIFFERENZ;
    case KRITERIUM_SATZQUOTIENT: return txt::KRIT_SATZQUOTIENT;
    case KRITERIUM_GEWONNENE_SPIELE: return txt::KRIT_GEWONNENE_SPIELE;
    case KRITERIUM_DIREKTER_VERGLEICH: return txt::KRIT_DIREKTER_VERGLEICH;
    default: return -1;
    }
}

void tab_sort_params::init()
{
    Buchholz_ignorieren = 0;
    schl_zuerst = 0;
    plan_19_6 = 0;
    dopp_und_los = 0;
    Runde = -1;
    clear_prioritaeten();
}

void tab_sort_params::clear_prioritaeten() { m_sort_prioritaet.fill(KRITERIUM_LEER); }

void tab_sort_params::set_vorgabe(int id)
{
    init();

    struct Vorgabe {
        int id;
        int anz;
        Sortierkriterium kriterien[4];
    };
    static constexpr Vorgabe vorgaben[] = {
        {txt::VORGABE_VOLLEYBALL, 3,
         {KRITERIUM_GEWONNENE_SPIELE, KRITERIUM_SATZQUOTIENT, KRITERIUM_BALLQUOTIENT}},
        {txt::VORGABE_SAETZE_SATZDIFF_BALLDIFF, 4,
         {KRITERIUM_GEWONNENE_SAETZE, KRITERIUM_SATZDIFFERENZ, KRITERIUM_BUCHHOLZ, KRITERIUM_BALLDIFFERENZ}},
        {txt::VORGABE_SATZDIFF_BALLDIFF, 3,
         {KRITERIUM_SATZDIFFERENZ, KRITERIUM_BUCHHOLZ, KRITERIUM_BALLDIFFERENZ}},
        {txt::VORGABE_SATZDIFF_SAETZE_BALLDIFF, 4,
         {KRITERIUM_SATZDIFFERENZ, KRITERIUM_GEWONNENE_SAETZE, KRITERIUM_BUCHHOLZ, KRITERIUM_BALLDIFFERENZ}},
        {txt::VORGABE_BALLDIFF, 2, {KRITERIUM_BUCHHOLZ, KRITERIUM_BALLDIFFERENZ}},
    };
    // An id that names no preset is taken as "Balldifferenz", the last entry.
    const Vorgabe* v = &vorgaben[std::size(vorgaben) - 1];
    for (const Vorgabe& kandidat : vorgaben)
        if (kandidat.id == id) v = &kandidat;

    int n = 0;
    m_sort_prioritaet[n++] = KRITERIUM_PUNKTE;
    for (int i = 0; i < v->anz; ++i) m_sort_prioritaet[n++] = v->kriterien[i];

    // Every criterion exactly once: the rest follow in ascending order.
    const auto anfang = m_sort_prioritaet.begin();
    for (Sortierkriterium k = 0; k < ANZ_SORTIERKRITERIEN && n < ANZ_PRIORITAETEN; ++k)
        if (std::find(anfang, anfang + n, k) == anfang + n) m_sort_prioritaet[n++] = k;
}

void tab_sort_params::prioritaeten_uebernehmen(const Turnier* t)
{
    if (!t) return;
    // As stored, repeats included: only the standings sort decides what a
    // repeated criterion means.
    for (int i = 0; i < ANZ_PRIORITAETEN; ++i) m_sort_prioritaet[i] = t->get_sortierprioritaet(i);
}

int tab_sort_params::prioritaeten_gleich(const tab_sort_params* andere) const
{
    if (!andere) return 0;
    return m_sort_prioritaet == andere->m_sort_prioritaet ? 1 : 0;
}
