#include "dialogs/doppel_dlg.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/rueckfragen_recorder.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

namespace {

Team paar(const char* zeile)
{
    Team t;
    t.set_name("alt");
    t.set_name_lang(zeile);
    return t;
}

QLineEdit* feld(QWidget* w, int id) { return qobject_cast<QLineEdit*>(dlg_item(w, id)); }

} // namespace

TEST(DoppelDlg, OkBehaeltDieSetznummerUndLeerePunkteWerdenNull)
{
    RecorderScope r;
    const Team t = paar("3;12;Anna;Berg;15;Eva;Kurz;100;-1");
    doppel_dlg dlg(t);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Teamdaten Doppel"));
    EXPECT_EQ(dlg_get_text(&dlg, 1184), "3");
    EXPECT_EQ(dlg_get_text(&dlg, 1185), "100");
    EXPECT_EQ(dlg_get_text(&dlg, 1186), "");  // -1 shows empty
    EXPECT_EQ(dlg_get_text(&dlg, 1192), "Kurz");
    dlg_set_text(&dlg, 1185, "");
    dlg_set_text(&dlg, 1183, "Bergmann");
    dlg_set_check(&dlg, 1248, 1);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().get_name_lang(), "3;12;Anna;Bergmann;15;Eva;Kurz;0;0");
    EXPECT_EQ(dlg.kopie().get_name(), "Bergmann / Kurz");
    EXPECT_EQ(dlg.kopie().Flags, 2u);
    EXPECT_TRUE(r.rec.ids().empty());
}

TEST(DoppelDlg, SemikolonWederGetipptNochEingefuegt)
{
    RecorderScope r;
    doppel_dlg dlg(paar("1;;;;;;;;"));
    QLineEdit* e = feld(&dlg, 1182);
    e->setFocus();
    for (QChar c : QStringLiteral("A;b")) {
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &ev);
    }
    EXPECT_EQ(e->text(), QStringLiteral("Ab"));
    QApplication::clipboard()->setText(QStringLiteral("x;y\nz"));
    e->paste();
    EXPECT_EQ(e->text(), QStringLiteral("Abxyz"));
    e->insert(QStringLiteral(";"));
    EXPECT_EQ(e->text(), QStringLiteral("Abxyz"));
}

TEST(DoppelDlg, LangeNachnamenKuerzenDenNamenZuLangeZeileBleibtAbgelehnt)
{
    RecorderScope r;
    const Team t = paar("2;1;A;B;2;C;D;5;6");
    doppel_dlg dlg(t);
    dlg_set_text(&dlg, 1183, std::string(30, 'x'));
    dlg_set_text(&dlg, 1192, std::string(30, 'y'));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.kopie().get_name(), std::string(30, 'x') + " / " + std::string(7, 'y'));

    doppel_dlg lang(t);
    EXPECT_EQ(feld(&lang, 1181)->maxLength(), 39);
    EXPECT_EQ(feld(&lang, 1182)->maxLength(), 255);
    dlg_set_text(&lang, 1182, std::string(200, 'v'));
    dlg_set_text(&lang, 1191, std::string(200, 'w'));
    dlg_set_check(&lang, 1247, 1);
    lang.accept();
    EXPECT_NE(lang.result(), QDialog::Accepted);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::SPIELERANGABEN_ZU_LANG});
    EXPECT_EQ(lang.kopie().get_name_lang(), t.get_name_lang());
    EXPECT_EQ(lang.kopie().get_name(), "alt");
    EXPECT_EQ(lang.kopie().Flags, 0u);
}

TEST(DoppelDlg, UnvollstaendigeZeileZeigtWasSieHat)
{
    RecorderScope r;
    doppel_dlg dlg(paar("4;12;Anna"));
    EXPECT_EQ(dlg_get_text(&dlg, 1184), "4");
    EXPECT_EQ(dlg_get_text(&dlg, 1181), "12");
    EXPECT_EQ(dlg_get_text(&dlg, 1182), "Anna");
    EXPECT_EQ(dlg_get_text(&dlg, 1183), "");
    EXPECT_EQ(dlg_get_text(&dlg, 1185), "");
}
