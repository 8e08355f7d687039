#pragma once

#include "model/team.h"

#include <QDialog>

// One team's name and its three flags (present, entry fee paid, deposit
// returned), on a copy of the team.
class CTeamDlg : public QDialog {
    Q_OBJECT
public:
    CTeamDlg(const Team& team, QWidget* eltern = nullptr);

    const Team& kopie() const { return team_; }

    // OK: the flags go into the copy, then the name must have 1 to 40
    // characters; otherwise its message and the dialog stays open.
    void accept() override;

private:
    Team team_;
};

// Edits *team through the dialog: 1 after OK with the copy written back,
// else 0 and *team untouched.
int CTeamDlg_ausfuehren(Team* team, QWidget* eltern = nullptr);
