// The node table as the generator builds it: the fixed rows, the rows it
// added, and the rows of the design on trial.

#include "knoten_gen.h"

namespace knoten_gen {
namespace {

std::string signatur(int teams, const std::string& cs1, const std::vector<int>& kinder)
{
    std::string s = std::to_string(teams) + cs1;
    for (const int k : kinder) s += ' ' + std::to_string(k);
    return s;
}

} // namespace

namespace {

std::map<std::string, int> feste_signaturen()
{
    std::map<std::string, int> s;
    for (const Zeile& z : feste_zeilen()) {
        std::vector<int> k(z.subtur.begin(), z.subtur.begin() + z.anz_sub);
        s.emplace(signatur(z.anz_teams, z.cs1, k), z.code);
    }
    return s;
}

} // namespace

int Bestand::einordnen(const Entwurf& e, bool oben, std::map<std::string, int>& sig, std::map<int, int>& frei)
{
    NeuerKnoten k{-1, e.teams, e.cs1, {}};
    for (const Kind& c : e.kinder) {
        const int code = c.neu ? einordnen(*c.neu, false, sig, frei) : c.code;
        if (code < 0) return -1;
        k.kinder.push_back(code);
    }
    const std::string s = signatur(k.anz_teams, k.cs1, k.kinder);
    if (oben) {
        k.code = PRUEF_CODE;
    } else {
        if (auto it = sig.find(s); it != sig.end()) return it->second;
        // Nodes of 17 to 42 teams share their team count's hundred codes with
        // its catalogue items; larger children are not designed.
        if (e.teams < 17 || e.teams > 42) return -1;
        int& v = frei[e.teams];
        if (v > 51) return -1;
        k.code = e.teams * 100 + v;
        ++v;
        sig.emplace(s, k.code);
    }
    probe_[k.code] = k;
    return k.code;
}

bool Bestand::probe(const Entwurf& e)
{
    probe_.clear();
    if (signaturen_.empty()) signaturen_ = feste_signaturen();
    probe_sig_ = signaturen_;
    probe_frei_ = freier_;
    if (einordnen(e, true, probe_sig_, probe_frei_) < 0) {
        probe_.clear();
        return false;
    }
    return true;
}

NeuerKnoten Bestand::probe_uebernehmen()
{
    NeuerKnoten oben = probe_.at(PRUEF_CODE);
    probe_.erase(PRUEF_CODE);
    for (auto& [code, k] : probe_) neue_[code] = k;
    probe_.clear();
    signaturen_ = probe_sig_;
    freier_ = probe_frei_;
    return oben;
}

void Bestand::vorgeben(const std::vector<NeuerKnoten>& knoten, const std::map<int, int>& freie)
{
    signaturen_ = feste_signaturen();
    for (const NeuerKnoten& k : knoten) {
        neue_[k.code] = k;
        signaturen_.emplace(signatur(k.anz_teams, k.cs1, k.kinder), k.code);
    }
    freier_ = freie;
}

void Bestand::hinzufuegen(const NeuerKnoten& k)
{
    if (signaturen_.empty()) signaturen_ = feste_signaturen();
    neue_[k.code] = k;
    signaturen_.emplace(signatur(k.anz_teams, k.cs1, k.kinder), k.code);
}

std::vector<TsKnoten> Bestand::tabelle() const
{
    std::vector<TsKnoten> t;
    for (const Zeile& z : feste_zeilen())
        t.push_back({z.code, z.anz_teams, z.cs1, std::span<const int>(z.subtur.data(), static_cast<std::size_t>(z.anz_sub))});
    for (const auto* m : {&neue_, &probe_})
        for (const auto& [code, k] : *m) t.push_back({code, k.anz_teams, k.cs1, k.kinder});
    return t;
}

} // namespace knoten_gen
