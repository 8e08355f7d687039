#include "exchange/teilnehmerliste.h"

#include "model/archiv.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using Datei = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Datei oeffnen(const std::filesystem::path& pfad) { return Datei(std::fopen(pfad.c_str(), "rb"), &std::fclose); }

// Lines are read whole and cut afterwards, so a long line never turns into two.
constexpr int ZEILENLAENGE = 1024;

} // namespace

bool ist_teilnehmerformat(const std::filesystem::path& pfad)
{
    const Datei f = oeffnen(pfad);
    if (!f) return false;
    const std::string zeile = datei_zeile_lesen(f.get(), ZEILENLAENGE);
    return std::count(zeile.begin(), zeile.end(), ';') > 4;
}

int namensliste_lesen(Turnier& t, const std::filesystem::path& pfad, int& anzahl)
{
    anzahl = 0;
    const Datei f = oeffnen(pfad);
    if (!f) return txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;
    t.AnzTeams = 0;
    std::string zeile;
    while (t.AnzTeams < MAX_TEAMS && datei_zeile_lesen(f.get(), zeile, ZEILENLAENGE)) {
        if (zeile.empty()) continue;
        t.teams[static_cast<std::size_t>(t.AnzTeams)].set_name(zeile);
        ++t.AnzTeams;
    }
    anzahl = t.AnzTeams;
    return KEIN_FEHLER;
}

TeilnehmerImport teilnehmerliste_importieren(const std::filesystem::path& pfad, Turnier& t, Teilnehmerliste& liste)
{
    TeilnehmerImport e;
    if (ist_teilnehmerformat(pfad)) {
        e.teilnehmerformat = 1;
        e.fehler = teilnehmerdatei_lesen(pfad, liste, e.anzahl, e.abgelehnt);
    } else {
        e.fehler = namensliste_lesen(t, pfad, e.anzahl);
    }
    return e;
}
