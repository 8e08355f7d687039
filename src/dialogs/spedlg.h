#pragma once

#include "model/rueint.h"

#include <QDialog>

#include <memory>

struct Turnier;

// The result of one game: the set scores of the cell at (round, slot,
// court), entered on a copy of the whole tournament that replaces the
// caller's only on OK.
class spedlg : public QDialog {
    Q_OBJECT
public:
    // ko_index counts only in a double-out.
    spedlg(QWidget* eltern, const Turnier& t, int runde, int termin, int feld, int ko_index);
    ~spedlg() override;

    // The copy as the dialog left it.
    const Turnier& turnier() const { return *turnier_; }

    void accept() override;

private:
    void OnInitDialog();

    std::unique_ptr<Turnier> turnier_;
    int termin_;
    int feld_;
    int runde_;
    RuEint spiel_;
    int ko_ = 0;
    int ko_index_ = -1;
    int zeilen_ = 0;
};

// Runs the dialog modally: 1 after OK with the copy written over *t, else 0
// with *t untouched (41523 when the copy cannot be made).
int spedlg_ausfuehren(Turnier* t, int runde, int termin, int feld, int ko_index, QWidget* eltern);
