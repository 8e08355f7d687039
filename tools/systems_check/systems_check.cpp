// systems_check: builds every catalogue entry of a range of team counts on a
// range of court counts, each on a new tournament with the defaults, and
// reports per entry the court counts it built on and every failure with its
// message id. One summary line per team count, "17: 20 entries, 20 built",
// where "built" counts the entries that built on at least one court count.
// Exits with 1 when an entry built on none, with 2 on bad arguments.
//
//   systems_check [--teams N[-M]] [--courts N[-M]] [--summary]
//
// Without --courts every team count n gets its usual court counts, about a
// fifth to a quarter of n (at least 1).

#include "model/fehler.h"
#include "model/grenzen.h"
#include "model/rueckfragen.h"
#include "model/turnier.h"
#include "model/turniersystem.h"
#include "systems/ts_katalog_daten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Bereich {
    int von = 0;
    int bis = -1;
};

// "N" or "N-M" with N <= M.
bool bereich_lesen(std::string_view text, Bereich& b)
{
    const auto zahl = [](std::string_view s, int& wert) {
        if (s.empty()) return false;
        const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
        return fehler == std::errc() && ende == s.data() + s.size();
    };
    const std::size_t strich = text.find('-');
    if (strich == std::string_view::npos) {
        if (!zahl(text, b.von)) return false;
        b.bis = b.von;
    } else if (!zahl(text.substr(0, strich), b.von) || !zahl(text.substr(strich + 1), b.bis)) {
        return false;
    }
    return b.von <= b.bis;
}

// About a fifth to a quarter of the teams, rounded, at least 1, at most the
// courts a tournament can have.
Bereich standard_felder(int n)
{
    Bereich b;
    b.von = std::clamp((n + 2) / 5, 1, MAX_FELDER);
    b.bis = std::clamp((n + 2) / 4, b.von, MAX_FELDER);
    return b;
}

// Messages of the engine go to standard error, so that nothing is lost
// silently; questions are answered with no.
class Konsole : public Rueckfragen {
public:
    int meldung(const Nachricht& n) override
    {
        std::cerr << "message " << n.id << "\n";
        return IDOK_WERT;
    }
    bool frage_ja_nein(const Nachricht& n) override
    {
        std::cerr << "question " << n.id << " answered no\n";
        return false;
    }
    bool frage_ok_abbrechen(const Nachricht& n) override
    {
        std::cerr << "question " << n.id << " cancelled\n";
        return false;
    }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}
};

struct Eintrag {
    std::string text;          // position, kind, code and notation
    std::vector<int> gebaut;   // court counts it built on
    std::vector<std::array<int, 2>> fehler;  // court count, message id
};

char art_zeichen(TsArt a)
{
    return static_cast<char>(a);
}

// Every entry of team count n on every court count of felder; false when
// an entry built on none.
bool teams_pruefen(int n, const Bereich& felder, bool nur_summe)
{
    std::vector<Eintrag> eintraege;
    auto liste = ts_liste_erzeugen();
    if (!liste) {
        std::cout << n << ": no memory for the list of entries\n";
        return false;
    }
    std::array<Turniersystem*, TsListe::KAPAZITAET> zeiger{};
    for (int c = felder.von; c <= felder.bis; ++c) {
        auto t = std::make_unique<Turnier>();
        t->AnzTeams = n;
        t->AnzFelder = c;
        for (std::size_t i = 0; i < zeiger.size(); ++i) {
            liste->eintraege[i].init();
            zeiger[i] = &liste->eintraege[i];
        }
        const int anzahl = t->ts_katalog_fuellen(n, zeiger.data(), TsListe::KAPAZITAET);
        if (eintraege.empty()) {
            const auto folge = ts_katalog_folge(n);
            for (int i = 0; i < anzahl; ++i) {
                const Turniersystem& e = liste->eintraege[static_cast<std::size_t>(i)];
                Eintrag neu;
                neu.text = std::to_string(i + 1);
                if (static_cast<std::size_t>(i) < folge.size()) {
                    const TsKatalogPosten& p = folge[static_cast<std::size_t>(i)];
                    neu.text += std::string(" ") + art_zeichen(p.art);
                    if (p.art == TsArt::CODE)
                        neu.text += p.code == TS_CODE_OFFEN ? std::string(" (code not designed)") : " " + std::to_string(p.code);
                }
                if (!e.get_formal().empty()) neu.text += " " + std::string(e.get_formal());
                neu.text += " (" + std::to_string(e.AnzSpieleBerechnet) + " games)";
                eintraege.push_back(std::move(neu));
            }
        }
        for (int i = 0; i < anzahl && static_cast<std::size_t>(i) < eintraege.size(); ++i) {
            t->turniersystem = liste->eintraege[static_cast<std::size_t>(i)];
            const int ergebnis = t->spielplan_erzeugen();
            Eintrag& e = eintraege[static_cast<std::size_t>(i)];
            if (ergebnis == KEIN_FEHLER)
                e.gebaut.push_back(c);
            else
                e.fehler.push_back({c, ergebnis});
        }
    }

    int gebaut = 0;
    for (const Eintrag& e : eintraege) {
        if (!e.gebaut.empty()) ++gebaut;
        if (nur_summe) continue;
        std::cout << "  " << e.text << ": built on";
        if (e.gebaut.empty()) std::cout << " none";
        for (int c : e.gebaut) std::cout << " " << c;
        for (const auto& f : e.fehler) std::cout << "; " << f[0] << " courts: " << f[1];
        std::cout << "\n";
    }
    std::cout << n << ": " << eintraege.size() << " entries, " << gebaut << " built\n";
    return gebaut == static_cast<int>(eintraege.size());
}

void hilfe()
{
    std::cerr << "usage: systems_check [--teams N[-M]] [--courts N[-M]] [--summary]\n"
                 "  --teams    team counts (default 3-108)\n"
                 "  --courts   court counts 1-" << MAX_FELDER << " (default about n/5 to n/4)\n"
                 "  --summary  only the line per team count\n";
}

} // namespace

int main(int argc, char** argv)
{
    Bereich teams{TS_KATALOG_MIN_TEAMS, TS_KATALOG_MAX_TEAMS};
    Bereich felder;
    bool felder_fest = false;
    bool nur_summe = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--summary") {
            nur_summe = true;
        } else if (arg == "--teams" && i + 1 < argc && bereich_lesen(argv[i + 1], teams) && teams.von >= 0 &&
                   teams.bis <= MAX_TEAMS) {
            ++i;
        } else if (arg == "--courts" && i + 1 < argc && bereich_lesen(argv[i + 1], felder) && felder.von >= 1 &&
                   felder.bis <= MAX_FELDER) {
            felder_fest = true;
            ++i;
        } else {
            hilfe();
            return 2;
        }
    }

    Konsole konsole;
    RueckfragenScope scope(konsole);
    bool alle_gebaut = true;
    for (int n = teams.von; n <= teams.bis; ++n) {
        const Bereich f = felder_fest ? felder : standard_felder(n);
        if (!nur_summe) std::cout << n << " teams on " << f.von << "-" << f.bis << " courts\n";
        if (!teams_pruefen(n, f, nur_summe)) alle_gebaut = false;
    }
    std::cout.flush();
    return alle_gebaut ? 0 : 1;
}
