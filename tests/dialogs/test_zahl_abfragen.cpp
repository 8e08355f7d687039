/*
 * Checks the number prompt zahl_abfragen and the progress window fortschritt_dlg. The prompt runs
 * against a recorder that gives a scripted text or a cancel and keeps every dialog shown, so each
 * case can count the prompts and messages it caused. The progress window is checked on its bar and
 * label, found by dialog item id. When built as stoppable, it is also checked on its Abbrechen
 * button and the Esc key.
 */
#include "dialogs/fortschritt_dlg.h"
#include "dialogs/zahl_abfragen.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

namespace {

// The recorder, keeping also the initial text each prompt showed.
class Aufzeichnung : public RueckfragenRecorder {
public:
    // One entry per prompt, in order: the text the prompt held before the scripted answer replaced
    // it.
    std::vector<std::string> anfangstexte;
    bool text_abfragen(const Nachricht& prompt, std::string& text, bool ohne_abbrechen) override
    {
        anfangstexte.push_back(text);
        // Every number prompt here must let the user cancel.
        EXPECT_FALSE(ohne_abbrechen);
        return RueckfragenRecorder::text_abfragen(prompt, text, ohne_abbrechen);
    }
};

} // namespace

TEST(ZahlAbfragen, WertImBereichAbbrechenUndAusserhalb)
{
    Aufzeichnung rec;
    RueckfragenScope scope(rec);
    const Nachricht prompt = nachricht_ohne_id("Wie viele?");
    struct Fall {
        const char* eingabe;  // nullptr: Cancel
        int ergebnis;
        int wert;
    };
    // The range is 0 to 10 and the start value is 5. Text that is no number reads as 0, and
    // leading digits count, so " 3x" gives 3. A value outside the range or beyond int leaves wert
    // at 5 and adds one range message. A cancel leaves wert at 5 with no message.
    const Fall faelle[] = {
        {"7", 1, 7},   {"0", 1, 0}, {"10", 1, 10}, {"abc", 1, 0}, {" 3x", 1, 3},
        {"11", 0, 5},  {"-1", 0, 5}, {"99999999999", 0, 5}, {"-99999999999", 0, 5},
        {nullptr, 0, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe ? f.eingabe : "Abbrechen");
        if (f.eingabe)
            rec.antworte_text(f.eingabe);
        else
            rec.antworte_text_abbrechen();
        const std::size_t vorher = rec.dialoge().size();
        // No successful case yields 5, so a failing case that still wrote wert would show here.
        int wert = 5;
        EXPECT_EQ(zahl_abfragen(prompt, -3, 0, 10, &wert), f.ergebnis);
        EXPECT_EQ(wert, f.wert);
        const auto d = rec.dialoge();
        EXPECT_EQ(d[vorher].nachricht.text, "Wie viele?");
        // Only a typed value that is refused is followed by a message; a cancel is not.
        const bool meldung = f.eingabe && f.ergebnis == 0;
        ASSERT_EQ(d.size(), vorher + (meldung ? 2 : 1));  // asked once, never again
        if (meldung) {
            EXPECT_EQ(d.back().nachricht.id, txt::WERT_ZWISCHEN);
            EXPECT_EQ(d.back().nachricht.text, "Der Wert mu\xDF zwischen 0 und 10 sein!");
            // Parameter 1 carries the upper bound, 10.
            EXPECT_EQ(d.back().nachricht.parameter[1], "10");
        }
    }
    // The starting text is the second argument, -3, even though it lies outside the range.
    EXPECT_EQ(rec.anfangstexte.front(), "-3");
}

TEST(Fortschritt, ZeigtBereichPositionUndText)
{
    QWidget eltern;
    eltern.resize(600, 400);
    fortschritt_dlg dlg(&eltern);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModal());
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(dlg.findChild<QDialogButtonBox*>()->isVisibleTo(&dlg));
    auto* balken = qobject_cast<QProgressBar*>(dlg_item(&dlg, 1121));
    ASSERT_NE(balken, nullptr);

    // Moving the bar off 10 first lets the next lines prove that set_bereich resets the value to
    // the new minimum.
    balken->setValue(0);
    dlg.set_bereich(10, 20);
    EXPECT_EQ(balken->minimum(), 10);
    EXPECT_EQ(balken->maximum(), 20);
    EXPECT_EQ(balken->value(), 10);
    dlg.set_pos(15);
    EXPECT_EQ(balken->value(), 15);
    // 21 and 9 both lie outside 10..20, so the bar keeps 15.
    dlg.set_pos(21);
    dlg.set_pos(9);
    EXPECT_EQ(balken->value(), 15);
    dlg.set_pos(20);
    EXPECT_EQ(balken->value(), 20);
    dlg.set_text("Berechne Spielplan f\xFCr Runde 2");
    EXPECT_EQ(qobject_cast<QLabel*>(dlg_item(&dlg, 1124))->text(), QStringLiteral("Berechne Spielplan für Runde 2"));
}

namespace {

void esc_druecken(QWidget& w)
{
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
}

} // namespace

// A stoppable progress window takes the input of the other windows and shows
// its Abbrechen button; the button or Esc mark it stopped, and it stays open
// for its operation to end it. Without the stop, Esc does nothing.
TEST(Fortschritt, AbbrechenMitKnopfOderEsc)
{
    QWidget eltern;
    eltern.resize(600, 400);
    {
        fortschritt_dlg dlg(&eltern);
        // Without the stop, Esc neither closes the window nor marks it stopped.
        esc_druecken(dlg);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_FALSE(dlg.abgebrochen());
    }
    for (const bool esc : {false, true}) {
        fortschritt_dlg dlg(&eltern, true);
        EXPECT_TRUE(dlg.isModal());
        auto* knoepfe = dlg.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(knoepfe && knoepfe->isVisibleTo(&dlg));
        EXPECT_EQ(knopftexte(&dlg), QStringList{QStringLiteral("Abbrechen")});
        auto* abbrechen = qobject_cast<QAbstractButton*>(dlg_item(&dlg, 2));
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_FALSE(dlg.abgebrochen());
        if (esc)
            esc_druecken(dlg);
        else
            abbrechen->click();
        EXPECT_TRUE(dlg.abgebrochen()) << esc;
        // The stop only marks the window and disables the button; closing the window is left to
        // its operation.
        EXPECT_TRUE(dlg.isVisible()) << esc;
        EXPECT_FALSE(abbrechen->isEnabled()) << esc;
    }
}
