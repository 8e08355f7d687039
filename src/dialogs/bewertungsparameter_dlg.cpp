#include "dialogs/bewertungsparameter_dlg.h"

#include "qtbasis/dlg_hilfen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>


namespace {

// A control of the dialog: the weight it edits (-1: none), its label, the
// slider's maximum (0: a check box) and its group.
struct Regler {
    int gewicht;
    const char* text;
    int maximum;
    int gruppe;
};

constexpr Regler REGLER[] = {
    {0, "Pausen Anf./Ende(1):", 10000, 0},
    {1, "Pausen Anf./Ende(2)", 10000, 0},
    {2, "Pausen Anf./Ende(3):", 10000, 0},
    {11, "Pausendifferenz 1:", 10000, 0},
    {12, "Pausendifferenz 2:", 10000, 0},
    {13, "Pausendifferenz 3:", 10000, 0},
    {-1, "Skalierung Standardabw.:", 10000, 0},
    {40, "Standardabweichung Pausen:", 100, 1},
    {41, "Pausendifferenz:", 100, 1},
    {42, "Zu lange Pausen am Anfang/Ende:", 100, 1},
    {43, "Unregelmäßige Pausen:", 100, 1},
    {44, "Team: schlechteste Unterbewertung verwenden", 0, 1},
    {50, "Gerechtigkeit:", 100, 2},
    {51, "Doppelrunden-Extras:", 100, 2},
    {52, "Durchschnittliche Teambewertung:", 100, 2},
    {53, "Schlechteste Teambewertung:", 100, 2},
    {54, "Verteilung leere Felder:", 100, 2},
    {55, "Gesamtbewertung: schlechteste Unterbewertung verwenden", 0, 2},
};

QString objektname(const Regler& r)
{
    return r.gewicht < 0 ? QStringLiteral("id_skalierung") : QStringLiteral("id_gewicht%1").arg(r.gewicht);
}

} // namespace

bewertungsparameter_dlg::bewertungsparameter_dlg(const Bewertungsparameter& bp, QWidget* eltern,
                                                 std::filesystem::path ordner)
    : QDialog(eltern), bp_(bp), ordner_(std::move(ordner))
{
    setObjectName(QStringLiteral("bewertungsparameter_dlg"));
    setWindowTitle(QStringLiteral("Spielplanbewertungsparameter"));

    // Three frames: the pauses, the team rating and the whole rating.
    QGroupBox* gruppen[] = {new QGroupBox(this), new QGroupBox(this), new QGroupBox(this)};
    QGridLayout* raster[3];
    for (int g = 0; g < 3; ++g) raster[g] = new QGridLayout(gruppen[g]);
    for (const Regler& r : REGLER) {
        QGroupBox* box = gruppen[r.gruppe];
        QGridLayout* l = raster[r.gruppe];
        const int zeile = l->rowCount();
        if (r.maximum == 0) {
            auto* c = new QCheckBox(QString::fromUtf8(r.text), box);
            c->setObjectName(objektname(r));
            l->addWidget(c, zeile, 0, 1, 2);
            continue;
        }
        auto* s = new QSlider(Qt::Horizontal, box);
        s->setObjectName(objektname(r));
        s->setRange(0, r.maximum);
        s->setPageStep(r.maximum / 10);
        s->setMinimumWidth(180);
        l->addWidget(new QLabel(QString::fromUtf8(r.text), box), zeile, 0);
        l->addWidget(s, zeile, 1);
    }

    auto* werk = new QPushButton(QStringLiteral("Factory settings"), this);
    werk->setObjectName(QStringLiteral("id_werkseinstellung"));
    werk->setAutoDefault(false);
    auto* grund = new QPushButton(QStringLiteral("Als Grundeinstellung sichern"), this);
    grund->setObjectName(QStringLiteral("id_grundeinstellung"));
    grund->setAutoDefault(false);
    connect(werk, &QPushButton::clicked, this, [this] { zeigen(Bewertungsparameter{}); });
    connect(grund, &QPushButton::clicked, this, &bewertungsparameter_dlg::als_grundeinstellung);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(gruppen[1]);
    rechts->addWidget(gruppen[2]);
    auto* links = new QVBoxLayout;
    links->addWidget(gruppen[0]);
    links->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* unten = new QHBoxLayout;
    unten->addWidget(werk);
    unten->addWidget(grund);
    unten->addStretch(1);
    unten->addWidget(dlg_ok_abbrechen_knoepfe(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(unten);

    zeigen(bp_);
}

// A weight outside its slider's range shows clamped, and is taken back so.
void bewertungsparameter_dlg::zeigen(const Bewertungsparameter& bp)
{
    for (const Regler& r : REGLER) {
        if (r.gewicht < 0) continue;  // the scaling starts at 0 and is not stored
        QWidget* w = findChild<QWidget*>(objektname(r));
        if (auto* s = qobject_cast<QSlider*>(w)) s->setValue(bp.get_gewicht(r.gewicht));
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(bp.get_gewicht(r.gewicht) != 0);
    }
}

void bewertungsparameter_dlg::uebernehmen()
{
    for (const Regler& r : REGLER) {
        if (r.gewicht < 0) continue;
        QWidget* w = findChild<QWidget*>(objektname(r));
        if (auto* s = qobject_cast<QSlider*>(w)) bp_.set_gewicht(r.gewicht, s->value());
        if (auto* c = qobject_cast<QCheckBox*>(w)) bp_.set_gewicht(r.gewicht, c->isChecked() ? 1 : 0);
    }
}

void bewertungsparameter_dlg::als_grundeinstellung()
{
    uebernehmen();
    (void)bp_.speichern(ordner_);  // a file that cannot be written shows no message
}

void bewertungsparameter_dlg::accept()
{
    uebernehmen();
    QDialog::accept();
}

int bewertungsparameter_dlg_ausfuehren(Bewertungsparameter* bp, const std::filesystem::path& ordner,
                                       QWidget* eltern)
{
    if (!bp) return 0;
    return dlg_ausfuehren<bewertungsparameter_dlg>(*bp, eltern, ordner);
}
