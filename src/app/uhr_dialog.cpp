/*
 * A non-modal countdown window. Its buttons start a timed period after asking for its length,
 * start and end a timeout, cancel the countdown or close the window. Labels show the time left and
 * the event, and a drawn box shows the remaining count. A QTimer firing every TAKT_MS calls
 * takt(), which gets the tick's outcome from the Countdown, grows the number and the window when
 * the stage changes, updates the labels and repaints. The Countdown holds the state and the dialog
 * mirrors it through anzeige(). Sounds go to a sink that is made on first use, and both its
 * factory and the time source can be swapped process-wide.
 */
#include "app/uhr_dialog.h"

#include "app/ansicht.h"
#include "app/einstellungsordner.h"
#include "app/qt_surface.h"
#include "app/uhr_signale.h"
#include "dialogs/zeitdauer_dlg.h"
#include "model/prog_parameter.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// Each control is made with one of these ids, and the dlg_ helpers later reach it by the same id,
// so two controls must not share one.
constexpr int ID_ZEICHNUNG = 1318;
constexpr int ID_STARTEN = 1328;
constexpr int ID_TIMEOUT_STARTEN = 1329;
constexpr int ID_TIMEOUT_BEENDEN = 1330;
constexpr int ID_ABBRECHEN = 1331;
constexpr int ID_VERBLEIBEND = 1332;
constexpr int ID_ZEIT = 1333;
constexpr int ID_BIS = 1334;
constexpr int ID_EREIGNIS = 1335;
constexpr int ID_SCHLIESSEN = 1;

// The number as first laid out; it grows by up to 260 pixels each way.
constexpr int ZAHL_BREITE = 140;
// The number's height at stage 0, and the margin kept around the window's contents.
constexpr int ZAHL_HOEHE = 60;
constexpr int RAND = 10;

// A function-local static, built at the first call, so a factory exists before any dialog asks for
// one; by default it makes Uhrsignale.
CUhrDialog::Signalfabrik& signalfabrik()
{
    static CUhrDialog::Signalfabrik f = [] { return std::unique_ptr<Signalausgabe>(new Uhrsignale); };
    return f;
}

// The time source each new dialog's constructor hands to its Countdown; default-constructed until
// zeitquelle_setzen sets one.
Countdown::Zeitquelle& zeitquelle()
{
    static Countdown::Zeitquelle q;
    return q;
}

} // namespace

// The sink is made at the first signal, so a clock that never sounds never
// opens an audio device.
struct CUhrDialog::VerzoegerteSignale final : Signalausgabe {
    std::unique_ptr<Signalausgabe> echt;
    // The factory is asked once only: when it is unset or makes nothing, later signals are dropped
    // without asking again.
    bool versucht = false;
    void signal(bool start) override
    {
        if (!versucht) {
            versucht = true;
            if (signalfabrik()) echt = signalfabrik()();
        }
        if (echt) echt->signal(start);
    }
};

// Returns the factory it replaces, so a caller can put it back; a sink that has already asked
// keeps what it got.
CUhrDialog::Signalfabrik CUhrDialog::signalfabrik_setzen(Signalfabrik f)
{
    Signalfabrik vorher = std::move(signalfabrik());
    signalfabrik() = std::move(f);
    return vorher;
}

// Returns the previous source; only dialogs constructed afterwards get the new one.
Countdown::Zeitquelle CUhrDialog::zeitquelle_setzen(Countdown::Zeitquelle q)
{
    Countdown::Zeitquelle vorher = std::move(zeitquelle());
    zeitquelle() = std::move(q);
    return vorher;
}

// A top-level window with no parent; schliessen() frees it with deleteLater. countdown_ only gets
// the sink's raw pointer, and signale_ owns it.
CUhrDialog::CUhrDialog(CTamberView* view)
    : QDialog(nullptr), view_(view), signale_(std::make_unique<VerzoegerteSignale>()),
      countdown_(zeitquelle(), signale_.get())
{
    setObjectName(QStringLiteral("CUhrDialog"));
    setWindowTitle(QStringLiteral("Zeitanzeige"));
    setModal(false);

    const auto knopf = [this](int id, const char* utf8) { return dlg_knopf(this, id, utf8); };
    QPushButton* starten = knopf(ID_STARTEN, "Zeit starten...");
    QPushButton* to_start = knopf(ID_TIMEOUT_STARTEN, "Timeout starten");
    QPushButton* to_ende = knopf(ID_TIMEOUT_BEENDEN, "Timeout beenden");
    QPushButton* abbrechen = knopf(ID_ABBRECHEN, "Countdown abbrechen");
    QPushButton* schliessen = knopf(ID_SCHLIESSEN, "Zeitanzeige schließen");
    connect(starten, &QPushButton::clicked, this, &CUhrDialog::zeit_starten);
    connect(to_start, &QPushButton::clicked, this, &CUhrDialog::timeout_starten);
    connect(to_ende, &QPushButton::clicked, this, &CUhrDialog::timeout_beenden);
    connect(abbrechen, &QPushButton::clicked, this, &CUhrDialog::countdown_abbrechen);
    connect(schliessen, &QPushButton::clicked, this, &CUhrDialog::accept);

    const auto beschriftung = [this](int id, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(dlg_objektname(id));
        return l;
    };
    QLabel* verbleibend = beschriftung(ID_VERBLEIBEND, QStringLiteral("Verbleibende Zeit:"));
    QLabel* zeit = beschriftung(ID_ZEIT, QStringLiteral("--------------"));
    QLabel* bis = beschriftung(ID_BIS, QStringLiteral("bis"));
    QLabel* ereignis = beschriftung(ID_EREIGNIS, QStringLiteral("---"));

    zeichnung_ = new CUhrDraw(this);
    zeichnung_->setObjectName(dlg_objektname(ID_ZEICHNUNG));

    // Absolute places: the number grows from its first place by up to 260
    // pixels right and down, the window by as much down, so everything else
    // stands above the number and the window is wide enough for it.
    int bw = 0;
    int bh = 0;
    // All buttons share one size: the widest hint plus 8 pixels, and the tallest hint.
    for (QPushButton* k : {starten, to_start, to_ende, abbrechen, schliessen}) {
        bw = std::max(bw, k->sizeHint().width() + 8);
        bh = std::max(bh, k->sizeHint().height());
    }
    const int abstand = 6;
    // With bw 120 the button rows need 20 + 360 + 12 = 392 pixels; the window takes that or the
    // margins plus the number at its stage-1 width, whichever is wider.
    const int breite =
        std::max(2 * RAND + 3 * bw + 2 * abstand, 2 * RAND + ZAHL_BREITE + Countdown::breite_extra[1]);
    // The third column ends at the right margin, and the second starts midway between the left
    // margin and the third: breite 392 and bw 120 give 262 and 136.
    const int spalte3 = breite - RAND - bw;
    const int spalte2 = (RAND + spalte3) / 2;
    int y = RAND;
    starten->setGeometry(RAND, y, bw, bh);
    to_start->setGeometry(spalte2, y, bw, bh);
    to_ende->setGeometry(spalte3, y, bw, bh);
    y += bh + abstand;
    abbrechen->setGeometry(RAND, y, bw, bh);
    schliessen->setGeometry(spalte3, y, bw, bh);
    y += bh + 2 * abstand;
    const int lh = fontMetrics().height() + 4;
    const int w_verbleibend = verbleibend->sizeHint().width();
    // The time label gets the width of its dash placeholder plus 12 pixels.
    const int w_zeit = fontMetrics().horizontalAdvance(QStringLiteral("--------------")) + 12;
    const int w_bis = bis->sizeHint().width();
    int x = RAND;
    verbleibend->setGeometry(x, y, w_verbleibend, lh);
    x += w_verbleibend + abstand;
    zeit->setGeometry(x, y, w_zeit, lh);
    x += w_zeit + abstand;
    bis->setGeometry(x, y, w_bis, lh);
    x += w_bis + abstand;
    // The event label takes whatever width is left up to the right margin.
    ereignis->setGeometry(x, y, breite - RAND - x, lh);
    y += lh + 2 * abstand;
    zeichnung_->setGeometry(RAND, y, ZAHL_BREITE, ZAHL_HOEHE);
    // The stage-0 size; groesse_anpassen later grows the height from the size and place stored at
    // its first call.
    setFixedSize(breite, y + ZAHL_HOEHE + RAND);

    timer_ = new QTimer(this);
    timer_->setInterval(TAKT_MS);
    connect(timer_, &QTimer::timeout, this, &CUhrDialog::takt);

    // Opening: the number hidden, the last event shown, centred.
    zeichnung_->dialog = this;
    zeichnung_->setVisible(countdown_.zeichnung_sichtbar());
    dlg_set_text(this, ID_EREIGNIS, countdown_.zeitdauer().ereignis);
    // Without a primary screen the window stays where Qt puts it.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    knoepfe_aktualisieren();
}

// Stopping here means no tick reaches takt() while the dialog is being destroyed.
CUhrDialog::~CUhrDialog() { timer_->stop(); }

CTamberView* CUhrDialog::view() const { return view_; }

bool CUhrDialog::timer_aktiv() const { return timer_->isActive(); }

// Called after every change of the countdown's state, so the buttons and labels always follow
// Countdown::anzeige().
void CUhrDialog::knoepfe_aktualisieren()
{
    const Countdown::Anzeige a = countdown_.anzeige();
    dlg_enable(this, ID_STARTEN, a.starten);
    dlg_enable(this, ID_TIMEOUT_STARTEN, a.timeout_starten);
    dlg_enable(this, ID_TIMEOUT_BEENDEN, a.timeout_beenden);
    dlg_enable(this, ID_ABBRECHEN, a.abbrechen);
    for (int id : {ID_VERBLEIBEND, ID_ZEIT, ID_BIS, ID_EREIGNIS}) dlg_show(this, id, a.beschriftungen);
    dlg_show(this, ID_ZEICHNUNG, a.zahl);
}

void CUhrDialog::groesse_anpassen(int stufe)
{
    if (!geometrie_gemerkt_) {
        rect_fenster_ = QRect(pos(), size());
        rect_zeichnung_ = zeichnung_->geometry();
        geometrie_gemerkt_ = true;
    }
    // Stages outside 0 to 4 are clamped: 7 uses index 4 and -1 uses index 0. Only the height of
    // the window grows; the number grows both ways from its stored geometry, so repeated calls
    // never add up.
    const auto i = static_cast<std::size_t>(std::clamp(stufe, 0, 4));
    const int dw = Countdown::breite_extra[i];
    const int dh = Countdown::hoehe_extra[i];
    setFixedSize(rect_fenster_.width(), rect_fenster_.height() + dh);
    zeichnung_->setGeometry(rect_zeichnung_.x(), rect_zeichnung_.y(), rect_zeichnung_.width() + dw,
                            rect_zeichnung_.height() + dh);
}

void CUhrDialog::zeit_anzeigen() { dlg_set_text(this, ID_ZEIT, Countdown::zeit_text(countdown_.restzeit())); }

void CUhrDialog::timer_starten()
{
    // Without a view the timer stays stopped, so a started countdown never ticks.
    if (view_) timer_->start();
}

void CUhrDialog::zeit_starten()
{
    Zeitdauer dauer = countdown_.zeitdauer();
    // The minutes come from the tournament's default, with nullptr when there is no view. The
    // event is kept from before, and cancelling the duration dialog leaves everything unchanged.
    dauer.minuten = zeitdauer_minuten_vorgabe(view_ ? view_->get_turnier() : nullptr);
    dauer.sekunden = 0;
    if (!CZeitdauerDlg_ausfuehren(&dauer, this)) return;
    countdown_.starten(dauer);
    dlg_set_text(this, ID_EREIGNIS, countdown_.zeitdauer().ereignis);
    timer_starten();
    knoepfe_aktualisieren();
    groesse_anpassen(countdown_.stufe());
}

void CUhrDialog::takt()
{
    const Countdown::Takt t = countdown_.takt_beginnen();
    // Ticks the Countdown did not handle change nothing on screen.
    if (!t.bearbeitet) return;
    if (t.stufe_geaendert()) {
        // Stages 1 to 3 make the number visible; every stage change resizes and refreshes the
        // buttons.
        if (t.neue_stufe >= 1 && t.neue_stufe <= 3) zeichnung_->show();
        groesse_anpassen(t.neue_stufe);
        knoepfe_aktualisieren();
    }
    zeit_anzeigen();
    // repaint draws at once, so the number matches the label before takt_beenden closes the tick.
    if (countdown_.zeichnung_sichtbar()) zeichnung_->repaint();
    countdown_.takt_beenden();
}

void CUhrDialog::timeout_starten()
{
    countdown_.timeout_starten();
    // The clock stands still during a timeout; timeout_beenden restarts it, but only with a view.
    timer_->stop();
    knoepfe_aktualisieren();
}

void CUhrDialog::timeout_beenden()
{
    countdown_.timeout_beenden();
    timer_starten();
    knoepfe_aktualisieren();
}

void CUhrDialog::countdown_abbrechen()
{
    // Without a view there is no running timer to cancel, and nothing is changed.
    if (!view_) return;
    timer_->stop();
    countdown_.abbrechen();
    knoepfe_aktualisieren();
    groesse_anpassen(0);
}

void CUhrDialog::schliessen()
{
    timer_->stop();
    hide();
    // Deferred deletion lets the click or close that got here finish before the object goes.
    deleteLater();
}

void CUhrDialog::accept()
{
    ProgParameter& pp = globale_progparameter();
    // Records that the clock is closed, so it is not reopened from the settings.
    pp.set_uhr_offen(0);
    (void)pp.speichern(einstellungsordner());  // a settings file that cannot be written is not worth a message
    QDialog::accept();
    schliessen();
}

void CUhrDialog::reject()
{
    QDialog::reject();
    schliessen();
}

void CUhrDraw::paintEvent(QPaintEvent*)
{
    // Nothing is drawn without a dialog or while the countdown keeps the number hidden.
    if (!dialog || !dialog->countdown().zeichnung_sichtbar()) return;
    const Countdown& c = dialog->countdown();
    const std::int64_t n = c.restzeit();
    const int stufe = c.stufe();
    const Zahlfarben farben = zahl_farben(n, stufe);

    QtSurface dc(this);
    if (!dc.aktiv()) return;
    const Rect aussen{0, 0, width(), height()};
    dc.fillRectRgb(aussen, farben.aussen.r, farben.aussen.g, farben.aussen.b);
    dc.selectPen(Pen::Thin);
    // Five points with the first repeated close the frame in four lines; the last pixel column and
    // row are r - 1 and b - 1.
    const Point ecken[] = {{0, 0}, {aussen.r - 1, 0}, {aussen.r - 1, aussen.b - 1}, {0, aussen.b - 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) dc.line(ecken[i], ecken[i + 1]);
    // The inner colour is inset by an eighth of the height: a height of 60 gives 7 pixels on each
    // side.
    const int rand = height() / 8;
    dc.fillRectRgb({rand, rand, aussen.r - rand, aussen.b - rand}, farben.innen.r, farben.innen.g, farben.innen.b);

    const Rect box{3, 3, width() - 3, height() - 3};
    FontSpec spec;
    spec.set_face("Arial");
    spec.tenths = zahl_schrift_zehntel(box.hoehe(), n, stufe);
    // When the font cannot be made, the number is drawn in the surface's current font.
    if (std::optional<Font> f = dc.createFont(spec)) dc.selectFont(*f);
    dc.textInBox(box, std::to_string(n), Align::Center);
}
