#include "dialogs/setzliste_dlg.h"

#include "dialogs/doppel_dlg.h"
#include "dialogs/team_dlg.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ID_LISTE = 1177;
constexpr int ID_RAUF = 1178;
constexpr int ID_RUNTER = 1179;
constexpr int ID_BEARBEITEN = 1180;
constexpr int ID_DURCHMISCHEN = 1182;

Qt::Alignment ausrichtung(SetzlisteAusrichtung a)
{
    switch (a) {
    case SetzlisteAusrichtung::Rechts: return Qt::AlignRight | Qt::AlignVCenter;
    case SetzlisteAusrichtung::Mitte: return Qt::AlignHCenter | Qt::AlignVCenter;
    case SetzlisteAusrichtung::Links: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

SetzlisteDlg::SetzlisteDlg(const Turnier& t, QWidget* eltern) : QDialog(eltern)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();
    lief_schon_ = kopie_->Wird_ausgewertet != 0;

    setObjectName(QStringLiteral("SetzlisteDlg"));
    setWindowTitle(QStringLiteral("Setzliste und Teamdaten"));

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(dlg_objektname(ID_LISTE));
    liste_->setRootIsDecorated(false);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setAllColumnsShowFocus(true);

    auto* seite = new QVBoxLayout;
    const struct {
        int id;
        const char* text;
        void (SetzlisteDlg::*aktion)();
    } knoepfe[] = {{ID_RAUF, "Rauf", nullptr},
                   {ID_RUNTER, "Runter", nullptr},
                   {ID_BEARBEITEN, "Bearbeiten...", &SetzlisteDlg::bearbeiten},
                   {ID_DURCHMISCHEN, "Durchmischen", &SetzlisteDlg::durchmischen}};
    for (const auto& k : knoepfe) {
        QPushButton* b = dlg_knopf(this, k.id, k.text);
        seite->addWidget(b);
        if (k.aktion)
            connect(b, &QPushButton::clicked, this, [this, a = k.aktion] { (this->*a)(); });
    }
    seite->addStretch(1);
    connect(findChild<QPushButton*>(dlg_objektname(ID_RAUF)), &QPushButton::clicked, this,
            [this] { verschieben(-1); });
    connect(findChild<QPushButton*>(dlg_objektname(ID_RUNTER)), &QPushButton::clicked, this,
            [this] { verschieben(1); });

    auto* oben = new QHBoxLayout;
    oben->addWidget(liste_, 1);
    oben->addLayout(seite);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addWidget(dlg_ok_abbrechen_knoepfe(this));
    dlg_groesse_setzen(this, 640, 250);

    connect(liste_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!fuellt_) knoepfe_aktualisieren();
    });

    spalten_ = setzliste_spalten(*kopie_);
    liste_->setColumnCount(static_cast<int>(spalten_.size()));
    QStringList ueberschriften;
    for (const SetzlisteSpalte& s : spalten_) ueberschriften << aus_cp1252(s.ueberschrift);
    liste_->setHeaderLabels(ueberschriften);
    for (std::size_t c = 0; c < spalten_.size(); ++c) {
        // The widths are those of the small dialog font; a heading is never cut.
        const int kopf = liste_->header()->fontMetrics().horizontalAdvance(ueberschriften[static_cast<int>(c)]) + 16;
        liste_->setColumnWidth(static_cast<int>(c), std::max(spalten_[c].breite, kopf));
        liste_->headerItem()->setTextAlignment(static_cast<int>(c), ausrichtung(spalten_[c].ausrichtung));
    }
    fuellen(0);
}

SetzlisteDlg::~SetzlisteDlg() = default;

void SetzlisteDlg::fuellen(int auswahl)
{
    fuellt_ = true;
    liste_->clear();
    zeilen_ = setzliste_zeilen(*kopie_);
    for (std::size_t z = 0; z < zeilen_.size(); ++z) {
        auto* item = new QTreeWidgetItem(liste_);
        for (std::size_t c = 0; c < spalten_.size(); ++c) {
            const std::string text = setzliste_zelle(*kopie_, zeilen_[z], static_cast<int>(z), spalten_[c].rolle);
            item->setText(static_cast<int>(c), aus_cp1252(text));
            item->setTextAlignment(static_cast<int>(c), ausrichtung(spalten_[c].ausrichtung));
        }
    }
    if (auswahl >= 0) list_select_item(liste_, auswahl, 1);
    liste_->setFocus();
    knoepfe_aktualisieren();
    fuellt_ = false;
}

void SetzlisteDlg::knoepfe_aktualisieren()
{
    const int r = list_get_selected(liste_);
    const int n = static_cast<int>(zeilen_.size());
    const bool offen = kopie_->Wird_ausgewertet == 0;
    const bool mischen = kopie_->MitRL == 0 && offen;
    dlg_enable(this, ID_RAUF, r > 0 && offen);
    dlg_enable(this, ID_RUNTER, r >= 0 && r < n - 1 && offen);
    dlg_show(this, ID_RAUF, !lief_schon_);
    dlg_show(this, ID_RUNTER, !lief_schon_);
    dlg_enable(this, ID_BEARBEITEN, r >= 0);
    dlg_enable(this, ID_DURCHMISCHEN, mischen);
    dlg_show(this, ID_DURCHMISCHEN, mischen);
}

void SetzlisteDlg::verschieben(int richtung)
{
    const int a = list_get_selected(liste_);
    const int b = a + richtung;
    if (a < 0 || b < 0 || b >= static_cast<int>(zeilen_.size()) || kopie_->Wird_ausgewertet != 0) return;
    setzliste_tauschen(*kopie_, zeilen_[static_cast<std::size_t>(a)], zeilen_[static_cast<std::size_t>(b)]);
    fuellen(b);
    geaendert_ = true;
}

void SetzlisteDlg::bearbeiten()
{
    const int r = list_get_selected(liste_);
    if (r < 0 || r >= static_cast<int>(zeilen_.size())) return;
    Team* team = &kopie_->teams[static_cast<std::size_t>(zeilen_[static_cast<std::size_t>(r)])];
    const int ok = kopie_->MitRL != 0 ? doppel_dlg_ausfuehren(team, this) : CTeamDlg_ausfuehren(team, this);
    if (ok) fuellen(r);
}

void SetzlisteDlg::durchmischen()
{
    if (kopie_->MitRL != 0 || kopie_->Wird_ausgewertet != 0) return;
    setzliste_durchmischen(*kopie_);
    geaendert_ = true;
    fuellen(0);
}

void SetzlisteDlg::accept()
{
    if (!geaendert_) {
        QDialog::accept();
        return;
    }
    if (!frage_ja_nein_mit_parametern(txt::FRAGE_SETZLISTE_SPIELPLAN_NEU)) return;
    const int rc = setzliste_neu_erstellen(*kopie_);
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        fuellen(0);
        return;
    }
    QDialog::accept();
}

int SetzlisteDlg_ausfuehren(Turnier* t, QWidget* eltern)
{
    if (!t) return 0;
    return dlg_ausfuehren<SetzlisteDlg>(*t, eltern);
}
