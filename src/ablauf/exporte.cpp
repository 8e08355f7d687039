// The exports of the File menu: the HTML page and the two BeaVIS files.

#include "ablauf/operationen.h"
#include "exchange/beavis_export.h"
#include "exchange/html_export.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>

namespace {

// A BeaVIS export's 1 (written) or 0 (not written), or its refusal, as an
// operation's result.
int beavis_ergebnis(int r)
{
    const int meldung = beavis_meldung(r);
    return meldung == txt::EXPORT_GESPEICHERT ? KEIN_FEHLER : meldung;
}

} // namespace

int html_export_pruefen(const Turnier& t)
{
    if (t.is_standardturnier() && t.AnzRunden > 1) {
        const int vorletzte = std::min(t.AnzRunden, MAX_RUNDEN) - 2;
        if (t.runden[static_cast<std::size_t>(vorletzte)].Fertig_ausgewertet == 0) return txt::HTML_EXPORT_ZU_FRUEH;
    }
    return KEIN_FEHLER;
}

int als_html_exportieren(const Turnier& t, const std::string& ordner, const HtmlExportOptionen& optionen,
                         std::string& dateiname)
{
    dateiname = html_dateiname(t, optionen);
    return t.html_exportieren(ordner, dateiname, optionen) != 0 ? KEIN_FEHLER : txt::EXPORT_NICHT_GESPEICHERT;
}

bool beavis_endstand_angeboten(const Turnier& t) { return !vor_ergebniseingabe(t); }

int endstand_nach_beavis_exportieren(const Turnier& t, const std::string& ordner, std::string& dateiname)
{
    return beavis_ergebnis(t.beavis_endstand_exportieren(ordner, dateiname));
}

bool beavis_ergebnisse_angeboten(const Turnier& t)
{
    return !vor_ergebniseingabe(t) && t.is_double_out() && t.MitRL != 0;
}

int ergebnisse_nach_beavis_exportieren(const Turnier& t, const std::string& ordner, std::string& dateiname)
{
    return beavis_ergebnis(t.beavis_ergebnisse_exportieren(ordner, dateiname));
}
