// The catalogue of tournament systems: every item of a team count's sequence
// is tried on a temporary tournament, so that each entry arrives with its
// game count and round summary, or with 0 games when it cannot be built.

#include "systems/ts_katalog.h"

#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/speicher.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "systems/ts_katalog_daten.h"
#include "systems/ts_knoten.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

Turniersystem* ts_naechster_platz(Turniersystem** t, int max, const int* ret)
{
    if (t == nullptr || ret == nullptr || *ret < 0 || *ret >= max) return nullptr;
    return t[*ret];
}

namespace {

// Allocations still to refuse (TsProbeturnierVerweigern).
int verweigern = 0;

// The temporary tournament of the adders: the process's kept scratch record
// (model/turnier_kopie.h), taken at the first item that needs it. The adders
// only parse and summarise on it and touch no cell of its grids, so between
// items it is reset without rewriting them.
class Katalogprobe {
public:
    // A tournament with the defaults of a new one; nullptr without memory.
    Turnier* frisch()
    {
        frisch_ = false;
        if (!bereit()) return nullptr;
        Turnier* t = leihe_.frisch(Probeturnier::Raster::unberuehrt);
        frisch_ = t != nullptr;
        return t;
    }

    // A copy of q for the round robin's summary, which reads no cell of the
    // grids: they are left out; nullptr without memory.
    Turnier* kopie_von(const Turnier& q)
    {
        if (!bereit()) return nullptr;
        frisch_ = false;
        return leihe_.kopie_ausser_raster_von(q);
    }

    // The rounds of the record from its notation. The rounds and courts of a
    // record fresh from frisch() (the adders give it only a system and a team
    // count before this) are not reset again; any other record is reset whole.
    int runden_aus_modus_erzeugen(Turnier& t)
    {
        const bool frisch = frisch_ && leihe_.raster_leer();
        frisch_ = false;
        return frisch ? t.runden_aus_modus_erzeugen_bei_leeren_runden() : t.runden_aus_modus_erzeugen();
    }

private:
    // Until the first record is had, each request may be refused as on a
    // shortage of memory.
    bool bereit()
    {
        if (hat_) return true;
        if (verweigern > 0) {
            --verweigern;
            return false;
        }
        hat_ = true;
        return true;
    }

    Probeturnier leihe_;
    bool hat_ = false;
    bool frisch_ = false;  // the record is as frisch() left it
};

// The literal adder and the node-code adder report a missing temporary
// tournament and leave the slot uncounted, so the next item takes it.
Turnier* probe_oder_meldung(Katalogprobe& probe)
{
    Turnier* tmp = probe.frisch();
    if (tmp == nullptr) meldung_mit_parametern(txt::KEIN_SPEICHER);
    return tmp;
}

void formal_eintragen(Turniersystem** t, int n, int max, int* ret, const char* formal, Katalogprobe& probe)
{
    if (n < 3) return;
    Turniersystem* e = ts_naechster_platz(t, max, ret);
    if (e == nullptr) return;
    e->set_formal(formal != nullptr ? formal : "");
    e->set_beschreibung("");
    e->AnzSpieleBerechnet = 0;
    Turnier* tmp = probe_oder_meldung(probe);
    if (tmp == nullptr) return;
    tmp->AnzTeams = n;
    tmp->turniersystem = *e;
    if (probe.runden_aus_modus_erzeugen(*tmp) == KEIN_FEHLER) {
        if (tmp->is_standardturnier()) e->AnzSpieleBerechnet = tmp->get_anz_spiele();
        tmp->ts_uebersicht_fuellen(e);
        // The summary starts cleared; the "2x" of the notation set the flag.
        e->uebersicht.doppelrundig = tmp->Doppelrundig;
    }
    ++*ret;
}

void code_eintragen(Turniersystem** t, int code, int max, int* ret, Katalogprobe& probe)
{
    Turniersystem* e = ts_naechster_platz(t, max, ret);
    if (e == nullptr) return;
    e->AnzSpieleBerechnet = 0;
    Turnier* tmp = probe_oder_meldung(probe);
    if (tmp == nullptr) return;
    e->knotencode = code;
    tmp->turniersystem = *e;
    if (ts_code_expandieren(*tmp, code) == KEIN_FEHLER && probe.runden_aus_modus_erzeugen(*tmp) == KEIN_FEHLER) {
        if (tmp->is_standardturnier()) {
            e->AnzSpieleBerechnet = tmp->get_anz_spiele();
            e->Formal = tmp->turniersystem.Formal;
            e->Beschreibung = tmp->turniersystem.Beschreibung;
        }
        tmp->ts_uebersicht_fuellen(e);
    }
    ++*ret;
}

} // namespace

// A round-robin entry for the calling tournament; the summary comes from a
// copy of it reduced to one round of one group.
static void jeder_gegen_jeden_eintragen(const Turnier& turnier, Turniersystem** t, int n, int max, int* ret,
                                        Katalogprobe& probe)
{
    if (n < 3 || n > 35) return;
    Turniersystem* e = ts_naechster_platz(t, max, ret);
    if (e == nullptr) return;
    e->uebersicht.init();
    e->set_formal("[(" + std::to_string(n) + ")]");
    e->set_beschreibung(lade_text(txt::JEDER_GEGEN_JEDEN));
    e->AnzSpieleBerechnet = n * (n - 1) / 2;
    // Without memory for the copy the entry still counts, its summary cleared.
    if (Turnier* kopie = probe.kopie_von(turnier)) {
        kopie->AnzRunden = 1;
        Runde& r = kopie->runden[0];
        r.Anzahl_Gruppen = 1;
        r.Gruppen[0].Anzahl_Teams_in_Gruppe = turnier.AnzTeams;
        r.Gruppen[0].Level = 0;
        kopie->ts_uebersicht_fuellen(e);
    }
    ++*ret;
}

void set_ts_formal(Turniersystem** t, int n, int max, int* ret, const char* formal)
{
    Katalogprobe probe;
    formal_eintragen(t, n, max, ret, formal, probe);
}

void set_ts_automatisch(Turniersystem** t, int code, int max, int* ret)
{
    Katalogprobe probe;
    code_eintragen(t, code, max, ret, probe);
}

void Turnier::set_ts_jeder_gegen_jeden(Turniersystem** t, int n, int max, int* ret) const
{
    Katalogprobe probe;
    jeder_gegen_jeden_eintragen(*this, t, n, max, ret, probe);
}

void Turnier::set_ts_kotb(Turniersystem** t, int n, int max, int* ret) const
{
    if (n < 3) return;
    Turniersystem* e = ts_naechster_platz(t, max, ret);
    if (e == nullptr) return;
    e->set_formal(lade_text(txt::TS_KOTB_FORMAL));
    e->set_beschreibung(lade_text(txt::TS_KOTB));
    e->AnzSpieleBerechnet = Turniersystem::kotb_anz_felder(*this, n) * AnzRunden;
    e->Modus = MODUS_KOTB;
    ts_uebersicht_fuellen(e);
    ++*ret;
}

int ts_katalog_standard_fuellen(const Turnier& turnier, int n, Turniersystem** t, int max)
{
    int ret = 0;
    if (n < TS_KATALOG_MIN_TEAMS || n > TS_KATALOG_MAX_TEAMS) return ret;
    Katalogprobe probe;
    for (const TsKatalogPosten& p : ts_katalog_folge(n)) {
        // Every later adder would do nothing.
        if (ts_naechster_platz(t, max, &ret) == nullptr) break;
        switch (p.art) {
        case TsArt::JEDER_GEGEN_JEDEN: jeder_gegen_jeden_eintragen(turnier, t, n, max, &ret, probe); break;
        case TsArt::FORMAL: formal_eintragen(t, n, max, &ret, p.formal, probe); break;
        case TsArt::CODE: code_eintragen(t, p.code, max, &ret, probe); break;
        }
    }
    return ret;
}

TsProbeturnierVerweigern::TsProbeturnierVerweigern(int anzahl) { verweigern = anzahl; }

TsProbeturnierVerweigern::~TsProbeturnierVerweigern() { verweigern = 0; }

void ts_liste_sortieren(Turniersystem** t, int anzahl)
{
    if (t == nullptr || anzahl < 2) return;
    // The key of the order: every entry with a game count before those without.
    const auto vor = [](const Turniersystem* a, const Turniersystem* b) {
        const int ga = a->AnzSpieleBerechnet;
        const int gb = b->AnzSpieleBerechnet;
        if (ga <= 0) return false;
        return gb <= 0 || ga < gb;
    };
    // Without memory for the scratch entry and the lists the order stays.
    std::unique_ptr<Turniersystem> zwischen;
    std::vector<int> quelle;
    std::vector<char> fertig;
    if (ohne_speicherfehler([&] {
            zwischen.reset(new Turniersystem);
            quelle.reserve(static_cast<std::size_t>(anzahl));
            fertig.reserve(static_cast<std::size_t>(anzahl));
        }) != KEIN_FEHLER)
        return;
    // A null pointer blocks every exchange across it: each run of entries
    // between null pointers is sorted on its own.
    for (int anfang = 0; anfang < anzahl;) {
        if (t[anfang] == nullptr) {
            ++anfang;
            continue;
        }
        int ende = anfang;
        while (ende < anzahl && t[ende] != nullptr) ++ende;
        const int n = ende - anfang;
        quelle.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) quelle[static_cast<std::size_t>(i)] = anfang + i;
        std::stable_sort(quelle.begin(), quelle.end(), [&](int a, int b) { return vor(t[a], t[b]); });
        // Position anfang + i receives the contents of quelle[i]; each cycle
        // of the permutation moves through the one scratch entry.
        fertig.assign(static_cast<std::size_t>(n), 0);
        for (int s = 0; s < n; ++s) {
            if (fertig[static_cast<std::size_t>(s)] || quelle[static_cast<std::size_t>(s)] == anfang + s) continue;
            *zwischen = *t[anfang + s];
            int k = s;
            for (;;) {
                fertig[static_cast<std::size_t>(k)] = 1;
                const int von = quelle[static_cast<std::size_t>(k)] - anfang;
                if (von == s) {
                    *t[anfang + k] = *zwischen;
                    break;
                }
                *t[anfang + k] = *t[anfang + von];
                k = von;
            }
        }
        anfang = ende;
    }
}
