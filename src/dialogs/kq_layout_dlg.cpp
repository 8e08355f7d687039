#include "dialogs/kq_layout_dlg.h"

#include "dialogs/kq_layout_dlg_regeln.h"
#include "dialogs/druckdialog_ausfuehren.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <new>
#include <span>

namespace {

constexpr int ID_FORMTYP = 1232;
constexpr int ID_UNTERSCHRIFTEN = 1209;
constexpr int ID_STREICHPUNKTE = 1210;
constexpr int ID_ZEHN_FUENFZEHN = 1211;
constexpr int ID_FORMULARGROESSE = 1212;
constexpr int ID_GROESSE_TEXT = 1233;
constexpr int ID_PAPIERSPAREND = 1234;
constexpr int ID_UEBERSICHTLICH = 1235;
constexpr int ID_TM_BOX = 1213;
constexpr int ID_TM_BREITE_TEXT = 1214;
constexpr int ID_TM_BREITE = 1215;
constexpr int ID_TM_HOEHE_TEXT = 1216;
constexpr int ID_TM_HOEHE = 1217;
constexpr int ID_PFEILE = 1218;
constexpr int ID_TEAMNAMEN = 1219;
constexpr int ID_GESTRICHELT = 1220;
constexpr int ID_ZEITPLANGROESSE = 1270;
constexpr int ID_SPIELPLANGROESSE = 1227;
constexpr int ID_ORT = 1309;
constexpr int ID_DATUM = 1311;
constexpr int ID_WAEHRUNG = 1310;
constexpr int ID_STARTGELD = 1312;
constexpr int ID_KAUTION = 1313;

// Check boxes and the fields they edit.
struct Haken {
    int id;
    int Layoutparameter::*feld;
    const char* text;
};
constexpr Haken TABELLEN_HAKEN[] = {
    {1221, &Layoutparameter::DP_Tab_Header, "Spaltenüberschriften anzeigen"},
    {1222, &Layoutparameter::DP_Tab_Pluspunkte, "Pluspunkte anzeigen"},
    {1223, &Layoutparameter::DP_Tab_AllePunkte, "Pluspunkte und Minuspunkte anzeigen"},
    {1224, &Layoutparameter::DP_Tab_Saetze, "Sätze anzeigen"},
    {1225, &Layoutparameter::DP_Tab_Tore, "Bälle/Tore anzeigen"},
    {1226, &Layoutparameter::DP_Tab_TorDiff, "Ball-/Tordifferenz anzeigen"},
    {1271, &Layoutparameter::DP_Tab_Immer2SP, "Tabellen immer in zwei Spalten drucken"},
};
constexpr Haken SONSTIGES_HAKEN[] = {
    {1228, &Layoutparameter::DP_Zeit_anzeigen, "Zeit des Spielbeginns anzeigen"},
    {1229, &Layoutparameter::DP_SR_anzeigen, "Schiedsgericht anzeigen"},
    {1230, &Layoutparameter::DP_Small_Font, "Kleinen Zeichensatz verwenden"},
};
constexpr Haken FORMULAR_HAKEN[] = {
    {ID_UNTERSCHRIFTEN, &Layoutparameter::DP_FoUnt, "Unterschriften"},
    {ID_STREICHPUNKTE, &Layoutparameter::DP_FoKlPu, "Punkte zum Durchstreichen"},
    {ID_ZEHN_FUENFZEHN, &Layoutparameter::DP_FoZuKP, "10 oder 15 Punkte pro Zeile"},
};
constexpr Haken TM_HAKEN[] = {
    {ID_PFEILE, &Layoutparameter::DP_Pfeile, "Pfeile anzeigen"},
    {ID_TEAMNAMEN, &Layoutparameter::DP_Teamnamen_in_Plan, "Teamnamen anzeigen"},
    {ID_GESTRICHELT, &Layoutparameter::DP_Gestrichelt, "Bereichsgrenzen anzeigen"},
};

const std::span<const Haken> ALLE_HAKEN[] = {TABELLEN_HAKEN, SONSTIGES_HAKEN, FORMULAR_HAKEN, TM_HAKEN};

// The time-plan sizes in the combo box's order.
constexpr int ZEITPLANGROESSEN[] = {txt::ZEITPLAN_AUTOMATISCH, txt::ZEITPLAN_VIERTEL_SEITE, txt::ZEITPLAN_HALBE_SEITE,
                                    txt::ZEITPLAN_1_SEITE};

// A stored size that is one of the fixed ones (not automatic).
bool feste_zeitplangroesse(int id)
{
    return id == txt::ZEITPLAN_1_SEITE || id == txt::ZEITPLAN_HALBE_SEITE || id == txt::ZEITPLAN_VIERTEL_SEITE;
}

const char* const WAEHRUNGEN[] = {"(Keine Währung)", "Euro", "CHF", "USD", "Pound", "Pesos"};

void haken_anlegen(QWidget* box, QGridLayout* raster, int zeile, const Haken& h)
{
    raster->addWidget(dlg_mit_id(new QCheckBox(QString::fromUtf8(h.text), box), h.id), zeile, 0, 1, 4);
}

QSlider* schieber(QWidget* eltern, int id)
{
    auto* s = dlg_mit_id(new QSlider(Qt::Horizontal, eltern), id);
    s->setRange(0, DRUCK_GROESSE_MAX);
    return s;
}

QLineEdit* textfeld(QWidget* eltern, int id)
{
    auto* e = dlg_mit_id(new QLineEdit(eltern), id);
    e->setMaxLength(DRUCK_TEXT_GROESSE - 1);
    return e;
}

} // namespace

kq_layout_dlg::kq_layout_dlg(const Druckparameter& dp, std::unique_ptr<Turnier> turnier, QWidget* eltern)
    : QDialog(eltern), dp_(dp), turnier_(std::move(turnier))
{
    setObjectName(QStringLiteral("kq_layout_dlg"));
    setWindowTitle(QStringLiteral("Einstellungen Ausdruck"));
    const Turnier& t = *turnier_;

    // ---- score sheets
    auto* formulare = new QGroupBox(QStringLiteral("Spielberichtsbögen"), this);
    auto* f = new QGridLayout(formulare);
    f->addWidget(dlg_beschriftung(formulare, 0, "Formulartyp: "), 0, 0);
    auto* formtyp = dlg_mit_id(new QComboBox(formulare), ID_FORMTYP);
    f->addWidget(formtyp, 0, 1, 1, 3);
    int zeile = 1;
    for (const Haken& h : FORMULAR_HAKEN) haken_anlegen(formulare, f, zeile++, h);
    f->addWidget(dlg_beschriftung(formulare, ID_GROESSE_TEXT, "Größe:"), zeile, 0);
    f->addWidget(dlg_beschriftung(formulare, ID_PAPIERSPAREND, "Papiersparend"), zeile, 1);
    f->addWidget(schieber(formulare, ID_FORMULARGROESSE), zeile, 2);
    f->addWidget(dlg_beschriftung(formulare, ID_UEBERSICHTLICH, "Übersichtlich"), zeile, 3);

    // ---- tournament-mode chart
    auto* tm = dlg_mit_id(new QGroupBox(QStringLiteral("Turniermodus"), this), ID_TM_BOX);
    auto* m = new QGridLayout(tm);
    m->addWidget(dlg_beschriftung(tm, ID_TM_BREITE_TEXT, "Anzahl Seiten horizontal:"), 0, 0, 1, 3);
    auto* breite = textfeld(tm, ID_TM_BREITE);
    breite->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 10);
    m->addWidget(breite, 0, 3);
    m->addWidget(dlg_beschriftung(tm, ID_TM_HOEHE_TEXT, "Anzahl Seiten vertikal:"), 1, 0, 1, 3);
    auto* hoehe = textfeld(tm, ID_TM_HOEHE);
    hoehe->setMaximumWidth(breite->maximumWidth());
    m->addWidget(hoehe, 1, 3);
    zeile = 2;
    for (const Haken& h : TM_HAKEN) haken_anlegen(tm, m, zeile++, h);

    // ---- individual time plans
    auto* zeitplaene = new QGroupBox(QStringLiteral("Individuelle Zeitpläne"), this);
    auto* z = new QHBoxLayout(zeitplaene);
    z->addWidget(dlg_beschriftung(zeitplaene, 0, "Größe: "));
    auto* zeitplangroesse = dlg_mit_id(new QComboBox(zeitplaene), ID_ZEITPLANGROESSE);
    z->addWidget(zeitplangroesse, 1);

    // ---- tables
    auto* tabellen = new QGroupBox(QStringLiteral("Tabellen"), this);
    auto* tb = new QGridLayout(tabellen);
    zeile = 0;
    for (const Haken& h : TABELLEN_HAKEN) haken_anlegen(tabellen, tb, zeile++, h);

    // ---- schedule
    auto* spielplan = new QGroupBox(QStringLiteral("Spielplan"), this);
    auto* sp = new QHBoxLayout(spielplan);
    sp->addWidget(dlg_beschriftung(spielplan, 0, "Papiersparend"));
    sp->addWidget(schieber(spielplan, ID_SPIELPLANGROESSE), 1);
    sp->addWidget(dlg_beschriftung(spielplan, 0, "Übersichtlich"));

    // ---- others
    auto* sonstiges = new QGroupBox(QStringLiteral("Sonstiges"), this);
    auto* so = new QGridLayout(sonstiges);
    zeile = 0;
    for (const Haken& h : SONSTIGES_HAKEN) haken_anlegen(sonstiges, so, zeile++, h);

    // ---- receipts
    auto* quittungen = new QGroupBox(QStringLiteral("Quittungen"), this);
    auto* q = new QGridLayout(quittungen);
    q->addWidget(dlg_beschriftung(quittungen, 0, "Ort:"), 0, 0);
    q->addWidget(textfeld(quittungen, ID_ORT), 0, 1);
    q->addWidget(dlg_beschriftung(quittungen, 0, "Datum:"), 1, 0);
    auto* datum = dlg_mit_id(new QDateEdit(quittungen), ID_DATUM);
    datum->setCalendarPopup(true);
    datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    q->addWidget(datum, 1, 1);
    auto* waehrung = dlg_mit_id(new QComboBox(quittungen), ID_WAEHRUNG);
    for (const char* w : WAEHRUNGEN) waehrung->addItem(QString::fromUtf8(w));
    q->addWidget(waehrung, 2, 1);
    q->addWidget(dlg_beschriftung(quittungen, 0, "Startgeld:"), 3, 0);
    q->addWidget(textfeld(quittungen, ID_STARTGELD), 3, 1);
    q->addWidget(dlg_beschriftung(quittungen, 0, "Kaution:"), 4, 0);
    q->addWidget(textfeld(quittungen, ID_KAUTION), 4, 1);

    auto* links = new QVBoxLayout;
    links->addWidget(formulare);
    links->addWidget(tm);
    links->addWidget(zeitplaene);
    links->addStretch(1);
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(tabellen);
    mitte->addWidget(spielplan);
    mitte->addWidget(sonstiges);
    mitte->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(quittungen);
    rechts->addStretch(1);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(mitte);
    spalten->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(spalten);
    haupt->addWidget(dlg_ok_abbrechen_knoepfe(this));
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // ---- filling
    formtyp_fuellen_ = 1;
    formtyp->addItem(aus_cp1252(lade_text(txt::FORMULAR_HOBBY)));
    formtyp->addItem(aus_cp1252(lade_text(txt::FORMULAR_BEACH)));
    formtyp->setCurrentIndex(dp_.DP_FormTyp == 1 ? 1 : 0);
    formtyp_fuellen_ = 0;
    connect(formtyp, &QComboBox::currentIndexChanged, this, &kq_layout_dlg::formtyp_gewaehlt);

    for (int id : ZEITPLANGROESSEN) zeitplangroesse->addItem(aus_cp1252(lade_text(id)));
    const int gewaehlt = dp_.DP_GrZeitplan;
    combo_select_text(zeitplangroesse,
                      lade_text(feste_zeitplangroesse(gewaehlt) ? gewaehlt : txt::ZEITPLAN_AUTOMATISCH));

    qobject_cast<QSlider*>(dlg_item(this, ID_SPIELPLANGROESSE))->setValue(dp_.DP_Spielplan_Gross);
    qobject_cast<QSlider*>(dlg_item(this, ID_FORMULARGROESSE))->setValue(dp_.DP_Formulare_Gross);
    for (std::span<const Haken> liste : ALLE_HAKEN)
        for (const Haken& h : liste) dlg_set_check(this, h.id, dp_.*h.feld);

    if (t.has_turniermodus()) {
        int runter = 0;
        int quer = 0;
        // The stored counts, or the automatic ones while none are stored.
        t.get_seiten_turniermodus_layout(runter, quer);
        dlg_set_int(this, ID_TM_BREITE, quer);
        dlg_set_int(this, ID_TM_HOEHE, runter);
    } else {
        tm->hide();
    }
    dlg_enable(this, ID_ZEHN_FUENFZEHN, dp_.DP_FoKlPu != 0);
    dlg_enable(this, ID_ZEITPLANGROESSE, t.has_individuelle_zeitplaene());
    connect(qobject_cast<QCheckBox*>(dlg_item(this, ID_STREICHPUNKTE)), &QCheckBox::clicked, this, [this](bool an) {
        dp_.DP_FoKlPu = an ? 1 : 0;
        dlg_enable(this, ID_ZEHN_FUENFZEHN, an);
    });
    formtyp_freigeben();

    dlg_set_text(this, ID_ORT, dp_.Turnierort);
    const LokaleZeit d = dp_.get_quittungsdatum();
    datum->setDate(QDate(d.jahr, d.monat, d.tag));
    waehrung->setCurrentIndex(std::clamp(dp_.get_waehrung(), 0, static_cast<int>(std::size(WAEHRUNGEN)) - 1));
    dlg_set_text(this, ID_STARTGELD, dp_.Startgeld);
    dlg_set_text(this, ID_KAUTION, dp_.Kaution);
}

kq_layout_dlg::~kq_layout_dlg() = default;

void kq_layout_dlg::formtyp_freigeben()
{
    const bool hobby = dp_.DP_FormTyp == 0;
    for (int id : {ID_UNTERSCHRIFTEN, ID_STREICHPUNKTE, ID_FORMULARGROESSE, ID_GROESSE_TEXT, ID_PAPIERSPAREND,
                   ID_UEBERSICHTLICH})
        dlg_enable(this, id, hobby);
    dlg_enable(this, ID_ZEHN_FUENFZEHN, hobby && dp_.DP_FoKlPu != 0);
}

void kq_layout_dlg::formtyp_gewaehlt(int index)
{
    if (formtyp_fuellen_) return;
    dp_.DP_FormTyp = index;
    formtyp_freigeben();
}

void kq_layout_dlg::accept()
{
    const std::string groesse = combo_get_text(qobject_cast<QComboBox*>(dlg_item(this, ID_ZEITPLANGROESSE)));
    dp_.DP_GrZeitplan = txt::ZEITPLAN_AUTOMATISCH;
    for (int id : ZEITPLANGROESSEN)
        if (feste_zeitplangroesse(id) && groesse == lade_text(id)) dp_.DP_GrZeitplan = id;
    for (std::span<const Haken> liste : ALLE_HAKEN)
        for (const Haken& h : liste) dp_.*h.feld = dlg_get_check(this, h.id);
    dp_.DP_Spielplan_Gross = qobject_cast<QSlider*>(dlg_item(this, ID_SPIELPLANGROESSE))->value();
    dp_.DP_Formulare_Gross = qobject_cast<QSlider*>(dlg_item(this, ID_FORMULARGROESSE))->value();

    const bool mit_tm = turnier_->has_turniermodus();
    if (mit_tm) {
        const std::string breite = dlg_get_text(this, ID_TM_BREITE);
        const std::string hoehe = dlg_get_text(this, ID_TM_HOEHE);
        dp_.DP_BrMod = seitenzahl_lesen(breite);
        dp_.DP_HoMod = seitenzahl_lesen(hoehe);
        if (const int r = kq_layout_ok_regel(true, breite, hoehe); r >= 0) {
            meldung_mit_parametern(r);
            return;
        }
    }
    text_kopieren(dp_.Turnierort, dlg_get_text(this, ID_ORT));
    const QDate d = qobject_cast<QDateEdit*>(dlg_item(this, ID_DATUM))->date();
    const LokaleZeit datum{d.year(), d.month(), d.day(), 0, 0, 0};
    dp_.set_quittungsdatum(&datum);
    dp_.set_waehrung(dlg_combo_get_sel(this, ID_WAEHRUNG));
    text_kopieren(dp_.Startgeld, dlg_get_text(this, ID_STARTGELD));
    text_kopieren(dp_.Kaution, dlg_get_text(this, ID_KAUTION));
    dp_.set_kaution(dp_.Kaution[0] != '\0' ? 1 : 0);
    QDialog::accept();
}

int kq_layout_dlg_ausfuehren(const Turnier* t, Druckparameter* dp, QWidget* eltern)
{
    return druckdialog_ausfuehren<kq_layout_dlg>(t, dp, eltern);
}
