#include "dialogs/team_dlg.h"

#include "dialogs/team_dlg_regeln.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "dialogs/teamflags.h"
#include "qtbasis/dlg_hilfen.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int ID_NAME = 1243;
constexpr int ID_ANWESEND = 1244;
constexpr int ID_STARTGELD = 1245;
constexpr int ID_KAUTION = 1246;
static_assert(ID_STARTGELD == ID_ANWESEND + 1 && ID_KAUTION == ID_ANWESEND + 2, "the flags follow each other");
} // namespace

CTeamDlg::CTeamDlg(const Team& team, QWidget* eltern) : QDialog(eltern), team_(team)
{
    setObjectName(QStringLiteral("CTeamDlg"));
    setWindowTitle(QStringLiteral("Teamdaten bearbeiten"));

    auto* name_zeile = new QHBoxLayout;
    name_zeile->addWidget(new QLabel(QStringLiteral("Teamname: "), this));
    // No length limit: a longer name must reach the rule that refuses it.
    auto* name = new QLineEdit(this);
    name->setObjectName(dlg_objektname(ID_NAME));
    name_zeile->addWidget(name, 1);

    QHBoxLayout* flags = teamflags_zeile(this, ID_ANWESEND);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name_zeile);
    layout->addLayout(flags);
    layout->addWidget(knoepfe);
    dlg_groesse_setzen(this, 271, 74);

    dlg_set_text(this, ID_NAME, team_.get_name());
    teamflags_zeigen(this, ID_ANWESEND, team_);
}

void CTeamDlg::accept()
{
    bool ersetzt = false;
    const std::string name = dlg_get_text(this, ID_NAME, &ersetzt);
    const int rc = CTeamDlg_ok_regeln(team_, name, dlg_get_check(this, ID_ANWESEND),
                                      dlg_get_check(this, ID_STARTGELD), dlg_get_check(this, ID_KAUTION));
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    if (ersetzt) meldung_mit_parametern(txt::ZEICHEN_ERSETZT);
    QDialog::accept();
}

int CTeamDlg_ausfuehren(Team* team, QWidget* eltern)
{
    if (!team) return 0;
    return dlg_ausfuehren<CTeamDlg>(*team, eltern);
}
