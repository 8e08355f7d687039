#pragma once

#include "model/druckparameter.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"

#include <QDialog>

#include <memory>
#include <new>

// The run function of the two print dialogs: the dialog D gets a heap copy
// of the tournament and a copy of the settings (D(const Druckparameter&,
// std::unique_ptr<Turnier>, QWidget*)); on OK its copy of the settings is
// written back and the result is 1, else 0. A shortage of memory shows its
// message and changes nothing.
template <class D>
int druckdialog_ausfuehren(const Turnier* t, Druckparameter* dp, QWidget* eltern)
{
    if (!t || !dp) return 0;
    int fehler = KEIN_FEHLER;
    std::unique_ptr<Turnier> kopie = turnier_kopie(*t, fehler);
    if (!kopie) {
        meldung_mit_parametern(fehler);
        return 0;
    }
    std::unique_ptr<D> dlg;
    try {
        dlg = std::make_unique<D>(*dp, std::move(kopie), eltern);
    } catch (const std::bad_alloc&) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return 0;
    }
    if (dlg->exec() != QDialog::Accepted) return 0;
    *dp = dlg->kopie();
    return 1;
}
