#pragma once

// An organiser's day in the program's real windows: the application started
// as main() starts it, its messages in real message boxes, every modal
// window answered by a script as a user would answer it, the mouse clicking
// on the view, and the main window's picture kept after each step.

#include "app/anwendung.h"
#include "app/ansicht.h"
#include "app/befehle.h"
#include "app/dokument.h"
#include "app/druckjob.h"
#include "app/hauptfenster.h"
#include "app/kindfenster.h"
#include "app/pdf_hilfen.h"
#include "ablauf/operationen.h"
#include "app/qt_rueckfragen.h"
#include "dialogs/spedlg.h"
#include "dialogs/ui_test_hilfen.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "results/ergebnis_pruefen.h"
#include "qtbasis/dlg_hilfen.h"
#include "support/temp_verzeichnis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

namespace tag {

// Answers the modal windows as they open, each with the next step of its
// script, also a box that opens while a step is still running (a message
// of a dialog's OK). A window nobody expected fails the test and is closed,
// and so is one a step leaves open.
class Bediener : public QObject {
public:
    using Schritt = std::function<void(QWidget*)>;

    Bediener() { QTimer::singleShot(5, this, [this] { pruefen(); }); }

    void dann(Schritt s) { schritte_.push_back(std::move(s)); }
    // A message box whose text holds the part; the button with this text.
    void box(const QString& teil, const QString& knopf)
    {
        dann([teil, knopf](QWidget* w) {
            auto* b = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(b, nullptr) << "expected a message box with " << teil.toStdString() << ", got "
                                  << w->metaObject()->className();
            EXPECT_TRUE(b->text().contains(teil)) << b->text().toStdString();
            std::fprintf(stderr, "box: %s\n", qPrintable(b->text()));
            knopf_klicken(w, knopf);
        });
    }
    bool fertig() const { return schritte_.empty(); }
    // The texts of the boxes nobody expected.
    QStringList unerwartet;

private:
    void pruefen()
    {
        QTimer::singleShot(5, this, [this] { pruefen(); });
        QWidget* w = modales_fenster();
        if (!w || in_arbeit_.count(w)) return;
        QPointer<QWidget> fenster(w);
        if (schritte_.empty()) {
            const auto* b = qobject_cast<QMessageBox*>(w);
            unerwartet << (b ? b->text() : QString::fromLatin1(w->metaObject()->className()));
            ADD_FAILURE() << "unexpected window: " << unerwartet.back().toStdString();
        } else {
            Schritt s = std::move(schritte_.front());
            schritte_.pop_front();
            in_arbeit_.insert(w);
            s(w);
            in_arbeit_.erase(w);
            if (!fenster || !fenster->isVisible()) return;
            ADD_FAILURE() << "a step left " << fenster->metaObject()->className() << " open";
        }
        if (!fenster) return;
        if (auto* d = qobject_cast<QDialog*>(fenster.data()))
            d->reject();
        else
            fenster->close();
    }

    std::deque<Schritt> schritte_;
    std::set<QWidget*> in_arbeit_;
};

using namespace pdf_hilfen;

inline void klicken(QWidget* w, int id)
{
    auto* b = qobject_cast<QAbstractButton*>(dlg_item(w, id));
    ASSERT_NE(b, nullptr) << id;
    b->click();
}

// A user's entry of the sets of one game into the open result dialog; the
// rows the round's scoring does not offer are left alone.
inline void saetze_eintragen(QWidget* w, std::initializer_list<std::pair<int, int>> saetze)
{
    static constexpr int IDS[][2] = {{1074, 1075}, {1076, 1077}, {1082, 1083}};
    int i = 0;
    for (auto [h, g] : saetze) {
        QWidget* feld = dlg_item(w, IDS[i][0]);
        if (!feld || !feld->isEnabled() || !feld->isVisibleTo(w)) break;
        dlg_set_text(w, IDS[i][0], std::to_string(h));
        dlg_set_text(w, IDS[i][1], std::to_string(g));
        ++i;
    }
}

inline void text_setzen(QWidget* w, int id, const QString& text)
{
    auto* e = qobject_cast<QLineEdit*>(dlg_item(w, id));
    ASSERT_NE(e, nullptr) << id;
    e->setText(text);
}

// The program as main() starts it, in a scratch folder, with real message
// boxes; the desktop's file choosers and its printer dialog scripted (they
// are the toolkit's, not the program's), the printer writing into a PDF.
class Tag : public ::testing::Test {
protected:
    TempVerzeichnis verzeichnis;
    DialogdiensteSkript dd;
    std::unique_ptr<QtRueckfragen> rueckfragen;
    std::unique_ptr<RueckfragenScope> rueckfragen_scope;
    std::unique_ptr<CTamberApp> app;
    std::unique_ptr<Bediener> bediener;
    Druckerdialog alter_druckerdialog;
    std::filesystem::path pdf;
    int bildnummer = 0;

    static inline CTamberApp* g_app = nullptr;
    static QWidget* hauptfenster() { return g_app ? g_app->hauptfenster() : nullptr; }

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X display (DISPLAY is not set): the days run in real windows; "
                            "scripts/test starts Xvfb for them";
        // The pictures of an earlier run of this day go first.
        const std::filesystem::path ordner(QUARNEL_TAG_BILDER);
        const std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_";
        if (std::filesystem::is_directory(ordner))
            for (const auto& e : std::filesystem::directory_iterator(ordner))
                if (e.path().filename().string().starts_with(name)) std::filesystem::remove(e.path());
        rueckfragen = std::make_unique<QtRueckfragen>(&hauptfenster);
        rueckfragen_scope = std::make_unique<RueckfragenScope>(*rueckfragen);
        bediener = std::make_unique<Bediener>();
        alter_druckerdialog = druckerdialog_setzen([](QPrinter&, QWidget*) { return true; });
        pdf = verzeichnis / "ausgabe.pdf";
        drucker_auf_pdf(anwendungsdrucker(), pdf);
        app = std::make_unique<CTamberApp>(
            std::make_unique<QSettings>(pfad("einstellungen.ini"), QSettings::IniFormat));
        g_app = app.get();
        ASSERT_TRUE(app->InitInstance({}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->hauptfenster(), 10000));
    }
    void TearDown() override
    {
        if (!app) return;
        EXPECT_TRUE(bediener->fertig()) << "a scripted window never opened";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Whatever is still open goes without asking.
        for (const auto& d : app->dokumente()) d->SetModifiedFlag(false);
        app->alle_schliessen();
        ereignisse_abarbeiten();
        app.reset();
        g_app = nullptr;
        bediener.reset();
        druckerdialog_setzen(alter_druckerdialog);
        rueckfragen_scope.reset();
        rueckfragen.reset();
    }

    QString pfad(const std::string& name) const { return QString::fromStdString((verzeichnis / name).string()); }

    // Runs a command as the user's menu item would, when it is enabled; the
    // scripted windows must all have come, and none may stay open.
    void befehl(int id)
    {
        fenster_abwarten();
        ASSERT_TRUE(app->befehl_zustand(id).aktiv) << "command " << id << " disabled";
        app->befehl(id);
        fertig_pruefen();
    }
    void fertig_pruefen()
    {
        ereignisse_abarbeiten();
        EXPECT_TRUE(bediener->fertig()) << "a scripted window never opened";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* b = qobject_cast<QMessageBox*>(w)) {
                EXPECT_FALSE(b->isVisible()) << "box left open: " << b->text().toStdString();
            }
        }
    }

    // The document and the view of the current window, the ones the
    // commands go to. The MDI area's active window is never asked: it follows
    // the window system's focus, which a message box takes and hands back
    // some time after it has closed, later on a busy machine.
    CTamberDoc* dokument()
    {
        fenster_abwarten();
        return app->aktives_dokument();
    }
    Turnier& t() { return *dokument()->get_turnier(); }
    CTamberView* ansicht()
    {
        fenster_abwarten();
        auto* f = qobject_cast<CChildFrame*>(app->hauptfenster()->mdi()->currentSubWindow());
        return f ? f->view() : nullptr;
    }
    // While windows are open one of them is the current one; a moment
    // between two is waited out.
    void fenster_abwarten()
    {
        QMdiArea* mdi = app->hauptfenster()->mdi();
        const auto gefasst = [mdi] { return mdi->currentSubWindow() || mdi->subWindowList().isEmpty(); };
        if (!gefasst()) QTest::qWaitFor(gefasst, 10000);
    }

    // The main window as the screen shows it, kept in the build tree.
    QImage bild(const std::string& schritt)
    {
        ereignisse_abarbeiten();
        const QImage b = app->hauptfenster()->grab().toImage();
        const std::filesystem::path ordner = std::filesystem::path(QUARNEL_TAG_BILDER);
        std::filesystem::create_directories(ordner);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        char nr[8];
        std::snprintf(nr, sizeof nr, "%02d", ++bildnummer);
        b.save(QString::fromStdString(
            (ordner / (std::string(info->name()) + "_" + nr + "_" + schritt + ".png")).string()));
        return b;
    }

    // A window of its own (the clock) beside the main window's pictures.
    void fensterbild(QWidget* w, const std::string& schritt)
    {
        ereignisse_abarbeiten();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        w->grab().save(QString::fromStdString(
            (std::filesystem::path(QUARNEL_TAG_BILDER) / (std::string(info->name()) + "_fenster_" + schritt + ".png"))
                .string()));
    }

    // The view painted now, synchronously, so its hit cells are current.
    void malen()
    {
        ereignisse_abarbeiten();
        ansicht()->viewport()->repaint();
        ereignisse_abarbeiten();
    }

    // Scrolled back to the top left corner.
    void oben()
    {
        ansicht()->horizontalScrollBar()->setValue(0);
        ansicht()->verticalScrollBar()->setValue(0);
        malen();
    }

    // Scrolled so that (x, y) is the top left corner, as far as the bars
    // go; whether the view moved (only then are its hit cells painted anew).
    static bool rollen(CTamberView* v, int x, int y)
    {
        QScrollBar* h = v->horizontalScrollBar();
        QScrollBar* s = v->verticalScrollBar();
        const int vorher_h = h->value();
        const int vorher_s = s->value();
        h->setValue(std::max(0, x));
        s->setValue(std::max(0, y));
        return h->value() != vorher_h || s->value() != vorher_s;
    }

    // Clicks the middle of a game's cell of the grid, scrolled into sight
    // first as the user would scroll.
    void spiel_anklicken(int termin, int feld)
    {
        CTamberView* v = ansicht();
        malen();
        const Rect& rc = v->zustand().spielrects[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)].rect;
        ASSERT_GE(rc.r, 0) << "no cell for slot " << termin << " court " << feld;
        const QPoint logisch((rc.l + rc.r) / 2, (rc.t + rc.b) / 2);
        const QSize sicht = v->viewport()->size();
        if (rollen(v, logisch.x() - sicht.width() / 2, logisch.y() - sicht.height() / 2)) malen();
        const Rect& neu =
            v->zustand().spielrects[static_cast<std::size_t>(termin)][static_cast<std::size_t>(feld)].rect;
        const QPoint punkt((neu.l + neu.r) / 2 - v->horizontalScrollBar()->value(),
                           (neu.t + neu.b) / 2 - v->verticalScrollBar()->value());
        ASSERT_TRUE(v->viewport()->rect().contains(punkt));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    }

    // File/New: the new-tournament dialog with the kind of tournament (its
    // radio button), then the parameters: OK to the system the program chose
    // for the team count, or the script given.
    void anlegen(const char* name, int teams, int felder, int art = 1153,
                 Bediener::Schritt parameter = [](QWidget* w) { knopf_klicken(w, QStringLiteral("OK")); })
    {
        bediener->dann([=](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("NewDlg")) << w->objectName().toStdString();
            dlg_set_text(w, 1001, name);
            dlg_set_text(w, 1002, std::to_string(felder));
            klicken(w, art);
            dlg_set_text(w, 1003, std::to_string(teams));
            knopf_klicken(w, QStringLiteral("OK"));
        });
        bediener->dann([parameter](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("TSDlg"));
            parameter(w);
        });
        befehl(cmd::DATEI_NEU);
    }

    // Which games of a round go through the result dialog; the others are
    // entered as the dialog's OK enters them, straight into the tournament.
    using Dialogwahl = std::function<bool(int termin, int feld, int termine)>;
    static bool jedes_spiel(int, int, int) { return true; }

    // Every game of the current round, the chosen ones through the result
    // dialog, opened by a click on the game's cell; the home side wins where
    // slot and court add up even. The number of games entered.
    int runde_eintragen(const Dialogwahl& im_dialog = jedes_spiel)
    {
        const int r = t().Akt_Runde;
        const Runde& rd = t().runden[static_cast<std::size_t>(r)];
        int eingetragen = 0;
        bool offen = false;  // entered past the dialog, not yet shown
        for (int s = 0; s < rd.anz_termine(); ++s) {
            for (int f = 0; f < t().AnzFelder; ++f) {
                if (!rd.Spiele[s][f].is_spiel() || rd.Spiele[s][f].has_ergebnis()) continue;
                const bool heim = (s + f) % 2 == 0;
                if (im_dialog(s, f, rd.anz_termine())) {
                    if (offen) dokument()->geaendert_durch(Aenderung::Ergebnisse);
                    offen = false;
                    bediener->dann([heim](QWidget* w) {
                        EXPECT_NE(qobject_cast<spedlg*>(w), nullptr);
                        if (heim)
                            saetze_eintragen(w, {{25, 20}, {25, 18}});
                        else
                            saetze_eintragen(w, {{19, 25}, {23, 25}});
                        knopf_klicken(w, QStringLiteral("OK"));
                    });
                    spiel_anklicken(s, f);
                    fertig_pruefen();
                } else {
                    ergebnis_direkt(s, f, heim);
                    offen = true;
                }
                const RuEint& z = t().runden[static_cast<std::size_t>(r)].Spiele[s][f];
                EXPECT_TRUE(z.has_ergebnis()) << "round " << r << " slot " << s << " court " << f;
                if (!z.has_ergebnis()) return eingetragen;
                EXPECT_EQ(z.SatzH[0], heim ? 25 : 19);
                ++eingetragen;
            }
        }
        if (offen) dokument()->geaendert_durch(Aenderung::Ergebnisse);
        fertig_pruefen();
        return eingetragen;
    }

    // The steps of a click and the dialog's OK, without the dialog: the
    // engine's checks of the cell and of the typed sets, the sets written
    // into the game, and what follows an entered result.
    void ergebnis_direkt(int termin, int feld, bool heim)
    {
        Turnier& tu = t();
        const Ergebnisspiel sp{tu.Akt_Runde, termin, feld, -1};
        ASSERT_EQ(ergebnis_eingeben_pruefen(tu, sp), KEIN_FEHLER);
        Satztexte h{}, g{};
        h[0] = heim ? "25" : "19";
        g[0] = heim ? "20" : "25";
        h[1] = heim ? "25" : "23";
        g[1] = heim ? "18" : "25";
        RuEint* z = tu.runden[static_cast<std::size_t>(sp.runde)].get_rueint(termin, feld);
        ASSERT_NE(z, nullptr);
        RuEint spiel = *z;
        ASSERT_EQ(ergebnis_eingabe_pruefen(tu, sp.runde, h, g, spiel), KEIN_FEHLER);
        *z = spiel;
        ASSERT_EQ(ergebnis_eingetragen(tu, sp), KEIN_FEHLER);
    }

    // "Runde beenden": Yes to the question, OK to the backup's message.
    void runde_beenden()
    {
        bediener->box(QString(), QStringLiteral("Ja"));
        bediener->box(QStringLiteral(".qel"), QStringLiteral("OK"));
        befehl(cmd::RUNDE_BEENDEN);
    }

    // Every round from the open one on played and ended as the grid offers
    // it, the chosen games through the result dialog; the last one only
    // played; after each round end the step given, with the round now open.
    // The number of rounds played.
    int alle_runden_spielen(const std::string& bildname, std::function<void(int)> nach_rundenende = {},
                            const Dialogwahl& im_dialog = jedes_spiel)
    {
        const int runden = t().AnzRunden;
        for (int r = t().Akt_Runde; r < runden; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(t().Akt_Runde, r);
            EXPECT_GT(runde_eintragen(im_dialog), 0);
            if (::testing::Test::HasFailure()) return r;
            bild(bildname + "_runde_" + std::to_string(r + 1));
            if (r + 1 == runden) {
                EXPECT_FALSE(app->befehl_zustand(cmd::RUNDE_BEENDEN).aktiv);
                return runden;
            }
            runde_beenden();
            EXPECT_EQ(t().runden[static_cast<std::size_t>(r)].Fertig_ausgewertet, 1);
            if (nach_rundenende) nach_rundenende(r + 1);
        }
        return runden;
    }

    // A knock-out game's cell scrolled into sight; its middle in the
    // viewport, or (-1, -1) when the view has no cell for it.
    QPoint ko_punkt(int ko)
    {
        CTamberView* v = ansicht();
        malen();
        const auto suchen = [v, ko]() -> const Rect* {
            const Ansichtszustand& z = v->zustand();
            for (int i = 0; i < z.anz_ko_spielrects; ++i)
                if (z.ko_spielrects[static_cast<std::size_t>(i)].ko_spiel == ko)
                    return &z.ko_spielrects[static_cast<std::size_t>(i)].rect;
            return nullptr;
        };
        const Rect* rc = suchen();
        if (!rc) return {-1, -1};
        const QSize sicht = v->viewport()->size();
        if (rollen(v, (rc->l + rc->r) / 2 - sicht.width() / 2, (rc->t + rc->b) / 2 - sicht.height() / 2)) {
            malen();
            rc = suchen();
        }
        if (!rc) return {-1, -1};
        return {(rc->l + rc->r) / 2 - v->horizontalScrollBar()->value(),
                (rc->t + rc->b) / 2 - v->verticalScrollBar()->value()};
    }

    // A print job through File/Drucken: the print selection set by the
    // script; the pages in the PDF.
    int drucken(std::function<void(QWidget*)> auswahl)
    {
        std::filesystem::remove(pdf);
        bediener->dann([auswahl](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("kq_print_dlg"));
            klicken(w, 1312);  // "Alles aus"
            auswahl(w);
            knopf_klicken(w, QStringLiteral("OK"));
        });
        befehl(cmd::DRUCKEN);
        // Kept beside the pictures.
        if (std::filesystem::exists(pdf)) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            char nr[8];
            std::snprintf(nr, sizeof nr, "%02d", ++bildnummer);
            std::filesystem::copy_file(pdf,
                                       std::filesystem::path(QUARNEL_TAG_BILDER) /
                                           (std::string(info->name()) + "_" + nr + "_druck.pdf"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return pdf_seiten(pdf);
    }
};

} // namespace tag
