#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QListWidget;
struct Turnier;

// Chooses one team, exactly two teams, or a team or the organiser as a
// game's referee, from the teams that are no byes. It reads a copy of the
// tournament that it never hands back.
class TeamAuswahlDlg : public QDialog {
    Q_OBJECT
public:
    // vorauswahl: a team index (mode 3 selects it; a team that is not listed
    // counts as none). Copies the tournament; std::bad_alloc when memory is short.
    TeamAuswahlDlg(const Turnier& t, int modus, int vorauswahl, QWidget* eltern = nullptr);
    ~TeamAuswahlDlg() override;

    // The chosen team indexes after OK; -1 for none (and for the organiser).
    int erster() const { return erster_; }
    int zweiter() const { return zweiter_; }

    // OK: mode 1 needs exactly two teams, else its message and the dialog
    // stays open.
    void accept() override;

private:
    std::unique_ptr<Turnier> kopie_;
    int erster_ = -1;
    int zweiter_ = -1;
    int modus_;
    QListWidget* liste_ = nullptr;  // the list of the mode
    std::vector<int> eintraege_;    // the team of each entry
};

// Runs the chooser on a copy of t. *erster holds the preselected team on
// entry. 1 after OK with the chosen teams in *erster and *zweiter; else 0 and
// both -1 (KEIN_SPEICHER shown when memory is short).
int TeamAuswahlDlg_ausfuehren(const Turnier& t, int modus, int* erster, int* zweiter, QWidget* eltern = nullptr);
