/*
 * Tests the game-info dialog of a knock-out game and the court-range rule it applies. ko_turnier
 * builds just enough of a double-out tournament for the dialog: game index 4 pairs teams T1 and
 * T4. Each test opens spielinfo_dlg on that game, drives widgets by id, accepts, and reads the
 * stored values from kopie(), while RecorderScope collects the messages shown. Courts are shown
 * one-based after Feldoffset and stored zero-based: with offset 4 and 3 courts the dialog shows
 * 5..7, and a shown 6..7 is stored as 1..2.
 */
#include "dialogs/spielinfo_dlg.h"
#include "dialogs/spielinfo_dlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"

#include <QAbstractButton>
#include <QTimeEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// No plan is built. AnzSpielInfos 6 is the count the missing-game test steps past with index 6.
std::unique_ptr<Turnier> ko_turnier(int felder, int feldoffset)
{
    auto t = std::make_unique<Turnier>();
    t->turniersystem.Modus = MODUS_DOUBLE_OUT;
    t->AnzTeams = 8;
    for (int i = 0; i < 8; ++i) t->teams[static_cast<std::size_t>(i)].set_name("T" + std::to_string(i + 1));
    t->AnzFelder = felder;
    t->Feldoffset = feldoffset;
    t->AnzSpielInfos = 6;
    Spielinfo& si = t->spielinfos[4];
    si.IndTeam0 = 0;
    si.IndTeam1 = 3;
    return t;
}

// Clicks the named arrow button ("hoch" or "runter") inside the spin field with that id, as often
// as asked.
void pfeil(QWidget* dlg, int id, const char* welcher, int mal)
{
    auto* k = dlg_item(dlg, id)->findChild<QToolButton*>(QString::fromLatin1(welcher));
    for (int i = 0; i < mal; ++i) k->click();
}

} // namespace

// spielinfo_felder_pruefen takes the two typed texts, the offset and the court count, and on
// success gives zero-based limits: "5".."7" with offset 4 gives 0..2, while "4" lies below offset
// + 1 and is refused. Text that is not a number reads as 0, and very long numbers saturate, so
// adding a large or negative offset cannot overflow.
TEST(SpielinfoRegeln, FeldnummernInDerReihenfolgeIhrerRegeln)
{
    const struct {
        const char* lo;
        const char* hi;
        int offset, felder, erwartet, min, max;
    } faelle[] = {
        {"1", "4", 0, 4, KEIN_FEHLER, 0, 3},
        {"5", "7", 4, 3, KEIN_FEHLER, 0, 2},
        {"4", "6", 4, 3, txt::FELDNUMMER_UNGUELTIG, 0, 0},
        {"7", "5", 4, 3, txt::FELD_MAX_UNTER_MIN, 0, 0},   // the order rule comes first
        {"5", "8", 4, 3, txt::FELDNUMMER_UNGUELTIG, 0, 0},
        {"x", "2", 0, 4, txt::FELDNUMMER_UNGUELTIG, 0, 0},  // reads as 0
        {"99999999999", "99999999999", -5, 4, txt::FELDNUMMER_UNGUELTIG, 0, 0},  // saturated, no overflow
        {"-99999999999", "1", INT_MAX - 1, 4, txt::FELDNUMMER_UNGUELTIG, 0, 0},
    };
    for (const auto& f : faelle) {
        int lo = 0;
        int hi = 0;
        EXPECT_EQ(spielinfo_felder_pruefen(f.lo, f.hi, f.offset, f.felder, lo, hi), f.erwartet) << f.lo << " " << f.hi;
        // lo and hi are compared only on success; after an error the test does not check them.
        if (f.erwartet == KEIN_FEHLER) {
            EXPECT_EQ(lo, f.min);
            EXPECT_EQ(hi, f.max);
        }
    }
}

// MaxFeld has no value here, and it is shown as "4", the last court; field 1169 holds the time and
// stays hidden without a fixed slot. Accepting without edits stores 0..3.
TEST(SpielinfoDlg, OeffnetMitTitelSeitenUndFeldbereich)
{
    RecorderScope r;
    auto t = ko_turnier(4, 0);
    spielinfo_dlg dlg(*t, nullptr, 4);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Spielinfos Spiel 5"));
    EXPECT_EQ(dlg_get_text(&dlg, 1167), "T1 - T4");
    EXPECT_EQ(dlg_get_text(&dlg, 1171), "1");
    EXPECT_EQ(dlg_get_text(&dlg, 1173), "4");  // MaxFeld 999 shown as the last court
    EXPECT_FALSE(dlg_item(&dlg, 1169)->isVisibleTo(&dlg));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().spielinfos[4].MinFeld, 0);
    EXPECT_EQ(dlg.kopie().spielinfos[4].MaxFeld, 3);
}

// Stored limits outside the range are clamped into it: INT_MAX shows as 7, INT_MIN as 5, and 1 as
// 6 (offset 4, plus one, plus 1).
TEST(SpielinfoDlg, FeldgrenzenAusDerDateiZeigenDieFelderDesTurniers)
{
    // A file may hold any court limits: they are shown within courts 5..7.
    const struct {
        int min;
        const char* von;
    } faelle[] = {{INT_MAX, "7"}, {INT_MIN, "5"}, {1, "6"}};
    for (const auto& f : faelle) {
        RecorderScope r;
        auto t = ko_turnier(3, 4);
        t->spielinfos[4].MinFeld = f.min;
        t->spielinfos[4].MaxFeld = INT_MAX;
        spielinfo_dlg dlg(*t, nullptr, 4);
        EXPECT_EQ(dlg_get_text(&dlg, 1171), f.von) << f.min;
        EXPECT_EQ(dlg_get_text(&dlg, 1173), "7") << f.min;
    }
}

// The arrows clamp to 5..7, but typed text is kept as typed. Only accept rejects it, one message
// per attempt, in the order the recorder lists.
TEST(SpielinfoDlg, PfeileBleibenImFeldbereichGetippteZahlenNicht)
{
    RecorderScope r;
    auto t = ko_turnier(3, 4);  // courts 5..7
    spielinfo_dlg dlg(*t, nullptr, 4);
    EXPECT_EQ(dlg_get_text(&dlg, 1171), "5");
    pfeil(&dlg, 1170, "runter", 2);
    EXPECT_EQ(dlg_get_text(&dlg, 1171), "5");
    pfeil(&dlg, 1172, "hoch", 3);
    EXPECT_EQ(dlg_get_text(&dlg, 1173), "7");
    pfeil(&dlg, 1172, "runter", 1);
    EXPECT_EQ(dlg_get_text(&dlg, 1173), "6");

    dlg_set_text(&dlg, 1171, "4");
    EXPECT_EQ(dlg_get_text(&dlg, 1171), "4");
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    dlg_set_text(&dlg, 1171, "7");
    dlg_set_text(&dlg, 1173, "5");
    dlg.accept();
    EXPECT_EQ(r.rec.ids(), (std::vector<int>{txt::FELDNUMMER_UNGUELTIG, txt::FELD_MAX_UNTER_MIN}));
    dlg_set_text(&dlg, 1171, "6");
    dlg_set_text(&dlg, 1173, "7");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().spielinfos[4].MinFeld, 1);
    EXPECT_EQ(dlg.kopie().spielinfos[4].MaxFeld, 2);
}

// With a fixed slot the time field shows the stored 14:30, and an edited time is stored. After the
// fixed slot is unticked (1166), the hidden time is ignored: Termin becomes 0 and the old 14:30 is
// kept.
TEST(SpielinfoDlg, FesterTerminZeigtDieZeitUndAbwaehlenBehaeltSie)
{
    RecorderScope r;
    auto t = ko_turnier(4, 0);
    Spielinfo& si = t->spielinfos[4];
    si.Termin = 1;
    si.Stunde = 14;
    si.Minute = 30;
    {
        spielinfo_dlg dlg(*t, nullptr, 4);
        auto* zeit = qobject_cast<QTimeEdit*>(dlg_item(&dlg, 1169));
        EXPECT_TRUE(zeit->isVisibleTo(&dlg));
        EXPECT_EQ(zeit->text(), QStringLiteral("14:30"));
        zeit->setTime(QTime(9, 5));
        dlg.accept();
        EXPECT_EQ(dlg.kopie().spielinfos[4].Stunde, 9);
        EXPECT_EQ(dlg.kopie().spielinfos[4].Minute, 5);
    }
    spielinfo_dlg dlg(*t, nullptr, 4);
    qobject_cast<QAbstractButton*>(dlg_item(&dlg, 1166))->click();
    EXPECT_FALSE(dlg_item(&dlg, 1169)->isVisibleTo(&dlg));
    qobject_cast<QTimeEdit*>(dlg_item(&dlg, 1169))->setTime(QTime(9, 5));
    dlg.accept();
    const Spielinfo& neu = dlg.kopie().spielinfos[4];
    EXPECT_EQ(neu.Termin, 0);
    EXPECT_EQ(neu.Stunde, 14);
    EXPECT_EQ(neu.Minute, 30);
}

// Both an index one past AnzSpielInfos and -1 return 0.
TEST(SpielinfoDlg, OhneSpielOeffnetNichts)
{
    RecorderScope r;
    auto t = ko_turnier(4, 0);
    EXPECT_EQ(spielinfo_dlg_ausfuehren(t.get(), 6), 0);
    EXPECT_EQ(spielinfo_dlg_ausfuehren(t.get(), -1), 0);
}
