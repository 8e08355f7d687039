#pragma once

#include "app/aenderung.h"
#include "app/befehle.h"
#include "app/dokumentansicht.h"
#include "app/befehlsregeln.h"
#include "model/druckauftrag.h"
#include "model/spielref.h"
#include "model/turnierdatei.h"
#include "printing/printinfo.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class CTamberView;
class QWidget;
struct Turnier;

// The document of one tournament file: it owns the tournament from New or
// Open until it is closed, its eight head bytes, its path, title and
// modified mark, and it knows its views.
class CTamberDoc : public QObject, public Befehlstabellenziel<CTamberDoc> {
    Q_OBJECT
public:
    CTamberDoc();
    ~CTamberDoc() override;

    bool hat_turnier() const { return turnier_ != nullptr; }
    Turnier* get_turnier() { return turnier_.get(); }
    const Turnier* get_turnier() const { return turnier_.get(); }
    const Dateikopf& dateikopf() const { return dateikopf_; }

    // File/New: a fresh tournament through the creation dialogs; false when
    // it was not created (the document is then dropped; nothing leaks).
    bool OnNewDocument(QWidget* eltern);
    // Reads the tournament file; false, with its message, when it cannot be
    // read or is shorter than the head. A file that ends before its end
    // marker opens with a warning. The document is not marked modified.
    bool OnOpenDocument(const QString& pfad);
    // Writes the file atomically: a failed save leaves any old file as it
    // was, says so and keeps the document modified.
    bool OnSaveDocument(const QString& pfad);
    // Save to the document's path, or ask for one when it has none.
    bool speichern(QWidget* eltern);
    bool speichern_unter(QWidget* eltern);
    // Before a modified document is dropped: Yes saves, No drops, Cancel (or
    // a failed save) keeps it. true when it may be dropped.
    bool SaveModified(QWidget* eltern);

    void SetModifiedFlag(bool an = true);
    bool IsModified() const { return geaendert_; }
    void SetTitle(const QString& titel);
    const QString& GetTitle() const { return titel_; }
    const QString& GetPathName() const { return pfad_; }
    // Tells every view what changed; each repaints and, where the change
    // touches its layout, lays itself out anew.
    void UpdateAllViews(Aenderungen was);

    // The views on this document, in the order they were opened.
    std::vector<CTamberView*> views() const;
    void view_hinzufuegen(Dokumentansicht* v);
    void view_entfernen(Dokumentansicht* v);

    // Asks by how many minutes the tournament runs behind its time plan
    // (-999..999, shown in later printouts); the view's command comes here.
    void verzoegerung_eingeben();
    // The seeding list and team data; the view's command comes here.
    void setzliste_bearbeiten();

    // ---- the document's commands (each checks its rule again)
    // Shows round n (1..AnzRunden); nothing when it is shown already.
    void runde_waehlen(int n);
    // Sets the view mode of a mode command (and the schedule's layout).
    void fenstermodus_waehlen(int id);
    void ergebniseingabe_beginnen();
    // Asks, writes the backup beside the tournament file, ends the round.
    void runde_beenden();
    // Swaps the selected game with the one in the previous or next slot.
    void spiel_termin_tauschen(bool vorher);
    void auswahl_aller_views_zuruecksetzen();
    // The print layout (layout) or the print selection on a copy of the
    // print parameters; 1 on OK with a tournament.
    int druckparameter_bearbeiten(bool neu_zeichnen, bool layout);
    bool kann_spiel_auf_freies_feld() const;
    // The folder that backups and exports go to: the tournament file's, or
    // the working directory for a document never saved (local bytes).
    std::string ablageordner() const;
    // What the command rules look at (the view's selection left empty).
    Befehlslage befehlslage() const;
    // Marks the document modified and tells the views.
    void geaendert_durch(Aenderungen was);

    // The window the document's dialogs belong to.
    QWidget* dialog_eltern() const;

    // The document's commands: Save and Save As, the names, the time plan,
    // the scoring, and the help.
    static std::span<const Befehlseintrag<CTamberDoc>> befehlstabelle();

    SpielRef auswahl;           // the game the view's context menu was opened on
    Druckauftrag druckauftrag;  // the one-game print request of that menu
    // The print items of the last print job.
    std::unique_ptr<printinfo_liste> druckliste = std::make_unique<printinfo_liste>();

signals:
    // Title, path or modified mark changed.
    void geaendert();
    // Saved under a path (for the recent files).
    void gespeichert(const QString& pfad);
    // Its last view went away.
    void letzte_ansicht_geschlossen();

private:
    void namen_bearbeiten();
    void zeitplan_bearbeiten();
    void turnierhilfe();
    void turnierparameter_bearbeiten();
    void spielwertung_bearbeiten();
    void html_exportieren();

    std::unique_ptr<Turnier> turnier_;
    Dateikopf dateikopf_;
    QString pfad_;
    QString titel_;
    bool geaendert_ = false;
    std::vector<Dokumentansicht*> views_;
};

// The message after an export operation: saved (KEIN_FEHLER) or not
// (txt::EXPORT_NICHT_GESPEICHERT), naming the file, or its refusal. The
// texts name the file by "%s", which the table's filling leaves alone.
void exportmeldung(int ergebnis, const std::string& name);

// The file filter of tournament files.
QString turnierdatei_filter();

// The path of a file as documents keep it: for a file that exists, free of
// links and "..", so that one file has one name (the application finds an
// open document by it); else the absolute path.
QString datei_pfad(const QString& pfad);
