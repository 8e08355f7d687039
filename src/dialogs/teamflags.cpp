#include "dialogs/teamflags.h"

#include "model/team.h"
#include "qtbasis/dlg_hilfen.h"

#include <QCheckBox>
#include <QHBoxLayout>

QHBoxLayout* teamflags_zeile(QWidget* dlg, int erste_id)
{
    auto* zeile = new QHBoxLayout;
    const char* const texte[] = {"Anwesend", "Startgeld bezahlt", "Kaution zurückerstattet"};
    for (int k = 0; k < 3; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(texte[k]), dlg);
        c->setObjectName(dlg_objektname(erste_id + k));
        zeile->addWidget(c);
    }
    zeile->addStretch(1);
    return zeile;
}

void teamflags_zeigen(QWidget* dlg, int erste_id, const Team& team)
{
    dlg_set_check(dlg, erste_id, team.is_anwesend());
    dlg_set_check(dlg, erste_id + 1, team.is_startgeld_bezahlt());
    dlg_set_check(dlg, erste_id + 2, team.is_kaution_zurueck());
}
