#pragma once

#include "model/team.h"

#include <QDialog>

// The data of a pair team (seed shown only, ranking points, both players and
// the three flags), kept as the team's participant line, on a copy of the team.
class doppel_dlg : public QDialog {
    Q_OBJECT
public:
    doppel_dlg(const Team& team, QWidget* eltern = nullptr);

    const Team& kopie() const { return team_; }

    // OK: the pair goes into the copy's line and name; a line too long for
    // the team shows its message and the dialog stays open.
    void accept() override;

private:
    Team team_;
    int setznummer_ = -1;  // of the line as parsed at opening
};

// Edits the pair team *team: 1 after OK with the copy written back, else 0
// and *team untouched.
int doppel_dlg_ausfuehren(Team* team, QWidget* eltern = nullptr);
