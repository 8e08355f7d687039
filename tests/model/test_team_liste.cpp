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
