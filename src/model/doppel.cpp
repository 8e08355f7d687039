#include "model/doppel.h"

#include "model/archiv.h"
#include "model/ascii.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/team.h"
#include "model/text_ids.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// A text as a record keeps it: up to a NUL, where a record's text ends, and
// trimmed of blanks only, as the line format has always trimmed its fields.
std::string_view ohne_blanks(std::string_view s)
{
    if (const std::size_t nul = s.find('\0'); nul != std::string_view::npos) s = s.substr(0, nul);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The leading signed integer of a field (0 without digits). A value beyond
// the int range is kept saturated and reported: the line could not be
// written back as it was read.
int zahl_feld(std::string_view s, bool& zu_gross)
{
    std::size_t i = 0;
    while (i < s.size() && ascii::ist_leer(s[i])) ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativ = s[i] == '-';
        ++i;
    }
    const long long grenze = negativ ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : static_cast<long long>(std::numeric_limits<int>::max());
    long long wert = 0;
    for (; i < s.size() && ascii::ist_ziffer(s[i]); ++i) {
        wert = wert * 10 + (s[i] - '0');
        if (wert > grenze) {
            zu_gross = true;
            wert = grenze;
            break;
        }
    }
    return static_cast<int>(negativ ? -wert : wert);
}

// Copies a field into its buffer; true when it had to be cut.
template <std::size_t N>
bool feld_kopieren(std::array<char, N>& ziel, std::string_view text)
{
    text_kopieren(ziel, text);
    return text.size() > N - 1;
}

// A player text set by hand: trimmed, cut to its field, and trimmed again,
// so that a cut never leaves a blank at the end that the parse would drop.
template <std::size_t N>
void spielertext_setzen(std::array<char, N>& ziel, std::string_view text)
{
    text = ohne_blanks(text);
    text_kopieren(ziel, ohne_blanks(text.substr(0, std::min(text.size(), N - 1))));
}

} // namespace

bool spielertext_erlaubt(std::string_view text)
{
    return text.find_first_of(";\r\n") == std::string_view::npos;
}

std::string paar_teamname(std::string_view nachname1, std::string_view nachname2)
{
    std::string name;
    name.reserve(nachname1.size() + nachname2.size() + 3);
    name.append(nachname1).append(" / ").append(nachname2);
    if (name.size() > TEAMNAME_MAX) name.resize(TEAMNAME_MAX);
    return name;
}

bool Spieler::setzen(std::string_view nummer, std::string_view vorname, std::string_view nachname)
{
    if (!spielertext_erlaubt(nummer) || !spielertext_erlaubt(vorname) || !spielertext_erlaubt(nachname))
        return false;
    loeschen();
    spielertext_setzen(Spielernr, nummer);
    spielertext_setzen(Vorname, vorname);
    spielertext_setzen(Nachname, nachname);
    return true;
}

bool Doppel::setzen(int setznummer, std::string_view nr1, std::string_view vorname1, std::string_view nachname1,
                    std::string_view nr2, std::string_view vorname2, std::string_view nachname2, int dvv, int lv)
{
    for (std::string_view text : {nr1, vorname1, nachname1, nr2, vorname2, nachname2})
        if (!spielertext_erlaubt(text)) return false;
    loeschen();
    Setznummer = setznummer;
    spieler[0].setzen(nr1, vorname1, nachname1);
    spieler[1].setzen(nr2, vorname2, nachname2);
    DVV_Punkte = dvv;
    LV_Punkte = lv;
    return true;
}

std::string Doppel::als_zeile() const
{
    std::string z = ascii::zahl_text(Setznummer);
    for (const Spieler& s : spieler) {
        z += ';';
        z += text_von(s.Spielernr);
        z += ';';
        z += text_von(s.Vorname);
        z += ';';
        z += text_von(s.Nachname);
    }
    z += ';';
    z += ascii::zahl_text(DVV_Punkte);
    z += ';';
    z += ascii::zahl_text(LV_Punkte);
    return z;
}

std::string Doppel::teamname() const
{
    return paar_teamname(text_von(spieler[0].Nachname), text_von(spieler[1].Nachname));
}

int Doppel::aus_zeile(std::string_view zeile)
{
    bool passt_nicht = false;
    return aus_zeile(zeile, passt_nicht);
}

int Doppel::aus_zeile(std::string_view zeile, bool& passt_nicht)
{
    loeschen();
    passt_nicht = false;
    int ergebnis = KEIN_FEHLER;
    int felder = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', pos);
        const bool letztes = ende == std::string_view::npos;
        const std::string_view roh = zeile.substr(pos, letztes ? std::string_view::npos : ende - pos);
        // An empty text after the last separator is no field of its own.
        if (letztes && roh.empty()) break;
        ++felder;
        const std::string_view feld = ohne_blanks(roh);
        if (!feld.empty()) {
            bool gekuerzt = false;
            switch (felder) {
            case 1: Setznummer = zahl_feld(feld, gekuerzt); break;
            case 2: gekuerzt = feld_kopieren(spieler[0].Spielernr, feld); break;
            case 3: gekuerzt = feld_kopieren(spieler[0].Vorname, feld); break;
            case 4: gekuerzt = feld_kopieren(spieler[0].Nachname, feld); break;
            case 5: gekuerzt = feld_kopieren(spieler[1].Spielernr, feld); break;
            case 6: gekuerzt = feld_kopieren(spieler[1].Vorname, feld); break;
            case 7: gekuerzt = feld_kopieren(spieler[1].Nachname, feld); break;
            case 8: DVV_Punkte = zahl_feld(feld, gekuerzt); break;
            case 9: LV_Punkte = zahl_feld(feld, gekuerzt); break;
            default: ergebnis = txt::TEILNEHMERZEILE_ZU_VIELE_SPALTEN; break;
            }
            if (gekuerzt) passt_nicht = true;
        }
        if (letztes) break;
        pos = ende + 1;
    }
    if (ergebnis == KEIN_FEHLER && felder < 6) ergebnis = txt::TEILNEHMERZEILE_ZU_WENIGE_SPALTEN;
    if (!passt_nicht && als_zeile().size() > TEILNEHMERZEILE_MAX) passt_nicht = true;
    return ergebnis;
}

bool Doppel::ohne_spieler() const
{
    for (const Spieler& s : spieler)
        if (s.Spielernr[0] != '\0' || s.Vorname[0] != '\0' || s.Nachname[0] != '\0') return false;
    return true;
}

int teilnehmerdatei_lesen(Textleser& leser, Teilnehmerliste& liste, int& anzahl, int& abgelehnt, bool& ersetzt)
{
    anzahl = 0;
    abgelehnt = 0;
    ersetzt = false;
    std::string zeile;
    std::size_t ersetzt_ab = std::string::npos;
    while (anzahl < MAX_TEAMS && leser.zeile_lesen(zeile, 0, &ersetzt_ab)) {
        // NUL bytes and blanks alone are no text (what is left of a line
        // break when a UTF-16 file is read byte by byte, say).
        if (zeile.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos) continue;
        Doppel& d = liste[static_cast<std::size_t>(anzahl)];
        bool passt_nicht = false;
        if (d.aus_zeile(zeile, passt_nicht) == KEIN_FEHLER && !passt_nicht && !d.ohne_spieler()) {
            ++anzahl;
            if (ersetzt_ab != std::string::npos) ersetzt = true;
        } else {
            ++abgelehnt;
        }
    }
    // A refused line may have left its fields in the next free entry.
    if (anzahl < MAX_TEAMS) liste[static_cast<std::size_t>(anzahl)].loeschen();
    // A read error (or a folder, which opens but cannot be read) is no list
    // that merely holds too few pairs.
    if (leser.fehler()) {
        for (int i = 0; i < anzahl; ++i) liste[static_cast<std::size_t>(i)].loeschen();
        anzahl = 0;
        abgelehnt = 0;
        ersetzt = false;
        return txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;
    }
    return anzahl < 3 ? txt::ANZAHL_TEAMS_FALSCH : KEIN_FEHLER;
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> teilnehmerdatei_oeffnen(const std::filesystem::path& pfad)
{
    std::error_code fehler;
    const bool datei = std::filesystem::is_regular_file(pfad, fehler);
    return {datei ? std::fopen(pfad.c_str(), "rb") : nullptr, &std::fclose};
}

int teilnehmerdatei_lesen(const std::filesystem::path& pfad, Teilnehmerliste& liste, int& anzahl, int& abgelehnt)
{
    anzahl = 0;
    abgelehnt = 0;
    const auto f = teilnehmerdatei_oeffnen(pfad);
    if (!f) return txt::TEILNEHMERDATEI_NICHT_GEOEFFNET;
    Textleser leser(f.get());
    bool ersetzt = false;
    return teilnehmerdatei_lesen(leser, liste, anzahl, abgelehnt, ersetzt);
}
