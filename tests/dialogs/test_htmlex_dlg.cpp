#include "dialogs/htmlex_dlg.h"
#include "dialogs/htmlex_dlg_regeln.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

TEST(HtmlexRegeln, Rundenbereich)
{
    const struct {
        const char* a;
        const char* b;
        int anz_runden;
        int ergebnis;
    } faelle[] = {
        {"0", "2", 3, txt::HTML_RUNDEN_BEREICH}, {"", "2", 3, txt::HTML_RUNDEN_BEREICH},
        {"3", "2", 3, txt::HTML_RUNDEN_BEREICH}, {"1", "4", 3, txt::HTML_RUNDEN_BEREICH},
        {"1", "1", 0, txt::HTML_RUNDEN_BEREICH},  // no rounds: nothing passes
        {"1", "3", 3, -1},                        {"2", "2", 3, -1},
    };
    for (const auto& f : faelle) {
        HtmlExportOptionen o;
        EXPECT_EQ(htmlex_ok_regeln(f.a, f.b, f.anz_runden, o), f.ergebnis) << f.a << ".." << f.b;
        if (f.ergebnis == -1) {
            EXPECT_EQ(o.erste_runde, std::stoi(f.a) - 1);
            EXPECT_EQ(o.letzte_runde, std::stoi(f.b) - 1);
        } else {
            EXPECT_EQ(o, HtmlExportOptionen{});
        }
    }
    HtmlExportOptionen o;
    EXPECT_EQ(htmlex_rundentexte(o, 3).erste, "1");
    EXPECT_EQ(htmlex_rundentexte(o, 3).letzte, "3");
    o.letzte_runde = 1;
    EXPECT_EQ(htmlex_rundentexte(o, 3).letzte, "2");
    EXPECT_EQ(htmlex_rundentexte(HtmlExportOptionen{}, 0).letzte, "0");
}

// The opening values, Statistik only for a pair tournament (a disabled box
// keeps its initial state), and OK with the range.
TEST(HtmlexDlg, OeffnenUndOk)
{
    RecorderScope r;
    auto t = std::make_unique<Turnier>();
    t->AnzRunden = 3;
    HtmlExportOptionen o;
    {
        htmlex_dlg dlg(o, nullptr, *t);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Export als HTML-Datei"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1237))->text(), QStringLiteral("1"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1238))->text(), QStringLiteral("3"));
        EXPECT_EQ(dlg_get_check(&dlg, 1239), 1);
        EXPECT_EQ(dlg_get_check(&dlg, 1240), 1);
        EXPECT_EQ(dlg_get_check(&dlg, 1241), 0);
        EXPECT_FALSE(dlg_item(&dlg, 1241)->isEnabled());
        dlg_set_text(&dlg, 1238, "4");
        dlg.accept();
        EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::HTML_RUNDEN_BEREICH});
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        dlg_set_text(&dlg, 1237, "2");
        dlg_set_text(&dlg, 1238, "3");
        dlg_set_check(&dlg, 1240, 0);
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.kopie().erste_runde, 1);
        EXPECT_EQ(dlg.kopie().letzte_runde, 2);
        EXPECT_EQ(dlg.kopie().ergebnisse, 0);
        EXPECT_EQ(dlg.kopie().tabellen, 1);
    }
    t->turniersystem.Modus = MODUS_KOTB;
    htmlex_dlg dlg(o, nullptr, *t);
    EXPECT_TRUE(dlg_item(&dlg, 1241)->isEnabled());
    dlg_set_check(&dlg, 1241, 1);
    dlg.accept();
    EXPECT_EQ(dlg.kopie().statistik, 1);
}
