#pragma once

#include <QDialog>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TSDlgDaten;
struct Turnier;

// "Turnierparameter": the tournament system from the list of systems offered
// for the team count, the courts, the two halls, the schedule options and
// the pair tournament's own parameters, and the way into the time plan, the
// names and the scoring. Every change rebuilds the schedule of the working
// copy at once, so the statistics describe the schedule that OK keeps.
class TSDlg : public QDialog {
    Q_OBJECT
public:
    // Copies the tournament and fills the system list; std::bad_alloc when
    // memory is short.
    TSDlg(const Turnier& t, QWidget* eltern = nullptr);
    ~TSDlg() override;

    const Turnier& kopie() const;
    TSDlgDaten& daten() { return *daten_; }

    // OK: the fields in their order; the first that fails shows its message
    // and the dialog stays open.
    void accept() override;
    // "Abbrechen", Escape and the close box alike: after a confirmed
    // sub-dialog only when the user agrees to drop the changes.
    void reject() override;

private:
    // What a handler refreshes after it ran.
    enum class Folge { nichts, statistik, beide, immer };

    void aufbauen();
    void oeffnen();
    void liste_fuellen();
    // Selects the chosen system's row, alone, and puts the highlight on it.
    void zeile_markieren();
    void statistik();
    void sichtbarkeit();
    // Shows the controls that display the working copy's state again after
    // a refused change: check boxes, radios, 1109 and the selected row.
    void zuruecksetzen();
    void ergebnis(int rc, Folge folge);
    void zahl_schreiben(int id, int wert);

    void edit_geaendert(int id);
    void geklickt(int id);
    void zeile_geklickt(QTreeWidgetItem* item);
    void verlaengern();
    void unterdialog(int id);

    std::unique_ptr<TSDlgDaten> daten_;
    QTreeWidget* liste_ = nullptr;
    int initialisiert_ = 0;
    int erstes_feld_ = 1;   // 1101 is written once
    int beschaeftigt_ = 1;  // edits ignore their changes while set
    int liste_fuellt_ = 1;  // list notifications are ignored while set
};

// Edits the parameters of *t through the dialog: 1 after OK with the working
// copy written back, else 0 (KEIN_SPEICHER shown when memory is short) and
// *t untouched.
int TSDlg_ausfuehren(Turnier* t, QWidget* eltern = nullptr);
