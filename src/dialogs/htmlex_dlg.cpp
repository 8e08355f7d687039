#include "dialogs/htmlex_dlg.h"

#include "dialogs/htmlex_dlg_regeln.h"
#include "dialogs/ziffernfeld.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int ID_ERSTE = 1237;
constexpr int ID_LETZTE = 1238;
constexpr int ID_TABELLEN = 1239;
constexpr int ID_ERGEBNISSE = 1240;
constexpr int ID_STATISTIK = 1241;
} // namespace

htmlex_dlg::htmlex_dlg(const HtmlExportOptionen& o, QWidget* eltern, const Turnier& t)
    : QDialog(eltern), turnier_(&t), optionen_(o)
{
    setObjectName(QStringLiteral("htmlex_dlg"));
    setWindowTitle(QStringLiteral("Export als HTML-Datei"));
    const int zahlbreite = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;

    auto* runden = new QGroupBox(QStringLiteral("Runden"), this);
    auto* r_raster = new QGridLayout(runden);
    QLineEdit* erste = ziffernfeld(runden, ID_ERSTE);
    QLineEdit* letzte = ziffernfeld(runden, ID_LETZTE);
    erste->setFixedWidth(zahlbreite);
    letzte->setFixedWidth(zahlbreite);
    r_raster->addWidget(new QLabel(QStringLiteral("Erste auszugebende Runde:"), runden), 0, 0);
    r_raster->addWidget(erste, 0, 1);
    r_raster->addWidget(new QLabel(QStringLiteral("Letzte auszugebende Runde:"), runden), 1, 0);
    r_raster->addWidget(letzte, 1, 1);
    r_raster->setColumnStretch(2, 1);

    auto* ausgabe = new QGroupBox(QStringLiteral("Ausgabe"), this);
    auto* a_layout = new QVBoxLayout(ausgabe);
    const auto box = [ausgabe, a_layout](int id, const char* text) {
        auto* c = new QCheckBox(QString::fromUtf8(text), ausgabe);
        c->setObjectName(dlg_objektname(id));
        a_layout->addWidget(c);
    };
    box(ID_TABELLEN, "Tabellen / Endstand");
    box(ID_ERGEBNISSE, "Ergebnisse");
    box(ID_STATISTIK, "Statistik");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(runden);
    layout->addWidget(ausgabe);
    layout->addStretch(1);
    layout->addWidget(dlg_ok_abbrechen_knoepfe(this));

    dlg_set_check(this, ID_TABELLEN, optionen_.tabellen);
    dlg_set_check(this, ID_ERGEBNISSE, optionen_.ergebnisse);
    dlg_set_check(this, ID_STATISTIK, optionen_.statistik);
    const HtmlexRundentexte texte = htmlex_rundentexte(optionen_, t.AnzRunden);
    dlg_set_text(this, ID_ERSTE, texte.erste);
    dlg_set_text(this, ID_LETZTE, texte.letzte);
    dlg_enable(this, ID_STATISTIK, t.is_kotb());
    dlg_set_focus(this, ID_ERSTE, 1);
}

void htmlex_dlg::accept()
{
    optionen_.tabellen = dlg_get_check(this, ID_TABELLEN);
    optionen_.ergebnisse = dlg_get_check(this, ID_ERGEBNISSE);
    optionen_.statistik = dlg_get_check(this, ID_STATISTIK);
    const int r =
        htmlex_ok_regeln(dlg_get_text(this, ID_ERSTE), dlg_get_text(this, ID_LETZTE), turnier_->AnzRunden, optionen_);
    if (r != KEIN_FEHLER) {
        meldung_mit_parametern(r);
        return;
    }
    QDialog::accept();
}

int htmlex_dlg_ausfuehren(const Turnier& t, HtmlExportOptionen* o, QWidget* eltern)
{
    if (!o) return 0;
    return dlg_ausfuehren<htmlex_dlg>(*o, eltern, t);
}
