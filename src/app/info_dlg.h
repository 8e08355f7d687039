#pragma once

#include <QDialog>

#include <string>

// The about box: the program's icon, "Quarnel Version <version>" in control
// 1100 and OK. Caption "Info über Quarnel".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* eltern = nullptr);
};

// The program's version text, "4.0.4.20".
std::string programm_versionstext();
