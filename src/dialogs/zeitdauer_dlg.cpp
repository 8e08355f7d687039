#include "dialogs/zeitdauer_dlg.h"

#include "dialogs/ziffernfeld.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int ID_TEXT = 1334;
constexpr int ID_MINUTEN = 1336;
constexpr int ID_SEKUNDEN = 1337;
constexpr int ID_EREIGNIS = 1340;
constexpr int ID_STARTSIGNAL = 1341;
} // namespace

CZeitdauerDlg::CZeitdauerDlg(const Zeitdauer& z, QWidget* eltern) : QDialog(eltern), zeitdauer_(z)
{
    setObjectName(QStringLiteral("CZeitdauerDlg"));
    setWindowTitle(QStringLiteral("Zeitdauer"));
    setWindowModality(Qt::ApplicationModal);

    auto* text = new QLabel(QStringLiteral("Zeit bis Spielende/Halbzeit:"), this);
    text->setObjectName(dlg_objektname(ID_TEXT));
    auto* ereignis = new QComboBox(this);
    ereignis->setObjectName(dlg_objektname(ID_EREIGNIS));
    const int breite = fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    QLineEdit* minuten = ziffernfeld(this, ID_MINUTEN);
    QLineEdit* sekunden = ziffernfeld(this, ID_SEKUNDEN);
    minuten->setFixedWidth(breite);
    sekunden->setFixedWidth(breite);
    auto* signal = new QCheckBox(QStringLiteral("Startsignal abspielen"), this);
    signal->setObjectName(dlg_objektname(ID_STARTSIGNAL));

    auto* raster = new QGridLayout;
    raster->addWidget(text, 0, 0, 1, 4);
    raster->addWidget(ereignis, 1, 0, 1, 4);
    raster->addWidget(minuten, 2, 0);
    raster->addWidget(new QLabel(QStringLiteral(":"), this), 2, 1);
    raster->addWidget(sekunden, 2, 2);
    raster->addWidget(new QLabel(QStringLiteral("Minuten"), this), 3, 0);
    raster->addWidget(new QLabel(QStringLiteral("Sekunden"), this), 3, 2);
    raster->setColumnStretch(3, 1);
    raster->addWidget(signal, 4, 0, 1, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addStretch(1);
    layout->addWidget(dlg_ok_abbrechen_knoepfe(this));

    dlg_set_int(this, ID_SEKUNDEN, zeitdauer_.sekunden);
    dlg_set_int(this, ID_MINUTEN, zeitdauer_.minuten);
    for (const std::string& e : zeitdauer_ereignisse()) dlg_combo_add(this, ID_EREIGNIS, e);
    combo_select_text(ereignis, ZEITDAUER_VORAUSWAHL);
    dlg_set_check(this, ID_STARTSIGNAL, zeitdauer_.startsignal);
    dlg_set_focus(this, ID_MINUTEN, 1);
}

void CZeitdauerDlg::accept()
{
    const int r = zeitdauer_ok_regeln(dlg_get_text(this, ID_MINUTEN), dlg_get_text(this, ID_SEKUNDEN), zeitdauer_);
    if (r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    auto* ereignis = qobject_cast<QComboBox*>(dlg_item(this, ID_EREIGNIS));
    if (ereignis && ereignis->currentIndex() >= 0) zeitdauer_.set_ereignis(combo_get_text(ereignis));
    zeitdauer_.startsignal = dlg_get_check(this, ID_STARTSIGNAL);
    QDialog::accept();
}

int CZeitdauerDlg_ausfuehren(Zeitdauer* z, QWidget* eltern)
{
    if (!z) return 0;
    return dlg_ausfuehren<CZeitdauerDlg>(*z, eltern);
}
