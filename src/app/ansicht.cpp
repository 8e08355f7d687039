#include "app/ansicht.h"

#include "app/dialogregister.h"
#include "app/dokument.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"

#include <string>

CTamberView::CTamberView(CTamberDoc* dokument, QWidget* eltern) : QWidget(eltern), dokument_(dokument)
{
    setObjectName(QStringLiteral("CTamberView"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    dokument_->view_hinzufuegen(this);
}

CTamberView::~CTamberView() { dokument_->view_entfernen(this); }

Turnier* CTamberView::get_turnier() const { return dokument_->get_turnier(); }

void CTamberView::OnUpdate(Aenderungen was)
{
    ausstehend_ |= was;
    update();
}

void CTamberView::teams_loeschen()
{
    Turnier* t = get_turnier();
    if (!t || !dialogregister().TeamAuswahlDlg_ausfuehren) return;
    const bool paare = t->is_kotb();
    int erster = -1;
    int zweiter = -1;
    if (!dialogregister().TeamAuswahlDlg_ausfuehren(*t, paare ? 1 : 2, &erster, &zweiter, window())) return;

    if (paare) {
        if (!frage_ja_nein_mit_parametern(txt::FRAGE_ZWEI_TEAMS_LOESCHEN)) return;
    } else {
        const std::string name(erster >= 0 && erster < MAX_TEAMS ? t->teams[static_cast<std::size_t>(erster)].get_name()
                                                                  : std::string_view());
        if (!frage_ja_nein_mit_parametern(txt::FRAGE_TEAM_LOESCHEN, name.c_str())) return;
    }

    int fehler = KEIN_FEHLER;
    std::unique_ptr<Turnier> kopie = turnier_kopie(*t, fehler);
    if (!kopie) {
        meldung_mit_parametern(fehler);
        return;
    }
    const int r = kopie->teams_aendern(paare ? -2 : -1, erster, zweiter);
    if (r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    meldung_mit_parametern(txt::SPIELPLAN_VERAENDERT);
    *t = *kopie;
    dokument_->UpdateAllViews(Aenderung::Spielplan);
    dokument_->SetModifiedFlag(true);
}

std::span<const Befehlseintrag<CTamberView>> CTamberView::befehlstabelle()
{
    using V = CTamberView;
    const auto verzoegerung = [](const V& v, int) {
        return Befehlsstatus{v.get_turnier() != nullptr && static_cast<bool>(dialogregister().zahl_abfragen), false};
    };
    // More than two teams, before result entry begins.
    const auto loeschen = [](const V& v, int) {
        const Turnier* t = v.get_turnier();
        return Befehlsstatus{t && t->AnzTeams > 2 && t->Wird_ausgewertet == 0 &&
                                 static_cast<bool>(dialogregister().TeamAuswahlDlg_ausfuehren),
                             false};
    };
    static const Befehlseintrag<V> tabelle[] = {
        {cmd::SPIELTERMINE_VERSCHIEBEN, verzoegerung, [](V& v, int) { v.dokument_->verzoegerung_eingeben(); }},
        {cmd::TEAMS_LOESCHEN, loeschen, [](V& v, int) { v.teams_loeschen(); }},
        {cmd::SETZLISTE_TEAMDATEN,
         [](const V& v, int) {
             return Befehlsstatus{v.get_turnier() && dialogregister().SetzlisteDlg_ausfuehren, false};
         },
         [](V& v, int) { v.dokument_->setzliste_bearbeiten(); }},
    };
    return tabelle;
}
