#include "app/uhr_dialog.h"
#include "dialogs/bewertungsparameter_dlg.h"
#include "dialogs/htmlex_dlg.h"
#include "dialogs/kqfont_dlg.h"
#include "dialogs/zeitdauer_dlg.h"
#include "model/font_parameter.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "../dialogs/ui_test_hilfen.h"

#include <QPushButton>

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The picture of a window; with QUARNEL_DIALOG_BILDER naming a folder it is
// left there as name.png to look at.
QImage bild(QWidget& w, const char* name)
{
    w.show();
    const QImage b = w.grab().toImage();
    if (const char* ordner = std::getenv("QUARNEL_DIALOG_BILDER"))
        b.save(QString::fromLocal8Bit(ordner) + QLatin1Char('/') + QString::fromLatin1(name) + ".png");
    w.hide();
    return b;
}

// Something besides the window's background was drawn.
bool gezeichnet(const QImage& b)
{
    const QRgb grund = b.pixel(1, 1);
    for (int y = 0; y < b.height(); y += 2)
        for (int x = 0; x < b.width(); x += 2)
            if (b.pixel(x, y) != grund) return true;
    return false;
}

} // namespace

// Every dialog of the settings, the exports and the clock draws itself
// offscreen; the clock at every level and with its number.
TEST(DialogBilder, AlleFensterZeichnen)
{
    FontParameter fp;
    CKqFontDlg font(fp);
    EXPECT_TRUE(gezeichnet(bild(font, "kqfont_dlg")));

    auto t = std::make_unique<Turnier>();
    t->AnzRunden = 3;
    htmlex_dlg html(HtmlExportOptionen{}, nullptr, *t);
    EXPECT_TRUE(gezeichnet(bild(html, "htmlex_dlg")));

    bewertungsparameter_dlg bewertung(Bewertungsparameter{}, nullptr, {});
    EXPECT_TRUE(gezeichnet(bild(bewertung, "bewertungsparameter_dlg")));

    CZeitdauerDlg dauer(Zeitdauer{});
    EXPECT_TRUE(gezeichnet(bild(dauer, "zeitdauer_dlg")));

    std::int64_t jetzt = 0;
    const auto zeit_vorher = CUhrDialog::zeitquelle_setzen([&jetzt] { return jetzt; });
    const auto fabrik_vorher = CUhrDialog::signalfabrik_setzen(nullptr);
    {
        CUhrDialog uhr(nullptr);
        const QImage leer = bild(uhr, "uhr_0");
        EXPECT_TRUE(gezeichnet(leer));
        EXPECT_EQ(leer.size(), uhr.size() * uhr.devicePixelRatio());

        bei_modalem_fenster([](QWidget* w) {
            dlg_set_text(w, 1336, "0");
            dlg_set_text(w, 1337, "130");
            knopf_klicken(w, QStringLiteral("OK"));
        });
        uhr.show();
        qobject_cast<QPushButton*>(dlg_item(&uhr, 1328))->click();
        const struct {
            int rest;
            const char* name;
        } schritte[] = {{125, "uhr_4"}, {100, "uhr_3"}, {45, "uhr_2"}, {5, "uhr_1"}, {-12, "uhr_negativ"}};
        for (const auto& s : schritte) {
            jetzt = 130 - s.rest;
            uhr.takt();
            const QImage b = bild(uhr, s.name);
            EXPECT_EQ(b.height(), static_cast<int>(uhr.height() * uhr.devicePixelRatio())) << s.name;
        }
    }
    CUhrDialog::zeitquelle_setzen(zeit_vorher);
    CUhrDialog::signalfabrik_setzen(fabrik_vorher);
}
