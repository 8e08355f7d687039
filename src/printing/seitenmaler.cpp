// The painter of every kind of print item, on paper and in the view. Each
// page painter enters itself here; until then its kind draws nothing. The
// blank page never has one. A kind the view shows names its view mode, the
// record's question whether there is anything to show and its view painter.
#include "model/turnier.h"
#include "printing/bildschirm.h"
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

    t.bildschirm[PI_SPIELPLAN] = {FENSTER_SPIELPLAN, [](const Turnier& x) { return x.has_spielplan(); },
                                  draw_spielplan};
    t.bildschirm[PI_TABELLEN] = {FENSTER_TABELLEN, [](const Turnier& x) { return x.has_tabellen(); },
                                 draw_tabellen_bildschirm};
    t.bildschirm[PI_GRUPPENEINTEILUNG] = {FENSTER_GRUPPENEINTEILUNG,
                                          [](const Turnier& x) { return x.has_gruppeneinteilung(); },
                                          draw_gruppeneinteilung};
    t.bildschirm[PI_ERGEBNISLISTE] = {FENSTER_SPIELERGEBNISSE, [](const Turnier& x) { return x.has_ergebnisliste(); },
                                      draw_ergebnisse_bildschirm};
    t.bildschirm[PI_TURNIERMODUS] = {FENSTER_TURNIERMODUS, [](const Turnier& x) { return x.has_turniermodus(); },
                                     draw_turniermodus_bildschirm};
    t.bildschirm[PI_ENDSTAND] = {FENSTER_ENDSTAND, [](const Turnier& x) { return x.has_endstand(); },
                                 draw_endstand_bildschirm};
    t.bildschirm[PI_GRUPPENERGEBNISSE] = {FENSTER_ERGEBNISSE_NACH_GRUPPEN,
                                          [](const Turnier& x) { return x.has_ergebnisliste(); },
                                          draw_gruppenergebnisse_bildschirm};
    return t;
}

constexpr Malertabelle maler_des_programms = programm_maler();

} // namespace

const Malertabelle& seitenmaler() { return maler_des_programms; }
