#include "model/runde.h"

#include "model/archiv.h"
#include "model/turnier.h"

#include <algorithm>

void Runde::init()
{
    init_ausser_raster();
    spiele_loeschen();
}

void Runde::init_ausser_raster()
{
    // All groups at once from a kept set of empty ones, not one by one.
    static const std::array<Gruppe, MAX_GRUPPEN> LEERE_GRUPPEN{};
    Gruppen = LEERE_GRUPPEN;
    Anzahl_Gruppen = 0;
    AnzTeamsHalle1 = 0;
    Zeitlich_unterschiedliche_Spiele_pro_Runde = 0;
    Spielbeginn.fill(-1);
    TagSpielbeginn = 0;
    Fertig_ausgewertet = 0;
    kotb_flags_loeschen();
}

void Runde::exit()
{
    Anzahl_Gruppen = 0;
    Zeitlich_unterschiedliche_Spiele_pro_Runde = 0;
}

void Runde::spiele_loeschen()
{
    Spiele.leeren_wo_belegt();
    Zeitlich_unterschiedliche_Spiele_pro_Runde = 0;
}

void Runde::kotb_flags_loeschen()
{
    KOTB_Vorrunde = 0;
    KOTB_Zwischenrunde = 0;
}

int Runde::anz_gruppen() const { return std::clamp(Anzahl_Gruppen, 0, MAX_GRUPPEN); }

int Runde::anz_termine() const { return std::clamp(Zeitlich_unterschiedliche_Spiele_pro_Runde, 0, MAX_TERMINE); }

// ------------------------------------------------------------------ file section

void Runde::schreiben(const Turnier& t, Archiv& ar) const
{
    // The counts are bounded, so that the file lists exactly what it claims.
    const int gruppen = anz_gruppen();
    const int termine = anz_termine();
    const int felder = t.anz_felder();

    ar_zeile_schreiben(ar, ">>Runde>>");
    ar_schreibe_int(ar, gruppen, "Anzahl Gruppen", 2);
    ar_schreibe_int(ar, termine, "Zeitlich unterschiedliche Spiele pro Runde", 2);
    ar_schreibe_int(ar, AnzTeamsHalle1, "AnzTeamsHalle1", 2);
    ar_schreibe_int(ar, TagSpielbeginn, "TagSpielbeginn", 2);
    ar_schreibe_jn(ar, Fertig_ausgewertet, "Fertig ausgewertet", 2);
    ar_schreibe_jn(ar, KOTB_Vorrunde, "KOTB_Vorrunde", 2);
    ar_schreibe_jn(ar, KOTB_Zwischenrunde, "KOTB_Zwischenrunde", 2);
    ar_schreibe_int_array(ar, Spielbeginn, "Spielbeginn", 2);
    for (int g = 0; g < gruppen; ++g) Gruppen[g].schreiben(ar);
    for (int s = 0; s < termine; ++s)
        for (int f = 0; f < felder; ++f) Spiele[s][f].schreiben(ar);
    ar_zeile_schreiben(ar, "<<Runde<<");
}

void Runde::lesen(const Turnier& t, Archiv& ar, int* termine)
{
    // The cells carry no place of their own: each lands where the cursor
    // stands, court by court, slot by slot. The court count is the
    // tournament's, read before the rounds.
    const int felder = std::clamp(t.AnzFelder, 1, MAX_FELDER);
    int gruppe = 0;
    int termin = 0;
    int feld = 0;

    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Runde<<") return;

        if (zeile == ">>Gruppe>>") {
            if (gruppe < MAX_GRUPPEN) {
                Gruppen[gruppe].lesen(ar);
                // Surplus sections all land in the group after the last counted one.
                if (gruppe < Anzahl_Gruppen) ++gruppe;
            } else {
                // A full round has no group after the last one: read and drop.
                Gruppe verworfen;
                verworfen.lesen(ar);
            }
            continue;
        }

        if (zeile == ">>RuEint>>" || zeile == ">>Rundeneinteilung>>") {
            if (termin >= 0 && termin < MAX_TERMINE && feld >= 0 && feld < MAX_FELDER) {
                Spiele[termin][feld].lesen(ar);
                if (termine) *termine = std::max(*termine, termin + 1);
            } else {
                RuEint verworfen;
                verworfen.lesen(ar);
            }
            ++feld;
            if (feld >= felder) {
                feld = 0;
                ++termin;
                // Surplus cells start over at slot 0, court 0.
                if (termin >= anz_termine()) termin = 0;
            }
            continue;
        }

        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void Runde::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    lies_int_array(wert, key, "Spielbeginn", Spielbeginn, gefunden);
    lies_jn(wert, key, "KOTB_Vorrunde", KOTB_Vorrunde, gefunden);
    lies_jn(wert, key, "KOTB_Zwischenrunde", KOTB_Zwischenrunde, gefunden);
    lies_jn(wert, key, "Fertig ausgewertet", Fertig_ausgewertet, gefunden);
    lies_int(wert, key, "Anzahl Gruppen", Anzahl_Gruppen, gefunden);
    lies_int(wert, key, "Zeitlich unterschiedliche Spiele pro Runde", Zeitlich_unterschiedliche_Spiele_pro_Runde,
             gefunden);
    lies_int(wert, key, "AnzTeamsHalle1", AnzTeamsHalle1, gefunden);
    lies_int(wert, key, "TagSpielbeginn", TagSpielbeginn, gefunden);
    // The counts never exceed what the record holds.
    Anzahl_Gruppen = std::clamp(Anzahl_Gruppen, 0, MAX_GRUPPEN);
    Zeitlich_unterschiedliche_Spiele_pro_Runde =
        std::clamp(Zeitlich_unterschiedliche_Spiele_pro_Runde, 0, MAX_TERMINE);
}
