#pragma once

#include <QDialog>

#include <memory>

class QTreeWidget;
class TreeDlgInhalt;
struct Turnier;

// Shows a tree for reading: the help of the parameter dialog (mode 1) or of
// printing (mode 3), or the rounds and levels of a tournament's system
// (mode 2); any other mode shows an empty tree. Only "OK" leaves it.
class TreeDlg : public QDialog {
    Q_OBJECT
public:
    // The tournament is copied (a fresh one when there is none);
    // std::bad_alloc when memory is short.
    TreeDlg(const Turnier* t, int modus, QWidget* eltern = nullptr);
    ~TreeDlg() override;

    const TreeDlgInhalt& inhalt() const { return *inhalt_; }

private:
    std::unique_ptr<Turnier> kopie_;
    int modus_;
    std::unique_ptr<TreeDlgInhalt> inhalt_;
};

// Shows the tree modally; nothing is handed back, so the result is always 0.
// KEIN_SPEICHER is shown when memory is short.
int TreeDlg_ausfuehren(const Turnier* t, int modus, QWidget* eltern = nullptr);
