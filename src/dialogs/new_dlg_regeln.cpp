#include "dialogs/new_dlg_regeln.h"

#include "ablauf/turnier_anlegen.h"
#include "dialogs/zeit_pl_regeln.h"
#include "model/ascii.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_werte.h"

#include <algorithm>

namespace {

constexpr int MIN_TEAMS = 3;
constexpr int MIN_SPIELDAUER = 2;
constexpr int EINSPALTIG_AB_FELDERN = 5;

} // namespace

int NewDlg_ok_regeln(const NewDlgFelder& felder, const NewDlgImport& import, Turnier& kopie)
{
    // 1. Imported pairs fix the team count (a double-out takes it below).
    if (kopie.MitRL != 0 && !kopie.is_double_out()) kopie.AnzTeams = import.anzahl;

    // 2. Team count, also the one a names list left in the disabled edit.
    if (kopie.MitRL == 0) {
        const int teams = dlg_text_zu_int(felder.anz_teams);
        if (teams < MIN_TEAMS || teams > MAX_TEAMS) return txt::ANZAHL_TEAMS_FALSCH;
        kopie.AnzTeams = teams;
    }

    // 3. Courts.
    const int felder_anz = dlg_text_zu_int(felder.anz_felder);
    if (felder_anz < 1 || felder_anz > MAX_FELDER) return txt::ANZAHL_FELDER_FALSCH;
    kopie.AnzFelder = felder_anz;

    // 4. Name, counted in the bytes the record holds.
    const std::string_view name = std::string_view(felder.turniername).substr(0, DLG_ZAHL_ZEICHEN);
    if (name.empty() || name.size() > TURNIERNAME_MAX) return txt::TURNIERNAME_FALSCH;
    text_kopieren(kopie.Turniername, name);

    // 5. Game duration: too short becomes the shortest, silently, in every
    // round. Longer than the time plan allows is refused as the time plan
    // refuses it: every start time is computed from it.
    int dauer = dlg_text_zu_int(felder.spieldauer);
    if (dauer < MIN_SPIELDAUER) dauer = MIN_SPIELDAUER;
    if (dauer > ZEITPL_DAUER_MAX) return txt::SPIELABSTAND_FALSCH;
    kopie.zeit.SpDauerArray[0] = dauer;
    kopie.zeit.SpEchteArray[0] = dauer;
    kopie.zeit.spieldauer_uebernehmen(0);

    // 6. Start time: an empty or impossible time is refused rather than
    // stored as -1, which every time plan would show as "?".
    const int start = dlg_texte_zu_zeit(felder.stunde, felder.minute);
    if (start < 0) return txt::TURNIERBEGINN_FALSCH;
    kopie.zeit.Startzeit = start;

    // 7. The kind, read once: the creation below may turn a pair tournament
    // into a standard one, which must not then count as a double-out or the like.
    const bool kotb = kopie.is_kotb();
    const bool double_out = kopie.is_double_out();
    const bool standard = kopie.is_standardturnier();

    // 8. System and schedule for a standard tournament, and for a pair
    // tournament with too few persons, which the creation makes a standard
    // one. The other kinds are built by the tournament-parameter dialog.
    if (standard || (kotb && kopie.AnzTeams < KOTB_MIN_PERSONEN)) {
        const int rc = turnier_anlegen(kopie);
        if (rc != KEIN_FEHLER) return rc;
    }

    // 9. Imported pairs become the teams (the name from the two last names,
    // the seed, the participant line), ordered by seed.
    if (kopie.MitRL != 0) {
        kopie.AnzTeams = std::min(import.anzahl, MAX_TEAMS);
        for (int i = 0; i < kopie.AnzTeams; ++i) {
            const Doppel& d = import.doppel[static_cast<std::size_t>(i)];
            Team& team = kopie.teams[static_cast<std::size_t>(i)];
            team.set_name(d.teamname());
            team.NrSeed = d.Setznummer;
            team.set_name_lang(d.als_zeile());
        }
        kopie.teams_nach_setzplatz_sortieren();
    }

    // 10. Double-out: the knock-out set-up (KO_ZU_VIELE_TEAMS above 24 teams).
    if (double_out) {
        const int rc = kopie.ko_turnier_vorbereiten();
        if (rc != KEIN_FEHLER) return rc;
    }
    return KEIN_FEHLER;
}

void NewDlg_nach_ok(Turnier& t, const NewDlgImport& import)
{
    t.set_spielplan_einspaltig(t.AnzFelder >= EINSPALTIG_AB_FELDERN ? 1 : 0);
    const int anzahl = t.anz_teams();
    for (int i = 0; i < anzahl; ++i) {
        Team& team = t.teams[static_cast<std::size_t>(i)];
        if (t.MitRL == 0 && import.namensliste == 0) team.set_name(ascii::zahl_text(i + 1));
        if (t.MitRL == 0) team.NrSeed = i + 1;
    }
}
