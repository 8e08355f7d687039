// The mode notation turned into rounds, groups and levels.
#include "systems/modus_parser.h"

#include "model/ascii.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/turnier.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

std::string_view ohne_blanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The number a text starts with, as its decimal digits without leading
// zeros; "0" when it starts with no digit. Kept as text so that no length of
// digits can overflow.
std::string_view fuehrende_zahl(std::string_view s)
{
    std::size_t ende = 0;
    while (ende < s.size() && ascii::ist_ziffer(s[ende])) ++ende;
    std::size_t anfang = 0;
    while (anfang < ende && s[anfang] == '0') ++anfang;
    if (anfang == ende) return "0";
    return s.substr(anfang, ende - anfang);
}

// Bounds of the first MAX texts between an opening and a closing mark; later
// ones are only counted. The last misplaced mark met is the error.
template <std::size_t MAX>
struct Klammerscan {
    std::array<std::string_view, MAX> texte{};
    int anzahl = 0;
    int fehler = KEIN_FEHLER;
    bool offen = false;

    Klammerscan(std::string_view s, char auf, char zu, int fehler_auf, int fehler_zu)
    {
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == auf) {
                if (offen) {
                    fehler = fehler_auf;
                    continue;
                }
                offen = true;
                anfang = i + 1;
                ++anzahl;
            } else if (s[i] == zu) {
                if (!offen) {
                    fehler = fehler_zu;
                    continue;
                }
                offen = false;
                if (anzahl <= static_cast<int>(MAX)) texte[anzahl - 1] = s.substr(anfang, i - anfang);
            }
        }
    }
};

// A group size: its digits, as a number of places; anything beyond the
// places of a group (however many digits) counts as too large.
int gruppengroesse_lesen(std::string_view ziffern)
{
    if (ziffern.empty()) return 0;
    std::uint64_t wert = 0;
    const auto ergebnis = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    if (ergebnis.ec != std::errc() || wert > MAX_GRUPPENGROESSE) return MAX_GRUPPENGROESSE + 1;
    return static_cast<int>(wert);
}

void gruppe_anlegen(Runde& r, int j, int groesse, int level)
{
    r.Gruppen[j].Anzahl_Teams_in_Gruppe = groesse;
    r.Gruppen[j].Level = level;
}

} // namespace

int kurzform_expandieren(std::string& text)
{
    std::string neu;
    neu.reserve(text.size());
    bool kurzform = false;

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const std::size_t naechste = c == '(' ? text.find_first_of("()", i + 1) : std::string::npos;
        if (c != '(' || naechste == std::string::npos || text[naechste] != ')') {
            // A parenthesis that closes no simple group stays for the level scan to report.
            neu += c;
            ++i;
            continue;
        }
        const std::string_view inhalt = std::string_view(text).substr(i + 1, naechste - i - 1);
        i = naechste + 1;
        const std::size_t x = inhalt.find('x');
        if (x == std::string_view::npos) {
            neu += '(';
            neu += inhalt;
            neu += ')';
            continue;
        }

        kurzform = true;
        const std::string_view anzahl_text = fuehrende_zahl(ohne_blanks(inhalt.substr(0, x)));
        const std::string_view groesse = fuehrende_zahl(ohne_blanks(inhalt.substr(x + 1)));
        // The length is checked before a single copy is written: a count of
        // many digits must neither overflow nor build a huge text.
        std::uint64_t anzahl = 0;
        const auto ergebnis = std::from_chars(anzahl_text.data(), anzahl_text.data() + anzahl_text.size(), anzahl);
        if (ergebnis.ec != std::errc() || anzahl > MAX_FORMAL_LAENGE) return txt::MODUS_KURZFORM_ZU_LANG;
        if (neu.size() + anzahl * (groesse.size() + 2) > MAX_FORMAL_LAENGE) return txt::MODUS_KURZFORM_ZU_LANG;
        for (std::uint64_t k = 0; k < anzahl; ++k) {
            neu += '(';
            neu += groesse;
            neu += ')';
        }
    }
    if (kurzform && neu.size() > MAX_FORMAL_LAENGE) return txt::MODUS_KURZFORM_ZU_LANG;
    text = std::move(neu);
    return KEIN_FEHLER;
}

int Turnier::runden_aus_modus_erzeugen() { return runden_aus_modus_erzeugen(Rundenreset::alles); }

int Turnier::runden_aus_modus_erzeugen_bei_leeren_runden() { return runden_aus_modus_erzeugen(Rundenreset::nichts); }

int Turnier::runden_aus_modus_erzeugen(Rundenreset reset)
{
    int ergebnis = KEIN_FEHLER;
    if (is_standardturnier()) {
        if (reset != Rundenreset::nichts) {
            for (Feld& feld : felder) feld.init();
            for (Runde& runde : runden) {
                if (reset == Rundenreset::alles) runde.init();
                else runde.init_ausser_raster();
            }
        }
        ergebnis = formal_auswerten(turniersystem.get_formal());
        if (ergebnis == KEIN_FEHLER) {
            turniersystem.uebersicht.doppelrundig = Doppelrundig;
            ergebnis = runden_verknuepfen();
        }
    }
    if (ergebnis == KEIN_FEHLER && Akt_Runde >= AnzRunden) Akt_Runde = 0;
    return ergebnis;
}

int Turnier::formal_auswerten(std::string_view formal)
{
    // Only the first two characters count outside the brackets, and only a lower-case x.
    Doppelrundig = formal.size() >= 2 && formal[0] == '2' && formal[1] == 'x' ? 1 : 0;
    AnzRunden = 0;

    const Klammerscan<MAX_RUNDEN> scan(formal, '[', ']', txt::SPF_BRACKET_AUF, txt::SPF_BRACKET_ZU);
    // A failed notation may have met hundreds of brackets; the record holds
    // twelve rounds and every loop over the rounds trusts this count.
    AnzRunden = std::min(scan.anzahl, MAX_RUNDEN);
    if (scan.fehler != KEIN_FEHLER) return scan.fehler;
    if (scan.offen) return txt::SPF_ODD_NUMBER_OF_BRACKETS;
    if (scan.anzahl > MAX_RUNDEN) return txt::SPF_ZU_VIELE_RUNDEN;
    if (scan.anzahl == 0) return txt::SPF_ZU_WENIG_RUNDEN;

    int ergebnis = KEIN_FEHLER;
    for (int r = 0; r < scan.anzahl; ++r) {
        // An empty round is reported even after an earlier round failed.
        if (scan.texte[r].empty()) return txt::SPF_RUNDE_LEER;
        if (ergebnis == KEIN_FEHLER) ergebnis = runde_auswerten(r, scan.texte[r]);
    }
    return ergebnis;
}

int Turnier::runde_auswerten(int runde, std::string_view text)
{
    Runde* r = get_runde(runde);
    if (!r) return txt::SPF_ZU_VIELE_RUNDEN;

    std::string rundentext(text);
    if (const int fehler = kurzform_expandieren(rundentext); fehler != KEIN_FEHLER) return fehler;

    const Klammerscan<MAX_LEVEL> scan(rundentext, '(', ')', txt::SPF_KLAMMER_AUF, txt::SPF_KLAMMER_ZU);
    if (scan.fehler != KEIN_FEHLER) return scan.fehler;
    if (scan.offen) return txt::SPF_ODD_NUMBER_OF_BRACES;
    if (scan.anzahl > MAX_LEVEL) return txt::SPF_ZU_VIELE_LEVEL;

    r->Anzahl_Gruppen = 0;
    int u = 0;  // teams placed
    int j = 0;  // next group
    int v = 0;  // next level
    for (int p = 0; p < scan.anzahl; ++p) {
        const std::string_view level = scan.texte[p];
        if (level.empty()) return txt::SPF_TEILSTRING_ZU_KURZ;

        if (level == "X") {
            if (p != scan.anzahl - 1) return txt::SPF_SYNTAX_1;
            for (; u < AnzTeams; ++u, ++v, ++j) {
                if (j == MAX_GRUPPEN) return txt::SPF_SYNTAX_5;
                gruppe_anlegen(*r, j, 1, v);
            }
            break;
        }
        if (level == "PLAZ") {
            if (scan.anzahl > 1) return txt::SPF_SYNTAX_2;
            // An odd team count overshoots with the last pair; the sum check reports it.
            for (; u < AnzTeams; u += 2, ++v, ++j) {
                if (j == MAX_GRUPPEN) return txt::SPF_SYNTAX_4;
                gruppe_anlegen(*r, j, 2, v);
            }
            break;
        }

        for (const char c : level)
            if (!ascii::ist_ziffer(c) && c != ',' && c != '*') return txt::SPF_SYNTAX_6;
        std::size_t anfang = 0;
        while (anfang <= level.size()) {
            std::size_t ende = level.find(',', anfang);
            if (ende == std::string_view::npos) ende = level.size();
            const std::string_view eintrag = level.substr(anfang, ende - anfang);
            anfang = ende + 1;

            if (eintrag.find('*') != std::string_view::npos) return txt::SPF_SYNTAX_MAL;
            const int groesse = gruppengroesse_lesen(eintrag);
            if (groesse <= 0) return txt::SPF_SYNTAX_7;
            // A group has 35 places; seeding or linking a larger one would
            // write past them.
            if (groesse > MAX_GRUPPENGROESSE) return txt::MODUS_GRUPPE_ZU_GROSS;
            if (j == MAX_GRUPPEN) return txt::SPF_ZU_VIELE_GRUPPEN_2;
            if (u >= AnzTeams) return txt::SPF_ZU_VIELE_TEAMS_2;
            gruppe_anlegen(*r, j, groesse, v);
            u += groesse;
            ++j;
        }
        ++v;
    }

    r->Anzahl_Gruppen = j;
    if (u != AnzTeams) return txt::SPF_NICHT_ALLE_TEAMS_VERGEBEN;
    return KEIN_FEHLER;
}
