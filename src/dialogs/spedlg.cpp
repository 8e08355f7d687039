#include "dialogs/spedlg.h"

#include "model/fehler.h"
#include "model/rueckfragen.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"
#include "results/ergebnis_pruefen.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace {

struct Satzzeile {
    int label, rechts, heim, gast, doppelpunkt;
};
constexpr Satzzeile SATZZEILEN[ANZ_SAETZE] = {
    {1129, 1134, 1074, 1075, 1141}, {1130, 1135, 1076, 1077, 1147}, {1131, 1136, 1082, 1083, 1146},
    {1132, 1137, 1084, 1085, 1143}, {1133, 1138, 1086, 1087, 1144},
};

QLabel* label(QWidget* eltern, int id, const QString& text = {})
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(dlg_objektname(id));
    return l;
}

QLineEdit* edit(QWidget* eltern, int id)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(dlg_objektname(id));
    e->setMaximumWidth(60);
    return e;
}

} // namespace

spedlg::spedlg(QWidget* eltern, const Turnier& t, int runde, int termin, int feld, int ko_index)
    : QDialog(eltern), turnier_(std::make_unique<Turnier>(t)), termin_(termin), feld_(feld), runde_(runde)
{
    setWindowTitle(QStringLiteral("Spieleingabe"));
    if (const Runde* r = turnier_->get_runde(runde); r)
        if (const RuEint* z = r->get_rueint(termin, feld)) spiel_ = *z;
    ko_ = turnier_->is_double_out() ? 1 : 0;
    ko_index_ = ko_ ? ko_index : -1;

    auto* haupt = new QVBoxLayout(this);
    auto* eingabe = new QGroupBox(QStringLiteral("Eingabe"), this);
    auto* raster = new QGridLayout(eingabe);
    raster->addWidget(label(eingabe, 1072), 0, 0, 1, 2);
    raster->addWidget(label(eingabe, 1140, QStringLiteral("-")), 0, 2);
    raster->addWidget(label(eingabe, 1073), 0, 3, 1, 2);
    for (int i = 0; i < ANZ_SAETZE; ++i) {
        const Satzzeile& z = SATZZEILEN[i];
        raster->addWidget(label(eingabe, z.label, QStringLiteral("Satz %1:").arg(i + 1)), i + 1, 0);
        raster->addWidget(edit(eingabe, z.heim), i + 1, 1);
        raster->addWidget(label(eingabe, z.doppelpunkt, QStringLiteral(":")), i + 1, 2);
        raster->addWidget(edit(eingabe, z.gast), i + 1, 3);
        raster->addWidget(label(eingabe, z.rechts), i + 1, 4);
    }
    haupt->addWidget(eingabe);
    auto* infos = new QGroupBox(QStringLiteral("Infos"), this);
    auto* info = new QGridLayout(infos);
    info->addWidget(label(infos, 1148, QStringLiteral("Gruppe:")), 0, 0);
    info->addWidget(label(infos, 1078), 0, 1);
    info->addWidget(new QLabel(QStringLiteral("Feld:"), infos), 1, 0);
    info->addWidget(label(infos, 1079), 1, 1);
    info->addWidget(new QLabel(QStringLiteral("Spielbeginn:"), infos), 2, 0);
    info->addWidget(label(infos, 1080), 2, 1);
    info->addWidget(new QLabel(QStringLiteral("Schiedsgericht:"), infos), 3, 0);
    info->addWidget(label(infos, 1081), 3, 1);
    haupt->addWidget(infos);
    haupt->addWidget(dlg_ok_abbrechen_knoepfe(this));
    OnInitDialog();
}

spedlg::~spedlg() = default;

void spedlg::OnInitDialog()
{
    const Turnier& t = *turnier_;
    if (ko_ && ko_index_ >= 0) {
        char titel[256];
        std::snprintf(titel, sizeof titel, "%s %s %d", "Spieleingabe", lade_text(txt::SPIEL).c_str(), ko_index_ + 1);
        setWindowTitle(aus_cp1252(titel));
    }
    zeilen_ = std::clamp(t.get_max_saetze(runde_), 0, ANZ_SAETZE);
    if (t.is_kotb()) {
        dlg_show(this, 1072, 0);
        dlg_show(this, 1073, 0);
        dlg_show(this, 1140, 0);
        for (int i = 0; i < ANZ_SAETZE; ++i) {
            const Satzzeile& z = SATZZEILEN[i];
            if (i < zeilen_) {
                std::string a, b, ergebnis;
                get_kotb_satz_texte_einzeilig(t, spiel_, i, a, b, ergebnis);
                dlg_set_text(this, z.label, a);
                dlg_set_text(this, z.rechts, b);
            } else {
                for (int id : {z.label, z.rechts, z.heim, z.gast, z.doppelpunkt}) dlg_show(this, id, 0);
            }
        }
    } else {
        if (ko_) {
            dlg_set_text(this, 1072, t.get_ko_seitenname(ko_index_, 0));
            dlg_set_text(this, 1073, t.get_ko_seitenname(ko_index_, 1));
        } else {
            for (int seite = 0; seite < 2; ++seite) {
                int g = -1, p = -1;
                t.position_zu_gruppe(runde_, spiel_.RTI[static_cast<std::size_t>(seite)], g, p);
                dlg_set_text(this, seite == 0 ? 1072 : 1073, t.get_teamname_gruppenplatz(runde_, g, p));
                if (seite == 0) dlg_set_text(this, 1078, t.get_gruppenname(runde_, g, true));
            }
        }
        for (const Satzzeile& z : SATZZEILEN) dlg_show(this, z.rechts, 0);
    }
    if (!t.is_standardturnier()) {
        dlg_show(this, 1148, 0);
        dlg_show(this, 1078, 0);
    }

    std::string sr;
    if (spiel_.R_I_SR >= 0) {
        if (t.is_standardturnier()) {
            int g = -1, p = -1;
            t.position_zu_gruppe(runde_, spiel_.R_I_SR, g, p);
            sr = t.get_teamname_gruppenplatz(runde_, g, p);
        } else {
            const int team = t.get_team_an_position(runde_, spiel_.R_I_SR);
            if (team >= 0 && team < MAX_TEAMS) sr = t.teams[static_cast<std::size_t>(team)].get_name();
        }
    }
    if (spiel_.R_I_SR < 0 || t.druckparameter.DP_SR_anzeigen == 0) sr = lade_text(txt::SR_VERANSTALTER);
    dlg_set_text(this, 1081, sr);
    dlg_set_text(this, 1079, t.get_feldname(feld_));
    dlg_set_text(this, 1080, ko_ ? t.get_ko_termin_text(ko_index_) : t.get_termin_text(runde_, termin_));

    for (int i = 0; i < ANZ_SAETZE; ++i) {
        const Satzzeile& z = SATZZEILEN[i];
        if (i < zeilen_) {
            dlg_set_int(this, z.heim, spiel_.SatzH[static_cast<std::size_t>(i)]);
            dlg_set_int(this, z.gast, spiel_.SatzV[static_cast<std::size_t>(i)]);
        } else if (!t.is_kotb()) {
            dlg_enable(this, z.label, 0);
            dlg_show(this, z.rechts, 0);
            dlg_enable(this, z.heim, 0);
            dlg_enable(this, z.gast, 0);
        }
    }
    dlg_set_focus(this, 1074, 1);
}

void spedlg::accept()
{
    std::array<std::string, ANZ_SAETZE> heim, gast;
    Satztexte h{}, g{};
    for (int i = 0; i < ANZ_SAETZE; ++i) {
        heim[static_cast<std::size_t>(i)] = dlg_get_text(this, SATZZEILEN[i].heim);
        gast[static_cast<std::size_t>(i)] = dlg_get_text(this, SATZZEILEN[i].gast);
        h[static_cast<std::size_t>(i)] = heim[static_cast<std::size_t>(i)];
        g[static_cast<std::size_t>(i)] = gast[static_cast<std::size_t>(i)];
    }
    RuEint spiel = spiel_;
    const int fehler = ergebnis_eingabe_pruefen(*turnier_, runde_, h, g, spiel);
    if (fehler != KEIN_FEHLER) {
        meldung_mit_parametern(fehler);
        return;
    }
    spiel_ = spiel;
    if (Runde* r = turnier_->get_runde(runde_))
        if (RuEint* z = r->get_rueint(termin_, feld_)) *z = spiel_;
    QDialog::accept();
}

int spedlg_ausfuehren(Turnier* t, int runde, int termin, int feld, int ko_index, QWidget* eltern)
{
    if (!t) return 0;
    std::unique_ptr<spedlg> dlg;
    try {
        dlg = std::make_unique<spedlg>(eltern, *t, runde, termin, feld, ko_index);
    } catch (const std::bad_alloc&) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return 0;
    }
    if (dlg->exec() != QDialog::Accepted) return 0;
    *t = dlg->turnier();
    return 1;
}
