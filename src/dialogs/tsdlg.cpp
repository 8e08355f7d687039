#include "dialogs/tsdlg.h"

#include "dialogs/sppdlg.h"
#include "dialogs/tn_dlg.h"
#include "dialogs/tree_dlg.h"
#include "dialogs/tsdlg_regeln.h"
#include "dialogs/zahl_abfragen.h"
#include "dialogs/zeit_pl.h"
#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

constexpr int ID_NAME = 1033;
constexpr int ID_TEAMS = 1045;
constexpr int ID_LISTE = 1152;
constexpr int ID_FORMAL = 1041;
constexpr int ID_ERSTES_FELD = 1101;
constexpr int ID_RUNDEN = 1102;
constexpr int ID_TEAMS_PRO_TEAM = 1103;
constexpr int ID_MAX_PAUSE = 1104;
constexpr int ID_FELDER = 1106;
constexpr int ID_SCHLECHTES_FELD = 1107;
constexpr int ID_HALLE1 = 1108;
constexpr int ID_SCHWEIZER_RUNDE = 1109;
constexpr int ID_SAETZE = 1110;
constexpr int ID_FELDWECHSEL = 1150;
constexpr int ID_OPTIMIEREN = 1160;
constexpr int ID_SCHLECHTES_FELD_AN = 1162;
constexpr int ID_EXAKT = 1034;
constexpr int ID_MEHR_TEAMS = 1035;
constexpr int ID_VORRUNDEN = 1236;
constexpr int ID_LETZTE_RUNDE = 1242;
constexpr int ID_ZWEI_HALLEN = 1261;
constexpr int ID_HALLE2 = 1264;
constexpr int ID_SCHWEIZER = 1265;
constexpr int ID_ZEITPLAN = 1048;
constexpr int ID_VERLAENGERN = 1082;
constexpr int ID_NAMEN = 1156;
constexpr int ID_WERTUNG = 1157;
constexpr int ID_HILFE = 1065;
constexpr int ID_DETAILS = 1158;

QGroupBox* rahmen(QWidget* eltern, int id, const char* t)
{
    return dlg_mit_id(new QGroupBox(QString::fromUtf8(t), eltern), id);
}

// Controls that the template keeps hidden and disabled for good.
void nie_gezeigt(QWidget* w)
{
    w->setVisible(false);
    w->setEnabled(false);
}

} // namespace

TSDlg::TSDlg(const Turnier& t, QWidget* eltern) : QDialog(eltern)
{
    daten_ = std::make_unique<TSDlgDaten>(t);
    setObjectName(QStringLiteral("TSDlg"));
    setWindowTitle(QStringLiteral("Turnierparameter"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    aufbauen();
    oeffnen();
}

TSDlg::~TSDlg() = default;

const Turnier& TSDlg::kopie() const { return daten_->kopie(); }

void TSDlg::aufbauen()
{
    const int zahl_breite = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    auto edit = [this, zahl_breite](QWidget* eltern, int id) {
        auto* e = dlg_mit_id(new QLineEdit(eltern), id);
        e->setFixedWidth(zahl_breite);
        // One rebuild per keystroke: only what the user types counts, never
        // what the statistics write.
        connect(e, &QLineEdit::textEdited, this, [this, id] { edit_geaendert(id); });
        return e;
    };
    auto zeile = [&edit](QGridLayout* raster, int r, QWidget* eltern, int text_id, const char* t, int edit_id) {
        raster->addWidget(dlg_beschriftung(eltern, text_id, t), r, 0);
        raster->addWidget(edit(eltern, edit_id), r, 1);
    };
    auto check = [this](QWidget* eltern, int id, const char* t) {
        auto* c = dlg_mit_id(new QCheckBox(QString::fromUtf8(t), eltern), id);
        connect(c, &QCheckBox::clicked, this, [this, id] { geklickt(id); });
        return c;
    };

    // Name and team count.
    auto* kopf = new QHBoxLayout;
    auto* name = dlg_beschriftung(this, ID_NAME, "TSD_TURNIERNAME");
    QFont fett = name->font();
    fett.setBold(true);
    name->setFont(fett);
    kopf->addWidget(name, 1);
    kopf->addWidget(dlg_beschriftung(this, ID_TEAMS, "TSD_ANZ_TEAMS"));

    // The systems.
    auto* modi = rahmen(this, 1326, "Turniermodi");
    liste_ = dlg_mit_id(new QTreeWidget(modi), ID_LISTE);
    liste_->setRootIsDecorated(false);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setAllColumnsShowFocus(true);
    liste_->setSortingEnabled(false);
    liste_->setMinimumHeight(90);
    connect(liste_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { zeile_geklickt(item); });
    (new QVBoxLayout(modi))->addWidget(liste_);

    auto* beschreibung = rahmen(this, 1327, "Beschreibung des ausgewählten Turniermodus");
    auto* formal = dlg_beschriftung(beschreibung, ID_FORMAL, "TSD_FORMAL");
    formal->setWordWrap(true);
    formal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* beschreibung_zeile = new QHBoxLayout(beschreibung);
    beschreibung_zeile->addWidget(formal, 1);
    beschreibung_zeile->addWidget(dlg_knopf(beschreibung, ID_DETAILS, "Details anzeigen..."), 0, Qt::AlignTop);

    // Courts.
    auto* felder = rahmen(this, 43002, "Felder");
    auto* fr = new QGridLayout(felder);
    zeile(fr, 0, felder, 43000, "Nr.des 1. Feldes:", ID_ERSTES_FELD);
    zeile(fr, 1, felder, 43001, "Anzahl Felder:", ID_FELDER);
    fr->addWidget(check(felder, ID_FELDWECHSEL, "Feldwechsel vermeiden"), 2, 0, 1, 3);
    auto* hallen = new QHBoxLayout;
    hallen->addWidget(check(felder, ID_ZWEI_HALLEN, ""));
    hallen->addWidget(edit(felder, ID_HALLE1));
    hallen->addWidget(dlg_beschriftung(felder, 1262, "Felder in Halle 1 und"));
    hallen->addWidget(dlg_beschriftung(felder, ID_HALLE2, ""));
    hallen->addWidget(dlg_beschriftung(felder, 1263, "Felder in Halle 2"));
    hallen->addStretch(1);
    fr->addLayout(hallen, 3, 0, 1, 3);
    fr->setColumnStretch(2, 1);
    fr->setRowStretch(4, 1);

    // Further parameters.
    auto* weitere = rahmen(this, 43003, "Weitere Parameter");
    auto* wr = new QGridLayout(weitere);
    wr->addWidget(dlg_knopf(weitere, ID_ZEITPLAN, "Zeitplan/Pausen/Spieldauer..."), 0, 0);
    wr->addWidget(dlg_knopf(weitere, ID_VERLAENGERN, "Verlängern..."), 0, 1);
    auto* optimieren = dlg_knopf(weitere, 1083, "Optimieren");
    nie_gezeigt(optimieren);
    wr->addWidget(optimieren, 0, 2);
    wr->addWidget(dlg_knopf(weitere, ID_NAMEN, "Turnier- und Teamnamen..."), 1, 0);
    wr->addWidget(dlg_knopf(weitere, ID_WERTUNG, "Spielwertung und Sortierreihenfolge..."), 1, 1);
    auto* generierung = dlg_knopf(weitere, 1105, "Spielplangenerierungsparameter");
    nie_gezeigt(generierung);
    wr->addWidget(generierung, 2, 0);
    auto* opt = check(weitere, ID_OPTIMIEREN, "Spielplan nach Erstellung optimieren");
    nie_gezeigt(opt);
    wr->addWidget(opt, 3, 0, 1, 2);
    auto* schlecht = new QHBoxLayout;
    schlecht->addWidget(check(weitere, ID_SCHLECHTES_FELD_AN, "1. schlechtes Feld ist"));
    schlecht->addWidget(edit(weitere, ID_SCHLECHTES_FELD));
    schlecht->addStretch(1);
    wr->addLayout(schlecht, 4, 0, 1, 2);
    auto* vorrunden = check(weitere, ID_VORRUNDEN, "Vorrunden");
    nie_gezeigt(vorrunden);
    wr->addWidget(vorrunden, 5, 0, 1, 2);
    wr->setRowStretch(6, 1);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(felder, 1);
    mitte->addWidget(weitere, 1);

    // The pair tournament's and the Swiss system's own parameters.
    auto* zusatz = rahmen(this, 1155, "Zusatzparameter Nicht-Standard-Turniere");
    auto* zr = new QGridLayout(zusatz);
    zeile(zr, 0, zusatz, 1128, "Anzahl Runden:", ID_RUNDEN);
    zeile(zr, 1, zusatz, 1129, "Teams/Spieler pro Mannschaft:", ID_TEAMS_PRO_TEAM);
    zeile(zr, 2, zusatz, 1130, "Maximal soviele Spiele Pause:", ID_MAX_PAUSE);
    zr->addWidget(check(zusatz, ID_SCHWEIZER, "Schweizer System ab Runde:"), 3, 0);
    zr->addWidget(edit(zusatz, ID_SCHWEIZER_RUNDE), 3, 1);
    zeile(zr, 4, zusatz, 1272, "Sätze/Permutationen pro Spiel:", ID_SAETZE);
    for (auto [id, t] : {std::pair{ID_EXAKT, "Mannschaftsgrößen exakt einhalten"},
                         std::pair{ID_MEHR_TEAMS,
                                   "Auf einigen Feldern mehr Teams spielen lassen, damit das Turnier kürzer wird"}}) {
        auto* r = dlg_mit_id(new QRadioButton(QString::fromUtf8(t), zusatz), id);
        const int rid = id;
        connect(r, &QRadioButton::clicked, this, [this, rid] { geklickt(rid); });
        zr->addWidget(r, id == ID_EXAKT ? 0 : 1, 3);
    }
    zr->addWidget(check(zusatz, ID_LETZTE_RUNDE, "Letzte Runde nach Rangfolge"), 2, 3);
    zr->setColumnMinimumWidth(2, 12);
    zr->setColumnStretch(3, 1);

    // Statistics.
    auto* stat = rahmen(this, 1163, "Statistik");
    auto* sr = new QVBoxLayout(stat);
    sr->addWidget(dlg_beschriftung(stat, 1042, "TSD_ANZ_SPIELE"));
    sr->addWidget(dlg_beschriftung(stat, 1043, "TSD_ZEIT_PRO_TEAM"));
    sr->addWidget(dlg_beschriftung(stat, 1044, "TSD_TURNIERDAUER"));

    auto* fuss = new QHBoxLayout;
    fuss->addWidget(dlg_knopf(this, ID_HILFE, "Hilfe"));
    fuss->addStretch(1);
    fuss->addWidget(dlg_ok_abbrechen_knoepfe(this));

    for (int id : {ID_ZEITPLAN, ID_NAMEN, ID_WERTUNG, ID_HILFE, ID_DETAILS})
        connect(qobject_cast<QPushButton*>(dlg_item(this, id)), &QPushButton::clicked, this,
                [this, id] { unterdialog(id); });
    connect(qobject_cast<QPushButton*>(dlg_item(this, ID_VERLAENGERN)), &QPushButton::clicked, this,
            [this] { verlaengern(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(modi, 1);
    layout->addWidget(beschreibung);
    layout->addLayout(mitte);
    layout->addWidget(zusatz);
    layout->addWidget(stat);
    layout->addLayout(fuss);
}

void TSDlg::oeffnen()
{
    liste_fuellen();

    const Turnier& t = daten_->kopie();
    dlg_set_check(this, ID_OPTIMIEREN, t.is_spielplan_optimieren());
    dlg_set_check(this, ID_SCHLECHTES_FELD_AN, t.is_schlechtes_feld_aktiv());
    dlg_set_check(this, ID_VORRUNDEN, t.is_vorrunden_aktiv());
    dlg_set_check(this, ID_LETZTE_RUNDE, t.is_letzte_runde_nach_rangfolge());
    dlg_set_check(this, ID_FELDWECHSEL, t.FeldwechselVermeiden);
    dlg_set_check(this, ID_EXAKT, t.is_mannschaftsgroessen_exakt());
    dlg_set_check(this, ID_MEHR_TEAMS, !t.is_mannschaftsgroessen_exakt());
    sichtbarkeit();
    statistik();
    initialisiert_ = 1;

    if (daten_->standard()) {
        // The list takes whatever the user adds to the window.
        setMinimumSize(300, 200);
        dlg_groesse_setzen(this, 486, 328);
        resize(size().expandedTo(sizeHint()));
    } else {
        // One or two rows: the list need not take the room of a long one.
        liste_->setMaximumHeight(liste_->header()->sizeHint().height() + 5 * fontMetrics().height());
        // Hidden controls take no space: the other kinds get the compact
        // form of what they show, at a fixed size.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    beschaeftigt_ = 0;
}

void TSDlg::liste_fuellen()
{
    liste_fuellt_ = 1;
    list_reset(liste_);
    const std::vector<TSDlgSpalte> spalten = daten_->spalten();
    liste_->setColumnCount(static_cast<int>(spalten.size()));
    QStringList titel;
    for (const TSDlgSpalte& s : spalten) titel << aus_cp1252(s.titel);
    liste_->setHeaderLabels(titel);
    for (std::size_t k = 0; k < spalten.size(); ++k) {
        liste_->setColumnWidth(static_cast<int>(k), spalten[k].breite);
        liste_->headerItem()->setTextAlignment(static_cast<int>(k),
                                               spalten[k].rechts ? Qt::AlignRight | Qt::AlignVCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
    const bool mit_spielen = !daten_->kotb();
    for (int i = 0; i < daten_->anz_systeme(); ++i) {
        const TSDlgZeile z = daten_->zeile(i);
        auto* item = new QTreeWidgetItem(liste_);
        int spalte = 0;
        if (mit_spielen) {
            item->setText(spalte, aus_cp1252(z.spiele));
            item->setTextAlignment(spalte, Qt::AlignRight | Qt::AlignVCenter);
            ++spalte;
        }
        item->setText(spalte++, aus_cp1252(z.beschreibung));
        for (const std::string& r : z.runden) item->setText(spalte++, aus_cp1252(r));
        item->setData(0, Qt::UserRole, i);
    }
    const int rc = daten_->eroeffnen();
    if (rc != KEIN_FEHLER) TSDlg_melden(rc);
    zeile_markieren();
    liste_fuellt_ = 0;
}

void TSDlg::zeile_markieren()
{
    list_select_item(liste_, daten_->gewaehlt(), 1);
    if (QTreeWidgetItem* item = liste_->topLevelItem(daten_->gewaehlt())) liste_->setCurrentItem(item);
}

void TSDlg::zahl_schreiben(int id, int wert)
{
    // Once open, an edit that already reads as the value is left alone:
    // rewriting it would select its text, and the next keystroke would
    // replace it.
    if (initialisiert_ && dlg_get_int(this, id) == wert) return;
    dlg_set_int(this, id, wert);
}

void TSDlg::statistik()
{
    const Turnier& t = daten_->kopie();
    const TSDlgStatistik s = daten_->statistik();
    const bool paar = daten_->kotb();
    dlg_set_text(this, ID_NAME, s.name);
    dlg_set_text(this, ID_TEAMS, s.teams);
    zahl_schreiben(ID_FELDER, t.AnzFelder);
    if (paar || daten_->schweizer()) zahl_schreiben(ID_RUNDEN, t.AnzRunden);
    if (paar) {
        zahl_schreiben(ID_TEAMS_PRO_TEAM, t.Teams_pro_Team);
        zahl_schreiben(ID_MAX_PAUSE, t.MaxPauKOTB);
        dlg_set_check(this, ID_SCHWEIZER, t.is_schweizer_ab_runde_aktiv());
        zahl_schreiben(ID_SCHWEIZER_RUNDE, t.get_schweizer_ab_runde() + 1);
        zahl_schreiben(ID_SAETZE, t.AnzSaeKOTB);
    }
    dlg_set_check(this, ID_SCHLECHTES_FELD_AN, t.is_schlechtes_feld_aktiv());
    zahl_schreiben(ID_SCHLECHTES_FELD, t.get_erstes_schlechtes_feld() + 1);
    if (erstes_feld_) {
        dlg_set_int(this, ID_ERSTES_FELD, static_cast<int>(std::min<long long>(t.Feldoffset + 1LL, INT_MAX)));
        erstes_feld_ = 0;
    }
    dlg_set_text(this, ID_FORMAL, s.formal);
    dlg_set_text(this, 1042, s.spiele);
    dlg_set_text(this, 1043, s.zeit);
    dlg_set_text(this, 1044, s.dauer);
    dlg_set_check(this, ID_ZWEI_HALLEN, t.is_zwei_hallen());
    zahl_schreiben(ID_HALLE1, t.get_felder_halle1());
    zahl_schreiben(ID_HALLE2, t.AnzFelder - t.get_felder_halle1());
}

void TSDlg::sichtbarkeit()
{
    for (const TSDlgSicht& s : daten_->sichtbarkeit()) {
        if (s.zeigen >= 0) dlg_show(this, s.id, s.zeigen);
        if (s.aktiv >= 0) dlg_enable(this, s.id, s.aktiv);
    }
}

void TSDlg::zuruecksetzen()
{
    const Turnier& t = daten_->kopie();
    dlg_set_check(this, ID_FELDWECHSEL, t.FeldwechselVermeiden);
    dlg_set_check(this, ID_SCHLECHTES_FELD_AN, t.is_schlechtes_feld_aktiv());
    dlg_set_check(this, ID_ZWEI_HALLEN, t.is_zwei_hallen());
    dlg_set_check(this, ID_SCHWEIZER, t.is_schweizer_ab_runde_aktiv());
    dlg_set_check(this, ID_LETZTE_RUNDE, t.is_letzte_runde_nach_rangfolge());
    dlg_set_check(this, ID_EXAKT, t.is_mannschaftsgroessen_exakt());
    dlg_set_check(this, ID_MEHR_TEAMS, !t.is_mannschaftsgroessen_exakt());
    dlg_set_int(this, ID_SCHWEIZER_RUNDE, t.get_schweizer_ab_runde() + 1);
    const QScopedValueRollback<int> fuellt(liste_fuellt_, 1);
    zeile_markieren();
}

void TSDlg::ergebnis(int rc, Folge folge)
{
    if (rc == TSDLG_NICHTS) return;
    const bool ok = rc == KEIN_FEHLER;
    if (!ok) {
        TSDlg_melden(rc);
        zuruecksetzen();
    }
    if (folge == Folge::immer || (ok && folge == Folge::beide)) {
        sichtbarkeit();
        statistik();
    } else if (ok && folge == Folge::statistik) {
        statistik();
    }
}

void TSDlg::edit_geaendert(int id)
{
    if (beschaeftigt_) return;
    if ((id == ID_SCHWEIZER_RUNDE || id == ID_SAETZE) && !initialisiert_) return;
    // 1101 is read by OK only.
    if (id == ID_ERSTES_FELD) return;
    const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
    const int wert = dlg_get_int(this, id);
    TSDlgDaten& d = *daten_;
    switch (id) {
    case ID_RUNDEN: ergebnis(d.runden_geaendert(wert), Folge::statistik); break;
    case ID_TEAMS_PRO_TEAM: ergebnis(d.teams_pro_team_geaendert(wert), Folge::statistik); break;
    case ID_MAX_PAUSE: ergebnis(d.max_pause_geaendert(wert), Folge::statistik); break;
    case ID_FELDER: ergebnis(d.felder_geaendert(wert), Folge::beide); break;
    case ID_SCHLECHTES_FELD: ergebnis(d.schlechtes_feld_geaendert(wert), Folge::beide); break;
    case ID_HALLE1: ergebnis(d.halle1_geaendert(wert), Folge::beide); break;
    case ID_SCHWEIZER_RUNDE: ergebnis(d.schweizer_runde_geaendert(wert), Folge::immer); break;
    case ID_SAETZE: {
        // The old value stays in the copy; the edit keeps what was typed.
        const int rc = d.saetze_geaendert(wert);
        if (rc != KEIN_FEHLER) TSDlg_melden(rc);
        break;
    }
    default: break;
    }
}

void TSDlg::geklickt(int id)
{
    TSDlgDaten& d = *daten_;
    const int an = dlg_get_check(this, id);
    if (id == ID_FELDWECHSEL) {
        // Runs even while the dialog is busy, and leaves the flag alone.
        ergebnis(d.feldwechsel_geklickt(an), Folge::beide);
        return;
    }
    if (id == ID_SCHLECHTES_FELD_AN) {
        const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
        ergebnis(d.schlechtes_feld_geklickt(an), Folge::immer);
        return;
    }
    if ((id == ID_ZWEI_HALLEN || id == ID_SCHWEIZER) && beschaeftigt_) return;
    if ((id == ID_EXAKT || id == ID_MEHR_TEAMS || id == ID_LETZTE_RUNDE || id == ID_SCHWEIZER) && !initialisiert_)
        return;
    const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
    switch (id) {
    case ID_EXAKT: ergebnis(d.groessen_exakt_geklickt(1), Folge::immer); break;
    case ID_MEHR_TEAMS: ergebnis(d.groessen_exakt_geklickt(0), Folge::immer); break;
    case ID_LETZTE_RUNDE: ergebnis(d.letzte_runde_geklickt(an), Folge::nichts); break;
    case ID_ZWEI_HALLEN: ergebnis(d.zwei_hallen_geklickt(an), Folge::beide); break;
    case ID_SCHWEIZER: ergebnis(d.schweizer_geklickt(an), Folge::immer); break;
    default: break;
    }
}

void TSDlg::zeile_geklickt(QTreeWidgetItem* item)
{
    if (!item || !initialisiert_ || liste_fuellt_) return;
    const int i = item->data(0, Qt::UserRole).toInt();
    if (i < 0 || i >= daten_->anz_systeme()) return;
    const QScopedValueRollback<int> fuellt(liste_fuellt_, 1);
    const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
    ergebnis(daten_->system_waehlen(i), Folge::immer);
}

void TSDlg::verlaengern()
{
    if (daten_->gewaehlt() < 0) {
        QApplication::beep();
        return;
    }
    const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
    Nachricht prompt;
    prompt.id = txt::PROMPT_ZUSAETZLICHE_TERMINE;
    prompt.text = lade_text(txt::PROMPT_ZUSAETZLICHE_TERMINE);
    int termine = 0;
    if (!zahl_abfragen(prompt, daten_->kopie().Verlaengern, 0, MAX_VERLAENGERN, &termine)) return;
    ergebnis(daten_->verlaengern(termine), Folge::beide);
}

void TSDlg::unterdialog(int id)
{
    const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
    Turnier& t = daten_->kopie();
    int ok = 0;
    switch (id) {
    case ID_ZEITPLAN:
        ok = ZeitPl_ausfuehren(&t.zeit, t, this);
        if (ok) {
            const int rc = daten_->zeitplan_neu();
            if (rc != KEIN_FEHLER) TSDlg_melden(rc);
        }
        break;
    case ID_NAMEN: ok = TNDlg_ausfuehren(&t, this); break;
    case ID_WERTUNG: ok = sppdlg_ausfuehren(&t, 0, this); break;
    case ID_HILFE: TreeDlg_ausfuehren(&t, 1, this); return;
    case ID_DETAILS: TreeDlg_ausfuehren(&t, 2, this); return;
    default: return;
    }
    if (!ok) return;
    statistik();
    sichtbarkeit();
    daten_->geaendert = 1;
}

void TSDlg::accept()
{
    TSDlgOkFelder f;
    f.erstes_feld = dlg_get_text(this, ID_ERSTES_FELD);
    f.runden = dlg_get_text(this, ID_RUNDEN);
    f.teams_pro_team = dlg_get_text(this, ID_TEAMS_PRO_TEAM);
    f.max_pause = dlg_get_text(this, ID_MAX_PAUSE);
    f.saetze = dlg_get_text(this, ID_SAETZE);
    int rc = KEIN_FEHLER;
    {
        const QScopedValueRollback<int> besetzt(beschaeftigt_, 1);
        rc = daten_->ok(f);
    }
    if (rc != KEIN_FEHLER) {
        TSDlg_melden(rc);
        return;
    }
    QDialog::accept();
}

void TSDlg::reject()
{
    if (daten_->geaendert && !frage_ja_nein_mit_parametern(txt::FRAGE_AENDERUNGEN_VERWERFEN)) return;
    QDialog::reject();
}

int TSDlg_ausfuehren(Turnier* t, QWidget* eltern)
{
    if (!t) return 0;
    return dlg_ausfuehren<TSDlg>(*t, eltern);
}
