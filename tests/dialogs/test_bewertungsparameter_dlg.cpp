#include "dialogs/bewertungsparameter_dlg.h"
#include "support/temp_verzeichnis.h"
#include "ui_test_hilfen.h"

#include <QCheckBox>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

QSlider* regler(QWidget* w, const QString& name) { return w->findChild<QSlider*>(name); }
QSlider* gewicht(QWidget* w, int i) { return regler(w, QStringLiteral("id_gewicht%1").arg(i)); }
QCheckBox* kaestchen(QWidget* w, int i) { return w->findChild<QCheckBox*>(QStringLiteral("id_gewicht%1").arg(i)); }

} // namespace

TEST(BewertungsparameterDlg, ReglerUndIhreBereiche)
{
    Bewertungsparameter bp;
    bewertungsparameter_dlg dlg(bp, nullptr, {});
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Spielplanbewertungsparameter"));
    for (int i : {0, 1, 2, 11, 12, 13}) {
        ASSERT_NE(gewicht(&dlg, i), nullptr) << i;
        EXPECT_EQ(gewicht(&dlg, i)->maximum(), 10000) << i;
        EXPECT_EQ(gewicht(&dlg, i)->value(), bp.get_gewicht(i)) << i;
    }
    for (int i : {40, 41, 42, 43, 50, 51, 52, 53, 54}) {
        ASSERT_NE(gewicht(&dlg, i), nullptr) << i;
        EXPECT_EQ(gewicht(&dlg, i)->maximum(), 100) << i;
        EXPECT_EQ(gewicht(&dlg, i)->minimum(), 0) << i;
    }
    ASSERT_NE(regler(&dlg, QStringLiteral("id_skalierung")), nullptr);
    EXPECT_EQ(regler(&dlg, QStringLiteral("id_skalierung"))->maximum(), 10000);
    EXPECT_EQ(regler(&dlg, QStringLiteral("id_skalierung"))->value(), 0);
    EXPECT_TRUE(kaestchen(&dlg, 44)->isChecked());
    EXPECT_TRUE(kaestchen(&dlg, 55)->isChecked());
    for (const char* name : {"id_werkseinstellung", "id_grundeinstellung", "id_1", "id_2"})
        EXPECT_NE(dlg.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(knopftexte(&dlg), (QStringList{"Factory settings", "Als Grundeinstellung sichern", "OK", "Abbrechen"}));
}

// OK copies back, with a weight beyond its slider clamped as the slider
// shows it; Cancel leaves the record alone.
TEST(BewertungsparameterDlg, OkKopiertZurueckAbbrechenNicht)
{
    Bewertungsparameter bp;
    bp.set_gewicht(40, 500);  // beyond 0..100
    bp.set_gewicht(70, 77);   // no control
    Bewertungsparameter ergebnis = bp;
    bei_modalem_fenster([](QWidget* w) {
        gewicht(w, 0)->setValue(1234);
        kaestchen(w, 44)->setChecked(false);
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(bewertungsparameter_dlg_ausfuehren(&ergebnis, {}), 0);
    EXPECT_EQ(ergebnis, bp);

    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(gewicht(w, 40)->value(), 100);
        gewicht(w, 0)->setValue(1234);
        kaestchen(w, 44)->setChecked(false);
        knopf_klicken(w, QStringLiteral("OK"));
    });
    EXPECT_EQ(bewertungsparameter_dlg_ausfuehren(&ergebnis, {}), 1);
    EXPECT_EQ(ergebnis.get_gewicht(0), 1234);
    EXPECT_EQ(ergebnis.get_gewicht(44), 0);
    EXPECT_EQ(ergebnis.get_gewicht(40), 100);
    EXPECT_EQ(ergebnis.get_gewicht(70), 77);
}

// "Factory settings" shows the defaults and leaves weights without a
// control alone; "Als Grundeinstellung sichern" writes what is shown, and
// the loader reads the same values back, while the caller gets them only
// on OK.
TEST(BewertungsparameterDlg, WerkseinstellungUndGrundeinstellung)
{
    TempVerzeichnis verzeichnis;
    const std::filesystem::path ordner = verzeichnis / "konfiguration";
    Bewertungsparameter bp;
    bp.set_gewicht(0, 10);
    bp.set_gewicht(44, 0);
    bp.set_gewicht(70, 77);
    Bewertungsparameter ergebnis = bp;
    bei_modalem_fenster([](QWidget* w) {
        knopf_klicken(w, QStringLiteral("Factory settings"));
        EXPECT_EQ(gewicht(w, 0)->value(), 4000);
        EXPECT_TRUE(kaestchen(w, 44)->isChecked());
        gewicht(w, 51)->setValue(33);
        knopf_klicken(w, QStringLiteral("Als Grundeinstellung sichern"));
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(bewertungsparameter_dlg_ausfuehren(&ergebnis, ordner), 0);
    EXPECT_EQ(ergebnis, bp);

    Bewertungsparameter geladen;
    geladen.set_gewicht(0, 1);
    ASSERT_EQ(geladen.laden(ordner), 1);
    Bewertungsparameter erwartet;  // the defaults, 51 as set, 70 from the copy
    erwartet.set_gewicht(51, 33);
    erwartet.set_gewicht(70, 77);
    EXPECT_EQ(geladen, erwartet);
    EXPECT_FALSE(std::filesystem::exists(verzeichnis / "kq_par.txt"));
}
