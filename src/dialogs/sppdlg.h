#pragma once

#include "dialogs/sppdlg_regeln.h"
#include "model/spielparameter.h"

#include <QDialog>

#include <memory>
#include <vector>

class QTreeWidget;
struct Turnier;

// The scoring of the rounds (set mode, points for a win and a draw, the two
// 2:1 options) and the order of the criteria behind the points, on a copy of
// the tournament. Read-only once the tournament runs: everything is shown,
// nothing can be confirmed.
class sppdlg : public QDialog {
    Q_OBJECT
public:
    // Copies the tournament; std::bad_alloc when memory is short.
    sppdlg(const Turnier& t, QWidget* eltern = nullptr, int nur_lesen = 0);
    ~sppdlg() override;

    const Turnier& kopie() const { return *kopie_; }

    // OK: the set mode, then the points in their order; the first failing
    // rule shows its message and the dialog stays open. Refused while read-only.
    void accept() override;

private:
    void kriterien_fuellen(int auswahl);
    void runden_fuellen();
    void runde_zeigen();
    void rundenzeile(int runde);
    void knoepfe_aktualisieren();
    void verschieben(int richtung);
    void satzmodus_geklickt(Satzmodus modus);
    void alle_runden_geklickt();
    Satzmodus radios_satzmodus();

    std::unique_ptr<Turnier> kopie_;
    std::vector<SppKriterium> kriterien_;
    int alle_runden_ = 0;
    bool kriterien_fuellt_ = false;  // the dialog itself changes list 1321
    bool runden_fuellt_ = false;     // the same for list 1326
    QTreeWidget* kriterien_liste_ = nullptr;
    QTreeWidget* runden_liste_ = nullptr;
    int nur_lesen_ = 0;
};

// Edits the scoring of *t: 1 after OK with the copy written back, else 0
// (KEIN_SPEICHER shown when memory is short) and *t untouched.
int sppdlg_ausfuehren(Turnier* t, int nur_lesen, QWidget* eltern = nullptr);
