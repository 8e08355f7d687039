// Turns the UTF-8 string table (texte.tsv) into a C++ table of Windows-1252
// texts. Fails on a malformed line, a duplicate id and a character that
// Windows-1252 cannot hold, so a bad text never reaches the program.
#include "model/cp1252.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

bool fehler(const std::string& datei, int zeile, const std::string& was)
{
    std::cerr << datei << ":" << zeile << ": " << was << "\n";
    return false;
}

bool zeile_lesen(const std::string& datei, int nr, const std::string& zeile,
                 std::map<long, std::string>& texte)
{
    const auto tab = zeile.find('\t');
    if (tab == std::string::npos) return fehler(datei, nr, "no tab after the id");
    const std::string id_text = zeile.substr(0, tab);
    if (id_text.empty() || id_text.size() > 9 ||
        !std::all_of(id_text.begin(), id_text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return fehler(datei, nr, "the id is not a number: " + id_text);
    const long id = std::stol(id_text);
    const auto auf = zeile.find('"', tab);
    const auto zu = zeile.rfind('"');
    if (auf == std::string::npos || zu == auf)
        return fehler(datei, nr, "the text must stand in double quotes");
    for (auto i = tab + 1; i < auf; ++i)
        if (zeile[i] != ' ' && zeile[i] != '\t') return fehler(datei, nr, "stray characters before the text");
    for (auto i = zu + 1; i < zeile.size(); ++i)
        if (zeile[i] != ' ' && zeile[i] != '\t' && zeile[i] != '\r')
            return fehler(datei, nr, "stray characters after the text");
    std::string utf8;
    const std::string roh = zeile.substr(auf + 1, zu - auf - 1);
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] != '\\') { utf8 += roh[i]; continue; }
        if (++i >= roh.size()) return fehler(datei, nr, "backslash at the end of the text");
        switch (roh[i]) {
        case 'n': utf8 += '\n'; break;
        case 't': utf8 += '\t'; break;
        case '\\': utf8 += '\\'; break;
        default: return fehler(datei, nr, std::string("unknown escape \\") + roh[i]);
        }
    }
    bool ersetzt = false;
    std::string bytes = cp1252::aus_utf8(utf8, &ersetzt);
    if (ersetzt) return fehler(datei, nr, "text " + id_text + " holds a character that Windows-1252 cannot hold");
    // The same id twice is fine only with the same text.
    const auto [it, neu] = texte.emplace(id, bytes);
    if (!neu && it->second != bytes) return fehler(datei, nr, "id " + id_text + " stands twice with different texts");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: texte_gen texte.tsv texte_data.inc\n";
        return 2;
    }
    std::ifstream ein(argv[1], std::ios::binary);
    if (!ein) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<long, std::string> texte;
    std::string zeile;
    int nr = 0;
    bool ok = true;
    while (std::getline(ein, zeile)) {
        ++nr;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        ok = zeile_lesen(argv[1], nr, zeile, texte) && ok;
    }
    if (!ok) return 1;

    std::ostringstream aus;
    aus << "// Generated from texte.tsv by texte_gen. Do not edit.\n";
    for (const auto& [id, text] : texte) {
        aus << "{" << id << ", std::string_view(\"";
        unsigned char vorher = 0;
        for (unsigned char c : text) {
            // "??" followed by another character would read as a trigraph.
            if (c == '"' || c == '\\' || (c == '?' && vorher == '?')) aus << '\\' << c;
            else if (c >= 0x20 && c < 0x7F) aus << c;
            else {
                char oct[8];
                std::snprintf(oct, sizeof oct, "\\%03o", c);
                aus << oct;
            }
            vorher = c;
        }
        aus << "\", " << text.size() << ")},\n";
    }
    // Write only when changed, so an unchanged table rebuilds nothing.
    std::string neu = aus.str();
    {
        std::ifstream alt(argv[2], std::ios::binary);
        std::ostringstream s;
        s << alt.rdbuf();
        if (alt && s.str() == neu) return 0;
    }
    std::ofstream ziel(argv[2], std::ios::binary | std::ios::trunc);
    ziel << neu;
    if (!ziel) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
