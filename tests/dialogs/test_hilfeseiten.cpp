#include "dialogs/hilfe_allg_dlg.h"
#include "dialogs/ts_hlp_dlg.h"
#include "qtbasis/dlg_hilfen.h"
#include "ui_test_hilfen.h"

#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

QStringList rahmen(QWidget* w)
{
    QStringList s;
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) s << g->title();
    return s;
}

// Only OK shows; the Cancel button is there, hidden and off.
void nur_ok(QWidget* w)
{
    EXPECT_EQ(knopftexte(w), QStringList{"OK"});
    ASSERT_NE(dlg_item(w, 2), nullptr);
    EXPECT_FALSE(dlg_item(w, 2)->isEnabled());
}

} // namespace

TEST(Hilfeseiten, AllgemeineHilfe)
{
    HilfeAllgDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hilfe"));
    EXPECT_EQ(rahmen(&dlg), (QStringList{QStringLiteral("Menüs \"Datei\", \"Bearbeiten\" und \"Ansicht\""),
                                         QStringLiteral("Menü \"Anzeigen\""), QStringLiteral("Menü \"Runde\""),
                                         QStringLiteral("Wichtige Hinweise")}));
    nur_ok(&dlg);
    bei_modalem_fenster([](QWidget* w) { knopf_klicken(w, QStringLiteral("OK")); });
    HilfeAllgDlg_zeigen();
}

TEST(Hilfeseiten, TurnierparameterHilfe)
{
    TSHlpDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hilfe / Turnierparameter"));
    EXPECT_EQ(rahmen(&dlg), (QStringList{QStringLiteral("Turniermodi"), QStringLiteral("Formale Beschreibung"),
                                         QStringLiteral("Beispiel"), QStringLiteral("Statistik / Weitere Parameter")}));
    nur_ok(&dlg);
}
