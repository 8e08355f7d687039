// Double-out knock-out: the texts of a game, the rows of its time plan and
// the BeaVIS result line.

#include "ko/ko_texte.h"

#include "model/ascii.h"
#include "model/doppel.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/zeitinfo.h"

#include <algorithm>
#include <climits>

namespace {

// Hours and minutes as minutes of the day; a sum beyond int (a damaged file)
// shows as an unknown time.
std::string uhrzeit_text(int stunde, int minute)
{
    const long long minuten = static_cast<long long>(stunde) * 60 + minute;
    return format_uhrzeit(minuten > INT_MAX ? -1 : static_cast<int>(std::max<long long>(minuten, -1)));
}

std::string nummer_text(int id, int nummer) { return lade_text(id) + " #" + ascii::zahl_text(nummer); }

std::string teamname(const Turnier& t, int team)
{
    if (team < 0 || team >= MAX_TEAMS) return {};
    return std::string(t.teams[static_cast<std::size_t>(team)].get_name());
}

// The time plan's view of a game: its start and its column (court).
Zeitinfo startzeit(const Turnier& t, const Spielinfo& si)
{
    Zeitinfo z;
    si.get_startzeit(&t, &z);
    return z;
}

int spalte(const Spielinfo& si)
{
    if (si.IndFeld >= 0) return si.IndFeld;
    if (si.MinFeld == si.MaxFeld) return si.MinFeld;
    return -1;
}

} // namespace

std::string sieger_text(int nummer) { return nummer_text(txt::SIEGER, nummer); }

std::string verlierer_text(int nummer) { return nummer_text(txt::VERLIERER, nummer); }

std::string Turnier::get_ko_seitenname(int spiel, int seite) const
{
    const Spielinfo* si = get_spielinfo(spiel);
    if (!si || (seite != 0 && seite != 1)) return {};
    const int team = seite == 0 ? si->IndTeam0 : si->IndTeam1;
    const int quelle = seite == 0 ? si->SourceSpiel0 : si->SourceSpiel1;
    const int als_sieger = seite == 0 ? si->SourceWinner0 : si->SourceWinner1;
    if (team >= 0) {
        if (team >= MAX_TEAMS) return {};
        if (teams[static_cast<std::size_t>(team)].Freilos != 0) return lade_text(txt::FREILOS);
        return teamname(*this, team);
    }
    // A source outside the games (a damaged file) names none.
    if (quelle >= 0 && quelle < MAX_SPIELINFOS) return als_sieger != 0 ? sieger_text(quelle + 1) : verlierer_text(quelle + 1);
    return {};
}

std::string Turnier::get_ko_schiedsgericht(int spiel) const
{
    const RuEint* zelle = get_ko_rueint(spiel);
    if (!zelle || zelle->R_I_SR < 0) return {};
    return teamname(*this, zelle->R_I_SR);
}

std::string Turnier::get_ko_termin_text(int spiel) const
{
    const Spielinfo* si = get_spielinfo(spiel);
    if (!si || !si->Termin) return {};
    return uhrzeit_text(si->Stunde, si->Minute);
}

// ------------------------------------------------------------------ time plan

void Turnier::get_ko_zeitinfos(Zeitinfos& liste) const
{
    liste.clear();
    if (!is_double_out()) return;
    const int anz = anz_spielinfos();
    for (int i = 0; i < anz; ++i) {
        const Zeitinfo z = startzeit(*this, spielinfos[static_cast<std::size_t>(i)]);
        liste.add(&z);
    }
}

int Turnier::get_anz_ko_zeiten() const
{
    Zeitinfos liste;
    get_ko_zeitinfos(liste);
    return liste.anz;
}

std::string Turnier::get_ko_zeit_text(int zeile) const
{
    Zeitinfos liste;
    get_ko_zeitinfos(liste);
    if (zeile < 0 || zeile >= liste.anz) return {};
    const Zeitinfo& z = liste.info[static_cast<std::size_t>(zeile)];
    if (z.stunde < 0 || z.minute < 0) return {};
    return uhrzeit_text(z.stunde, z.minute);
}

const Spielinfo* Turnier::get_ko_spiel_zu_zeit(int spalte_nr, int zeile) const
{
    if (spalte_nr < 0) return nullptr;
    Zeitinfos liste;
    get_ko_zeitinfos(liste);
    if (zeile < 0 || zeile >= liste.anz) return nullptr;
    const Zeitinfo& reihe = liste.info[static_cast<std::size_t>(zeile)];
    // A game belongs to the row of its clock time or of its slot. The rows
    // come in game order, not slot order, so the slot is compared with the
    // row's slot.
    const auto passt = [&](const Spielinfo& si) {
        const Zeitinfo z = startzeit(*this, si);
        if (z.stunde >= 0 && z.stunde == reihe.stunde && z.minute == reihe.minute) return true;
        return z.spieltag >= 0 && z.spieltag == reihe.spieltag;
    };
    const int anz = anz_spielinfos();
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (spalte(si) == spalte_nr && passt(si)) return &si;
    }
    int ohne_spalte = 0;
    for (int i = 0; i < anz; ++i) {
        const Spielinfo& si = spielinfos[static_cast<std::size_t>(i)];
        if (spalte(si) >= 0 || !passt(si)) continue;
        if (ohne_spalte++ == spalte_nr) return &si;
    }
    return nullptr;
}

// ------------------------------------------------------------------ BeaVIS

int Turnier::beavis_ergebniszeile(int index, std::string& zeile) const
{
    zeile.clear();
    const Spielinfo* si = get_spielinfo(index);
    const RuEint* zelle = get_ko_rueint(index);
    int sieger = -1;
    int verlierer = -1;
    if (!si || si->is_freispiel() || !zelle || !ko_sieger_verlierer(index, sieger, verlierer)) return 0;

    const auto spieler = [&](int team) {
        Doppel d;
        if (team >= 0 && team < MAX_TEAMS) d.aus_zeile(teams[static_cast<std::size_t>(team)].get_name_lang());
        return std::string(text_von(d.spieler[0].Spielernr)) + "-" + std::string(text_von(d.spieler[1].Spielernr));
    };
    const auto paar = [](int a, int b) { return ascii::zahl_text(a) + ":" + ascii::zahl_text(b); };
    const int h3 = zelle->SatzH[2];
    const int g3 = zelle->SatzV[2];
    const std::string satz3 = h3 >= 0 && g3 >= 0 && (h3 != 0 || g3 != 0) ? paar(h3, g3) : std::string();

    zeile = ascii::zahl_text(index + 1) + ";" + spieler(si->IndTeam0) + ";" + spieler(si->IndTeam1) + ";" +
            paar(zelle->gewonnene_saetze(0), zelle->gewonnene_saetze(1)) + ";" +
            paar(zelle->SatzH[0], zelle->SatzV[0]) + ";" + paar(zelle->SatzH[1], zelle->SatzV[1]) + ";" + satz3 +
            ";0;" + ascii::zahl_text(si->IndFeld + 1 + Feldoffset);
    return 1;
}
