#include "systems/bezeichnungen.h"

#include "model/ascii.h"
#include "model/grenzen.h"
#include "model/texte.h"
#include "model/turniersystem.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 11> zahlwoerter{
    txt::ZAHLWORT_ZWEI, txt::ZAHLWORT_DREI, txt::ZAHLWORT_VIER, txt::ZAHLWORT_FUENF,
    txt::ZAHLWORT_SECHS, txt::ZAHLWORT_SIEBEN, txt::ZAHLWORT_ACHT, txt::ZAHLWORT_NEUN,
    txt::ZAHLWORT_ZEHN, txt::ZAHLWORT_ELF, txt::ZAHLWORT_ZWOELF};

constexpr std::array<int, 12> ordinalwoerter{
    txt::ORDINAL_ERSTE, txt::ORDINAL_ZWEITE, txt::ORDINAL_DRITTE, txt::ORDINAL_VIERTE,
    txt::ORDINAL_FUENFTE, txt::ORDINAL_SECHSTE, txt::ORDINAL_SIEBTE, txt::ORDINAL_ACHTE,
    txt::ORDINAL_NEUNTE, txt::ORDINAL_ZEHNTE, txt::ORDINAL_ELFTE, txt::ORDINAL_ZWOELFTE};

// The words whose case changes all begin with an ASCII letter; the change
// touches that byte only and never depends on a locale.
std::string erster_buchstabe(std::string text, bool gross)
{
    if (!text.empty()) text[0] = gross ? ascii::gross(text[0]) : ascii::klein(text[0]);
    return text;
}

// A group description: "2 4ergr.", "Zwei Vierergruppen", "Dreiergruppe".
std::string gruppen_text(int groesse, int anzahl, bool anzahl_davor, const BezeichnungsOptionen& o)
{
    std::string text;
    if (anzahl_davor) text = get_zahlwort(anzahl, o.anzahl_als_wort != 0) + " ";
    return text + get_gruppenbezeichnung(groesse, anzahl >= 2, o.groesse_als_wort != 0, o.abkuerzung != 0);
}

std::string gruppenbeschreibung(const LevelInfo& l, const BezeichnungsOptionen& o)
{
    const int s0 = l.get_groesse(0);
    const int c0 = l.get_anzahl(0);
    const std::string teil1 = gruppen_text(s0, c0, c0 > 1 && o.mit_anzahl != 0, o);
    if (l.get_anz_groessen() < 2) return teil1;
    // A third size goes unnamed.
    const int s1 = l.get_groesse(1);
    const int c1 = l.get_anzahl(1);
    return teil1 + " + " + gruppen_text(s1, c1, o.mit_anzahl != 0 && (c1 > 1 || c0 > 1), o);
}

} // namespace

// ------------------------------------------------------------------ words

BezeichnungsOptionen BezeichnungsOptionen::systemliste()
{
    BezeichnungsOptionen o;
    o.groesse_als_wort = 1;
    o.anzahl_als_wort = 0;
    o.abkuerzung = 0;
    o.runde = -1;
    o.mit_anzahl = 0;
    o.nur_hauptgroesse = 1;
    return o;
}

BezeichnungsOptionen BezeichnungsOptionen::rundenspalte(int runde)
{
    BezeichnungsOptionen o;
    o.groesse_als_wort = 0;
    o.anzahl_als_wort = 0;
    o.abkuerzung = 1;
    o.runde = runde;
    o.mit_anzahl = 1;
    o.nur_hauptgroesse = 0;
    return o;
}

BezeichnungsOptionen BezeichnungsOptionen::modusbaum(int runde)
{
    BezeichnungsOptionen o;
    o.groesse_als_wort = 1;
    o.anzahl_als_wort = 1;
    o.abkuerzung = 0;
    o.runde = runde;
    o.mit_anzahl = 1;
    o.nur_hauptgroesse = 0;
    return o;
}

std::string get_zahlwort(int n, bool als_wort)
{
    if (n <= 0) return {};
    if (als_wort && n >= 2 && n <= 12) return lade_text(zahlwoerter[n - 2]);
    return ascii::zahl_text(n);
}

std::string get_groessenwort(int n, bool als_wort)
{
    if (n < 2) return {};
    return get_zahlwort(n, als_wort) + lade_text(txt::WORTENDE_ER);
}

std::string get_gruppenwort(bool mehrzahl, bool abkuerzung, bool gross)
{
    const int id = abkuerzung ? txt::GRUPPENWORT_ABGEKUERZT
                   : mehrzahl ? txt::GRUPPENWORT_MEHRZAHL
                              : txt::GRUPPENWORT_EINZAHL;
    std::string text = lade_text(id);
    return gross ? erster_buchstabe(std::move(text), true) : text;
}

std::string get_gruppenbezeichnung(int groesse, bool mehrzahl, bool groesse_als_wort, bool abkuerzung)
{
    if (groesse <= 1) return {};
    return get_groessenwort(groesse, groesse_als_wort) + get_gruppenwort(mehrzahl, abkuerzung, false);
}

std::string get_ordinalwort(int n, bool ohne_r, bool gross, bool als_zahl)
{
    if (n <= 0) return {};
    if (n > 12 || als_zahl) return ascii::zahl_text(n) + ".";
    std::string text = lade_text(ordinalwoerter[n - 1]);
    if (!ohne_r) text += lade_text(txt::WORTENDE_R);
    return gross ? text : erster_buchstabe(std::move(text), false);
}

std::string get_gruppenplatzwort(int n)
{
    return get_gruppenwort(true, false, true) + get_ordinalwort(n, true, false, false);
}

std::string get_gruppenplaetze_text(int von, int bis)
{
    std::string text = get_gruppenplatzwort(von);
    if (bis <= 0 || bis == von) return text;
    // Differences computed wide: places from a damaged summary may be anything.
    const long long abstand = static_cast<long long>(bis) - von;
    text += lade_text(abstand < 2 ? txt::PLAETZE_UND : txt::PLAETZE_BIS);
    return text + get_gruppenplatzwort(bis);
}

// ------------------------------------------------------------------ names from the summary

int LevelInfo::get_anz_teams() const
{
    long long summe = 0;
    for (int i = 0; i < std::min(anz_groessen, MAX_GROESSEN); ++i)
        summe += static_cast<long long>(get_groesse(i)) * get_anzahl(i);
    const int summe_int = static_cast<int>(std::clamp<long long>(summe, -0x7fffffff, 0x7fffffff));
    switch (typ) {
    case LEVEL_FINALE: return 2;
    case LEVEL_HALBFINALE: return 4;
    case LEVEL_VIERTELFINALE: return 8;
    case LEVEL_ACHTELFINALE: return 16;
    case LEVEL_EINZELTEAMS: return 1;
    case LEVEL_UEBERKREUZ:
    case LEVEL_GRUPPEN: return summe_int;
    default:
        if (platz_bis < platz_von) return summe_int;
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(platz_bis) - platz_von + 1, 0, 0x7fffffff));
    }
}

std::string LevelInfo::get_bezeichnung(const BezeichnungsOptionen& optionen) const
{
    const auto finale_oder_kreuz = [this](int id) {
        return lade_text(platz_von == 0 ? id : txt::UEBER_KREUZ_SPIELE);
    };
    switch (typ) {
    case LEVEL_FINALE:
        if (platz_von == 0) return lade_text(txt::FINALE);
        // The place is spelled out whatever the options say.
        return lade_text(txt::SPIEL_UM_PLATZ) + " " + get_zahlwort(platz_von + 1, true);
    case LEVEL_HALBFINALE: return finale_oder_kreuz(txt::HALBFINALE);
    case LEVEL_VIERTELFINALE: return finale_oder_kreuz(txt::VIERTELFINALE);
    case LEVEL_ACHTELFINALE: return finale_oder_kreuz(txt::ACHTELFINALE);
    case LEVEL_UEBERKREUZ: return lade_text(txt::UEBER_KREUZ_SPIELE);
    case LEVEL_JEDER_GEGEN_JEDEN: return lade_text(txt::JEDER_GEGEN_JEDEN);
    case LEVEL_GRUPPEN: return gruppenbeschreibung(*this, optionen);
    default: return {};  // single teams and untyped levels have no name
    }
}

std::string TsUebersicht::get_runden_bezeichnung(int r, BezeichnungsOptionen& optionen) const
{
    if (r < 0 || r >= anz_runden || r >= MAX_RUNDEN) return {};
    const int alte_runde = optionen.runde;
    optionen.runde = r;
    std::string text;
    const int level = runde[r].get_erster_spiel_level();
    if (level >= 0 && level < MAX_LEVEL) text = runde[r].level[level].get_bezeichnung(optionen);
    optionen.runde = alte_runde;
    return text;
}

std::string TsUebersicht::get_bezeichnung(const BezeichnungsOptionen& optionen) const
{
    const LevelInfo& l = runde[0].level[0];
    if (l.typ == LEVEL_JEDER_GEGEN_JEDEN) return lade_text(txt::JEDER_GEGEN_JEDEN);
    if (l.typ != LEVEL_GRUPPEN) return {};

    const bool als_wort = optionen.groesse_als_wort != 0;
    const bool abkuerzung = optionen.abkuerzung != 0;
    const int s0 = l.get_groesse(0);
    const int c0 = l.get_anzahl(0);
    if (l.get_anz_groessen() < 2) return get_gruppenbezeichnung(s0, c0 >= 2, als_wort, abkuerzung);

    const int s1 = l.get_groesse(1);
    const int c1 = l.get_anzahl(1);
    // A size that occurs once beside the main size is left out of the name.
    if (optionen.nur_hauptgroesse != 0 && c0 != c1) {
        if (c1 == 1) return get_gruppenbezeichnung(s0, true, als_wort, abkuerzung);
        if (c0 == 1) return get_gruppenbezeichnung(s1, true, als_wort, abkuerzung);
    }
    return get_groessenwort(s0, als_wort) + "- " + lade_text(txt::UND) + " " + get_groessenwort(s1, als_wort) +
           get_gruppenwort(c1 >= 2, abkuerzung, false);
}

std::string Turniersystem::get_runden_bezeichnung(int runde, BezeichnungsOptionen& optionen) const
{
    return uebersicht.get_runden_bezeichnung(runde, optionen);
}

std::string Turniersystem::get_bezeichnung(const BezeichnungsOptionen& optionen) const
{
    if (!get_beschreibung().empty()) return std::string(get_beschreibung());
    return uebersicht.get_bezeichnung(optionen);
}

std::string Turniersystem::get_bezeichnung_mit_laenge(const BezeichnungsOptionen& optionen, int kapazitaet,
                                                      int& laenge) const
{
    laenge = 0;
    // A description holds up to 255 characters; a smaller buffer gets nothing.
    if (kapazitaet <= 250) return {};
    std::string text = get_bezeichnung(optionen);
    laenge = static_cast<int>(text.size());
    return text;
}
