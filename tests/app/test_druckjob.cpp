// Print jobs through Qt into PDF files: the pages a plan has, the texts on
// them, the one-game request of the context menu, the beach form on a
// portrait printer, the page range, the preview and the command line.

#include "app/ansicht.h"
#include "app/app_test_hilfen.h"
#include "app/pdf_hilfen.h"
#include "app/vorschau_hilfen.h"
#include "app/befehle.h"
#include "app/befehlszeile.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/druckfaelle.h"
#include "app/druckjob.h"
#include "dialogs/fortschritt_dlg.h"
#include "dialogs/kq_print_dlg.h"
#include "model/text_ids.h"
#include "qtbasis/dlg_hilfen.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/druck_turniere.h"
#include "printing/planungsfaelle.h"
#include "printing/testturnier.h"
#include "support/kleines_dateisystem.h"
#include "support/pipe_frist.h"
#include "support/temp_verzeichnis.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <tuple>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/stat.h>

using namespace druck_turniere;
using namespace pdf_hilfen;

namespace {

// The context menu's clock: each call takes the next second of the script;
// the last one stays.
std::deque<std::int64_t> uhr_skript;
std::int64_t uhr_jetzt = 1000;
std::int64_t skript_uhr()
{
    if (!uhr_skript.empty()) {
        uhr_jetzt = uhr_skript.front();
        uhr_skript.pop_front();
    }
    return uhr_jetzt;
}

std::string datei_inhalt(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Druckjobs : public ::testing::Test {
protected:
    TempVerzeichnis verzeichnis;
    RecorderScope r;
    DialogregisterScope register_;
    std::unique_ptr<CTamberDoc> doc;
    std::unique_ptr<CTamberView> view;
    // The print selection's stand-in: how often it ran, and what it does
    // with the settings (OK by default, the settings as they are).
    int auswahl_aufrufe = 0;
    std::function<int(Druckparameter&)> auswahl = [](Druckparameter&) { return 1; };
    int druckerdialoge = 0;
    Druckerdialog alter_druckerdialog;
    CTamberView::Sekundenuhr alte_uhr = nullptr;
    std::filesystem::path pdf;

    void SetUp() override
    {
        pdf = verzeichnis / "ausgabe.pdf";
        dialogregister().kq_print_dlg_ausfuehren = [this](const Turnier*, Druckparameter* dp, QWidget*) {
            ++auswahl_aufrufe;
            return auswahl(*dp);
        };
        alter_druckerdialog = druckerdialog_setzen([this](QPrinter&, QWidget*) {
            ++druckerdialoge;
            return true;
        });
        uhr_skript.clear();
        uhr_jetzt = 1000;
        alte_uhr = CTamberView::sekundenuhr_setzen(skript_uhr);
        drucker_auf_pdf(anwendungsdrucker(), pdf);
    }
    void TearDown() override
    {
        view.reset();
        doc.reset();
        druckerdialog_setzen(alter_druckerdialog);
        CTamberView::sekundenuhr_setzen(alte_uhr);
        anwendungsdrucker().setPrintRange(QPrinter::AllPages);
        anwendungsdrucker().setPageOrientation(QPageLayout::Portrait);
    }

    // With bild the view paints once, as on screen.
    void oeffnen(const Turnier& t, bool bild_malen = true)
    {
        dokument_mit_ansicht_oeffnen(t, verzeichnis / "t.qel", doc, view);
        if (!bild_malen || !view) return;
        QImage bild(view->viewport()->size(), QImage::Format_RGB32);
        zweimal_malen(*view, bild);
    }
    // A job of six pages: the schedule of 40 teams in eight groups on eight courts.
    void sechs_seiten_oeffnen()
    {
        Testturnier t(40);
        t.runde(0, {5, 5, 5, 5, 5, 5, 5, 5}, 20);
        t->AnzFelder = 8;
        t.dp().set_spielplan(0, 1);
        oeffnen(*t);
    }
    // The beach form's score sheets chosen: two pages for each of the six
    // games of one group of 4 (what the paper's orientation does to them
    // shows on any), the printer across.
    static std::unique_ptr<Turnier> beachboegen()
    {
        auto t = leeres_turnier(MODUS_STANDARD, 4, 2);
        t->turniersystem.set_formal("[(4)]");
        RecorderScope r;
        EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
        t->druckparameter.init_ohne_runden();
        t->druckparameter.DP_FormTyp = 1;
        t->druckparameter.set_spielberichtsboegen(0, 1);
        return t;
    }
    void beachboegen_oeffnen()
    {
        oeffnen(*beachboegen());
        anwendungsdrucker().setPageOrientation(QPageLayout::Landscape);
    }
    int geplant() const { return doc->druckliste->get_anz_seiten(); }
    // The context menu's request for a cell of the current round, closed at
    // second 1000.
    void anfrage(int termin, int feld)
    {
        doc->druckauftrag.init();
        doc->druckauftrag.aktiv = 1;
        doc->druckauftrag.spiel.indsrspieltag = termin;
        doc->druckauftrag.spiel.indsrfeld = feld;
        view->zustand().zeit_kontextmenue = 1000;
    }
};

// The planner's table is long: its cases are printed in a few shares, each
// a test of its own, so that no one of them runs for most of a minute.
constexpr std::size_t PLAN_ANTEILE = 6;

class DruckjobPlanung : public Druckjobs, public ::testing::WithParamInterface<std::size_t> {};

// Every plan of the planner's table printed into a PDF has exactly its
// pages, on portrait or landscape A4 as the case plans, through the context
// menu's print where the case is a one-game request.
TEST_P(DruckjobPlanung, PdfHatDieGeplantenSeiten)
{
    const std::vector<planungsfaelle::Fall> faelle = planungsfaelle::alle();
    for (std::size_t i = GetParam(); i < faelle.size(); i += PLAN_ANTEILE) {
        const planungsfaelle::Fall& f = faelle[i];
        SCOPED_TRACE(f.name);
        RecorderScope fall;
        std::filesystem::remove(pdf);
        const Testturnier t = f.turnier();
        oeffnen(*t, false);
        anwendungsdrucker().setPageOrientation(f.querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The beach form on portrait paper asks first.
        fall.rec.antworte_ja_nein(true);
        druckerdialoge = 0;
        auswahl_aufrufe = 0;
        int gedruckt = 0;
        // A request for a knock-out game the tournament does not have names
        // no game: the job asks for the selection and prints that instead.
        if (f.auftrag.aktiv && t->is_double_out() && !t->get_spielinfo(f.auftrag.spiel.indsi)) {
            doc->druckauftrag = f.auftrag;
            view->zustand().zeit_kontextmenue = uhr_jetzt;
            gedruckt = view->drucken(Druckweg::Drucken, true);
            EXPECT_EQ(auswahl_aufrufe, 1);
            EXPECT_EQ(druckerdialoge, 1);
            EXPECT_EQ(gedruckt, geplant());
            EXPECT_EQ(pdf_seiten(pdf), geplant());
            continue;
        }
        if (f.auftrag.aktiv) {
            doc->druckauftrag = f.auftrag;
            view->zustand().zeit_kontextmenue = uhr_jetzt;
            gedruckt = view->drucken(Druckweg::Drucken, true);
        } else {
            gedruckt = view->drucken(Druckweg::OhneDialog);
        }
        EXPECT_EQ(geplant(), f.seiten);
        EXPECT_EQ(gedruckt, f.seiten);
        if (f.seiten > 0) {
            EXPECT_EQ(pdf_seiten(pdf), f.seiten);
        } else {
            EXPECT_FALSE(std::filesystem::exists(pdf));
            EXPECT_EQ(fall.rec.ids(), std::vector<int>{txt::NICHTS_ZU_DRUCKEN});
        }
        EXPECT_EQ(druckerdialoge, 0);
        EXPECT_EQ(auswahl_aufrufe, f.auftrag.aktiv ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Anteile, DruckjobPlanung, ::testing::Range<std::size_t>(0, PLAN_ANTEILE));

TEST_F(Druckjobs, TexteDerSeiten)
{
    auto t = standard_12();
    t->teams[0].set_name("M\xfcller B\xe4ren");
    t->druckparameter.init_ohne_runden();
    t->druckparameter.set_leere_seite(1);
    t->druckparameter.set_gesamtzeitplan(1);
    t->druckparameter.set_spielplan(0, 1);
    oeffnen(*t);
    ASSERT_GT(view->drucken(Druckweg::Drucken), 1);
    EXPECT_EQ(druckerdialoge, 1);
    const int seiten = pdf_seiten(pdf);
    ASSERT_EQ(seiten, geplant());
    QString alles;
    bool leer_gefunden = false;
    for (int s = 1; s <= seiten; ++s) {
        const QString text = pdf_text(pdf, s);
        leer_gefunden = leer_gefunden || text.trimmed().isEmpty();
        alles += text;
    }
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / "texte.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(leer_gefunden) << "the blank page holds no text";
    EXPECT_TRUE(alles.contains(QStringLiteral("Gesamtzeitplan")));
    EXPECT_TRUE(alles.contains(QStringLiteral("Müller Bären"))) << alles.toStdString();
}

TEST_F(Druckjobs, QuittungenFuerNeunTeams)
{
    auto t = leeres_turnier(MODUS_STANDARD, 9, 2);
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_quittung_startgeld(1);
    t->druckparameter.set_quittungsgroesse(1);
    std::strcpy(t->druckparameter.Startgeld, "30");
    std::strcpy(t->druckparameter.Turnierort, "Kiel");
    oeffnen(*t);
    ASSERT_EQ(view->drucken(Druckweg::OhneDialog), 2);
    ASSERT_EQ(pdf_seiten(pdf), 2);
    EXPECT_EQ(pdf_text(pdf, 1).count(QStringLiteral("Quittung")), 8);
    const QString zwei = pdf_text(pdf, 2);
    EXPECT_EQ(zwei.count(QStringLiteral("Quittung")), 1);
    EXPECT_TRUE(zwei.contains(QStringLiteral("dankend erhalten."))) << zwei.toStdString();
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / "quittungen.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// A double-out before its start, as its file sets it: 20 teams and 4 bye
// places. With the receipts of both kinds chosen, two to a quarter, each
// team gets one of each kind and no bye place gets one.
TEST_F(Druckjobs, DoubleOutQuittungenNurFuerTeams)
{
    auto t = druckfall_lesen("double-out-before-start.qel");
    ASSERT_EQ(t->get_anz_freilose(), 4);
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_quittung_startgeld(1);
    t->druckparameter.set_quittung_kautionrueckgabe(1);
    t->druckparameter.set_quittungsgroesse(1);
    oeffnen(*t);
    const int seiten = view->drucken(Druckweg::OhneDialog);
    ASSERT_EQ(pdf_seiten(pdf), seiten);
    QString alles;
    for (int s = 1; s <= seiten; ++s) alles += pdf_text(pdf, s);
    EXPECT_EQ(alles.count(QStringLiteral("Quittung")), 40);
    // Each "für" line of the fee names a team.
    EXPECT_EQ(alles.count(QRegularExpression(QStringLiteral("für\\s*\\n"))), 0) << alles.toStdString();
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / "double-out-quittungen.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// A choice that plans nothing: 41774, and no file is begun; a file of that
// name stays as it was.
TEST_F(Druckjobs, LeererPlanSchreibtNichts)
{
    auto t = standard_12();
    oeffnen(*t);
    auswahl = [](Druckparameter& dp) {
        dp.init_ohne_runden();
        dp.preset_alles_aus();
        dp.set_endstand(1);  // no final standings yet
        return 1;
    };
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::NICHTS_ZU_DRUCKEN});
    EXPECT_FALSE(std::filesystem::exists(pdf));

    std::ofstream(pdf, std::ios::binary) << "alt";
    EXPECT_EQ(view->drucken(Druckweg::Drucken), 0);
    EXPECT_EQ(datei_inhalt(pdf), "alt");
}

// The one-game request counts for the context menu's own print within 3
// whole seconds, and only for a cell that holds a game.
TEST_F(Druckjobs, EinzelspielAusDemKontextmenue)
{
    struct Fall {
        const char* name;
        int beach;
        std::int64_t jetzt;
        bool kontextmenue;
        bool leere_zelle;
        int auswahl_aufrufe;
        int seiten;
    };
    const Fall faelle[] = {
        {"nach 3 Sekunden", 0, 1003, true, false, 0, 1},
        {"Beachformular nach 3 Sekunden", 1, 1003, true, false, 0, 2},
        {"nach 4 Sekunden", 0, 1004, true, false, 1, 1},
        {"Dateimenue nach 1 Sekunde", 0, 1001, false, false, 1, 1},
        {"leere Zelle", 0, 1001, true, true, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto t = standard_12();
        t->druckparameter.preset_alles_aus();
        t->druckparameter.set_leere_seite(1);
        t->druckparameter.DP_FormTyp = f.beach;
        oeffnen(*t);
        // The beach form asks 41879 on a portrait printer; Yes.
        if (f.beach) r.rec.antworte_ja_nein(true);
        int termin = 0;
        int feld = 0;
        const Runde& rd = doc->get_turnier()->runden[0];
        if (f.leere_zelle) {
            termin = rd.anz_termine();  // below the last slot
        }
        ASSERT_TRUE(f.leere_zelle || rd.Spiele[0][0].is_spiel());
        auswahl_aufrufe = 0;
        druckerdialoge = 0;
        anfrage(termin, feld);
        uhr_skript = {f.jetzt};
        std::filesystem::remove(pdf);
        EXPECT_EQ(view->drucken(Druckweg::Drucken, f.kontextmenue), f.seiten);
        EXPECT_EQ(auswahl_aufrufe, f.auswahl_aufrufe);
        EXPECT_EQ(druckerdialoge, f.auswahl_aufrufe);
        EXPECT_EQ(pdf_seiten(pdf), f.seiten);
        EXPECT_EQ(doc->druckauftrag.aktiv, 0) << "the job resets the request";
        anwendungsdrucker().setPageOrientation(QPageLayout::Portrait);
    }
}

// The menu's print item runs the job once, after the menu has closed; any
// other end of the menu drops the request.
TEST_F(Druckjobs, KontextmenueDrucktEinmal)
{
    auto t = standard_12();
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_leere_seite(1);
    t->Fenstermodus = FENSTER_SPIELPLAN;
    oeffnen(*t);
    const Rect& rc = view->zustand().spielrects[0][0].rect;
    const QPoint mitte((rc.l + rc.r) / 2, (rc.t + rc.b) / 2);
    const auto alt = CTamberView::menueausfuehrung_setzen([](QMenu&, const QPoint&) { return cmd::DRUCKEN; });
    uhr_skript = {1000, 1000};
    view->kontextmenue(mitte, mitte);
    EXPECT_EQ(auswahl_aufrufe, 0);
    EXPECT_EQ(druckerdialoge, 0);
    ASSERT_EQ(pdf_seiten(pdf), 1);
    // The game's sheet with its two teams.
    const QString text = pdf_text(pdf, 1);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Team \\d+ +- +Team \\d+")))) << text.toStdString();

    CTamberView::menueausfuehrung_setzen([](QMenu&, const QPoint&) { return 0; });
    view->kontextmenue(mitte, mitte);
    EXPECT_EQ(doc->druckauftrag.aktiv, 0);
    CTamberView::menueausfuehrung_setzen(alt);
}

// The beach form with score sheets on a portrait printer: No ends the job,
// Yes prints in landscape and leaves the printer so.
TEST_F(Druckjobs, BeachformularImHochformat)
{
    oeffnen(*beachboegen());
    r.rec.antworte_ja_nein(false);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::BEACHFORMULAR_HOCHFORMAT});

    r.rec.antworte_ja_nein(true);
    EXPECT_GT(view->drucken(Druckweg::OhneDialog), 0);
    const QSizeF groesse = pdf_groesse(pdf);
    EXPECT_GT(groesse.width(), groesse.height());
    EXPECT_EQ(anwendungsdrucker().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(Druckjobs, SeitenbereichDesDruckers)
{
    sechs_seiten_oeffnen();
    anwendungsdrucker().setPrintRange(QPrinter::PageRange);
    anwendungsdrucker().setFromTo(2, 3);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 2);
    EXPECT_EQ(geplant(), 6);
    EXPECT_EQ(pdf_seiten(pdf), 2);
    // The range was the job's: the next job prints all pages.
    EXPECT_EQ(anwendungsdrucker().printRange(), QPrinter::AllPages);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 6);
    // Pages beyond the plan are left out.
    anwendungsdrucker().setPrintRange(QPrinter::PageRange);
    anwendungsdrucker().setFromTo(5, 40);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 2);
}

// A range that begins after the job's last page, as the print dialog lets
// one choose it before the plan is made: said (49777, with the range and
// the job's pages), nothing printed, the older file as it was.
TEST_F(Druckjobs, SeitenbereichNachDemLetztenBlatt)
{
    sechs_seiten_oeffnen();
    druckerdialog_setzen([this](QPrinter& p, QWidget*) {
        ++druckerdialoge;
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(10000, 12345);
        return true;
    });
    datei_schreiben(pdf, "alt");
    EXPECT_EQ(view->drucken(Druckweg::Drucken), 0);
    EXPECT_EQ(druckerdialoge, 1);
    ASSERT_EQ(r.rec.ids(), std::vector<int>{txt::SEITENBEREICH_LEER});
    EXPECT_EQ(r.rec.dialoge().back().nachricht.parameter[0], "10000");
    EXPECT_EQ(r.rec.dialoge().back().nachricht.parameter[1], "12345");
    EXPECT_EQ(r.rec.dialoge().back().nachricht.parameter[2], "6");
    EXPECT_EQ(datei_inhalt(pdf), "alt");
}

namespace {

// Watches a print job from the event loop it keeps running: whether the
// progress window was up, the highest page it showed of how many, how often
// the view painted meanwhile, and, when asked, stops the job as soon as the
// window shows (through its button, or with Esc).
class Jobbeobachter : public QObject {
public:
    enum class Stopp { Nie, Knopf, Esc };
    Jobbeobachter(QWidget& bild, Stopp stopp) : bild_(bild), stopp_(stopp)
    {
        bild_.installEventFilter(this);
        QObject::connect(&takt_, &QTimer::timeout, this, [this] { schauen(); });
        takt_.start(0);
    }
    ~Jobbeobachter() override { bild_.removeEventFilter(this); }

    int takte_mit_fenster = 0;   // rounds of the event loop while the progress window was up
    int malen_mit_fenster = 0;   // paints of the view meanwhile
    int hoechste_seite = -1;
    int seiten = -1;
    bool gestoppt = false;
    bool vorschau_gezeigt = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && fenster()) ++malen_mit_fenster;
        return false;
    }

private:
    static fortschritt_dlg* fenster()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<fortschritt_dlg*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    void schauen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<QPrintPreviewDialog*>(w); v && v->isVisible()) {
                if (!v->testAttribute(Qt::WA_DontShowOnScreen)) vorschau_gezeigt = true;
                v->reject();
            }
        fortschritt_dlg* d = fenster();
        if (!d) return;
        ++takte_mit_fenster;
        bild_.update();
        auto* balken = d->findChild<QProgressBar*>();
        hoechste_seite = std::max(hoechste_seite, balken->value());
        seiten = balken->maximum();
        if (stopp_ == Stopp::Nie || gestoppt) return;
        gestoppt = true;
        if (stopp_ == Stopp::Knopf) {
            knopf_klicken(d, QStringLiteral("Abbrechen"));
        } else {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(d, &esc);
        }
    }

    QWidget& bild_;
    Stopp stopp_;
    QTimer takt_;
};

// The progress window at once, whatever the job's length.
struct SofortigerFortschritt {
    int vorher = fortschritt_verzoegerung_setzen(0);
    ~SofortigerFortschritt() { fortschritt_verzoegerung_setzen(vorher); }
};

} // namespace

// A job in a window draws under its progress window (shown at once here):
// the bar reaches the job's last page, the event loop runs and the view
// paints while the pages are drawn, and the pages are all printed.
TEST_F(Druckjobs, FortschrittBisZurLetztenSeiteUndDasFensterMaltWeiter)
{
    sechs_seiten_oeffnen();
    view->show();
    const SofortigerFortschritt sofort;
    Jobbeobachter b(*view->viewport(), Jobbeobachter::Stopp::Nie);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 6);
    EXPECT_EQ(pdf_seiten(pdf), 6);
    EXPECT_EQ(b.seiten, 6);
    EXPECT_EQ(b.hoechste_seite, 6);
    EXPECT_GE(b.takte_mit_fenster, 2);
    EXPECT_GT(b.malen_mit_fenster, 0);
    EXPECT_TRUE(r.rec.ids().empty());
}

// Stopped from its progress window, a print writes nothing: the older file
// stays byte for byte, no copy is left beside it, and 49775 says nothing was
// printed. A stopped preview does not open, and says nothing.
TEST_F(Druckjobs, AbgebrochenerDruckHinterlaesstNichts)
{
    sechs_seiten_oeffnen();
    std::optional<SofortigerFortschritt> sofort(std::in_place);
    datei_schreiben(pdf, "alt");
    {
        Jobbeobachter b(*view->viewport(), Jobbeobachter::Stopp::Knopf);
        EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
        EXPECT_TRUE(b.gestoppt);
        EXPECT_LT(b.hoechste_seite, 6);
    }
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::DRUCK_ABGEBROCHEN});
    EXPECT_EQ(datei_inhalt(pdf), "alt");
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis.pfad()))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"ausgabe.pdf", "t.qel"}));

    RecorderScope m;
    {
        Jobbeobachter b(*view->viewport(), Jobbeobachter::Stopp::Esc);
        EXPECT_EQ(view->drucken(Druckweg::Vorschau), 0);
        EXPECT_TRUE(b.gestoppt);
        EXPECT_FALSE(b.vorschau_gezeigt);
    }
    EXPECT_TRUE(m.rec.ids().empty());
    sofort.reset();

    // The next job runs to its end.
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 6);
    EXPECT_EQ(pdf_seiten(pdf), 6);
}

// The beach form's two pages for each of the 264 games of 176 teams in
// groups of 4, and the final standings after them: 530 pages, the last of
// them printed as any other.
TEST_F(Druckjobs, AlleBeachboegenVon176Teams)
{
    auto t = druckfall_lesen("groups-of-4-176.qel");
    t->druckparameter.init_ohne_runden();
    t->druckparameter.set_gesamtzeitplan(0);
    t->druckparameter.DP_FormTyp = 1;
    t->druckparameter.set_spielberichtsboegen(0, 1);
    t->druckparameter.set_endstand(1);
    oeffnen(*t, false);
    anwendungsdrucker().setPageOrientation(QPageLayout::Landscape);
    anwendungsdrucker().setPrintRange(QPrinter::PageRange);
    anwendungsdrucker().setFromTo(525, 530);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 6);
    EXPECT_EQ(geplant(), 530);
    ASSERT_EQ(pdf_seiten(pdf), 6);
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / "beachboegen-176.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(r.rec.ids().empty());
    // Pages 525 to 528 are the sheets of the last two games, 529 and 530 the
    // final standings' two halves.
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(pdf_text(pdf, s).contains(QStringLiteral("Endstand"))) << s;
    EXPECT_TRUE(pdf_text(pdf, 5).contains(QStringLiteral("Endstand")));
    EXPECT_TRUE(pdf_text(pdf, 6).contains(QStringLiteral("Endstand")));
}

// A job beyond the most items a plan holds, which only a damaged file asks
// for (176 groups of 35 in one round), names what it leaves out before
// anything is printed: Abbrechen prints nothing and leaves no file, from the
// window as from the command line; OK prints the rest, and the job still says
// it was not all.
TEST_F(Druckjobs, UebergrosserAuftragFragtVorDemDruck)
{
    Testturnier t(176, 50);
    t.runde(0, {}, 200);
    t->runden[0].Anzahl_Gruppen = 176;
    for (Gruppe& g : t->runden[0].Gruppen) g.Anzahl_Teams_in_Gruppe = 35;
    t.dp().DP_FormTyp = 1;
    t.dp().set_spielberichtsboegen(0, 1);
    t.dp().set_endstand(1);
    oeffnen(*t, false);
    anwendungsdrucker().setPageOrientation(QPageLayout::Landscape);
    const std::string fehlend = "Runde 1: Spielberichtsb\xF6gen (teilweise)\nEndstand\n";

    r.rec.antworte_ok_abbrechen(false);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(r.rec.ids(), std::vector<int>{txt::DRUCKAUFTRAG_ZU_GROSS});
    EXPECT_EQ(r.rec.dialoge().back().nachricht.parameter[0], fehlend);
    EXPECT_EQ(r.rec.dialoge().back().nachricht.parameter[1], std::to_string(MAX_PRINTINFOS));

    const auto datei = verzeichnis / "t.qel";
    const QString alt = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(verzeichnis.pfad().string()));
    // The command line's paper is upright: the beach form asks first.
    r.rec.antworte_ja_nein(true);
    r.rec.antworte_ok_abbrechen(false);
    EXPECT_EQ(befehlszeile_ausfuehren({"--print-to", QString::fromStdString(datei.string()), "aus.pdf"}), 1);
    QDir::setCurrent(alt);
    EXPECT_FALSE(std::filesystem::exists(verzeichnis / "aus.pdf"));
    EXPECT_EQ(r.rec.ids().back(), txt::DRUCKAUFTRAG_ZU_GROSS);

    drucker_auf_pdf(anwendungsdrucker(), pdf);
    anwendungsdrucker().setPageOrientation(QPageLayout::Landscape);
    anwendungsdrucker().setPrintRange(QPrinter::PageRange);
    anwendungsdrucker().setFromTo(MAX_PRINTINFOS, MAX_PRINTINFOS);
    r.rec.antworte_ok_abbrechen(true);
    bool unvollstaendig = false;
    EXPECT_EQ(drucken(*doc, view.get(), Druckweg::OhneDialog, false, uhr_jetzt, 0, anwendungsdrucker(), nullptr,
                      &unvollstaendig),
              1);
    EXPECT_TRUE(unvollstaendig);
    EXPECT_EQ(geplant(), MAX_PRINTINFOS);
    EXPECT_EQ(pdf_seiten(pdf), 1);
    EXPECT_TRUE(r.rec.skript_leer());
}

// A PDF that cannot be written is reported and never counts as printed.
TEST_F(Druckjobs, UnbeschreibbareAusgabe)
{
    auto t = standard_12();
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_leere_seite(1);
    oeffnen(*t);
    const auto ziel = verzeichnis / "fehlt" / "aus.pdf";
    anwendungsdrucker().setOutputFileName(QString::fromStdString(ziel.string()));
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::DRUCKAUSGABE_FEHLGESCHLAGEN});
    EXPECT_FALSE(std::filesystem::exists(ziel));
    // The next job onto a file that can be written prints.
    anwendungsdrucker().setOutputFileName(QString::fromStdString(pdf.string()));
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 1);
    EXPECT_EQ(pdf_seiten(pdf), 1);
}

// A PDF onto a full disk, and onto one with room for only part of it: 49772
// naming the file, status 1 on the command line, the older file byte for
// byte as it was and no new copy left beside it.
TEST_F(Druckjobs, PdfAufVollerPlatte)
{
    KleinesDateisystem platte(1024);
    if (!platte.bereit()) GTEST_SKIP() << platte.grund();
    auto t = standard_12();
    t->druckparameter.init_ohne_runden();
    const auto datei = verzeichnis / "t.qel";
    std::ofstream(datei, std::ios::binary) << turnierdatei_bytes(*t);
    auswahl = [](Druckparameter& dp) {
        dp.set_leere_seite(1);
        dp.set_gesamtzeitplan(1);
        return 1;
    };
    const auto aus = platte / "aus.pdf";
    const QStringList aufruf{"--print-to", QString::fromStdString(datei.string()),
                             QString::fromStdString(aus.string())};
    ASSERT_EQ(befehlszeile_ausfuehren(aufruf), 0);
    ASSERT_EQ(pdf_seiten(aus), 2);
    const std::string alt = datei_inhalt(aus);
    // Room for half of it, in whole blocks.
    const std::uintmax_t halb = alt.size() / 2 / 4096 * 4096;
    ASSERT_GT(halb, 0u);
    platte.voll_machen();
    const auto fueller = platte / ".fueller";
    const std::uintmax_t voll = std::filesystem::file_size(fueller);
    for (const std::uintmax_t frei : {std::uintmax_t{0}, halb}) {
        SCOPED_TRACE(frei);
        std::filesystem::resize_file(fueller, voll - frei);
        const std::size_t vorher = r.rec.dialoge().size();
        EXPECT_EQ(befehlszeile_ausfuehren(aufruf), 1);
        const auto dialoge = r.rec.dialoge();
        ASSERT_EQ(dialoge.size(), vorher + 1);
        EXPECT_EQ(dialoge.back().nachricht.id, txt::DRUCKAUSGABE_FEHLGESCHLAGEN);
        EXPECT_EQ(dialoge.back().nachricht.parameter[0], aus.string());
        EXPECT_EQ(datei_inhalt(aus), alt);
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(platte.pfad()))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        EXPECT_EQ(namen, (std::vector<std::string>{".fueller", "aus.pdf"}));
    }
}

// A machine without a printer: the job on the system's printer is reported,
// prints nothing and leaves the printer fit for the next job into a PDF.
TEST_F(Druckjobs, OhneDruckerDanachPdf)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    auto t = standard_12();
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_leere_seite(1);
    oeffnen(*t);
    QPrinter& p = anwendungsdrucker();
    p.setOutputFileName(QString());
    p.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::KEIN_STANDARDDRUCKER});
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    EXPECT_EQ(p.outputFileName(), QString::fromStdString(pdf.string()));
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 1);
    EXPECT_EQ(pdf_seiten(pdf), 1);
}

TEST_F(Druckjobs, Seitenansicht)
{
    auto t = standard_12();
    t->druckparameter.init_ohne_runden();
    t->druckparameter.set_spielplan(0, 1);
    t->druckparameter.set_gesamtzeitplan(1);
    t->druckparameter.set_tabellen(0, 1);
    oeffnen(*t);
    int seiten = -1;
    bei_modalem_fenster([&](QWidget* w) {
        auto* vorschau = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vorschau, nullptr);
        vorschau->updatePreview();
        seiten = vorschau->pageCount();
        EXPECT_EQ(vorschau->viewMode(), QPrintPreviewWidget::FacingPagesView);
        if (const char* ordner = std::getenv("QUARNEL_BILDER")) {
            w->resize(1100, 800);
            vorschau->fitInView();
            QCoreApplication::processEvents();
            w->grab().save(QString::fromLocal8Bit(ordner) + QStringLiteral("/seitenansicht.png"));
        }
        static_cast<QDialog*>(w)->reject();
    });
    view->drucken(Druckweg::Vorschau);
    EXPECT_EQ(seiten, geplant());
    EXPECT_GT(seiten, 1);
    EXPECT_EQ(auswahl_aufrufe, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

void druckdialog_in_datei(const std::filesystem::path& datei, bool& offen);

// Lets events run until the state holds, for at most a few seconds.
bool bis(const std::function<bool()>& zustand)
{
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!zustand()) {
        if (std::chrono::steady_clock::now() > frist) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The preview's tool-bar action of that (untranslated) name.
QAction* vorschauaktion(QWidget* vorschau, const char* name)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", name);
    for (QAction* a : vorschau->findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

// Every page the preview shows lies across.
bool alle_seiten_quer(QPrintPreviewWidget& vorschau)
{
    const std::vector<QGraphicsItem*> seiten = vorschau_hilfen::seiten(vorschau);
    return !seiten.empty() && std::all_of(seiten.begin(), seiten.end(), [](const QGraphicsItem* s) {
        return s->boundingRect().width() > s->boundingRect().height();
    });
}

// The beach sheets need paper across, in the preview as in the print: the
// preview switched upright asks 41879 as the print does, and Yes turns its
// pages across again.
TEST_F(Druckjobs, SeitenansichtHochkantFragtUndBleibtQuer)
{
    beachboegen_oeffnen();
    const char* bilder = std::getenv("QUARNEL_BILDER");
    bei_modalem_fenster([&](QWidget* w) {
        auto* vorschau = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vorschau, nullptr);
        vorschau->updatePreview();
        ASSERT_TRUE(alle_seiten_quer(*vorschau));
        EXPECT_TRUE(r.rec.ids().empty());
        QAction* hoch = vorschauaktion(w, "Portrait");
        QAction* quer = vorschauaktion(w, "Landscape");
        ASSERT_TRUE(hoch && quer);
        r.rec.antworte_ja_nein(true);
        hoch->trigger();
        EXPECT_TRUE(bis([&] { return r.rec.ids() == std::vector<int>{txt::BEACHFORMULAR_HOCHFORMAT}; }));
        EXPECT_TRUE(bis([&] { return alle_seiten_quer(*vorschau); }));
        EXPECT_EQ(vorschau->orientation(), QPageLayout::Landscape);
        EXPECT_TRUE(quer->isChecked());
        EXPECT_FALSE(hoch->isChecked());
        if (bilder) {
            w->resize(1100, 800);
            vorschau->fitInView();
            QCoreApplication::processEvents();
            w->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/seitenansicht_beach.png"));
        }
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_GT(view->drucken(Druckweg::Vorschau), 0);
    EXPECT_EQ(anwendungsdrucker().pageLayout().orientation(), QPageLayout::Landscape);
}

// ... No ends the preview, and it shows nothing upright meanwhile.
TEST_F(Druckjobs, SeitenansichtHochkantNeinEndetSie)
{
    beachboegen_oeffnen();
    bool zu = false;
    bool hoch_gezeigt = false;
    bei_modalem_fenster([&](QWidget* w) {
        auto* vorschau = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vorschau, nullptr);
        QAction* hoch = vorschauaktion(w, "Portrait");
        ASSERT_NE(hoch, nullptr);
        r.rec.antworte_ja_nein(false);
        hoch->trigger();
        hoch_gezeigt = vorschau->findChild<QGraphicsView*>()->viewport()->isVisible() &&
                       !vorschau_hilfen::seiten(*vorschau).empty() && !alle_seiten_quer(*vorschau);
        zu = bis([&] { return !w->isVisible(); });
    });
    EXPECT_EQ(view->drucken(Druckweg::Vorschau), 0);
    EXPECT_TRUE(zu);
    EXPECT_FALSE(hoch_gezeigt);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::BEACHFORMULAR_HOCHFORMAT});
}

// ... and its print button's job on a printer set upright meanwhile (as a
// page set-up leaves it) asks the same; Yes prints across.
TEST_F(Druckjobs, SeitenansichtDruckknopfFragtImHochformat)
{
    beachboegen_oeffnen();
    std::filesystem::remove(pdf);
    bool offen = true;
    bei_modalem_fenster([&](QWidget* w) {
        QAction* drucken = vorschauaktion(w, "Print");
        ASSERT_NE(drucken, nullptr);
        anwendungsdrucker().setPageOrientation(QPageLayout::Portrait);
        r.rec.antworte_ja_nein(true);
        druckdialog_in_datei(pdf, offen);
        drucken->trigger();
        bis([&] { return !w->isVisible(); });
        if (w->isVisible()) static_cast<QDialog*>(w)->reject();
    });
    view->drucken(Druckweg::Vorschau);
    EXPECT_FALSE(offen);
    EXPECT_EQ(r.rec.ids(), std::vector<int>{txt::BEACHFORMULAR_HOCHFORMAT});
    ASSERT_GT(pdf_seiten(pdf), 0);
    const QSizeF groesse = pdf_groesse(pdf);
    EXPECT_GT(groesse.width(), groesse.height());
}

// Drawn anew in the open preview (here for another orientation), under the
// progress window: the preview lets go of the pages it shows, so its view of
// them paints nothing while the event loop runs, and shows the new pages
// when they are in place. Painted meanwhile, it would play back pages that
// are gone.
TEST_F(Druckjobs, SeitenansichtZeichnetNeuOhneIhreAltenSeiten)
{
    sechs_seiten_oeffnen();
    const SofortigerFortschritt sofort;
    int gemalt_waehrend = 0;
    int takte = 0;
    int seiten = -1;
    bool wieder_sichtbar = false;
    bei_modalem_fenster([&](QWidget* w) {
        auto* vorschau = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vorschau, nullptr);
        QWidget* bild = vorschau->findChild<QGraphicsView*>()->viewport();
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] {
            for (QWidget* f : QApplication::topLevelWidgets())
                if (f->objectName() == QLatin1String("fortschritt_dlg") && f->isVisible()) {
                    ++takte;
                    // Whatever would make it paint now.
                    bild->repaint();
                    if (bild->isVisible()) ++gemalt_waehrend;
                }
        });
        takt.start(0);
        vorschau->setLandscapeOrientation();
        takt.stop();
        seiten = vorschau->pageCount();
        wieder_sichtbar = bild->isVisible();
        static_cast<QDialog*>(w)->reject();
    });
    view->drucken(Druckweg::Vorschau);
    EXPECT_GT(takte, 0);
    EXPECT_EQ(gemalt_waehrend, 0);
    EXPECT_TRUE(wieder_sichtbar);
    EXPECT_EQ(seiten, geplant());
    EXPECT_TRUE(r.rec.ids().empty());
}

// The preview shows what the printer gets: page by page, the texts its
// pages draw where they can be seen are those of the same job's PDF, in
// their order. A default printout of 20 teams.
TEST_F(Druckjobs, SeitenansichtZeigtDieTexteDesDrucks)
{
    auto t = leeres_turnier(MODUS_STANDARD, 20, 4);
    {
        RecorderScope anlegen;
        ASSERT_EQ(turnier_anlegen(*t), KEIN_FEHLER);
    }
    oeffnen(*t);
    const int seiten = view->drucken(Druckweg::OhneDialog);
    ASSERT_GT(seiten, 10);
    ASSERT_EQ(pdf_seiten(pdf), seiten);
    const char* bilder = std::getenv("QUARNEL_BILDER");
    std::vector<QString> vorschau;
    bei_modalem_fenster([&](QWidget* w) {
        auto* v = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(v, nullptr);
        v->updatePreview();
        for (QGraphicsItem* s : vorschau_hilfen::seiten(*v)) {
            QString texte;
            for (const vorschau_hilfen::Text& x : vorschau_hilfen::seitentexte(*s))
                if (x.sichtbar) texte += x.text;
            vorschau.push_back(texte);
            if (bilder)
                vorschau_hilfen::seitenbild(*s, 700).save(
                    QStringLiteral("%1/seitenansicht_%2.png").arg(QString::fromLocal8Bit(bilder)).arg(vorschau.size()));
        }
        static_cast<QDialog*>(w)->reject();
    });
    view->drucken(Druckweg::Vorschau);
    if (bilder)
        std::filesystem::copy_file(pdf, std::filesystem::path(bilder) / "seitenansicht.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(static_cast<int>(vorschau.size()), seiten);
    QStringList gedruckt = pdf_texte_in_folge(pdf);
    ASSERT_EQ(gedruckt.size(), seiten);
    const QRegularExpression leerraum(QStringLiteral("\\s"));
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(vorschau[static_cast<std::size_t>(s - 1)].remove(leerraum).toStdString(),
                  gedruckt[s - 1].remove(leerraum).toStdString());
    }
}

// The printer's fonts live for the job; their measurements and the printer's
// heading font stay for the next one.
TEST_F(Druckjobs, DruckerfontsLebenFuerDenAuftrag)
{
    auto t = standard_12();
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_gesamtzeitplan(1);
    oeffnen(*t);
    const Fonttabelle& f = view->zustand().fonts;
    EXPECT_FALSE(druckerfonts_gemessen(f));
    ASSERT_EQ(view->drucken(Druckweg::OhneDialog), 1);
    EXPECT_TRUE(druckerfonts_gemessen(f));
    for (int i = FONTINFO_DRUCKER; i < FONTINFO_DRUCKER + 18; ++i) {
        EXPECT_FALSE(f.fi(i).font.has_value()) << i;
        EXPECT_TRUE(f.fi(i).is_gemessen()) << i;
    }
    EXPECT_FALSE(f.font_sizesmall.has_value());
    EXPECT_TRUE(f.fi(FONTINFO_UEBERSCHRIFT_DRUCKER).font.has_value());
    // The screen's fonts are left alone.
    EXPECT_TRUE(f.fi(0).font.has_value());
}

// "Ausdruck/Layout..." edits the layout through the registered dialog and
// stores it in the tournament.
TEST_F(Druckjobs, AusdruckLayoutUeberDenRegistriertenDialog)
{
    // The program's own entry: the fixture replaces only the selection.
    ASSERT_TRUE(dialogregister().kq_layout_dlg_ausfuehren);
    auto t = standard_12();
    oeffnen(*t);
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("kq_layout_dlg"));
        dlg_set_check(w, 1230, 1);
        qobject_cast<QDialog*>(w)->accept();
    });
    Befehlsstatus st;
    ASSERT_TRUE(doc->befehl_status(cmd::AUSDRUCK_LAYOUT, st) && st.aktiv);
    doc->befehl_ausfuehren(cmd::AUSDRUCK_LAYOUT);
    EXPECT_EQ(doc->get_turnier()->druckparameter.DP_Small_Font, 1);
    EXPECT_TRUE(doc->IsModified());
}

// The program's print selection in a job: what its OK leaves is printed,
// and the document is marked modified.
TEST_F(Druckjobs, EchteDruckauswahl)
{
    dialogregister().kq_print_dlg_ausfuehren = [](const Turnier* t, Druckparameter* dp, QWidget* eltern) {
        return kq_print_dlg_ausfuehren(t, dp, eltern);
    };
    auto t = standard_12();
    t->druckparameter.preset_alles_aus();
    oeffnen(*t);
    bei_modalem_fenster([](QWidget* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("kq_print_dlg"));
        dlg_set_check(w, 1313, 1);
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 1);
    EXPECT_EQ(pdf_seiten(pdf), 1);
    EXPECT_EQ(doc->get_turnier()->druckparameter.get_leere_seite(), 1);
    EXPECT_TRUE(doc->IsModified());

    // Cancelled: nothing printed, nothing changed.
    std::filesystem::remove(pdf);
    bei_modalem_fenster([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(view->drucken(Druckweg::OhneDialog), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(r.rec.ids().empty());
}

// "Druckereinrichtung..." opens the page set-up on the application printer,
// with or without a tournament.
TEST_F(AppTest, DruckereinrichtungAufDemAnwendungsdrucker)
{
    ASSERT_TRUE(starten());
    QPrinter* gezeigt = nullptr;
    bei_modalem_fenster([&](QWidget* w) {
        auto* dlg = qobject_cast<QPageSetupDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        gezeigt = dlg->printer();
        dlg->reject();
    });
    ASSERT_TRUE(app->befehl_zustand(cmd::DRUCKEREINRICHTUNG).aktiv);
    app->befehl(cmd::DRUCKEREINRICHTUNG);
    EXPECT_EQ(gezeigt, &anwendungsdrucker());
}

TEST(Befehlszeile, Aufrufe)
{
    using A = Programmaufruf::Art;
    struct Fall {
        QStringList argumente;
        A art;
        QString datei;
        QString drucker;
        bool pdf;
    };
    const Fall faelle[] = {
        {{}, A::Fenster, {}, {}, false},
        {{"t.qel"}, A::Fenster, "t.qel", {}, false},
        {{"-p", "t.qel"}, A::Drucken, "t.qel", {}, false},
        {{"--print-to", "t.qel", "Buero"}, A::Drucken, "t.qel", "Buero", false},
        {{"--print-to", "t.qel", "aus.pdf"}, A::Drucken, "t.qel", "aus.pdf", true},
        {{"--print-to", "t.qel", "AUS.PDF"}, A::Drucken, "t.qel", "AUS.PDF", true},
        {{"-p"}, A::Fehler, {}, {}, false},
        {{"-p", "a.qel", "b.qel"}, A::Fehler, {}, {}, false},
        {{"--print-to", "t.qel"}, A::Fehler, {}, {}, false},
        {{"--print-to", "t.qel", "x.pdf", "y"}, A::Fehler, {}, {}, false},
        {{"--help"}, A::Hilfe, {}, {}, false},
        {{"-h"}, A::Hilfe, {}, {}, false},
        {{"t.qel", "--help"}, A::Hilfe, {}, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Programmaufruf a = programmaufruf_lesen(f.argumente);
        EXPECT_EQ(a.art, f.art);
        EXPECT_EQ(a.datei, f.datei);
        EXPECT_EQ(a.drucker, f.drucker);
        EXPECT_EQ(a.pdf, f.pdf);
    }
    EXPECT_EQ(befehlszeile_ausfuehren({"-p"}), 2);
    EXPECT_EQ(befehlszeile_ausfuehren({"t.qel"}), std::nullopt);

    // Answered before the application object exists: the usage asked for,
    // and a wrong command line that the toolkit's options cannot make right.
    EXPECT_TRUE(ohne_anwendung_beantwortet({"--help"}));
    EXPECT_TRUE(ohne_anwendung_beantwortet({"-p"}));
    EXPECT_TRUE(ohne_anwendung_beantwortet({"--print-to", "t.qel"}));
    EXPECT_FALSE(ohne_anwendung_beantwortet({"-p", "t.qel"}));
    EXPECT_FALSE(ohne_anwendung_beantwortet({"t.qel"}));
    EXPECT_FALSE(ohne_anwendung_beantwortet({"-p", "t.qel", "-platform", "offscreen"}));
}

// The two files whose quarter pages across the sheet once cut their times
// and courts, printed upright and across as the program prints them; with
// QUARNEL_BILDER set the PDFs are kept there to be looked at. The schedule's
// file prints some 180 pages: through the sanitizers they are printed in
// ranges of 60 pages, each a test of its own, the last one up to the end of
// the job.
struct Viertelseitendatei {
    const char* name;
    int anteile;
};

const Viertelseitendatei VIERTELSEITEN[] = {{"schedule-quarter", 3}, {"player-plan-quarter", 1}};
constexpr int SEITEN_JE_ANTEIL = 60;

// The file, across or not, and the range of pages.
using Viertelseitenjob = std::tuple<std::size_t, bool, int>;

class DruckjobsViertelseiten : public Druckjobs, public ::testing::WithParamInterface<Viertelseitenjob> {};

TEST_P(DruckjobsViertelseiten, HochUndQuer)
{
    const auto [datei, quer, anteil] = GetParam();
    const Viertelseitendatei& v = VIERTELSEITEN[datei];
    const auto t = druckfall_lesen(std::string(v.name) + ".qel");
    oeffnen(*t, false);
    anwendungsdrucker().setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    const bool letzter = anteil + 1 == v.anteile;
    const int von = anteil * SEITEN_JE_ANTEIL + 1;
    const int bis = von + SEITEN_JE_ANTEIL - 1;
    if (v.anteile > 1) {
        anwendungsdrucker().setPrintRange(QPrinter::PageRange);
        anwendungsdrucker().setFromTo(von, letzter ? 99999 : bis);
    }
    const int seiten = view->drucken(Druckweg::OhneDialog);
    EXPECT_GT(seiten, 1);
    EXPECT_EQ(seiten, letzter ? geplant() - von + 1 : SEITEN_JE_ANTEIL);
    EXPECT_EQ(pdf_seiten(pdf), seiten);
    if (const char* ordner = std::getenv("QUARNEL_BILDER")) {
        std::string kopie = std::string(v.name) + (quer ? "-quer" : "-hoch");
        if (v.anteile > 1) kopie += "-" + std::to_string(anteil + 1);
        std::filesystem::copy_file(pdf, std::filesystem::path(ordner) / (kopie + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

std::vector<Viertelseitenjob> viertelseitenjobs()
{
    std::vector<Viertelseitenjob> jobs;
    for (std::size_t datei = 0; datei < std::size(VIERTELSEITEN); ++datei)
        for (const bool quer : {false, true})
            for (int anteil = 0; anteil < VIERTELSEITEN[datei].anteile; ++anteil)
                jobs.emplace_back(datei, quer, anteil);
    return jobs;
}

std::string viertelseitenname(const ::testing::TestParamInfo<Viertelseitenjob>& info)
{
    const auto [datei, quer, anteil] = info.param;
    std::string n = VIERTELSEITEN[datei].name;
    n += quer ? "_quer" : "_hoch";
    if (VIERTELSEITEN[datei].anteile > 1) n += "_" + std::to_string(anteil + 1);
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Beispieldateien, DruckjobsViertelseiten, ::testing::ValuesIn(viertelseitenjobs()),
                         viertelseitenname);

TEST_F(Druckjobs, BefehlszeileInEinePdfDatei)
{
    auto t = standard_12();
    t->druckparameter.init_ohne_runden();
    const auto datei = verzeichnis / "t.qel";
    std::ofstream(datei, std::ios::binary) << turnierdatei_bytes(*t);
    const std::string vorher = datei_inhalt(datei);
    auswahl = [](Druckparameter& dp) {
        dp.set_leere_seite(1);
        dp.set_gesamtzeitplan(1);
        return 1;
    };
    const QString alt = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(verzeichnis.pfad().string()));
    const std::optional<int> status =
        befehlszeile_ausfuehren({"--print-to", QString::fromStdString(datei.string()), "aus.pdf"});
    QDir::setCurrent(alt);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(auswahl_aufrufe, 1);
    EXPECT_EQ(druckerdialoge, 0);
    EXPECT_EQ(pdf_seiten(verzeichnis / "aus.pdf"), 2);
    if (const char* ordner = std::getenv("QUARNEL_BILDER"))
        std::filesystem::copy_file(verzeichnis / "aus.pdf", std::filesystem::path(ordner) / "befehlszeile.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(datei_inhalt(datei), vorher);

    EXPECT_EQ(befehlszeile_ausfuehren({"--print-to", QString::fromStdString(datei.string()), "Gibt es nicht"}), 1);
    EXPECT_EQ(r.rec.ids().back(), txt::DRUCKER_UNBEKANNT);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_EQ(befehlszeile_ausfuehren({"-p", QString::fromStdString(datei.string())}), 1);
        EXPECT_EQ(r.rec.ids().back(), txt::KEIN_STANDARDDRUCKER);
    }
    // A file that cannot be opened ends with its message and status 1.
    const auto fehlt = verzeichnis / "fehlt.pdf";
    EXPECT_EQ(befehlszeile_ausfuehren({"--print-to", QString::fromStdString((verzeichnis / "fehlt.qel").string()),
                                       QString::fromStdString(fehlt.string())}),
              1);
    EXPECT_FALSE(std::filesystem::exists(fehlt));
    EXPECT_EQ(auswahl_aufrufe, 1);

    // A pipe under the PDF's name would hold the print for ever: refused
    // with the message of a failed print, and it stays a pipe.
    const auto pipe = verzeichnis / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::optional<int> pipe_status;
    EXPECT_TRUE(ohne_pipe_zu_blockieren(pipe, [&] {
        pipe_status = befehlszeile_ausfuehren(
            {"--print-to", QString::fromStdString(datei.string()), QString::fromStdString(pipe.string())});
    }));
    EXPECT_EQ(pipe_status, 1);
    EXPECT_EQ(r.rec.ids().back(), txt::DRUCKAUSGABE_FEHLGESCHLAGEN);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    // A link whose target is not there yet: the pages go into the target
    // and the link stays; into a folder that is missing, the print fails
    // and the link stays as well.
    std::filesystem::create_symlink("ziel.pdf", verzeichnis / "link.pdf");
    std::filesystem::create_symlink("stick/aus.pdf", verzeichnis / "stick.pdf");
    EXPECT_EQ(befehlszeile_ausfuehren({"--print-to", QString::fromStdString(datei.string()),
                                       QString::fromStdString((verzeichnis / "link.pdf").string())}),
              0);
    EXPECT_TRUE(std::filesystem::is_symlink(verzeichnis / "link.pdf"));
    EXPECT_EQ(pdf_seiten(verzeichnis / "ziel.pdf"), 2);
    EXPECT_EQ(befehlszeile_ausfuehren({"--print-to", QString::fromStdString(datei.string()),
                                       QString::fromStdString((verzeichnis / "stick.pdf").string())}),
              1);
    EXPECT_EQ(r.rec.ids().back(), txt::DRUCKAUSGABE_FEHLGESCHLAGEN);
    EXPECT_TRUE(std::filesystem::is_symlink(verzeichnis / "stick.pdf"));
    EXPECT_FALSE(std::filesystem::exists(verzeichnis / "stick"));
}

} // namespace

namespace {

// Drives the toolkit's print dialog once it opens: "Print to File (PDF)"
// into the given file, then Print. The toolkit's question whether to
// overwrite a file that exists is answered yes, any other box of it closed.
// offen tells whether the dialog was still open after Print (it is then
// cancelled).
void druckdialog_in_datei(const std::filesystem::path& datei, bool& offen)
{
    bei_modalem_fenster([&datei, &offen](QWidget* w) {
        auto* dlg = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        auto* drucker = dlg->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* knoepfe = dlg->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(drucker && name && knoepfe);
        drucker->setCurrentIndex(drucker->count() - 1);
        name->setText(QString::fromStdString(datei.string()));
        QTimer antworten;
        QObject::connect(&antworten, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (QAbstractButton* ja = box->button(QMessageBox::Yes))
                ja->click();
            else
                box->close();
        });
        antworten.start(10);
        knoepfe->button(QDialogButtonBox::Ok)->click();
        antworten.stop();
        offen = dlg->isVisible();
        if (offen) dlg->reject();
    });
}

} // namespace

// Printing into a PDF file from the toolkit's print dialog, the file a named
// pipe: the toolkit would open it itself to see whether it can be written,
// and the window would freeze until something read the pipe. Refused with
// 49772 before that, the dialog stays open and the pipe a pipe; the same for
// a link to a pipe and for the preview's own print dialog. A regular file
// that exists still gets the toolkit's question and is printed.
TEST_F(Druckjobs, DruckdialogVerweigertEinePipeAlsAusgabe)
{
    druckerdialog_setzen({});
    auto t = standard_12();
    t->druckparameter.preset_alles_aus();
    t->druckparameter.set_leere_seite(1);
    oeffnen(*t);
    const auto pipe = verzeichnis / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto link = verzeichnis / "link.pdf";
    std::filesystem::create_symlink(pipe, link);
    for (const auto& ziel : {pipe, link}) {
        SCOPED_TRACE(ziel.filename().string());
        RecorderScope m;
        bool offen = false;
        int gedruckt = -1;
        druckdialog_in_datei(ziel, offen);
        EXPECT_TRUE(ohne_pipe_zu_blockieren(pipe, [&] { gedruckt = view->drucken(Druckweg::Drucken); }));
        EXPECT_TRUE(offen);
        EXPECT_EQ(gedruckt, 0);
        ASSERT_EQ(m.rec.ids(), std::vector<int>{txt::DRUCKAUSGABE_FEHLGESCHLAGEN});
        EXPECT_NE(m.rec.aufrufe()[0].nachricht.text.find("'" + ziel.string() + "'"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    }

    // The preview's print button makes a print dialog of its own.
    std::vector<int> meldungen;
    bool offen = false;
    EXPECT_TRUE(ohne_pipe_zu_blockieren(pipe, [&] {
        RecorderScope m;
        bei_modalem_fenster([&](QWidget* w) {
            QAction* drucken = nullptr;
            for (QAction* a : w->findChildren<QAction*>())
                if (a->text() == QStringLiteral("Print")) drucken = a;
            ASSERT_NE(drucken, nullptr);
            druckdialog_in_datei(pipe, offen);
            drucken->trigger();
            static_cast<QDialog*>(w)->reject();
        });
        view->drucken(Druckweg::Vorschau);
        meldungen = m.rec.ids();
    }));
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldungen, std::vector<int>{txt::DRUCKAUSGABE_FEHLGESCHLAGEN});
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    // A regular file: the toolkit's own question, then the print.
    RecorderScope m;
    datei_schreiben(pdf, "alt");
    druckdialog_in_datei(pdf, offen);
    EXPECT_EQ(view->drucken(Druckweg::Drucken), 1);
    EXPECT_FALSE(offen);
    EXPECT_EQ(pdf_seiten(pdf), 1);
    EXPECT_TRUE(m.rec.ids().empty());

    // A link to a file not there yet: the pages go into the file it leads
    // to, and the link stays.
    const auto ins_leere = verzeichnis / "ins_leere.pdf";
    std::filesystem::create_symlink("neu/ziel.pdf", ins_leere);
    std::filesystem::create_directory(verzeichnis / "neu");
    druckdialog_in_datei(ins_leere, offen);
    EXPECT_EQ(view->drucken(Druckweg::Drucken), 1);
    EXPECT_FALSE(offen);
    EXPECT_TRUE(std::filesystem::is_symlink(ins_leere));
    EXPECT_EQ(std::filesystem::read_symlink(ins_leere), "neu/ziel.pdf");
    EXPECT_EQ(pdf_seiten(verzeichnis / "neu" / "ziel.pdf"), 1);
    EXPECT_TRUE(m.rec.ids().empty());
}
