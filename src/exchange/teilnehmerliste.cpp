#include "exchange/teilnehmerliste.h"

#include "model/archiv.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

bool ist_teilnehmerformat(Textleser& leser)
{
    std::string zeile;
    leser.zeile_lesen(zeile);
    return std::count(zeile.begin(), zeile.end(), ';') > 4;
}

// The name a line gives: its text up to a NUL byte (where a record's text
// ends), trimmed of blanks. Empty for a line of NUL bytes and blanks.
std::string_view name_der_zeile(std::string_view zeile)
{
    return blanks_weg(zeile.substr(0, zeile.find('\0')));
}

int namensliste_lesen(Turnier& t, Textleser& leser, int& anzahl, bool& ersetzt)
{
    anzahl = 0;
    ersetzt = false;
    // The names are collected first: a file that breaks off with a read
    // error (or a folder, which opens but cannot be read) must not replace
    // the teams already entered.
    std::vector<std::string> namen;
    std::string zeile;
    std::size_t ersetzt_ab = std::string::npos;
    while (namen.size() < static_cast<std::size_t>(MAX_TEAMS) && leser.zeile_lesen(zeile, 0, &ersetzt_ab)) {
        const std::string_view name = name_der_zeile(zeile);
        if (name.empty()) continue;
        // A team keeps the first TEAMNAME_MAX bytes; a '?' beyond them is gone.
        const auto anfang = static_cast<std::size_t>(name.data() - zeile.data());
        if (ersetzt_ab != std::string::npos && ersetzt_ab < anfang + std::min(name.size(), TEAMNAME_MAX))
            ersetzt = true;
        namen.emplace_back(name);
    }
    if (leser.fehler()) {
        ersetzt = false;
        return txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;
    }

    t.AnzTeams = 0;
    for (const std::string& name : namen) t.teams[static_cast<std::size_t>(t.AnzTeams++)].set_name(name);
    anzahl = t.AnzTeams;
    return KEIN_FEHLER;
}

} // namespace

bool ist_teilnehmerformat(const std::filesystem::path& pfad)
{
    const auto f = teilnehmerdatei_oeffnen(pfad);
    if (!f) return false;
    Textleser leser(f.get());
    return ist_teilnehmerformat(leser);
}

int namensliste_lesen(Turnier& t, const std::filesystem::path& pfad, int& anzahl)
{
    anzahl = 0;
    const auto f = teilnehmerdatei_oeffnen(pfad);
    if (!f) return txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;
    Textleser leser(f.get());
    bool ersetzt = false;
    return namensliste_lesen(t, leser, anzahl, ersetzt);
}

TeilnehmerImport teilnehmerliste_importieren(const std::filesystem::path& pfad, Turnier& t, Teilnehmerliste& liste)
{
    TeilnehmerImport e;
    try {
        const auto f = teilnehmerdatei_oeffnen(pfad);
        if (!f) {
            e.fehler = txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;
            return e;
        }
        // One reader for both steps: telling the encoding reads the file once.
        Textleser leser(f.get());
        const bool teilnehmerformat = ist_teilnehmerformat(leser);
        leser.zum_anfang();
        bool ersetzt = false;
        if (teilnehmerformat) {
            e.teilnehmerformat = 1;
            e.fehler = teilnehmerdatei_lesen(leser, liste, e.anzahl, e.abgelehnt, ersetzt);
        } else {
            e.fehler = namensliste_lesen(t, leser, e.anzahl, ersetzt);
        }
        e.ersetzt = ersetzt ? 1 : 0;
    } catch (const std::bad_alloc&) {
        // Nothing was taken: the names are collected before the tournament
        // changes, and the pairs count only with the import's success.
        e = TeilnehmerImport{};
        e.fehler = txt::KEIN_SPEICHER;
    }
    return e;
}
