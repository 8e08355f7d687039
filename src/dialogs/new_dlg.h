#pragma once

#include "dialogs/new_dlg_regeln.h"

#include <QDialog>

#include <memory>

struct Turnier;

// The new-tournament dialog: name, courts, teams, start time, game duration
// and kind of a fresh tournament, or its teams from a participant list. Its
// OK builds the system and schedule (or the knock-out set-up) on its copy.
class NewDlg : public QDialog {
    Q_OBJECT
public:
    // Copies the tournament; std::bad_alloc when memory is short.
    NewDlg(const Turnier& t, QWidget* eltern = nullptr);
    ~NewDlg() override;

    const Turnier& kopie() const { return *kopie_; }
    const NewDlgImport& import() const { return *import_; }

    // OK: the rules in their order; the first that fails shows its message
    // and the dialog stays open.
    void accept() override;

private:
    void oeffnen();
    void importieren();
    void art_waehlen(int modus);
    NewDlgFelder felder_lesen(bool* ersetzt);

    std::unique_ptr<Turnier> kopie_;
    std::unique_ptr<NewDlgImport> import_;
};

// Creates the tournament in t (in/out) through the dialog. 1 after OK, with
// the copy written back and the teams named and seeded; 0 after Cancel or
// when memory is short (KEIN_SPEICHER), t untouched.
int NewDlg_ausfuehren(Turnier* t, QWidget* eltern = nullptr);
