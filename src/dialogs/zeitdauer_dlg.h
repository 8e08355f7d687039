#pragma once

#include "dialogs/zeitdauer_dlg_regeln.h"

#include <QDialog>

// The countdown's duration, the event it ends with and the start signal.
class CZeitdauerDlg : public QDialog {
    Q_OBJECT
public:
    CZeitdauerDlg(const Zeitdauer& z, QWidget* eltern = nullptr);

    const Zeitdauer& kopie() const { return zeitdauer_; }
    // OK: message 13 or 14 keeps the dialog open.
    void accept() override;

private:
    Zeitdauer zeitdauer_;
};

// Edits *z: 1 after OK with the copy written back, else 0. The dialog is
// application-modal, so no window can close under it.
int CZeitdauerDlg_ausfuehren(Zeitdauer* z, QWidget* eltern = nullptr);
