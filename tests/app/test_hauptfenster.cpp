#include "app/hauptfenster.h"
#include "qtbasis/qt_text.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(Hauptfenster, OeffnetSichOffscreen)
{
    CMainFrame f;
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quarnel"));
}

TEST(QtText, Cp1252AnDerGrenzeZuQt)
{
    EXPECT_EQ(aus_cp1252("\x80 \xE4"), QString::fromUtf8("€ ä"));
    bool ersetzt = false;
    EXPECT_EQ(zu_cp1252(QString::fromUtf8("Größe €"), &ersetzt), "Gr\xF6\xDF" "e \x80");
    EXPECT_FALSE(ersetzt);
    EXPECT_EQ(zu_cp1252(QString::fromUtf8("→😀"), &ersetzt), "??");
    EXPECT_TRUE(ersetzt);
}
