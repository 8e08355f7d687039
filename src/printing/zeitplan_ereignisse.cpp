#include "printing/zeitplan_ereignisse.h"

#include "model/turnier.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MINUTEN_PRO_TAG = 1440;
// The sort gives up after this many passes; a list of 32 needs a few hundred.
constexpr int MAX_SORTIERDURCHLAEUFE = 30000;

int absolut(int tag, int minuten)
{
    const long long wert = static_cast<long long>(tag) * MINUTEN_PRO_TAG + minuten;
    return static_cast<int>(std::clamp<long long>(wert, -0x7fffffffLL, 0x7fffffffLL));
}

// Times come from the file unchecked; their sums must not wrap.
int summe(long long a, long long b, long long c = 0)
{
    return static_cast<int>(std::clamp<long long>(a + b + c, -0x7fffffffLL, 0x7fffffffLL));
}

} // namespace

int ZeitplanEreignis::kommt_nach(const ZeitplanEreignis& andere) const
{
    if (typ != andere.typ && is_pause() && andere.is_rundenende()) return abs_von >= andere.abs_von ? 1 : 0;
    return abs_von > andere.abs_von ? 1 : 0;
}

ZeitplanEreignisse::ZeitplanEreignisse(const Turnier* t)
{
    clear();
    if (!t) return;
    const int runden = t->anz_runden();
    for (int i = 0; i < runden; ++i) {
        add_rundenbeginn(*t, i);
        if (t->turniersystem.uebersicht.doppelrundig != 0 || i == runden - 1) add_rundenende(*t, i);
    }
    int tag = 0;
    const ZeitplanEreignis* vorige = nullptr;
    for (int k = 0; k < ANZ_PAUSEN; ++k) {
        const int vorher = anz;
        add_pause(*t, k, tag, vorige);
        vorige = anz > vorher ? &ereignisse[static_cast<std::size_t>(anz - 1)] : nullptr;
    }
    for (int i = 0; i < anz; ++i) {
        ZeitplanEreignis& e = ereignisse[static_cast<std::size_t>(i)];
        e.abs_von = absolut(e.tag_von, e.von);
        e.abs_bis = absolut(e.tag_bis, e.bis);
    }
    sortieren();
}

void ZeitplanEreignisse::clear()
{
    for (ZeitplanEreignis& e : ereignisse) e.init();
    anz = 0;
}

int ZeitplanEreignisse::add(const ZeitplanEreignis& e)
{
    if (anz >= MAX_EREIGNISSE) return 0;
    ereignisse[static_cast<std::size_t>(anz++)] = e;
    return 1;
}

void ZeitplanEreignisse::add_rundenbeginn(const Turnier& t, int runde)
{
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    ZeitplanEreignis e;
    e.set_rundenbeginn();
    e.set_von(summe(rd.Spielbeginn[0], t.zeit.Verzoegerung));
    e.tag_von = rd.TagSpielbeginn;
    e.runde = runde;
    add(e);
}

void ZeitplanEreignisse::add_rundenende(const Turnier& t, int runde)
{
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    const int termine = rd.anz_termine();
    const int letzter = std::max(termine - 1, 0);
    ZeitplanEreignis e;
    e.set_rundenende();
    e.set_von(summe(rd.Spielbeginn[static_cast<std::size_t>(letzter)], t.zeit.Verzoegerung,
                    t.zeit.SpEchteArray[static_cast<std::size_t>(runde)]));
    e.runde = runde;
    // Every slot that starts earlier in the day than the one before it lies
    // on the next day.
    int tag = rd.TagSpielbeginn;
    for (int k = 1; k < termine; ++k)
        if (rd.Spielbeginn[static_cast<std::size_t>(k)] < rd.Spielbeginn[static_cast<std::size_t>(k - 1)]) ++tag;
    e.tag_von = tag;
    add(e);
}

void ZeitplanEreignisse::add_pause(const Turnier& t, int k, int& tag, const ZeitplanEreignis* vorige)
{
    if (k < 0 || k >= ANZ_PAUSEN) return;
    const int start = t.zeit.Pause_von[static_cast<std::size_t>(k)];
    const int ende = t.zeit.Pause_bis[static_cast<std::size_t>(k)];
    if (start < 0 || ende < 0) return;

    ZeitplanEreignis e;
    e.set_pause();
    e.set_von(summe(start, t.zeit.Verzoegerung));
    e.set_bis(summe(ende, t.zeit.Verzoegerung));

    bool neuer_tag = false;
    if (k > 0) {
        // After a break over midnight the next one is compared with where
        // that break ended: a break at 01:00 after one from 23:30 to 00:30
        // lies on the day the earlier break ended, not a day later.
        const bool ueber_nacht = vorige && vorige->tag_bis > vorige->tag_von;
        const int vergleich = ueber_nacht ? t.zeit.Pause_bis[static_cast<std::size_t>(k - 1)]
                                          : t.zeit.Pause_von[static_cast<std::size_t>(k - 1)];
        neuer_tag = start < vergleich;
    }
    if (neuer_tag) {
        ++tag;
        e.tag_von = tag;
        e.tag_bis = tag;
    } else {
        e.tag_von = tag;
        if (ende < start) ++tag;
        e.tag_bis = tag;
    }
    add(e);
}

void ZeitplanEreignisse::sortieren()
{
    // Each pass swaps the first pair out of order and starts again, so that
    // events of the same minute keep the order in which they were added.
    for (int durchlauf = 0; durchlauf <= MAX_SORTIERDURCHLAEUFE; ++durchlauf) {
        bool getauscht = false;
        for (int i = 0; i + 1 < anz; ++i) {
            ZeitplanEreignis& a = ereignisse[static_cast<std::size_t>(i)];
            ZeitplanEreignis& b = ereignisse[static_cast<std::size_t>(i + 1)];
            if (a.kommt_nach(b)) {
                std::swap(a, b);
                getauscht = true;
                break;
            }
        }
        if (!getauscht) return;
    }
}
