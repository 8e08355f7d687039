#include "dialogs/zeit_pl.h"

#include "dialogs/zeit_pl_regeln.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

constexpr int ID_STUNDE = 1002;
constexpr int ID_MINUTE = 1003;
constexpr int ID_ABSTAND = 1004;
constexpr int ID_SPIELZEIT = 1066;
constexpr int ID_PAUSE_MIN = 1259;
constexpr int ID_RUNDEN = 1260;

// Break k: its check box, then start hours and minutes, end hours and minutes.
constexpr int pause_check(int k) { return 1005 + 5 * k; }
constexpr int pause_von_h(int k) { return 1006 + 5 * k; }
constexpr int pause_von_m(int k) { return 1007 + 5 * k; }
constexpr int pause_bis_h(int k) { return 1008 + 5 * k; }
constexpr int pause_bis_m(int k) { return 1009 + 5 * k; }

QLineEdit* zahlfeld(QWidget* eltern, int id, int breite)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(dlg_objektname(id));
    e->setFixedWidth(breite);
    return e;
}

QLabel* text(QWidget* eltern, const char* utf8) { return new QLabel(QString::fromUtf8(utf8), eltern); }

// Hours, a colon and minutes side by side.
QHBoxLayout* uhrzeit(QWidget* eltern, int stunde, int minute, int breite)
{
    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(2);
    zeile->addWidget(zahlfeld(eltern, stunde, breite));
    zeile->addWidget(text(eltern, ":"));
    zeile->addWidget(zahlfeld(eltern, minute, breite));
    return zeile;
}

} // namespace

ZeitPl::ZeitPl(const Zeit& zeit, const Turnier& turnier, QWidget* eltern)
    : QDialog(eltern), turnier_(&turnier), zeit_(zeit)
{
    setObjectName(QStringLiteral("ZeitPl"));
    setWindowTitle(QStringLiteral("Zeitplan und Spieldauer"));
    const int zwei_ziffern = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10;

    auto* allgemein = new QGroupBox(QStringLiteral("Allgemeine Parameter"), this);
    auto* beginn = new QHBoxLayout(allgemein);
    beginn->addWidget(text(allgemein, "Turnierbeginn:"));
    beginn->addLayout(uhrzeit(allgemein, ID_STUNDE, ID_MINUTE, zwei_ziffern));
    beginn->addWidget(text(allgemein, "Uhr"));
    beginn->addStretch(1);

    auto* dauer = new QGroupBox(QStringLiteral("Spieldauer"), this);
    auto* dauer_raster = new QGridLayout(dauer);
    auto* runden = new QComboBox(dauer);
    runden->setObjectName(dlg_objektname(ID_RUNDEN));
    runden->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* runden_zeile = new QHBoxLayout;
    runden_zeile->addWidget(text(dauer, "Einstellungen für"));
    runden_zeile->addWidget(runden);
    runden_zeile->addStretch(1);
    dauer_raster->addLayout(runden_zeile, 0, 0, 1, 6);
    dauer_raster->addWidget(text(dauer, "Abstand zwischen Spielbeginnen:"), 1, 0, 1, 3);
    dauer_raster->addWidget(zahlfeld(dauer, ID_ABSTAND, zwei_ziffern), 1, 3);
    dauer_raster->addWidget(text(dauer, "Minuten"), 1, 4, 1, 2);
    dauer_raster->addWidget(text(dauer, "davon"), 2, 0, Qt::AlignRight);
    dauer_raster->addWidget(zahlfeld(dauer, ID_SPIELZEIT, zwei_ziffern), 2, 1);
    dauer_raster->addWidget(text(dauer, "Min. echte Spielzeit und"), 2, 2);
    auto* pause_min = new QLabel(QStringLiteral("XX"), dauer);
    pause_min->setObjectName(dlg_objektname(ID_PAUSE_MIN));
    pause_min->setMinimumWidth(zwei_ziffern);
    pause_min->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dauer_raster->addWidget(pause_min, 2, 3);
    dauer_raster->addWidget(text(dauer, "Min. Pause"), 2, 4);
    dauer_raster->setColumnStretch(5, 1);

    auto* pausen = new QGroupBox(QStringLiteral("Pausen"), this);
    auto* pausen_raster = new QGridLayout(pausen);
    pausen_raster->setVerticalSpacing(2);
    for (int k = 0; k < ANZ_PAUSEN; ++k) {
        auto* check = new QCheckBox(QStringLiteral("Pause %1:").arg(k + 1), pausen);
        check->setObjectName(dlg_objektname(pause_check(k)));
        connect(check, &QCheckBox::clicked, this, [this] {
            if (!eroeffnung_) pausenregel();
        });
        pausen_raster->addWidget(check, k, 0);
        pausen_raster->addWidget(text(pausen, "Von"), k, 1);
        pausen_raster->addLayout(uhrzeit(pausen, pause_von_h(k), pause_von_m(k), zwei_ziffern), k, 2);
        pausen_raster->addWidget(text(pausen, "h"), k, 3);
        pausen_raster->addWidget(text(pausen, "Bis"), k, 4);
        pausen_raster->addLayout(uhrzeit(pausen, pause_bis_h(k), pause_bis_m(k), zwei_ziffern), k, 5);
        pausen_raster->addWidget(text(pausen, "h"), k, 6);
    }
    pausen_raster->setColumnMinimumWidth(3, 20);
    pausen_raster->setColumnStretch(7, 1);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(allgemein);
    layout->addWidget(dauer);
    layout->addWidget(pausen);
    layout->addStretch(1);
    layout->addWidget(knoepfe);

    connect(qobject_cast<QLineEdit*>(dlg_item(this, ID_ABSTAND)), &QLineEdit::textChanged, this,
            &ZeitPl::dauer_geaendert);
    connect(qobject_cast<QLineEdit*>(dlg_item(this, ID_SPIELZEIT)), &QLineEdit::textChanged, this,
            &ZeitPl::dauer_geaendert);
    connect(runden, &QComboBox::currentIndexChanged, this, &ZeitPl::runde_gewaehlt);

    dlg_groesse_setzen(this, 348, 254);
    oeffnen();
}

void ZeitPl::oeffnen()
{
    std::vector<std::string> liste;
    turnier_->runden_combo_fuellen(&liste);
    for (const std::string& eintrag : liste) dlg_combo_add(this, ID_RUNDEN, eintrag);
    gezeigt_ = zeit_.is_spieldauer_einheitlich() ? 0 : 1;
    dlg_combo_set_sel(this, ID_RUNDEN, gezeigt_);
    combo_update_ = 0;

    dauern_zeigen();
    dlg_set_time(this, ID_STUNDE, ID_MINUTE, zeit_.Startzeit);

    eroeffnung_ = 1;
    for (int k = 0; k < ANZ_PAUSEN; ++k) {
        const auto i = static_cast<std::size_t>(k);
        dlg_set_time(this, pause_von_h(k), pause_von_m(k), zeit_.Pause_von[i]);
        dlg_set_time(this, pause_bis_h(k), pause_bis_m(k), zeit_.Pause_bis[i]);
        dlg_set_check(this, pause_check(k), zeit_.Pause_von[i] >= 0 && zeit_.Pause_bis[i] >= 0);
    }
    eroeffnung_ = 0;

    pausenregel();
    dlg_set_focus(this, ID_STUNDE, 1);
}

void ZeitPl::dauern_zeigen()
{
    const auto r = static_cast<std::size_t>(ZeitPl_runde_von_eintrag(gezeigt_));
    if (r >= static_cast<std::size_t>(MAX_RUNDEN)) return;
    dlg_set_int(this, ID_ABSTAND, zeit_.SpDauerArray[r]);
    dlg_set_int(this, ID_SPIELZEIT, zeit_.SpEchteArray[r]);
    dlg_set_int(this, ID_PAUSE_MIN, ZeitPl_pause(zeit_.SpDauerArray[r], zeit_.SpEchteArray[r]));
}

void ZeitPl::pausenregel()
{
    std::array<bool, ANZ_PAUSEN> an{};
    for (int k = 0; k < ANZ_PAUSEN; ++k) {
        an[static_cast<std::size_t>(k)] = dlg_get_check(this, pause_check(k)) != 0;
        for (int id : {pause_von_h(k), pause_von_m(k), pause_bis_h(k), pause_bis_m(k)})
            dlg_enable(this, id, an[static_cast<std::size_t>(k)]);
    }
    // The next break can be ticked only when the one before it is.
    const int hoechste = ZeitPl_hoechste_pause(an);
    for (int k = 0; k < ANZ_PAUSEN; ++k) dlg_enable(this, pause_check(k), k <= hoechste + 1);
}

void ZeitPl::dauer_geaendert()
{
    dlg_set_int(this, ID_PAUSE_MIN, ZeitPl_pause(dlg_get_int(this, ID_ABSTAND), dlg_get_int(this, ID_SPIELZEIT)));
}

int ZeitPl::dauern_lesen()
{
    return ZeitPl_dauern_lesen(zeit_, gezeigt_, dlg_get_text(this, ID_ABSTAND), dlg_get_text(this, ID_SPIELZEIT));
}

void ZeitPl::runde_gewaehlt(int eintrag)
{
    if (combo_update_) return;
    // The entries are "Alle Runden" and one per round.
    const int anz_runden = qobject_cast<QComboBox*>(dlg_item(this, ID_RUNDEN))->count() - 1;
    if (eintrag < 0 || eintrag > anz_runden || eintrag == gezeigt_) return;
    if (dauern_lesen() == KEIN_FEHLER) {
        gezeigt_ = eintrag;
        dauern_zeigen();
        return;
    }
    // The values the edits hold cannot be taken: the combo box goes back to
    // them, without a message.
    combo_update_ = 1;
    dlg_combo_set_sel(this, ID_RUNDEN, gezeigt_);
    combo_update_ = 0;
}

void ZeitPl::accept()
{
    ZeitPlFelder f;
    f.abstand = dlg_get_text(this, ID_ABSTAND);
    f.spielzeit = dlg_get_text(this, ID_SPIELZEIT);
    f.start_stunde = dlg_get_text(this, ID_STUNDE);
    f.start_minute = dlg_get_text(this, ID_MINUTE);
    for (int k = 0; k < ANZ_PAUSEN; ++k) {
        ZeitPlPause& p = f.pausen[static_cast<std::size_t>(k)];
        p.an = dlg_get_check(this, pause_check(k)) != 0;
        p.von_stunde = dlg_get_text(this, pause_von_h(k));
        p.von_minute = dlg_get_text(this, pause_von_m(k));
        p.bis_stunde = dlg_get_text(this, pause_bis_h(k));
        p.bis_minute = dlg_get_text(this, pause_bis_m(k));
    }
    const int rc = ZeitPl_ok_regeln(f, gezeigt_, zeit_);
    if (rc != KEIN_FEHLER) {
        meldung_mit_parametern(rc);
        return;
    }
    QDialog::accept();
}

int ZeitPl_ausfuehren(Zeit* zeit, const Turnier& turnier, QWidget* eltern)
{
    if (!zeit) return 0;
    // Small: on the stack, so there is no allocation to fail.
    ZeitPl dlg(*zeit, turnier, eltern);
    if (dlg.exec() != QDialog::Accepted) return 0;
    *zeit = dlg.kopie();
    return 1;
}
