// The painter of every kind of print item. Each page painter enters itself
// here; until then its kind draws nothing. The blank page never has one.
#include "printing/druckseite.h"
#include "printing/ergebnisliste.h"
#include "printing/ergebnismatrix.h"
#include "printing/gruppenergebnisse.h"
#include "printing/spielplan_seite.h"
#include "printing/tabellen_seite.h"

namespace {

constexpr Malertabelle programm_maler()
{
    Malertabelle t;
    t.maler[PI_SPIELPLAN] = druck_spielplan;
    t.maler[PI_TABELLEN] = druck_tabellen;
    t.maler[PI_GRUPPENEINTEILUNG] = nullptr;
    t.maler[PI_ERGEBNISLISTE] = druck_ergebnisliste;
    t.maler[PI_SPIELBERICHTSBOEGEN] = nullptr;
    t.maler[PI_TURNIERMODUS] = nullptr;
    t.maler[PI_ERGEBNISMATRIX] = druck_ergebnismatrix;
    t.maler[PI_ENDSTAND] = nullptr;
    t.maler[PI_ZEITPLAN_TEAM] = nullptr;
    t.maler[PI_ZEITPLAN_PAARTURNIER] = nullptr;
    t.maler[PI_GRUPPENERGEBNISSE] = druck_gruppenergebnisse;
    t.maler[PI_FELDNUMMERN] = nullptr;
    t.maler[PI_QUITTUNG_STARTGELD] = nullptr;
    t.maler[PI_QUITTUNG_KAUTIONRUECKGABE] = nullptr;
    t.maler[PI_GESAMTZEITPLAN] = nullptr;
    return t;
}

constexpr Malertabelle maler_des_programms = programm_maler();

} // namespace

const Malertabelle& seitenmaler() { return maler_des_programms; }
