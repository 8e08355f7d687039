#include "dialogs/tsdlg_regeln.h"

#include "model/ascii.h"
#include "model/fixtext.h"
#include "model/hilfen.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_werte.h"
#include "systems/bezeichnungen.h"
#include "systems/ts_katalog.h"

#include <algorithm>
#include <initializer_list>
#include <new>

namespace {

// Rounds von .. bis - 1 each take the scoring of the round before them, so
// that rounds added to a tournament play like its last old round.
void spielparameter_fortschreiben(Turnier& t, int von, int bis)
{
    for (int r = std::max(von, 1); r < std::min(bis, MAX_RUNDEN); ++r)
        t.spielparameter[static_cast<std::size_t>(r)] = t.spielparameter[static_cast<std::size_t>(r - 1)];
}

} // namespace

TSDlgDaten::TSDlgDaten(const Turnier& t)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();
    undo_ = turnier_neu(fehler);
    if (!undo_) throw std::bad_alloc();
    kotb_ = kopie_->is_kotb();
    double_out_ = kopie_->is_double_out();
    standard_ = kopie_->is_standardturnier();

    systeme_.reserve(TSDLG_MAX_SYSTEME);
    std::vector<Turniersystem*> zeiger;
    for (int i = 0; i < TSDLG_MAX_SYSTEME; ++i) {
        systeme_.push_back(std::make_unique<Turniersystem>());
        zeiger.push_back(systeme_.back().get());
    }
    anz_systeme_ = std::clamp(kopie_->ts_katalog_fuellen(kopie_->AnzTeams, zeiger.data(), TSDLG_MAX_SYSTEME), 0,
                              TSDLG_MAX_SYSTEME);
    ts_liste_sortieren(zeiger.data(), anz_systeme_);
    // The offered systems are fixed from here on, and so is their widest round count.
    std::vector<const Turniersystem*> v;
    for (int i = 0; i < anz_systeme_; ++i) v.push_back(&system(i));
    rundenspalten_ = TSDlg_rundenspalten(v, kotb_);
}

TSDlgDaten::~TSDlgDaten() = default;

bool TSDlgDaten::schweizer() const { return kopie_->is_schweizer_system(); }

template <class F>
int TSDlgDaten::aendern(F&& aenderung)
{
    *undo_ = *kopie_;
    gewaehlt_undo_ = gewaehlt_;
    const int rc = aenderung();
    if (rc != KEIN_FEHLER) {
        *kopie_ = *undo_;
        gewaehlt_ = gewaehlt_undo_;
    }
    return rc;
}

int TSDlgDaten::kotb_vorab_pruefen()
{
    ++neubauten;
    // Persons that fill no court are refused as such, before a build that
    // would only report them as forgotten by a program error.
    return kopie_->is_kotb() ? kopie_->kotb_pruefen(kotb_zaehler) : KEIN_FEHLER;
}

int TSDlgDaten::erzeugen()
{
    const int rc = kotb_vorab_pruefen();
    return rc != KEIN_FEHLER ? rc : kopie_->spielplan_erzeugen();
}

int TSDlgDaten::neu_berechnen()
{
    const int rc = kotb_vorab_pruefen();
    return rc != KEIN_FEHLER ? rc : kopie_->spielplan_neu_berechnen();
}

int TSDlgDaten::berechnen(int verlaengern)
{
    const int rc = kotb_vorab_pruefen();
    return rc != KEIN_FEHLER ? rc : kopie_->spielplan_berechnen(verlaengern);
}

// ------------------------------------------------------------------ the list

int TSDlgDaten::vorauswahl() const
{
    for (int i = 0; i < anz_systeme_; ++i)
        if (system(i).get_formal() == kopie_->turniersystem.get_formal()) return i;
    return -1;
}

std::vector<TSDlgSpalte> TSDlgDaten::spalten() const { return TSDlg_spalten(rundenspalten(), kotb_, standard_); }

TSDlgZeile TSDlgDaten::zeile(int i) const
{
    if (i < 0 || i >= anz_systeme_) return {};
    return TSDlg_zeile(system(i), kotb_, rundenspalten());
}

int TSDlg_rundenspalten(const std::vector<const Turniersystem*>& systeme, bool kotb)
{
    if (kotb) return 0;
    int n = 0;
    for (const Turniersystem* ts : systeme)
        if (ts && ts->is_standardturnier()) n = std::max(n, ts->uebersicht.anz_runden);
    return std::clamp(n, 1, TSDLG_MAX_RUNDENSPALTEN);
}

std::vector<TSDlgSpalte> TSDlg_spalten(int rundenspalten, bool kotb, bool standard)
{
    std::vector<TSDlgSpalte> s;
    if (!kotb) s.push_back({lade_text(txt::TS_SPALTE_SPIELE), 45, true});
    s.push_back({lade_text(txt::TS_SPALTE_BESCHREIBUNG), standard ? 150 : 400, false});
    const int n = rundenspalten;
    const int breite = n < 4 ? 120 : n == 4 ? 100 : n == 5 ? 90 : 80;
    for (int k = 1; k <= n; ++k) s.push_back({zahlen_einsetzen(lade_text(txt::TS_SPALTE_RUNDE), {k}), breite, false});
    return s;
}

TSDlgZeile TSDlg_zeile(const Turniersystem& ts, bool kotb, int rundenspalten)
{
    TSDlgZeile z;
    const bool doppelt = ts.uebersicht.doppelrundig != 0;
    if (!kotb) {
        const long long spiele = static_cast<long long>(ts.AnzSpieleBerechnet) * (doppelt ? 2 : 1);
        z.spiele = spiele <= 0 ? lade_text(txt::TS_LISTE_FEHLER)
                               : ascii::zahl_text(static_cast<int>(std::min<long long>(spiele, 0x7fffffff)));
    }
    z.beschreibung = ts.get_bezeichnung(BezeichnungsOptionen::systemliste());
    if (doppelt) z.beschreibung = texte_einsetzen(lade_text(txt::TS_DOPPELRUNDIG), {z.beschreibung});
    for (int k = 1; k <= rundenspalten; ++k) {
        BezeichnungsOptionen r = BezeichnungsOptionen::rundenspalte(k - 1);
        z.runden.push_back(ts.get_runden_bezeichnung(k - 1, r));
    }
    return z;
}

int TSDlgDaten::eroeffnen()
{
    // Nothing offered (a Swiss tournament from a file): the tournament keeps
    // its own system.
    if (anz_systeme_ == 0) {
        gewaehlt_ = -1;
        return KEIN_FEHLER;
    }
    const int vor = vorauswahl();
    const int rc = aendern([&] {
        gewaehlt_ = vor >= 0 ? vor : 0;
        kopie_->turniersystem = system(gewaehlt_);
        // A system of the standard kind comes with its schedule already; the
        // double-out's bracket is built by OK.
        if (kopie_->turniersystem.is_standardturnier() || double_out_) return KEIN_FEHLER;
        if (gemerkte_runden > 0) kopie_->AnzRunden = gemerkte_runden;
        kopie_->Verlaengern = 0;
        return erzeugen();
    });
    if (rc != KEIN_FEHLER) gewaehlt_ = vorauswahl();
    return rc;
}

int TSDlgDaten::system_waehlen(int i)
{
    if (i < 0 || i >= anz_systeme_) return TSDLG_NICHTS;
    return aendern([&] {
        gewaehlt_ = i;
        const int j = kopie_->anz_runden();
        kopie_->turniersystem = system(i);
        if (!kopie_->turniersystem.is_standardturnier() && gemerkte_runden > 0) kopie_->AnzRunden = gemerkte_runden;
        kopie_->Verlaengern = 0;
        const int rc = erzeugen();
        if (rc != KEIN_FEHLER) return rc;
        if (j > 0 && kopie_->AnzRunden > j) spielparameter_fortschreiben(*kopie_, j, MAX_RUNDEN);
        return KEIN_FEHLER;
    });
}

// ------------------------------------------------------------------ handlers

int TSDlgDaten::runden_geaendert(int wert)
{
    if (kopie_->is_standardturnier() || wert < 1 || wert > MAX_RUNDEN) return TSDLG_NICHTS;
    gemerkte_runden = wert;
    return aendern([&] {
        const int alt = kopie_->anz_runden();
        kopie_->AnzRunden = wert;
        if (alt >= 1) spielparameter_fortschreiben(*kopie_, alt, wert);
        return erzeugen();
    });
}

int TSDlgDaten::teams_pro_team_geaendert(int wert)
{
    if (kopie_->is_standardturnier() || wert < 1 || wert > MAX_TEAMS_PRO_SEITE) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->Teams_pro_Team = wert;
        return erzeugen();
    });
}

int TSDlgDaten::max_pause_geaendert(int wert)
{
    if (kopie_->is_standardturnier() || wert < 0) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->MaxPauKOTB = wert;
        return erzeugen();
    });
}

int TSDlgDaten::felder_geaendert(int wert)
{
    if (wert < 1 || wert > MAX_FELDER) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->AnzFelder = wert;
        kopie_->Verlaengern = 0;
        return neu_berechnen();
    });
}

int TSDlgDaten::schlechtes_feld_geaendert(int wert)
{
    if (wert < 1 || wert > MAX_FELDER) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->set_erstes_schlechtes_feld(wert - 1);
        return erzeugen();
    });
}

int TSDlgDaten::halle1_geaendert(int wert)
{
    if (wert <= 0 || wert >= kopie_->AnzFelder) return txt::HALLE1_FELDER_UNGUELTIG;
    return aendern([&] {
        kopie_->set_felder_halle1(wert);
        kopie_->Verlaengern = 0;
        return neu_berechnen();
    });
}

int TSDlgDaten::schweizer_runde_geaendert(int wert)
{
    if (wert == kopie_->get_schweizer_ab_runde() + 1) return TSDLG_NICHTS;
    if (wert < 1) return TSDLG_STILL_ABGELEHNT;
    if (wert > MAX_SCHWEIZER_AB_RUNDE) return TSDLG_SCHWEIZER_RUNDE_ZU_GROSS;
    return aendern([&] {
        kopie_->set_schweizer_ab_runde(wert - 1);
        return erzeugen();
    });
}

int TSDlgDaten::saetze_geaendert(int wert)
{
    if (wert < 1 || wert > MAX_SAETZE_KOTB) return txt::SAETZE_KOTB_UNGUELTIG;
    kopie_->AnzSaeKOTB = wert;
    return KEIN_FEHLER;
}

int TSDlgDaten::feldwechsel_geklickt(int an)
{
    return aendern([&] {
        kopie_->FeldwechselVermeiden = an != 0 ? 1 : 0;
        return neu_berechnen();
    });
}

int TSDlgDaten::schlechtes_feld_geklickt(int an)
{
    geaendert = 1;
    return aendern([&] {
        kopie_->set_schlechtes_feld_aktiv(an);
        return erzeugen();
    });
}

int TSDlgDaten::groessen_exakt_geklickt(int exakt)
{
    if ((exakt != 0) == kopie_->is_mannschaftsgroessen_exakt()) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->set_mannschaftsgroessen_exakt(exakt);
        return erzeugen();
    });
}

int TSDlgDaten::letzte_runde_geklickt(int an)
{
    kopie_->set_letzte_runde_nach_rangfolge(an);
    return KEIN_FEHLER;
}

int TSDlgDaten::zwei_hallen_geklickt(int an)
{
    return aendern([&] {
        const int h1 = kopie_->get_felder_halle1();
        if (an && (h1 < 1 || h1 > kopie_->AnzFelder - 1)) kopie_->set_felder_halle1(std::max(1, kopie_->AnzFelder / 2));
        kopie_->set_zwei_hallen(an);
        kopie_->Verlaengern = 0;
        return neu_berechnen();
    });
}

int TSDlgDaten::schweizer_geklickt(int an)
{
    if ((an != 0) == kopie_->is_schweizer_ab_runde_aktiv()) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->set_schweizer_ab_runde_aktiv(an);
        return erzeugen();
    });
}

int TSDlgDaten::verlaengern(int termine)
{
    if (gewaehlt_ < 0 || termine < 0 || termine > MAX_VERLAENGERN) return TSDLG_NICHTS;
    return aendern([&] {
        kopie_->Verlaengern = termine;
        const int vorher = kopie_->OptDurchVert;
        kopie_->OptDurchVert = 1;
        const int rc = berechnen(termine);
        kopie_->OptDurchVert = vorher;
        return rc;
    });
}

int TSDlgDaten::zeitplan_neu() { return kopie_->zeitplan_berechnen(); }

int TSDlgDaten::ok(const TSDlgOkFelder& f)
{
    const int erstes = dlg_text_zu_int(f.erstes_feld);
    if (erstes <= 0) return txt::ERSTES_FELD_UNGUELTIG;
    if (erstes > MAX_ERSTES_FELD) return TSDLG_ERSTES_FELD_ZU_GROSS;
    kopie_->Feldoffset = erstes - 1;
    kopie_->fenstermodus_pruefen();

    // Every value is tested before anything is stored: a refused OK keeps
    // the dialog open on a copy whose counts its handlers can still index by.
    int runden = kopie_->AnzRunden;
    if (kotb_ || schweizer()) {
        runden = dlg_text_zu_int(f.runden);
        if (runden < 2 || runden > MAX_RUNDEN) return txt::ANZ_RUNDEN_UNGUELTIG;
    }
    int teams = kopie_->Teams_pro_Team;
    int saetze = kopie_->AnzSaeKOTB;
    if (kotb_) {
        teams = dlg_text_zu_int(f.teams_pro_team);
        if (teams < 1 || teams > MAX_TEAMS_PRO_SEITE) return txt::TEAMS_PRO_FELD_UNGUELTIG;
        saetze = dlg_text_zu_int(f.saetze);
        if (saetze < 1 || saetze > MAX_SAETZE_KOTB) return txt::SAETZE_KOTB_UNGUELTIG;
    }
    const int pause = kotb_ ? dlg_text_zu_int(f.max_pause) : kopie_->MaxPauKOTB;
    return aendern([&] {
        Turnier& k = *kopie_;
        // An edit can hold a value whose rebuild was refused or never ran
        // (a pause the handler ignored): the schedule handed back must be
        // the one built for the values stored with it.
        const bool neu_bauen = runden != k.AnzRunden || teams != k.Teams_pro_Team || pause != k.MaxPauKOTB;
        k.AnzRunden = runden;
        k.Teams_pro_Team = teams;
        k.AnzSaeKOTB = saetze;
        k.MaxPauKOTB = pause;
        if (double_out_) return k.spielplan_erzeugen();
        if (neu_bauen && !k.is_standardturnier()) {
            k.Verlaengern = 0;
            const int rc = erzeugen();
            if (rc != KEIN_FEHLER) return rc;
        }
        return k.kotb_pruefen(kotb_zaehler);
    });
}

// ------------------------------------------------------------------ what the controls show

std::vector<TSDlgSicht> TSDlgDaten::sichtbarkeit() const
{
    const Turnier& t = *kopie_;
    const int paar = kotb_ ? 1 : 0;
    const int sw = schweizer() ? 1 : 0;
    const int paar_sw = paar | sw;
    std::vector<TSDlgSicht> v;
    auto beide = [&v](std::initializer_list<int> ids, int an) {
        for (int id : ids) v.push_back({id, an, an});
    };
    beide({1082}, !(paar_sw || double_out_));
    beide({1128, 1102}, paar_sw);
    beide({1103, 1129, 1130, 1104}, paar);
    if (!standard_) beide({1150}, 0);
    beide({1155}, paar_sw);
    beide({1157}, !paar);
    beide({1034, 1035, 1265}, paar);
    v.push_back({1109, paar, paar && t.is_schweizer_ab_runde_aktiv()});
    beide({1272, 1110}, paar);
    if (paar_sw)
        v.push_back({1107, -1, t.is_schlechtes_feld_aktiv() ? 1 : 0});
    else
        beide({1162, 1107}, 0);
    beide({1130, 1104}, paar && t.is_mehr_teams_pro_feld());
    beide({1043}, !double_out_);
    beide({1236}, 0);
    beide({1242}, paar);
    const int hallen = t.zwei_hallen_moeglich() ? 1 : 0;
    beide({1261}, hallen);
    for (int id : {1108, 1262, 1263, 1264}) v.push_back({id, hallen, hallen && t.is_zwei_hallen()});
    return v;
}

TSDlgStatistik TSDlgDaten::statistik() const
{
    const Turnier& t = *kopie_;
    TSDlgStatistik s;
    s.name = text_von(t.Turniername);
    const int freilose = t.get_anz_freilose();
    if (freilose == 1)
        s.teams = zahlen_einsetzen(lade_text(txt::TSD_TEAMS_EIN_FREILOS), {t.AnzTeams - 1});
    else if (freilose >= 2)
        s.teams = zahlen_einsetzen(lade_text(txt::TSD_TEAMS_FREILOSE), {t.AnzTeams - freilose, freilose});
    else
        s.teams = zahlen_einsetzen(lade_text(txt::TSD_ANZ_TEAMS), {t.AnzTeams});
    s.formal = std::string(gewaehlt_ >= 0 ? system(gewaehlt_).get_formal() : t.turniersystem.get_formal());

    const int spiele = t.get_anz_spiele();
    const int dauer = t.get_turnierdauer();
    int pro_team = t.get_spielzeit_pro_team();
    if (kotb_ || schweizer())
        pro_team = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(t.zeit.SpEchteArray[0]) * t.AnzRunden, -1, 0x7fffffff));
    std::string beginn, ende;
    if (double_out_) {
        beginn = format_uhrzeit(t.zeit.Startzeit);
        const long long e = static_cast<long long>(t.zeit.Startzeit) + dauer;
        ende = format_uhrzeit(static_cast<int>(std::clamp<long long>(e, -1, 0x7fffffff)));
    } else {
        const int letzte = t.anz_runden() - 1;
        const Runde* r = t.get_runde(letzte);
        beginn = t.get_termin_text(0, 0);
        ende = r ? t.get_termin_text(letzte, r->anz_termine()) : std::string();
    }
    s.spiele = zahlen_einsetzen(lade_text(txt::TSD_ANZ_SPIELE), {spiele});
    s.zeit = texte_einsetzen(lade_text(txt::TSD_ZEIT_PRO_TEAM), {format_uhrzeit(pro_team)});
    s.dauer = texte_einsetzen(lade_text(txt::TSD_TURNIERDAUER), {format_uhrzeit(dauer), beginn, ende});
    return s;
}

void TSDlg_melden(int id)
{
    if (id == txt::ANZ_RUNDEN_UNGUELTIG)
        zahlen_melden(id, {MAX_RUNDEN});
    else if (id == txt::TEAMS_PRO_FELD_UNGUELTIG)
        zahlen_melden(id, {MAX_TEAMS_PRO_SEITE});
    else if (id == TSDLG_ERSTES_FELD_ZU_GROSS)
        zahlen_melden(txt::WERT_ZWISCHEN, {1, MAX_ERSTES_FELD});
    else if (id == TSDLG_SCHWEIZER_RUNDE_ZU_GROSS)
        zahlen_melden(txt::WERT_ZWISCHEN, {1, MAX_SCHWEIZER_AB_RUNDE});
    else if (id > 0)
        meldung_mit_parametern(id);
}
