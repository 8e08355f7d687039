// The painter of every kind of print item. Each page painter enters itself
// here; until then its kind draws nothing. The blank page never has one.
#include "printing/druckseite.h"
#include "printing/ergebnisliste.h"
#include "printing/ergebnismatrix.h"
#include "printing/gruppenergebnisse.h"
#include "printing/spielformular.h"
#include "printing/spielplan_seite.h"
#include "printing/tabellen_seite.h"
#include "printing/tagesdrucke.h"
#include "printing/turniermodus.h"

namespace {

constexpr Malertabelle programm_maler()
{
    Malertabelle t;
    t.maler[PI_SPIELPLAN] = druck_spielplan;
    t.maler[PI_TABELLEN] = druck_tabellen;
    t.maler[PI_GRUPPENEINTEILUNG] = druck_gruppeneinteilung;
    t.maler[PI_ERGEBNISLISTE] = druck_ergebnisliste;
    t.maler[PI_SPIELBERICHTSBOEGEN] = druck_spielformulare;
    t.maler[PI_TURNIERMODUS] = druck_turniermodus;
    t.maler[PI_ERGEBNISMATRIX] = druck_ergebnismatrix;
    t.maler[PI_ENDSTAND] = druck_endstand;
    t.maler[PI_ZEITPLAN_TEAM] = druck_teamzeitplan;
    t.maler[PI_ZEITPLAN_PAARTURNIER] = druck_spielerzeitplan;
    t.maler[PI_GRUPPENERGEBNISSE] = druck_gruppenergebnisse;
    t.maler[PI_FELDNUMMERN] = druck_feldnummer;
    t.maler[PI_QUITTUNG_STARTGELD] = druck_quittungen_startgeld;
    t.maler[PI_QUITTUNG_KAUTIONRUECKGABE] = druck_quittungen_kautionrueckgabe;
    t.maler[PI_GESAMTZEITPLAN] = druck_gesamtzeitplan;
    return t;
}

constexpr Malertabelle maler_des_programms = programm_maler();

} // namespace

const Malertabelle& seitenmaler() { return maler_des_programms; }
