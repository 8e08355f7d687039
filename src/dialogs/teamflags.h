#pragma once

struct Team;
class QHBoxLayout;
class QWidget;

// The three flags of a team's data (present, entry fee paid, deposit returned)
// as check boxes in one row, with the control ids erste_id, erste_id + 1 and
// erste_id + 2 in that order; the team dialog and the doubles dialog share them.
QHBoxLayout* teamflags_zeile(QWidget* dlg, int erste_id);
void teamflags_zeigen(QWidget* dlg, int erste_id, const Team& team);
