#include "printing/kurzformen.h"

#include "model/ascii.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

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

// One shortening: up to three kept parts of the name, each a range of bytes,
// with a "..." before, between and after them wherever bytes are left out.
struct Kandidat {
    std::size_t teile = 0;
    std::size_t von[3] = {};
    std::size_t bis[3] = {};
    // What a reader gets: the stubs (fewer than three characters of a word
    // beside a "...", such as the "n" of "1. FC...n" or the "t" of
    // "...t Nord", which read as nothing), the "..." in it, the parts' ends
    // beside a "..." that cut into a word, and the characters kept.
    int auslassungen = 0;
    int stummel = 0;
    int angeschnitten = 0;
    int zeichen = 0;
    int form = 0;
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
    auto rang() const
    {
        return std::make_tuple(stummel, auslassungen, angeschnitten, -zeichen, form, -static_cast<int>(bis[0]));
    }
};

class Suche {
public:
    Suche(std::string_view name, int breite, const std::function<int(std::string_view)>& breite_von)
        : s_(name), breite_(breite), anfang_(s_.size() + 1, 0)
    {
        for (std::size_t k = 1; k <= s_.size(); ++k) anfang_[k] = breite_von(s_.substr(0, k));
        punkte_ = breite_von(PUNKTE);
    }

    // Every shortening with one "..." that fits by the estimate: the name's
    // start, its start and end, or its end.
    std::vector<Kandidat> mit_einer_auslassung() const
    {
        std::vector<Kandidat> k;
        const std::size_t n = s_.size();
        for (std::size_t a = 1; a < n && anfang_[a] + punkte_ <= breite_; ++a) {
            if (!teil({0, a})) continue;
            aufnehmen(k, {{0, a}}, 0);
            for (std::size_t e = n - 1; e > a && breite({0, a}) + breite({e, n}) + punkte_ <= breite_; --e)
                if (teil({e, n})) aufnehmen(k, {{0, a}, {e, n}}, 1);
        }
        for (std::size_t e = n - 1; e > 0 && breite({e, n}) + punkte_ <= breite_; --e)
            if (teil({e, n})) aufnehmen(k, {{e, n}}, 2);
        return k;
    }

    // With two "...": a part from the middle, alone, after the name's start,
    // before its end, or between both ("T...11...", "...11...rd").
    std::vector<Kandidat> mit_zwei_auslassungen() const
    {
        std::vector<Kandidat> k;
        const std::size_t n = s_.size();
        for (std::size_t b = 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n && breite({b, c}) + 2 * punkte_ <= breite_; ++c) {
                const Teil m{b, c};
                if (!teil(m)) continue;
                aufnehmen(k, {m}, 3);
                for (std::size_t a = 1; a < b && breite({0, a}) + breite(m) + 2 * punkte_ <= breite_; ++a) {
                    if (!teil({0, a})) continue;
                    aufnehmen(k, {{0, a}, m}, 4);
                    for (std::size_t e = n - 1;
                         e > c && breite({0, a}) + breite(m) + breite({e, n}) + 2 * punkte_ <= breite_; --e)
                        if (teil({e, n})) aufnehmen(k, {{0, a}, m, {e, n}}, 6);
                }
                for (std::size_t e = n - 1; e > c && breite(m) + breite({e, n}) + 2 * punkte_ <= breite_; --e)
                    if (teil({e, n})) aufnehmen(k, {m, {e, n}}, 5);
            }
        return k;
    }

private:
    struct Teil {
        std::size_t von;
        std::size_t bis;
    };

    // The width of a part by the estimate.
    int breite(Teil t) const { return anfang_[t.bis] - anfang_[t.von]; }

    // Whether a part may be kept: where bytes are left out beside it, not
    // inside a number, and not beside a blank, which goes with them, or a
    // mark, which would read badly beside the "...".
    bool teil(Teil t) const
    {
        if (t.von >= t.bis) return false;
        if (t.von > 0 && (in_zahl(s_, t.von) || s_[t.von] == ' ' || satzzeichen(s_[t.von]))) return false;
        if (t.bis < s_.size() && (in_zahl(s_, t.bis) || s_[t.bis - 1] == ' ' || satzzeichen(s_[t.bis - 1])))
            return false;
        return true;
    }

    // Leaves out more than blanks.
    bool auslassung(std::size_t von, std::size_t bis) const
    {
        return std::any_of(s_.begin() + static_cast<std::ptrdiff_t>(von), s_.begin() + static_cast<std::ptrdiff_t>(bis),
                           [](char c) { return c != ' '; });
    }

    // The parts, in order, as a candidate where what lies between them is
    // more than blanks.
    void aufnehmen(std::vector<Kandidat>& liste, std::initializer_list<Teil> teile, int form) const
    {
        Kandidat k;
        k.form = form;
        std::size_t pos = 0;
        for (Teil t : teile) {
            if (t.von > pos) {
                if (!auslassung(pos, t.von)) return;
                ++k.auslassungen;
                k.schaetzung += punkte_;
                if (!trenner(s_[t.von - 1])) {
                    ++k.angeschnitten;
                    std::size_t wort = t.von;
                    while (wort < t.bis && !trenner(s_[wort])) ++wort;
                    if (wort - t.von < 3) ++k.stummel;
                }
            }
            if (t.bis < s_.size() && !trenner(s_[t.bis])) {
                ++k.angeschnitten;
                std::size_t wort = t.bis;
                while (wort > t.von && !trenner(s_[wort - 1])) --wort;
                if (t.bis - wort < 3) ++k.stummel;
            }
            k.von[k.teile] = t.von;
            k.bis[k.teile] = t.bis;
            ++k.teile;
            k.zeichen += static_cast<int>(t.bis - t.von);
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
};

} // namespace

bool steht_fuer(std::string_view kurz, std::string_view name)
{
    // Whether kurz from byte i on stands for name from byte j on. A "..."
    // stands for one byte of the name or more, not beginning or ending
    // inside a number, or for three dots of the name itself.
    const std::size_t breite = name.size() + 1;
    std::vector<signed char> gemerkt((kurz.size() + 1) * breite, -1);
    const auto ab = [&](const auto& selbst, std::size_t i, std::size_t j) -> bool {
        if (i == kurz.size()) return j == name.size();
        signed char& m = gemerkt[i * breite + j];
        if (m >= 0) return m != 0;
        bool ja = j < name.size() && kurz[i] == name[j] && selbst(selbst, i + 1, j + 1);
        if (!ja && kurz.substr(i, PUNKTE.size()) == PUNKTE && !in_zahl(name, j))
            for (std::size_t e = j + 1; e <= name.size() && !ja; ++e)
                ja = !in_zahl(name, e) && selbst(selbst, i + PUNKTE.size(), e);
        m = ja ? 1 : 0;
        return ja;
    };
    return ab(ab, 0, 0);
}

Unterscheidung unterscheidende_kurzform(std::string_view name, const std::vector<std::string>& andere, int breite,
                                        const std::function<int(std::string_view)>& breite_von)
{
    name = name.substr(0, std::min(name.size(), TEXT_MAX));
    if (name.size() < 2 || breite <= 0) return {};
    const Suche suche(name, breite, breite_von);
    // The shortenings with one "...", and those with two, made only where
    // needed, each in the order of choice, stubs last.
    std::vector<Kandidat> stufen[2];
    bool gemacht[2] = {false, false};
    const auto stufe = [&](int i) -> const std::vector<Kandidat>& {
        std::vector<Kandidat>& k = stufen[i];
        if (!gemacht[i]) {
            k = i == 0 ? suche.mit_einer_auslassung() : suche.mit_zwei_auslassungen();
            std::stable_sort(k.begin(), k.end(), [](const Kandidat& x, const Kandidat& y) { return x.rang() < y.rang(); });
            gemacht[i] = true;
        }
        return k;
    };
    const auto eindeutig = [&](const std::string& text) {
        return std::none_of(andere.begin(), andere.end(), [&](const std::string& a) { return steht_fuer(text, a); });
    };
    for (const bool stummel : {false, true})
        for (int i = 0; i < 2; ++i)
            for (const Kandidat& kandidat : stufe(i)) {
                if ((kandidat.stummel > 0) != stummel) {
                    if (stummel) continue;
                    break;
                }
                std::string text = kandidat.text(name);
                // The estimate adds the parts' widths: the text is measured
                // whole before it is taken.
                if (eindeutig(text) && breite_von(text) <= breite) return {std::move(text), stummel};
            }
    return {};
}
