#include "model/doppel.h"

#include "model/ascii.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"

namespace {

// Blanks only, as the line format has always trimmed its fields.
std::string_view ohne_blanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

} // namespace

void Spieler::setzen(std::string_view nummer, std::string_view vorname, std::string_view nachname)
{
    loeschen();
    text_kopieren(Spielernr, nummer);
    text_kopieren(Vorname, vorname);
    text_kopieren(Nachname, nachname);
}

void Doppel::setzen(int setznummer, std::string_view nr1, std::string_view vorname1, std::string_view nachname1,
                    std::string_view nr2, std::string_view vorname2, std::string_view nachname2, int dvv, int lv)
{
    loeschen();
    Setznummer = setznummer;
    spieler[0].setzen(nr1, vorname1, nachname1);
    spieler[1].setzen(nr2, vorname2, nachname2);
    DVV_Punkte = dvv;
    LV_Punkte = lv;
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

int Doppel::aus_zeile(std::string_view zeile)
{
    loeschen();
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
            switch (felder) {
            case 1: Setznummer = ascii::zahl_lesen(feld); break;
            case 2: text_kopieren(spieler[0].Spielernr, feld); break;
            case 3: text_kopieren(spieler[0].Vorname, feld); break;
            case 4: text_kopieren(spieler[0].Nachname, feld); break;
            case 5: text_kopieren(spieler[1].Spielernr, feld); break;
            case 6: text_kopieren(spieler[1].Vorname, feld); break;
            case 7: text_kopieren(spieler[1].Nachname, feld); break;
            case 8: DVV_Punkte = ascii::zahl_lesen(feld); break;
            case 9: LV_Punkte = ascii::zahl_lesen(feld); break;
            default: ergebnis = txt::TEILNEHMERZEILE_ZU_VIELE_SPALTEN; break;
            }
        }
        if (letztes) break;
        pos = ende + 1;
    }
    if (ergebnis == KEIN_FEHLER && felder < 6) ergebnis = txt::TEILNEHMERZEILE_ZU_WENIGE_SPALTEN;
    return ergebnis;
}
