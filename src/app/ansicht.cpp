#include "app/ansicht.h"

#include "app/dialogregister.h"
#include "app/dokument.h"
#include "app/nachgereichte_meldungen.h"
#include "app/qt_surface.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "printing/bildschirm.h"
#include "printing/zeichenkontext.h"

#include <QDateTime>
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

CTamberView::Sekundenuhr CTamberView::sekundenuhr_setzen(Sekundenuhr uhr)
{
    const Sekundenuhr vorher = sekundenuhr_;
    sekundenuhr_ = uhr ? uhr : systemsekunden;
    return vorher;
}

CTamberView::CTamberView(CTamberDoc* dokument, QWidget* eltern)
    : QAbstractScrollArea(eltern), dokument_(dokument), zustand_(std::make_unique<Ansichtszustand>(sekundenuhr_())),
      meldungen_(std::make_unique<EinmaligeMeldungen>())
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

CTamberView::~CTamberView() { dokument_->view_entfernen(this); }

Turnier* CTamberView::get_turnier() const { return dokument_->get_turnier(); }

void CTamberView::OnInitialUpdate() { scrollgroesse_setzen(); }

void CTamberView::OnUpdate(Aenderungen was)
{
    ausstehend_ |= was;
    zustand_->bildschirm_layout = hat_bildschirmlayout(get_turnier()) ? 1 : 0;
    scrollgroesse_setzen();
    viewport()->update();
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
    const Turnier* t = get_turnier();
    if (!t || t->AnzRunden <= 0) return;
    // A click swallowed after a context menu must not leave the area the
    // menu uncovered blank: the flag is cleared and the picture drawn.
    if (zustand_->klick_ignorieren && !dc.printing()) zustand_->klick_ignorieren = 0;
    geometrie_setzen(client);
    Zeichenkontext k(dc, zustand_->fonts, t, zustand_.get(), *meldungen_);
    k.fontinfos_ausmessen();
    Bildschirm b{k, *zustand_, *t, effektiver_modus(*t)};
    draw_bildschirm(b);
    if (zustand_->erstes_zeichnen) {
        zustand_->erstes_zeichnen = 0;
        // The fonts are measured now: every view of the document lays out again.
        QPointer<CTamberDoc> dok(dokument_);
        QTimer::singleShot(0, dokument_, [dok] {
            if (!dok) return;
            for (CTamberView* v : dok->views()) {
                v->zustand_->bildschirm_layout = hat_bildschirmlayout(v->get_turnier()) ? 1 : 0;
                v->scrollgroesse_setzen();
                v->viewport()->update();
            }
        });
    }
}

void CTamberView::paintEvent(QPaintEvent*)
{
    QtSurface dc(viewport());
    if (!dc.aktiv()) return;
    // Every cell is drawn on every paint, whatever part is exposed: the hit
    // cells are written anew by each paint. Qt clips to the exposed part.
    dc.painter().translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    zeichnen(dc, viewport()->size());
}

void CTamberView::bild_zeichnen(QImage& bild)
{
    bild.fill(Qt::white);
    QtSurface dc(bild, QtSurface::Art::Bildschirm);
    if (!dc.aktiv()) return;
    dc.painter().translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    zeichnen(dc, bild.size());
}

void CTamberView::teams_loeschen()
{
    Turnier* t = get_turnier();
    if (!t || !dialogregister().TeamAuswahlDlg_ausfuehren) return;
    const bool paare = t->is_kotb();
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

    int fehler = KEIN_FEHLER;
    std::unique_ptr<Turnier> kopie = turnier_kopie(*t, fehler);
    if (!kopie) {
        meldung_mit_parametern(fehler);
        return;
    }
    const int r = kopie->teams_aendern(paare ? -2 : -1, erster, zweiter);
    if (r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    meldung_mit_parametern(txt::SPIELPLAN_VERAENDERT);
    *t = *kopie;
    dokument_->UpdateAllViews(Aenderung::Spielplan);
    dokument_->SetModifiedFlag(true);
}

std::span<const Befehlseintrag<CTamberView>> CTamberView::befehlstabelle()
{
    using V = CTamberView;
    const auto verzoegerung = [](const V& v, int) {
        return Befehlsstatus{v.get_turnier() != nullptr && static_cast<bool>(dialogregister().zahl_abfragen), false};
    };
    // More than two teams, before result entry begins.
    const auto loeschen = [](const V& v, int) {
        const Turnier* t = v.get_turnier();
        return Befehlsstatus{t && t->AnzTeams > 2 && t->Wird_ausgewertet == 0 &&
                                 static_cast<bool>(dialogregister().TeamAuswahlDlg_ausfuehren),
                             false};
    };
    static const Befehlseintrag<V> tabelle[] = {
        {cmd::SPIELTERMINE_VERSCHIEBEN, verzoegerung, [](V& v, int) { v.dokument_->verzoegerung_eingeben(); }},
        {cmd::TEAMS_LOESCHEN, loeschen, [](V& v, int) { v.teams_loeschen(); }},
        {cmd::SETZLISTE_TEAMDATEN,
         [](const V& v, int) {
             return Befehlsstatus{v.get_turnier() && dialogregister().SetzlisteDlg_ausfuehren, false};
         },
         [](V& v, int) { v.dokument_->setzliste_bearbeiten(); }},
    };
    return tabelle;
}
