#include "dialogs/zeit_pl_regeln.h"

#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/zeit.h"
#include "qtbasis/dlg_werte.h"

int ZeitPl_runde_von_eintrag(int eintrag) { return eintrag <= 1 ? 0 : eintrag - 1; }

int ZeitPl_pause(int abstand, int spielzeit)
{
    const long long pause = static_cast<long long>(abstand) - spielzeit;
    return pause >= 0 && pause <= ZEITPL_DAUER_MAX ? static_cast<int>(pause) : -1;
}

int ZeitPl_dauern_lesen(Zeit& zeit, int eintrag, std::string_view abstand, std::string_view spielzeit)
{
    const int runde = ZeitPl_runde_von_eintrag(eintrag);
    if (runde < 0 || runde >= MAX_RUNDEN) return KEIN_FEHLER;
    const auto r = static_cast<std::size_t>(runde);

    const int dauer = dlg_text_zu_int(abstand);
    zeit.SpDauerArray[r] = dauer;
    if (dauer < 1 || dauer > ZEITPL_DAUER_MAX) return txt::SPIELABSTAND_FALSCH;

    const int echt = dlg_text_zu_int(spielzeit);
    zeit.SpEchteArray[r] = echt;
    if (echt < 1 || echt > ZEITPL_DAUER_MAX) return txt::SPIELZEIT_FALSCH;

    if (dauer < echt) return txt::ABSTAND_KLEINER_SPIELZEIT;
    if (eintrag == 0) zeit.spieldauer_uebernehmen(0);
    return KEIN_FEHLER;
}

int ZeitPl_ok_regeln(const ZeitPlFelder& f, int eintrag, Zeit& zeit)
{
    const int rc = ZeitPl_dauern_lesen(zeit, eintrag, f.abstand, f.spielzeit);
    if (rc != KEIN_FEHLER) return rc;

    zeit.Startzeit = dlg_texte_zu_zeit(f.start_stunde, f.start_minute);
    if (zeit.Startzeit == -1) return txt::TURNIERBEGINN_FALSCH;

    for (std::size_t k = 0; k < f.pausen.size(); ++k) {
        const ZeitPlPause& p = f.pausen[k];
        if (!p.an) {
            zeit.Pause_von[k] = -1;
            zeit.Pause_bis[k] = -1;
            continue;
        }
        zeit.Pause_von[k] = dlg_texte_zu_zeit(p.von_stunde, p.von_minute);
        zeit.Pause_bis[k] = dlg_texte_zu_zeit(p.bis_stunde, p.bis_minute);
        // A break that ends before it starts is taken as entered.
        if (zeit.Pause_von[k] == -1 || zeit.Pause_bis[k] == -1) return txt::PAUSENZEIT_FALSCH;
    }
    return KEIN_FEHLER;
}

int ZeitPl_hoechste_pause(const std::array<bool, ANZ_PAUSEN>& an)
{
    for (int k = ANZ_PAUSEN - 1; k >= 0; --k)
        if (an[static_cast<std::size_t>(k)]) return k;
    return -1;
}
