// The other days: a pair tournament with its pairs formed anew, a
// double-out with its bracket chart, and the countdown clock during play.

#include "tag/tag_hilfen.h"

#include "app/uhr_dialog.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

using namespace tag;

namespace {

// Types into a field of the parameter dialog key by key, as the dialog
// rebuilds its copy on every key.
void eintippen(QWidget* w, int id, const QString& text)
{
    auto* e = qobject_cast<QLineEdit*>(dlg_item(w, id));
    ASSERT_NE(e, nullptr) << id;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The persons of each game of a round, as sorted sets.
std::set<std::set<int>> paarungen(const Turnier& t, int runde)
{
    std::set<std::set<int>> v;
    const Runde& rd = t.runden[static_cast<std::size_t>(runde)];
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t.AnzFelder; ++f) {
            const RuEint& z = rd.Spiele[s][f];
            if (!z.is_spiel()) continue;
            std::set<int> seite;
            for (int i = 0; i < z.anz_teams(); ++i) seite.insert(z.RTI[static_cast<std::size_t>(i)]);
            v.insert(seite);
        }
    return v;
}

} // namespace

// 16 persons in pairs over 7 rounds; from the second round on the pairs are
// formed anew from the standings.
TEST_F(Tag, PaarturnierSechzehnPersonenSiebenRunden)
{
    anlegen("Beach Open", 16, 4, 1154, [](QWidget* w) {
        eintippen(w, 1102, QStringLiteral("7"));
        klicken(w, 1265);
        eintippen(w, 1109, QStringLiteral("2"));
        knopf_klicken(w, QStringLiteral("OK"));
    });
    ASSERT_NE(dokument(), nullptr);
    ASSERT_TRUE(t().is_kotb());
    ASSERT_EQ(t().AnzRunden, 7);
    bild("neu");
    bediener->box(QString(), QStringLiteral("Ja"));
    befehl(cmd::ERGEBNISEINGABE_BEGINNEN);
    dd.d.speichern.push_back(pfad("beach.qel"));
    befehl(cmd::DATEI_SPEICHERN_UNTER);
    ASSERT_EQ(alle_runden_spielen("beach"), 7);
    std::set<std::set<int>> alle;
    for (int r = 0; r < 7; ++r) {
        const auto p = paarungen(t(), r);
        EXPECT_FALSE(p.empty()) << r;
        alle.insert(p.begin(), p.end());
    }
    // Pairs formed anew: more different pairs than one round holds.
    EXPECT_GT(alle.size(), paarungen(t(), 0).size());
    befehl(cmd::ENDSTAND);
    oben();
    bild("endstand");
    ASSERT_EQ(drucken([](QWidget* w) { dlg_set_check(w, 1209, 1); }), 1);
    EXPECT_TRUE(pdf_text(pdf).contains(QStringLiteral("Beach Open")));
}

namespace {

// A double-out of 12 teams played in two halves: the second starts from the
// file the first one's state is saved as (tests/data/tag/pokal_halb.qel; the
// first half fails when its state is no longer that file's, and with
// QUARNEL_TAGDATEN_SCHREIBEN set it writes the file anew).
constexpr int HAELFTE = 11;
const std::string POKAL_HALB = std::string(QUARNEL_TESTDATEN) + "/tag/pokal_halb.qel";

class DoubleOut : public Tag {
protected:
    void SetUp() override
    {
        Tag::SetUp();
        // The context menu's choice: "Spiel auf freies Feld", as the menu offers it.
        alte_menues = CTamberView::menueausfuehrung_setzen([](QMenu& m, const QPoint&) {
            for (QAction* a : m.actions())
                if (a->data().toInt() == cmd::SPIEL_AUF_FREIES_FELD) {
                    EXPECT_TRUE(a->isEnabled());
                    return a->isEnabled() ? cmd::SPIEL_AUF_FREIES_FELD : 0;
                }
            ADD_FAILURE() << "no item to place the game";
            return 0;
        });
    }
    void TearDown() override
    {
        CTamberView::menueausfuehrung_setzen(alte_menues);
        Tag::TearDown();
    }

    // The bracket chart printed; its text.
    QString chart()
    {
        const int seiten = drucken([](QWidget* w) { dlg_set_check(w, 1195, 1); });
        EXPECT_GE(seiten, 1);
        return pdf_text(pdf);
    }

    // Up to n games played as they come: an unplaced one put on a free court
    // from its context menu, then its result through the dialog opened by a
    // click on it. The number played.
    int spielen(int n)
    {
        int gespielt = 0;
        while (gespielt < n) {
            int ko = -1;
            for (int i = 0; i < t().anz_spielinfos() && ko < 0; ++i) {
                const Spielinfo& si = *t().get_spielinfo(i);
                const RuEint* z = t().get_ko_rueint(i);  // none while the game has no court
                if (si.has_teams() && !si.is_freispiel() && !(z && z->has_ergebnis())) ko = i;
            }
            if (ko < 0) break;
            SCOPED_TRACE(ko);
            if (!t().get_spielinfo(ko)->is_angesetzt()) {
                const QPoint p = ko_punkt(ko);
                EXPECT_GE(p.x(), 0) << "no cell for the unplaced game";
                if (p.x() < 0) break;
                QContextMenuEvent e(QContextMenuEvent::Mouse, p, ansicht()->viewport()->mapToGlobal(p));
                QApplication::sendEvent(ansicht()->viewport(), &e);
                fertig_pruefen();
                EXPECT_TRUE(t().get_spielinfo(ko)->is_angesetzt());
                if (!t().get_spielinfo(ko)->is_angesetzt()) break;
            }
            const QPoint p = ko_punkt(ko);
            EXPECT_GE(p.x(), 0);
            if (p.x() < 0) break;
            bediener->dann([](QWidget* w) {
                EXPECT_NE(qobject_cast<spedlg*>(w), nullptr);
                saetze_eintragen(w, {{25, 21}, {25, 19}});
                knopf_klicken(w, QStringLiteral("OK"));
            });
            QTest::mouseClick(ansicht()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
            fertig_pruefen();
            const RuEint* z = t().get_ko_rueint(ko);
            EXPECT_TRUE(z && z->has_ergebnis());
            if (!z || !z->has_ergebnis()) break;
            ++gespielt;
        }
        return gespielt;
    }

    CTamberView::Menueausfuehrung alte_menues;
};

} // namespace

// 12 teams in a double-out: the bracket chart printed before the first game,
// the first half of the games played as they come, unplaced games put on a
// free court from their context menu; then saved.
TEST_F(DoubleOut, ZwoelfTeamsErsteHaelfte)
{
    anlegen("Pokal", 12, 3, 1155);
    ASSERT_NE(dokument(), nullptr);
    ASSERT_TRUE(t().is_double_out());
    const QString vorher = chart();
    EXPECT_TRUE(vorher.contains(QStringLiteral("Gewinnerrunde"))) << vorher.toStdString();
    bediener->box(QString(), QStringLiteral("Ja"));
    befehl(cmd::ERGEBNISEINGABE_BEGINNEN);
    befehl(cmd::SPIELPLAN_MEHRSPALTIG);
    bild("spielplan");

    ASSERT_EQ(spielen(HAELFTE), HAELFTE);
    bild("haelfte");
    EXPECT_NE(chart(), vorher);
    dd.d.speichern.push_back(pfad("pokal.qel"));
    befehl(cmd::DATEI_SPEICHERN_UNTER);
    ASSERT_TRUE(std::filesystem::exists(verzeichnis / "pokal.qel"));
    if (std::getenv("QUARNEL_TAGDATEN_SCHREIBEN")) {
        std::filesystem::create_directories(std::filesystem::path(POKAL_HALB).parent_path());
        std::filesystem::copy_file(verzeichnis / "pokal.qel", POKAL_HALB,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The second half starts where this one ends: the saved file byte for byte.
    const auto lesen = [](const std::filesystem::path& datei) {
        std::ifstream in(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string gespeichert = lesen(verzeichnis / "pokal.qel");
    EXPECT_FALSE(gespeichert.empty());
    EXPECT_TRUE(gespeichert == lesen(POKAL_HALB)) << "the second half starts elsewhere: " << POKAL_HALB;
}

// The same double-out from its half: the rest of the games played as they
// come, and the chart printed with the winner.
TEST_F(DoubleOut, ZwoelfTeamsZweiteHaelfte)
{
    std::filesystem::copy_file(POKAL_HALB, verzeichnis / "pokal.qel");
    ASSERT_NE(app->datei_oeffnen(pfad("pokal.qel")), nullptr);
    fertig_pruefen();
    ASSERT_TRUE(t().is_double_out());
    if (t().Fenstermodus != FENSTER_SPIELPLAN) befehl(cmd::SPIELPLAN_MEHRSPALTIG);
    bild("haelfte");
    const QString vorher = chart();

    const int gespielt = spielen(200);
    bild("durchgespielt");
    // A double-out of 12 teams: every team but the winner loses twice.
    EXPECT_GE(HAELFTE + gespielt, 2 * 12 - 3);
    befehl(cmd::TURNIERMODUS);
    oben();
    bild("turniermodus");
    const QString nachher = chart();
    EXPECT_NE(nachher, vorher);
    befehl(cmd::ENDSTAND);
    oben();
    bild("endstand");
}

// The countdown clock beside a running tournament: started, paused, resumed
// and run out on a clock the test moves; its sounds go to the machine's
// audio, silent where there is none.
TEST_F(Tag, CountdownUhrWaehrendDesSpiels)
{
    std::int64_t jetzt = 50000;
    const auto alte_zeit = CUhrDialog::zeitquelle_setzen([&jetzt] { return jetzt; });
    struct Zurueck {
        Countdown::Zeitquelle z;
        ~Zurueck() { CUhrDialog::zeitquelle_setzen(z); }
    } zurueck{alte_zeit};

    anlegen("Uhr", 8, 2);
    ASSERT_NE(dokument(), nullptr);
    befehl(cmd::ZEITANZEIGE_OEFFNEN);
    CUhrDialog* uhr = ansicht()->uhr();
    ASSERT_NE(uhr, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(uhr, 10000));
    EXPECT_FALSE(app->befehl_zustand(cmd::ZEITANZEIGE_OEFFNEN).aktiv);
    const auto knopf = [uhr](int id) { return qobject_cast<QPushButton*>(dlg_item(uhr, id)); };
    const auto anzeige = [uhr] { return qobject_cast<QLabel*>(dlg_item(uhr, 1333))->text(); };

    bediener->dann([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("CZeitdauerDlg"));
        dlg_set_text(w, 1336, "2");
        dlg_set_text(w, 1337, "0");
        knopf_klicken(w, QStringLiteral("OK"));
    });
    QTest::mouseClick(knopf(1328), Qt::LeftButton);
    fertig_pruefen();
    ASSERT_TRUE(uhr->timer_aktiv());
    const std::int64_t ende = jetzt + 120;
    jetzt = ende - 60;
    uhr->takt();
    EXPECT_EQ(anzeige(), QStringLiteral("00:01:00"));
    bild("uhr_laeuft");
    fensterbild(uhr, "uhr_laeuft");

    // Paused: the time stands while the clock of the world goes on.
    QTest::mouseClick(knopf(1329), Qt::LeftButton);
    EXPECT_FALSE(uhr->timer_aktiv());
    EXPECT_TRUE(knopf(1330)->isEnabled());
    jetzt += 30;
    QTest::mouseClick(knopf(1330), Qt::LeftButton);
    EXPECT_TRUE(uhr->timer_aktiv());

    // Run out.
    jetzt += 200;
    uhr->takt();
    EXPECT_EQ(anzeige(), QStringLiteral("--------------"));
    EXPECT_EQ(uhr->countdown().restzeit(), 60 - 200);  // the pause's 30 seconds not counted
    EXPECT_TRUE(knopf(1331)->isEnabled());
    fensterbild(uhr, "uhr_abgelaufen");
    QTest::mouseClick(knopf(1), Qt::LeftButton);
    ereignisse_abarbeiten();
    EXPECT_EQ(ansicht()->uhr(), nullptr);
    EXPECT_TRUE(app->befehl_zustand(cmd::ZEITANZEIGE_OEFFNEN).aktiv);
}
