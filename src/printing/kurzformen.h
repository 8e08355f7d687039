#pragma once

// Shortenings of a name that tell it from other names: for the heads of a
// row of columns, which a reader must tell apart where their names start
// alike ("TSV Neustadt", "TSV Neuburg") or differ only in a number inside
// them ("Team 1 Nord", "Team 10 Nord").
//
// A shortening keeps characters of the name in their order, with "..."
// wherever some are left out; a number is kept whole or left out whole, and
// blanks beside a "..." go. So a reader takes "Team 1..." for a name that
// goes on after the number 1, never for "Team 10 ...".

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Whether kurz can stand for name: its parts between the "..." stand in the
// name in their order, the first at the name's start unless kurz begins
// with "...", the last at its end unless kurz ends with "...", and none
// begins or ends inside a number of the name where characters are left out
// beside it. A kurz without "..." stands for itself only.
bool steht_fuer(std::string_view kurz, std::string_view name);

// A shortening of a name, and whether it keeps a stub: fewer than three
// characters of a word beside a "...", such as the "n" of "1. FC...n" or the
// "t" of "...t Nord", which read as nothing. Empty where there is none.
struct Unterscheidung {
    std::string text;
    bool stummel = false;
};

// What the searches for one name may spend, over every box and size they
// try, and what they learnt on the way, so that nothing is measured or
// tested twice. Names nothing short tells apart ("HaHaHa...", 40 bytes, and
// one "Ha" longer) would otherwise have every shortening built and tested,
// hundreds of thousands of them; so the work ends after a fixed number of
// shortenings built and tested, whatever the name, and the name is left to
// the text rule.
class Suchbudget {
public:
    // Shortenings built, and tests of one against another name, a test
    // that follows every way a "..." may stand counted by its size.
    static constexpr long KANDIDATEN = 12000;
    static constexpr long PRUEFUNGEN = 12000;

    bool erschoepft() const { return erschoepft_; }
    // Takes one shortening built; false, from then on, once they are spent.
    bool kandidat()
    {
        if (--kandidaten_ < 0) erschoepft_ = true;
        return !erschoepft_;
    }
    bool pruefung(long kosten = 1)
    {
        pruefungen_ -= kosten;
        if (pruefungen_ < 0) erschoepft_ = true;
        return !erschoepft_;
    }
    // The widths measured in one font, by text.
    std::unordered_map<std::string, int>& masse(const void* font)
    {
        for (auto& [f, m] : masse_)
            if (f == font) return m;
        return masse_.emplace_back(font, std::unordered_map<std::string, int>{}).second;
    }
    // The texts tested, and whether each tells the name from the others.
    std::unordered_map<std::string, bool> eindeutig;

private:
    long kandidaten_ = KANDIDATEN;
    long pruefungen_ = PRUEFUNGEN;
    bool erschoepft_ = false;
    std::vector<std::pair<const void*, std::unordered_map<std::string, int>>> masse_;
};

// The shortening of name that tells it from every one of andere (names
// that differ from it) and is no wider than breite by breite_von. It has at
// most two "..." and three parts. Of those that fit, it takes the one with
// the fewest "...", then the fewest parts' ends cut inside a word, then the
// most characters: "TSV...tadt" before "...ustadt", "...Sand" before
// "1. FC...nd". One with a stub comes only where none without fits
// ("...Strand..." before "...t Nord"). breite_von measures a text; the
// search measures each start of the name once and adds the parts' widths,
// and measures the text it takes. Empty, too, once the budget is spent: a
// search cut short would not know its choice is the best.
Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von,
                                        Suchbudget& budget);
// The same with a budget of its own.
Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von);
