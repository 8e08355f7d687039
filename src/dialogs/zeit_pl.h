#pragma once

#include "model/zeit.h"

#include <QDialog>

struct Turnier;

// The time plan and game durations: the start time, for the rounds (all
// together or one by one) the interval between game starts and the real
// playing time, and up to eight breaks. It edits a copy of the time plan.
class ZeitPl : public QDialog {
    Q_OBJECT
public:
    // The tournament gives the rounds of the combo box; it is only read.
    ZeitPl(const Zeit& zeit, const Turnier& turnier, QWidget* eltern = nullptr);

    const Zeit& kopie() const { return zeit_; }
    // The combo entry whose durations the edits show.
    int gezeigter_eintrag() const { return gezeigt_; }

    // OK: the rules in their order; the first that fails shows its message
    // and the dialog stays open.
    void accept() override;

private:
    void oeffnen();
    void dauern_zeigen();
    void pausenregel();
    void dauer_geaendert();
    void runde_gewaehlt(int eintrag);
    int dauern_lesen();

    const Turnier* turnier_;
    Zeit zeit_;
    int eroeffnung_ = 0;    // set while the breaks are filled at opening
    int gezeigt_ = 0;       // the combo entry the duration edits show
    int combo_update_ = 1;  // set while the program itself changes the combo selection
};

// Edits *zeit through the dialog: 1 after OK with the copy written back,
// else 0 and *zeit untouched. The caller recomputes the start times.
int ZeitPl_ausfuehren(Zeit* zeit, const Turnier& turnier, QWidget* eltern = nullptr);
