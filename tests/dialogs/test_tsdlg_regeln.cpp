// The tournament-parameter dialog without widgets: its OK rules, the way a
// refused change leaves the working copy, the opening's choice of a system,
// the system list, the visibility rules and the statistics.

#include "ablauf/turnier_anlegen.h"
#include "dialogs/tsdlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a tournament on the heap with the given mode, team count and court count, named "Cup".
// When anlegen is true it also runs turnier_anlegen. EXPECT is used rather than ASSERT because
// gtest's ASSERT needs a void function. A failed setup is therefore reported, and the tournament
// is still returned.
std::unique_ptr<Turnier> turnier(int modus, int teams, int felder, bool anlegen = true)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzTeams = teams;
    t->AnzFelder = felder;
    text_kopieren(t->Turniername, "Cup");
    if (anlegen) EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    return t;
}

// A pair tournament as the new-tournament dialog leaves it: no system, no games.
std::unique_ptr<Turnier> paare(int personen, int felder) { return turnier(MODUS_KOTB, personen, felder, false); }

// 21 teams in one round robin: 210 games, which one court cannot hold in 200 slots.
std::unique_ptr<Turnier> jeder_gegen_jeden_21(int felder)
{
    // anlegen is false, so the system comes from the notation set here and not from
    // turnier_anlegen's choice. The schedule is then built directly for it.
    auto t = turnier(MODUS_STANDARD, 21, felder, false);
    t->turniersystem.set_formal("[(21)]");
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

// Compares the raw memory over sizeof(Turnier), padding included. Any change to a field held
// inside the object counts as a difference.
bool bytegleich(const Turnier& a, const Turnier& b) { return std::memcmp(&a, &b, sizeof(Turnier)) == 0; }

// turnier_kopie reports through its out parameter, which is dropped here. Callers only use the
// copy as a snapshot to compare against.
std::unique_ptr<Turnier> kopie_von(const Turnier& t)
{
    int fehler = KEIN_FEHLER;
    return turnier_kopie(t, fehler);
}

// The row of the first offered system that plays all teams in one group.
int zeile_jeder_gegen_jeden(const TSDlgDaten& d)
{
    // Scans the offered rows in list order and stops at the first with one round, one group and no
    // double round. It returns -1 when none matches, and one caller hands that straight to
    // system_waehlen.
    for (int i = 0; i < d.anz_systeme(); ++i) {
        const TsUebersicht& u = d.system(i).uebersicht;
        if (u.anz_runden == 1 && u.runde[0].anzahl_gruppen == 1 && u.doppelrundig == 0) return i;
    }
    return -1;
}

// Fills the OK fields in their order. The fourth field, which OK stores as MaxPauKOTB (see the
// accepted case below), is always "2" here.
TSDlgOkFelder felder(const char* erstes, const char* runden, const char* teams, const char* saetze)
{
    return {erstes, runden, teams, "2", saetze};
}

} // namespace

// Each case breaks one rule just past a bound. The last three break two or three rules, and the
// message must be the one of the earliest rule in the order first court, rounds, teams per court,
// sets.
TEST(TSDlgRegeln, OkPrueftVorDemSpeichernInDerReihenfolgeDerRegeln)
{
    RecorderScope r;
    const struct {
        TSDlgOkFelder f;
        int erwartet;
    } faelle[] = {
        {felder("0", "7", "2", "3"), txt::ERSTES_FELD_UNGUELTIG},
        {felder("-3", "7", "2", "3"), txt::ERSTES_FELD_UNGUELTIG},
        {felder("10001", "7", "2", "3"), TSDLG_ERSTES_FELD_ZU_GROSS},  // beyond what a file keeps
        {felder("2147483647", "7", "2", "3"), TSDLG_ERSTES_FELD_ZU_GROSS},
        {felder("", "7", "2", "3"), txt::ERSTES_FELD_UNGUELTIG},
        {felder("1", "1", "2", "3"), txt::ANZ_RUNDEN_UNGUELTIG},
        {felder("1", "13", "2", "3"), txt::ANZ_RUNDEN_UNGUELTIG},
        {felder("1", "7", "0", "3"), txt::TEAMS_PRO_FELD_UNGUELTIG},
        {felder("1", "7", "4", "3"), txt::TEAMS_PRO_FELD_UNGUELTIG},
        {felder("1", "7", "2", "0"), txt::SAETZE_KOTB_UNGUELTIG},
        {felder("1", "7", "2", "4"), txt::SAETZE_KOTB_UNGUELTIG},
        // Two failures: the earlier rule's message.
        {felder("0", "13", "2", "3"), txt::ERSTES_FELD_UNGUELTIG},
        {felder("1", "13", "4", "3"), txt::ANZ_RUNDEN_UNGUELTIG},
        {felder("1", "12", "4", "9"), txt::TEAMS_PRO_FELD_UNGUELTIG},
    };
    // Eight persons on two courts. A fresh dialog is made for every case, so no case sees the
    // state the previous one left.
    auto t = paare(8, 2);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.f.erstes_feld + " / " + f.f.runden + " / " + f.f.teams_pro_team + " / " + f.f.saetze);
        TSDlgDaten d(*t);
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        // A reference to the dialog's working copy, so the reads after ok see whatever ok wrote
        // into it.
        const Turnier& k = d.kopie();
        // Snapshot of the values that later handlers index by, taken after opening and before the
        // refused OK.
        const int runden = k.AnzRunden, teams = k.Teams_pro_Team, saetze = k.AnzSaeKOTB;
        EXPECT_EQ(d.ok(f.f), f.erwartet);
        // Refused: nothing the handlers index by has taken the bad value.
        EXPECT_EQ(k.AnzRunden, runden);
        EXPECT_EQ(k.Teams_pro_Team, teams);
        EXPECT_EQ(k.AnzSaeKOTB, saetze);
    }

    TSDlgDaten d(*t);
    ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
    // All fields valid. A first court of 10000 is stored as Feldoffset 9999, one less than the
    // number typed, just as "5" becomes 4 in the next test.
    ASSERT_EQ(d.ok({"10000", "9", "2", "5", "1"}), KEIN_FEHLER);
    EXPECT_EQ(d.kopie().Feldoffset, 9999);
    EXPECT_EQ(d.kopie().AnzRunden, 9);
    EXPECT_EQ(d.kopie().MaxPauKOTB, 5);
    EXPECT_EQ(d.kopie().AnzSaeKOTB, 1);

    // The printf texts are shown with their bounds.
    TSDlg_melden(txt::ANZ_RUNDEN_UNGUELTIG);
    TSDlg_melden(txt::TEAMS_PRO_FELD_UNGUELTIG);
    TSDlg_melden(TSDLG_ERSTES_FELD_ZU_GROSS);
    TSDlg_melden(TSDLG_SCHWEIZER_RUNDE_ZU_GROSS);
    ASSERT_EQ(r.rec.dialoge().size(), 4u);
    // The rounds message carries its bounds 2 and 12, matching the refused "1" and "13" above. The
    // teams-per-court message shows 1 and 3, matching the refused "0" and "4".
    EXPECT_NE(r.rec.dialoge()[0].nachricht.text.find("zwischen 2 und 12 sein!"), std::string::npos);
    EXPECT_NE(r.rec.dialoge()[1].nachricht.text.find("zwischen 1 und 3 sein!"), std::string::npos);
    EXPECT_EQ(r.rec.dialoge()[2].nachricht.text, "Der Wert mu\xDF zwischen 1 und 10000 sein!");
    EXPECT_EQ(r.rec.dialoge()[3].nachricht.text, "Der Wert mu\xDF zwischen 1 und 13 sein!");
    // The Swiss-start message is recorded under the generic WERT_ZWISCHEN text id rather than the
    // dialog's own code.
    EXPECT_EQ(r.rec.dialoge()[3].nachricht.id, txt::WERT_ZWISCHEN);
}

// A standard tournament's OK leaves its rounds alone whatever the hidden edits hold.
TEST(TSDlgRegeln, OkDesStandardturniersLiestNurDasErsteFeld)
{
    // Twelve teams on three courts. The empty rounds, teams, pause and sets fields would fail the
    // pair rules if OK read them.
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 12, 3);
    TSDlgDaten d(*t);
    ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
    ASSERT_EQ(d.ok({"5", "", "", "", ""}), KEIN_FEHLER);
    // "5" typed gives offset 4, and the rounds stay as the system set them.
    EXPECT_EQ(d.kopie().Feldoffset, 4);
    EXPECT_EQ(d.kopie().AnzRunden, t->AnzRunden);
}

// Every refused rebuild leaves the working copy byte for byte as it was
// before the change, whichever handler made it.
TEST(TSDlgRegeln, AbgelehnteAenderungLaesstDieKopieByteGleich)
{
    // Each case pairs a fixture with one handler call that must be refused with the given message.
    RecorderScope r;
    struct Fall {
        const char* name;
        // Captureless lambdas convert to these plain function pointers.
        std::unique_ptr<Turnier> (*fixture)();
        int (*aendern)(TSDlgDaten&);
        int erwartet;
    };
    const Fall faelle[] = {
        {"1106: one court", [] { return jeder_gegen_jeden_21(8); },
         [](TSDlgDaten& d) { return d.felder_geaendert(1); }, txt::ZU_VIELE_SPIELTERMINE},
        {"list: a system one court cannot hold",
         [] {
             auto t = turnier(MODUS_STANDARD, 21, 1, false);
             // Extra slots are set before the system is chosen, so the catalogue is built for this
             // tournament.
             t->Verlaengern = 2;
             EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
             return t;
         },
         [](TSDlgDaten& d) { return d.system_waehlen(zeile_jeder_gegen_jeden(d)); }, txt::ZU_VIELE_SPIELTERMINE},
        // Checked before the build, which would report the persons as forgotten.
        {"1102: persons that fill no court", [] { return paare(9, 2); },
         [](TSDlgDaten& d) { return d.runden_geaendert(8); }, txt::KOTB_NICHT_MOEGLICH},
    };
    // Every case checks four things: the expected message, a counted rebuild attempt, a byte-equal
    // copy and an unchanged chosen row.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = f.fixture();
        TSDlgDaten d(*t);
        // The result is ignored because the 9-person fixture is already refused at opening (see
        // the opening test). Only the state opening leaves matters here.
        static_cast<void>(d.eroeffnen());
        const auto vorher = kopie_von(d.kopie());
        const int gewaehlt = d.gewaehlt();
        // neubauten counts rebuild attempts. It must grow, so a refusal that returns before trying
        // the change fails the test.
        const int bauten = d.neubauten;
        EXPECT_EQ(f.aendern(d), f.erwartet);
        EXPECT_GT(d.neubauten, bauten) << "the change was tried";
        EXPECT_TRUE(bytegleich(d.kopie(), *vorher));
        EXPECT_EQ(d.gewaehlt(), gewaehlt);
    }
}

TEST(TSDlgRegeln, ErsteFeldzahlUndHalle1AusserhalbBauenNichts)
{
    // Handlers whose value is out of range or does not apply to a standard tournament must neither
    // rebuild nor touch the copy.
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 12, 3);
    TSDlgDaten d(*t);
    ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
    const auto vorher = kopie_von(d.kopie());
    const int bauten = d.neubauten;
    // Court counts 0 and 51 are ignored silently (TSDLG_NICHTS) rather than reported.
    EXPECT_EQ(d.felder_geaendert(0), TSDLG_NICHTS);
    EXPECT_EQ(d.felder_geaendert(51), TSDLG_NICHTS);
    EXPECT_EQ(d.halle1_geaendert(3), txt::HALLE1_FELDER_UNGUELTIG);  // not below the court count
    // Zero courts in hall 1 is refused with the same message as three of three.
    EXPECT_EQ(d.halle1_geaendert(0), txt::HALLE1_FELDER_UNGUELTIG);
    EXPECT_EQ(d.runden_geaendert(3), TSDLG_NICHTS);  // a standard tournament's rounds come from its system
    EXPECT_EQ(d.teams_pro_team_geaendert(3), TSDLG_NICHTS);
    EXPECT_EQ(d.max_pause_geaendert(1), TSDLG_NICHTS);
    EXPECT_EQ(d.neubauten, bauten);
    EXPECT_TRUE(bytegleich(d.kopie(), *vorher));
}

TEST(TSDlgRegeln, EroeffnungWaehltDasSystemDesTurniers)
{
    RecorderScope r;
    // A new pair tournament gets its system and its games now.
    {
        auto t = paare(8, 2);
        TSDlgDaten d(*t);
        // The list already exists before eroeffnen; a pair tournament is offered exactly one
        // system.
        ASSERT_EQ(d.anz_systeme(), 1);
        EXPECT_EQ(d.eroeffnen(), KEIN_FEHLER);
        // Opening chooses row 0 and builds the pair schedule, so games and slots of the first
        // round exist.
        EXPECT_EQ(d.gewaehlt(), 0);
        EXPECT_TRUE(d.kopie().is_kotb());
        EXPECT_GT(d.kopie().get_anz_spiele(), 0);
        EXPECT_GT(d.kopie().runden[0].anz_termine(), 0);
    }
    // A standard tournament finds its system in the list and is not rebuilt.
    {
        auto t = turnier(MODUS_STANDARD, 12, 3);
        TSDlgDaten d(*t);
        // Counted before opening. An unchanged count shows the matching row was only selected.
        const int bauten = d.neubauten;
        EXPECT_EQ(d.eroeffnen(), KEIN_FEHLER);
        ASSERT_GE(d.gewaehlt(), 0);
        EXPECT_EQ(d.system(d.gewaehlt()).get_formal(), t->turniersystem.get_formal());
        EXPECT_EQ(d.neubauten, bauten);
    }
    // A notation the list does not offer: row 0 is copied in, without a rebuild.
    {
        auto t = turnier(MODUS_STANDARD, 12, 3);
        // A two-round notation the catalogue does not list for these teams.
        t->turniersystem.set_formal("[(12)][(12)]x");
        TSDlgDaten d(*t);
        // The snapshot is taken before opening, so the rounds compared below are those
        // turnier_anlegen built.
        const auto runden = kopie_von(d.kopie());
        EXPECT_EQ(d.eroeffnen(), KEIN_FEHLER);
        EXPECT_EQ(d.gewaehlt(), 0);
        // Row 0's system replaces the copy's, while the rounds keep their old schedule.
        EXPECT_EQ(d.kopie().turniersystem, d.system(0));
        EXPECT_EQ(d.kopie().runden, runden->runden);
    }
    // Nothing offered (a Swiss tournament): nothing chosen, its system kept through OK.
    {
        auto t = turnier(MODUS_SCHWEIZER_SYSTEM, 10, 2);
        // Set after turnier_anlegen and before the dialog copies the tournament. OK then gets the
        // matching "5".
        t->AnzRunden = 5;
        TSDlgDaten d(*t);
        EXPECT_EQ(d.anz_systeme(), 0);
        const auto vorher = kopie_von(d.kopie());
        EXPECT_EQ(d.eroeffnen(), KEIN_FEHLER);
        EXPECT_EQ(d.gewaehlt(), -1);
        EXPECT_TRUE(bytegleich(d.kopie(), *vorher));
        // With no chosen row, the extend handler does nothing.
        EXPECT_EQ(d.verlaengern(2), TSDLG_NICHTS);  // "Verlängern..." needs a chosen system
        EXPECT_EQ(d.ok({"1", "5", "", "", ""}), KEIN_FEHLER);
        EXPECT_EQ(d.kopie().turniersystem, t->turniersystem);
        // The statistics show the original notation, since nothing replaced it.
        EXPECT_EQ(d.statistik().formal, std::string(t->turniersystem.get_formal()));
    }
    // Persons that fill no court: the build is refused, the copy stays as it was.
    {
        // Nine persons on two courts: the opening build is refused, no row is chosen and the copy
        // is untouched.
        auto t = paare(9, 2);
        TSDlgDaten d(*t);
        const auto vorher = kopie_von(d.kopie());
        EXPECT_EQ(d.eroeffnen(), txt::KOTB_NICHT_MOEGLICH);
        EXPECT_EQ(d.gewaehlt(), -1);
        EXPECT_TRUE(bytegleich(d.kopie(), *vorher));
    }
}

TEST(TSDlgRegeln, WeitereRundenUebernehmenDieWertungDerLetztenAltenRunde)
{
    RecorderScope r;
    // A bigger system from the list.
    {
        auto t = turnier(MODUS_STANDARD, 16, 4);
        TSDlgDaten d(*t);
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        // Writes go straight into the working copy, so system_waehlen later starts from these
        // values.
        Turnier& k = d.kopie();
        const int j = k.AnzRunden;
        ASSERT_GE(j, 1);
        // Marks the last old round with values unlikely to be defaults, so any copy of them is
        // recognisable.
        k.spielparameter[j - 1].SPP_PARAM = 5;
        k.spielparameter[j - 1].SPP_PPS = 7;
        int groesser = -1;
        // Takes the first row with more rounds than now. Rows whose computed game count is zero or
        // less are skipped, as the row formatter marks those "Fehler".
        for (int i = 0; i < d.anz_systeme() && groesser < 0; ++i)
            if (d.system(i).uebersicht.anz_runden > j && d.system(i).AnzSpieleBerechnet > 0) groesser = i;
        ASSERT_GE(groesser, 0);
        ASSERT_EQ(d.system_waehlen(groesser), KEIN_FEHLER);
        ASSERT_GT(k.AnzRunden, j);
        // Checks every round up to MAX_RUNDEN, not just the new count, so unused rounds also carry
        // the last old round's values.
        for (int runde = j; runde < MAX_RUNDEN; ++runde)
            EXPECT_EQ(k.spielparameter[runde], k.spielparameter[j - 1]) << runde;
    }
    // More rounds typed into a pair tournament.
    {
        auto t = paare(8, 2);
        TSDlgDaten d(*t);
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        Turnier& k = d.kopie();
        // Opening gives eight persons seven rounds.
        ASSERT_EQ(k.AnzRunden, 7);
        k.spielparameter[6].SPP_PARAM = 4;
        ASSERT_EQ(d.runden_geaendert(9), KEIN_FEHLER);
        EXPECT_EQ(k.AnzRunden, 9);
        // gemerkte_runden keeps the accepted typed count.
        EXPECT_EQ(d.gemerkte_runden, 9);
        EXPECT_EQ(k.spielparameter[7], k.spielparameter[6]);
        EXPECT_EQ(k.spielparameter[8], k.spielparameter[6]);
        // 13 lies above the 2..12 bound and is ignored silently. The remembered count stays 9.
        EXPECT_EQ(d.runden_geaendert(13), TSDLG_NICHTS);
        EXPECT_EQ(d.gemerkte_runden, 9);
    }
}

TEST(TSDlgRegeln, SpaltenUndZeilenDerSystemliste)
{
    // Widths by the largest round count.
    const struct {
        int n;
        int breite;
    } breiten[] = {{1, 120}, {3, 120}, {4, 100}, {5, 90}, {6, 80}, {8, 80}};
    for (const auto& b : breiten) {
        const auto s = TSDlg_spalten(b.n, false, true);
        // One games column, one description column and one column per round.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(b.n + 2));
        EXPECT_EQ(s[0].titel, "Spiele");
        EXPECT_EQ(s[0].breite, 45);
        EXPECT_TRUE(s[0].rechts);
        EXPECT_EQ(s[1].titel, "Beschreibung");
        EXPECT_EQ(s[1].breite, 150);
        EXPECT_EQ(s.back().titel, "Runde " + std::to_string(b.n));
        EXPECT_EQ(s.back().breite, b.breite) << b.n;
    }
    // The pair tournament has only the description, 400 wide.
    const auto paar = TSDlg_spalten(0, true, false);
    ASSERT_EQ(paar.size(), 1u);
    EXPECT_EQ(paar[0].breite, 400);

    auto neun = std::make_unique<Turniersystem>();
    neun->uebersicht.anz_runden = 9;
    auto ko = std::make_unique<Turniersystem>();
    ko->Modus = MODUS_DOUBLE_OUT;
    ko->uebersicht.anz_runden = 3;
    // A nine-round system listed with a double-out needs eight round columns. The double-out alone
    // needs one, and pairs need none whatever the rounds.
    EXPECT_EQ(TSDlg_rundenspalten({neun.get(), ko.get()}, false), 8);
    EXPECT_EQ(TSDlg_rundenspalten({ko.get()}, false), 1);  // the double-out's one column
    EXPECT_EQ(TSDlg_rundenspalten({neun.get()}, true), 0);

    auto doppelt = std::make_unique<Turniersystem>();
    doppelt->set_beschreibung("Jeder gegen jeden");
    doppelt->AnzSpieleBerechnet = 6;
    doppelt->uebersicht.doppelrundig = 1;
    // A double round doubles the count, so 6 computed games are shown as "12" and the description
    // gets a "2x" prefix. The passed column count, 2, sets the number of round cells.
    const TSDlgZeile z = TSDlg_zeile(*doppelt, false, 2);
    EXPECT_EQ(z.spiele, "12");
    EXPECT_EQ(z.beschreibung, "2x Jeder gegen jeden");
    EXPECT_EQ(z.runden.size(), 2u);
    // Zero and negative computed counts both show "Fehler". For pairs the games cell stays empty
    // even then.
    auto kaputt = std::make_unique<Turniersystem>();
    kaputt->AnzSpieleBerechnet = 0;
    EXPECT_EQ(TSDlg_zeile(*kaputt, false, 1).spiele, "Fehler");
    kaputt->AnzSpieleBerechnet = -4;
    EXPECT_EQ(TSDlg_zeile(*kaputt, false, 1).spiele, "Fehler");
    EXPECT_EQ(TSDlg_zeile(*kaputt, true, 0).spiele, "");  // no games column for pairs

    // The catalogue for 16 teams has systems of five rounds.
    RecorderScope r;
    // Sixteen teams on four courts. The widest system has five rounds, so the last column takes
    // the 90 of the table above.
    auto t = turnier(MODUS_STANDARD, 16, 4);
    TSDlgDaten d(*t);
    EXPECT_EQ(d.rundenspalten(), 5);
    EXPECT_EQ(d.spalten().back().breite, 90);
    // Its order is the catalogue's: by game count.
    for (int i = 1; i < d.anz_systeme(); ++i)
        if (d.system(i).AnzSpieleBerechnet > 0)
            EXPECT_LE(d.system(i - 1).AnzSpieleBerechnet, d.system(i).AnzSpieleBerechnet);
}

namespace {

// What the visibility rules leave of each control, from a template where
// every control is shown and enabled except those it keeps hidden.
struct Stand {
    // The template state: a control is shown and enabled until a rule says otherwise.
    bool zeigen = true;
    bool aktiv = true;
};

// Folds the dialog's rules into one state per control id. A negative value leaves that property as
// it is, and a later rule for the same id overrides an earlier one.
std::map<int, Stand> sicht(const TSDlgDaten& d)
{
    std::map<int, Stand> m;
    for (const TSDlgSicht& s : d.sichtbarkeit()) {
        if (s.zeigen >= 0) m[s.id].zeigen = s.zeigen != 0;
        if (s.aktiv >= 0) m[s.id].aktiv = s.aktiv != 0;
    }
    return m;
}

// Encodes each id as "+" shown and enabled, "o" shown but disabled, or "-" hidden, whatever its
// enabled flag. An id with no rule gets the template's "+".
std::string gezeigt(const std::map<int, Stand>& m, std::initializer_list<int> ids)
{
    std::string s;
    for (int id : ids) {
        const auto it = m.find(id);
        const Stand st = it == m.end() ? Stand{} : it->second;
        s += std::to_string(id) + (st.zeigen ? (st.aktiv ? "+ " : "o ") : "- ");
    }
    return s;
}

} // namespace

TEST(TSDlgRegeln, SichtbarkeitNachArt)
{
    RecorderScope r;
    // The expected strings below list these ids in this order.
    const auto ids = {1082, 1102, 1103, 1104, 1150, 1155, 1157, 1034, 1109, 1110, 1162, 1107, 1043, 1236, 1242,
                      1261, 1108};
    struct Fall {
        const char* name;
        std::unique_ptr<Turnier> (*fixture)();
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"standard, three courts", [] { return turnier(MODUS_STANDARD, 12, 3); },
         "1082+ 1102- 1103- 1104- 1150+ 1155- 1157+ 1034- 1109- 1110- 1162- 1107- 1043+ 1236- 1242- 1261+ 1108o "},
        {"standard, two halls on",
         [] {
             // Four courts with two in hall 1. Compared with the three-court case, only the last
             // control changes, from disabled to enabled.
             auto t = turnier(MODUS_STANDARD, 12, 4);
             t->set_zwei_hallen(1);
             t->set_felder_halle1(2);
             return t;
         },
         "1082+ 1102- 1103- 1104- 1150+ 1155- 1157+ 1034- 1109- 1110- 1162- 1107- 1043+ 1236- 1242- 1261+ 1108+ "},
        {"standard, one court", [] { return turnier(MODUS_STANDARD, 6, 1); },
         "1082+ 1102- 1103- 1104- 1150+ 1155- 1157+ 1034- 1109- 1110- 1162- 1107- 1043+ 1236- 1242- 1261- 1108- "},
        {"pair, exact sizes",
         [] {
             auto t = paare(8, 2);
             // The pair cases differ only in the three flags set here, and the expected strings
             // show which controls follow each.
             t->set_schweizer_ab_runde_aktiv(0);
             return t;
         },
         "1082- 1102+ 1103+ 1104- 1150- 1155+ 1157- 1034+ 1109o 1110+ 1162+ 1107o 1043+ 1236- 1242+ 1261- 1108- "},
        {"pair, more persons a court, bad court, Swiss rounds",
         [] {
             auto t = paare(8, 2);
             t->set_mannschaftsgroessen_exakt(0);
             t->set_schlechtes_feld_aktiv(1);
             t->set_schweizer_ab_runde_aktiv(1);
             return t;
         },
         "1082- 1102+ 1103+ 1104+ 1150- 1155+ 1157- 1034+ 1109+ 1110+ 1162+ 1107+ 1043+ 1236- 1242+ 1261- 1108- "},
        {"Swiss", [] { return turnier(MODUS_SCHWEIZER_SYSTEM, 10, 2); },
         "1082- 1102+ 1103- 1104- 1150- 1155+ 1157+ 1034- 1109- 1110- 1162+ 1107o 1043+ 1236- 1242- 1261- 1108- "},
        {"double-out", [] { return turnier(MODUS_DOUBLE_OUT, 10, 3); },
         "1082- 1102- 1103- 1104- 1150- 1155- 1157+ 1034- 1109- 1110- 1162- 1107- 1043- 1236- 1242- 1261- 1108- "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = f.fixture();
        TSDlgDaten d(*t);
        // Rules are read after opening, since opening may choose a system and build.
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        EXPECT_EQ(gezeigt(sicht(d), ids), f.erwartet);
    }
}

TEST(TSDlgRegeln, Statistik)
{
    RecorderScope r;
    {
        // Twelve teams on three courts: 36 games, with the time and duration strings as the
        // statistics format them.
        auto t = turnier(MODUS_STANDARD, 12, 3);
        TSDlgDaten d(*t);
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        const TSDlgStatistik s = d.statistik();
        EXPECT_EQ(s.name, "Cup");
        EXPECT_EQ(s.teams, "Anzahl Teams: 12");
        EXPECT_EQ(s.formal, std::string(t->turniersystem.get_formal()));
        EXPECT_EQ(s.spiele, "Anzahl Spiele: 36");
        EXPECT_EQ(s.zeit, "\xD8 Spielzeit pro Team:  2:30");
        EXPECT_EQ(s.dauer, "Dauer (ohne Pausen):  5:55; von 10:00 bis 15:55");
    }
    {
        // Ten teams need six byes, and fifteen need one, given in the singular: both fill the draw
        // to 16.
        auto t = turnier(MODUS_DOUBLE_OUT, 10, 3);
        TSDlgDaten d(*t);
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        const TSDlgStatistik s = d.statistik();
        EXPECT_EQ(s.teams, "10 Teams und 6 Freilose");
        EXPECT_EQ(s.spiele, "Anzahl Spiele: 30");
        EXPECT_EQ(s.dauer, "Dauer (ohne Pausen):  5:00; von 10:00 bis 15:00");
    }
    {
        auto t = turnier(MODUS_DOUBLE_OUT, 15, 3);
        TSDlgDaten d(*t);
        // Statistics are read without opening.
        EXPECT_EQ(d.statistik().teams, "15 Teams und ein Freilos");
    }
}

TEST(TSDlgRegeln, VerlaengernSchweizerRundeUndSaetze)
{
    RecorderScope r;
    auto t = turnier(MODUS_STANDARD, 12, 3);
    // Cleared before the dialog copies the tournament, so the check below shows the extension did
    // not leave it set.
    t->OptDurchVert = 0;
    TSDlgDaten d(*t);
    ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
    const int termine = d.kopie().runden[0].anz_termine();
    // Extending by 2 adds exactly two slots to the first round and stores 2 in Verlaengern.
    ASSERT_EQ(d.verlaengern(2), KEIN_FEHLER);
    EXPECT_EQ(d.kopie().Verlaengern, 2);
    EXPECT_EQ(d.kopie().runden[0].anz_termine(), termine + 2);
    EXPECT_EQ(d.kopie().OptDurchVert, 0);  // set only while the schedule is computed

    auto p = paare(8, 2);
    TSDlgDaten k(*p);
    ASSERT_EQ(k.eroeffnen(), KEIN_FEHLER);
    const auto vorher = kopie_von(k.kopie());
    // The edit shows this stored value plus one, so typing runde + 1 changes nothing.
    const int runde = k.kopie().get_schweizer_ab_runde();
    EXPECT_EQ(k.schweizer_runde_geaendert(runde + 1), TSDLG_NICHTS);  // the value shown: nothing to do
    // Zero is refused without a message, unlike the values above the bound.
    EXPECT_EQ(k.schweizer_runde_geaendert(0), TSDLG_STILL_ABGELEHNT);
    // A start past one beyond the most rounds would read back as that one.
    EXPECT_EQ(k.schweizer_runde_geaendert(MAX_RUNDEN + 2), TSDLG_SCHWEIZER_RUNDE_ZU_GROSS);
    EXPECT_EQ(k.schweizer_runde_geaendert(20), TSDLG_SCHWEIZER_RUNDE_ZU_GROSS);
    // Four and zero sets are refused. Along with the Swiss refusals above, they leave the copy
    // byte-equal.
    EXPECT_EQ(k.saetze_geaendert(4), txt::SAETZE_KOTB_UNGUELTIG);
    EXPECT_EQ(k.saetze_geaendert(0), txt::SAETZE_KOTB_UNGUELTIG);
    EXPECT_TRUE(bytegleich(k.kopie(), *vorher));
    EXPECT_EQ(k.saetze_geaendert(2), KEIN_FEHLER);
    EXPECT_EQ(k.kopie().AnzSaeKOTB, 2);
    // Typing runde + 2 stores runde + 1, one less than typed. MAX_RUNDEN + 1, the largest accepted
    // value, stores MAX_RUNDEN.
    ASSERT_EQ(k.schweizer_runde_geaendert(runde + 2), KEIN_FEHLER);
    EXPECT_EQ(k.kopie().get_schweizer_ab_runde(), runde + 1);
    ASSERT_EQ(k.schweizer_runde_geaendert(MAX_RUNDEN + 1), KEIN_FEHLER);
    EXPECT_EQ(k.kopie().get_schweizer_ab_runde(), MAX_RUNDEN);
}

// OK hands back a schedule built for the values it stores, also when an
// edit holds one whose rebuild never ran.
TEST(TSDlgRegeln, OkBautFuerWerteOhneGebautenSpielplan)
{
    RecorderScope r;
    auto t = paare(8, 2);
    TSDlgDaten d(*t);
    ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
    ASSERT_EQ(d.kopie().AnzRunden, 7);
    const int bauten = d.neubauten;
    // The fields match the opened schedule: first court 1, seven rounds, two teams per court,
    // pause 2, three sets. OK stores them without a rebuild.
    ASSERT_EQ(d.ok({"1", "7", "2", "2", "3"}), KEIN_FEHLER);  // what was built: no rebuild
    EXPECT_EQ(d.neubauten, bauten);
    // Nine rounds were never built by a handler, so OK rebuilds once, and round index 8 then has
    // slots.
    ASSERT_EQ(d.ok({"1", "9", "2", "2", "3"}), KEIN_FEHLER);
    EXPECT_EQ(d.neubauten, bauten + 1);
    EXPECT_EQ(d.kopie().AnzRunden, 9);
    EXPECT_GT(d.kopie().runden[8].anz_termine(), 0);
}
