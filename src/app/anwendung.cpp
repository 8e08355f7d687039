/*
 * Holds the application's state: the toolkit translator, the recent-file store, the main window
 * and the owned list of open documents. The constructor prepares the program, and InitInstance
 * must run next to build the main window and wire its callbacks to the command chain. Every menu
 * command walks befehlskette (active view, its document, main window, application), and the
 * application's own rows sit in befehlstabelle. A document enters through dokument_aufnehmen,
 * which connects its signals and opens its first window. It leaves through dokument_entfernen,
 * either directly or queued after its last view has closed.
 */
#include "app/anwendung.h"

#include "app/ansicht.h"
#include "app/befehlszeile.h"
#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/einstellungsordner.h"
#include "app/hauptfenster.h"
#include "app/info_dlg.h"
#include "app/kindfenster.h"
#include "app/letzte_dateien.h"
#include "app/programmsymbol.h"
#include "model/programmstart.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "model/texte.h"
#include "qtbasis/dialogdienste.h"
#include "qtbasis/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <new>

namespace {

// Every text of the program is German, so the toolkit's are too; without the
// translations installed they stay English and nothing else changes.
std::unique_ptr<QTranslator> qt_texte_deutsch()
{
    auto t = std::make_unique<QTranslator>();
    // On a failed load the empty pointer leaves qt_texte_ holding nothing, and the toolkit keeps
    // its English texts.
    if (!t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return {};
    // Installing does not hand over ownership; qt_texte_ keeps the translator alive, and a
    // destroyed QTranslator removes itself from the application.
    QCoreApplication::installTranslator(t.get());
    return t;
}
} // namespace

// qt_texte_ is the first member declared, so the translator is installed before anything else in
// the constructor runs.
CTamberApp::CTamberApp(std::unique_ptr<QSettings> einstellungen) : qt_texte_(qt_texte_deutsch())
{
    // Dialogs and any other window without an icon of its own show this one.
    QApplication::setWindowIcon(programmsymbol());
    programmstart(einstellungsordner());
    // einstellungen may be empty; LetzteDateien then picks its own store, as the header describes.
    letzte_ = std::make_unique<LetzteDateien>(std::move(einstellungen));
}

CTamberApp::~CTamberApp()
{
    // The windows go first: their views still tell their documents.
    for (auto& d : dokumente_) d->disconnect(this);
    // Destroying the main window destroys the MDI sub-windows and their views, which still report
    // to their documents; those documents must still exist, so they are cleared only afterwards.
    hauptfenster_.reset();
    dokumente_.clear();
}

bool CTamberApp::InitInstance(const QStringList& argumente)
{
    try {
        hauptfenster_ = std::make_unique<CMainFrame>();
    } catch (const std::bad_alloc&) {
        // Without a main window none of the callbacks below could be wired, so start-up stops
        // here.
        meldung_mit_parametern(txt::KEIN_SPEICHER_HAUPTFENSTER);
        return false;
    }
    CMainFrame* f = hauptfenster_.get();
    f->befehl_gewaehlt = [this](int id) { befehl(id); };
    f->befehl_abfragen = [this](int id) { return befehl_zustand(id); };
    f->aktualisieren_anfordern = [this] { zustand_aktualisieren(); };
    f->datei_abgelegt = [this](const QString& pfad) {
        datei_oeffnen(pfad);
        zustand_aktualisieren();
    };
    // Closing the main window first asks about every unsaved document; a Cancel keeps the window
    // open.
    f->schliessen_erlaubt = [this] { return alle_schliessen(); };
    // The menus get a state before any file is opened, so they are consistent even when opening
    // fails.
    zustand_aktualisieren();

    // The command line names at most a file to open; printing was handled
    // before the window.
    const QString datei = programmaufruf_lesen(argumente).datei;
    // An empty name opens nothing; a named file that fails to open aborts start-up before the
    // window is shown.
    if (!datei.isEmpty() && !datei_oeffnen(datei)) return false;
    f->showMaximized();
    zustand_aktualisieren();
    return true;
}

// ------------------------------------------------------------------ commands

std::vector<Befehlsziel*> CTamberApp::befehlskette() const
{
    std::vector<Befehlsziel*> kette;
    if (hauptfenster_) {
        // qobject_cast yields null when there is no current sub-window, so the view and document
        // links are then left out. With no tournament window the chain is [main window,
        // application].
        if (auto* fenster = qobject_cast<CChildFrame*>(hauptfenster_->mdi()->currentSubWindow())) {
            kette.push_back(fenster->view());
            kette.push_back(fenster->dokument());
        }
        kette.push_back(hauptfenster_.get());
    }
    // The links are non-const because befehl_ausfuehren changes them; the application appends
    // itself as the last link.
    kette.push_back(const_cast<CTamberApp*>(this));
    return kette;
}

Befehlsstatus CTamberApp::befehl_zustand(int id) { return befehl_zustand_in(befehlskette(), id); }

void CTamberApp::befehl(int id)
{
    // The state is refreshed even when no link ran the command.
    befehl_ausfuehren_in(befehlskette(), id);
    zustand_aktualisieren();
}

void CTamberApp::zustand_aktualisieren()
{
    if (!hauptfenster_) return;
    hauptfenster_->letzte_dateien_zeigen(letzte_dateien());
    CTamberDoc* d = aktives_dokument();
    // With no active document the main window gets an empty title.
    hauptfenster_->zustand_aktualisieren(d ? d->GetTitle() : QString());
}

std::span<const Befehlseintrag<CTamberApp>> CTamberApp::befehlstabelle()
{
    using A = CTamberApp;
    const auto mit_dokument = [](const A& a, int) { return Befehlsstatus{a.aktives_dokument() != nullptr, false}; };
    const auto letzte_datei = [](const A& a, int id) {
        // The row's offset from the first recent-file id is compared with the list length. With
        // two recent files, LETZTE_DATEI_1 + 2 gives 2 < 2, so that item is disabled.
        return Befehlsstatus{id - cmd::LETZTE_DATEI_1 < a.letzte_dateien().size(), false};
    };
    const auto letzte_datei_oeffnen = [](A& a, int id) { a.letzte_datei_oeffnen(id - cmd::LETZTE_DATEI_1); };
    const auto allgemeine_hilfe = [](const A&, int) {
        return Befehlsstatus{static_cast<bool>(dialogregister().HilfeAllgDlg), false};
    };
    // The tree, or the static page when no tournament can be made for it.
    const auto turnierhilfe = [](const A&, int) {
        // Enabled only when both the tree dialog and the static help page are registered, because
        // turnierhilfe may need either.
        return Befehlsstatus{dialogregister().TreeDlg_ausfuehren && dialogregister().TSHlpDlg, false};
    };
    const auto druckhilfe = [](const A&, int) {
        return Befehlsstatus{static_cast<bool>(dialogregister().TreeDlg_ausfuehren), false};
    };
    // Captureless lambdas convert to the plain function pointers of Befehlseintrag; the static
    // array outlives every span returned from it.
    static const Befehlseintrag<A> tabelle[] = {
        {cmd::DATEI_NEU, immer_aktiv<A>, [](A& a, int) { a.datei_neu(); }},
        {cmd::DATEI_OEFFNEN, immer_aktiv<A>, [](A& a, int) { a.datei_oeffnen_fragen(); }},
        {cmd::DATEI_SCHLIESSEN, mit_dokument, [](A& a, int) { a.dokument_schliessen(a.aktives_dokument()); }},
        {cmd::LETZTE_DATEI_1, letzte_datei, letzte_datei_oeffnen},
        {cmd::LETZTE_DATEI_1 + 1, letzte_datei, letzte_datei_oeffnen},
        {cmd::LETZTE_DATEI_1 + 2, letzte_datei, letzte_datei_oeffnen},
        {cmd::LETZTE_DATEI_1 + 3, letzte_datei, letzte_datei_oeffnen},
        {cmd::NEUES_FENSTER, mit_dokument,
         [](A& a, int) {
             // The document is fetched again because the action may be called directly, not only
             // through an enabled item.
             if (CTamberDoc* d = a.aktives_dokument()) a.fenster_anlegen(d);
         }},
        {cmd::DRUCKEREINRICHTUNG, immer_aktiv<A>, [](A& a, int) { druckereinrichtung(a.hauptfenster_.get()); }},
        {cmd::BEENDEN, immer_aktiv<A>, [](A& a, int) { a.hauptfenster_->close(); }},
        {cmd::INFO, immer_aktiv<A>,
         [](A& a, int) {
             CAboutDlg dlg(a.hauptfenster_.get());
             // Runs modally; the command returns only after the dialog has closed.
             dlg.exec();
         }},
        {cmd::HILFE_ALLGEMEIN, allgemeine_hilfe,
         [](A& a, int) { dialogregister().HilfeAllgDlg(a.hauptfenster_.get()); }},
        {cmd::HILFE_TURNIERPARAMETER, turnierhilfe, [](A& a, int) { a.turnierhilfe(); }},
        // The settings are saved by the dialog's entry; unlike the view's
        // command of the same name this one says nothing.
        {cmd::PROGRAMMEINSTELLUNGEN,
         [](const A&, int) { return Befehlsstatus{static_cast<bool>(dialogregister().CKqFontDlg_ausfuehren), false}; },
         [](A& a, int) { dialogregister().CKqFontDlg_ausfuehren(a.hauptfenster_.get()); }},
        {cmd::HILFE_DRUCKPARAMETER, druckhilfe,
         [](A& a, int) { dialogregister().TreeDlg_ausfuehren(nullptr, 3, a.hauptfenster_.get()); }},
    };
    // Four recent-file rows are written out above, so a change to the count must change the table
    // too.
    static_assert(cmd::ANZ_LETZTE_DATEIEN == 4, "one row per recent file");
    return tabelle;
}

void CTamberApp::turnierhilfe()
{
    // The help explains the parameters of a tournament with its defaults.
    int fehler = KEIN_FEHLER;
    // Builds a tournament with default parameters. When none can be made, the static help page is
    // shown instead of the tree.
    const std::unique_ptr<Turnier> t = turnier_neu(fehler);
    if (t)
        dialogregister().TreeDlg_ausfuehren(t.get(), 1, hauptfenster_.get());
    else
        dialogregister().TSHlpDlg(hauptfenster_.get());
}

// ------------------------------------------------------------------ documents

CTamberDoc* CTamberApp::aktives_dokument() const
{
    if (!hauptfenster_) return nullptr;
    // currentSubWindow still returns the last active sub-window while another window has the
    // focus.
    auto* fenster = qobject_cast<CChildFrame*>(hauptfenster_->mdi()->currentSubWindow());
    return fenster ? fenster->dokument() : nullptr;
}

CTamberDoc* CTamberApp::datei_neu()
{
    auto d = std::make_unique<CTamberDoc>();
    // A failed or cancelled creation lets the unique_ptr destroy the document before it is listed.
    if (!d->OnNewDocument(hauptfenster_.get())) return nullptr;
    CTamberDoc* roh = d.get();
    dokument_aufnehmen(std::move(d));
    // The raw pointer stays valid only as long as dokumente_ owns the document.
    return roh;
}

void CTamberApp::datei_oeffnen_fragen()
{
    const QString pfad = dialogdienste().datei_zum_oeffnen(
        hauptfenster_.get(), aus_cp1252(lade_text(txt::TITEL_OEFFNEN)), turnierdatei_filter());
    // An empty path means the user cancelled the chooser.
    if (!pfad.isEmpty()) datei_oeffnen(pfad);
}

CTamberDoc* CTamberApp::datei_oeffnen(const QString& pfad)
{
    // Paths are compared in the form datei_pfad produces, both against open documents and in the
    // recent list.
    const QString voll = datei_pfad(pfad);
    for (auto& d : dokumente_) {
        // A document without views is skipped, so it is opened again as a new document.
        if (d->GetPathName() != voll || d->views().empty()) continue;
        // Brings the sub-window of the document's first view to the front instead of loading the
        // file a second time.
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(d->views().front()->parentWidget()))
            hauptfenster_->mdi()->setActiveSubWindow(fenster);
        return d.get();
    }
    auto d = std::make_unique<CTamberDoc>();
    if (!d->OnOpenDocument(voll)) return nullptr;
    // Only files that opened successfully enter the recent list.
    letzte_datei_eintragen(voll);
    CTamberDoc* roh = d.get();
    dokument_aufnehmen(std::move(d));
    return roh;
}

void CTamberApp::dokument_aufnehmen(std::unique_ptr<CTamberDoc> d)
{
    CTamberDoc* roh = d.get();
    // Ownership moves into the list before the connections are made, so the handlers always refer
    // to a listed document.
    dokumente_.push_back(std::move(d));
    connect(roh, &CTamberDoc::geaendert, this, [this, roh] {
        fenstertitel_setzen(roh);
        zustand_aktualisieren();
    });
    connect(roh, &CTamberDoc::gespeichert, this, [this](const QString& pfad) { letzte_datei_eintragen(pfad); });
    // The document goes once its last window has gone, outside the view's
    // destructor that reported it.
    QPointer<CTamberDoc> zeiger(roh);
    connect(
        roh, &CTamberDoc::letzte_ansicht_geschlossen, this,
        [this, zeiger] {
            if (zeiger) dokument_entfernen(zeiger);
        },
        Qt::QueuedConnection);
    fenster_anlegen(roh);
}

CChildFrame* CTamberApp::fenster_anlegen(CTamberDoc* d)
{
    // addSubWindow makes the MDI area the parent, so the main window ends up owning the frame.
    auto* fenster = new CChildFrame(d);
    hauptfenster_->mdi()->addSubWindow(fenster);
    fenster->showMaximized();
    hauptfenster_->mdi()->setActiveSubWindow(fenster);
    // Every view's title is renumbered, since a second window changes the titles of the first.
    fenstertitel_setzen(d);
    zustand_aktualisieren();
    return fenster;
}

void CTamberApp::fenstertitel_setzen(CTamberDoc* d)
{
    const auto& views = d->views();
    for (std::size_t i = 0; i < views.size(); ++i) {
        QString titel = d->GetTitle();
        // A document "Turnier" with two views gives "Turnier:1" and "Turnier:2"; with one view the
        // title stays plain.
        if (views.size() > 1) titel += QStringLiteral(":%1").arg(i + 1);
        if (QWidget* fenster = views[i]->parentWidget()) fenster->setWindowTitle(titel);
    }
}

bool CTamberApp::dokument_schliessen(CTamberDoc* d)
{
    if (!d) return true;
    // SaveModified returns false when the user cancelled, and the document then stays open.
    if (!d->SaveModified(hauptfenster_.get())) return false;
    // Disconnected first, so that deleting its windows below emits nothing this object still
    // handles.
    d->disconnect(this);
    // Copies: each window's end changes the list of views.
    const std::vector<CTamberView*> views = d->views();
    for (CTamberView* v : views) delete v->parentWidget();
    // Finds no views left to delete, then erases the document and refreshes the state.
    dokument_entfernen(d);
    return true;
}

void CTamberApp::dokument_entfernen(CTamberDoc* d)
{
    const auto it = std::find_if(dokumente_.begin(), dokumente_.end(), [d](const auto& p) { return p.get() == d; });
    // A document that is not listed, such as one already removed, is ignored, so a second call
    // does nothing.
    if (it == dokumente_.end()) return;
    (*it)->disconnect(this);
    // After the last view has closed on its own this copy is empty, and only the erase below does
    // anything.
    const std::vector<CTamberView*> views = (*it)->views();
    for (CTamberView* v : views) delete v->parentWidget();
    // Erasing the unique_ptr destroys the document.
    dokumente_.erase(it);
    zustand_aktualisieren();
}

bool CTamberApp::alle_schliessen()
{
    // Every document is asked before any is closed; one Cancel leaves all of them open, even those
    // already saved.
    for (auto& d : dokumente_)
        if (!d->SaveModified(hauptfenster_.get())) return false;
    while (!dokumente_.empty()) dokument_entfernen(dokumente_.back().get());
    return true;
}

// ------------------------------------------------------------------ recent files

QStringList CTamberApp::letzte_dateien() const
{
    QStringList l = letzte_->liste();
    // Empty entries are dropped before the list is capped. A stored ["a","","b","c","d","e"] gives
    // ["a","b","c","d"].
    l.removeAll(QString());
    while (l.size() > cmd::ANZ_LETZTE_DATEIEN) l.removeLast();
    return l;
}

void CTamberApp::letzte_datei_eintragen(const QString& pfad)
{
    QStringList l = letzte_dateien();
    l.removeAll(pfad);
    // A path moves to the front without a duplicate. ["a","b","c","d"] plus "c" gives
    // ["c","a","b","d"]; plus "e" gives ["e","a","b","c"].
    l.prepend(pfad);
    while (l.size() > cmd::ANZ_LETZTE_DATEIEN) l.removeLast();
    letzte_->setzen(l);
}

void CTamberApp::letzte_datei_streichen(const QString& pfad)
{
    QStringList l = letzte_dateien();
    l.removeAll(pfad);
    letzte_->setzen(l);
}

void CTamberApp::letzte_datei_oeffnen(int index)
{
    const QStringList l = letzte_dateien();
    // The list can be shorter than the number of menu rows, so an index past its end does nothing.
    if (index < 0 || index >= l.size()) return;
    const QString pfad = l[index];
    // A recent file that no longer opens is struck from the list.
    if (!datei_oeffnen(pfad)) letzte_datei_streichen(pfad);
}
