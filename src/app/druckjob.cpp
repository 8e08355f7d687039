#include "app/druckjob.h"

#include "app/ansicht.h"
#include "app/befehlsregeln.h"
#include "app/dokument.h"
#include "app/nachgereichte_meldungen.h"
#include "app/qt_surface.h"
#include "dialogs/fortschritt_dlg.h"
#include "model/datei_ersetzen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/druckplanung.h"
#include "printing/bildschirm.h"
#include "printing/druckseite.h"
#include "printing/zeichenkontext.h"
#include "qtbasis/qt_text.h"

#include <QAction>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

// The pages of the printer's range that the plan has; the whole plan
// without a range.
void druckbereich(const QPrinter& p, int seiten, int& von, int& bis)
{
    von = 1;
    bis = seiten;
    if (p.printRange() != QPrinter::PageRange || p.fromPage() <= 0) return;
    von = p.fromPage();
    bis = std::min(p.toPage() > 0 ? p.toPage() : seiten, seiten);
}

// A named pipe or a device (or a link to one); a folder the toolkit's dialog
// refuses itself.
bool ist_pipe_oder_geraet(const QString& name)
{
    std::error_code ec;
    const std::filesystem::file_status art = std::filesystem::status(QFile::encodeName(name).toStdString(), ec);
    return std::filesystem::exists(art) && !std::filesystem::is_regular_file(art) &&
           !std::filesystem::is_directory(art);
}

// The toolkit's check of a file that is not there yet makes it to see that
// it can, then removes the name it was given: for a link to a file not
// there yet, the link itself, leaving the target made and empty. It checks
// the file the link leads to instead, which the print then writes, and the
// link stays.
void link_ins_leere_aufloesen(QLineEdit& datei)
{
    const std::filesystem::path name(QFile::encodeName(datei.text()).toStdString());
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(name, ec)) ||
        std::filesystem::exists(std::filesystem::status(name, ec)))
        return;
    int schleife = 0;
    const std::filesystem::path ziel = verweisziel(name, schleife);
    if (schleife == 0) datei.setText(QFile::decodeName(QByteArray::fromStdString(ziel.string())));
}

// The toolkit's print dialog, when Print is pressed, opens its output file
// itself to see whether it can be written, and waits on the way: a named
// pipe there would freeze the window until something read it. Its button box
// runs that check through a private slot; our look at the name goes in
// front of it. A pipe or device is refused with the message of a failed
// print and the dialog stays open; any other name, and a real printer, go
// on to the toolkit's own checks unchanged. Where the dialog is not built as
// expected, it stays as it is.
void ausgabedatei_vorher_pruefen(QPrintDialog& dlg)
{
    constexpr const char* PRUEFUNG = "_q_checkFields()";
    auto* knoepfe = dlg.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* datei = dlg.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!knoepfe || !datei || dlg.metaObject()->indexOfSlot(PRUEFUNG) < 0) return;
    if (!QObject::disconnect(knoepfe, SIGNAL(accepted()), &dlg, SLOT(_q_checkFields()))) return;
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, [&dlg, datei] {
        if (datei->isEnabled() && ist_pipe_oder_geraet(datei->text())) {
            meldung_mit_parametern(txt::DRUCKAUSGABE_FEHLGESCHLAGEN, zu_cp1252(datei->text()).c_str());
            return;
        }
        if (datei->isEnabled()) link_ins_leere_aufloesen(*datei);
        QMetaObject::invokeMethod(&dlg, "_q_checkFields");
    });
}

bool qt_druckerdialog(QPrinter& drucker, QWidget* eltern)
{
    QPrintDialog dlg(&drucker, eltern);
    ausgabedatei_vorher_pruefen(dlg);
    // The plan comes after the dialog, so any range up to the most pages a
    // plan can have (one item a page) is allowed here, and the pages beyond
    // the plan are left out.
    dlg.setMinMax(1, MAX_PRINTINFOS);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange);
    return dlg.exec() == QDialog::Accepted;
}

Druckerdialog& druckerdialog()
{
    static Druckerdialog d = qt_druckerdialog;
    return d;
}

int& fortschritt_verzoegerung()
{
    // Long enough that a job of a few pages shows no window at all.
    static int ms = 500;
    return ms;
}

std::string zahl(int n) { return std::to_string(n); }

// The progress of a job in a window. Once the job has drawn for a moment,
// the progress window shows the pages drawn of all; from then on the event
// loop runs between pages, so the windows underneath paint, and the
// window's button or Esc stop the job after the page being drawn. Until
// then nothing else runs: a job that short ends before anyone could stop it.
// Without a window nothing is shown and the job runs to its end.
class Fortschritt {
public:
    Fortschritt(QWidget* eltern, int seiten, int text) : eltern_(eltern), seiten_(seiten), text_(text)
    {
        uhr_.start();
    }
    // The window goes with the job; a parent that went first took it along.
    ~Fortschritt() { delete dlg_; }
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    // After each page: false once the user has stopped the job.
    bool weiter(int gemalt)
    {
        if (!eltern_) return true;
        if (!dlg_) {
            if (uhr_.elapsed() < fortschritt_verzoegerung()) return true;
            dlg_ = new fortschritt_dlg(eltern_, true);
            dlg_->set_bereich(0, seiten_);
        }
        // A round of the event loop and the bar with its line every few
        // hundredths of a second, and at the last page: after every page
        // they would cost a good part of the job.
        if (gemalt >= seiten_ || !takt_.isValid() || takt_.elapsed() >= 25) {
            takt_.start();
            dlg_->set_pos(gemalt);
            dlg_->set_text(meldungstext(text_, zahl(gemalt).c_str(), zahl(seiten_).c_str()));
            QCoreApplication::processEvents();
        }
        return !(dlg_ && dlg_->abgebrochen());
    }

    // Passed to Druckjob::seiten_malen.
    std::function<bool(int)> rueckmeldung()
    {
        return [this](int gemalt) { return weiter(gemalt); };
    }

private:
    QPointer<QWidget> eltern_;
    int seiten_;
    int text_;
    QElapsedTimer uhr_;
    QElapsedTimer takt_;
    QPointer<fortschritt_dlg> dlg_;
};

} // namespace

int fortschritt_verzoegerung_setzen(int ms)
{
    const int vorher = fortschritt_verzoegerung();
    fortschritt_verzoegerung() = ms;
    return vorher;
}

Druckerdialog druckerdialog_setzen(Druckerdialog dialog)
{
    Druckerdialog vorher = std::move(druckerdialog());
    druckerdialog() = dialog ? std::move(dialog) : Druckerdialog(qt_druckerdialog);
    return vorher;
}

QPrinter& anwendungsdrucker()
{
    // Made once and kept until the program ends: a printer must not outlive
    // the application object in a static destructor.
    static QPrinter* const drucker = [] {
        auto* d = new QPrinter(QPrinter::HighResolution);
        d->setPageSize(QPageSize(QPageSize::A4));
        d->setPageOrientation(QPageLayout::Portrait);
        d->setFullPage(false);
        return d;
    }();
    return *drucker;
}

void druckerfonts_erzeugen(Fonttabelle& v, Surface& dc, Rueckfragen& meldungen)
{
    druckerfonts_loeschen(v);
    const FontParameter& fp = v.get_fontparameter();
    v.font_sizesmall = dc.createFont(fontspec_punkte(fp.FontStandard, fp.SizeSmall, 0, false, false, fp.CharSet));
    v.font_sizemini = dc.createFont(fontspec_punkte(fp.FontStandard, fp.SizeMini, 0, false, false, fp.CharSet));
    fontinfos_erzeugen(v, dc, meldungen);
}

void druckerfonts_loeschen(Fonttabelle& v)
{
    v.font_sizesmall.reset();
    v.font_sizemini.reset();
    for (int i = FONTINFO_DRUCKER; i < FONTINFO_DRUCKER + 18; ++i) v.fi(i).loeschen();
}

bool druckerfonts_gemessen(const Fonttabelle& v) { return v.fi(FONTINFO_DRUCKER).is_gemessen(); }

Druckjob::Druckjob(CTamberDoc& dokument, CTamberView* view, QPrinter& drucker, QWidget* eltern)
    : dokument_(dokument), view_(view), drucker_(drucker), eltern_(eltern)
{
    if (view_) {
        fonts_ = &view_->zustand().fonts;
    } else {
        eigene_fonts_ = std::make_unique<Fonttabelle>();
        fonts_ = eigene_fonts_.get();
    }
}

Druckjob::~Druckjob()
{
    if (!beendet_) beenden();
}

void Druckjob::auswahl_zuruecksetzen()
{
    if (view_) {
        view_->auswahl_zuruecksetzen();
    } else {
        dokument_.druckauftrag.init();
        dokument_.auswahl.init();
    }
}

bool Druckjob::auftrag_nennt_spiel() const
{
    const Turnier* t = dokument_.get_turnier();
    if (!t) return false;
    const SpielRef& spiel = dokument_.druckauftrag.spiel;
    if (spiele_im_ko_baum(*t)) return t->get_spielinfo(spiel.indsi) != nullptr;
    const RuEint* zelle = nullptr;
    const Spielinfo* si = nullptr;
    return ausgewaehltes_spiel(*t, spiel, zelle, si) && zelle && zelle->is_spiel();
}

bool Druckjob::vorbereiten(Druckweg weg, bool aus_kontextmenue, std::int64_t jetzt, std::int64_t zeit_kontextmenue)
{
    auftrag_.init();
    const bool frisch = jetzt - zeit_kontextmenue <= 3;
    if (!frisch) auswahl_zuruecksetzen();
    const Turnier* t = dokument_.get_turnier();
    if (!t) {
        auswahl_zuruecksetzen();
        return false;
    }
    // Only the context menu's own print honours its request, and only for a
    // game: any other job would print one sheet without asking.
    const bool einzelspiel = aus_kontextmenue && frisch && dokument_.druckauftrag.is_inaktiv() == 0 &&
                             auftrag_nennt_spiel();
    if (einzelspiel) {
        auftrag_ = dokument_.druckauftrag;
    } else {
        dokument_.druckauftrag.init();
        if (!dokument_.druckparameter_bearbeiten(false, false)) {
            auswahl_zuruecksetzen();
            return false;
        }
        t = dokument_.get_turnier();
    }
    if (weg == Druckweg::Drucken && !einzelspiel) {
        if (!druckerdialog()(drucker_, eltern_)) {
            auswahl_zuruecksetzen();
            return false;
        }
    }
    if (!beachboegen_quer(drucker_)) {
        auswahl_zuruecksetzen();
        return false;
    }
    return true;
}

bool Druckjob::beachboegen_quer(QPrinter& drucker)
{
    const Turnier* t = dokument_.get_turnier();
    if (!t || drucker.pageLayout().orientation() == QPageLayout::Landscape) return true;
    const Druckparameter& dp = t->druckparameter;
    if (!dp.is_beachformular() || !(dp.has_spielberichtsboegen() || auftrag_.aktiv)) return true;
    if (!frage_ja_nein_mit_parametern(txt::BEACHFORMULAR_HOCHFORMAT)) return false;
    drucker.setPageOrientation(QPageLayout::Landscape);
    return true;
}

int Druckjob::planen()
{
    const Turnier* t = dokument_.get_turnier();
    seiten_ = 0;
    ausgelassen_.clear();
    if (!t) return 0;
    const QRectF papier = drucker_.pageLayout().fullRect(QPageLayout::Millimeter);
    const int quer = papier.width() > papier.height() ? 1 : 0;
    ausgelassen_ = druckseiten_planen(*t, *dokument_.druckliste, quer, auftrag_);
    seiten_ = std::max(dokument_.druckliste->get_anz_seiten(), 0);
    return seiten_;
}

int Druckjob::seiten_malen(QPagedPaintDevice& geraet, int von, int bis, const std::function<bool(int)>& weiter)
{
    const Turnier* t = dokument_.get_turnier();
    angenommen_ = 0;
    von = std::max(von, 1);
    bis = std::min(bis, seiten_);
    if (!t || von > bis) return 0;
    NachgereichteMeldungen meldungen;
    int gemalt = 0;
    bool ok = true;
    bool abgebrochen = false;
    {
        QtSurface dc(geraet);
        if (!dc.aktiv()) return -1;
        druckerfonts_erzeugen(*fonts_, dc, meldungen);
        Zeichenkontext k(dc, *fonts_, t, nullptr, meldungen);
        for (int seite = von; seite <= bis; ++seite) {
            if (gemalt > 0 && !dc.neue_seite()) {
                ok = false;
                break;
            }
            const Rect druck_rect = dc.area();
            k.set_aktuelle_seite(seite);
            k.set_druck_rect(druck_rect);
            k.set_querformat(druck_rect.breite() > druck_rect.hoehe());
            // The heading font is made once per table, when it was never measured.
            fontinfo& ueb = fonts_->fi(FONTINFO_UEBERSCHRIFT_DRUCKER);
            if (!druckerfonts_gemessen(*fonts_) && !ueb.is_gemessen()) {
                ueb.loeschen();
                ueb.init();
                fontinfo_ueberschrift_erzeugen(*fonts_, dc, meldungen);
            }
            k.fontinfos_ausmessen();
            druck_seite(k, *dokument_.druckliste, druck_rect, seite - 1);
            ++gemalt;
            if (weiter && !weiter(gemalt)) {
                abgebrochen = true;
                break;
            }
        }
        if (abgebrochen) {
            // A printer that cannot drop what it was given (the system's
            // spooler takes the pages at the job's end whatever happens)
            // prints them: that is said, not hidden.
            auto* drucker = dynamic_cast<QPrinter*>(&geraet);
            const QPaintEngine* e = drucker ? drucker->paintEngine() : nullptr;
            if (drucker && drucker->outputFileName().isEmpty() && e && e->type() != QPaintEngine::Picture &&
                !drucker->abort())
                angenommen_ = gemalt;
        }
        // Only the end tells whether the printer took the job.
        ok = dc.beenden() && ok;
    }
    meldungen.nachreichen();
    if (abgebrochen) return ABGEBROCHEN;
    return ok ? gemalt : -1;
}

void Druckjob::beenden()
{
    beendet_ = true;
    druckerfonts_loeschen(*fonts_);
    auswahl_zuruecksetzen();
}

namespace {

// The pages into the printer's output file. The toolkit would cut the file
// at the start and report success even when the disk ran full, so the pages
// go into a new copy beside it (Dateiersatz), which takes the file's place
// only when the whole of it was written; until then the old file stands.
int in_datei_malen(Druckjob& job, const QPrinter& drucker, int von, int bis, const std::function<bool(int)>& weiter)
{
    Dateiersatz ersatz(std::filesystem::path(QFile::encodeName(drucker.outputFileName()).toStdString()));
    QFile datei;
    if (!ersatz.datei() || !datei.open(ersatz.datei(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return -1;
    int gemalt = 0;
    {
        // The printer's paper, resolution and document data, as it would
        // have written the file itself.
        QPdfWriter pdf(&datei);
        pdf.setPdfVersion(drucker.pdfVersion());
        pdf.setResolution(drucker.resolution());
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setTitle(drucker.docName());
        pdf.setCreator(drucker.creator());
        gemalt = job.seiten_malen(pdf, von, bis, weiter);
    }
    // Nothing painted, or the job stopped: the old file stays and the new
    // copy goes.
    if (gemalt <= 0) return gemalt;
    const bool geschrieben = datei.flush() && datei.error() == QFileDevice::NoError;
    datei.close();
    if (!geschrieben) return -1;
    return ersatz.abschliessen() == 0 ? gemalt : -1;
}

// The pages of the printer's range onto the printer, or into its output
// file, under the progress window of the window given; a failure or a stop
// says so. The number of pages printed, 0 when none were.
int ausgeben(Druckjob& job, QPrinter& drucker, QWidget* eltern)
{
    // Without a printer the toolkit falls back to a PDF without a file.
    // Beginning on it fails and leaves the printer active for good, so that
    // not even a later job into a PDF file could print: said before it begins.
    if (drucker.outputFormat() == QPrinter::PdfFormat && drucker.outputFileName().isEmpty()) {
        meldung_mit_parametern(txt::KEIN_STANDARDDRUCKER);
        return 0;
    }
    int von = 0;
    int bis = 0;
    druckbereich(drucker, job.seiten(), von, bis);
    if (von > bis) {
        meldung_mit_parametern(txt::SEITENBEREICH_LEER, zahl(von).c_str(), zahl(std::max(drucker.toPage(), von)).c_str(),
                               zahl(job.seiten()).c_str());
        return 0;
    }
    Fortschritt fortschritt(eltern, bis - von + 1, txt::DRUCK_FORTSCHRITT);
    const auto weiter = fortschritt.rueckmeldung();
    const int gemalt = drucker.outputFileName().isEmpty() ? job.seiten_malen(drucker, von, bis, weiter)
                                                          : in_datei_malen(job, drucker, von, bis, weiter);
    if (gemalt == Druckjob::ABGEBROCHEN) {
        if (job.angenommen() > 0)
            meldung_mit_parametern(txt::DRUCK_ABGEBROCHEN_TEILWEISE, zu_cp1252(drucker.printerName()).c_str(),
                                   zahl(job.angenommen()).c_str(), zahl(bis - von + 1).c_str());
        else
            meldung_mit_parametern(txt::DRUCK_ABGEBROCHEN);
        return 0;
    }
    if (gemalt < 0) {
        const QString ziel = drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName();
        meldung_mit_parametern(txt::DRUCKAUSGABE_FEHLGESCHLAGEN, zu_cp1252(ziel).c_str());
        return 0;
    }
    return gemalt;
}

// The printouts a plan left out, a line for each round and one for the
// printouts of the whole tournament, as the print selection names them.
std::string auslassungen_text(const std::vector<Auslassung>& fehlend)
{
    static const char* const namen[PI_ANZ_ARTEN + 1] = {
        "",          "Spielplan",        "Tabellen",           "Gruppeneinteilung",
        "Ergebnisliste", "Spielberichtsbögen", "Turniermodus", "Ergebnismatrix",
        "Endstand",  "Zeitpläne", "Individuelle Zeitpläne Paarturnier", "Ergebnisliste",
        "Feldnummern", "Quittung Startgeld", "Quittung Kautionrückgabe", "Leere Seite",
        "Gesamtzeitplan"};
    QString text;
    int zeile_von = -2;
    QStringList genannt;
    for (const Auslassung& a : fehlend) {
        if (a.runde != zeile_von) {
            if (!text.isEmpty()) text += QLatin1Char('\n');
            zeile_von = a.runde;
            genannt.clear();
            if (a.runde >= 0) text += QStringLiteral("Runde %1: ").arg(a.runde + 1);
        }
        QString name = QString::fromUtf8(namen[std::clamp(a.art, 0, PI_ANZ_ARTEN)]);
        // Results by group and the results list are one choice.
        if (genannt.contains(name)) continue;
        if (!genannt.isEmpty()) text += QStringLiteral(", ");
        genannt << name;
        text += name;
        if (a.teilweise) text += QStringLiteral(" (teilweise)");
    }
    return zu_cp1252(text + QLatin1Char('\n'));
}

// The preview's own Print button makes a print dialog of its own the first
// time it is pressed: it gets the same look at its output file before it
// shows.
class VorschauDruckdialog final : public QObject {
public:
    explicit VorschauDruckdialog(QObject* vorschau) : QObject(vorschau) { vorschau->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Added while it is still being built; what it is shows when it shows.
        if (e->type() == QEvent::ChildAdded && o == parent()) {
            QObject* kind = static_cast<QChildEvent*>(e)->child();
            if (kind->isWidgetType()) kind->installEventFilter(this);
        } else if (e->type() == QEvent::Show && o != parent()) {
            o->removeEventFilter(this);
            if (auto* dlg = qobject_cast<QPrintDialog*>(o)) ausgabedatei_vorher_pruefen(*dlg);
        }
        return false;
    }
};

// The preview's tool bar marks the paper across, after the paper was
// turned across under it.
void querformat_zeigen(QPrintPreviewDialog& dlg)
{
    const QString quer = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
    for (QAction* a : dlg.findChildren<QAction*>())
        if (a->isCheckable() && a->text() == quer) a->setChecked(true);
}

} // namespace

int drucken(CTamberDoc& dokument, CTamberView* view, Druckweg weg, bool aus_kontextmenue, std::int64_t jetzt,
            std::int64_t zeit_kontextmenue, QPrinter& drucker, QWidget* eltern, bool* unvollstaendig)
{
    if (unvollstaendig) *unvollstaendig = false;
    // A page range belongs to one job: the next one starts with all pages.
    struct Bereich {
        QPrinter& d;
        ~Bereich() { d.setPrintRange(QPrinter::AllPages); }
    } bereich{drucker};
    Druckjob job(dokument, view, drucker, eltern);
    if (!job.vorbereiten(weg, aus_kontextmenue, jetzt, zeit_kontextmenue)) return 0;
    // Planned before anything begins on the printer: an empty plan must not
    // leave an empty file or job behind.
    if (job.planen() <= 0) {
        meldung_mit_parametern(txt::NICHTS_ZU_DRUCKEN);
        return 0;
    }
    if (!job.ausgelassen().empty()) {
        if (unvollstaendig) *unvollstaendig = true;
        const std::string fehlend = auslassungen_text(job.ausgelassen());
        if (!frage_ok_abbrechen_mit_parametern(txt::DRUCKAUFTRAG_ZU_GROSS, fehlend.c_str(),
                                               std::to_string(MAX_PRINTINFOS).c_str()))
            return 0;
    }
    if (weg == Druckweg::Vorschau) {
        QPrintPreviewDialog dlg(&drucker, eltern);
        dlg.setObjectName(QStringLiteral("seitenansicht"));
        new VorschauDruckdialog(&dlg);
        // Two pages side by side, through the dialog's own action so that its
        // tool bar shows the mode.
        if (auto* a = dlg.findChild<QAction*>(QStringLiteral("facingModeAction")))
            a->trigger();
        else if (auto* w = dlg.findChild<QPrintPreviewWidget*>())
            w->setViewMode(QPrintPreviewWidget::FacingPagesView);
        // Asked again on every change of orientation or page set-up, and by
        // the preview's own print button: planned anew for that paper. The
        // preview records into its own pages; the print button's job goes
        // out as any other. Stopped, the preview does not open, or closes
        // when it was open.
        bool abgebrochen = false;
        const auto beenden = [&] {
            abgebrochen = true;
            if (!dlg.isVisible()) dlg.setAttribute(Qt::WA_DontShowOnScreen);
            QMetaObject::invokeMethod(&dlg, &QDialog::reject, Qt::QueuedConnection);
        };
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* p) {
            const QPaintEngine* e = p->paintEngine();
            const bool vorschauseiten = !(e && e->type() != QPaintEngine::Picture);
            // Drawn anew, the preview has let go of the pages it shows: its
            // view of them paints nothing until the new ones are in place,
            // and nothing at all when the job ends here.
            auto* vorschau = vorschauseiten && dlg.isVisible() ? dlg.findChild<QPrintPreviewWidget*>() : nullptr;
            auto* ansicht = vorschau ? vorschau->findChild<QGraphicsView*>() : nullptr;
            if (ansicht) ansicht->viewport()->hide();
            // Beach sheets stay across, as the job's preparation keeps them:
            // paper set upright in the preview (its orientation, its page
            // set-up) or in its print button's dialog asks 41879 again. Yes
            // draws across and the tool bar shows it so; No ends the job,
            // and the preview with it.
            const bool hoch = p->pageLayout().orientation() != QPageLayout::Landscape;
            if (!job.beachboegen_quer(*p)) {
                beenden();
                return;
            }
            if (hoch && p->pageLayout().orientation() == QPageLayout::Landscape) querformat_zeigen(dlg);
            if (ansicht)
                QObject::connect(vorschau, &QPrintPreviewWidget::previewChanged, ansicht->viewport(), &QWidget::show,
                                 Qt::SingleShotConnection);
            job.planen();
            if (!vorschauseiten) {
                ausgeben(job, *p, dlg.isVisible() ? &dlg : eltern);
                return;
            }
            int von = 0;
            int bis = 0;
            druckbereich(*p, job.seiten(), von, bis);
            QWidget* ueber = dlg.isVisible() ? &dlg : eltern;
            Fortschritt fortschritt(ueber, std::max(bis - von + 1, 0), txt::VORSCHAU_FORTSCHRITT);
            if (job.seiten_malen(*p, von, bis, fortschritt.rueckmeldung()) == Druckjob::ABGEBROCHEN) beenden();
        });
        dlg.exec();
        return abgebrochen ? 0 : job.seiten();
    }
    return ausgeben(job, drucker, eltern);
}

void druckereinrichtung(QWidget* eltern)
{
    QPageSetupDialog dlg(&anwendungsdrucker(), eltern);
    dlg.exec();
}
