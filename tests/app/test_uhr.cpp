#include "app/ansicht.h"
#include "app/befehle.h"
#include "app/dokument.h"
#include "app/kindfenster.h"
#include "app/uhr_dialog.h"
#include "app/uhr_signale.h"
#include "app_test_hilfen.h"
#include "konfigurationsordner.h"
#include "model/font_parameter.h"
#include "model/prog_parameter.h"
#include "model/text_ids.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct AufnahmeSignale : Signalausgabe {
    std::vector<bool>* signale;
    explicit AufnahmeSignale(std::vector<bool>* s) : signale(s) {}
    void signal(bool start) override { signale->push_back(start); }
};

// The program with a tournament open, its clock on a clock the test moves
// and its signals recorded; the settings in a folder of the test.
struct UhrTest : AppTest {
    KonfigurationsordnerScope konfiguration{verzeichnis.pfad()};
    FontParameter fp_vorher = globale_fontparameter();
    ProgParameter pp_vorher = globale_progparameter();
    std::int64_t jetzt = 100000;
    std::vector<bool> signale;
    Countdown::Zeitquelle zeit_vorher = CUhrDialog::zeitquelle_setzen([this] { return jetzt; });
    CUhrDialog::Signalfabrik fabrik_vorher = CUhrDialog::signalfabrik_setzen(
        [this] { return std::unique_ptr<Signalausgabe>(new AufnahmeSignale(&signale)); });
    CTamberDoc* d = nullptr;

    ~UhrTest() override
    {
        CUhrDialog::zeitquelle_setzen(zeit_vorher);
        CUhrDialog::signalfabrik_setzen(fabrik_vorher);
        globale_fontparameter() = fp_vorher;
        globale_progparameter() = pp_vorher;
    }
    void oeffnen()
    {
        ASSERT_TRUE(starten());
        globale_fontparameter().grundeinstellung();
        d = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
        ASSERT_NE(d, nullptr);
    }
    CTamberView* view() { return d->views().front(); }
    CUhrDialog* uhr() { return view()->uhr(); }
    bool aktiv(int id) { return app->befehl_zustand(id).aktiv; }
    std::string flags_zeile() const
    {
        const std::string inhalt = datei_lesen(konfiguration.ordner() / "kq_prog_par.txt");
        const auto a = inhalt.find("Flags");
        return a == std::string::npos ? std::string() : inhalt.substr(a, inhalt.find('\r', a) - a);
    }
    bool sichtbar(int id) { return dlg_item(uhr(), id)->isVisibleTo(uhr()); }
    bool an(int id) { return dlg_item(uhr(), id)->isEnabled(); }
    QString text(int id) { return qobject_cast<QLabel*>(dlg_item(uhr(), id))->text(); }
    // "Zeit starten..." with the duration dialog answered.
    void starten_mit(const char* minuten, const char* sekunden, bool startsignal)
    {
        bei_modalem_fenster([=](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("CZeitdauerDlg"));
            dlg_set_text(w, 1336, minuten);
            dlg_set_text(w, 1337, sekunden);
            dlg_set_check(w, 1341, startsignal);
            knopf_klicken(w, QStringLiteral("OK"));
        });
        qobject_cast<QPushButton*>(dlg_item(uhr(), 1328))->click();
    }
    void takt_bei(std::int64_t rest, std::int64_t ende)
    {
        jetzt = ende - rest;
        uhr()->takt();
    }
};

} // namespace

// 32842 opens one clock per view and writes the open-clock bit; it is off
// while the clock is open and on again once it is gone.
TEST_F(UhrTest, BefehlOeffnetEineUhrUndSchreibtDasBit)
{
    oeffnen();
    EXPECT_TRUE(aktiv(cmd::ZEITANZEIGE_OEFFNEN));
    app->befehl(cmd::ZEITANZEIGE_OEFFNEN);
    ASSERT_NE(uhr(), nullptr);
    EXPECT_TRUE(uhr()->isVisible());
    EXPECT_EQ(uhr()->parent(), nullptr);
    EXPECT_EQ(uhr()->windowTitle(), QStringLiteral("Zeitanzeige"));
    EXPECT_EQ(flags_zeile(), "Flags = 1");
    EXPECT_FALSE(aktiv(cmd::ZEITANZEIGE_OEFFNEN));
    EXPECT_EQ(signale.size(), 0u);

    // Idle: only "Zeit starten..." and the close button.
    EXPECT_TRUE(an(1328));
    EXPECT_FALSE(an(1329));
    EXPECT_FALSE(an(1330));
    EXPECT_FALSE(an(1331));
    EXPECT_TRUE(an(1));
    for (int id : {1332, 1333, 1334, 1335, 1318}) EXPECT_FALSE(sichtbar(id)) << id;
    EXPECT_EQ(text(1333), QStringLiteral("--------------"));
    EXPECT_EQ(text(1335), QStringLiteral("Ende Countdown"));

    qobject_cast<QPushButton*>(dlg_item(uhr(), 1))->click();
    ereignisse_abarbeiten();
    EXPECT_EQ(uhr(), nullptr);
    EXPECT_TRUE(aktiv(cmd::ZEITANZEIGE_OEFFNEN));
    EXPECT_EQ(flags_zeile(), "Flags = 0");
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// "Zeitanzeige schließen" clears the bit; the close box and Escape only close.
TEST_F(UhrTest, SchliessenArten)
{
    oeffnen();
    const struct {
        const char* name;
        void (*schliessen)(CUhrDialog*);
        const char* flags;
    } faelle[] = {
        {"button", [](CUhrDialog* u) { qobject_cast<QPushButton*>(dlg_item(u, 1))->click(); }, "Flags = 0"},
        {"close box", [](CUhrDialog* u) { u->close(); }, "Flags = 1"},
        {"escape",
         [](CUhrDialog* u) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(u, &esc);
         },
         "Flags = 1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        app->befehl(cmd::ZEITANZEIGE_OEFFNEN);
        ASSERT_NE(uhr(), nullptr);
        f.schliessen(uhr());
        ereignisse_abarbeiten();
        EXPECT_EQ(uhr(), nullptr);
        EXPECT_EQ(flags_zeile(), f.flags);
    }
}

TEST_F(UhrTest, SchliessenDerAnsichtSchliesstDieUhr)
{
    oeffnen();
    app->befehl(cmd::ZEITANZEIGE_OEFFNEN);
    QPointer<CUhrDialog> u = uhr();
    ASSERT_FALSE(u.isNull());
    ASSERT_TRUE(app->dokument_schliessen(d));
    ereignisse_abarbeiten();
    EXPECT_TRUE(u.isNull());
}

// A countdown through the window: the minutes offered from the round's real
// playing time, the buttons and labels per state, the height by level, the
// signals, the time-out and the cancel.
TEST_F(UhrTest, CountdownImFenster)
{
    oeffnen();
    d->get_turnier()->zeit.SpEchteArray[0] = 18;
    app->befehl(cmd::ZEITANZEIGE_OEFFNEN);
    const QSize grund = uhr()->size();
    const QRect zahl = dlg_item(uhr(), 1318)->geometry();

    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg_item(w, 1336))->text(), QStringLiteral("18"));
        EXPECT_EQ(qobject_cast<QComboBox*>(dlg_item(w, 1340))->currentText(), QStringLiteral("Spielende"));
        knopf_klicken(w, QStringLiteral("Abbrechen"));
    });
    qobject_cast<QPushButton*>(dlg_item(uhr(), 1328))->click();
    EXPECT_EQ(uhr()->countdown().zustand(), Countdown::LEER);
    EXPECT_FALSE(uhr()->timer_aktiv());

    starten_mit("3", "0", true);
    const std::int64_t ende = jetzt + 180;
    EXPECT_EQ(signale, std::vector<bool>{true});
    EXPECT_TRUE(uhr()->timer_aktiv());
    EXPECT_FALSE(an(1328));
    EXPECT_TRUE(an(1329));
    EXPECT_FALSE(an(1330));
    EXPECT_TRUE(an(1331));
    for (int id : {1332, 1333, 1334, 1335}) EXPECT_TRUE(sichtbar(id)) << id;
    EXPECT_FALSE(sichtbar(1318));
    EXPECT_EQ(text(1335), QStringLiteral("Spielende"));

    const int extra[] = {0, 260, 180, 120, 0};
    const struct {
        std::int64_t rest;
        int stufe;
        const char* zeit;
    } schritte[] = {{180, 4, "00:03:00"}, {120, 3, "00:02:00"}, {60, 2, "00:01:00"},
                    {10, 1, "00:00:10"},  {0, 1, "00:00:00"},   {-3, 1, "--------------"}};
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.rest);
        takt_bei(s.rest, ende);
        EXPECT_EQ(uhr()->countdown().stufe(), s.stufe);
        EXPECT_EQ(text(1333), QString::fromLatin1(s.zeit));
        EXPECT_EQ(uhr()->size(), QSize(grund.width(), grund.height() + extra[s.stufe]));
        const QRect z = dlg_item(uhr(), 1318)->geometry();
        EXPECT_EQ(z, QRect(zahl.topLeft(), zahl.size() + QSize(extra[s.stufe], extra[s.stufe])));
        // The number fits inside the window at every level.
        EXPECT_LE(z.right(), uhr()->width());
        EXPECT_LE(z.bottom(), uhr()->height());
        EXPECT_EQ(sichtbar(1318), s.stufe != 4);
    }
    EXPECT_EQ((signale), (std::vector<bool>{true, false}));

    qobject_cast<QPushButton*>(dlg_item(uhr(), 1329))->click();
    EXPECT_FALSE(uhr()->timer_aktiv());
    EXPECT_FALSE(an(1329));
    EXPECT_TRUE(an(1330));
    EXPECT_TRUE(sichtbar(1318));  // the level and the number stay
    qobject_cast<QPushButton*>(dlg_item(uhr(), 1330))->click();
    EXPECT_EQ((signale), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(uhr()->timer_aktiv());

    qobject_cast<QPushButton*>(dlg_item(uhr(), 1331))->click();
    EXPECT_FALSE(uhr()->timer_aktiv());
    EXPECT_EQ(uhr()->size(), grund);
    EXPECT_TRUE(an(1328));
    for (int id : {1332, 1333, 1334, 1335, 1318}) EXPECT_FALSE(sichtbar(id)) << id;
    EXPECT_TRUE(r.rec.dialoge().empty());
}

// Both generated signals: PCM, stereo, 44,100 Hz, 16 bits, of their lengths
// to the frame, audible and never at full scale.
TEST(Uhrsignale, GenerierteWavedateien)
{
    klaenge_einbinden();
    const struct {
        const char* pfad;
        std::uint32_t frames;
    } faelle[] = {{WAVE_START, 149940}, {WAVE_STOP, 361620}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        QFile datei(QString::fromLatin1(f.pfad));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray b = datei.readAll();
        ASSERT_GE(b.size(), 44);
        const auto u16 = [&](int o) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(b[o]) |
                                              static_cast<unsigned char>(b[o + 1]) << 8);
        };
        const auto u32 = [&](int o) { return u16(o) | u16(o + 2) << 16; };
        EXPECT_EQ(b.left(4), QByteArray("RIFF"));
        EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(u16(20), 1u);       // PCM
        EXPECT_EQ(u16(22), 2u);       // stereo
        EXPECT_EQ(u32(24), 44100u);
        EXPECT_EQ(u16(34), 16u);
        EXPECT_EQ(b.mid(36, 4), QByteArray("data"));
        const std::uint32_t daten = u32(40);
        EXPECT_EQ(daten, f.frames * 4);
        ASSERT_EQ(static_cast<std::uint32_t>(b.size()), 44 + daten);
        int spitze = 0;
        for (int o = 44; o < b.size(); o += 2) {
            const auto probe = static_cast<std::int16_t>(u16(o));
            spitze = std::max(spitze, std::abs(static_cast<int>(probe)));
        }
        EXPECT_GT(spitze, 8000);
        EXPECT_LT(spitze, 32000);
    }
}
