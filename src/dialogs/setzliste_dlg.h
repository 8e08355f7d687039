#pragma once

#include "dialogs/setzliste_regeln.h"

#include <QDialog>

#include <memory>
#include <vector>

class QTreeWidget;
struct Turnier;

// The teams in seeding order with their team data, on a copy of the
// tournament: move a team up or down, shuffle the seeds, edit one team. OK
// after a change of the seeding sorts the teams by seed and rebuilds the
// schedule.
class SetzlisteDlg : public QDialog {
    Q_OBJECT
public:
    // Copies the tournament; std::bad_alloc when memory is short.
    SetzlisteDlg(const Turnier& t, QWidget* eltern = nullptr);
    ~SetzlisteDlg() override;

    const Turnier& kopie() const { return *kopie_; }
    // The team of each row, in row order.
    const std::vector<int>& zeilen() const { return zeilen_; }
    bool geaendert() const { return geaendert_; }

    // OK: without a change of the seeding it closes; otherwise after asking
    // it rebuilds the schedule, and a failed rebuild keeps the dialog open.
    void accept() override;

private:
    void fuellen(int auswahl);
    void knoepfe_aktualisieren();
    void verschieben(int richtung);
    void bearbeiten();
    void durchmischen();

    std::unique_ptr<Turnier> kopie_;
    bool fuellt_ = false;  // the dialog itself fills the list
    std::vector<SetzlisteSpalte> spalten_;
    std::vector<int> zeilen_;  // team indexes: a shuffle may move whole records under them
    bool geaendert_ = false;
    bool lief_schon_ = false;  // result entry had begun when the dialog was made
    QTreeWidget* liste_ = nullptr;
};

// Edits the seeding and team data of *t: 1 after OK with the copy written
// back, else 0 (KEIN_SPEICHER shown when memory is short) and *t untouched.
int SetzlisteDlg_ausfuehren(Turnier* t, QWidget* eltern = nullptr);
