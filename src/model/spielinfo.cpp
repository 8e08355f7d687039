#include "model/spielinfo.h"

#include "model/archiv.h"
#include "model/turnier.h"
#include "model/zeitinfo.h"

void Spielinfo::init() { *this = Spielinfo{}; }

bool Spielinfo::has_seiten() const
{
    return (IndTeam0 >= 0 || SourceSpiel0 >= 0) && (IndTeam1 >= 0 || SourceSpiel1 >= 0);
}

void Spielinfo::get_startzeit(const Turnier* t, Zeitinfo* zeit) const
{
    if (!t || !zeit) return;
    if (Termin) {
        zeit->stunde = Stunde;
        zeit->minute = Minute;
    } else if (IndSpieltag == 0) {
        zeit->stunde = t->zeit.Startzeit / 60;
        zeit->minute = t->zeit.Startzeit % 60;
    }
    if (IndSpieltag >= 0) zeit->spieltag = IndSpieltag;
}

// ------------------------------------------------------------------ file section

void Spielinfo::schreiben(Archiv& ar) const
{
    ar_zeile_schreiben(ar, ">>Spielinfo>>");
    ar_schreibe_int(ar, IndSI, "IndSI", 2);
    ar_schreibe_int(ar, IndTeam0, "IndTeam0", 2);
    ar_schreibe_int(ar, IndTeam1, "IndTeam1", 2);
    ar_schreibe_int(ar, DestWinner, "DestWinner", 2);
    ar_schreibe_int(ar, DestLoser, "DestLoser", 2);
    ar_schreibe_int(ar, SourceSpiel0, "SourceSpiel0", 2);
    ar_schreibe_int(ar, SourceSpiel1, "SourceSpiel1", 2);
    ar_schreibe_jn(ar, SourceWinner0, "SourceWinner0", 2);
    ar_schreibe_jn(ar, SourceWinner1, "SourceWinner1", 2);
    ar_schreibe_jn(ar, Freispiel, "Freispiel", 2);
    ar_schreibe_int(ar, IndFeld, "IndFeld", 2);
    ar_schreibe_int(ar, IndSpieltag, "IndSpieltag", 2);
    ar_schreibe_int(ar, MinFeld, "MinFeld", 2);
    ar_schreibe_int(ar, MaxFeld, "MaxFeld", 2);
    ar_schreibe_int(ar, Spielcode, "Spielcode", 2);
    ar_schreibe_jn(ar, Termin, "Termin", 2);
    ar_schreibe_int(ar, Stunde, "Stunde", 2);
    ar_schreibe_int(ar, Minute, "Minute", 2);
    ar_zeile_schreiben(ar, "<<Spielinfo<<");
}

void Spielinfo::lesen(Archiv& ar)
{
    std::string_view zeile;
    while (ar.zeile_lesen(zeile)) {
        if (zeile == "<<Spielinfo<<") return;
        std::string_view key, wert;
        if (key_value_trennen(zeile, key, wert)) zeile_lesen(key, wert);
    }
}

void Spielinfo::zeile_lesen(std::string_view key, std::string_view wert)
{
    bool gefunden = false;
    lies_int(wert, key, "IndSI", IndSI, gefunden);
    lies_int(wert, key, "IndTeam0", IndTeam0, gefunden);
    lies_int(wert, key, "IndTeam1", IndTeam1, gefunden);
    lies_int(wert, key, "DestWinner", DestWinner, gefunden);
    lies_int(wert, key, "DestLoser", DestLoser, gefunden);
    lies_int(wert, key, "SourceSpiel0", SourceSpiel0, gefunden);
    lies_int(wert, key, "SourceSpiel1", SourceSpiel1, gefunden);
    lies_jn(wert, key, "SourceWinner0", SourceWinner0, gefunden);
    lies_jn(wert, key, "SourceWinner1", SourceWinner1, gefunden);
    lies_jn(wert, key, "Freispiel", Freispiel, gefunden);
    lies_int(wert, key, "IndFeld", IndFeld, gefunden);
    lies_int(wert, key, "IndSpieltag", IndSpieltag, gefunden);
    lies_int(wert, key, "MinFeld", MinFeld, gefunden);
    lies_int(wert, key, "MaxFeld", MaxFeld, gefunden);
    lies_int(wert, key, "Spielcode", Spielcode, gefunden);
    lies_jn(wert, key, "Termin", Termin, gefunden);
    lies_int(wert, key, "Stunde", Stunde, gefunden);
    lies_int(wert, key, "Minute", Minute, gefunden);
}
