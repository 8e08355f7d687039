#pragma once

#include "model/druckparameter.h"

#include <QDialog>

#include <memory>

struct Turnier;

// "Einstellungen Ausdruck": how printouts look (fonts and lines of the
// schedule, the score sheets and their form, the pages of the tournament-mode
// chart, the columns of the tables, sizes, and the data of the receipts). It
// edits the layout half of a copy of the print settings.
class kq_layout_dlg : public QDialog {
    Q_OBJECT
public:
    kq_layout_dlg(const Druckparameter& dp, std::unique_ptr<Turnier> turnier, QWidget* eltern = nullptr);
    ~kq_layout_dlg() override;

    const Druckparameter& kopie() const { return dp_; }

    // OK: stores the controls; chart page counts outside 1..4 are stored
    // too but refused with their message, and the receipt data is stored
    // only when both pass.
    void accept() override;

private:
    void formtyp_freigeben();
    void formtyp_gewaehlt(int index);

    Druckparameter dp_;
    std::unique_ptr<Turnier> turnier_;
    int formtyp_fuellen_ = 0;  // set while the form-type combo box is filled
};

// Edits *dp on copies of it and of the tournament: 1 after OK with the whole
// settings written back, else 0. 41523 when memory for the copies is short.
int kq_layout_dlg_ausfuehren(const Turnier* t, Druckparameter* dp, QWidget* eltern = nullptr);
