/*
 * Checks the rules and the dialog for a Zeitdauer of minutes, seconds, an event and a start
 * signal. zeitdauer_ok_regeln checks the two texts and returns -1 on success.
 * zeitdauer_minuten_vorgabe picks the default minutes from the current round. CZeitdauerDlg fills
 * its list and edits from a Zeitdauer and applies the rules on OK.
 */
#include "dialogs/zeitdauer_dlg.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

TEST(ZeitdauerRegeln, MinutenUndSekunden)
{
    const struct {
        const char* minuten;
        const char* sekunden;
        int ergebnis;
    } faelle[] = {
        {"0", "0", txt::RESTZEIT_NICHT_POSITIV}, {"", "", txt::RESTZEIT_NICHT_POSITIV},
        {"-1", "5", txt::MINUTEN_SEKUNDEN_NEGATIV}, {"5", "-1", txt::MINUTEN_SEKUNDEN_NEGATIV},
        {"0", "1", -1}, {"45", "", -1},
    };
    for (const auto& f : faelle) {
        Zeitdauer z;
        z.minuten = 7;
        // Empty texts count as 0, so "" and "" is not positive, while "45" with no seconds passes.
        EXPECT_EQ(zeitdauer_ok_regeln(f.minuten, f.sekunden, z), f.ergebnis) << f.minuten << ":" << f.sekunden;
        // An error leaves the Zeitdauer untouched, which shows as minuten staying 7.
        if (f.ergebnis != -1) EXPECT_EQ(z.minuten, 7);
    }
}

TEST(ZeitdauerRegeln, MinutenVorgabeAusDerEchtenSpielzeit)
{
    auto t = std::make_unique<Turnier>();
    t->zeit.SpEchteArray[2] = 17;
    t->Akt_Runde = 2;
    EXPECT_EQ(zeitdauer_minuten_vorgabe(t.get()), 17);
    // Rounds -1 and 12 lie outside the array, and these, like a null tournament, fall back to 30.
    for (int runde : {-1, 12}) {
        t->Akt_Runde = runde;
        EXPECT_EQ(zeitdauer_minuten_vorgabe(t.get()), 30);
    }
    EXPECT_EQ(zeitdauer_minuten_vorgabe(nullptr), 30);
}

// "Spielende" is chosen at every opening, whatever was chosen before; the
// events stand in alphabetical order.
TEST(ZeitdauerDlg, OeffnenUndOk)
{
    RecorderScope r;
    Zeitdauer z;
    z.set_ereignis("Siegerehrung");
    z.minuten = 12;
    z.sekunden = 0;
    z.startsignal = 1;
    CZeitdauerDlg dlg(z);
    auto* liste = qobject_cast<QComboBox*>(dlg_item(&dlg, 1340));
    ASSERT_NE(liste, nullptr);
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i) eintraege << liste->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"Anmeldeschluss", "Halbzeit/Seitenwechsel", "Siegerehrung", "Spielbeginn",
                                      "Spielende", "Turnierbeginn"}));
    EXPECT_EQ(liste->currentText(), QStringLiteral("Spielende"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1336))->text(), QStringLiteral("12"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1337))->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg_get_check(&dlg, 1341), 1);
    // Digits only: a minus never reaches the edit.
    EXPECT_NE(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1336))->validator(), nullptr);

    dlg_set_text(&dlg, 1336, "0");
    dlg_set_text(&dlg, 1337, "0");
    // 0:00 is refused with a message, and the dialog's result is not Accepted.
    dlg.accept();
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::RESTZEIT_NICHT_POSITIV});
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    dlg_set_text(&dlg, 1337, "1");
    liste->setCurrentIndex(1);
    dlg_set_check(&dlg, 1341, 0);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // kopie() holds the accepted values: 0 minutes, 1 second, the second event and no start
    // signal.
    EXPECT_EQ(dlg.kopie().minuten, 0);
    EXPECT_EQ(dlg.kopie().sekunden, 1);
    EXPECT_STREQ(dlg.kopie().ereignis, "Halbzeit/Seitenwechsel");
    EXPECT_EQ(dlg.kopie().startsignal, 0);
}
