#pragma once

#include <QDialog>

// The static help page of the tournament-parameter dialog, shown where no
// tournament is at hand for the help tree.
class TSHlpDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSHlpDlg(QWidget* eltern = nullptr);
};

// Shows the page modally.
void TSHlpDlg_zeigen(QWidget* eltern = nullptr);
