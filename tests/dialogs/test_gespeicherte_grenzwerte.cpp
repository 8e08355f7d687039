// The ranges the program keeps its settings in, against the ranges the file
// reader brings a file's values into: the smallest and the largest value the
// program lets the organiser set are saved, opened and saved again byte for
// byte, and one step beyond either end is refused.

#include "ablauf/turnier_anlegen.h"
#include "dialogs/tsdlg_regeln.h"
#include "model/fehler.h"
#include "model/grenzen.h"
#include "model/turnier.h"
#include "model/turnierdatei.h"
#include "printing/druck_turniere.h"
#include "support/rueckfragen_recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::unique_ptr<Turnier> turnier(int modus, int teams, int felder)
{
    auto t = druck_turniere::leeres_turnier(modus, teams, felder, "Cup");
    // A pair tournament gets its schedule when the dialog opens.
    if (modus != MODUS_KOTB) {
        EXPECT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    }
    return t;
}

// Saved, opened and saved again: the same bytes. The tournament as opened.
std::unique_ptr<Turnier> ueber_die_datei(const Turnier& t)
{
    const std::string eins = turnierdatei_schreiben(t, Dateikopf{});
    auto z = std::make_unique<Turnier>();
    Dateikopf kopf;
    const Ladeergebnis erg = turnierdatei_lesen(eins, *z, kopf);
    EXPECT_EQ(erg.fehler, KEIN_FEHLER);
    EXPECT_FALSE(erg.unvollstaendig);
    EXPECT_EQ(turnierdatei_schreiben(*z, kopf), eins);
    return z;
}

// OK of the parameter dialog with the first court given and the other
// fields as the working copy holds them.
int erstes_feld_ok(TSDlgDaten& d, int erstes)
{
    const Turnier& k = d.kopie();
    return d.ok({std::to_string(erstes), std::to_string(k.AnzRunden), std::to_string(k.Teams_pro_Team),
                 std::to_string(k.MaxPauKOTB), std::to_string(k.AnzSaeKOTB)});
}

// One control of the parameter dialog: its label, the tournament it is set
// in, its range, its handler and the stored value as the dialog shows it.
struct Dialogwert {
    const char* name;
    const char* was;
    int modus, teams, felder;
    int kleinster, groesster;
    std::function<int(TSDlgDaten&, int)> setzen;
    std::function<int(const Turnier&)> gezeigt;
};

const Dialogwert DIALOGWERTE[] = {
    {"ErstesFeld", "Nr.des 1. Feldes:", MODUS_KOTB, 12, 2, 1, MAX_ERSTES_FELD, erstes_feld_ok,
     [](const Turnier& t) { return t.Feldoffset + 1; }},
    {"Felder", "Anzahl Felder:", MODUS_STANDARD, 12, 3, 1, MAX_FELDER,
     [](TSDlgDaten& d, int w) { return d.felder_geaendert(w); }, [](const Turnier& t) { return t.AnzFelder; }},
    {"Runden", "Anzahl Runden:", MODUS_KOTB, 12, 2, 1, MAX_RUNDEN,
     [](TSDlgDaten& d, int w) { return d.runden_geaendert(w); }, [](const Turnier& t) { return t.AnzRunden; }},
    {"TeamsProSeite", "Teams/Spieler pro Mannschaft:", MODUS_KOTB, 12, 2, 1, MAX_TEAMS_PRO_SEITE,
     [](TSDlgDaten& d, int w) { return d.teams_pro_team_geaendert(w); },
     [](const Turnier& t) { return t.Teams_pro_Team; }},
    {"Saetze", "S\xE4tze/Permutationen pro Spiel:", MODUS_KOTB, 12, 2, 1, MAX_SAETZE_KOTB,
     [](TSDlgDaten& d, int w) { return d.saetze_geaendert(w); }, [](const Turnier& t) { return t.AnzSaeKOTB; }},
    {"SchweizerAb", "Schweizer System ab Runde:", MODUS_KOTB, 12, 2, 1, MAX_SCHWEIZER_AB_RUNDE,
     [](TSDlgDaten& d, int w) { return d.schweizer_runde_geaendert(w); },
     [](const Turnier& t) { return t.get_schweizer_ab_runde() + 1; }},
    {"SchlechtesFeld", "1. schlechtes Feld ist", MODUS_KOTB, 12, 2, 1, MAX_FELDER,
     [](TSDlgDaten& d, int w) { return d.schlechtes_feld_geaendert(w); },
     [](const Turnier& t) { return t.get_erstes_schlechtes_feld() + 1; }},
    {"Halle1", "Felder in Halle 1 und", MODUS_STANDARD, 100, MAX_FELDER, 1, MAX_FELDER - 1,
     [](TSDlgDaten& d, int w) { return d.halle1_geaendert(w); },
     [](const Turnier& t) { return t.get_felder_halle1(); }},
    {"Verlaengern", "Zus\xE4tzliche Spieltermine: ", MODUS_STANDARD, 12, 3, 0, MAX_VERLAENGERN,
     [](TSDlgDaten& d, int w) { return d.verlaengern(w); }, [](const Turnier& t) { return t.Verlaengern; }},
};

} // namespace

// Each control a test of its own: some build the schedule of 100 teams anew
// for every value, which through the sanitizers takes seconds.
class DialogGrenzwerte : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DialogGrenzwerte, LesenSichWieGeschrieben)
{
    RecorderScope r;
    const Dialogwert& f = DIALOGWERTE[GetParam()];
    const auto t = turnier(f.modus, f.teams, f.felder);
    for (const int wert : {f.kleinster, f.groesster}) {
        SCOPED_TRACE(std::string(f.was) + " " + std::to_string(wert));
        TSDlgDaten d(*t);
        ASSERT_EQ(d.eroeffnen(), KEIN_FEHLER);
        const int rc = f.setzen(d, wert);
        // The value shown already: nothing to do.
        EXPECT_TRUE(rc == KEIN_FEHLER || rc == TSDLG_NICHTS) << rc;
        ASSERT_EQ(f.gezeigt(d.kopie()), wert);
        EXPECT_EQ(f.gezeigt(*ueber_die_datei(d.kopie())), wert);

        // One step beyond: refused, the copy keeps its value.
        const int jenseits = wert == f.kleinster ? wert - 1 : wert + 1;
        EXPECT_NE(f.setzen(d, jenseits), KEIN_FEHLER) << jenseits;
        EXPECT_EQ(f.gezeigt(d.kopie()), wert) << jenseits;
    }
}

INSTANTIATE_TEST_SUITE_P(Gespeichert, DialogGrenzwerte, ::testing::Range<std::size_t>(0, std::size(DIALOGWERTE)),
                         [](const auto& info) { return std::string(DIALOGWERTE[info.param].name); });

// Values that commands, not dialogs, set: their extremes read back as well.
TEST(GespeicherteGrenzwerte, BefehlswerteLesenSichWieGeschrieben)
{
    auto t = turnier(MODUS_STANDARD, 12, 3);
    for (int i = 0; i < 40; ++i) t->zoom_aendern(2);  // both axes smaller, down to the floor
    ASSERT_EQ(t->get_zoom_x(), 45);
    EXPECT_EQ(ueber_die_datei(*t)->get_zoom_y(), 45);
    for (int i = 0; i < 40; ++i) t->zoom_aendern(5);  // both larger
    ASSERT_EQ(t->get_zoom_x(), 300);
    EXPECT_EQ(ueber_die_datei(*t)->get_zoom_y(), 300);

    // No round open yet, and the round past the last one closed.
    for (const int runde : {-1, MAX_RUNDEN}) {
        t->Akt_Runde = runde;
        EXPECT_EQ(ueber_die_datei(*t)->Akt_Runde, runde);
    }
}
