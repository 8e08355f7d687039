#pragma once

#include "model/bewertungsparameter.h"

#include <QDialog>

#include <filesystem>

// "Spielplanbewertungsparameter": the schedule-rating weights that have a
// control, on sliders and two check boxes, on a copy of the weights.
// Weights without a control keep their values.
class bewertungsparameter_dlg : public QDialog {
    Q_OBJECT
public:
    // ordner: where "Als Grundeinstellung sichern" writes "kq_par.txt" (the
    // user's configuration folder).
    bewertungsparameter_dlg(const Bewertungsparameter& bp, QWidget* eltern, std::filesystem::path ordner);

    const Bewertungsparameter& kopie() const { return bp_; }
    void accept() override;

private:
    void zeigen(const Bewertungsparameter& bp);
    void uebernehmen();
    void als_grundeinstellung();

    Bewertungsparameter bp_;
    std::filesystem::path ordner_;
};

// 1 after OK with the copy written to *bp, else 0 and *bp untouched (also
// after "Als Grundeinstellung sichern", which only writes the file).
int bewertungsparameter_dlg_ausfuehren(Bewertungsparameter* bp, const std::filesystem::path& ordner,
                                       QWidget* eltern = nullptr);
