// The print layout: its OK rule for the chart's page counts and the dialog
// with its form types, time-plan sizes, sliders and receipt data.

#include "dialogs/kq_layout_dlg.h"
#include "dialogs/kq_layout_dlg_regeln.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "model/uhr.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QSlider>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<Turnier> turnier(int modus = MODUS_STANDARD)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = modus;
    t->AnzRunden = 2;
    t->AnzTeams = 8;
    t->AnzFelder = 2;
    return t;
}

Druckparameter standard()
{
    Druckparameter dp;
    dp.init();
    dp.DP_BrMod = 2;
    dp.DP_HoMod = 1;
    return dp;
}

bool aktiv(QWidget* w, int id) { return dlg_item(w, id)->isEnabled(); }
bool sichtbar(QWidget* dlg, int id) { return dlg_item(dlg, id)->isVisibleTo(dlg); }

LokaleZeit festes_datum() { return {2026, 5, 17, 9, 30, 0}; }

} // namespace

TEST(KqLayoutRegel, SeitenzahlenDesTurniermodus)
{
    struct Fall {
        const char* breite;
        const char* hoehe;
        int erwartet;
    };
    const Fall faelle[] = {
        {"1", "4", -1},   {"4", "1", -1},  {"0", "2", txt::TM_BREITE_FALSCH}, {"5", "2", txt::TM_BREITE_FALSCH},
        {"", "2", txt::TM_BREITE_FALSCH}, {"12abc", "2", txt::TM_BREITE_FALSCH}, {"2", "0", txt::TM_HOEHE_FALSCH},
        {"0", "5", txt::TM_HOEHE_FALSCH}, {" 3", "2x", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.breite) + " / " + f.hoehe);
        EXPECT_EQ(kq_layout_ok_regel(true, f.breite, f.hoehe), f.erwartet);
        EXPECT_EQ(kq_layout_ok_regel(false, f.breite, f.hoehe), -1);
    }
    EXPECT_EQ(seitenzahl_lesen("12abc"), 12);
    EXPECT_EQ(seitenzahl_lesen(""), 0);
}

TEST(KqLayoutDlg, TurniermodusNurWennEsIhnGibt)
{
    RecorderScope r;
    for (int modus : {MODUS_SCHWEIZER_SYSTEM, MODUS_KOTB}) {
        kq_layout_dlg dlg(standard(), turnier(modus));
        for (int id = 1213; id <= 1220; ++id) EXPECT_FALSE(sichtbar(&dlg, id)) << modus << " " << id;
        // No page counts are checked.
        dlg_set_text(&dlg, 1215, "9");
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // The counts the tournament has stored.
    auto t = turnier();
    t->druckparameter = standard();
    kq_layout_dlg dlg(standard(), std::move(t));
    for (int id = 1213; id <= 1220; ++id) EXPECT_TRUE(sichtbar(&dlg, id)) << id;
    EXPECT_EQ(dlg_get_int(&dlg, 1215), 2);
    EXPECT_EQ(dlg_get_int(&dlg, 1217), 1);
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        dlg.grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/kq_layout_dlg.png"));
}

TEST(KqLayoutDlg, FormulartypSchaltetDieBogenoptionen)
{
    RecorderScope r;
    Druckparameter dp = standard();
    dp.DP_FoKlPu = 0;
    kq_layout_dlg dlg(dp, turnier());
    auto* form = qobject_cast<QComboBox*>(dlg_item(&dlg, 1232));
    ASSERT_EQ(form->count(), 2);
    EXPECT_EQ(form->itemText(1), QStringLiteral("Beachvolleyball (2 Seiten pro Spiel)"));
    const int optionen[] = {1209, 1210, 1212, 1233, 1234, 1235};
    form->setCurrentIndex(1);
    for (int id : optionen) EXPECT_FALSE(aktiv(&dlg, id)) << id;
    EXPECT_FALSE(aktiv(&dlg, 1211));
    form->setCurrentIndex(0);
    for (int id : optionen) EXPECT_TRUE(aktiv(&dlg, id)) << id;
    EXPECT_FALSE(aktiv(&dlg, 1211));
    qobject_cast<QAbstractButton*>(dlg_item(&dlg, 1210))->click();
    EXPECT_TRUE(aktiv(&dlg, 1211));
    form->setCurrentIndex(1);
    dlg.accept();
    EXPECT_EQ(dlg.kopie().DP_FormTyp, 1);
    EXPECT_EQ(dlg.kopie().DP_FoKlPu, 1);
}

TEST(KqLayoutDlg, ZeitplangroesseUndSchieber)
{
    RecorderScope r;
    Druckparameter dp = standard();
    dp.DP_GrZeitplan = 41000;
    kq_layout_dlg dlg(dp, turnier());
    auto* groesse = qobject_cast<QComboBox*>(dlg_item(&dlg, 1270));
    EXPECT_EQ(groesse->currentText(), QStringLiteral("Automatisch"));
    for (int id : {1212, 1227}) {
        auto* s = qobject_cast<QSlider*>(dlg_item(&dlg, id));
        EXPECT_EQ(s->maximum(), 100);
        s->setValue(100);
    }
    dlg.accept();
    EXPECT_EQ(dlg.kopie().DP_GrZeitplan, txt::ZEITPLAN_AUTOMATISCH);
    EXPECT_EQ(dlg.kopie().DP_Spielplan_Gross, 100);
    EXPECT_EQ(dlg.kopie().DP_Formulare_Gross, 100);

    kq_layout_dlg halb(standard(), turnier());
    qobject_cast<QComboBox*>(dlg_item(&halb, 1270))->setCurrentIndex(2);
    halb.accept();
    EXPECT_EQ(halb.kopie().DP_GrZeitplan, txt::ZEITPLAN_HALBE_SEITE);
}

// Refused page counts are kept, the receipt data is not; the deposit flag
// follows the deposit text.
TEST(KqLayoutDlg, OkSpeichertSeitenzahlenUndQuittungsdaten)
{
    RecorderScope r;
    const UhrQuelle alte = uhr_setzen(festes_datum);
    kq_layout_dlg dlg(standard(), turnier());
    auto* datum = qobject_cast<QDateEdit*>(dlg_item(&dlg, 1311));
    EXPECT_EQ(datum->date(), QDate(2026, 5, 17));
    EXPECT_EQ(qobject_cast<QComboBox*>(dlg_item(&dlg, 1310))->itemText(3), QStringLiteral("USD"));
    dlg_set_text(&dlg, 1215, "5");
    dlg_set_text(&dlg, 1217, "0");
    dlg_set_text(&dlg, 1309, "Kiel");
    dlg_set_text(&dlg, 1313, "10");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::TM_HOEHE_FALSCH});
    EXPECT_EQ(dlg.kopie().DP_BrMod, 5);
    EXPECT_EQ(dlg.kopie().DP_HoMod, 0);
    EXPECT_STREQ(dlg.kopie().Turnierort, "");

    dlg_set_text(&dlg, 1215, "3");
    dlg_set_text(&dlg, 1217, "2");
    datum->setDate(QDate(2026, 6, 1));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_STREQ(dlg.kopie().Turnierort, "Kiel");
    EXPECT_EQ(dlg.kopie().has_kaution(), 1);
    int tag = 0, monat = 0, jahr = 0;
    dlg.kopie().get_quittungsdatum_tmj(tag, monat, jahr);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(monat, 6);
    EXPECT_EQ(jahr, 2026);

    kq_layout_dlg leer(dlg.kopie(), turnier());
    dlg_set_text(&leer, 1313, "");
    leer.accept();
    EXPECT_EQ(leer.kopie().has_kaution(), 0);
    uhr_setzen(alte);
}
