#pragma once

#include "model/text_ids.h"
#include "model/texte.h"

#include <QDialog>
#include <QRect>
#include <QString>

#include <memory>
#include <new>
#include <string>
#include <utility>

class QComboBox;
class QTreeWidget;
class QWidget;

// The control helpers every dialog and window uses: a control is the child
// of the window whose objectName is "id_<control id>", looked up anew on each
// call. A null window or a missing control does nothing, or gives the
// "missing" value named below. Texts are Windows-1252 bytes; the conversion
// to and from Qt happens here.

QString dlg_objektname(int id);

class QDialogButtonBox;
// The OK (control 1, default) and "Abbrechen" (control 2) buttons every dialog
// ends with, wired to the dialog's accept and reject.
QDialogButtonBox* dlg_ok_abbrechen_knoepfe(QDialog* dlg);
class QPushButton;
// A push button of control id with a UTF-8 caption that never becomes the
// default on focus, so Enter keeps meaning OK.
QPushButton* dlg_knopf(QWidget* eltern, int id, const char* utf8);
class QLabel;
// A label with a UTF-8 text, named as control id (unnamed for an id of 0 or less).
QLabel* dlg_beschriftung(QWidget* eltern, int id, const char* utf8);
// The widget, named as control id.
template <class W>
W* dlg_mit_id(W* w, int id)
{
    w->setObjectName(dlg_objektname(id));
    return w;
}
QWidget* dlg_item(QWidget* fenster, int id);
// Resizes a dialog to its template's size in dialog units (a quarter of the
// average character width across, an eighth of the line height down).
void dlg_groesse_setzen(QWidget* dlg, int breite, int hoehe);

void dlg_set_check(QWidget* fenster, int id, int zustand);
int dlg_get_check(QWidget* fenster, int id);  // 0 when missing

// Sets the text and selects all of it (an edit without the focus shows its
// start instead, the selection coming with the focus); labels, buttons and
// group boxes take it as their caption.
void dlg_set_text(QWidget* fenster, int id, std::string_view text);
// "%d"; a negative value empties the control.
void dlg_set_int(QWidget* fenster, int id, int wert);
// Hours ((value / 60) mod 24) and minutes into two edits, "0" in front below
// 10; a negative value empties both.
void dlg_set_time(QWidget* fenster, int stunden_id, int minuten_id, int minuten_des_tages);
// The first 255 characters read like atoi; -1 when missing.
int dlg_get_int(QWidget* fenster, int id);
// At most 1023 characters into buf, which holds 1024 bytes; empty when
// missing. A character that Windows-1252 cannot hold becomes '?' and sets
// *ersetzt.
void dlg_get_text(QWidget* fenster, int id, char* buf, bool* ersetzt = nullptr);
std::string dlg_get_text(QWidget* fenster, int id, bool* ersetzt = nullptr);
// -1 for an empty edit or hours outside 0..23 or minutes outside 0..59.
int dlg_get_time(QWidget* fenster, int stunden_id, int minuten_id);
// With the flag: selects the whole text and gives the control the focus.
void dlg_set_focus(QWidget* fenster, int id, int flag);
void dlg_enable(QWidget* fenster, int id, int flag);
void dlg_show(QWidget* fenster, int id, int flag);
void dlg_set_double(QWidget* fenster, int id, double wert, int nachkommastellen);
double dlg_get_double(QWidget* fenster, int id);  // -1 when missing

// The control's rectangle in the window's client coordinates; empty when
// missing or for an id of 0 or less.
QRect dlg_get_ctrl_rect(QWidget* fenster, int id);
void dlg_move_ctrl(QWidget* fenster, int id, int dx, int dy);
void dlg_add_ctrl_width(QWidget* fenster, int id, int dx);
void dlg_add_ctrl_height(QWidget* fenster, int id, int dy);
void dlg_set_ctrl_right(QWidget* fenster, int id, int x);
void dlg_set_ctrl_bottom(QWidget* fenster, int id, int y);

// List controls (report lists: a QTreeWidget with columns).
void list_reset(QTreeWidget* liste);
void list_select_item(QTreeWidget* liste, int index, int flag);
int list_get_selected(QTreeWidget* liste);  // -1 when none or null

// Combo boxes.
void combo_select_text(QComboBox* combo, std::string_view text);
std::string combo_get_text(QComboBox* combo);
int dlg_combo_get_sel(QWidget* fenster, int id);  // -1 when missing
void dlg_combo_set_sel(QWidget* fenster, int id, int index);
void dlg_combo_add(QWidget* fenster, int id, std::string_view text);
void dlg_combo_clear(QWidget* fenster, int id);

// The run function of an editing dialog: the dialog D is made on the heap
// from the caller's record (D(const R&, QWidget*, args...)), runs modally,
// and only on OK its copy (D::kopie()) is written back over the record.
// A shortage of memory shows KEIN_SPEICHER and changes nothing. 1 after OK, else 0.
template <class D, class R, class... A>
int dlg_ausfuehren(R& datensatz, QWidget* eltern, A&&... argumente)
{
    std::unique_ptr<D> dlg;
    try {
        dlg = std::make_unique<D>(datensatz, eltern, std::forward<A>(argumente)...);
    } catch (const std::bad_alloc&) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return 0;
    }
    if (dlg->exec() != QDialog::Accepted) return 0;
    datensatz = dlg->kopie();
    return 1;
}
