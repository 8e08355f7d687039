#include "dialogs/sppdlg.h"

#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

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
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

constexpr int ID_EIN_SATZ = 1069;  // 1069 .. 1073: set modes 1 .. 5
constexpr int ID_PUNKTE_SIEG = 1161;
constexpr int ID_PUNKTE_UNENTSCHIEDEN = 1162;
constexpr int ID_21_BEI_32 = 1319;
constexpr int ID_21_BEI_21 = 1320;
constexpr int ID_KRITERIEN = 1321;
constexpr int ID_RAUF = 1322;
constexpr int ID_RUNTER = 1323;
constexpr int ID_RUNDE_TEXT = 1324;
constexpr int ID_ALLE_RUNDEN = 1325;
constexpr int ID_RUNDEN = 1326;
constexpr int SPALTE_SATZMODUS = 1;

// The captions of the set-mode radio buttons, which list 1326 shows too.
constexpr const char* SATZMODUS_TEXT[5] = {"Ein Satz", "Zwei Sätze, getrennt gewertet",
                                           "Zwei Sätze, zusammengezählt gewertet", "Zwei Gewinnsätze",
                                           "Drei Gewinnsätze"};

// The radio button of a mode: they stand in the order of the modes.
int satzmodus_knopf(Satzmodus modus)
{
    return ID_EIN_SATZ + static_cast<int>(modus) - static_cast<int>(Satzmodus::ein_satz);
}

QString satzmodus_text(Satzmodus modus)
{
    for (std::size_t i = 0; i < SATZMODI.size(); ++i)
        if (SATZMODI[i] == modus) return QString::fromUtf8(SATZMODUS_TEXT[i]);
    return QString();
}

QTreeWidget* berichtsliste(QWidget* eltern, int id)
{
    auto* l = new QTreeWidget(eltern);
    l->setObjectName(dlg_objektname(id));
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);  // full-row selection
    l->setAllColumnsShowFocus(true);
    return l;
}

} // namespace

sppdlg::sppdlg(const Turnier& t, QWidget* eltern, int nur_lesen) : QDialog(eltern), nur_lesen_(nur_lesen)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();
    kriterien_ = sppdlg_kriterien(*kopie_);

    setObjectName(QStringLiteral("sppdlg"));
    setWindowTitle(QStringLiteral("Spielwertung und Sortierreihenfolge"));

    // The order of the criteria.
    auto* sortierung = new QGroupBox(this);
    kriterien_liste_ = berichtsliste(sortierung, ID_KRITERIEN);
    auto* pfeile = new QVBoxLayout;
    pfeile->addWidget(dlg_knopf(sortierung, ID_RAUF, "Rauf"));
    pfeile->addWidget(dlg_knopf(sortierung, ID_RUNTER, "Runter"));
    pfeile->addStretch(1);
    auto* sortier_zeile = new QHBoxLayout(sortierung);
    sortier_zeile->addWidget(kriterien_liste_, 1);
    sortier_zeile->addLayout(pfeile);

    // The set mode per round.
    auto* wertung = new QGroupBox(this);
    runden_liste_ = berichtsliste(wertung, ID_RUNDEN);
    auto* modi = new QVBoxLayout;
    auto* runde_text = new QLabel(QStringLiteral("Runde X"), wertung);
    runde_text->setObjectName(dlg_objektname(ID_RUNDE_TEXT));
    modi->addWidget(runde_text);
    for (const Satzmodus v : SATZMODI) {
        auto* r = new QRadioButton(satzmodus_text(v), wertung);
        r->setObjectName(dlg_objektname(satzmodus_knopf(v)));
        // A round with a mode outside 1..5 shows none ticked, which an
        // exclusive group could not show.
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this, [this, v] { satzmodus_geklickt(v); });
        modi->addWidget(r);
    }
    auto* alle = new QCheckBox(QString::fromUtf8("Eingaben auf alle Runden übertragen"), wertung);
    alle->setObjectName(dlg_objektname(ID_ALLE_RUNDEN));
    connect(alle, &QCheckBox::clicked, this, [this] { alle_runden_geklickt(); });
    modi->addWidget(alle);
    modi->addStretch(1);
    auto* wertung_zeile = new QHBoxLayout(wertung);
    wertung_zeile->addWidget(runden_liste_, 1);
    wertung_zeile->addLayout(modi);

    // Points of all rounds. Plain edits: the rules of OK refuse what is no number.
    auto* punkte = new QGroupBox(this);
    auto* punkte_raster = new QGridLayout(punkte);
    const int zahl_breite = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    const struct {
        int id;
        const char* text;
    } felder[] = {{ID_PUNKTE_SIEG, "Punkte für Sieg:"}, {ID_PUNKTE_UNENTSCHIEDEN, "Punkte für Unentschieden:"}};
    int zeile = 0;
    for (const auto& f : felder) {
        auto* e = new QLineEdit(punkte);
        e->setObjectName(dlg_objektname(f.id));
        e->setFixedWidth(zahl_breite);
        punkte_raster->addWidget(new QLabel(QString::fromUtf8(f.text), punkte), zeile, 0);
        punkte_raster->addWidget(e, zeile, 1);
        ++zeile;
    }
    auto* c32 = new QCheckBox(QStringLiteral("2:1 Punkte bei 3:2 Sätzen"), punkte);
    c32->setObjectName(dlg_objektname(ID_21_BEI_32));
    auto* c21 = new QCheckBox(QString::fromUtf8("2:1 Punkte bei 2:1 Sätzen"), punkte);
    c21->setObjectName(dlg_objektname(ID_21_BEI_21));
    punkte_raster->addWidget(c32, 0, 2);
    punkte_raster->addWidget(c21, 1, 2);
    punkte_raster->setColumnStretch(3, 1);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sortierung, 1);
    layout->addWidget(wertung, 1);
    layout->addWidget(punkte);
    layout->addWidget(knoepfe);
    dlg_groesse_setzen(this, 330, 300);

    connect(kriterien_liste_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!kriterien_fuellt_) knoepfe_aktualisieren();
    });
    connect(runden_liste_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!runden_fuellt_) runde_zeigen();
    });
    connect(findChild<QPushButton*>(dlg_objektname(ID_RAUF)), &QPushButton::clicked, this,
            [this] { verschieben(-1); });
    connect(findChild<QPushButton*>(dlg_objektname(ID_RUNTER)), &QPushButton::clicked, this,
            [this] { verschieben(1); });

    kriterien_fuellen(-1);
    runden_fuellen();
    runden_fuellt_ = true;
    list_select_item(runden_liste_, 0, 1);
    runden_fuellt_ = false;
    knoepfe_aktualisieren();
    dlg_set_check(this, ID_ALLE_RUNDEN, alle_runden_);
    if (nur_lesen_) {
        // Nothing may confirm the dialog: OK is off, and Enter has no default
        // button to press.
        auto* ok = findChild<QPushButton*>(dlg_objektname(1));
        ok->setEnabled(false);
        ok->setDefault(false);
        ok->setAutoDefault(false);
    }
    runde_zeigen();
    const Spielparameter& erste = kopie_->spielparameter[0];
    dlg_set_int(this, ID_PUNKTE_UNENTSCHIEDEN, erste.SPP_PPR);
    dlg_set_int(this, ID_PUNKTE_SIEG, erste.SPP_PPS);
    dlg_set_check(this, ID_21_BEI_32, erste.is_21_bei_32_saetzen());
    dlg_set_check(this, ID_21_BEI_21, erste.is_21_bei_21_saetzen());
}

sppdlg::~sppdlg() = default;

void sppdlg::kriterien_fuellen(int auswahl)
{
    kriterien_fuellt_ = true;
    list_reset(kriterien_liste_);
    kriterien_liste_->setColumnCount(2);
    kriterien_liste_->setHeaderLabels({QStringLiteral("#"), aus_cp1252(lade_text(txt::SORTIERKRITERIEN))});
    kriterien_liste_->setColumnWidth(0, 25);
    kriterien_liste_->setColumnWidth(1, 650);
    for (std::size_t k = 0; k < kriterien_.size(); ++k) {
        auto* item = new QTreeWidgetItem(kriterien_liste_);
        item->setText(0, QString::number(k + 1) + QLatin1Char('.'));
        item->setText(1, aus_cp1252(sppdlg_listenname(kriterien_[k].name)));
    }
    if (auswahl >= 0) list_select_item(kriterien_liste_, auswahl, 1);
    kriterien_fuellt_ = false;
}

void sppdlg::runden_fuellen()
{
    runden_fuellt_ = true;
    list_reset(runden_liste_);
    runden_liste_->setColumnCount(2);
    runden_liste_->setHeaderLabels({aus_cp1252(lade_text(txt::RUNDE)), aus_cp1252(lade_text(txt::SPIELWERTUNG))});
    runden_liste_->setColumnWidth(0, 65);
    runden_liste_->setColumnWidth(SPALTE_SATZMODUS, 260);
    const int n = kopie_->anz_runden();
    for (int r = 0; r < n; ++r) {
        auto* item = new QTreeWidgetItem(runden_liste_);
        item->setText(0, QString::number(r + 1));
        const Satzmodus modus = kopie_->spielparameter[static_cast<std::size_t>(r)].satzmodus();
        item->setText(SPALTE_SATZMODUS, satzmodus_text(modus));
    }
    runden_fuellt_ = false;
}

void sppdlg::rundenzeile(int runde)
{
    runden_fuellt_ = true;
    if (QTreeWidgetItem* item = runden_liste_->topLevelItem(runde))
        item->setText(SPALTE_SATZMODUS,
                      satzmodus_text(kopie_->spielparameter[static_cast<std::size_t>(runde)].satzmodus()));
    runden_fuellt_ = false;
}

void sppdlg::runde_zeigen()
{
    int runde = list_get_selected(runden_liste_);
    if (runde < 0 || runde >= MAX_RUNDEN) runde = 0;
    const Satzmodus modus = kopie_->spielparameter[static_cast<std::size_t>(runde)].satzmodus();
    for (const Satzmodus v : SATZMODI) dlg_set_check(this, satzmodus_knopf(v), v == modus);
    dlg_set_text(this, ID_RUNDE_TEXT, lade_text(txt::RUNDE) + ' ' + std::to_string(runde + 1));
}

void sppdlg::knoepfe_aktualisieren()
{
    const int r = list_get_selected(kriterien_liste_);
    const int n = kriterien_liste_->topLevelItemCount();
    dlg_enable(this, ID_RAUF, r > 0);
    dlg_enable(this, ID_RUNTER, r >= 0 && r < n - 1);
}

void sppdlg::verschieben(int richtung)
{
    const int r = list_get_selected(kriterien_liste_);
    const int ziel = r + richtung;
    if (r < 0 || ziel < 0 || ziel >= static_cast<int>(kriterien_.size())) return;
    std::swap(kriterien_[static_cast<std::size_t>(r)], kriterien_[static_cast<std::size_t>(ziel)]);
    kriterien_fuellt_ = true;
    for (int zeile : {r, ziel})
        kriterien_liste_->topLevelItem(zeile)->setText(
            1, aus_cp1252(sppdlg_listenname(kriterien_[static_cast<std::size_t>(zeile)].name)));
    list_select_item(kriterien_liste_, ziel, 1);
    kriterien_fuellt_ = false;
    knoepfe_aktualisieren();
    kriterien_liste_->setFocus();
}

void sppdlg::satzmodus_geklickt(Satzmodus modus)
{
    for (const Satzmodus v : SATZMODI) dlg_set_check(this, satzmodus_knopf(v), v == modus);
    const int gewaehlt = list_get_selected(runden_liste_);
    for (int i = 0; i < MAX_RUNDEN; ++i) {
        if (i != gewaehlt && !dlg_get_check(this, ID_ALLE_RUNDEN)) continue;
        kopie_->spielparameter[static_cast<std::size_t>(i)].set_satzmodus(modus);
        rundenzeile(i);
    }
}

Satzmodus sppdlg::radios_satzmodus()
{
    std::array<int, SATZMODI.size()> radios{};
    for (std::size_t i = 0; i < SATZMODI.size(); ++i) radios[i] = dlg_get_check(this, satzmodus_knopf(SATZMODI[i]));
    return static_cast<Satzmodus>(sppdlg_satzmodus(radios));
}

void sppdlg::alle_runden_geklickt()
{
    alle_runden_ = dlg_get_check(this, ID_ALLE_RUNDEN);
    if (!alle_runden_) return;
    const Satzmodus modus = radios_satzmodus();
    for (int i = 0; i < MAX_RUNDEN; ++i) {
        kopie_->spielparameter[static_cast<std::size_t>(i)].set_satzmodus(modus);
        rundenzeile(i);
    }
}

void sppdlg::accept()
{
    if (nur_lesen_) return;
    Turnier& t = *kopie_;
    const Satzmodus modus = radios_satzmodus();
    const int gewaehlt = list_get_selected(runden_liste_);
    for (int i = 0; i < MAX_RUNDEN; ++i)
        if (dlg_get_check(this, ID_ALLE_RUNDEN) || i == gewaehlt)
            t.spielparameter[static_cast<std::size_t>(i)].set_satzmodus(modus);

    const std::string sieg = dlg_get_text(this, ID_PUNKTE_SIEG);
    const std::string unentschieden = dlg_get_text(this, ID_PUNKTE_UNENTSCHIEDEN);
    const int rc = sppdlg_punkte_pruefen(sieg, unentschieden);
    // Written whatever the rules said: only an OK that passes hands the copy back.
    const int pps = dlg_get_int(this, ID_PUNKTE_SIEG);
    const int ppr = dlg_get_int(this, ID_PUNKTE_UNENTSCHIEDEN);
    for (Spielparameter& sp : t.spielparameter) {
        sp.SPP_PPS = pps;
        sp.SPP_PPR = ppr;
        sp.set_21_bei_32_saetzen(dlg_get_check(this, ID_21_BEI_32));
        sp.set_21_bei_21_saetzen(dlg_get_check(this, ID_21_BEI_21));
    }
    std::vector<int> reihenfolge;
    for (const SppKriterium& k : kriterien_) reihenfolge.push_back(k.kriterium);
    sppdlg_prioritaeten_speichern(t, reihenfolge);

    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    QDialog::accept();
}

int sppdlg_ausfuehren(Turnier* t, int nur_lesen, QWidget* eltern)
{
    if (!t) return 0;
    return dlg_ausfuehren<sppdlg>(*t, eltern, nur_lesen);
}
