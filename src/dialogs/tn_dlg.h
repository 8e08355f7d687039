#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

struct Turnier;

// The names of the tournament and its teams, forty teams to a page with
// "<" and ">" between the pages. It edits a copy of the tournament.
class TNDlg : public QDialog {
    Q_OBJECT
public:
    // Copies the tournament; std::bad_alloc when memory is short.
    TNDlg(const Turnier& t, QWidget* eltern = nullptr);
    ~TNDlg() override;

    const Turnier& kopie() const { return *kopie_; }
    int erster_team() const { return erster_; }
    int letzter_team() const { return letzter_; }

    // OK: the rules in their order; the first that fails shows its message
    // and the dialog stays open.
    void accept() override;

private:
    void seite_zeigen();
    void blaettern(int richtung);
    std::vector<std::string> seite_lesen();

    std::unique_ptr<Turnier> kopie_;
    int erster_ = 0;    // the page's first team
    int letzter_ = -1;  // the page's last team
    bool ersetzt_ = false;  // a typed character became '?'
};

// Edits the names of *t through the dialog: 1 after OK with the copy written
// back, else 0 (KEIN_SPEICHER shown when memory is short) and *t untouched.
int TNDlg_ausfuehren(Turnier* t, QWidget* eltern = nullptr);
