#include "dialogs/tn_dlg.h"

#include "dialogs/tn_dlg_regeln.h"
#include "model/fehler.h"
#include "model/fixtext.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/dlg_werte.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ID_TURNIERNAME = 1095;
constexpr int ID_ERSTER_NAME = 1031;  // edit i of the page is 1031 + i
constexpr int ID_ZURUECK = 1125;
constexpr int ID_WEITER = 1126;
constexpr int ID_TEAMNAMEN = 1127;
constexpr int ID_HINWEIS_SETZLISTE = 1176;
constexpr int ID_HINWEIS_REIHENFOLGE = 1187;
constexpr int ZEILEN = 10;  // the forty edits stand in four columns of ten

QLabel* hinweis(QWidget* eltern, int id, const char* utf8)
{
    QLabel* l = dlg_beschriftung(eltern, id, utf8);
    l->setWordWrap(true);
    return l;
}

} // namespace

TNDlg::TNDlg(const Turnier& t, QWidget* eltern) : QDialog(eltern)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();
    letzter_ = std::min(kopie_->anz_teams() - 1, TNDLG_SEITE - 1);

    setObjectName(QStringLiteral("TNDlg"));
    setWindowTitle(QStringLiteral("Turnier- und Teamnamen eingeben"));

    auto* turnier = new QGroupBox(QStringLiteral("Turniername"), this);
    auto* turnier_zeile = new QHBoxLayout(turnier);
    auto* name = new QLineEdit(turnier);
    name->setObjectName(dlg_objektname(ID_TURNIERNAME));
    turnier_zeile->addWidget(name);

    auto* teams = new QGroupBox(QStringLiteral("Teamnamen"), this);
    teams->setObjectName(dlg_objektname(ID_TEAMNAMEN));
    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(3);
    // No length limit: a name of more than 40 characters must reach the
    // rule that refuses it.
    for (int i = 0; i < TNDLG_SEITE; ++i) {
        auto* e = new QLineEdit(teams);
        e->setObjectName(dlg_objektname(ID_ERSTER_NAME + i));
        // A hidden edit keeps its place, so the page's grid stays put.
        QSizePolicy p = e->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        e->setSizePolicy(p);
        raster->addWidget(e, i % ZEILEN, i / ZEILEN);
    }
    QPushButton* zurueck = dlg_knopf(teams, ID_ZURUECK, "<");
    QPushButton* weiter = dlg_knopf(teams, ID_WEITER, ">");
    for (QPushButton* k : {zurueck, weiter})
        k->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")));
    auto* blaetter_zeile = new QHBoxLayout;
    blaetter_zeile->addWidget(zurueck);
    blaetter_zeile->addStretch(1);
    blaetter_zeile->addWidget(weiter);
    auto* team_spalte = new QVBoxLayout(teams);
    team_spalte->addLayout(raster);
    team_spalte->addLayout(blaetter_zeile);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(turnier);
    layout->addWidget(hinweis(this, ID_HINWEIS_REIHENFOLGE,
                              "Um ausgewogene Gruppen zu erzeugen, sollten die Teams nach Spielstärke geordnet "
                              "eingegeben werden."));
    layout->addWidget(teams, 1);
    layout->addWidget(hinweis(this, ID_HINWEIS_SETZLISTE,
                              "Die Setzlistennummern und weitere Teamdaten können unter "
                              "\"Einstellungen->Setzliste und Teamdaten\" bearbeitet werden."));
    layout->addWidget(knoepfe);

    connect(zurueck, &QPushButton::clicked, this, [this] { blaettern(-1); });
    connect(weiter, &QPushButton::clicked, this, [this] { blaettern(1); });

    dlg_groesse_setzen(this, 412, 258);
    if (kopie_->anz_teams() <= TNDLG_SEITE) {
        dlg_show(this, ID_ZURUECK, 0);
        dlg_show(this, ID_WEITER, 0);
    }
    seite_zeigen();
    dlg_set_text(this, ID_TURNIERNAME, text_von(kopie_->Turniername));
    dlg_set_focus(this, ID_TURNIERNAME, 1);
}

TNDlg::~TNDlg() = default;

void TNDlg::seite_zeigen()
{
    const int n = kopie_->anz_teams();
    for (int i = 0; i < TNDLG_SEITE; ++i) {
        const int j = erster_ + i;
        const int id = ID_ERSTER_NAME + i;
        if (j > letzter_) {
            dlg_show(this, id, 0);
            dlg_enable(this, id, 0);
            continue;
        }
        const Team& team = kopie_->teams[static_cast<std::size_t>(j)];
        // A bye keeps its place on the page but is not named.
        dlg_show(this, id, team.Freilos == 0);
        dlg_enable(this, id, team.Freilos == 0);
        dlg_set_text(this, id, team.get_name());
    }
    dlg_enable(this, ID_ZURUECK, erster_ > 0 && n > TNDLG_SEITE);
    dlg_enable(this, ID_WEITER, letzter_ < n - 1 && n > TNDLG_SEITE);
    if (n > TNDLG_SEITE)
        dlg_set_text(this, ID_TEAMNAMEN,
                     zahlen_einsetzen(lade_text(txt::TEAMNAMEN_VON_BIS), {erster_ + 1, letzter_ + 1}));
}

std::vector<std::string> TNDlg::seite_lesen()
{
    std::vector<std::string> texte;
    for (int j = erster_; j <= letzter_; ++j) {
        bool ersetzt = false;
        texte.push_back(dlg_get_text(this, ID_ERSTER_NAME + (j - erster_), &ersetzt));
        // A bye's hidden edit is not read by the rules; its text does not count.
        if (ersetzt && kopie_->teams[static_cast<std::size_t>(j)].Freilos == 0) ersetzt_ = true;
    }
    return texte;
}

void TNDlg::blaettern(int richtung)
{
    const int rc = TNDlg_seite_uebernehmen(*kopie_, erster_, letzter_, seite_lesen());
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    erster_ += richtung * TNDLG_SEITE;
    letzter_ = std::min(erster_ + TNDLG_SEITE - 1, kopie_->anz_teams() - 1);
    seite_zeigen();
}

void TNDlg::accept()
{
    const std::vector<std::string> texte = seite_lesen();
    bool ersetzt = false;
    const std::string turniername = dlg_get_text(this, ID_TURNIERNAME, &ersetzt);
    const int rc = TNDlg_ok_regeln(*kopie_, erster_, letzter_, texte, turniername);
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    if (ersetzt_ || ersetzt) meldung_mit_parametern(txt::ZEICHEN_ERSETZT);
    QDialog::accept();
}

int TNDlg_ausfuehren(Turnier* t, QWidget* eltern)
{
    if (!t) return 0;
    return dlg_ausfuehren<TNDlg>(*t, eltern);
}
