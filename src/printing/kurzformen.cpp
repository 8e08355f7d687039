#include "printing/kurzformen.h"

#include "model/ascii.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view PUNKTE = "...";

// The painters' texts are at most 255 bytes.
constexpr std::size_t TEXT_MAX = 255;

// Position p lies between two digits of one number.
bool in_zahl(std::string_view s, std::size_t p)
{
    return p > 0 && p < s.size() && ascii::ist_ziffer(s[p - 1]) && ascii::ist_ziffer(s[p]);
}

// Where words part: a kept part that begins or ends beside one is a whole
// word to the reader.
bool trenner(char c) { return c == ' ' || c == '-' || c == '/'; }

// A part beside a "..." that begins or ends in one of these would read
// badly ("1....Sand", "Blau-...").
bool satzzeichen(char c) { return c == '.' || c == '-' || c == '/' || c == ','; }

bool ziffer_bei(std::string_view s, std::size_t p) { return p < s.size() && ascii::ist_ziffer(s[p]); }

// Whether bytes [von, bis) of s may be kept as a part: where bytes are left
// out beside it, not inside a number, and not beside a mark, which would
// read badly beside the "...". A blank beside the bytes left out goes with
// them, but for the blank between them and a number, which may stay: a
// reader takes a number that touches a "..." for one that may go on under
// it ("Team 1..." for "Team 10 ..." too), and the blank says where it ends
// ("Team 1 ...", "... 1 Herren").
bool teil_erlaubt(std::string_view s, std::size_t von, std::size_t bis)
{
    if (von >= bis) return false;
    if (von > 0 && (in_zahl(s, von) || satzzeichen(s[von]) ||
                    (s[von] == ' ' && (von + 1 >= bis || !ziffer_bei(s, von + 1)))))
        return false;
    if (bis < s.size() && (in_zahl(s, bis) || satzzeichen(s[bis - 1]) ||
                           (s[bis - 1] == ' ' && (bis < von + 2 || !ziffer_bei(s, bis - 2)))))
        return false;
    return true;
}

// One shortening: up to three kept parts of the name, each a range of bytes,
// with a "..." before, between and after them wherever bytes are left out.
// Small, as a search may hold thousands of them.
struct Kandidat {
    std::uint8_t teile = 0;
    std::uint8_t von[3] = {};
    std::uint8_t bis[3] = {};
    // What a reader gets: the stubs (fewer than three characters of a word
    // beside a "...", such as the "n" of "1. FC...n" or the "t" of
    // "...t Nord", which read as nothing), the "..." in it, the parts' ends
    // beside a "..." that cut into a word or leave out the blank beside a
    // number ("Team 1..."), and the characters kept.
    std::uint8_t auslassungen = 0;
    std::uint8_t stummel = 0;
    std::uint8_t angeschnitten = 0;
    std::uint8_t zeichen = 0;
    std::uint8_t form = 0;
    int schaetzung = 0;

    std::string text(std::string_view s) const
    {
        std::string t;
        std::size_t pos = 0;
        for (std::size_t i = 0; i < teile; ++i) {
            if (von[i] > pos) t += PUNKTE;
            t += s.substr(von[i], bis[i] - von[i]);
            pos = bis[i];
        }
        if (pos < s.size()) t += PUNKTE;
        return t;
    }
    // The order of choice, packed: the stubs, the "...", the parts' ends
    // cut, the characters left out, the form, the first part's end kept
    // longest; the candidate's place in its list last, so the order is
    // stable.
    std::uint64_t rang(std::size_t platz) const
    {
        std::uint64_t r = static_cast<std::uint64_t>(stummel);
        r = (r << 2) | static_cast<std::uint64_t>(auslassungen);
        r = (r << 4) | static_cast<std::uint64_t>(angeschnitten);
        r = (r << 8) | static_cast<std::uint64_t>(TEXT_MAX - static_cast<std::size_t>(zeichen));
        r = (r << 3) | static_cast<std::uint64_t>(form);
        r = (r << 8) | static_cast<std::uint64_t>(TEXT_MAX - bis[0]);
        return (r << 24) | static_cast<std::uint64_t>(platz);
    }
};

} // namespace

// Which shortenings of the name stand for one of the others, whatever the
// box and the size.
//
// A shortening keeps the name's first bytes (its start, maybe none), maybe
// a part from the middle, and its last bytes (its end, maybe none). Where no
// name holds "...", each "..." of it stands for one byte of the other name
// or more, as a reader takes it, wherever they begin and end (a digit kept
// beside it may go on under it), and its parts stand in the other name as
// they are. So it stands for another name a
// where a begins with its start, ends with its end, and holds its middle
// part between them with a byte of its own on either side: the earlier the
// middle part stands in a, the more room it leaves for the end. For a start
// and a middle part, the ends with which it stands for a are those up to
// some length, and it tells the name from all others with any end longer
// than the longest of those over the others. That length is all the search
// need know of a start and a middle part, and it learns it once for the
// name: from the bytes the name and each other name share from each place
// of one and each place of the other, which it finds once.
struct Suchbudget::Wissen {
    Wissen(std::string_view name, const std::vector<std::string>& andere, long kosten)
        : name_(name), andere_namen_(andere), n_(name_.size()), eine_(n_, -1), zwei_ab_(n_ * n_, -1),
          lernkosten(kosten)
    {
        const std::string_view s(name_);
        punkte = s.find(PUNKTE) != std::string_view::npos;
        andere_.reserve(andere_namen_.size());
        for (const std::string& a : andere_namen_) {
            if (a == s) continue;
            punkte = punkte || a.find(PUNKTE) != std::string::npos;
            Anderer x;
            x.a = a;
            const std::size_t m = a.size();
            const std::size_t kuerzer = std::min(n_, m);
            while (x.vorn < kuerzer && s[x.vorn] == a[x.vorn]) ++x.vorn;
            std::size_t hinten = 0;
            while (hinten < kuerzer && s[n_ - 1 - hinten] == a[m - 1 - hinten]) ++hinten;
            x.hinten = static_cast<int>(hinten);
            // One "...": the start and the end it keeps stand in another
            // name at its start and its end, with a byte of it between
            // them.
            for (std::size_t anfang = 0; anfang <= x.vorn && anfang < n_ && anfang + 1 <= m; ++anfang)
                eine_[anfang] = std::max(eine_[anfang], std::min(x.hinten, static_cast<int>(m - 1 - anfang)));
            andere_.push_back(x);
        }
    }

    bool fuer(std::string_view name, const std::vector<std::string>& andere) const
    {
        return name == name_ && andere == andere_namen_;
    }

    // Whether any shortening, however wide, tells the name apart. One that
    // keeps more of the name stands for no name the other does not stand
    // for: its kept parts hold the other's, beside the same bytes. So where
    // one with two "..." tells the name apart, the one with a single "..."
    // that keeps its start through its middle part does too; and where one
    // with a single "..." does, so does the one that keeps, with the same
    // start, the longest end that leaves out more than blanks. Those are
    // few, and their test needs only what is learnt of one "...". Where
    // none tells the name apart, no search need build a shortening, in any
    // box or size.
    bool unterscheidbar()
    {
        if (unterscheidbar_ < 0) unterscheidbar_ = irgendeine_unterscheidet() ? 1 : 0;
        return unterscheidbar_ != 0;
    }

    // Some name holds "...", which a "..." of a shortening may stand for
    // too: each shortening is then tested as a whole as well.
    bool punkte = false;

    // What learning it cost, and the search it was last paid for in: a
    // search that finds it learnt by another pays for it as for its own,
    // so that it ends where one that learnt it would.
    long lernkosten;
    unsigned bezahlt = 0;

    // With one "..." and the first anfang bytes kept: the longest end kept
    // with which the shortening still stands for another name, -1 where
    // none.
    int ende_bei_einer(std::size_t anfang) const { return eine_[anfang]; }

    // With two "...", bytes [b, c) of the middle kept, and the first anfang
    // bytes (anfang < b, none where 0): the same, by anfang. Null once the
    // budget is spent.
    const int* ende_bei_zwei(std::size_t b, std::size_t c, Suchbudget& budget)
    {
        const std::size_t platz = b * n_ + c;
        if (zwei_ab_[platz] >= 0) {
            Gelernt& g = zwei_[static_cast<std::size_t>(zwei_ab_[platz])];
            if (g.bezahlt != budget.lauf_) {
                g.bezahlt = budget.lauf_;
                if (!budget.schritte(g.kosten)) return nullptr;
            }
            return &enden_[g.ab];
        }
        if (bei_byte_.empty()) mitten_lernen();
        const std::size_t laenge = c - b;
        const std::string_view teil = std::string_view(name_).substr(b, laenge);
        const std::size_t ab = enden_.size();
        enden_.resize(ab + b, -1);
        int* ende = &enden_[ab];
        // The steps are those of a search through each other name from
        // each start it begins with, which runs to the other's end where
        // the middle part does not stand in it: counted so for all, and
        // put right for those it may stand in. Those are found among the
        // others that hold the rarest pair of bytes of the middle part (its
        // byte, where it is one), each checked for every byte and pair.
        long schritte = summe_bis_[b] + summe_ende(laenge);
        const std::vector<std::uint32_t>* liste = &bei_byte_[b];
        for (std::size_t p = b; p + 1 < c; ++p)
            if (p == b || bei_paar_[p].size() < liste->size()) liste = &bei_paar_[p];
        for (const std::uint32_t i : *liste) {
            const Anderer& x = andere_[i];
            if (!alle_gesetzt(x.byte_da, b, c) || !alle_gesetzt(x.paar_da, b, c - 1)) continue;
            const std::string_view a = x.a;
            const std::size_t m = a.size();
            // Each start the other begins with, and the first place after
            // it, with a byte between, where the middle part stands whole
            // in the other, with a byte after it: both go on together.
            // A place found serves every start before it.
            std::size_t q = 1;
            bool gefunden = false;
            const std::size_t bis = std::min(b - 1, x.vorn);
            for (std::size_t anfang = 0; anfang <= bis; ++anfang) {
                if (!gefunden || q < anfang + 1) {
                    q = std::max(q, anfang + 1);
                    gefunden = false;
                    if (q + laenge < m) {
                        const std::size_t fund = a.find(teil, q);
                        gefunden = fund != std::string_view::npos && fund + laenge < m;
                        q = gefunden ? fund : m - laenge;
                    }
                }
                if (q + laenge >= m) break;
                ende[anfang] = std::max(ende[anfang], std::min(x.hinten, static_cast<int>(m - 1 - laenge - q)));
            }
            schritte += static_cast<long>(q) - static_cast<long>(bis_zum_ende(m, laenge));
        }
        zwei_ab_[platz] = static_cast<long>(zwei_.size());
        zwei_.push_back({ab, schritte, budget.lauf_});
        if (!budget.schritte(schritte)) return nullptr;
        return &enden_[ab];
    }

private:
    // Sets of bits: places in a name of up to 255 bytes, bytes, and pairs
    // of bytes, which a pair of a text falls in as a number below 512.
    template <std::size_t N>
    static void setzen(std::array<std::uint64_t, N>& menge, std::size_t i)
    {
        menge[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    template <std::size_t N>
    static bool gesetzt(const std::array<std::uint64_t, N>& menge, std::size_t i)
    {
        return (menge[i / 64] >> (i % 64) & 1u) != 0;
    }
    // Whether every place of [von, bis) is in the set.
    static bool alle_gesetzt(const std::array<std::uint64_t, 4>& menge, std::size_t von, std::size_t bis)
    {
        for (std::size_t i = von; i < bis;) {
            const std::size_t bits = std::min<std::size_t>(bis - i, 64 - i % 64);
            const std::uint64_t maske = bits == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << bits) - 1) << (i % 64);
            if ((menge[i / 64] & maske) != maske) return false;
            i += bits;
        }
        return true;
    }
    static std::size_t paar(std::string_view t, std::size_t q)
    {
        return (static_cast<unsigned char>(t[q]) * 31u + static_cast<unsigned char>(t[q + 1])) % 512u;
    }

    struct Anderer {
        std::string_view a;
        // The start both share, and the longest end the name's may be to
        // stand at the other's end.
        std::size_t vorn = 0;
        int hinten = 0;
        // By place in the name: its byte stands in the other; the pair of
        // bytes it begins may (a sieve). Learnt with the middle parts.
        std::array<std::uint64_t, 4> byte_da{};
        std::array<std::uint64_t, 4> paar_da{};
    };

    // Where a search through another name m bytes long for a middle part
    // laenge bytes long that does not stand in it ends.
    static std::size_t bis_zum_ende(std::size_t m, std::size_t laenge) { return m > laenge + 1 ? m - laenge : 1; }

    // What the searches of middle parts need, learnt where the first is
    // asked: by place in the name, which others hold its byte and may hold
    // the pair of bytes it begins; and the steps of those searches where
    // they run to the others' ends.
    void mitten_lernen()
    {
        const std::string_view s(name_);
        bei_byte_.assign(n_, {});
        bei_paar_.assign(n_, {});
        summe_bis_.assign(n_ + 1, 0);
        summe_ende_.assign(n_ + 1, -1);
        for (std::size_t i = 0; i < andere_.size(); ++i) {
            Anderer& x = andere_[i];
            std::array<std::uint64_t, 4> zeichen{};
            std::array<std::uint64_t, 8> paare{};
            for (std::size_t q = 0; q < x.a.size(); ++q) {
                setzen(zeichen, static_cast<unsigned char>(x.a[q]));
                if (q + 1 < x.a.size()) setzen(paare, paar(x.a, q));
            }
            for (std::size_t b = 0; b < n_; ++b) {
                if (gesetzt(zeichen, static_cast<unsigned char>(s[b]))) {
                    setzen(x.byte_da, b);
                    bei_byte_[b].push_back(static_cast<std::uint32_t>(i));
                }
                if (b + 1 < n_ && gesetzt(paare, paar(s, b))) {
                    setzen(x.paar_da, b);
                    bei_paar_[b].push_back(static_cast<std::uint32_t>(i));
                }
            }
            for (std::size_t b = 1; b <= n_; ++b) summe_bis_[b] += static_cast<long>(std::min(b - 1, x.vorn) + 2);
        }
    }

    long summe_ende(std::size_t laenge)
    {
        long& summe = summe_ende_[laenge];
        if (summe < 0) {
            summe = 0;
            for (const Anderer& x : andere_) summe += static_cast<long>(bis_zum_ende(x.a.size(), laenge));
        }
        return summe;
    }

    bool irgendeine_unterscheidet() const
    {
        const std::string_view s(name_);
        // Bytes [von, bis) hold more than blanks.
        const auto ausgelassen = [&](std::size_t von, std::size_t bis) {
            return s.substr(von, bis - von).find_first_not_of(' ') != std::string_view::npos;
        };
        for (std::size_t anfang = 0; anfang < n_; ++anfang) {
            if (anfang > 0 && !teil_erlaubt(s, 0, anfang)) continue;
            const int laenge = eine_[anfang];
            if (anfang > 0 && laenge < 0 && ausgelassen(anfang, n_)) return true;
            // An end kept longer than laenge.
            const std::size_t mindestens = static_cast<std::size_t>(std::max(laenge, 0)) + 1;
            if (mindestens >= n_) continue;
            for (std::size_t e = n_ - mindestens; e > anfang; --e)
                if (teil_erlaubt(s, e, n_) && ausgelassen(anfang, e)) return true;
        }
        return false;
    }

    std::string name_;
    std::vector<std::string> andere_namen_;
    std::size_t n_;
    std::vector<Anderer> andere_;
    std::vector<int> eine_;
    // Whether any shortening tells the name apart; -1 while not yet asked.
    int unterscheidbar_ = -1;
    // What is learnt of a middle part: where its lengths begin in enden_,
    // the steps it took, and the search they were last paid for in.
    struct Gelernt {
        std::size_t ab;
        long kosten;
        unsigned bezahlt;
    };
    std::vector<std::vector<std::uint32_t>> bei_byte_;
    std::vector<std::vector<std::uint32_t>> bei_paar_;
    std::vector<long> summe_bis_;
    std::vector<long> summe_ende_;
    // By b * n + c, its place in zwei_; -1 while not yet learnt.
    std::vector<long> zwei_ab_;
    std::vector<Gelernt> zwei_;
    std::vector<int> enden_;
};

Suchbudget::Suchbudget() = default;
Suchbudget::~Suchbudget() = default;

namespace {

class Suche {
public:
    Suche(std::string_view name, int breite, const std::function<int(std::string_view)>& breite_von,
          Suchbudget::Wissen& wissen, Suchbudget& budget, Formen formen)
        : s_(name), breite_(breite), anfang_(s_.size() + 1, 0), zeichen_bis_(s_.size() + 1, 0),
          wortanfang_(s_.size() + 1, 0), wortende_(s_.size() + 1, s_.size()), wissen_(wissen), budget_(budget),
          formen_(formen)
    {
        const std::size_t n = s_.size();
        for (std::size_t k = 1; k <= n; ++k) anfang_[k] = breite_von(s_.substr(0, k));
        punkte_ = breite_von(PUNKTE);
        for (std::size_t k = 1; k <= n; ++k) {
            zeichen_bis_[k] = zeichen_bis_[k - 1] + (s_[k - 1] != ' ' ? 1 : 0);
            wortanfang_[k] = trenner(s_[k - 1]) ? k : wortanfang_[k - 1];
        }
        for (std::size_t k = n; k-- > 0;) wortende_[k] = trenner(s_[k]) ? k : wortende_[k + 1];
    }

    // Every shortening with one "..." that tells the name apart and fits by
    // the estimate: the name's start, its start and end, or its end.
    std::vector<Kandidat> mit_einer_auslassung() const
    {
        std::vector<Kandidat> k;
        const std::size_t n = s_.size();
        for (std::size_t a = 1; formen_ != Formen::OhneAnfang && a < n && anfang_[a] + punkte_ <= breite_; ++a) {
            if (!teil({0, a})) continue;
            const int ende = wissen_.ende_bei_einer(a);
            if (ende < 0) aufnehmen(k, {{0, a}}, 0);
            for (std::size_t e = laengstes_ende(ende); e > a && breite({0, a}) + breite({e, n}) + punkte_ <= breite_; --e)
                if (teil({e, n})) aufnehmen(k, {{0, a}, {e, n}}, 1);
        }
        for (std::size_t e = laengstes_ende(wissen_.ende_bei_einer(0));
             formen_ != Formen::MitAnfang && e > 0 && breite({e, n}) + punkte_ <= breite_; --e)
            if (teil({e, n})) aufnehmen(k, {{e, n}}, 2);
        return k;
    }

    // With two "...": a part from the middle, alone, after the name's start,
    // before its end, or between both ("T...11...", "...11...rd"), each
    // that tells the name apart and fits by the estimate. False once the
    // budget is spent.
    bool mit_zwei_auslassungen(std::vector<Kandidat>& k) const
    {
        const std::size_t n = s_.size();
        for (std::size_t b = 1; b < n; ++b) {
            const int anfang = kuerzester_anfang(b);
            for (std::size_t c = b + 1; c < n && anfang + breite({b, c}) + 2 * punkte_ <= breite_; ++c) {
                const Teil m{b, c};
                if (!teil(m) || anfang + breite(m) + kuerzestes_ende(c) + 2 * punkte_ > breite_) continue;
                const int* ende = wissen_.ende_bei_zwei(b, c, budget_);
                if (!ende) return false;
                const bool ohne_anfang = formen_ != Formen::MitAnfang;
                if (ohne_anfang && ende[0] < 0) aufnehmen(k, {m}, 3);
                for (std::size_t a = 1; formen_ != Formen::OhneAnfang && a < b &&
                                        breite({0, a}) + breite(m) + 2 * punkte_ <= breite_;
                     ++a) {
                    if (!teil({0, a})) continue;
                    if (ende[a] < 0) aufnehmen(k, {{0, a}, m}, 4);
                    for (std::size_t e = laengstes_ende(ende[a]);
                         e > c && breite({0, a}) + breite(m) + breite({e, n}) + 2 * punkte_ <= breite_; --e)
                        if (teil({e, n})) aufnehmen(k, {{0, a}, m, {e, n}}, 6);
                }
                for (std::size_t e = laengstes_ende(ende[0]);
                     ohne_anfang && e > c && breite(m) + breite({e, n}) + 2 * punkte_ <= breite_; --e)
                    if (teil({e, n})) aufnehmen(k, {m, {e, n}}, 5);
            }
        }
        return true;
    }

    // Whether no shortening that fits by the estimate tells the name from
    // a, where a is the name with bytes left out of one place, or put into
    // one ("HaHaHa..." of 40 bytes and of 38): a shortening that leaves out,
    // with others, the bytes where the two differ stands for a as well, as
    // its kept parts stand in a where they stand in the name, beside the
    // same characters. So it must keep all but a few bytes, more than any
    // box holds. Cheap: it needs nothing learnt.
    bool ohne_chance_gegen(std::string_view a) const
    {
        const std::size_t n = s_.size();
        const std::size_t m = a.size();
        if (m == n) return false;
        const std::size_t kuerzer = std::min(n, m);
        std::size_t gleich_vorn = 0;
        while (gleich_vorn < kuerzer && s_[gleich_vorn] == a[gleich_vorn]) ++gleich_vorn;
        std::size_t gleich_hinten = 0;
        while (gleich_hinten < kuerzer && s_[n - 1 - gleich_hinten] == a[m - 1 - gleich_hinten]) ++gleich_hinten;
        // The places i where a differs: bytes [i, i + weg) of the name
        // left out, or bytes put in before byte i, with the bytes of the
        // name before i and after the difference alike in both.
        const std::size_t weg = n > m ? n - m : 0;
        const std::size_t danach = n - weg;
        const std::size_t von = danach > gleich_hinten ? danach - gleich_hinten : 0;
        const std::size_t bis = std::min(gleich_vorn, danach);
        if (von > bis) return false;
        // A gap [g, e) of a shortening holds the difference, with a byte of
        // its own on either side, where some i >= g + 1 has i + weg <= e - 1.
        // The widest gap from each g that holds none.
        int frei = 0;
        for (std::size_t g = 0; g < n; ++g) {
            const std::size_t i = std::max(von, g + 1);
            const std::size_t e = i <= bis ? std::min(n, i + weg) : n;
            if (e > g) frei = std::max(frei, breite({g, e}));
        }
        // One "..." or two, each a gap.
        const int ganz = anfang_[n];
        return ganz - frei + punkte_ > breite_ && ganz - 2 * frei + 2 * punkte_ > breite_;
    }

private:
    struct Teil {
        std::size_t von;
        std::size_t bis;
    };

    // The width of a part by the estimate.
    int breite(Teil t) const { return anfang_[t.bis] - anfang_[t.von]; }

    // The width of the shortest start a shortening with two "..." whose
    // middle part begins at b keeps where it tells the name apart, by the
    // estimate, none counting nothing: with its middle part and its end, the
    // name's end from b is kept too, which with the same start and one "..."
    // must tell the name apart as well, as it keeps more. Too wide for any
    // box where no start does so.
    int kuerzester_anfang(std::size_t b) const
    {
        const int ende = static_cast<int>(s_.size() - b);
        for (std::size_t a = 0; a < b; ++a)
            if ((a == 0 || teil({0, a})) && wissen_.ende_bei_einer(a) < ende) return breite({0, a});
        return breite_ + 1;
    }

    // The width of the shortest end a shortening with two "..." whose middle
    // part ends at c keeps where it tells the name apart, by the estimate:
    // it keeps an end longer than the longest with which the name's start
    // through c and one "..." still stands for another name (see
    // Wissen::unterscheidbar), and none where that start alone tells the name
    // apart. Too wide for any box where no such end fits after c. A middle
    // part that leaves no room for it need not be learnt.
    int kuerzestes_ende(std::size_t c) const
    {
        const int laenge = wissen_.ende_bei_einer(c);
        if (laenge < 0) return 0;
        const std::size_t n = s_.size();
        if (static_cast<std::size_t>(laenge) + 1 >= n - c) return breite_ + 1;
        return breite({n - static_cast<std::size_t>(laenge) - 1, n});
    }

    // Where the end kept with a start (and a middle part) that stands for
    // another name with ends up to laenge begins, kept longer by a byte:
    // the longest end that may tell the name apart begins there at the
    // latest. 0 where none does.
    std::size_t laengstes_ende(int laenge) const
    {
        const std::size_t mindestens = static_cast<std::size_t>(std::max(laenge, 0)) + 1;
        return mindestens < s_.size() ? s_.size() - mindestens : 0;
    }

    bool teil(Teil t) const { return teil_erlaubt(s_, t.von, t.bis); }

    // Leaves out more than blanks.
    bool auslassung(std::size_t von, std::size_t bis) const
    {
        return zeichen_bis_[bis] > zeichen_bis_[von];
    }

    // The parts, in order, as a candidate where what lies between them is
    // more than blanks.
    void aufnehmen(std::vector<Kandidat>& liste, std::initializer_list<Teil> teile, int form) const
    {
        Kandidat k;
        k.form = static_cast<std::uint8_t>(form);
        std::size_t pos = 0;
        for (Teil t : teile) {
            // A blank kept beside a number at an end of the part (" 1 Nord")
            // is no character to the reader, and the part's end a word's;
            // a number that touches the "..." without it reads as cut.
            std::size_t blanks = 0;
            if (t.von > pos) {
                if (!auslassung(pos, t.von)) return;
                ++k.auslassungen;
                k.schaetzung += punkte_;
                if (s_[t.von] == ' ') {
                    ++blanks;
                } else if (!trenner(s_[t.von - 1])) {
                    ++k.angeschnitten;
                    if (std::min(wortende_[t.von], t.bis) - t.von < 3) ++k.stummel;
                } else if (ziffer_bei(s_, t.von) && s_[t.von - 1] == ' ') {
                    ++k.angeschnitten;
                }
            }
            if (t.bis < s_.size()) {
                if (s_[t.bis - 1] == ' ') {
                    ++blanks;
                } else if (!trenner(s_[t.bis])) {
                    ++k.angeschnitten;
                    if (t.bis - std::max(wortanfang_[t.bis], t.von) < 3) ++k.stummel;
                } else if (ziffer_bei(s_, t.bis - 1) && s_[t.bis] == ' ') {
                    ++k.angeschnitten;
                }
            }
            k.von[k.teile] = static_cast<std::uint8_t>(t.von);
            k.bis[k.teile] = static_cast<std::uint8_t>(t.bis);
            ++k.teile;
            k.zeichen = static_cast<std::uint8_t>(k.zeichen + (t.bis - t.von - blanks));
            k.schaetzung += breite(t);
            pos = t.bis;
        }
        if (pos < s_.size()) {
            if (!auslassung(pos, s_.size())) return;
            ++k.auslassungen;
            k.schaetzung += punkte_;
        }
        if (k.schaetzung <= breite_) liste.push_back(k);
    }

    std::string_view s_;
    int breite_;
    // The width of each start of the name, by its length: a part's width is
    // the difference of two, as near as the shapes of its ends allow.
    std::vector<int> anfang_;
    int punkte_ = 0;
    // By position: the bytes before it that are not blanks, where the word
    // it stands in begins, and where it ends.
    std::vector<std::size_t> zeichen_bis_;
    std::vector<std::size_t> wortanfang_;
    std::vector<std::size_t> wortende_;
    Suchbudget::Wissen& wissen_;
    Suchbudget& budget_;
    Formen formen_;
};

} // namespace

namespace {

// Whether kurz stands for name, its "..." standing for any bytes of the
// name, or with zahlen_ganz only for bytes that neither begin nor end
// inside a number of it.
bool liest_sich_als(std::string_view kurz, std::string_view name, bool zahlen_ganz)
{
    // What stands before its first "..." and after its last stands as it
    // is at the name's start and its end: most names fail there, before
    // anything is remembered.
    const std::size_t erste = kurz.find(PUNKTE);
    if (erste == std::string_view::npos) return kurz == name;
    const std::string_view ende = kurz.substr(kurz.rfind(PUNKTE) + PUNKTE.size());
    if (!name.starts_with(kurz.substr(0, erste)) || !name.ends_with(ende)) return false;
    const auto grenze = [&](std::size_t p) { return !zahlen_ganz || !in_zahl(name, p); };
    // Whether kurz from byte i on stands for name from byte j on. A "..."
    // stands for one byte of the name or more, or for three dots of the
    // name itself.
    const std::size_t breite = name.size() + 1;
    // Of a team's name, on the stack.
    const std::size_t groesse = (kurz.size() + 1) * breite;
    std::array<signed char, 4096> klein;
    std::vector<signed char> gross;
    signed char* gemerkt = klein.data();
    if (groesse > klein.size()) {
        gross.resize(groesse);
        gemerkt = gross.data();
    }
    std::fill(gemerkt, gemerkt + groesse, static_cast<signed char>(-1));
    const auto ab = [&](const auto& selbst, std::size_t i, std::size_t j) -> bool {
        if (i == kurz.size()) return j == name.size();
        signed char& m = gemerkt[i * breite + j];
        if (m >= 0) return m != 0;
        bool ja = j < name.size() && kurz[i] == name[j] && selbst(selbst, i + 1, j + 1);
        if (!ja && kurz.substr(i, PUNKTE.size()) == PUNKTE && grenze(j)) {
            // What follows the "..." begins where a byte of the name is
            // its first, unless it is another "..."; nothing follows it
            // at the name's end only.
            const std::size_t weiter = i + PUNKTE.size();
            if (weiter == kurz.size()) {
                ja = j < name.size() && grenze(name.size());
            } else {
                const bool punkte_folgen = kurz.substr(weiter, PUNKTE.size()) == PUNKTE;
                for (std::size_t e = j + 1; e < name.size() && !ja; ++e)
                    ja = (punkte_folgen || name[e] == kurz[weiter]) && grenze(e) && selbst(selbst, weiter, e);
            }
        }
        m = ja ? 1 : 0;
        return ja;
    };
    return ab(ab, 0, 0);
}

} // namespace

bool steht_fuer(std::string_view kurz, std::string_view name) { return liest_sich_als(kurz, name, false); }

bool kurzform_von(std::string_view kurz, std::string_view name) { return liest_sich_als(kurz, name, true); }

Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von,
                                        const std::function<bool(std::string_view)>& passt, Suchbudget& budget,
                                        Formen formen)
{
    name = name.substr(0, std::min(name.size(), TEXT_MAX));
    if (name.size() < 2 || breite <= 0 || budget.erschoepft()) return {};
    // A longer name that begins with this one and ends with all of it but
    // its first character ("BaHaHa" and "BaHaHaHa") stands for every
    // shortening of it: each part kept stands in the other where it stands
    // in the name, the end part as far further on as the other is longer.
    // Nothing need be built.
    for (const std::string& a : andere)
        if (a.size() > name.size() && a.starts_with(name) && a.ends_with(name.substr(1))) return {};
    // Learning is counted as comparing each byte of the name with each of
    // every other name's.
    if (!budget.wissen || !budget.wissen->fuer(name, andere)) {
        long vergleiche = 0;
        for (const std::string& a : andere)
            if (a != name) vergleiche += static_cast<long>((name.size() + 1) * (a.size() + 1));
        if (!budget.schritte(vergleiche)) return {};
        budget.wissen = std::make_unique<Suchbudget::Wissen>(name, andere, vergleiche);
        budget.wissen->bezahlt = budget.lauf_;
    } else if (budget.wissen->bezahlt != budget.lauf_) {
        budget.wissen->bezahlt = budget.lauf_;
        if (!budget.schritte(budget.wissen->lernkosten)) return {};
    }
    Suchbudget::Wissen& wissen = *budget.wissen;
    if (!wissen.unterscheidbar()) return {};
    const Suche suche(name, breite, breite_von, wissen, budget, formen);
    if (std::any_of(andere.begin(), andere.end(), [&](const std::string& a) { return suche.ohne_chance_gegen(a); }))
        return {};
    // Where a name holds "...", which a "..." of the shortening may stand
    // for as well, each shortening taken is tested against the others as a
    // whole too, each text once over all the boxes and sizes tried.
    const auto eindeutig = [&](const std::string& text) {
        if (const auto it = budget.eindeutig_.find(text); it != budget.eindeutig_.end()) {
            Suchbudget::Gepruefte& g = it->second;
            if (g.bezahlt != budget.lauf_) {
                g.bezahlt = budget.lauf_;
                if (!budget.schritte(g.kosten)) return false;
            }
            return g.ja;
        }
        bool ja = true;
        long kosten = 0;
        for (const std::string& a : andere) {
            if (a == name) continue;
            const long schritte = 1 + static_cast<long>(text.size() * a.size() / 64);
            kosten += schritte;
            if (!budget.schritte(schritte)) return false;
            if (steht_fuer(text, a)) {
                ja = false;
                break;
            }
        }
        budget.eindeutig_.emplace(text, Suchbudget::Gepruefte{ja, kosten, budget.lauf_});
        return ja;
    };
    // The shortenings with one "...", and those with two, made only where
    // none with one is taken, each taken in the order of choice, stubs last.
    std::vector<Kandidat> stufen[2];
    bool gemacht[2] = {false, false};
    for (const bool stummel : {false, true})
        for (int i = 0; i < 2; ++i) {
            std::vector<Kandidat>& k = stufen[i];
            if (!gemacht[i]) {
                if (i == 0)
                    k = suche.mit_einer_auslassung();
                else if (!suche.mit_zwei_auslassungen(k))
                    return {};
                gemacht[i] = true;
                if (!budget.schritte(static_cast<long>(k.size()))) return {};
            }
            // Kept as a heap: most searches take one of the first.
            std::vector<std::uint64_t> folge;
            folge.reserve(k.size());
            for (std::size_t j = 0; j < k.size(); ++j)
                if ((k[j].stummel > 0) == stummel) folge.push_back(k[j].rang(j));
            std::make_heap(folge.begin(), folge.end(), std::greater<>());
            while (!folge.empty()) {
                std::pop_heap(folge.begin(), folge.end(), std::greater<>());
                const Kandidat& kandidat = k[static_cast<std::size_t>(folge.back() & 0xFFFFFFu)];
                folge.pop_back();
                std::string text = kandidat.text(name);
                const bool ja = !wissen.punkte || eindeutig(text);
                if (budget.erschoepft()) return {};
                // The estimate adds the parts' widths: the text is measured
                // whole before it is taken.
                if (ja && passt(text)) return {std::move(text), stummel};
            }
        }
    return {};
}

Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von)
{
    Suchbudget budget;
    return unterscheidende_kurzform(
        name, andere, breite, breite_von, [&](std::string_view text) { return breite_von(text) <= breite; }, budget);
}
