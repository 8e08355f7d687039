#pragma once

#include "app/befehle.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: the document windows in an MDI area, menu 128 while none
// is open and menu 129 while there is one, the tool bar and the status bar.
// It owns one action per command id (objectName "cmd_<id>"), shared by the
// menus, the tool bar and the accelerators, and asks the command chain for
// each action's state.
class CMainFrame : public QMainWindow, public Befehlstabellenziel<CMainFrame> {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    QMdiArea* mdi() const { return mdi_; }
    QAction* aktion(int id) const;
    QToolBar* symbolleiste() const { return symbolleiste_; }
    // The top-level menus of 128 or 129 as they were built.
    const std::vector<QMenu*>& menues(bool mit_dokument) const { return mit_dokument ? menue_129_ : menue_128_; }

    // The command chain's entry points, set by the application.
    std::function<void(int)> befehl_gewaehlt;
    std::function<Befehlsstatus(int)> befehl_abfragen;
    // Asks the chain to refresh every action's state (menu about to show,
    // another document window active).
    std::function<void()> aktualisieren_anfordern;
    // A file dropped on the window.
    std::function<void(const QString&)> datei_abgelegt;
    // Asked before the window closes: false keeps it open.
    std::function<bool()> schliessen_erlaubt;

    // The menu for the MDI area's state, every action's state from the chain,
    // and the title ("Quarnel", or "Quarnel - <title>" with a document window).
    void zustand_aktualisieren(const QString& dokumenttitel);
    // Texts of the recent-file items: "&1 <path>" ..., or "Letzte Datei"
    // (disabled) when the list is empty.
    void letzte_dateien_zeigen(const QStringList& pfade);

    // The frame's own commands: the bars and the arrangement of the windows.
    static std::span<const Befehlseintrag<CMainFrame>> befehlstabelle();

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void aktionen_anlegen();
    QMenu* menue_bauen(const Menuepunkt& m, QWidget* eltern);
    void symbolleiste_bauen();
    void menue_zeigen(bool mit_dokument);
    void titel_erzwingen();
    void fensterliste_zeigen();
    void fensterwechsel_anlegen();

    QMdiArea* mdi_ = nullptr;
    QToolBar* symbolleiste_ = nullptr;
    QLabel* bereit_ = nullptr;
    std::map<int, QAction*> aktionen_;
    std::vector<QMenu*> menue_128_;
    std::vector<QMenu*> menue_129_;
    int menue_gezeigt_ = -1;  // 0: 128, 1: 129
    // The "Fenster" menu of 129 lists the document windows below its own
    // items each time it opens, "&1 <title>" ..., the current one checked;
    // an entry activates its window. Ctrl+F6 and Ctrl+Tab go to the next
    // window, with Shift to the previous one.
    QMenu* fenstermenue_ = nullptr;
    std::vector<QAction*> fensterliste_;  // the separator and one entry per window
    QString titel_;
};
