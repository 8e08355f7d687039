#include "app/ansicht.h"

#include "ablauf/operationen.h"
#include "app/befehlsregeln.h"
#include "app/dialogregister.h"
#include "app/hauptfenster.h"
#include "app/dokument.h"
#include "app/einstellungsordner.h"
#include "app/nachgereichte_meldungen.h"
#include "app/qt_surface.h"
#include "app/uhr_dialog.h"
#include "model/fehler.h"
#include "model/prog_parameter.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "printing/bildschirm.h"
#include "printing/zeichenkontext.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QMenu>
#include <QMouseEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <set>
#include <string>

// What painting has to say, shown after the paint, and each text only once
// in the view's life: a lasting fault would otherwise raise its box at
// every repaint.
class EinmaligeMeldungen final : public Rueckfragen {
public:
    int meldung(const Nachricht& n) override
    {
        const std::string schluessel = std::to_string(n.id) + '\n' + n.text;
        if (gezeigt_.insert(schluessel).second) nachgereicht_.meldung(n);
        return IDOK_WERT;
    }
    bool frage_ja_nein(const Nachricht&) override { return false; }
    bool frage_ok_abbrechen(const Nachricht&) override { return false; }
    bool text_abfragen(const Nachricht&, std::string&, bool) override { return false; }
    void beschaeftigt(bool) override {}

private:
    std::set<std::string> gezeigt_;
    NachgereichteMeldungen nachgereicht_;
};

namespace {

std::int64_t systemsekunden() { return QDateTime::currentSecsSinceEpoch(); }
CTamberView::Sekundenuhr sekundenuhr_ = systemsekunden;

int menue_ausfuehren(QMenu& menue, const QPoint& global)
{
    const QAction* a = menue.exec(global);
    return a ? a->data().toInt() : 0;
}
CTamberView::Menueausfuehrung menueausfuehrung_ = menue_ausfuehren;
CTamberView::Signalton signalton_ = [] { QApplication::beep(); };

const Befehl* befehl_zu(int id)
{
    for (const Befehl& b : alle_befehle())
        if (b.id == id) return &b;
    return nullptr;
}

bool hat_bildschirmlayout(const Turnier* t)
{
    if (!t) return false;
    switch (t->Fenstermodus) {
    case FENSTER_SPIELPLAN:
    case FENSTER_TURNIERMODUS:
    case FENSTER_SPIELERGEBNISSE:
    case FENSTER_ERGEBNISSE_NACH_GRUPPEN:
    case FENSTER_TABELLEN:
    case FENSTER_ENDSTAND:
    case FENSTER_GRUPPENEINTEILUNG: return true;
    default: return false;
    }
}

} // namespace

int CTamberView::drucken(Druckweg weg, bool aus_kontextmenue)
{
    return ::drucken(*dokument_, this, weg, aus_kontextmenue, sekundenuhr_(), zustand_->zeit_kontextmenue,
                     anwendungsdrucker(), window());
}

CTamberView::Sekundenuhr CTamberView::sekundenuhr_setzen(Sekundenuhr uhr)
{
    const Sekundenuhr vorher = sekundenuhr_;
    sekundenuhr_ = uhr ? uhr : systemsekunden;
    return vorher;
}

CTamberView::Menueausfuehrung CTamberView::menueausfuehrung_setzen(Menueausfuehrung f)
{
    Menueausfuehrung vorher = menueausfuehrung_;
    menueausfuehrung_ = f ? std::move(f) : Menueausfuehrung(menue_ausfuehren);
    return vorher;
}

CTamberView::Signalton CTamberView::signalton_setzen(Signalton f)
{
    Signalton vorher = signalton_;
    signalton_ = f ? std::move(f) : Signalton([] { QApplication::beep(); });
    return vorher;
}

CTamberView::CTamberView(CTamberDoc* dokument, QWidget* eltern)
    : QAbstractScrollArea(eltern), dokument_(dokument), zustand_(std::make_unique<Ansichtszustand>(sekundenuhr_())),
      meldungen_(std::make_unique<EinmaligeMeldungen>()), textmasse_(std::make_unique<Textmasse>()),
      tabellen_(std::make_unique<Bildschirmtabellen>())
{
    setObjectName(QStringLiteral("CTamberView"));
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
    {
        // The screen fonts are requests; any screen surface makes them.
        QImage probe(1, 1, QImage::Format_RGB32);
        QtSurface dc(probe, QtSurface::Art::Bildschirm);
        zustand_->bildschirmfonts_erzeugen(dc, *meldungen_);
    }
    dokument_->view_hinzufuegen(this);
    OnInitialUpdate();
}

CTamberView::~CTamberView()
{
    uhr_schliessen();
    dokument_->view_entfernen(this);
}

Turnier* CTamberView::get_turnier() const { return dokument_->get_turnier(); }

void CTamberView::OnInitialUpdate() { scrollgroesse_setzen(); }

void CTamberView::OnUpdate(Aenderungen was)
{
    ausstehend_ |= was;
    if (was & LAYOUT_AENDERUNGEN) auslegen();
    viewport()->update();
}

int CTamberView::tabellenberechnungen() const { return tabellen_->berechnungen(); }

void CTamberView::auslegen()
{
    // The texts of the new layout are measured and laid out once, at its
    // first paint.
    textmasse_->leeren();
    tabellen_->leeren();
    zustand_->bildschirm_layout = hat_bildschirmlayout(get_turnier()) ? 1 : 0;
    scrollgroesse_setzen();
}

void CTamberView::geometrie_setzen(const QSize& client)
{
    zustand_->geometrie_erfassen(Rect{0, 0, client.width(), client.height()}, Rect{0, 0, width(), height()},
                                 get_turnier());
}

void CTamberView::scrollgroesse_setzen()
{
    const QSize client = viewport()->size();
    geometrie_setzen(client);
    Extent groesse{client.width(), client.height()};
    if (const Turnier* t = get_turnier(); t && zustand_->bildschirm_layout) {
        QImage probe(1, 1, QImage::Format_RGB32);
        QtSurface dc(probe, QtSurface::Art::Bildschirm);
        dc.textmasse_verwenden(textmasse_.get());
        Zeichenkontext k(dc, zustand_->fonts, t, nullptr, *meldungen_);
        Bildschirm b{k, *zustand_, *t, effektiver_modus(*t)};
        groesse = scrollgroesse_berechnen(b);
    }
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setPageStep(client.height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, groesse.cx - client.width()));
    verticalScrollBar()->setRange(0, std::max(0, groesse.cy - client.height()));
}

void CTamberView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    scrollgroesse_setzen();
}

void CTamberView::scrollContentsBy(int, int) { viewport()->update(); }

Point CTamberView::logischer_punkt(const QPoint& p) const
{
    return Point{p.x() + horizontalScrollBar()->value(), p.y() + verticalScrollBar()->value()};
}

SpielRef CTamberView::treffertest(Point p) { return zustand_->treffertest(p, get_turnier()); }

void CTamberView::zeichnen(Surface& dc, const QSize& client)
{
    ausstehend_ = {};
    const Turnier* t = get_turnier();
    if (!t || t->AnzRunden <= 0) return;
    // A click swallowed after a context menu must not leave the area the
    // menu uncovered blank: the flag is cleared and the picture drawn.
    if (zustand_->klick_ignorieren && !dc.printing()) zustand_->klick_ignorieren = 0;
    geometrie_setzen(client);
    Zeichenkontext k(dc, zustand_->fonts, t, zustand_.get(), *meldungen_);
    k.fontinfos_ausmessen();
    Bildschirm b{k, *zustand_, *t, effektiver_modus(*t)};
    b.tabellen = tabellen_.get();
    draw_bildschirm(b);
    if (zustand_->erstes_zeichnen) {
        zustand_->erstes_zeichnen = 0;
        // The fonts are measured now: every view of the document lays out again.
        QPointer<CTamberDoc> dok(dokument_);
        QTimer::singleShot(0, dokument_, [dok] {
            if (!dok) return;
            for (CTamberView* v : dok->views()) {
                v->auslegen();
                v->viewport()->update();
            }
        });
    }
}

void CTamberView::paintEvent(QPaintEvent* e)
{
    QtSurface dc(viewport());
    if (!dc.aktiv()) return;
    dc.textmasse_verwenden(textmasse_.get());
    // Every cell is gone through on every paint, whatever part is exposed:
    // the hit cells are written anew by each paint. Qt clips to the exposed
    // part, and the surface does not even lay out a text outside it.
    dc.flaeche_begrenzen(e->rect());
    dc.painter().translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    zeichnen(dc, viewport()->size());
}

void CTamberView::bild_zeichnen(QImage& bild)
{
    bild.fill(Qt::white);
    QtSurface dc(bild, QtSurface::Art::Bildschirm);
    if (!dc.aktiv()) return;
    dc.textmasse_verwenden(textmasse_.get());
    dc.painter().translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    zeichnen(dc, bild.size());
}

void CTamberView::geaendert(Aenderungen was) { dokument_->geaendert_durch(was); }

void CTamberView::auswahl_zuruecksetzen()
{
    dokument_->druckauftrag.init();
    dokument_->auswahl.init();
    zustand_->klick_ignorieren = 0;
}

void CTamberView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        linksklick(e->position().toPoint(), e->modifiers());
    else if (e->button() == Qt::RightButton)
        rechtsklick(e->modifiers());
    else
        QAbstractScrollArea::mousePressEvent(e);
}

void CTamberView::contextMenuEvent(QContextMenuEvent* e)
{
    // A Shift + right click is the test function's alone.
    if (e->reason() == QContextMenuEvent::Mouse && (e->modifiers() & Qt::ShiftModifier)) return;
    // The mouse's event comes through the viewport, the Menu key's to the
    // view itself: only the screen point means the same in both.
    kontextmenue(viewport()->mapFromGlobal(e->globalPos()), e->globalPos());
}

void CTamberView::linksklick(const QPoint& punkt, Qt::KeyboardModifiers tasten)
{
    Ansichtszustand& z = *zustand_;
    if (z.klick_ignorieren) {
        z.klick_ignorieren = 0;
        return;
    }
    const Point p = logischer_punkt(punkt);
    z.auswahl.init();
    treffertest(p);
    if (tasten & Qt::ShiftModifier) return;
    Turnier* t = get_turnier();
    if (!t) return;

    if (ko_zoom_angeboten(*t)) {
        for (int i = 0; i < static_cast<int>(z.ko_layout.rc_zoom.size()); ++i) {
            if (!punkt_in_knopf(p, z.ko_layout.rc_zoom[static_cast<std::size_t>(i)])) continue;
            ko_zoom_aendern(*t, i);
            geaendert(Aenderung::Darstellung);
            return;
        }
    }
    if (punkt_in_knopf(p, z.spalten_knopf) && spielplan_einspaltig_angeboten(*t) &&
        t->Fenstermodus == FENSTER_SPIELPLAN) {
        ansicht_zeigen(*t, FENSTER_SPIELPLAN, t->is_spielplan_einspaltig() ? 0 : 1);
        geaendert(Aenderung::Darstellung);
        return;
    }
    if (ko_zeilenknoepfe_angeboten(*t)) {
        const int d = punkt_in_knopf(p, z.ko_plus_knopf) ? -1 : punkt_in_knopf(p, z.ko_minus_knopf) ? 1 : 0;
        if (d != 0) {
            if (ko_zeilen_ausblenden(*t, d) != NICHTS_GEAENDERT) geaendert(Aenderung::Darstellung);
            return;
        }
    }
    struct Reiter {
        int tab;
        bool angeboten;
        int modus;
    };
    const Reiter reiter[] = {
        {TAB_GRUPPENEINTEILUNG, t->has_gruppeneinteilung(), FENSTER_GRUPPENEINTEILUNG},
        {TAB_SPIELPLAN, t->has_spielplan(), FENSTER_SPIELPLAN},
        {TAB_TURNIERMODUS, t->has_turniermodus(), FENSTER_TURNIERMODUS},
        {TAB_ERGEBNISSE, t->has_ergebnisliste(), FENSTER_SPIELERGEBNISSE},
        {TAB_TABELLEN, t->has_tabellen(), FENSTER_TABELLEN},
        {TAB_ENDSTAND, t->has_endstand(), FENSTER_ENDSTAND},
    };
    for (const Reiter& r : reiter) {
        if (!punkt_in_knopf(p, z.tab_rect[static_cast<std::size_t>(r.tab)])) continue;
        if (r.angeboten) {
            ansicht_zeigen(*t, r.modus);
            geaendert(Aenderung::Darstellung);
        }
        return;
    }
    const int m = t->Fenstermodus;
    if (m == FENSTER_SPIELPLAN || m == FENSTER_SPIELERGEBNISSE || m == FENSTER_ERGEBNISSE_NACH_GRUPPEN)
        ergebnis_eingeben(p);
}

void CTamberView::ergebnis_eingeben(const Point& p)
{
    Turnier* t = get_turnier();
    const Dialogregister& reg = dialogregister();
    int termin = -1;
    int feld = -1;
    zustand_->find_spielrect(p, termin, feld);
    const Ergebnisspiel s = ergebnisspiel(*t, zustand_->auswahl, termin, feld);
    if (ko_spiel_anzusetzen(*t, s)) {
        // The knock-out game dialog places it; nothing while it is missing.
        if (!reg.spielinfo_dlg_ausfuehren) return;
        reg.spielinfo_dlg_ausfuehren(t, s.ko, window());
        geaendert(Aenderung::Spielplan);
        return;
    }
    if (const int r = ergebnis_eingeben_pruefen(*t, s); r != KEIN_FEHLER) {
        if (r == KEIN_SPIEL)
            signalton_();
        else
            meldung_mit_parametern(r);
        return;
    }
    if (!reg.spedlg_ausfuehren || !reg.spedlg_ausfuehren(t, s.runde, s.termin, s.feld, s.ko, window())) return;
    if (const int r = ergebnis_eingetragen(*t, s); r != KEIN_FEHLER) meldung_mit_parametern(r);
    geaendert(Aenderung::Ergebnisse);
}

void CTamberView::rechtsklick(Qt::KeyboardModifiers tasten)
{
    if (zustand_->klick_ignorieren) {
        zustand_->klick_ignorieren = 0;
        return;
    }
    if (!get_turnier() || !(tasten & Qt::ShiftModifier)) return;
    zufallsergebnisse();
}

void CTamberView::zufallsergebnisse()
{
    Turnier* t = get_turnier();
    if (const int r = ergebniseingabe_pruefen(*t); r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    if (!frage_ja_nein_mit_parametern(txt::FRAGE_TESTFUNKTION)) return;
    zufallsergebnisse_eintragen(*t);
    meldung_mit_parametern(txt::TESTFUNKTION_FERTIG);
    geaendert(Aenderung::Ergebnisse);
}

Befehlsstatus CTamberView::befehl_zustand_kette(int id)
{
    if (auto* f = qobject_cast<CMainFrame*>(window()); f && f->befehl_abfragen) return f->befehl_abfragen(id);
    Befehlsziel* const kette[] = {this, dokument_};
    return befehl_zustand_in(kette, id);
}

void CTamberView::befehl_weiterreichen(int id)
{
    if (auto* f = qobject_cast<CMainFrame*>(window()); f && f->befehl_gewaehlt) {
        f->befehl_gewaehlt(id);
        return;
    }
    Befehlsziel* const kette[] = {this, dokument_};
    befehl_ausfuehren_in(kette, id);
}

void CTamberView::kontextmenue(const QPoint& punkt, const QPoint& global)
{
    if (QWidget* rahmen = parentWidget()) rahmen->activateWindow();
    Ansichtszustand& z = *zustand_;
    z.auswahl.init();
    treffertest(logischer_punkt(punkt));
    dokument_->auswahl = z.auswahl;
    const Turnier* t = get_turnier();
    const std::vector<int>* punkte = nullptr;
    if (t && spielref_gueltig(z.auswahl)) punkte = spiele_im_ko_baum(*t) ? &kontextmenue_130() : &kontextmenue_131();
    // The request is set even without a menu; a print job decides what it is worth.
    dokument_->druckauftrag.init();
    dokument_->druckauftrag.spiel = z.auswahl;
    dokument_->druckauftrag.aktiv = 1;
    if (!punkte) return;

    QMenu menue(this);
    menue.setTitle(QStringLiteral("  gg "));
    menue.setObjectName(QStringLiteral("kontextmenue"));
    for (int id : *punkte) {
        const Befehl* b = befehl_zu(id);
        // The print item of these menus prints the game's score sheet.
        const QString text = id == cmd::DRUCKEN ? QStringLiteral("Spielberichtsbogen drucken")
                                                : QString::fromUtf8(b ? b->text : "").section(QLatin1Char('\t'), 0, 0);
        QAction* a = menue.addAction(text);
        a->setObjectName(QStringLiteral("cmd_%1").arg(id));
        a->setData(id);
        a->setEnabled(befehl_zustand_kette(id).aktiv);
    }
    z.klick_ignorieren = 1;
    const int gewaehlt = menueausfuehrung_(menue, global);
    z.zeit_kontextmenue = sekundenuhr_();
    // Only now: the command finds the menu's time set. The print item runs
    // here, once, as the menu's own print; any other end drops the request.
    if (gewaehlt == cmd::DRUCKEN) {
        drucken(Druckweg::Drucken, true);
        return;
    }
    dokument_->druckauftrag.init();
    if (gewaehlt != 0) befehl_weiterreichen(gewaehlt);
}

void CTamberView::spiel_auf_freies_feld()
{
    Turnier* t = get_turnier();
    if (!t || !dokument_->kann_spiel_auf_freies_feld()) return;
    const int r = spiel_auf_freies_feld_legen(*t, dokument_->auswahl);
    auswahl_zuruecksetzen();
    if (r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    geaendert(Aenderung::Spielplan);
}

void CTamberView::spiel_feld_wechseln(bool links)
{
    Turnier* t = get_turnier();
    if (!t) return;
    const int r = ::spiel_feld_wechseln(*t, dokument_->auswahl, links);
    auswahl_zuruecksetzen();
    if (r != NICHTS_GEAENDERT) geaendert(Aenderung::Spielplan);
}

void CTamberView::teams_hinzufuegen()
{
    Turnier* t = get_turnier();
    if (!t || !vor_ergebniseingabe(*t)) return;
    const bool paare = teams_paarweise(*t);
    if (!frage_ja_nein_mit_parametern(paare ? txt::FRAGE_ZWEI_TEAMS_HINZUFUEGEN : txt::FRAGE_TEAM_HINZUFUEGEN)) return;
    teams_geaendert(::teams_hinzufuegen(*t));
}

void CTamberView::teams_geaendert(int ergebnis)
{
    if (ergebnis != KEIN_FEHLER) {
        meldung_mit_parametern(ergebnis);
        return;
    }
    meldung_mit_parametern(txt::SPIELPLAN_VERAENDERT);
    geaendert(Aenderung::Spielplan);
}

void CTamberView::beavis_exportieren(bool endstand)
{
    const Turnier* t = get_turnier();
    if (!t || vor_ergebniseingabe(*t)) return;
    std::string name;
    const std::string ordner = dokument_->ablageordner();
    exportmeldung(endstand ? endstand_nach_beavis_exportieren(*t, ordner, name)
                           : ergebnisse_nach_beavis_exportieren(*t, ordner, name),
                  name);
}

void CTamberView::schiedsgericht_bestimmen()
{
    Turnier* t = get_turnier();
    const Dialogregister& reg = dialogregister();
    if (!t || !reg.TeamAuswahlDlg_ausfuehren || !kann_schiedsgericht_bestimmen(*t, zustand_->auswahl)) {
        auswahl_zuruecksetzen();
        return;
    }
    const SpielRef a = zustand_->auswahl;
    int erster = schiedsgericht_von(*t, a);
    int zweiter = -1;
    if (reg.TeamAuswahlDlg_ausfuehren(*t, 3, &erster, &zweiter, window())) schiedsgericht_setzen(*t, a, erster);
    auswahl_zuruecksetzen();
    geaendert(Aenderung::Spielplan);
}

void CTamberView::setzliste_bearbeiten()
{
    if (dokument_) dokument_->setzliste_bearbeiten();
}

void CTamberView::programmeinstellungen()
{
    if (!dialogregister().CKqFontDlg_ausfuehren) return;
    // The dialog saves the settings it was given.
    if (dialogregister().CKqFontDlg_ausfuehren(window())) meldung_mit_parametern(txt::SCHRIFTEN_NEU_OEFFNEN);
}

void CTamberView::uhr_oeffnen()
{
    uhr_schliessen();
    uhr_ = new CUhrDialog(this);
    uhr_->show();
}

CUhrDialog* CTamberView::uhr() const { return uhr_; }

void CTamberView::uhr_schliessen()
{
    if (!uhr_) return;
    uhr_->schliessen();
    uhr_ = nullptr;
}

void CTamberView::zeitanzeige_oeffnen()
{
    if (!uhr_) uhr_oeffnen();
    // Only written: the clock is never opened at start-up.
    ProgParameter& pp = globale_progparameter();
    pp.set_uhr_offen(1);
    (void)pp.speichern(einstellungsordner());  // no message for a settings file
}

void CTamberView::teams_loeschen()
{
    Turnier* t = get_turnier();
    Befehlsstatus st;
    if (!t || !befehl_status(cmd::TEAMS_LOESCHEN, st) || !st.aktiv) return;
    const bool paare = teams_paarweise(*t);
    int erster = -1;
    int zweiter = -1;
    if (!dialogregister().TeamAuswahlDlg_ausfuehren(*t, paare ? 1 : 2, &erster, &zweiter, window())) return;

    if (paare) {
        if (!frage_ja_nein_mit_parametern(txt::FRAGE_ZWEI_TEAMS_LOESCHEN)) return;
    } else {
        const std::string name(erster >= 0 && erster < MAX_TEAMS ? t->teams[static_cast<std::size_t>(erster)].get_name()
                                                                  : std::string_view());
        if (!frage_ja_nein_mit_parametern(txt::FRAGE_TEAM_LOESCHEN, name.c_str())) return;
    }
    teams_geaendert(::teams_loeschen(*t, erster, zweiter));
}

std::span<const Befehlseintrag<CTamberView>> CTamberView::befehlstabelle()
{
    using V = CTamberView;
    const auto regel = [](const V& v, int id) {
        Befehlslage l = v.dokument_->befehlslage();
        l.view_auswahl = v.zustand_->auswahl;
        Befehlsstatus st;
        befehlsregel(id, l, st);
        return st;
    };
    static const Befehlseintrag<V> tabelle[] = {
        {cmd::SPIELTERMINE_VERSCHIEBEN, regel, [](V& v, int) { v.dokument_->verzoegerung_eingeben(); }},
        {cmd::SPIEL_AUF_FREIES_FELD, regel, [](V& v, int) { v.spiel_auf_freies_feld(); }},
        {cmd::SPIEL_FELD_LINKS, regel, [](V& v, int) { v.spiel_feld_wechseln(true); }},
        {cmd::SPIEL_FELD_RECHTS, regel, [](V& v, int) { v.spiel_feld_wechseln(false); }},
        {cmd::TEAMS_HINZUFUEGEN, regel, [](V& v, int) { v.teams_hinzufuegen(); }},
        {cmd::TEAMS_LOESCHEN, regel, [](V& v, int) { v.teams_loeschen(); }},
        {cmd::BEAVIS_ENDSTAND, regel, [](V& v, int) { v.beavis_exportieren(true); }},
        {cmd::BEAVIS_ERGEBNISSE, regel, [](V& v, int) { v.beavis_exportieren(false); }},
        {cmd::SCHIEDSGERICHT_BESTIMMEN, regel, [](V& v, int) { v.schiedsgericht_bestimmen(); }},
        {cmd::SETZLISTE_TEAMDATEN, regel, [](V& v, int) { v.setzliste_bearbeiten(); }},
        {cmd::VIEW_PROGRAMMEINSTELLUNGEN, regel, [](V& v, int) { v.programmeinstellungen(); }},
        {cmd::ZEITANZEIGE_OEFFNEN, [](const V& v, int) { return Befehlsstatus{!v.uhr_, false}; },
         [](V& v, int) { v.zeitanzeige_oeffnen(); }},
        {cmd::DRUCKEN, regel, [](V& v, int) { v.drucken(Druckweg::Drucken); }},
        {cmd::DRUCKEN_DIREKT, regel, [](V& v, int) { v.drucken(Druckweg::OhneDialog); }},
        {cmd::SEITENANSICHT, regel, [](V& v, int) { v.drucken(Druckweg::Vorschau); }},
    };
    return tabelle;
}
