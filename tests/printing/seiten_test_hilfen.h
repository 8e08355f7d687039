#pragma once

#include "druck_test_hilfen.h"
#include "model/text_ids.h"
#include "printing/druckseite.h"
#include "printing/printinfo.h"
#include "printing/tabellen_seite.h"
#include "results/tabellen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A page painted onto a recording surface from a copy of a tournament, with
// the device's fonts made and measured.
struct Seite : Zeichnung {
    Seite(bool papier, const Turnier& t) : Zeichnung(papier)
    {
        *turnier = t;
        fonts_anlegen();
    }
    Turnier& t() { return *turnier; }
};

// The hit cells a paint leaves, in order.
struct Treffer : Trefferzellen {
    std::vector<spielrect> zellen;
    void spielzelle(const spielrect& z) override { zellen.push_back(z); }
    void ko_spielzelle(const spielrect& z) override { zellen.push_back(z); }
};

// An item of a round built by hand, on the whole page.
inline printinfo seitenitem(int art, int runde)
{
    printinfo pi;
    pi.seite = 0;
    pi.dp = art;
    pi.Runde = runde;
    pi.viertel_von = 0;
    pi.viertel_bis = 3;
    return pi;
}

// The page painter on the item in the rectangle, as the page loop calls it.
inline void seite_malen(Seite& s, Seitenmaler maler, printinfo item, const Rect& r)
{
    const auto liste = std::make_unique<printinfo_liste>();
    maler(s.k, s.t(), item, *liste, s.t().druckparameter, r);
}

inline int anzahl(const std::vector<std::string>& texte, const std::string& text)
{
    return static_cast<int>(std::count(texte.begin(), texte.end(), text));
}

inline bool enthaelt(const std::vector<std::string>& texte, const std::string& text) { return anzahl(texte, text) > 0; }

// The calls of that kind whose text is this one.
inline std::vector<RecordingSurface::Aufruf> textaufrufe(const RecordingSurface& dc, const std::string& text)
{
    std::vector<RecordingSurface::Aufruf> l;
    for (const auto& a : dc.aufrufe(RecordingSurface::Art::Text))
        if (a.text == text) l.push_back(a);
    return l;
}

// While it lives, the pages get no standings set, as when memory is short.
struct KeinSpeicher {
    static std::unique_ptr<Tabellen> kein_speicher(int& fehler)
    {
        fehler = txt::KEIN_SPEICHER;
        return nullptr;
    }
    Tabellenquelle vorher = tabellenquelle_setzen(kein_speicher);
    ~KeinSpeicher() { tabellenquelle_setzen(vorher); }
    KeinSpeicher() = default;
    KeinSpeicher(const KeinSpeicher&) = delete;
    KeinSpeicher& operator=(const KeinSpeicher&) = delete;
};
