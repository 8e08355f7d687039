#pragma once

// Shortenings of a name that tell it from other names: for the heads and
// the row labels of a result matrix, which a reader must tell apart where
// their names start alike ("TSV Neustadt", "TSV Neuburg") or differ only in
// a number inside them ("Team 1 Nord", "Team 10 Nord").
//
// A shortening keeps characters of the name in their order, with "..."
// wherever some are left out; a number is kept whole or left out whole, and
// blanks beside a "..." go, but for one between it and a number, which
// stays where there is room for it. A reader does not know that a number is
// never cut: "Team 1..." reads as "Team 10 ..." too, "Team 1 ..." as a name
// that goes on after the number 1.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Whether a reader can take kurz for name: its parts between the "..."
// stand in the name in their order, the first at the name's start unless
// kurz begins with "...", the last at its end unless kurz ends with "...",
// each "..." for one character or more, whatever they are: "Team 1..."
// stands for "Team 10 Nord" too. A kurz without "..." stands for itself
// only.
bool steht_fuer(std::string_view kurz, std::string_view name);
// Whether kurz is name as a shortening leaves it: it stands for name, and
// no part of it begins or ends inside a number of the name where
// characters are left out beside it ("Team 1..." is no shortening of "Team
// 10 Nord").
bool kurzform_von(std::string_view kurz, std::string_view name);

// A shortening of a name, and whether it keeps a stub: fewer than three
// characters of a word beside a "...", such as the "n" of "1. FC...n" or the
// "t" of "...t Nord", which read as nothing. Empty where there is none.
struct Unterscheidung {
    std::string text;
    bool stummel = false;
};

// Which shortenings a search may take: any, only those that leave out the
// name's start ("...Altweiler Nord", "...Alt...Nord"), or only those that
// keep it.
enum class Formen { Alle, OhneAnfang, MitAnfang };

// What the searches for one name may spend, over every box and size they
// try, and what they learnt on the way, so that nothing is measured,
// compared or tested twice. One budget serves one name against one set of
// other names.
//
// The searches learn, once for the name, which shortenings stand for one of
// the others: that holds whatever the box and the size. So they build only
// shortenings that tell the name apart, and spend their budget on comparing
// parts of the name with the other names, never on building shortenings
// that fail. A team name (40 bytes at most) against the other 34 of the
// largest group never spends it in the three tries of a head or a label,
// however wide their boxes: at most some 2.5 million steps, about 2 million
// of them learning, once. So the search of any team name is complete. Only
// texts longer than any team name could spend it; their search ends then,
// finds nothing, and the text is left to the text rule.
//
// What is learnt may serve the name's searches of a whole print job:
// after neu_zaehlen the steps count anew, and each thing learnt before is
// counted again where a search uses it first, as if it were learnt anew. So
// each search ends exactly where one with a budget of its own would.
class Suchbudget {
public:
    // Comparisons of a part of the name with another name, shortenings
    // kept because they tell the name apart, and tests of a shortening
    // against another name where a name holds "..." (each counted by its
    // size).
    static constexpr long SCHRITTE = 4000000;

    Suchbudget();
    ~Suchbudget();
    Suchbudget(const Suchbudget&) = delete;
    Suchbudget& operator=(const Suchbudget&) = delete;

    bool erschoepft() const { return erschoepft_; }
    // Takes that many steps; false, from then on, once they are spent.
    bool schritte(long anzahl)
    {
        rest_ -= anzahl;
        if (rest_ < 0) erschoepft_ = true;
        return !erschoepft_;
    }
    // The steps of another search, what was learnt kept.
    void neu_zaehlen()
    {
        rest_ = SCHRITTE;
        erschoepft_ = false;
        ++lauf_;
    }
    // The widths measured in one font, by text.
    std::unordered_map<std::string, int>& masse(const void* font)
    {
        for (auto& [f, m] : masse_)
            if (f == font) return m;
        return masse_.emplace_back(font, std::unordered_map<std::string, int>{}).second;
    }
    // What the searches learnt of the name against the others.
    struct Wissen;
    std::unique_ptr<Wissen> wissen;

private:
    friend Unterscheidung unterscheidende_kurzform(std::string_view, const std::vector<std::string>&, int,
                                                   const std::function<int(std::string_view)>&,
                                                   const std::function<bool(std::string_view)>&, Suchbudget&,
                                                   Formen);
    long rest_ = SCHRITTE;
    bool erschoepft_ = false;
    // The search the steps are counted for.
    unsigned lauf_ = 0;
    std::vector<std::pair<const void*, std::unordered_map<std::string, int>>> masse_;
    // The texts tested one by one (where a name holds "..."): whether each
    // tells the name from the others, the steps it took, and the search
    // they were last counted for.
    struct Gepruefte {
        bool ja;
        long kosten;
        unsigned bezahlt;
    };
    std::unordered_map<std::string, Gepruefte> eindeutig_;
};

// The shortening of name that tells it from every one of andere (the name
// itself among them is passed over) and fits: passt takes it, and breite_von measures it
// no wider than breite (no text wider passes). It has at most two "..." and
// three parts. Of those that tell the name apart and are no wider than
// breite by the estimate, it takes the first that passt takes in this
// order: the fewest "...", then the fewest parts' ends cut inside a word,
// then the most characters: "TSV...tadt" before "...ustadt", "...Sand"
// before "1. FC...nd". One with a stub comes only where none without fits
// ("...Strand..." before "...t Nord"). The estimate adds the widths of the
// parts, each measured as the difference of two starts of the name, which
// are measured once. Empty where none fits, or once the budget is spent: a
// search cut short would not know its choice is the best. With formen, only
// the shortenings of that kind.
Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von,
                                        const std::function<bool(std::string_view)>& passt, Suchbudget& budget,
                                        Formen formen = Formen::Alle);
// The same with a budget of its own, taking what breite_von measures no
// wider than breite.
Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von);
