#include "dialogs/team_auswahl_dlg.h"

#include "dialogs/team_auswahl_regeln.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int ID_LISTE_EINS = 1165;
constexpr int ID_LISTE_ZWEI = 1166;
} // namespace

TeamAuswahlDlg::TeamAuswahlDlg(const Turnier& t, int modus, int vorauswahl, QWidget* eltern)
    : QDialog(eltern), modus_(modus)
{
    int fehler = KEIN_FEHLER;
    kopie_ = turnier_kopie(t, fehler);
    if (!kopie_) throw std::bad_alloc();

    setObjectName(QStringLiteral("TeamAuswahlDlg"));
    setWindowTitle(QStringLiteral("Team auswählen"));

    auto* einfach = new QListWidget(this);
    einfach->setObjectName(dlg_objektname(ID_LISTE_EINS));
    einfach->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* mehrfach = new QListWidget(this);
    mehrfach->setObjectName(dlg_objektname(ID_LISTE_ZWEI));
    // Each click toggles an entry.
    mehrfach->setSelectionMode(QAbstractItemView::MultiSelection);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(einfach);
    layout->addWidget(mehrfach);
    layout->addWidget(knoepfe);
    dlg_groesse_setzen(this, 259, 231);

    const bool zwei = modus_ == TEAMAUSWAHL_ZWEI;
    liste_ = zwei ? mehrfach : einfach;
    dlg_show(this, ID_LISTE_EINS, !zwei);
    dlg_enable(this, ID_LISTE_EINS, !zwei);
    dlg_show(this, ID_LISTE_ZWEI, zwei);
    dlg_enable(this, ID_LISTE_ZWEI, zwei);

    eintraege_ = TeamAuswahl_eintraege(*kopie_);
    for (int team : eintraege_) {
        auto* item = new QListWidgetItem(aus_cp1252(kopie_->teams[static_cast<std::size_t>(team)].get_name()));
        item->setData(Qt::UserRole, team);
        liste_->addItem(item);
    }
    if (modus_ == TEAMAUSWAHL_SCHIEDSGERICHT) {
        char veranstalter[250];
        lade_text(txt::VERANSTALTER, veranstalter, sizeof veranstalter);
        auto* item = new QListWidgetItem(aus_cp1252(veranstalter));
        item->setData(Qt::UserRole, -1);
        liste_->addItem(item);
    }
    const int anfang = TeamAuswahl_anfangseintrag(modus_, eintraege_, vorauswahl);
    if (anfang >= 0 && anfang < liste_->count()) {
        liste_->setCurrentRow(anfang);
        liste_->scrollToItem(liste_->item(anfang));
    }
}

TeamAuswahlDlg::~TeamAuswahlDlg() = default;

void TeamAuswahlDlg::accept()
{
    std::vector<int> gewaehlt;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) gewaehlt.push_back(i);
    int erster = -1;
    int zweiter = -1;
    const int rc = TeamAuswahl_ok(modus_, eintraege_, gewaehlt, erster, zweiter);
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    erster_ = erster;
    zweiter_ = zweiter;
    QDialog::accept();
}

int TeamAuswahlDlg_ausfuehren(const Turnier& t, int modus, int* erster, int* zweiter, QWidget* eltern)
{
    const int vorauswahl = erster ? *erster : -1;
    if (erster) *erster = -1;
    if (zweiter) *zweiter = -1;
    std::unique_ptr<TeamAuswahlDlg> dlg;
    try {
        dlg = std::make_unique<TeamAuswahlDlg>(t, modus, vorauswahl, eltern);
    } catch (const std::bad_alloc&) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return 0;
    }
    if (dlg->exec() != QDialog::Accepted) return 0;
    if (erster) *erster = dlg->erster();
    if (zweiter) *zweiter = dlg->zweiter();
    return 1;
}
