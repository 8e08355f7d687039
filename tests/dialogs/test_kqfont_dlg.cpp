#include "dialogs/kqfont_dlg.h"
#include "model/fixtext.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"
#include "ui_test_hilfen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

KqFontFelder felder(std::array<int, 6> g, int stufe1, int stufe2)
{
    KqFontFelder f;
    for (std::size_t i = 0; i < 6; ++i) f.groessen[i] = std::to_string(g[i]);
    f.stufe1 = std::to_string(stufe1);
    f.stufe2 = std::to_string(stufe2);
    return f;
}

QStringList eintraege(QWidget* w, int id)
{
    auto* c = qobject_cast<QComboBox*>(dlg_item(w, id));
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

QString auswahl(QWidget* w, int id) { return qobject_cast<QComboBox*>(dlg_item(w, id))->currentText(); }

// A fixed list of families in place of the system's.
struct KqFontDlgTest : ::testing::Test {
    RecorderScope r;
    CKqFontDlg::Familienquelle vorher = CKqFontDlg::familienquelle_setzen([] {
        return std::vector<Schriftfamilie>{{"Verdana", false},        {"DejaVu Sans Mono", true},
                                           {"Liberation Sans", false}, {"Liberation Mono", true},
                                           {"ubuntu", false},          {"Verdana", false}};
    });
    ~KqFontDlgTest() override { CKqFontDlg::familienquelle_setzen(vorher); }
};

} // namespace

TEST(KqFontRegeln, GroessenUndCountdownStufen)
{
    const struct {
        std::array<int, 6> groessen;
        int stufe1, stufe2;
        int ergebnis;
        int neu1, neu2;
    } faelle[] = {
        {{5, 6, 8, 10, 12, 16}, 120, 60, -1, 120, 60},
        {{10, 10, 10, 10, 10, 10}, 120, 60, -1, 120, 60},
        {{36, 36, 36, 36, 36, 36}, 120, 60, -1, 120, 60},
        {{4, 6, 8, 10, 12, 16}, 120, 60, txt::SCHRIFTGROESSE_BEREICH, 120, 60},
        {{5, 6, 8, 10, 12, 37}, 120, 60, txt::SCHRIFTGROESSE_BEREICH, 120, 60},
        // The range comes before the order.
        {{5, 7, 6, 10, 12, 40}, 120, 60, txt::SCHRIFTGROESSE_BEREICH, 120, 60},
        {{5, 7, 6, 10, 12, 16}, 120, 60, txt::SCHRIFTGROESSEN_ORDNUNG, 120, 60},
        {{5, 6, 8, 10, 12, 11}, 5, 5, txt::SCHRIFTGROESSEN_ORDNUNG, 5, 5},  // no correction then
        {{5, 6, 8, 10, 12, 16}, 30, 60, -1, 61, 60},
        {{5, 6, 8, 10, 12, 16}, 5, 5, -1, 13, 12},
        // A level typed beyond any int reads as the largest: level 1 must still lie above it.
        {{5, 6, 8, 10, 12, 16}, 120, INT_MAX, -1, INT_MAX, INT_MAX - 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.groessen[0]);
        FontParameter fp;
        EXPECT_EQ(CKqFontDlg_ok_regeln(felder(f.groessen, f.stufe1, f.stufe2), fp), f.ergebnis);
        EXPECT_EQ(fp.SizeMini, f.groessen[0]);  // read also when refused
        EXPECT_EQ(fp.SizeUeb, f.groessen[5]);
        EXPECT_EQ(fp.CountDownLevel1, f.neu1);
        EXPECT_EQ(fp.CountDownLevel2, f.neu2);
    }
}

TEST(KqFontRegeln, SchriftlistenMitErsatzschriften)
{
    const std::vector<Schriftfamilie> familien = {
        {"Liberation Sans", false}, {"Liberation Mono", true}, {"b", false}, {"A", true}, {"b", false}};
    EXPECT_EQ(schriftliste(familien, false, ""), (std::vector<std::string>{"A", "b", "Liberation Mono", "Liberation Sans"}));
    EXPECT_EQ(schriftliste(familien, true, ""), (std::vector<std::string>{"A", "Liberation Mono"}));
    // Drawn through a stand-in: listed under its own name.
    EXPECT_EQ(schriftliste(familien, false, "Arial"),
              (std::vector<std::string>{"A", "Arial", "b", "Liberation Mono", "Liberation Sans"}));
    EXPECT_EQ(schriftliste(familien, true, "Courier"), (std::vector<std::string>{"A", "Courier", "Liberation Mono"}));
    // A proportional stand-in is no face for the tables.
    EXPECT_EQ(schriftliste(familien, true, "Arial"), (std::vector<std::string>{"A", "Liberation Mono"}));
    // Without its stand-in, or listed already, nothing is added.
    EXPECT_EQ(schriftliste({{"Z", false}}, false, "Arial"), std::vector<std::string>{"Z"});
    EXPECT_EQ(schriftliste({{"Arial", false}}, false, "arial"), std::vector<std::string>{"Arial"});
    EXPECT_EQ(schriftliste(familien, false, "Gibtsnicht").size(), 4u);
}

// The default faces "Arial" and "Courier" are kept through their stand-ins;
// a face the system lacks selects the first entry, which OK stores.
TEST_F(KqFontDlgTest, SchriftartenUndZeichensatz)
{
    FontParameter fp;  // Arial, Courier, Arial; CharSet 1
    {
        CKqFontDlg dlg(fp);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Programmeinstellungen"));
        EXPECT_EQ(eintraege(&dlg, 1258),
                  (QStringList{"Arial", "DejaVu Sans Mono", "Liberation Mono", "Liberation Sans", "ubuntu", "Verdana"}));
        EXPECT_EQ(eintraege(&dlg, 1259), (QStringList{"Courier", "DejaVu Sans Mono", "Liberation Mono"}));
        EXPECT_EQ(auswahl(&dlg, 1258), QStringLiteral("Arial"));
        EXPECT_EQ(auswahl(&dlg, 1259), QStringLiteral("Courier"));
        EXPECT_EQ(auswahl(&dlg, 1260), QStringLiteral("Arial"));
        EXPECT_EQ(auswahl(&dlg, 1261), QStringLiteral("ANSI (Deutsch, English, Mitteleuropa)"));
        EXPECT_EQ(eintraege(&dlg, 1261).size(), 6);
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1250))->text(), QStringLiteral("5"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1255))->text(), QStringLiteral("16"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1257))->text(), QStringLiteral("120"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, 1262))->text(), QStringLiteral("60"));
        // Only Winzig and the two levels take digits alone.
        for (int id : {1250, 1257, 1262})
            EXPECT_NE(qobject_cast<QLineEdit*>(dlg_item(&dlg, id))->validator(), nullptr) << id;
        for (int id : {1251, 1252, 1253, 1254, 1255})
            EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(&dlg, id))->validator(), nullptr) << id;
        dlg.accept();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_STREQ(dlg.kopie().FontStandard, "Arial");
        EXPECT_STREQ(dlg.kopie().FontMonospace, "Courier");
        EXPECT_STREQ(dlg.kopie().FontHeadline, "Arial");
        EXPECT_EQ(dlg.kopie().CharSet, 0u);
    }
    // Faces the system lacks; a listed face in other case is found.
    text_kopieren(fp.FontStandard, "Helvetica");
    text_kopieren(fp.FontMonospace, "Verdana");  // not fixed-pitch
    text_kopieren(fp.FontHeadline, "UBUNTU");
    CKqFontDlg dlg(fp);
    EXPECT_EQ(auswahl(&dlg, 1258), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(auswahl(&dlg, 1259), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(auswahl(&dlg, 1260), QStringLiteral("ubuntu"));
    dlg.accept();
    EXPECT_STREQ(dlg.kopie().FontStandard, "DejaVu Sans Mono");
    EXPECT_STREQ(dlg.kopie().FontMonospace, "DejaVu Sans Mono");
    EXPECT_STREQ(dlg.kopie().FontHeadline, "ubuntu");
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// Restoring the defaults shows them; Cancel then keeps the caller's record,
// and a refused OK keeps the dialog open.
TEST_F(KqFontDlgTest, GrundeinstellungenDannAbbrechen)
{
    FontParameter fp;
    fp.Size0 = 9;
    fp.CountDownLevel1 = 300;
    text_kopieren(fp.FontStandard, "Verdana");
    const FontParameter vorher = fp;
    bei_modalem_fenster([](QWidget* w) {
        knopf_klicken(w, QStringLiteral("Grundeinstellungen wiederherstellen"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(w, 1252))->text(), QStringLiteral("8"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(w, 1257))->text(), QStringLiteral("120"));
        EXPECT_EQ(auswahl(w, 1258), QStringLiteral("Arial"));
        dlg_set_text(w, 1251, "4");
        knopf_klicken(w, QStringLiteral("OK"));
        EXPECT_TRUE(w->isVisible());
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(CKqFontDlg_ausfuehren(&fp), 0);
    EXPECT_EQ(std::memcmp(&fp, &vorher, sizeof fp), 0);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::SCHRIFTGROESSE_BEREICH});
}
