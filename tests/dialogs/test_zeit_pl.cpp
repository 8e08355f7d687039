/*
 * Checks the ZeitPl dialog for the schedule and game durations, using a three-round Turnier.
 * Helpers read an edit or a label by dialog item id, tick checkboxes and type key by key, so the
 * dialog's live reactions run as they would for a user. The tests cover how the round list opens,
 * the pause field kept as the difference of two durations, and which break controls are enabled.
 * They also cover a round change refused while a duration is invalid, OK staying open on an error,
 * and ZeitPl_ausfuehren writing back only after OK. A RecorderScope catches any message the dialog
 * shows.
 */
#include "dialogs/zeit_pl.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

QString feld(QWidget* w, int id)
{
    // Reads either kind of control; "<fehlt>" makes a missing or different control fail the
    // comparison instead of crashing.
    if (auto* e = qobject_cast<QLineEdit*>(dlg_item(w, id))) return e->text();
    if (auto* l = qobject_cast<QLabel*>(dlg_item(w, id))) return l->text();
    return QStringLiteral("<fehlt>");
}

QComboBox* runden(QWidget* w) { return qobject_cast<QComboBox*>(dlg_item(w, 1260)); }
void klicken(QWidget* w, int id) { qobject_cast<QCheckBox*>(dlg_item(w, id))->click(); }
bool aktiv(QWidget* w, int id) { return dlg_item(w, id)->isEnabled(); }

// Replaces the edit's text key by key, as the user types it.
void tippen(QWidget* w, int id, const QString& text)
{
    auto* e = qobject_cast<QLineEdit*>(dlg_item(w, id));
    e->clear();
    // The edit gets focus as it would when typed into. Each character goes as its own key press,
    // so every handler runs on each prefix of the text.
    e->setFocus();
    for (QChar c : text) {
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &ev);
    }
}

struct ZeitPlTest : ::testing::Test {
    RecorderScope r;
    std::unique_ptr<Turnier> t = std::make_unique<Turnier>();
    // Three rounds give the round list four entries: "Alle Runden" and one entry per round.
    ZeitPlTest() { t->AnzRunden = 3; }
};

} // namespace

TEST_F(ZeitPlTest, OeffnetMitAllenRundenWennDieDauernGleichSind)
{
    Zeit z;
    // 545 minutes is 9:05, shown as "09" and "05". 720 and 765 are 12:00 and 12:45.
    z.Startzeit = 545;
    z.Pause_von[0] = 720;
    z.Pause_bis[0] = 765;
    z.Pause_von[1] = 800;  // no end: not ticked, its start still shown
    ZeitPl dlg(z, *t);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Zeitplan und Spieldauer"));
    ASSERT_EQ(runden(&dlg)->count(), 4);
    EXPECT_EQ(runden(&dlg)->itemText(0), QStringLiteral("Alle Runden"));
    EXPECT_EQ(runden(&dlg)->itemText(3), QStringLiteral("Runde 3"));
    EXPECT_EQ(runden(&dlg)->currentIndex(), 0);
    // The default durations 30 and 25 give a pause of 5 in field 1259.
    EXPECT_EQ(feld(&dlg, 1004), QStringLiteral("30"));
    EXPECT_EQ(feld(&dlg, 1066), QStringLiteral("25"));
    EXPECT_EQ(feld(&dlg, 1259), QStringLiteral("5"));
    EXPECT_EQ(feld(&dlg, 1002), QStringLiteral("09"));
    EXPECT_EQ(feld(&dlg, 1003), QStringLiteral("05"));
    EXPECT_EQ(feld(&dlg, 1006), QStringLiteral("12"));
    EXPECT_EQ(feld(&dlg, 1009), QStringLiteral("45"));
    // 800 is 13:20, so its hour shows even though break 2 stays unticked.
    EXPECT_EQ(feld(&dlg, 1011), QStringLiteral("13"));
    EXPECT_EQ(feld(&dlg, 1013), QString());
    EXPECT_EQ(dlg_get_check(&dlg, 1005), 1);
    EXPECT_EQ(dlg_get_check(&dlg, 1010), 0);
    // Break rule: break 1 ticked, so 2 can be ticked; its edits are off.
    EXPECT_TRUE(aktiv(&dlg, 1006));
    EXPECT_TRUE(aktiv(&dlg, 1010));
    EXPECT_FALSE(aktiv(&dlg, 1011));
    EXPECT_FALSE(aktiv(&dlg, 1015));
    // Focus can only be checked once the dialog is shown. The start hour edit gets it, with its
    // text selected.
    dlg.show();
    EXPECT_EQ(dlg.focusWidget(), dlg_item(&dlg, 1002));
    EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1002))->selectedText(), QStringLiteral("09"));
}

TEST_F(ZeitPlTest, UnterschiedlicheDauernOeffnenAufRundeEins)
{
    Zeit z;
    // Round 2 differs from the others, so the dialog opens on "Runde 1" instead of "Alle Runden".
    z.SpDauerArray[1] = 40;
    ZeitPl dlg(z, *t);
    EXPECT_EQ(runden(&dlg)->currentIndex(), 1);
    EXPECT_EQ(dlg.gezeigter_eintrag(), 1);
    EXPECT_EQ(feld(&dlg, 1004), QStringLiteral("30"));

    runden(&dlg)->setCurrentIndex(2);
    EXPECT_EQ(feld(&dlg, 1004), QStringLiteral("40"));
    // "Alle Runden" shows the first round's values, like "Runde 1".
    runden(&dlg)->setCurrentIndex(0);
    EXPECT_EQ(feld(&dlg, 1004), QStringLiteral("30"));
    EXPECT_TRUE(r.rec.dialoge().empty());
}

TEST_F(ZeitPlTest, PauseFeldZeigtDieDifferenzUndIstLeerWennSieNegativIst)
{
    Zeit z;
    ZeitPl dlg(z, *t);
    // 30 minus 12 gives 18. 30 minus 31 is negative, which empties the field. 31 minus 31 gives 0.
    dlg_set_text(&dlg, 1066, "12");
    EXPECT_EQ(feld(&dlg, 1259), QStringLiteral("18"));
    dlg_set_text(&dlg, 1066, "31");
    EXPECT_EQ(feld(&dlg, 1259), QString());
    dlg_set_text(&dlg, 1004, "31");
    EXPECT_EQ(feld(&dlg, 1259), QStringLiteral("0"));
}

TEST_F(ZeitPlTest, PausenregelFolgtDenHaekchen)
{
    Zeit z;
    ZeitPl dlg(z, *t);
    EXPECT_TRUE(aktiv(&dlg, 1005));
    EXPECT_FALSE(aktiv(&dlg, 1010));
    EXPECT_FALSE(aktiv(&dlg, 1006));

    klicken(&dlg, 1005);
    EXPECT_TRUE(aktiv(&dlg, 1010));
    EXPECT_TRUE(aktiv(&dlg, 1006));
    EXPECT_FALSE(aktiv(&dlg, 1015));
    klicken(&dlg, 1010);
    EXPECT_TRUE(aktiv(&dlg, 1015));
    // Unticking break 1 keeps break 2 (ticked) and 3 can still be ticked.
    klicken(&dlg, 1005);
    EXPECT_FALSE(aktiv(&dlg, 1006));
    EXPECT_TRUE(aktiv(&dlg, 1010));
    EXPECT_TRUE(aktiv(&dlg, 1015));
    klicken(&dlg, 1010);
    EXPECT_FALSE(aktiv(&dlg, 1010));
    EXPECT_FALSE(aktiv(&dlg, 1015));
}

TEST_F(ZeitPlTest, UngueltigeDauerHaeltDieRundenwahlOhneMeldung)
{
    Zeit z;
    // Index 2 is round 3, which the list shows as entry 3.
    z.SpDauerArray[2] = 45;
    ZeitPl dlg(z, *t);
    runden(&dlg)->setCurrentIndex(2);
    dlg_set_text(&dlg, 1004, "0");
    // The switch is undone with no message, and the invalid text stays in the edit.
    runden(&dlg)->setCurrentIndex(3);
    EXPECT_EQ(runden(&dlg)->currentIndex(), 2);
    EXPECT_EQ(dlg.gezeigter_eintrag(), 2);
    EXPECT_EQ(feld(&dlg, 1004), QStringLiteral("0"));
    EXPECT_TRUE(r.rec.dialoge().empty());
    // Stored at once, as the rule reads it.
    EXPECT_EQ(dlg.kopie().SpDauerArray[1], 0);

    // Once the value is valid the switch goes through, showing round 3's stored 45 while round 2
    // keeps 50.
    dlg_set_text(&dlg, 1004, "50");
    runden(&dlg)->setCurrentIndex(3);
    EXPECT_EQ(dlg.gezeigter_eintrag(), 3);
    EXPECT_EQ(feld(&dlg, 1004), QStringLiteral("45"));
    EXPECT_EQ(dlg.kopie().SpDauerArray[1], 50);
}

TEST_F(ZeitPlTest, OkMitFehlerBleibtOffen)
{
    Zeit z;
    ZeitPl dlg(z, *t);
    dlg.show();
    dlg_set_text(&dlg, 1004, "271");  // no validator keeps it out
    // accept() reports the error and leaves the dialog visible.
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::SPIELABSTAND_FALSCH});

    dlg_set_text(&dlg, 1004, "30");
    // With the durations valid again, the error now reported is the one for the ticked break.
    klicken(&dlg, 1005);
    dlg_set_text(&dlg, 1006, "12");
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(r.rec.ids().back(), txt::PAUSENZEIT_FALSCH);
    dlg.reject();
}

TEST_F(ZeitPlTest, AusfuehrenSchreibtNurNachOkZurueck)
{
    Zeit z;
    z.Verzoegerung = 7;
    // The script runs inside the modal loop of ZeitPl_ausfuehren. Abbrechen discards the typed 40,
    // so round 1 keeps 30.
    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1004, "40");
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(ZeitPl_ausfuehren(&z, *t), 0);
    EXPECT_EQ(z.SpDauerArray[0], 30);

    bei_modalem_fenster([](QWidget* w) {
        dlg_set_text(w, 1004, "40");
        dlg_set_text(w, 1066, "35");
        // Hour 8 with the minutes of the default start gives 8 × 60 = 480.
        dlg_set_text(w, 1002, "8");
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(ZeitPl_ausfuehren(&z, *t), 1);
    // Entry 0 was shown, so every round takes 40 and 35, up to the last index, 11.
    EXPECT_TRUE(z.is_spieldauer_einheitlich());
    EXPECT_EQ(z.SpDauerArray[11], 40);
    EXPECT_EQ(z.SpEchteArray[11], 35);
    EXPECT_EQ(z.Startzeit, 480);
    EXPECT_EQ(z.Verzoegerung, 7);  // carried through
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// Numbers at and beyond the ends of the int range, typed into every numeric
// edit while the others hold valid values: the pause field keeps up without
// overflowing, a round change is refused silently, and OK names the field.
TEST_F(ZeitPlTest, ExtremeZahlenInJedemFeld)
{
    const struct {
        int id;
        int meldung;
    } felder[] = {
        {1004, txt::SPIELABSTAND_FALSCH},  {1066, txt::SPIELZEIT_FALSCH},    {1002, txt::TURNIERBEGINN_FALSCH},
        {1003, txt::TURNIERBEGINN_FALSCH}, {1006, txt::PAUSENZEIT_FALSCH},   {1007, txt::PAUSENZEIT_FALSCH},
        {1008, txt::PAUSENZEIT_FALSCH},    {1009, txt::PAUSENZEIT_FALSCH},   {1044, txt::PAUSENZEIT_FALSCH},
    };
    // Durations at the ends of the range (as a damaged file may hold them) open too.
    for (const auto& [dauer, echt] : {std::pair{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MAX, 0}}) {
        Zeit z;
        z.SpDauerArray.fill(dauer);
        z.SpEchteArray.fill(echt);
        ZeitPl dlg(z, *t);
        // Stored durations at the ends of the int range give an empty pause field, never an
        // overflowed difference.
        EXPECT_EQ(feld(&dlg, 1259), QString());
    }

    const char* werte[] = {"-2147483649", "-2147483648", "2147483647", "2147483648", "99999999999",
                           "-99999999999999999999"};
    for (const auto& f : felder) {
        for (const char* wert : werte) {
            SCOPED_TRACE(std::to_string(f.id) + ": " + wert);
            RecorderScope rs;
            Zeit z;
            z.SpDauerArray[1] = 40;  // opens on "Runde 1"
            // Every break is set and valid, so only the typed field can make OK fail.
            for (int k = 0; k < ANZ_PAUSEN; ++k) {
                z.Pause_von[static_cast<std::size_t>(k)] = 720 + k;
                z.Pause_bis[static_cast<std::size_t>(k)] = 750 + k;
            }
            ZeitPl dlg(z, *t);
            dlg.show();
            // Typing key by key runs the live updates on every prefix, from "-" or "2" up to the
            // full number.
            tippen(&dlg, f.id, QString::fromLatin1(wert));

            const QString pause = feld(&dlg, 1259);
            bool zahl = false;
            const int p = pause.toInt(&zahl);
            EXPECT_TRUE(pause.isEmpty() || (zahl && p >= 0 && p <= 270)) << pause.toStdString();

            runden(&dlg)->setCurrentIndex(2);
            // Only the two duration edits block a round change; a bad start or break field does
            // not.
            if (f.id == 1004 || f.id == 1066) {
                EXPECT_EQ(runden(&dlg)->currentIndex(), 1);
                EXPECT_EQ(dlg.gezeigter_eintrag(), 1);
            }
            EXPECT_TRUE(rs.rec.dialoge().empty());

            dlg.accept();
            EXPECT_TRUE(dlg.isVisible());
            // Exactly one message appears: the one named for the edited field.
            EXPECT_EQ(rs.rec.ids(), std::vector<int>{f.meldung});
            dlg.reject();
        }
    }
}
