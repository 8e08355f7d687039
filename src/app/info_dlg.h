#pragma once

#include <QDialog>

// The about box: the program's icon, "Quarnel Version <version>" in control
// 1100 and OK. Caption "Info über Quarnel".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* eltern = nullptr);
};
