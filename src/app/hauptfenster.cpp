/*
 * Builds the MDI main window of the program: one QAction per command, the menus and the toolbar
 * that reuse those actions by id, the window list and the status bar. The frame decides nothing
 * about commands itself. Triggered actions go out through befehl_gewaehlt, and their enabled and
 * checked state comes back through befehl_abfragen in zustand_aktualisieren. Menus opening and
 * subwindows activating ask for such an update through aktualisieren_anfordern. Closing and file
 * drops are likewise handed to the callbacks schliessen_erlaubt and datei_abgelegt when they are
 * set.
 */
#include "app/hauptfenster.h"

#include "app/programmsymbol.h"
#include "model/texte.h"
#include "qtbasis/qt_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

// The actions must exist before the menus and the toolbar are built, since both fetch them by
// command id.
CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(programmsymbol());
    titel_ = QStringLiteral("Quarnel");
    setWindowTitle(titel_);
    resize(1024, 700);
    setAcceptDrops(true);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdi"));
    setCentralWidget(mdi_);

    aktionen_anlegen();
    for (const Menuepunkt& m : menue_128()) menue_128_.push_back(menue_bauen(m, this));
    for (const Menuepunkt& m : menue_129()) menue_129_.push_back(menue_bauen(m, this));
    // The window menu is whichever menu holds the new-window action; when several do, the last one
    // wins, and when none does, no window list is ever shown.
    for (QMenu* m : menue_129_)
        if (m->actions().contains(aktion(cmd::NEUES_FENSTER))) fenstermenue_ = m;
    if (fenstermenue_) connect(fenstermenue_, &QMenu::aboutToShow, this, [this] { fensterliste_zeigen(); });
    fensterwechsel_anlegen();
    symbolleiste_bauen();

    bereit_ = new QLabel(aus_cp1252(lade_text(txt::STATUS_BEREIT)), this);
    bereit_->setObjectName(QStringLiteral("bereit"));
    statusBar()->setObjectName(QStringLiteral("statusleiste"));
    statusBar()->addWidget(bereit_, 1);

    // Qt writes "<title> - [<window>]" into the main window while a document
    // window is maximised; the title stays the program's own.
    connect(this, &QWidget::windowTitleChanged, this, [this] { titel_erzwingen(); });
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
        if (aktualisieren_anfordern) aktualisieren_anfordern();
    });
    // The frame starts with the menu bar for no open document.
    menue_zeigen(false);
}

// Gives null for an id with no action.
QAction* CMainFrame::aktion(int id) const
{
    auto it = aktionen_.find(id);
    return it == aktionen_.end() ? nullptr : it->second;
}

void CMainFrame::aktionen_anlegen()
{
    // Every action starts disabled until the first zustand_aktualisieren sets its state.
    for (const Befehl& b : alle_befehle()) {
        auto* a = new QAction(QString::fromUtf8(b.text), this);
        a->setObjectName(QStringLiteral("cmd_%1").arg(b.id));
        a->setShortcuts(b.tasten);
        a->setCheckable(b.markierbar);
        a->setEnabled(false);
        if (b.prompt != 0) {
            const QString prompt = aus_cp1252(lade_text(b.prompt));
            // A prompt is split at its first line break: the status tip is the text before it and
            // the tooltip the text after. For "Opens a file\nOpen", the status tip is "Opens a
            // file" and the tooltip is "Open". Without a break, the whole prompt is the status
            // tip.
            const qsizetype umbruch = prompt.indexOf(QLatin1Char('\n'));
            a->setStatusTip(umbruch < 0 ? prompt : prompt.left(umbruch));
            if (umbruch >= 0) a->setToolTip(prompt.mid(umbruch + 1));
        }
        const int id = b.id;
        connect(a, &QAction::triggered, this, [this, id] {
            if (befehl_gewaehlt) befehl_gewaehlt(id);
        });
        // The accelerators work whichever menu is shown.
        addAction(a);
        aktionen_[id] = a;
    }
}

// Builds a menu recursively. An item with a title becomes a submenu, id 0 becomes a separator, and
// any other id adds that command's action; an id with no action is left out.
QMenu* CMainFrame::menue_bauen(const Menuepunkt& m, QWidget* eltern)
{
    auto* menue = new QMenu(QString::fromUtf8(m.titel), eltern);
    menue->setObjectName(QStringLiteral("menue_") + QString::fromUtf8(m.titel));
    for (const Menuepunkt& p : m.unterpunkte) {
        if (p.titel)
            menue->addMenu(menue_bauen(p, menue));
        else if (p.id == 0)
            menue->addSeparator();
        else if (QAction* a = aktion(p.id))
            menue->addAction(a);
    }
    // Each menu asks for a state update just before it opens, so its items show the current
    // enabled and checked state.
    connect(menue, &QMenu::aboutToShow, this, [this] {
        if (aktualisieren_anfordern) aktualisieren_anfordern();
    });
    return menue;
}

void CMainFrame::symbolleiste_bauen()
{
    symbolleiste_ = addToolBar(QStringLiteral("Symbolleiste"));
    symbolleiste_->setObjectName(QStringLiteral("symbolleiste"));
    symbolleiste_->setIconSize(QSize(16, 15));
    for (int id : symbolleiste_128()) {
        // Id 0 in the toolbar list stands for a separator.
        if (id == 0) {
            symbolleiste_->addSeparator();
            continue;
        }
        QAction* a = aktion(id);
        a->setIcon(befehlssymbol(id));
        symbolleiste_->addAction(a);
    }
}

// Rebuilds the menu bar only when the choice between the document and no-document menus changes.
void CMainFrame::menue_zeigen(bool mit_dokument)
{
    const int soll = mit_dokument ? 1 : 0;
    if (menue_gezeigt_ == soll) return;
    menue_gezeigt_ = soll;
    menuBar()->clear();
    for (QMenu* m : menues(mit_dokument)) menuBar()->addMenu(m);
}

void CMainFrame::zustand_aktualisieren(const QString& dokumenttitel)
{
    menue_zeigen(!mdi_->subWindowList().isEmpty());
    for (auto& [id, a] : aktionen_) {
        // Without a query callback, each action gets a default Befehlsstatus.
        const Befehlsstatus st = befehl_abfragen ? befehl_abfragen(id) : Befehlsstatus{};
        a->setEnabled(st.aktiv);
        if (a->isCheckable()) a->setChecked(st.markiert);
    }
    // An empty document title leaves "Quarnel"; "Spiel" gives "Quarnel - Spiel".
    titel_ = dokumenttitel.isEmpty() ? QStringLiteral("Quarnel") : QStringLiteral("Quarnel - ") + dokumenttitel;
    titel_erzwingen();
}

// The comparison ends the recursion: setWindowTitle emits windowTitleChanged, which calls this
// function again.
void CMainFrame::titel_erzwingen()
{
    if (windowTitle() != titel_) setWindowTitle(titel_);
}

void CMainFrame::fensterliste_zeigen()
{
    // Made anew each time: the windows, their titles and the current one
    // change while the menu is closed.
    for (QAction* a : fensterliste_) {
        fenstermenue_->removeAction(a);
        a->deleteLater();
    }
    fensterliste_.clear();
    const QList<QMdiSubWindow*> fenster = mdi_->subWindowList();
    if (fenster.isEmpty()) return;
    // The separator is kept in the list so that the next rebuild removes it too.
    fensterliste_.push_back(fenstermenue_->addSeparator());
    const QMdiSubWindow* aktuell = mdi_->currentSubWindow();
    for (qsizetype i = 0; i < fenster.size(); ++i) {
        QString titel = fenster[i]->windowTitle();
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Digits 1 to 9 are the entries' keys; later ones have none.
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(titel)
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(titel);
        QAction* a = fenstermenue_->addAction(text);
        a->setObjectName(QStringLiteral("fenster_%1").arg(i + 1));
        a->setCheckable(true);
        a->setChecked(fenster[i] == aktuell);
        // QPointer guards against a window that closes while the menu is still open; such an entry
        // then does nothing.
        QPointer<QMdiSubWindow> ziel(fenster[i]);
        connect(a, &QAction::triggered, this, [this, ziel] {
            if (ziel) mdi_->setActiveSubWindow(ziel);
        });
        fensterliste_.push_back(a);
    }
}

void CMainFrame::fensterwechsel_anlegen()
{
    // No menu item of their own: the keys work wherever the focus is in the
    // main window.
    auto* naechstes = new QAction(this);
    naechstes->setObjectName(QStringLiteral("naechstes_fenster"));
    naechstes->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    connect(naechstes, &QAction::triggered, mdi_, &QMdiArea::activateNextSubWindow);
    addAction(naechstes);
    auto* voriges = new QAction(this);
    voriges->setObjectName(QStringLiteral("voriges_fenster"));
    voriges->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    connect(voriges, &QAction::triggered, mdi_, &QMdiArea::activatePreviousSubWindow);
    addAction(voriges);
}

void CMainFrame::letzte_dateien_zeigen(const QStringList& pfade)
{
    // Fills the fixed slots of recent-file actions. With two paths, slots 1 and 2 show them and
    // the rest are hidden. With no paths, slot 1 stays visible as the placeholder "Letzte Datei".
    for (int i = 0; i < cmd::ANZ_LETZTE_DATEIEN; ++i) {
        QAction* a = aktion(cmd::LETZTE_DATEI_1 + i);
        if (i < pfade.size()) {
            // A "&" of the path is doubled, or it would mark the next letter as a shortcut.
            QString pfad = QDir::toNativeSeparators(pfade[i]);
            pfad.replace(QLatin1Char('&'), QStringLiteral("&&"));
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(pfad));
            a->setVisible(true);
        } else if (i == 0) {
            a->setText(QStringLiteral("Letzte Datei"));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
}

// The commands the frame handles itself, each with its state query and its handler. The toolbar
// and status bar items are checked while visible and flip their visibility. Cascading and tiling
// are enabled only while at least one document window exists.
std::span<const Befehlseintrag<CMainFrame>> CMainFrame::befehlstabelle()
{
    using F = CMainFrame;
    const auto mit_fenster = [](const F& f, int) { return Befehlsstatus{!f.mdi_->subWindowList().isEmpty(), false}; };
    static const Befehlseintrag<F> tabelle[] = {
        {cmd::SYMBOLLEISTE, [](const F& f, int) { return Befehlsstatus{true, !f.symbolleiste_->isHidden()}; },
         [](F& f, int) { f.symbolleiste_->setVisible(f.symbolleiste_->isHidden()); }},
        {cmd::STATUSLEISTE, [](const F& f, int) { return Befehlsstatus{true, !f.statusBar()->isHidden()}; },
         [](F& f, int) { f.statusBar()->setVisible(f.statusBar()->isHidden()); }},
        {cmd::UEBERLAPPEND, mit_fenster, [](F& f, int) { f.mdi_->cascadeSubWindows(); }},
        {cmd::NEBENEINANDER, mit_fenster, [](F& f, int) { f.mdi_->tileSubWindows(); }},
    };
    return tabelle;
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    // Without a callback, the close is always accepted.
    if (schliessen_erlaubt && !schliessen_erlaubt()) {
        e->ignore();
        return;
    }
    e->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
    // Only drags that carry URLs are accepted.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
    const QList<QUrl> urls = e->mimeData()->urls();
    // The drop is accepted even when no callback is set. Each local file is passed on separately,
    // and URLs that are not local files are skipped.
    e->acceptProposedAction();
    for (const QUrl& u : urls)
        if (u.isLocalFile() && datei_abgelegt) datei_abgelegt(u.toLocalFile());
}
