#pragma once

#include <QDialog>

// The general help page: the menus and what to mind before a tournament.
class HilfeAllgDlg : public QDialog {
    Q_OBJECT
public:
    explicit HilfeAllgDlg(QWidget* eltern = nullptr);
};

// Shows the page modally.
void HilfeAllgDlg_zeigen(QWidget* eltern = nullptr);
