#pragma once

#include "dialogs/kq_print_dlg_regeln.h"
#include "model/druckparameter.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
struct Turnier;

// The print selection "Drucken": what a print job holds, per round (up to
// twelve rows) and independent of the rounds. It edits a copy of the print
// settings; the layout button edits their layout half in the layout dialog.
class kq_print_dlg : public QDialog {
    Q_OBJECT
public:
    // The tournament copy is the dialog's own; it is only read, and the
    // layout button writes its layout half into it.
    kq_print_dlg(const Druckparameter& dp, std::unique_ptr<Turnier> turnier, QWidget* eltern = nullptr);
    ~kq_print_dlg() override;

    const Druckparameter& kopie() const { return dp_; }
    const Turnier& turnier() const { return *turnier_; }
    // Columns and rows per column of the round rows.
    int spalten() const { return spalten_; }
    int zeilen_pro_spalte() const { return zeilen_pro_spalte_; }

    // OK: reads the controls; refuses with 41488 or a receipt check's
    // message and stays open.
    void accept() override;

    // The controls of a round row, checks in the order Gruppeneinteilung,
    // Spielplan, Ergebnisliste, Ergebnismatrix, Tabellen, Spielberichtsbögen,
    // Zeitpläne für.
    struct DruckZeile {
        std::array<int, 7> checks{};
        int combo_id = 0;
        QComboBox* combo = nullptr;
    };

private:
    void zeigen();
    void freigeben();
    void zeile_freigeben(int z);
    void zeile_lesen(int z);
    void unabhaengige_lesen();
    void combo_fuellen(QComboBox* c, int team);
    int combo_lesen(QComboBox* c) const;
    void voreinstellung(int knopf);
    void layout_bearbeiten();

    Druckparameter dp_;
    std::array<DruckZeile, 12> zeilen_{};
    int spalten_ = 1;
    int zeilen_pro_spalte_ = 6;
    std::unique_ptr<Turnier> turnier_;
    std::vector<TeamEintrag> teams_;
};

// Edits *dp on copies of it and of the tournament: 1 after OK with the
// settings written back, else 0. 41523 when memory for the copies is short.
int kq_print_dlg_ausfuehren(const Turnier* t, Druckparameter* dp, QWidget* eltern = nullptr);
