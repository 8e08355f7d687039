#include "../dialogs/ui_test_hilfen.h"
#include "model/text_ids.h"
#include "model/zeit.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

// A window with one control of each kind the helpers know, by control id.
struct Testfenster {
    QDialog w;
    QLineEdit* edit(int id)
    {
        auto* e = new QLineEdit(&w);
        e->setObjectName(dlg_objektname(id));
        return e;
    }
    Testfenster()
    {
        for (int id : {10, 11, 12, 13}) edit(id);
        auto* c = new QCheckBox(QStringLiteral("Anwesend"), &w);
        c->setObjectName(dlg_objektname(20));
        auto* combo = new QComboBox(&w);
        combo->setObjectName(dlg_objektname(30));
        auto* liste = new QTreeWidget(&w);
        liste->setObjectName(dlg_objektname(40));
        liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    QComboBox* combo() { return w.findChild<QComboBox*>(dlg_objektname(30)); }
    QTreeWidget* liste() { return w.findChild<QTreeWidget*>(dlg_objektname(40)); }
};

} // namespace

TEST(DlgHilfen, ZahlenUndZeitenWieDieSteuerelementeSieZeigen)
{
    Testfenster f;
    QWidget* w = &f.w;

    dlg_set_int(w, 10, -1);
    EXPECT_EQ(dlg_get_text(w, 10), "");
    EXPECT_EQ(dlg_get_int(w, 10), 0);  // empty reads as 0, not as "missing"
    dlg_set_int(w, 10, 42);
    EXPECT_EQ(dlg_get_text(w, 10), "42");
    dlg_set_text(w, 10, "12abc");
    EXPECT_EQ(dlg_get_int(w, 10), 12);

    struct Zeit {
        int wert;
        const char* h;
        const char* m;
    };
    for (const Zeit& z : {Zeit{605, "10", "05"}, Zeit{1500, "01", "00"}, Zeit{-1, "", ""}, Zeit{0, "00", "00"}}) {
        SCOPED_TRACE(z.wert);
        dlg_set_time(w, 11, 12, z.wert);
        EXPECT_EQ(dlg_get_text(w, 11), z.h);
        EXPECT_EQ(dlg_get_text(w, 12), z.m);
    }

    struct Lesen {
        const char* h;
        const char* m;
        int wert;
    };
    for (const Lesen& l : {Lesen{"24", "00", -1}, Lesen{"7", "5", 425}, Lesen{"7", "", -1}, Lesen{"", "5", -1},
                           Lesen{"23", "60", -1}, Lesen{"-1", "0", -1}, Lesen{"23", "59", 1439}}) {
        SCOPED_TRACE(std::string(l.h) + ":" + l.m);
        dlg_set_text(w, 11, l.h);
        dlg_set_text(w, 12, l.m);
        EXPECT_EQ(dlg_get_time(w, 11, 12), l.wert);
    }

    dlg_set_double(w, 13, 2.5, 2);
    EXPECT_EQ(dlg_get_text(w, 13), "2.50");
    dlg_set_double(w, 13, 2.5, 9);
    EXPECT_EQ(dlg_get_text(w, 13), "2.5000000");
    EXPECT_DOUBLE_EQ(dlg_get_double(w, 13), 2.5);
}

TEST(DlgHilfen, TexteWerdenAufTausendDreiundzwanzigZeichenGekuerztUndKonvertiert)
{
    Testfenster f;
    QWidget* w = &f.w;
    dlg_set_text(w, 10, std::string(1500, 'a'));
    char puffer[1024];
    std::memset(puffer, 'x', sizeof puffer);
    dlg_get_text(w, 10, puffer);
    EXPECT_EQ(std::string(puffer), std::string(1023, 'a'));

    dlg_set_text(w, 10, "Gr\xF6\xDF" "e \x80");  // Windows-1252
    EXPECT_EQ(f.w.findChild<QLineEdit*>(dlg_objektname(10))->text(), QString::fromUtf8("Größe €"));
    bool ersetzt = true;
    EXPECT_EQ(dlg_get_text(w, 10, &ersetzt), "Gr\xF6\xDF" "e \x80");
    EXPECT_FALSE(ersetzt);
    f.w.findChild<QLineEdit*>(dlg_objektname(10))->setText(QString::fromUtf8("Łódź"));
    EXPECT_EQ(dlg_get_text(w, 10, &ersetzt), "?\xF3" "d?");
    EXPECT_TRUE(ersetzt);
}

TEST(DlgHilfen, FehlendeSteuerelementeGebenIhrenErsatzwert)
{
    Testfenster f;
    for (QWidget* w : {static_cast<QWidget*>(&f.w), static_cast<QWidget*>(nullptr)}) {
        EXPECT_EQ(dlg_get_int(w, 99), -1);
        EXPECT_EQ(dlg_get_check(w, 99), 0);
        EXPECT_EQ(dlg_get_text(w, 99), "");
        EXPECT_EQ(dlg_get_double(w, 99), -1.0);
        EXPECT_EQ(dlg_combo_get_sel(w, 99), -1);
        EXPECT_EQ(dlg_get_ctrl_rect(w, 99), QRect(0, 0, 0, 0));
        dlg_set_text(w, 99, "x");  // nothing happens
        dlg_enable(w, 99, 0);
        dlg_move_ctrl(w, 99, 5, 5);
    }
    EXPECT_EQ(dlg_get_ctrl_rect(&f.w, 0), QRect(0, 0, 0, 0));
    EXPECT_EQ(list_get_selected(nullptr), -1);
    EXPECT_EQ(combo_get_text(nullptr), "");
}

TEST(DlgHilfen, KnoepfeListenUndKombinationsfelder)
{
    Testfenster f;
    QWidget* w = &f.w;
    dlg_set_check(w, 20, 1);
    EXPECT_EQ(dlg_get_check(w, 20), 1);
    dlg_set_check(w, 20, 0);
    EXPECT_EQ(dlg_get_check(w, 20), 0);

    for (const char* t : {"Eins", "Zwei", "Drei"}) dlg_combo_add(w, 30, t);
    combo_select_text(f.combo(), "zwei");  // ignoring case
    EXPECT_EQ(dlg_combo_get_sel(w, 30), 1);
    EXPECT_EQ(combo_get_text(f.combo()), "Zwei");
    combo_select_text(f.combo(), "Vier");  // no such item: the first
    EXPECT_EQ(dlg_combo_get_sel(w, 30), 0);
    dlg_combo_set_sel(w, 30, 2);
    combo_select_text(f.combo(), "");
    EXPECT_EQ(dlg_combo_get_sel(w, 30), 0);
    dlg_combo_clear(w, 30);
    EXPECT_EQ(combo_get_text(f.combo()), "");

    QTreeWidget* liste = f.liste();
    liste->setColumnCount(2);
    for (int i = 0; i < 5; ++i) new QTreeWidgetItem(liste, QStringList{QString::number(i), QStringLiteral("x")});
    liste->topLevelItem(1)->setSelected(true);
    liste->topLevelItem(3)->setSelected(true);
    list_select_item(liste, 4, 1);
    EXPECT_EQ(liste->selectedItems().size(), 1);
    EXPECT_EQ(list_get_selected(liste), 4);
    list_select_item(liste, 4, 0);
    EXPECT_EQ(list_get_selected(liste), -1);
    list_reset(liste);
    EXPECT_EQ(liste->topLevelItemCount(), 0);
    EXPECT_EQ(liste->columnCount(), 0);
}

TEST(DlgHilfen, RechteckeInFensterkoordinaten)
{
    Testfenster f;
    f.w.resize(400, 300);
    QWidget* e = dlg_item(&f.w, 10);
    e->setGeometry(20, 30, 100, 25);
    EXPECT_EQ(dlg_get_ctrl_rect(&f.w, 10), QRect(20, 30, 100, 25));
    dlg_move_ctrl(&f.w, 10, 5, -10);
    EXPECT_EQ(dlg_get_ctrl_rect(&f.w, 10), QRect(25, 20, 100, 25));
    dlg_add_ctrl_width(&f.w, 10, 15);
    dlg_add_ctrl_height(&f.w, 10, 5);
    EXPECT_EQ(dlg_get_ctrl_rect(&f.w, 10), QRect(25, 20, 115, 30));
    dlg_set_ctrl_right(&f.w, 10, 225);
    dlg_set_ctrl_bottom(&f.w, 10, 70);
    EXPECT_EQ(dlg_get_ctrl_rect(&f.w, 10), QRect(25, 20, 200, 50));
}

namespace {

// The smallest editing dialog: a copy of a time plan whose start an edit changes.
class StartzeitDlg : public QDialog {
public:
    StartzeitDlg(const Zeit& z, QWidget* eltern, bool zu_wenig_speicher) : QDialog(eltern), kopie_(z)
    {
        if (zu_wenig_speicher) throw std::bad_alloc();
        auto* e = new QLineEdit(this);
        e->setObjectName(dlg_objektname(1));
        dlg_set_int(this, 1, kopie_.Startzeit);
    }
    const Zeit& kopie() const { return kopie_; }
    void accept() override
    {
        kopie_.Startzeit = dlg_get_int(this, 1);
        QDialog::accept();
    }
    void reject() override
    {
        kopie_.Startzeit = dlg_get_int(this, 1);  // a handler changed the copy: Cancel must not hand it back
        QDialog::reject();
    }

private:
    Zeit kopie_;
};

} // namespace

TEST(DlgHilfen, AusfuehrenSchreibtDieKopieNurNachOkZurueck)
{
    RecorderScope r;
    Zeit z;
    z.Startzeit = 600;
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        bei_modalem_fenster([ok](QWidget* w) {
            dlg_set_text(w, 1, "720");
            if (ok)
                static_cast<QDialog*>(w)->accept();
            else
                static_cast<QDialog*>(w)->reject();
        });
        EXPECT_EQ(dlg_ausfuehren<StartzeitDlg>(z, nullptr, false), ok ? 1 : 0);
        EXPECT_EQ(z.Startzeit, ok ? 720 : 600);
    }
    EXPECT_TRUE(r.rec.aufrufe().empty());

    z.Startzeit = 30;
    EXPECT_EQ(dlg_ausfuehren<StartzeitDlg>(z, nullptr, true), 0);
    EXPECT_EQ(z.Startzeit, 30);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KEIN_SPEICHER});
}
