// Several tournaments open side by side: the "Fenster" menu and the keys
// that go from one window to the next.

#include "tag/tag_hilfen.h"

#include "app/app_test_hilfen.h"

#include <QMenu>
#include <QMenuBar>

using namespace tag;

namespace {

// The menu bar's "&Fenster" menu, opened with a click on its title as the
// user opens it; nullptr when it did not open.
QMenu* fenstermenue_oeffnen(CMainFrame* f)
{
    for (QAction* a : f->menuBar()->actions()) {
        if (!a->menu() || a->menu()->title() != QStringLiteral("&Fenster")) continue;
        QMenu* m = a->menu();
        QTest::mouseClick(f->menuBar(), Qt::LeftButton, Qt::NoModifier, f->menuBar()->actionGeometry(a).center());
        return QTest::qWaitForWindowExposed(m, 10000) ? m : nullptr;
    }
    return nullptr;
}

// The window entries below the menu's own items, "*" after the checked
// one, separated by "|".
std::string fenstereintraege(QMenu* m)
{
    QStringList v;
    bool eigene = true;
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) {
            eigene = false;
            continue;
        }
        if (!eigene) v << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
    }
    return v.join(QLatin1Char('|')).toStdString();
}

} // namespace

// Two tournaments, one of them in a second window: the menu lists the three
// windows with the current one checked, an entry brings its window to the
// front, and Ctrl+F6 / Ctrl+Tab go round the windows, with Shift backwards.
TEST_F(Tag, FenstermenueUndFensterwechsel)
{
    CTamberDoc* cup = app->datei_oeffnen(fixture_schreiben(verzeichnis / "cup.qel", "Cup"));
    CTamberDoc* pokal = app->datei_oeffnen(fixture_schreiben(verzeichnis / "pokal.qel", "Pokal"));
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(pokal, nullptr);
    befehl(cmd::NEUES_FENSTER);
    CMainFrame* f = app->hauptfenster();
    const auto aktuell = [f] {
        QMdiSubWindow* w = f->mdi()->currentSubWindow();
        return w ? w->windowTitle() : QString();
    };
    ASSERT_EQ(aktuell(), QStringLiteral("Pokal:2"));

    QMenu* m = fenstermenue_oeffnen(f);
    ASSERT_NE(m, nullptr);
    fensterbild(m, "fenstermenue");
    EXPECT_EQ(fenstereintraege(m), "&1 Cup|&2 Pokal:1|&3 Pokal:2 *");
    QAction* erstes = nullptr;
    for (QAction* a : m->actions())
        if (a->text() == QStringLiteral("&1 Cup")) erstes = a;
    ASSERT_NE(erstes, nullptr);
    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(erstes).center());
    EXPECT_TRUE(QTest::qWaitFor([m] { return !m->isVisible(); }, 10000));
    EXPECT_EQ(aktuell(), QStringLiteral("Cup"));
    EXPECT_EQ(dokument(), cup);
    bild("cup_gewaehlt");

    // The keys go to the main window once it has the focus, as after a click
    // into it.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 10000));
    struct Taste {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        const char* danach;
    };
    const Qt::KeyboardModifiers strg = Qt::ControlModifier, strg_umschalt = Qt::ControlModifier | Qt::ShiftModifier;
    const Taste tasten[] = {
        {Qt::Key_F6, strg, "Pokal:1"},           {Qt::Key_Tab, strg, "Pokal:2"},
        {Qt::Key_Tab, strg, "Cup"},              {Qt::Key_Backtab, strg_umschalt, "Pokal:2"},
        {Qt::Key_F6, strg_umschalt, "Pokal:1"},
    };
    for (const Taste& t : tasten) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f;
        QTest::keyClick(ziel, t.taste, t.mit);
        EXPECT_EQ(aktuell(), QString::fromLatin1(t.danach)) << QKeySequence(t.taste | t.mit).toString().toStdString();
    }
    EXPECT_EQ(dokument(), pokal);

    m = fenstermenue_oeffnen(f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(fenstereintraege(m), "&1 Cup|&2 Pokal:1 *|&3 Pokal:2");
    m->close();
}
