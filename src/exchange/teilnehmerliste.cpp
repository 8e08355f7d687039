#include "exchange/teilnehmerliste.h"

#include "model/archiv.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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
    // The names are collected first: a file that breaks off with a read
    // error (or a folder, which opens but cannot be read) must not replace
    // the teams already entered.
    std::vector<std::string> namen;
    std::string zeile;
    while (namen.size() < static_cast<std::size_t>(MAX_TEAMS) && datei_zeile_lesen(f.get(), zeile, ZEILENLAENGE))
        if (!zeile.empty()) namen.push_back(zeile);
    if (std::ferror(f.get())) return txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;

    t.AnzTeams = 0;
    for (const std::string& name : namen) t.teams[static_cast<std::size_t>(t.AnzTeams++)].set_name(name);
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
