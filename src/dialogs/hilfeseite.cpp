#include "dialogs/hilfeseite.h"

#include "qtbasis/dlg_hilfen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

void hilfeseite_bauen(QDialog* dlg, const char* titel, std::initializer_list<Hilfeabschnitt> abschnitte,
                      int breite, int hoehe)
{
    dlg->setWindowTitle(QString::fromUtf8(titel));
    auto* layout = new QVBoxLayout(dlg);
    for (const Hilfeabschnitt& a : abschnitte) {
        auto* rahmen = new QGroupBox(QString::fromUtf8(a.titel), dlg);
        auto* text = new QLabel(QString::fromUtf8(a.text), rahmen);
        text->setWordWrap(true);
        text->setTextFormat(Qt::PlainText);
        auto* innen = new QVBoxLayout(rahmen);
        innen->addWidget(text);
        layout->addWidget(rahmen);
    }
    layout->addStretch(1);
    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(dlg);
    layout->addWidget(knoepfe);
    dlg_show(dlg, 2, 0);
    dlg_enable(dlg, 2, 0);
    dlg_groesse_setzen(dlg, breite, hoehe);
    // The texts wrap: a font wider than the template's needs more height.
    const int noetig = layout->totalHeightForWidth(dlg->width());
    if (noetig > dlg->height()) dlg->resize(dlg->width(), noetig);
}
