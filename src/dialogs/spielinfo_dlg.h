#pragma once

#include <QDialog>

#include <memory>

struct Turnier;

// The planning data of one knock-out game: a fixed start time and the range
// of courts it may be placed on, on a copy of the tournament.
class spielinfo_dlg : public QDialog {
    Q_OBJECT
public:
    // Copies the tournament; std::bad_alloc when memory is short. The game
    // index must name a game of the copy (Turnier::get_spielinfo).
    spielinfo_dlg(const Turnier& t, QWidget* eltern, int spiel);
    ~spielinfo_dlg() override;

    const Turnier& kopie() const { return *kopie_; }

    // OK: the time of a fixed game, then the two court rules; a failing rule
    // shows its message and the dialog stays open.
    void accept() override;

private:
    void termin_geklickt();

    std::unique_ptr<Turnier> kopie_;
    int spiel_;
};

// Edits the knock-out game `spiel` of *t: 1 after OK with the copy written
// back, else 0 and *t untouched (also when the game does not exist).
int spielinfo_dlg_ausfuehren(Turnier* t, int spiel, QWidget* eltern = nullptr);
