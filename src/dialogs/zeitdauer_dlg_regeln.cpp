#include "dialogs/zeitdauer_dlg_regeln.h"

#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_werte.h"

void Zeitdauer::set_ereignis(std::string_view text) { text_kopieren(ereignis, text); }

const std::array<std::string, 6>& zeitdauer_ereignisse()
{
    static const std::array<std::string, 6> liste = {"Anmeldeschluss", "Halbzeit/Seitenwechsel", "Siegerehrung",
                                                     "Spielbeginn",    "Spielende",              "Turnierbeginn"};
    return liste;
}

int zeitdauer_minuten_vorgabe(const Turnier* t)
{
    if (!t || t->Akt_Runde < 0 || t->Akt_Runde >= MAX_RUNDEN) return 30;
    return t->zeit.SpEchteArray[static_cast<std::size_t>(t->Akt_Runde)];
}

std::int64_t zeitdauer_sekunden(std::int64_t minuten, std::int64_t sekunden) { return minuten * 60 + sekunden; }

int zeitdauer_ok_regeln(std::string_view minuten, std::string_view sekunden, Zeitdauer& z)
{
    const int m = dlg_text_zu_int(minuten);
    const int s = dlg_text_zu_int(sekunden);
    if (m < 0 || s < 0) return txt::MINUTEN_SEKUNDEN_NEGATIV;
    if (static_cast<std::int64_t>(m) + s <= 0) return txt::RESTZEIT_NICHT_POSITIV;
    z.minuten = m;
    z.sekunden = s;
    return KEIN_FEHLER;
}
