#include "qtbasis/dlg_hilfen.h"

#include "model/fixtext.h"
#include "qtbasis/dlg_werte.h"
#include "qtbasis/qt_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// The text of any control that has one.
QString control_text(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return w->windowTitle();
}

void control_text_setzen(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // An edit without the focus shows no selection on the desktop: Qt
        // would paint it until the edit had the focus once, and a dialog
        // would open with every field marked. Focusing it selects all.
        if (e->hasFocus())
            e->selectAll();
        else
            e->home(false);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            c->setEditText(text);
            c->lineEdit()->selectAll();
        }
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
        p->selectAll();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else {
        w->setWindowTitle(text);
    }
    w->update();
}

// The first n characters of a control's text, as Windows-1252 bytes.
std::string text_lesen(QWidget* w, std::size_t n, bool* ersetzt)
{
    return zu_cp1252(control_text(w).left(static_cast<qsizetype>(n)), ersetzt);
}

// The rectangle of a control in the client coordinates of the window.
QRect rechteck_im_fenster(QWidget* fenster, QWidget* ctrl)
{
    return QRect(ctrl->mapTo(fenster, QPoint(0, 0)), ctrl->size());
}

QWidget* ctrl_mit_id(QWidget* fenster, int id) { return id > 0 ? dlg_item(fenster, id) : nullptr; }

} // namespace

QString dlg_objektname(int id) { return QStringLiteral("id_%1").arg(id); }

QWidget* dlg_item(QWidget* fenster, int id)
{
    if (!fenster) return nullptr;
    return fenster->findChild<QWidget*>(dlg_objektname(id));
}

void dlg_groesse_setzen(QWidget* dlg, int breite, int hoehe)
{
    if (!dlg) return;
    const QFontMetrics fm(dlg->font());
    const QString abc = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int x = (fm.horizontalAdvance(abc) / 26 + 1) / 2;
    const int y = fm.height();
    dlg->resize(breite * x / 4, hoehe * y / 8);
}

void dlg_set_check(QWidget* fenster, int id, int zustand)
{
    if (auto* b = qobject_cast<QAbstractButton*>(dlg_item(fenster, id))) b->setChecked(zustand != 0);
}

int dlg_get_check(QWidget* fenster, int id)
{
    auto* b = qobject_cast<QAbstractButton*>(dlg_item(fenster, id));
    return b && b->isChecked() ? 1 : 0;
}

void dlg_set_text(QWidget* fenster, int id, std::string_view text)
{
    if (QWidget* w = dlg_item(fenster, id)) control_text_setzen(w, aus_cp1252(text));
}

void dlg_set_int(QWidget* fenster, int id, int wert) { dlg_set_text(fenster, id, dlg_int_text(wert)); }

void dlg_set_time(QWidget* fenster, int stunden_id, int minuten_id, int minuten_des_tages)
{
    std::string h, m;
    dlg_zeit_texte(minuten_des_tages, h, m);
    dlg_set_text(fenster, stunden_id, h);
    dlg_set_text(fenster, minuten_id, m);
}

int dlg_get_int(QWidget* fenster, int id)
{
    QWidget* w = dlg_item(fenster, id);
    if (!w) return -1;
    return dlg_text_zu_int(text_lesen(w, DLG_ZAHL_ZEICHEN, nullptr));
}

void dlg_get_text(QWidget* fenster, int id, char* buf, bool* ersetzt)
{
    if (ersetzt) *ersetzt = false;
    if (!buf) return;
    text_kopieren(buf, DLG_TEXT_ZEICHEN + 1, dlg_get_text(fenster, id, ersetzt));
}

std::string dlg_get_text(QWidget* fenster, int id, bool* ersetzt)
{
    if (ersetzt) *ersetzt = false;
    QWidget* w = dlg_item(fenster, id);
    if (!w) return {};
    std::string s = text_lesen(w, DLG_TEXT_ZEICHEN, ersetzt);
    // A character beyond the basic plane counts twice in Qt but once here.
    if (s.size() > DLG_TEXT_ZEICHEN) s.resize(DLG_TEXT_ZEICHEN);
    return s;
}

int dlg_get_time(QWidget* fenster, int stunden_id, int minuten_id)
{
    return dlg_texte_zu_zeit(dlg_get_text(fenster, stunden_id), dlg_get_text(fenster, minuten_id));
}

void dlg_set_focus(QWidget* fenster, int id, int flag)
{
    if (!flag) return;
    QWidget* w = dlg_item(fenster, id);
    if (!w) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    w->setFocus(Qt::OtherFocusReason);
}

void dlg_enable(QWidget* fenster, int id, int flag)
{
    if (QWidget* w = dlg_item(fenster, id)) w->setEnabled(flag != 0);
}

void dlg_show(QWidget* fenster, int id, int flag)
{
    if (QWidget* w = dlg_item(fenster, id)) w->setVisible(flag != 0);
}

void dlg_set_double(QWidget* fenster, int id, double wert, int nachkommastellen)
{
    dlg_set_text(fenster, id, dlg_double_text(wert, nachkommastellen));
}

double dlg_get_double(QWidget* fenster, int id)
{
    QWidget* w = dlg_item(fenster, id);
    if (!w) return -1.0;
    return dlg_text_zu_double(text_lesen(w, DLG_ZAHL_ZEICHEN, nullptr));
}

QRect dlg_get_ctrl_rect(QWidget* fenster, int id)
{
    QWidget* w = ctrl_mit_id(fenster, id);
    if (!w) return QRect(0, 0, 0, 0);
    return rechteck_im_fenster(fenster, w);
}

void dlg_move_ctrl(QWidget* fenster, int id, int dx, int dy)
{
    if (QWidget* w = ctrl_mit_id(fenster, id)) {
        w->move(w->pos() + QPoint(dx, dy));
        w->update();
    }
}

void dlg_add_ctrl_width(QWidget* fenster, int id, int dx)
{
    if (QWidget* w = ctrl_mit_id(fenster, id)) {
        w->resize(std::max(0, w->width() + dx), w->height());
        w->update();
    }
}

void dlg_add_ctrl_height(QWidget* fenster, int id, int dy)
{
    if (QWidget* w = ctrl_mit_id(fenster, id)) {
        w->resize(w->width(), std::max(0, w->height() + dy));
        w->update();
    }
}

// Right and bottom edges are exclusive, as the rectangles of the helpers give them.
void dlg_set_ctrl_right(QWidget* fenster, int id, int x)
{
    if (QWidget* w = ctrl_mit_id(fenster, id)) {
        const QRect r = rechteck_im_fenster(fenster, w);
        w->resize(std::max(0, x - r.left()), w->height());
        w->update();
    }
}

void dlg_set_ctrl_bottom(QWidget* fenster, int id, int y)
{
    if (QWidget* w = ctrl_mit_id(fenster, id)) {
        const QRect r = rechteck_im_fenster(fenster, w);
        w->resize(w->width(), std::max(0, y - r.top()));
        w->update();
    }
}

void list_reset(QTreeWidget* liste)
{
    if (!liste) return;
    liste->clear();
    liste->setColumnCount(0);
}

void list_select_item(QTreeWidget* liste, int index, int flag)
{
    if (!liste) return;
    QTreeWidgetItem* item = index >= 0 ? liste->topLevelItem(index) : nullptr;
    if (flag) {
        for (QTreeWidgetItem* s : liste->selectedItems()) s->setSelected(false);
        if (item) {
            item->setSelected(true);
            liste->scrollToItem(item);
        }
    } else if (item) {
        item->setSelected(false);
    }
}

int list_get_selected(QTreeWidget* liste)
{
    if (!liste) return -1;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected()) return i;
    return -1;
}

void combo_select_text(QComboBox* combo, std::string_view text)
{
    if (!combo || combo->count() == 0) return;
    int index = -1;
    if (!text.empty()) index = combo->findText(aus_cp1252(text), Qt::MatchFixedString);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

std::string combo_get_text(QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0) return {};
    return zu_cp1252(combo->itemText(combo->currentIndex()));
}

int dlg_combo_get_sel(QWidget* fenster, int id)
{
    auto* c = qobject_cast<QComboBox*>(dlg_item(fenster, id));
    return c ? c->currentIndex() : -1;
}

void dlg_combo_set_sel(QWidget* fenster, int id, int index)
{
    if (auto* c = qobject_cast<QComboBox*>(dlg_item(fenster, id))) c->setCurrentIndex(index);
}

void dlg_combo_add(QWidget* fenster, int id, std::string_view text)
{
    if (auto* c = qobject_cast<QComboBox*>(dlg_item(fenster, id))) c->addItem(aus_cp1252(text));
}

void dlg_combo_clear(QWidget* fenster, int id)
{
    if (auto* c = qobject_cast<QComboBox*>(dlg_item(fenster, id))) c->clear();
}

QDialogButtonBox* dlg_ok_abbrechen_knoepfe(QDialog* dlg)
{
    auto* knoepfe = new QDialogButtonBox(dlg);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(dlg_objektname(1));
    ok->setDefault(true);
    QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(dlg_objektname(2));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return knoepfe;
}

QLabel* dlg_beschriftung(QWidget* eltern, int id, const char* utf8)
{
    auto* l = new QLabel(QString::fromUtf8(utf8), eltern);
    if (id > 0) l->setObjectName(dlg_objektname(id));
    return l;
}

QPushButton* dlg_knopf(QWidget* eltern, int id, const char* utf8)
{
    auto* k = new QPushButton(QString::fromUtf8(utf8), eltern);
    k->setObjectName(dlg_objektname(id));
    k->setAutoDefault(false);
    return k;
}
