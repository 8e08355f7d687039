// A new team and its name prompt, the seed order of the team list and the
// seed number of one team (with participant lines).
#include "model/doppel.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Answers the name prompt from a script and records what each prompt showed.
// Running out of answers ends the test instead of prompting forever.
class NamensSkript : public Rueckfragen {
public:
    struct Antwort {
        bool ok;
        std::string text;
    };
    std::deque<Antwort> antworten;
    std::vector<std::string> anfangstexte;  // the text each prompt opened with
    std::vector<int> meldungen;
    int prompt_id = 0;
    bool ohne_abbrechen = false;

    int meldung(const Nachricht& n) override
    {
        meldungen.push_back(n.id);
        return IDOK_WERT;
    }
    bool frage_ja_nein(const Nachricht&) override { throw std::logic_error("unexpected question"); }
    bool frage_ok_abbrechen(const Nachricht&) override { throw std::logic_error("unexpected question"); }
    bool text_abfragen(const Nachricht& prompt, std::string& text, bool ohne) override
    {
        prompt_id = prompt.id;
        ohne_abbrechen = ohne;
        anfangstexte.push_back(text);
        if (antworten.empty()) throw std::logic_error("the prompt asked once more than scripted");
        const Antwort a = antworten.front();
        antworten.pop_front();
        if (a.ok) text = a.text;
        return a.ok;
    }
    void beschaeftigt(bool) override {}
};

std::unique_ptr<Turnier> mit_teams(std::initializer_list<const char*> namen)
{
    auto t = std::make_unique<Turnier>();
    int i = 0;
    for (const char* n : namen) {
        t->teams[i].set_name(n);
        t->teams[i].NrSeed = i + 1;
        ++i;
    }
    t->AnzTeams = i;
    return t;
}

} // namespace

TEST(NeuesTeam, GrossUndKleinschreibungZaehltDasSkriptEndetNieInEinerSchleife)
{
    auto t = mit_teams({"A", "B", "C"});
    NamensSkript s;
    s.antworten = {{true, "B"}};
    {
        RueckfragenScope scope(s);
        EXPECT_THROW(t->neues_team(3), std::logic_error);
    }
    EXPECT_EQ(s.meldungen, (std::vector<int>{txt::TEAMNAME_DOPPELT}));
    s.antworten = {{true, "b"}};
    {
        RueckfragenScope scope(s);
        t->neues_team(3);
    }
    EXPECT_EQ(t->teams[3].get_name(), "b");
}

TEST(NeuesTeam, NameDerAbfrage)
{
    auto t = mit_teams({"A", "B", "C", "Alt", "E"});
    t->teams[3].Freilos = 1;
    t->teams[6].set_name("Jenseits");
    t->teams[5].Flags = 7;
    t->teams[5].Freilos = 1;
    NamensSkript s;
    s.antworten = {{false, ""}, {true, ""}, {true, std::string(41, 'x')}, {true, "B"}, {true, "Alt"}};
    {
        RueckfragenScope scope(s);
        t->neues_team(5);
    }
    EXPECT_TRUE(s.antworten.empty());
    EXPECT_EQ(s.prompt_id, txt::PROMPT_NEUES_TEAM);
    EXPECT_TRUE(s.ohne_abbrechen);
    // A closed prompt and a duplicate reopen empty, a bad length with the rejected text.
    EXPECT_EQ(s.anfangstexte, (std::vector<std::string>{"6", "", "", std::string(41, 'x'), ""}));
    EXPECT_EQ(s.meldungen, (std::vector<int>{txt::TEAMNAME_LAENGE, txt::TEAMNAME_LAENGE, txt::TEAMNAME_DOPPELT}));
    const Team& neu = t->teams[5];
    EXPECT_EQ(neu.get_name(), "Alt");
    EXPECT_EQ(neu.Freilos, 0);
    EXPECT_EQ(neu.NrSeed, 6);
    EXPECT_EQ(neu.Flags, Team{}.Flags);

    // Forty characters are fine; a negative index or one beyond the list does nothing.
    s.antworten = {{true, std::string(40, 'y')}};
    {
        RueckfragenScope scope(s);
        t->neues_team(6);
        const auto vorher = std::make_unique<Turnier>(*t);
        t->neues_team(-1);
        t->neues_team(MAX_TEAMS);
        EXPECT_TRUE(*t == *vorher);
    }
    EXPECT_EQ(t->teams[6].get_name(), std::string(40, 'y'));
}

TEST(NeuesTeam, ZweiNeueTeamsEinerAenderungHeissenVerschieden)
{
    auto t = mit_teams({"A", "B", "C"});
    NamensSkript s;
    s.antworten = {{true, "Neu"}, {true, "Neu"}, {true, "Neu2"}};
    RueckfragenScope scope(s);
    t->neues_team(3);
    t->neues_team(4);  // AnzTeams is still 3: the team before counts all the same
    EXPECT_EQ(t->teams[3].get_name(), "Neu");
    EXPECT_EQ(t->teams[4].get_name(), "Neu2");
    EXPECT_EQ(s.meldungen, (std::vector<int>{txt::TEAMNAME_DOPPELT}));
}

TEST(NeuesTeam, MitTeilnehmerzeileOhneAbfrage)
{
    auto t = mit_teams({"A", "B", "C", "D", "E", "F"});
    t->MitRL = 1;
    NamensSkript s;
    RueckfragenScope scope(s);
    t->neues_team(6);
    t->neues_team(11);
    EXPECT_TRUE(s.anfangstexte.empty());
    EXPECT_EQ(t->teams[6].get_name(), "T_ 7_NN1 / T_ 7_NN2");
    EXPECT_EQ(t->teams[6].get_name_lang(), "7;;;T_ 7_NN1;;;T_ 7_NN2;0;0");
    EXPECT_EQ(t->teams[6].NrSeed, 7);
    EXPECT_EQ(t->teams[11].get_name(), "T_12_NN1 / T_12_NN2");
}

TEST(Setzplatz, SortiertStabilUndNummeriertNeu)
{
    auto t = mit_teams({"A", "B", "C", "D", "Null", "Frei"});
    const int seeds[] = {3, 1, 5, 1, 0, 2};
    for (int i = 0; i < 6; ++i) t->teams[i].NrSeed = seeds[i];
    // The bye at the end stays out of the sort: five teams, equal seeds keep their order.
    t->teams[5].Freilos = 1;
    t->teams_nach_setzplatz_sortieren();
    std::vector<std::string> namen;
    for (int i = 0; i < 6; ++i) namen.emplace_back(t->teams[i].get_name());
    EXPECT_EQ(namen, (std::vector<std::string>{"Null", "B", "D", "A", "C", "Frei"}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t->teams[i].NrSeed, i + 1);
    EXPECT_EQ(t->teams[5].NrSeed, 2);  // untouched
}

TEST(Setzplatz, TeilnehmerzeilenFolgenDerNeuenNummer)
{
    auto t = mit_teams({"A", "B", "C"});
    t->MitRL = 1;
    t->teams[0].set_name_lang("9;1;Anna;Berg;2;Eva;Kurz;100;50");
    t->teams[0].NrSeed = 9;
    t->teams[1].set_name_lang("kein Eintrag");
    t->teams[1].NrSeed = 2;
    t->teams[2].NrSeed = 1;
    t->teams_nach_setzplatz_sortieren();
    EXPECT_EQ(t->teams[0].get_name(), "C");
    EXPECT_EQ(t->teams[1].get_name_lang(), "kein Eintrag");
    EXPECT_EQ(t->teams[2].get_name_lang(), "3;1;Anna;Berg;2;Eva;Kurz;100;50");
    EXPECT_EQ(t->teams[2].NrSeed, 3);

    // Without participant lines the long name stays as it is.
    t->MitRL = 0;
    t->set_setzplatz_index(2, 1);
    EXPECT_EQ(t->teams[2].NrSeed, 1);
    EXPECT_EQ(t->teams[2].get_name_lang(), "3;1;Anna;Berg;2;Eva;Kurz;100;50");
    const auto vorher = std::make_unique<Turnier>(*t);
    t->set_setzplatz(nullptr, 4);
    t->set_setzplatz_index(-1, 4);
    t->set_setzplatz_index(MAX_TEAMS, 4);
    EXPECT_TRUE(*t == *vorher);
}

namespace {

// n teams "T1".."Tn" with seeds 1..n and a schedule of the standard system.
std::unique_ptr<Turnier> turnier_mit_plan(int n, int modus = MODUS_STANDARD)
{
    auto t = std::make_unique<Turnier>();
    t->AnzTeams = n;
    for (int i = 0; i < n; ++i) {
        t->teams[i].set_name("T" + std::to_string(i + 1));
        t->teams[i].NrSeed = i + 1;
    }
    t->turniersystem.Modus = modus;
    t->turniersystem.standard_setzen(*t, n);
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    return t;
}

std::vector<std::string> namen(const Turnier& t)
{
    std::vector<std::string> v;
    for (int i = 0; i < t.AnzTeams; ++i) v.emplace_back(t.teams[i].get_name());
    return v;
}

} // namespace

TEST(TeamsAendern, EinTeamKommtHinzu)
{
    auto t = turnier_mit_plan(12);
    for (int r = 0; r < MAX_RUNDEN; ++r) t->spielparameter[r].SPP_PPS = 10 + r;
    const int runden_alt = t->AnzRunden;
    const auto alt = std::make_unique<Turnier>(*t);
    NamensSkript s;
    s.antworten = {{true, "Neu"}};
    {
        RueckfragenScope scope(s);
        ASSERT_EQ(t->teams_aendern(1, -1, -1), KEIN_FEHLER);
    }
    EXPECT_EQ(t->AnzTeams, 13);
    EXPECT_EQ(t->teams[12].get_name(), "Neu");
    EXPECT_EQ(t->teams[12].NrSeed, 13);
    EXPECT_EQ(s.anfangstexte, (std::vector<std::string>{"13"}));
    // The system is the catalogue's first for 13 teams.
    Turniersystem erwartet = alt->turniersystem;
    auto vergleich = std::make_unique<Turnier>(*alt);
    vergleich->AnzTeams = 13;
    erwartet.standard_setzen(*vergleich, 13);
    EXPECT_TRUE(t->turniersystem == erwartet);
    EXPECT_EQ(t->Verlaengern, 0);
    // Scoring parameters move forward only when rounds were added.
    for (int r = 0; r < MAX_RUNDEN; ++r) {
        const int pps = (t->AnzRunden > runden_alt && r >= runden_alt) ? 10 + runden_alt - 1 : 10 + r;
        EXPECT_EQ(t->spielparameter[r].SPP_PPS, pps) << r;
    }
}

TEST(TeamsAendern, GrenzenUndUngueltigeAuswahlAendernNichts)
{
    NamensSkript s;
    RueckfragenScope scope(s);
    auto drei = turnier_mit_plan(3);
    auto voll = std::make_unique<Turnier>(*drei);
    voll->AnzTeams = MAX_TEAMS;
    auto zehn = turnier_mit_plan(10);
    struct Fall {
        Turnier* t;
        int delta, a, b, id;
    };
    const Fall faelle[] = {
        {drei.get(), -1, 0, -1, txt::ANZAHL_TEAMS_FALSCH},
        {voll.get(), 1, -1, -1, txt::ANZAHL_TEAMS_FALSCH},
        {zehn.get(), -8, 0, 1, txt::ANZAHL_TEAMS_FALSCH},
        {zehn.get(), 0, -1, -1, KEIN_FEHLER},
        {zehn.get(), -1, 4, 4, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -1, -1, -1, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -1, -1, 4, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -1, 10, -1, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -1, 4, 5, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -2, 4, 4, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -2, 4, -1, txt::TEAMAUSWAHL_UNGUELTIG},
        {zehn.get(), -3, 1, 2, txt::TEAMAUSWAHL_UNGUELTIG},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.delta << " " << f.a << " " << f.b);
        const auto vorher = std::make_unique<Turnier>(*f.t);
        EXPECT_EQ(f.t->teams_aendern(f.delta, f.a, f.b), f.id);
        EXPECT_TRUE(*f.t == *vorher);
    }
    EXPECT_TRUE(s.anfangstexte.empty());
}

TEST(TeamsAendern, LoeschenRueckenNachUndNummerierenNeu)
{
    auto t = turnier_mit_plan(10);
    // Seeds in another order than the slots: the renumbering follows the seeds.
    t->teams[0].NrSeed = 20;
    ASSERT_EQ(t->teams_aendern(-1, 4, -1), KEIN_FEHLER);
    EXPECT_EQ(t->AnzTeams, 9);
    EXPECT_EQ(namen(*t), (std::vector<std::string>{"T2", "T3", "T4", "T6", "T7", "T8", "T9", "T10", "T1"}));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(t->teams[i].NrSeed, i + 1);
    EXPECT_EQ(t->teams[9].Freilos, 1);  // the stale slot behind the list

    ASSERT_EQ(t->teams_aendern(-2, 8, 0), KEIN_FEHLER);
    EXPECT_EQ(namen(*t), (std::vector<std::string>{"T3", "T4", "T6", "T7", "T8", "T9", "T10"}));
}

TEST(TeamsAendern, DoubleOutFuelltUndLeertFreilosplaetze)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = 16;
    for (int i = 0; i < 16; ++i) {
        t->teams[i].set_name("T" + std::to_string(i + 1));
        t->teams[i].NrSeed = i + 1;
    }
    NamensSkript s;
    RueckfragenScope scope(s);
    {
        const auto vorher = std::make_unique<Turnier>(*t);
        EXPECT_EQ(t->teams_aendern(1, -1, -1), txt::KO_ZU_VIELE_TEAMS);
        EXPECT_TRUE(*t == *vorher);
    }

    // Two byes at the end: the new team takes the first of them. The
    // schedule's outcome is the bracket's business; the list is rebuilt either way.
    t->teams[14].Freilos = 1;
    t->teams[15].Freilos = 1;
    s.antworten = {{true, "T15"}};  // the stale name of the bye slot itself
    static_cast<void>(t->teams_aendern(1, -1, -1));
    EXPECT_EQ(t->AnzTeams, 16);
    EXPECT_EQ(t->teams[14].get_name(), "T15");
    EXPECT_EQ(t->teams[14].Freilos, 0);
    EXPECT_EQ(t->teams[14].NrSeed, 15);
    EXPECT_EQ(t->teams[15].Freilos, 1);

    // Deleting leaves a bye slot at the end.
    static_cast<void>(t->teams_aendern(-1, 0, -1));
    EXPECT_EQ(t->AnzTeams, 16);
    EXPECT_EQ(t->teams[0].get_name(), "T2");
    EXPECT_EQ(t->teams[13].get_name(), "T15");
    EXPECT_EQ(t->teams[14].Freilos, 1);
    EXPECT_EQ(t->teams[15].Freilos, 1);
}
