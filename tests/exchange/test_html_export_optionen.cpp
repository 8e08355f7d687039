#include "exchange/html_export_optionen.h"

#include <gtest/gtest.h>

TEST(HtmlExportOptionen, FrischeOptionen)
{
    HtmlExportOptionen o;
    EXPECT_EQ(o.statistik, 0);
    EXPECT_EQ(o.tabellen, 1);
    EXPECT_EQ(o.ergebnisse, 1);
    EXPECT_EQ(o.erste_runde, 0);
    EXPECT_EQ(o.letzte_runde, 999);

    o = {};
    o.statistik = 1;
    o.letzte_runde = 2;
    o.init();
    EXPECT_EQ(o, HtmlExportOptionen{});
}

TEST(HtmlExportOptionen, RundendatenNachTabellenUndErgebnissen)
{
    struct Fall {
        int statistik, tabellen, ergebnisse;
        bool erwartet;
    } faelle[] = {
        {0, 1, 1, true}, {0, 1, 0, true}, {0, 0, 1, true}, {1, 0, 0, false}, {0, 0, 0, false}, {1, 2, 0, true},
    };
    for (const Fall& f : faelle) {
        HtmlExportOptionen o;
        o.statistik = f.statistik;
        o.tabellen = f.tabellen;
        o.ergebnisse = f.ergebnisse;
        EXPECT_EQ(o.has_rundendaten(), f.erwartet) << f.statistik << f.tabellen << f.ergebnisse;
    }
}
