#include "model/turnierdatei.h"

#include "model/archiv.h"
#include "model/datei_ersetzen.h"
#include "model/dateiname.h"
#include "model/ascii.h"
#include "model/cp1252.h"
#include "model/fixtext.h"
#include "model/speicher.h"
#include "model/tab_sort_params.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <system_error>

namespace {

constexpr std::string_view ANFANG = ">>Turnier>>";
constexpr std::string_view ENDE = "<<Turnier<<";

// The key of `Verlaengern` holds the single Windows-1252 byte E4 for its "ae".
constexpr const char* KEY_VERLAENGERN = "Verl\xE4ngern";

// A name on disk may hold at most this many bytes (Linux NAME_MAX).
constexpr std::size_t NAME_MAX_BYTES = 255;

// The first court's number minus 1: every court number formed from it stays
// far from overflowing.
constexpr int MAX_FELDOFFSET = MAX_ERSTES_FELD - 1;

int begrenzt(int n, int max) { return std::clamp(n, 0, max); }

// The values that a file holds are used in sums and products all over the
// program. Those that its dialogs and rules keep within a range are brought
// into it here: each range holds every value the program itself stores, so
// a file it wrote reads as it was written.
void werte_begrenzen(Turnier& t)
{
    // -1 while there is none; once the last round is closed, the one past it.
    t.Akt_Runde = std::clamp(t.Akt_Runde, -1, MAX_RUNDEN);
    t.Verlaengern = begrenzt(t.Verlaengern, MAX_VERLAENGERN);
    t.Teams_pro_Team = std::clamp(t.Teams_pro_Team, 1, MAX_TEAMS_PRO_SEITE);
    t.AnzSaeKOTB = std::clamp(t.AnzSaeKOTB, 1, MAX_SAETZE_KOTB);
    const auto option = [&t](int i, int max) {
        int& wert = t.IntPar[static_cast<std::size_t>(i)];
        wert = begrenzt(wert, max);
    };
    option(intpar::KOTB_VORRUNDEN, MAX_RUNDEN);
    option(intpar::KOTB_ZWISCHENRUNDEN, MAX_RUNDEN);
    option(intpar::ERSTES_SCHLECHTES_FELD, MAX_FELDER - 1);
    option(intpar::FELDER_HALLE1, MAX_FELDER);
    option(intpar::SCHWEIZER_AB_RUNDE, MAX_SCHWEIZER_AB_RUNDE - 1);
    // The sizes of score sheets and schedules size the boxes the painters
    // lay out: far outside the sliders a sheet's margin passes its middle or
    // its box grows to millions of points to cross out.
    Layoutparameter& lp = t.druckparameter;
    lp.DP_Formulare_Gross = begrenzt(lp.DP_Formulare_Gross, DRUCK_GROESSE_MAX);
    lp.DP_Spielplan_Gross = begrenzt(lp.DP_Spielplan_Gross, DRUCK_GROESSE_MAX);
}

} // namespace

// ------------------------------------------------------------------ the ">>Turnier>>" section

void Turnier::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ANFANG);
    ar_schreibe_int(ar, Version, "Version", 2);
    ar_schreibe_string(ar, text_von(Turniername), "Turniername", 2);
    ar_schreibe_int(ar, AnzTeams, "AnzTeams", 2);
    ar_schreibe_int(ar, AnzFelder, "AnzFelder", 2);
    ar_schreibe_int(ar, AnzRunden, "AnzRunden", 2);
    ar_schreibe_string(ar, text_von(Feldname), "Feldname", 2);
    ar_schreibe_int(ar, Akt_Runde, "Akt.Runde", 2);
    ar_schreibe_int(ar, Fenstermodus, "Fenstermodus", 2);
    ar_schreibe_int(ar, Verlaengern, KEY_VERLAENGERN, 2);
    ar_schreibe_int(ar, Feldoffset, "Feldoffset", 2);
    ar_schreibe_int(ar, Teams_pro_Team, "Teams_pro_Team", 2);
    ar_schreibe_int(ar, AnzSpKOTB, "AnzSpKOTB", 2);
    ar_schreibe_int(ar, MaxPauKOTB, "MaxPauKOTB", 2);
    ar_schreibe_int(ar, AnzSaeKOTB, "AnzSaeKOTB", 2);
    ar_schreibe_jn(ar, Doppelrundig, "Doppelrundig", 2);
    ar_schreibe_jn(ar, FeldwechselVermeiden, "FeldwechselVermeiden", 2);
    ar_schreibe_jn(ar, Wird_ausgewertet, "Wird ausgewertet", 2);
    ar_schreibe_jn(ar, MitRL, "MitRL", 2);
    ar_schreibe_jn(ar, OptDurchVert, "OptDurchVert", 2);
    ar_schreibe_int_array(ar, IntPar, "IntPar", 5);

    // Only the parts in use, and never beyond the record's capacity.
    const int teams = begrenzt(AnzTeams, MAX_TEAMS);
    for (int i = 0; i < teams; ++i) this->teams[static_cast<std::size_t>(i)].schreiben(ar);
    const int runden = begrenzt(AnzRunden, MAX_RUNDEN);
    for (int i = 0; i < runden; ++i) this->runden[static_cast<std::size_t>(i)].schreiben(*this, ar);
    const int felder = begrenzt(AnzFelder, MAX_FELDER);
    for (int i = 0; i < felder; ++i) this->felder[static_cast<std::size_t>(i)].schreiben(ar);
    zeit.schreiben(ar);
    turniersystem.schreiben(ar);
    druckparameter.schreiben(ar);
    for (const Spielparameter& sp : spielparameter) sp.schreiben(ar);
    const int infos = begrenzt(AnzSpielInfos, MAX_SPIELINFOS);
    ar_schreibe_int(ar, infos, "AnzSpielInfos", 2);
    for (int i = 0; i < infos; ++i) spielinfos[static_cast<std::size_t>(i)].schreiben(ar);
    ar_zeile_schreiben(ar, ENDE);
}

bool Turnier::lesen(Archiv& ar, bool* erkannt, Rasterumfang* umfang)
{
    int n_teams = 0;
    int n_felder = 0;
    int n_runden = 0;
    int n_spielparameter = 0;
    int n_spielinfos = 0;
    bool abgeschlossen = false;
    bool eigene_zeile = false;

    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == ENDE) {
            abgeschlossen = eigene_zeile = true;
            break;
        }
        // Every branch but the first and the last takes a line of the
        // tournament's own. The markers below all start with '>': any other
        // line goes straight to the keys.
        bool eigen = true;
        if (zeile.empty() || zeile[0] != '>') {
            eigen = zeile_lesen(zeile);
        } else if (zeile == ANFANG) {
            // The section's own marker: its lines follow.
        } else if (zeile == ">>Zeit>>") {
            zeit.lesen(ar);
        } else if (zeile == ">>Spielparameter>>" && n_spielparameter < MAX_RUNDEN) {
            spielparameter[static_cast<std::size_t>(n_spielparameter++)].lesen(ar);
        } else if (zeile == ">>Spielinfo>>" && n_spielinfos < MAX_SPIELINFOS) {
            spielinfos[static_cast<std::size_t>(n_spielinfos++)].lesen(ar);
        } else if (zeile == ">>Turniersystem>>") {
            turniersystem.lesen(ar);
        } else if (zeile == ">>Bewertungsparameter>>") {
            // The schedule-evaluation weights of old files: only the marker is
            // taken; their lines match no key of the tournament.
        } else if (zeile == ">>Team>>" && n_teams < MAX_TEAMS) {
            teams[static_cast<std::size_t>(n_teams++)].lesen(ar);
        } else if (zeile == ">>Feld>>" && n_felder < MAX_FELDER) {
            felder[static_cast<std::size_t>(n_felder++)].lesen(ar);
        } else if (zeile == ">>Runde>>" && n_runden < MAX_RUNDEN) {
            // The round places its cells with the court count read so far.
            const std::size_t r = static_cast<std::size_t>(n_runden++);
            runden[r].lesen(*this, ar, umfang ? &(*umfang)[r] : nullptr);
        } else if (zeile == ">>>Druckparameter>>>") {
            druckparameter.lesen(ar);
        } else {
            eigen = zeile_lesen(zeile);
        }
        eigene_zeile = eigene_zeile || eigen;
    }
    if (erkannt) *erkannt = eigene_zeile;

    AnzRunden = n_runden;
    AnzFelder = n_felder;
    AnzTeams = n_teams;
    Version = 400;
    if (n_spielparameter >= 1 && n_spielparameter <= 10) {
        for (int i = n_spielparameter; i < MAX_RUNDEN; ++i)
            spielparameter[static_cast<std::size_t>(i)] = spielparameter[static_cast<std::size_t>(n_spielparameter - 1)];
    }
    zoom_pruefen();
    alte_sortier_vorgabe_umsetzen();
    // The key's value stands, within the capacity of the record; a count
    // beyond it asks for games the file does not hold.
    AnzSpielInfos = AnzSpielInfos > MAX_SPIELINFOS ? n_spielinfos : std::max(AnzSpielInfos, 0);
    Feldoffset = begrenzt(Feldoffset, MAX_FELDOFFSET);
    werte_begrenzen(*this);
    return abgeschlossen;
}

bool Turnier::zeile_lesen(std::string_view zeile)
{
    std::string_view key, wert;
    if (!key_value_trennen(zeile, key, wert)) return false;
    bool g = false;
    int verworfen = 0;
    // Straight to the readers whose key starts with the line's first letter
    // (no key matches two readers, so the one that takes it is the same).
    switch (key.empty() ? '\0' : key[0]) {
    case 'I': lies_int_array(wert, key, "IntPar", IntPar, g); break;
    case 'T':
        lies_string(wert, key, "Turniername", Turniername, g);
        lies_int(wert, key, "Teams_pro_Team", Teams_pro_Team, g);
        break;
    case 'F':
        lies_string(wert, key, "Feldname", Feldname, g);
        lies_int(wert, key, "Fenstermodus", Fenstermodus, g);
        lies_int(wert, key, "Feldoffset", Feldoffset, g);
        lies_jn(wert, key, "FeldwechselVermeiden", FeldwechselVermeiden, g);
        break;
    case 'V':
        lies_int(wert, key, "Version", Version, g);
        lies_int(wert, key, KEY_VERLAENGERN, Verlaengern, g);
        break;
    case 'A':
        lies_int(wert, key, "AnzTeams", AnzTeams, g);
        lies_int(wert, key, "AnzFelder", AnzFelder, g);
        lies_int(wert, key, "AnzRunden", AnzRunden, g);
        lies_int(wert, key, "Akt.Runde", Akt_Runde, g);
        lies_int(wert, key, "AnzSpKOTB", AnzSpKOTB, g);
        lies_int(wert, key, "AnzSaeKOTB", AnzSaeKOTB, g);
        lies_int(wert, key, "AnzSpielInfos", AnzSpielInfos, g);
        break;
    // Options of older versions, no longer kept.
    case 'S': lies_jn(wert, key, "SR anzeigen", verworfen, g); break;
    case 'Z': lies_jn(wert, key, "Zeiten anzeigen", verworfen, g); break;
    case 'W': lies_jn(wert, key, "Wird ausgewertet", Wird_ausgewertet, g); break;
    case 'D': lies_jn(wert, key, "Doppelrundig", Doppelrundig, g); break;
    case 'O': lies_jn(wert, key, "OptDurchVert", OptDurchVert, g); break;
    case 'M':
        lies_jn(wert, key, "MitRL", MitRL, g);
        lies_int(wert, key, "MaxPauKOTB", MaxPauKOTB, g);
        break;
    default: break;
    }
    return g;
}

// ------------------------------------------------------------------ after reading

void Turnier::zoom_pruefen()
{
    for (int i : {intpar::ZOOM_X, intpar::ZOOM_Y}) {
        int& zoom = IntPar[static_cast<std::size_t>(i)];
        if (zoom <= 0) zoom = 100;
        zoom = std::clamp(zoom, 45, 300);
    }
}

void Turnier::alte_sortier_vorgabe_umsetzen()
{
    const int vorgabe = IntPar[intpar::ALTE_SORTIER_VORGABE];
    if (vorgabe < 0) return;
    static constexpr int VORGABEN[] = {txt::VORGABE_SAETZE_SATZDIFF_BALLDIFF, txt::VORGABE_SATZDIFF_BALLDIFF,
                                       txt::VORGABE_SATZDIFF_SAETZE_BALLDIFF, txt::VORGABE_BALLDIFF};
    tab_sort_params p;
    if (vorgabe <= 3)
        p.set_vorgabe(VORGABEN[vorgabe]);
    else
        p.init(); // 20 empty priorities
    for (int i = 0; i < intpar::ANZ_SORTIERPRIORITAETEN; ++i)
        IntPar[static_cast<std::size_t>(intpar::SORTIERPRIORITAET + i)] = p.m_sort_prioritaet[static_cast<std::size_t>(i)];
    IntPar[intpar::ALTE_SORTIER_VORGABE] = -1;
}

// ------------------------------------------------------------------ opening and saving

namespace {

// Opening, with the record's reset given: init(), none for a new record, or
// one within the slots written since the last reset (umfang, which then
// gets the slots this read writes).
Ladeergebnis lesen_in(std::string& bytes, Turnier& t, Dateikopf& kopf, bool neu, Turnier::Rasterumfang* umfang)
{
    const auto zuruecksetzen = [&t, umfang] {
        if (!umfang) {
            t.init();
            return;
        }
        t.init_im_rasterumfang(*umfang);
        umfang->fill(0);
    };
    Ladeergebnis erg;
    if (bytes.size() > TURNIERDATEI_HOECHSTGROESSE) {
        erg.fehler = txt::DATEI_ZU_GROSS;
        return erg;
    }
    Dateikopf gelesen;
    Archiv ar = Archiv::zum_lesen(std::move(bytes));
    // Reading leaves the bytes as they were: back to the caller on every way out.
    struct Zurueck {
        Archiv& ar;
        std::string& bytes;
        ~Zurueck() { bytes = ar.daten_nehmen(); }
    } zurueck{ar, bytes};
    if (!ar.bytes_lesen(gelesen.bytes.data(), gelesen.bytes.size())) {
        erg.fehler = txt::DATEI_ZU_KURZ;
        return erg;
    }
    if (!neu) zuruecksetzen();
    bool erkannt = false;
    erg.unvollstaendig = !t.lesen(ar, &erkannt, umfang);
    // Bytes of which no line is a tournament's, none at all included, hold
    // no tournament: opened, they would give an empty window that only
    // looks like one.
    if (!erkannt) {
        zuruecksetzen();
        erg.fehler = txt::KEINE_TURNIERDATEI;
        erg.unvollstaendig = false;
        return erg;
    }
    kopf = gelesen;
    return erg;
}

} // namespace

Ladeergebnis turnierdatei_lesen(std::string bytes, Turnier& t, Dateikopf& kopf, bool neu)
{
    return lesen_in(bytes, t, kopf, neu, nullptr);
}

Ladeergebnis turnierdatei_lesen(std::string bytes, Turnier& t, Dateikopf& kopf, Turnier::Rasterumfang& umfang)
{
    return lesen_in(bytes, t, kopf, false, &umfang);
}

Ladeergebnis turnierdatei_lesen_geliehen(std::string& bytes, Turnier& t, Dateikopf& kopf,
                                         Turnier::Rasterumfang& umfang)
{
    return lesen_in(bytes, t, kopf, false, &umfang);
}

void turnierdatei_schreiben(const Turnier& t, const Dateikopf& kopf, std::string& puffer)
{
    Archiv ar = Archiv::zum_schreiben(std::move(puffer));
    ar.bytes_schreiben(kopf.bytes.data(), kopf.bytes.size());
    t.schreiben(ar);
    puffer = ar.daten_nehmen();
}

bool turnierdatei_schreiben(const Turnier& t, const Dateikopf& kopf, Archiv::Abfluss abfluss, std::size_t stueck)
{
    Archiv ar = Archiv::zum_schreiben(std::move(abfluss), stueck);
    ar.bytes_schreiben(kopf.bytes.data(), kopf.bytes.size());
    t.schreiben(ar);
    return ar.abschliessen();
}

std::string turnierdatei_schreiben(const Turnier& t, const Dateikopf& kopf)
{
    std::string puffer;
    turnierdatei_schreiben(t, kopf, puffer);
    return puffer;
}

// ------------------------------------------------------------------ round-end backup

std::string sicherungskopie_name(const Turnier& t)
{
    const long long runde = static_cast<long long>(t.Akt_Runde) + 1;
    const std::string endung = "_rd_" + ascii::zahl_text(runde) + ".qel";

    std::string name = dateiname_bestandteil(text_von(t.Turniername));
    while (!name.empty() && cp1252::zu_utf8(name).size() + endung.size() > NAME_MAX_BYTES) name.pop_back();
    return name + endung;
}

int Turnier::sicherungskopie_schreiben(const std::string& ordner, std::string& dateiname,
                                       const std::string& turnierdatei) const
{
    dateiname = sicherungskopie_name(*this);
    const std::filesystem::path name(cp1252::zu_utf8(dateiname));
    return sicherungskopie_in_datei(*this, ordner.empty() ? name : std::filesystem::path(ordner) / name,
                                    turnierdatei);
}

namespace {

// One file by two names: the same file on disk (links, "..", a relative and
// an absolute name), or, where either is missing, the same path.
bool dieselbe_datei(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto normal = [](const std::filesystem::path& p) {
        std::error_code e;
        std::filesystem::path n = std::filesystem::weakly_canonical(p, e);
        return e ? std::filesystem::absolute(p, e).lexically_normal() : n;
    };
    return normal(a) == normal(b);
}

} // namespace

int sicherungskopie_in_datei(const Turnier& t, const std::filesystem::path& datei,
                             const std::filesystem::path& turnierdatei)
{
    // Opening "Cup_rd_1.qel" and ending round 0 again would name the backup
    // after the very file the tournament lives in.
    if (!turnierdatei.empty() && dieselbe_datei(datei, turnierdatei)) return txt::SICHERUNG_WAERE_TURNIERDATEI;

    std::unique_ptr<Turnier> kopie;
    if (ohne_speicherfehler([&] { kopie = std::make_unique<Turnier>(t); }) != KEIN_FEHLER) return txt::SICHERUNG_FEHLER;
    Dateiersatz ersatz(datei);
    if (!ersatz.datei()) return txt::SICHERUNG_NICHT_GEOEFFNET;
    std::string bytes;
    const int fehler = ohne_speicherfehler([&] {
        Archiv ar;
        kopie->schreiben(ar);
        bytes = ar.daten_nehmen();
    });
    if (fehler != KEIN_FEHLER) return txt::SICHERUNG_FEHLER;
    kopie.reset();

    const bool ok = ersatz.schreiben(bytes) && ersatz.abschliessen() == 0;
    return ok ? txt::SICHERUNG_ERSTELLT : txt::SICHERUNG_NICHT_GEOEFFNET;
}
