// Every number a tournament file holds, set to the largest and to the
// smallest int: the file opens, every view mode paints and the whole print
// runs on a bounded number of pages. The sanitizers stop the test at the
// first overflow on the way.

#include "druck_turniere.h"
#include "model/druckauftrag.h"
#include "model/fixtext.h"
#include "model/font_parameter.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "printing/bildschirm.h"
#include "printing/druckplanung.h"
#include "printing/druckseite.h"
#include "printing/printinfo.h"
#include "printing/recording_surface.h"
#include "printing/zeichenkontext.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using namespace druck_turniere;

namespace {

// The name of a section marker (">>Runde>>", "<<<print_params<<<"), empty
// for any other line.
std::string_view marker(std::string_view zeile, char c)
{
    std::size_t n = 0;
    while (n < zeile.size() && zeile[n] == c) ++n;
    if (n < 2 || zeile.size() < 2 * n || zeile.substr(zeile.size() - n) != std::string(n, c)) return {};
    return zeile.substr(n, zeile.size() - 2 * n);
}

bool ist_zahl(std::string_view s)
{
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One line of the file; for a key line with a number its section, key and
// indentation.
struct Zeile {
    std::string text;
    std::string abschnitt;
    std::string key;
    std::string einzug;
};

std::vector<Zeile> zeilen_von(const std::string& datei)
{
    std::vector<Zeile> l;
    std::vector<std::string> abschnitte;
    for (std::size_t pos = 8; pos < datei.size();) {
        const std::size_t ende = std::min(datei.find("\r\n", pos), datei.size());
        Zeile z;
        z.text = datei.substr(pos, ende - pos);
        pos = ende + 2;
        const std::size_t gleich = z.text.find(" = ");
        if (const auto name = marker(z.text, '>'); !name.empty()) {
            abschnitte.emplace_back(name);
        } else if (!marker(z.text, '<').empty()) {
            if (!abschnitte.empty()) abschnitte.pop_back();
        } else if (gleich != std::string::npos && ist_zahl(std::string_view(z.text).substr(gleich + 3))) {
            const std::size_t anfang = z.text.find_first_not_of(' ');
            z.einzug = z.text.substr(0, anfang);
            z.key = z.text.substr(anfang, gleich - anfang);
            z.abschnitt = abschnitte.empty() ? std::string() : abschnitte.back();
        }
        l.push_back(std::move(z));
    }
    return l;
}

// The keys of one case: one key, in every section where it stands, or a
// run of entries of an array that the program reads alike: the first
// entry alone, the rest together, and the entries it never reads
// ("IntPar40" .. "IntPar299", the slot starts past the slots in use).
struct Fall {
    std::string abschnitt;
    std::vector<std::string> keys;
};

// The array index of a key ("Spielbeginn12" gives 12), -1 for a plain key.
int index_von(const std::string& key, std::string& name)
{
    std::size_t n = key.size();
    while (n > 0 && key[n - 1] >= '0' && key[n - 1] <= '9') --n;
    name = key.substr(0, n);
    return n < key.size() && n > 0 && key[n - 1] != ' ' ? std::stoi(key.substr(n)) : -1;
}

// Where the runs of an array begin; none for an array of entries that mean
// different things, whose entries are cases of their own.
std::vector<int> laeufe(const std::string& abschnitt, const std::string& name, int termine)
{
    if (abschnitt == "Turnier" && name == "IntPar") return {21, 40};  // 20..39: the sort priorities
    if (abschnitt == "Druckparameter" && name == "LP_IntPar") return {6};
    if (abschnitt == "Runde" && name == "Spielbeginn") return {0, 1, termine};
    if (abschnitt == "Zeit" && (name == "SpDauerArray" || name == "SpEchteArray")) return {0, 1};
    if (abschnitt == "Gruppe") return {0, 1};
    return {};
}

std::vector<Fall> faelle_von(const std::vector<Zeile>& zeilen, int termine)
{
    std::vector<Fall> faelle;
    std::map<std::tuple<std::string, std::string, int>, std::size_t> lauf_fall;
    std::set<std::pair<std::string, std::string>> gesehen;
    for (const Zeile& z : zeilen) {
        if (z.key.empty() || !gesehen.insert({z.abschnitt, z.key}).second) continue;
        std::string name;
        const int i = index_von(z.key, name);
        const std::vector<int> l = i >= 0 ? laeufe(z.abschnitt, name, termine) : std::vector<int>{};
        const auto lauf = std::upper_bound(l.begin(), l.end(), i);
        if (lauf == l.begin()) {
            faelle.push_back({z.abschnitt, {z.key}});
            continue;
        }
        const auto [it, neu] = lauf_fall.insert({{z.abschnitt, name, *(lauf - 1)}, faelle.size()});
        if (neu)
            faelle.push_back({z.abschnitt, {z.key}});
        else
            faelle[it->second].keys.push_back(z.key);
    }
    return faelle;
}

// The file with every line of the case's keys holding the value.
std::string datei_mit(const std::vector<Zeile>& zeilen, const Fall& f, int wert)
{
    std::string d(8, '\0');
    for (const Zeile& z : zeilen) {
        if (!z.key.empty() && z.abschnitt == f.abschnitt &&
            std::find(f.keys.begin(), f.keys.end(), z.key) != f.keys.end())
            d += z.einzug + z.key + " = " + std::to_string(wert);
        else
            d += z.text;
        d += "\r\n";
    }
    return d;
}

// A tournament with every printout chosen for every round, the chart on
// pages set by hand, a receipt date and data, and the options that bring
// the bad courts, the halls and the preliminary rounds into the schedule
// build: each value alone then reaches what reads it.
std::unique_ptr<Turnier> vorlage(std::unique_ptr<Turnier> t)
{
    t->set_schlechtes_feld_aktiv(1);
    t->set_erstes_schlechtes_feld(1);
    t->set_vorrunden_aktiv(1);
    if (t->zwei_hallen_moeglich()) {
        t->set_zwei_hallen(1);
        t->set_felder_halle1(1);
    }
    Druckparameter& dp = t->druckparameter;
    dp.Flags = 255;
    for (print_params_runde& r : dp.runden) r.Flags = 254;
    dp.DP_BrMod = 2;
    dp.DP_HoMod = 1;
    dp.set_quittungsdatum_tmj(5, 3, 2024);
    text_kopieren(dp.Turnierort, "Halle");
    text_kopieren(dp.Startgeld, "10");
    text_kopieren(dp.Kaution, "5");
    return t;
}

// The same tournament with the layout that takes the most pages its dialog
// allows: the chart on 4 x 4 pages, the largest sizes, the beach-volleyball
// form of two pages a game, receipts of a whole page.
std::string grosszuegig(const Turnier& vorlage)
{
    auto t = std::make_unique<Turnier>(vorlage);
    Druckparameter& dp = t->druckparameter;
    dp.DP_BrMod = 4;
    dp.DP_HoMod = 4;
    dp.DP_Formulare_Gross = 100;
    dp.DP_Spielplan_Gross = 100;
    dp.DP_GrZeitplan = txt::ZEITPLAN_1_SEITE;
    dp.DP_FormTyp = 1;
    dp.DP_FoUnt = 1;
    dp.DP_FoKlPu = 1;
    dp.set_quittungsgroesse(8);
    return turnierdatei_schreiben(*t, Dateikopf{});
}

// The most slots a round of the tournament uses.
int termine_von(const std::string& datei)
{
    auto t = std::make_unique<Turnier>();
    Dateikopf kopf;
    turnierdatei_lesen(datei, *t, kopf);
    int n = 0;
    for (const Runde& r : t->runden) n = std::max(n, r.anz_termine());
    return n;
}

// One tournament opened, painted and printed again and again: one record,
// one view state and one surface of each kind for all of it.
struct Pruefstand {
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    std::unique_ptr<Ansichtszustand> v = std::make_unique<Ansichtszustand>(0);
    RueckfragenRecorder meldungen;
    RecordingSurface bildschirm{false, Rect{0, 0, 1000, 700}};
    RecordingSurface papier{true, RecordingSurface::PAPIER_BEREICH};
    FontParameter fp;
    Fonttabelle druckerfonts{fp};
    std::unique_ptr<printinfo_liste> liste = std::make_unique<printinfo_liste>();

    Pruefstand()
    {
        v->bildschirmfonts_erzeugen(bildschirm, meldungen);
        v->tab_texte_laden();
        fontinfos_erzeugen(druckerfonts, papier, meldungen);
        fontinfo_ueberschrift_erzeugen(druckerfonts, papier, meldungen);
    }

    void oeffnen(std::string bytes)
    {
        Dateikopf kopf;
        EXPECT_EQ(turnierdatei_lesen(std::move(bytes), *t, kopf).fehler, KEIN_FEHLER);
    }

    // The view's paint of the stored mode and of each mode, the schedule in
    // both its forms, as the window lays it out and draws it.
    void malen()
    {
        Zeichenkontext k(bildschirm, v->fonts, t.get(), v.get(), meldungen);
        k.fontinfos_ausmessen();
        const int modus = t->Fenstermodus;
        const int einspaltig = t->IntPar[intpar::SPIELPLAN_EINSPALTIG];
        for (int m : {modus, 1, 2, 3, 4, 6, 8, 11, 0}) {
            if (m == 0) {
                t->set_spielplan_einspaltig(t->is_spielplan_einspaltig() ? 0 : 1);
                m = 1;
            }
            t->Fenstermodus = m;
            v->geometrie_erfassen(Rect{0, 0, 1000, 700}, Rect{0, 0, 1020, 720}, t.get());
            v->bildschirm_layout = 1;
            bildschirm.leeren();
            Bildschirm b{k, *v, *t, effektiver_modus(*t)};
            scrollgroesse_berechnen(b);
            draw_bildschirm(b);
        }
        t->Fenstermodus = modus;
        t->IntPar[intpar::SPIELPLAN_EINSPALTIG] = einspaltig;
    }

    // The whole print job on portrait paper; its number of pages.
    int drucken()
    {
        druckseiten_planen(*t, *liste, 0, Druckauftrag{});
        const int seiten = liste->get_anz_seiten();
        Zeichenkontext k(papier, druckerfonts, t.get(), nullptr, meldungen);
        k.fontinfos_ausmessen();
        for (int s = 1; s <= seiten; ++s) {
            papier.leeren();
            k.set_aktuelle_seite(s);
            k.set_druck_rect(papier.area());
            k.set_querformat(0);
            druck_seite(k, *liste, papier.area(), s - 1);
        }
        return seiten;
    }
};

struct Art {
    const char* name;
    std::unique_ptr<Turnier> (*turnier)();
};

const Art ARTEN[] = {
    {"Standard", standard_12},
    {"Schweizer", schweizer_8},
    {"Paarturnier", kotb_8},
    {"DoubleOut", double_out_16},
};

// The sections of a file, in groups that run as tests of their own.
struct Gruppe {
    const char* name;
    std::vector<std::string> abschnitte;
};

const Gruppe GRUPPEN[] = {
    {"Turnier", {"Turnier"}},
    {"Runde", {"Runde", "Gruppe", "RuEint"}},
    {"Druck", {"Druckparameter", "print_params", "print_params_runde"}},
    {"Uebrige", {"Spielparameter", "Zeit", "Team", "Turniersystem", "Spielinfo"}},
};

// The standard tournament's print is the longest, and the tournament
// section's cases build the schedule anew: those groups run in shares, every
// sixth, third or second case, each share a test of its own.
int anteile(int art, int gruppe)
{
    if (gruppe == 0) return art == 0 ? 6 : art == 3 ? 2 : 1;
    return art == 0 ? (gruppe == 2 ? 2 : 3) : 1;
}

// Kind, group and share.
using Teil = std::tuple<int, int, int>;

std::vector<Teil> teile()
{
    std::vector<Teil> t;
    for (int art = 0; art < static_cast<int>(std::size(ARTEN)); ++art)
        for (int gruppe = 0; gruppe < static_cast<int>(std::size(GRUPPEN)); ++gruppe)
            for (int anteil = 0; anteil < anteile(art, gruppe); ++anteil) t.emplace_back(art, gruppe, anteil);
    return t;
}

class DateiExtremwerte : public ::testing::TestWithParam<Teil> {};

TEST_P(DateiExtremwerte, OeffnenMalenUndDrucken)
{
    const auto [art_nr, gruppe_nr, anteil] = GetParam();
    const Art& art = ARTEN[art_nr];
    const Gruppe& gruppe = GRUPPEN[gruppe_nr];
    const int n_anteile = anteile(art_nr, gruppe_nr);
    const std::unique_ptr<Turnier> t = vorlage(art.turnier());
    const std::string datei = turnierdatei_schreiben(*t, Dateikopf{});
    const std::vector<Zeile> zeilen = zeilen_von(datei);

    Pruefstand p;
    p.oeffnen(grosszuegig(*t));
    const int hoechstens = p.drucken();
    p.oeffnen(datei);
    p.malen();
    ASSERT_GT(p.drucken(), 0);

    const bool neu_bauen = std::string_view(gruppe.name) == "Turnier";
    const auto arbeit = std::make_unique<Turnier>();
    int faelle = 0;
    for (const Fall& f : faelle_von(zeilen, termine_von(datei))) {
        const auto& a = gruppe.abschnitte;
        if (std::find(a.begin(), a.end(), f.abschnitt) == a.end()) continue;
        if (faelle++ % n_anteile != anteil) continue;
        // The places of a group and the slots of a round are kept up to the
        // record's capacity: 35 places or 200 slots print as a round of that
        // size does, up to the most items a plan holds.
        const bool kapazitaet = f.keys.front() == "Anzahl Teams in Gruppe" ||
                                f.keys.front() == "Zeitlich unterschiedliche Spiele pro Runde";
        for (const int wert : {INT_MAX, INT_MIN}) {
            SCOPED_TRACE(f.abschnitt + " " + f.keys.front() + (f.keys.size() > 1 ? " ..." : "") + " = " +
                         std::to_string(wert));
            p.oeffnen(datei_mit(zeilen, f, wert));
            p.malen();
            EXPECT_LE(p.drucken(), kapazitaet ? MAX_PRINTINFOS : hoechstens);
            if (neu_bauen) {
                // The options of the tournament's own section steer the
                // schedule build that a change of teams or courts runs.
                *arbeit = *p.t;
                RecorderScope r;
                static_cast<void>(arbeit->spielplan_erzeugen());
            }
        }
    }
    EXPECT_GT(faelle, 0);
}

// Every call a page records, as text: two pages drawn alike read alike.
std::string zeichnung(const RecordingSurface& s)
{
    std::string z;
    for (const RecordingSurface::Aufruf& a : s.aufrufe()) {
        z += std::to_string(static_cast<int>(a.art)) + " " + std::to_string(a.box.l) + "," + std::to_string(a.box.t) +
             "," + std::to_string(a.box.r) + "," + std::to_string(a.box.b);
        for (const Point& p : a.punkte) z += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        z += " " + a.text + "\n";
    }
    return z;
}

// The score sheets' size of a damaged file, far outside its slider, prints
// as the nearest size the slider has: every page drawn exactly so, the
// points to cross out and the signature lines included. Once, the sheet's
// margin grew past its middle (empty sheets) or its box to millions of
// points to cross out (a print without end).
TEST(DateiExtremwerte, BogengroesseWieDerNaechsteReglerwert)
{
    auto t = standard_12();
    Druckparameter& dp = t->druckparameter;
    dp.init_ohne_runden();
    dp.set_gesamtzeitplan(0);
    dp.set_spielberichtsboegen(0, 1);
    dp.DP_FoKlPu = 1;
    dp.DP_FoUnt = 1;
    Pruefstand p;
    const auto seiten = [&p](std::string bytes) {
        p.oeffnen(std::move(bytes));
        druckseiten_planen(*p.t, *p.liste, 0, Druckauftrag{});
        std::vector<std::string> z;
        Zeichenkontext k(p.papier, p.druckerfonts, p.t.get(), nullptr, p.meldungen);
        k.fontinfos_ausmessen();
        for (int s = 1; s <= p.liste->get_anz_seiten(); ++s) {
            p.papier.leeren();
            k.set_aktuelle_seite(s);
            k.set_druck_rect(p.papier.area());
            k.set_querformat(0);
            druck_seite(k, *p.liste, p.papier.area(), s - 1);
            z.push_back(zeichnung(p.papier));
        }
        return z;
    };
    struct Fall {
        long long wert;
        int naechster;
    };
    // The ones that once drew empty sheets first: the others never ended.
    const Fall faelle[] = {{100000, 100}, {101, 100}, {-1, 0}, {INT_MAX, 100}, {INT_MIN, 0}};
    for (const int zu_zeilen : {0, 1}) {
        dp.DP_FoZuKP = zu_zeilen;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::to_string(f.wert) + (zu_zeilen ? ", 10 oder 15 je Zeile" : ""));
            dp.DP_Formulare_Gross = f.naechster;
            const std::string gueltig = turnierdatei_schreiben(*t, Dateikopf{});
            const std::vector<std::string> soll = seiten(gueltig);
            ASSERT_GT(soll.size(), 1u);
            const std::string zeile = "DP_Formulare_Gross = " + std::to_string(f.naechster) + "\r\n";
            std::string beschaedigt = gueltig;
            const std::size_t pos = beschaedigt.find(zeile);
            ASSERT_NE(pos, std::string::npos);
            beschaedigt.replace(pos, zeile.size(), "DP_Formulare_Gross = " + std::to_string(f.wert) + "\r\n");
            ASSERT_TRUE(seiten(beschaedigt) == soll);
        }
    }
}

std::string teilname(const ::testing::TestParamInfo<Teil>& info)
{
    const auto [art, gruppe, anteil] = info.param;
    std::string name = std::string(ARTEN[art].name) + GRUPPEN[gruppe].name;
    if (anteile(art, gruppe) > 1) name += std::to_string(anteil + 1);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Arten, DateiExtremwerte, ::testing::ValuesIn(teile()), teilname);

} // namespace
