#pragma once

#include <functional>

class QWidget;
struct Nachricht;
struct Turnier;
struct Zeit;
struct Druckparameter;
struct HtmlExportOptionen;

// The dialogs the commands open, one entry per run function; the program
// fills every entry. A command whose entry is empty is disabled. Tests put
// scripted stand-ins in place of entries, or leave one empty.
struct Dialogregister {
    // 1 after OK with the record written back, else 0.
    std::function<int(Turnier* t, QWidget* eltern)> TNDlg_ausfuehren;
    std::function<int(Zeit* zeit, const Turnier& t, QWidget* eltern)> ZeitPl_ausfuehren;
    // nur_lesen: everything shown, nothing can be confirmed.
    std::function<int(Turnier* t, int nur_lesen, QWidget* eltern)> sppdlg_ausfuehren;
    std::function<int(Turnier* t, QWidget* eltern)> SetzlisteDlg_ausfuehren;
    // spiel: the index of a knock-out game.
    std::function<int(Turnier* t, int spiel, QWidget* eltern)> spielinfo_dlg_ausfuehren;
    // *erster holds the preselected team on entry; the results are team indexes.
    std::function<int(const Turnier& t, int modus, int* erster, int* zweiter, QWidget* eltern)>
        TeamAuswahlDlg_ausfuehren;
    // 1 with a value within minimum..maximum in *wert, else 0.
    std::function<int(const Nachricht& prompt, int anfangswert, int minimum, int maximum, int* wert)> zahl_abfragen;
    std::function<void(QWidget* eltern)> HilfeAllgDlg;
    std::function<void(QWidget* eltern)> TSHlpDlg;
    // Shows a tree for reading (t may be null); always 0.
    std::function<int(const Turnier* t, int modus, QWidget* eltern)> TreeDlg_ausfuehren;
    // The result of one game: 1 after OK with the record written back, else 0.
    std::function<int(Turnier* t, int runde, int termin, int feld, int ko_index, QWidget* eltern)> spedlg_ausfuehren;
    // The tournament parameters: 1 after OK with the record written back.
    std::function<int(Turnier* t, QWidget* eltern)> TSDlg_ausfuehren;
    // The print layout and the print selection: 1 after OK with *dp written
    // back, else 0 and *dp untouched; the HTML export's options likewise.
    std::function<int(const Turnier* t, Druckparameter* dp, QWidget* eltern)> kq_layout_dlg_ausfuehren;
    std::function<int(const Turnier* t, Druckparameter* dp, QWidget* eltern)> kq_print_dlg_ausfuehren;
    std::function<int(const Turnier& t, HtmlExportOptionen* optionen, QWidget* eltern)> htmlex_dlg_ausfuehren;
    // Edits the program's font settings; 1 after OK.
    std::function<int(QWidget* eltern)> CKqFontDlg_ausfuehren;
};

// The program's registry.
Dialogregister& dialogregister();

// Keeps the registry as it was and puts it back when the scope ends, so a
// test can change entries freely.
class DialogregisterScope {
public:
    DialogregisterScope() : vorher_(dialogregister()) {}
    ~DialogregisterScope() { dialogregister() = vorher_; }
    DialogregisterScope(const DialogregisterScope&) = delete;
    DialogregisterScope& operator=(const DialogregisterScope&) = delete;

private:
    Dialogregister vorher_;
};
