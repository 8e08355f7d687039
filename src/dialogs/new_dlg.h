#pragma once

#include "dialogs/new_dlg_regeln.h"

#include <QDialog>

#include <memory>

struct Turnier;

// The new-tournament dialog: name, courts, teams, start time, game duration
// and kind of a fresh tournament, or its teams from a participant list. Its
// OK builds the system and schedule (or the knock-out set-up) on the new
// record. It works on that record itself, not on a copy: a new tournament
// has nothing to keep should the dialog be cancelled, and a copy of 11.7 MB
// was a fourth of what the first File/New waited for.
class NewDlg : public QDialog {
    Q_OBJECT
public:
    // Works on neu; std::bad_alloc when there is none (memory was short).
    NewDlg(std::unique_ptr<Turnier> neu, QWidget* eltern = nullptr);
    ~NewDlg() override;

    const Turnier& turnier() const { return *turnier_; }
    // The record, taken out of the dialog.
    std::unique_ptr<Turnier> turnier_nehmen();
    const NewDlgImport& import() const { return *import_; }

    // OK: the rules in their order; the first that fails shows its message
    // and the dialog stays open.
    void accept() override;

private:
    void oeffnen();
    void importieren();
    void art_waehlen(int modus);
    NewDlgFelder felder_lesen(bool* ersetzt);

    std::unique_ptr<Turnier> turnier_;
    std::unique_ptr<NewDlgImport> import_;
};

// A new tournament through the dialog: after OK the record, with the teams
// named and seeded; nullptr after Cancel or when memory is short (message
// KEIN_SPEICHER).
std::unique_ptr<Turnier> NewDlg_neues_turnier(QWidget* eltern = nullptr);
