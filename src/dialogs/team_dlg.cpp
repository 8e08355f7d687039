#include "dialogs/team_dlg.h"

#include "dialogs/team_dlg_regeln.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "qtbasis/dlg_hilfen.h"

#include <QCheckBox>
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

    auto* flags = new QHBoxLayout;
    const struct {
        int id;
        const char* text;
    } kaesten[] = {{ID_ANWESEND, "Anwesend"},
                   {ID_STARTGELD, "Startgeld bezahlt"},
                   {ID_KAUTION, "Kaution zurückerstattet"}};
    for (const auto& k : kaesten) {
        auto* c = new QCheckBox(QString::fromUtf8(k.text), this);
        c->setObjectName(dlg_objektname(k.id));
        flags->addWidget(c);
    }
    flags->addStretch(1);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name_zeile);
    layout->addLayout(flags);
    layout->addWidget(knoepfe);
    dlg_groesse_setzen(this, 271, 74);

    dlg_set_text(this, ID_NAME, team_.get_name());
    dlg_set_check(this, ID_ANWESEND, team_.is_anwesend());
    dlg_set_check(this, ID_STARTGELD, team_.is_startgeld_bezahlt());
    dlg_set_check(this, ID_KAUTION, team_.is_kaution_zurueck());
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
