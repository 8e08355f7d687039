#pragma once

#include "app/befehle.h"

#include <QObject>
#include <QSettings>
#include <QStringList>

#include <memory>
#include <vector>

class CChildFrame;
class CMainFrame;
class CTamberDoc;
class LetzteDateien;
class QTranslator;


// The application: start-up, the main window, the open documents, the
// recent files and the end of the command chain. Every way of opening a file
// (File/Open, the recent files, the command line, a drop) goes through
// datei_oeffnen.
class CTamberApp : public QObject, public Befehlstabellenziel<CTamberApp> {
    Q_OBJECT
public:
    // Removes the developer trace of the last run and loads the font and
    // program settings from the user's configuration folder (defaults when
    // they are missing). The recent files live in einstellungen, or in the
    // program's settings file when none is given (LetzteDateien: in memory
    // while that file is no regular file). Every window carries the
    // program's icon. The toolkit's own texts (file choosers, standard
    // buttons) are German for as long as the application lives, whatever the
    // user's locale, when the toolkit's translations are installed.
    explicit CTamberApp(std::unique_ptr<QSettings> einstellungen = {});
    ~CTamberApp() override;

    // Builds the main window, opens the file named on the command line (a
    // file that cannot be opened ends the start-up: false) and shows the
    // window maximised. Start-up opens no empty document.
    bool InitInstance(const QStringList& argumente);

    CMainFrame* hauptfenster() const { return hauptfenster_.get(); }

    // The command chain: the active view, its document, the main window, the
    // application. A command no link handles is disabled.
    Befehlsstatus befehl_zustand(int id);
    // Runs the command when it is enabled, then refreshes every state.
    void befehl(int id);
    void zustand_aktualisieren();

    // File/New; nullptr when the tournament was not created.
    CTamberDoc* datei_neu();
    // Opens the file, or activates the document that has it open already;
    // nullptr when it cannot be opened.
    CTamberDoc* datei_oeffnen(const QString& pfad);
    // Closes the document and its windows after asking about unsaved
    // changes; false when the user cancelled.
    bool dokument_schliessen(CTamberDoc* d);
    // Asks about every modified document, then closes all; false on Cancel.
    bool alle_schliessen();
    // A further window on the document.
    CChildFrame* fenster_anlegen(CTamberDoc* d);

    const std::vector<std::unique_ptr<CTamberDoc>>& dokumente() const { return dokumente_; }
    // The document of the current window (also while a dialog has the focus).
    CTamberDoc* aktives_dokument() const;
    QStringList letzte_dateien() const;

    // The application's commands: New, Open, Close, the recent files, New
    // Window, Exit, Info and the help.
    static std::span<const Befehlseintrag<CTamberApp>> befehlstabelle();

private:
    std::vector<Befehlsziel*> befehlskette() const;
    void dokument_aufnehmen(std::unique_ptr<CTamberDoc> d);
    void dokument_entfernen(CTamberDoc* d);
    void fenstertitel_setzen(CTamberDoc* d);
    void letzte_datei_eintragen(const QString& pfad);
    void letzte_datei_streichen(const QString& pfad);
    void letzte_datei_oeffnen(int index);
    void datei_oeffnen_fragen();
    void turnierhilfe();

    std::unique_ptr<QTranslator> qt_texte_;
    std::unique_ptr<LetzteDateien> letzte_;
    std::unique_ptr<CMainFrame> hauptfenster_;
    std::vector<std::unique_ptr<CTamberDoc>> dokumente_;
};
