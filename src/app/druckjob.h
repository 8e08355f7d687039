#pragma once

#include "model/druckauftrag.h"
#include "printing/druckplanung.h"
#include "printing/fonttabelle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CTamberDoc;
class CTamberView;
class QPagedPaintDevice;
class QPrinter;
class QWidget;
class Rueckfragen;
class Surface;

// The one printer of the application: high resolution, A4, portrait at the
// start. Every job, the preview and the printer set-up use it, so a change
// made in one of them holds for the next job.
QPrinter& anwendungsdrucker();

// The printer dialog (QPrintDialog with any page range); true after OK. A
// named pipe or a device as its output file is refused with 49772 and the
// dialog stays open (the print preview's own print dialog too); a link to a
// file not there yet is printed through and stays. Tests put a stand-in in
// its place.
using Druckerdialog = std::function<bool(QPrinter& drucker, QWidget* eltern)>;
Druckerdialog druckerdialog_setzen(Druckerdialog dialog);

// How long a job in a window draws its pages before its progress window
// shows, in milliseconds; the old value. A job without a window (the command
// line) shows none and cannot be stopped.
int fortschritt_verzoegerung_setzen(int ms);

// How a print job is started.
enum class Druckweg {
    Drucken,     // with the printer dialog
    OhneDialog,  // straight onto the printer as it is set up
    Vorschau,    // into the print preview
};

// ---- the printer fonts of a font table
// Gives up the old ones, then makes the small and the smallest font of the
// score sheets and the printer's 18 entries on the device, which prints.
void druckerfonts_erzeugen(Fonttabelle& v, Surface& dc, Rueckfragen& meldungen);
// Gives up the fonts of the small sizes and of entries 18..35; their
// measurements stay, and the printer's heading font stays too.
void druckerfonts_loeschen(Fonttabelle& v);
// The printer's first entry is measured.
bool druckerfonts_gemessen(const Fonttabelle& v);

// One print job of a document, in the order the framework would run it:
// prepare (the print selection or the one-game request, the printer
// dialog, the orientation), plan, paint the pages, end. The view (null on
// the command line) lends its font table and its selection; without a view
// the job has fonts of its own.
class Druckjob {
public:
    Druckjob(CTamberDoc& dokument, CTamberView* view, QPrinter& drucker, QWidget* eltern);
    ~Druckjob();
    Druckjob(const Druckjob&) = delete;
    Druckjob& operator=(const Druckjob&) = delete;

    // The dialogs and questions before the plan; false when the job ends
    // here (the selection is reset then). jetzt and zeit_kontextmenue are in
    // whole seconds: a request of the context menu counts for 3 of them.
    bool vorbereiten(Druckweg weg, bool aus_kontextmenue, std::int64_t jetzt, std::int64_t zeit_kontextmenue);
    // The beach form's score sheets need paper across: when they will be
    // printed and the printer is set upright, 41879. Yes turns the paper
    // across, and it stays so for later jobs, as a change in the printer
    // set-up would; No ends the job (false). Asked before the plan and again
    // whenever the preview draws for paper set upright.
    bool beachboegen_quer(QPrinter& drucker);
    // Plans for the printer's paper as it is now; the number of pages.
    int planen();
    // The printouts the last plan left out, as it could not hold them all.
    const std::vector<Auslassung>& ausgelassen() const { return ausgelassen_; }
    // What seiten_malen gives for a job stopped through weiter.
    static constexpr int ABGEBROCHEN = -2;
    // Paints the pages von..bis of the plan (counted from 1; those beyond
    // the plan are left out) onto the device, a new page only between two.
    // After each page weiter, when given, hears how many are painted; false
    // stops the job (ABGEBROCHEN; a printer is asked to drop the pages, and
    // angenommen() says how many it printed all the same). The number
    // painted, or -1 when the device could not be painted on, gave no next
    // page or did not take the job at its end.
    int seiten_malen(QPagedPaintDevice& geraet, int von, int bis, const std::function<bool(int)>& weiter = {});
    // The pages a printer took from the last job stopped, as it could not
    // drop them; 0 when it dropped them or the job went into a file.
    int angenommen() const { return angenommen_; }
    // Printer fonts given up, the selection and the document's game reset.
    void beenden();

    int seiten() const { return seiten_; }

private:
    void auswahl_zuruecksetzen();
    bool auftrag_nennt_spiel() const;

    CTamberDoc& dokument_;
    CTamberView* view_;
    QPrinter& drucker_;
    QWidget* eltern_;
    std::unique_ptr<Fonttabelle> eigene_fonts_;
    Fonttabelle* fonts_;
    Druckauftrag auftrag_{};
    int seiten_ = 0;
    std::vector<Auslassung> ausgelassen_;
    int angenommen_ = 0;
    bool beendet_ = false;
};

// A whole job from a command: the preparation, the plan (an empty one shows
// 41774 and begins nothing on the printer; one that left printouts out names
// them and asks whether to print the rest, 49774), then the pages of the
// printer's range onto the printer or into the preview; the range is the
// job's own, the printer has all pages again afterwards. A printer's output
// file (a PDF) is replaced only by a complete new one. The number of pages
// printed; 0 when nothing was (a printer or file that did not take the job
// says so, 49772; a range after the job's last page, 49777). In a window the
// pages are drawn under the progress window, which can stop the job: no file
// is written then, and the job says nothing was printed (49775) or what a
// printer printed all the same (49776); a stopped preview does not open.
// unvollstaendig, when given, tells whether the plan left printouts out,
// whatever was printed.
int drucken(CTamberDoc& dokument, CTamberView* view, Druckweg weg, bool aus_kontextmenue, std::int64_t jetzt,
            std::int64_t zeit_kontextmenue, QPrinter& drucker, QWidget* eltern, bool* unvollstaendig = nullptr);

// The printer set-up (paper, orientation, margins) of the application printer.
void druckereinrichtung(QWidget* eltern);
