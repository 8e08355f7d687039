#pragma once

#include "app/aenderung.h"
#include "app/befehle.h"
#include "app/dokumentansicht.h"
#include "app/druckjob.h"
#include "model/spielref.h"
#include "printing/surface.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class Bildschirmtabellen;
class Ansichtszustand;
class CTamberDoc;
class CUhrDialog;
class EinmaligeMeldungen;
class QImage;
class QMenu;
class Textmasse;
struct Turnier;

// The view of a document inside its window: it shows the tournament in its
// view mode, drawn by the painters of printing/ on a scrolling area, and
// keeps what the mouse needs of the last picture (the hit cells and the
// buttons). It is the first link of the command chain.
class CTamberView : public QAbstractScrollArea, public Befehlstabellenziel<CTamberView>, public Dokumentansicht {
    Q_OBJECT
public:
    CTamberView(CTamberDoc* dokument, QWidget* eltern = nullptr);
    ~CTamberView() override;

    CTamberDoc* GetDocument() const { return dokument_; }
    Turnier* get_turnier() const;

    // The clock of the context menu's time, in whole seconds; tests fix it.
    using Sekundenuhr = std::int64_t (*)();
    static Sekundenuhr sekundenuhr_setzen(Sekundenuhr uhr);

    // A print job of the document on the application printer; the context
    // menu's print is the only one that may print its game alone. The
    // number of pages printed.
    int drucken(Druckweg weg, bool aus_kontextmenue = false);

    // The scroll ranges for the window as it is now.
    void OnInitialUpdate();
    // A change of the document: a change of the schedule, the results or
    // the presentation lays the view out anew (auslegen); any change
    // repaints. The view remembers what it was told until it has painted it.
    void OnUpdate(Aenderungen was) override;
    // The layout for the tournament as it is now: whether the mode has a
    // screen layout, and the scroll ranges from its extent.
    void auslegen();

    // What the painters left: hit cells, tabs and buttons, the extent.
    Ansichtszustand& zustand() { return *zustand_; }
    const Ansichtszustand& zustand() const { return *zustand_; }
    // A point of the viewport in the logical units the picture is drawn in.
    Point logischer_punkt(const QPoint& viewport_punkt) const;
    // The game under a logical point; also the view's selection.
    SpielRef treffertest(Point p);
    // Paints the view into the image as it paints its viewport, scrolled as
    // the view is; the image's size stands for the viewport's.
    void bild_zeichnen(QImage& bild);
    // The changes the view has been told of and not yet painted.
    Aenderungen ausstehende_aenderungen() const { return ausstehend_; }
    // How often the view has made the standings it shows.
    int tabellenberechnungen() const;
    // The texts measured and laid out since the view was last laid out.
    const Textmasse& textmasse() const { return *textmasse_; }
    bool layout_veraltet() const { return ausstehend_ & LAYOUT_AENDERUNGEN; }

    // Deletes the team (in a pair tournament the two teams) the user picks,
    // after asking.
    void teams_loeschen();

    // Clears the document's print request and selection and klick_ignorieren.
    void auswahl_zuruecksetzen() override;

    // Seams the tests script: the context menu's exec (the chosen command id,
    // 0 for none) and the default beep.
    using Menueausfuehrung = std::function<int(QMenu& menue, const QPoint& global)>;
    static Menueausfuehrung menueausfuehrung_setzen(Menueausfuehrung f);
    using Signalton = std::function<void()>;
    static Signalton signalton_setzen(Signalton f);

    // The mouse as the user works it, in viewport coordinates.
    void linksklick(const QPoint& punkt, Qt::KeyboardModifiers tasten);
    void rechtsklick(Qt::KeyboardModifiers tasten);
    void kontextmenue(const QPoint& punkt, const QPoint& global);

    // The view's countdown clock: at most one, a window of its own that the
    // view closes when it goes. uhr_oeffnen closes an open one first.
    void uhr_oeffnen();
    void uhr_schliessen();
    CUhrDialog* uhr() const;

    // The view's commands.
    static std::span<const Befehlseintrag<CTamberView>> befehlstabelle();

    QWidget* dialogfenster() const override { return window(); }
    CTamberView* als_view() override { return this; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // The screen picture: nothing without a tournament or rounds.
    void zeichnen(Surface& dc, const QSize& client);
    // The scroll ranges from the extent of the current mode.
    void scrollgroesse_setzen();
    void geometrie_setzen(const QSize& client);
    // Marks the document modified and redraws every view of it.
    void geaendert(Aenderungen was);
    // Runs a command through the whole chain (main window and application
    // included when the view sits in one).
    void befehl_weiterreichen(int id);
    Befehlsstatus befehl_zustand_kette(int id);
    void ergebnis_eingeben(const Point& p);
    void zufallsergebnisse();
    void spiel_auf_freies_feld();
    void spiel_feld_wechseln(bool links);
    void teams_hinzufuegen();
    // After teams were added or deleted: the refusal, or the news that the
    // schedule changed.
    void teams_geaendert(int ergebnis);
    void beavis_exportieren(bool endstand);
    void schiedsgericht_bestimmen();
    void setzliste_bearbeiten();
    void programmeinstellungen();
    void zeitanzeige_oeffnen();

    Qt::KeyboardModifiers rechts_tasten_{};

    CTamberDoc* dokument_;
    Aenderungen ausstehend_;
    std::unique_ptr<Ansichtszustand> zustand_;
    std::unique_ptr<EinmaligeMeldungen> meldungen_;
    // The extents and layouts of the texts since the view was last laid out.
    std::unique_ptr<Textmasse> textmasse_;
    // The standings shown since the view was last laid out.
    std::unique_ptr<Bildschirmtabellen> tabellen_;
    QPointer<CUhrDialog> uhr_;
};
