#include "exchange/beavis_export.h"

#include "model/ascii.h"
#include "model/cp1252.h"
#include "model/datei_ersetzen.h"
#include "model/dateiname.h"
#include "model/doppel.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t NAMENSLAENGE = 10;

std::filesystem::path im_ordner(const std::string& ordner, const std::string& name)
{
    const std::filesystem::path datei(cp1252::zu_utf8(name));
    return ordner.empty() ? datei : std::filesystem::path(ordner) / datei;
}

// Creates the file under dateiname in the folder, or under the stand-in name
// (which dateiname then carries), and writes the lines with CR LF. The lines
// go into a file beside an older one of that name, which they replace only
// once all of them are on the disk: a full disk leaves the older file as it
// was and no empty or cut file.
int zeilen_schreiben(const std::string& ordner, std::string& dateiname, const std::vector<std::string>& zeilen)
{
    std::optional<Dateiersatz> datei(std::in_place, im_ordner(ordner, dateiname));
    if (!datei->datei()) {
        dateiname = BEAVIS_ERSATZNAME;
        datei.emplace(im_ordner(ordner, dateiname));
        if (!datei->datei()) return 0;
    }
    for (const std::string& zeile : zeilen) {
        datei->schreiben(zeile);
        datei->schreiben("\r\n");
    }
    return datei->abschliessen() == 0 ? 1 : 0;
}

} // namespace

std::string beavis_endstand_name(const Turnier& t)
{
    return dateiname_bestandteil(text_von(t.Turniername), NAMENSLAENGE) + "_end_beavis.txt";
}

std::string beavis_ergebnisse_name(const Turnier& t)
{
    return dateiname_bestandteil(text_von(t.Turniername), NAMENSLAENGE) + "_ergebnisse.txt";
}

int beavis_meldung(int ergebnis)
{
    if (ergebnis == 1) return txt::EXPORT_GESPEICHERT;
    if (ergebnis == 0) return txt::EXPORT_NICHT_GESPEICHERT;
    return ergebnis;
}

int Turnier::beavis_endstand_exportieren(const std::string& ordner, std::string& dateiname) const
{
    if (!is_double_out()) return txt::NUR_KO_TURNIERE;
    dateiname = beavis_endstand_name(*this);

    std::array<int, MAX_TEAMS> plaetze{};
    std::array<int, MAX_TEAMS> reihenfolge{};
    ko_endstand(plaetze, reihenfolge);
    const std::string wort_team = lade_text(txt::WORT_TEAM);
    const std::string wort_spieler = lade_text(txt::WORT_SPIELER);

    std::vector<std::string> zeilen;
    const int n = anz_teams();
    for (int i = 0; i < n; ++i) {
        const int platz = plaetze[static_cast<std::size_t>(i)];
        const int index = reihenfolge[static_cast<std::size_t>(i)];
        if (platz < 0 || index < 0 || index >= MAX_TEAMS) continue;
        const Team& team = teams[static_cast<std::size_t>(index)];
        if (team.Freilos != 0) continue;

        std::string zeile = ascii::zahl_text(platz + 1) + " ; ";
        Doppel d;
        if (MitRL != 0 && d.aus_zeile(team.get_name_lang()) == KEIN_FEHLER) {
            zeile.append(text_von(d.spieler[0].Spielernr)).append(" ; ").append(text_von(d.spieler[1].Spielernr));
        } else {
            const std::string spieler = wort_team + " " + std::string(team.get_name()) + " " + wort_spieler;
            zeile.append(spieler).append(" 1 ; ").append(spieler).append(" 2");
        }
        zeilen.push_back(std::move(zeile));
    }
    return zeilen_schreiben(ordner, dateiname, zeilen);
}

int Turnier::beavis_ergebnisse_exportieren(const std::string& ordner, std::string& dateiname) const
{
    dateiname = beavis_ergebnisse_name(*this);
    std::vector<std::string> zeilen;
    const int n = anz_spielinfos();
    std::string zeile;
    for (int i = 0; i < n; ++i)
        if (beavis_ergebniszeile(i, zeile) == 1) zeilen.push_back(zeile);
    return zeilen_schreiben(ordner, dateiname, zeilen);
}
