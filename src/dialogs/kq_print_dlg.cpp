#include "dialogs/kq_print_dlg.h"

#include "dialogs/kq_layout_dlg.h"
#include "dialogs/druckdialog_ausfuehren.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

namespace {

using Zeile = kq_print_dlg::DruckZeile;

// Group box; Gruppeneinteilung, Spielplan, Ergebnisliste, Ergebnismatrix,
// Tabellen, Spielberichtsbögen, Zeitpläne für; combo box.
constexpr int ZEILEN_IDS[12][9] = {
    {1277, 1188, 1189, 1190, 1191, 1192, 1193, 1194, 1269}, {1278, 1196, 1197, 1198, 1201, 1199, 1200, 1202, 1271},
    {1279, 1203, 1204, 1205, 1210, 1206, 1207, 1211, 1272}, {1281, 1212, 1213, 1214, 1217, 1215, 1216, 1218, 1280},
    {1283, 1219, 1220, 1221, 1224, 1222, 1223, 1225, 1282}, {1285, 1226, 1227, 1228, 1231, 1229, 1230, 1232, 1284},
    {1287, 1233, 1234, 1235, 1238, 1236, 1237, 1239, 1286}, {1289, 1240, 1241, 1242, 1245, 1243, 1244, 1246, 1288},
    {1291, 1247, 1248, 1249, 1252, 1250, 1251, 1253, 1290}, {1293, 1254, 1255, 1256, 1259, 1257, 1258, 1260, 1292},
    {1295, 1261, 1262, 1263, 1266, 1264, 1265, 1268, 1294}, {1304, 1296, 1297, 1298, 1301, 1299, 1300, 1302, 1303},
};

const char* const ZEILEN_TEXTE[7] = {"Gruppeneinteilung", "Spielplan",          "Ergebnisliste", "Ergebnismatrix",
                                     "Tabellen",          "Spielberichtsbögen", "Zeitpläne für"};

constexpr int ZEITPLAENE = 6;  // the row's "Zeitpläne für"

constexpr int ID_ENDSTAND = 1209;
constexpr int ID_TURNIERMODUS = 1195;
constexpr int ID_GESAMTZEITPLAN = 1314;
constexpr int ID_ZEITPLAENE_PAARTURNIER = 1267;
constexpr int ID_COMBO_PAARTURNIER = 1270;
constexpr int ID_FELDNUMMERN = 1307;
constexpr int ID_QUITTUNG_STARTGELD = 1308;
constexpr int ID_COMBO_STARTGELD = 1309;
constexpr int ID_QUITTUNG_KAUTION = 1310;
constexpr int ID_COMBO_KAUTION = 1311;
constexpr int ID_LEERE_SEITE = 1313;
constexpr int ID_VOR_TURNIERBEGINN = 1273;
constexpr int ID_VOR_RUNDE_2 = 1274;
constexpr int ID_VOR_RUNDE_3 = 1275;
constexpr int ID_ZWISCHENSTAND = 1276;
constexpr int ID_ALLES_AUS = 1312;
constexpr int ID_LAYOUT = 1208;
constexpr int ID_EMPFOHLEN = 1305;
constexpr int ID_UNABHAENGIG = 1306;

// Getter and setter of each check of a row, in the row's order.
using Lesen = int (print_params::*)(int) const;
using Setzen = void (print_params::*)(int, int);
constexpr Lesen ZEILE_LESEN[7] = {&print_params::get_gruppeneinteilung, &print_params::get_spielplan,
                                  &print_params::get_ergebnisliste,     &print_params::get_ergebnismatrix,
                                  &print_params::get_tabellen,          &print_params::get_spielberichtsboegen,
                                  &print_params::get_zeitplaene};
constexpr Setzen ZEILE_SETZEN[7] = {&print_params::set_gruppeneinteilung, &print_params::set_spielplan,
                                    &print_params::set_ergebnisliste,     &print_params::set_ergebnismatrix,
                                    &print_params::set_tabellen,          &print_params::set_spielberichtsboegen,
                                    &print_params::set_zeitplaene};

QCheckBox* check(QWidget* eltern, int id, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), eltern);
    c->setObjectName(dlg_objektname(id));
    return c;
}

QComboBox* teamcombo(QWidget* eltern, int id)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(dlg_objektname(id));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setMinimumContentsLength(16);
    return c;
}

} // namespace

kq_print_dlg::kq_print_dlg(const Druckparameter& dp, std::unique_ptr<Turnier> turnier, QWidget* eltern)
    : QDialog(eltern), dp_(dp), turnier_(std::move(turnier))
{
    setObjectName(QStringLiteral("kq_print_dlg"));
    setWindowTitle(QStringLiteral("Drucken"));
    const Turnier& t = *turnier_;
    const int r = t.anz_runden();

    // The round rows: one column for up to six rounds, else two of six.
    spalten_ = r > 6 ? 2 : 1;
    zeilen_pro_spalte_ = r > 6 ? 6 : std::max(r, 0);
    auto* runden = new QGridLayout;
    for (int z = 0; z < 12; ++z) {
        Zeile& zeile = zeilen_[static_cast<std::size_t>(z)];
        const int* ids = ZEILEN_IDS[z];
        auto* box = new QGroupBox(QStringLiteral("Runde %1").arg(z + 1), this);
        box->setObjectName(dlg_objektname(ids[0]));
        auto* raster = new QGridLayout(box);
        raster->setVerticalSpacing(2);
        for (int k = 0; k < 7; ++k) {
            zeile.checks[static_cast<std::size_t>(k)] = ids[k + 1];
            QCheckBox* c = check(box, ids[k + 1], ZEILEN_TEXTE[k]);
            if (k < 6)
                raster->addWidget(c, k / 3, k % 3);
            else
                raster->addWidget(c, 2, 0);
        }
        zeile.combo_id = ids[8];
        zeile.combo = teamcombo(box, ids[8]);
        raster->addWidget(zeile.combo, 2, 1, 1, 2);
        runden->addWidget(box, z % 6, z / 6);
        box->setVisible(z < r);
        connect(qobject_cast<QCheckBox*>(dlg_item(box, ids[7])), &QCheckBox::clicked, this, [this, z] {
            zeile_lesen(z);
            zeile_freigeben(z);
        });
    }

    auto* unabhaengig = new QGroupBox(QStringLiteral("Rundenunabhängige Ausdrucke:"), this);
    unabhaengig->setObjectName(dlg_objektname(ID_UNABHAENGIG));
    auto* u = new QGridLayout(unabhaengig);
    u->setVerticalSpacing(2);
    u->addWidget(check(unabhaengig, ID_ENDSTAND, "Endstand"), 0, 0);
    u->addWidget(check(unabhaengig, ID_TURNIERMODUS, "Turniermodus"), 1, 0);
    u->addWidget(check(unabhaengig, ID_GESAMTZEITPLAN, "Gesamtzeitplan"), 2, 0);
    u->addWidget(check(unabhaengig, ID_FELDNUMMERN, "Feldnummern"), 3, 0);
    u->addWidget(check(unabhaengig, ID_LEERE_SEITE, "Leere Seite"), 4, 0);
    u->addWidget(check(unabhaengig, ID_ZEITPLAENE_PAARTURNIER, "Individuelle Zeitpläne Paarturnier für"), 5, 0);
    u->addWidget(teamcombo(unabhaengig, ID_COMBO_PAARTURNIER), 5, 1);
    u->addWidget(check(unabhaengig, ID_QUITTUNG_STARTGELD, "Quittung Startgeld für"), 6, 0);
    u->addWidget(teamcombo(unabhaengig, ID_COMBO_STARTGELD), 6, 1);
    u->addWidget(check(unabhaengig, ID_QUITTUNG_KAUTION, "Quittung Kautionrückgabe für"), 7, 0);
    u->addWidget(teamcombo(unabhaengig, ID_COMBO_KAUTION), 7, 1);
    for (int id : {ID_ZEITPLAENE_PAARTURNIER, ID_QUITTUNG_STARTGELD, ID_QUITTUNG_KAUTION})
        connect(qobject_cast<QCheckBox*>(dlg_item(this, id)), &QCheckBox::clicked, this, [this] {
            unabhaengige_lesen();
            freigeben();
        });

    auto* empfohlen = new QGroupBox(QStringLiteral("Empfohlene Einstellungen für"), this);
    empfohlen->setObjectName(dlg_objektname(ID_EMPFOHLEN));
    auto* e = new QHBoxLayout(empfohlen);
    const std::pair<int, const char*> vorgaben[] = {{ID_VOR_TURNIERBEGINN, "Vor Turnierbeginn"},
                                                    {ID_VOR_RUNDE_2, "Vor Runde 2"},
                                                    {ID_VOR_RUNDE_3, "Vor Runde 3"},
                                                    {ID_ZWISCHENSTAND, "Zwischenstand"}};
    for (const auto& [id, text] : vorgaben) {
        QPushButton* k = dlg_knopf(empfohlen, id, text);
        e->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, id = id] { voreinstellung(id); });
    }
    QPushButton* aus = dlg_knopf(this, ID_ALLES_AUS, "Alle Optionen ausschalten");
    connect(aus, &QPushButton::clicked, this, [this] { voreinstellung(ID_ALLES_AUS); });
    QPushButton* layout = dlg_knopf(this, ID_LAYOUT, "Detaillierte Einstellungen Ausdruck / Layout...");
    connect(layout, &QPushButton::clicked, this, &kq_print_dlg::layout_bearbeiten);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(unabhaengig);
    rechts->addWidget(empfohlen);
    auto* aus_zeile = new QHBoxLayout;
    aus_zeile->addWidget(aus);
    aus_zeile->addStretch(1);
    rechts->addLayout(aus_zeile);
    rechts->addStretch(1);

    auto* oben = new QHBoxLayout;
    oben->addLayout(runden);
    oben->addLayout(rechts);
    auto* unten = new QHBoxLayout;
    unten->addWidget(layout);
    unten->addStretch(1);
    unten->addWidget(dlg_ok_abbrechen_knoepfe(this));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(unten);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // Opening: what the tournament cannot print is hidden or disabled.
    if (!t.has_kotb_vorab_geplante_runden()) {
        dlg_show(this, ID_ZEITPLAENE_PAARTURNIER, 0);
        dlg_show(this, ID_COMBO_PAARTURNIER, 0);
    }
    if (!t.endstand_verfuegbar()) dlg_enable(this, ID_ENDSTAND, 0);
    teams_ = team_eintraege(t);
    if (!t.is_standardturnier()) {
        dlg_show(this, ID_VOR_RUNDE_2, 0);
        dlg_show(this, ID_VOR_RUNDE_3, 0);
    }
    zeigen();
    freigeben();
}

kq_print_dlg::~kq_print_dlg() = default;

void kq_print_dlg::combo_fuellen(QComboBox* c, int team)
{
    if (!c) return;
    c->clear();
    for (const TeamEintrag& e : teams_) c->addItem(aus_cp1252(e.text), e.team);
    c->setCurrentIndex(team_eintrag_zu(teams_, team));
}

int kq_print_dlg::combo_lesen(QComboBox* c) const
{
    if (!c || c->currentIndex() < 0) return -1;
    return c->currentData().toInt();
}

void kq_print_dlg::zeigen()
{
    const Turnier& t = *turnier_;
    dlg_set_check(this, ID_ENDSTAND, dp_.get_endstand());
    dlg_set_check(this, ID_TURNIERMODUS, t.has_turniermodus() ? dp_.get_turniermodus() : 0);
    dlg_set_check(this, ID_GESAMTZEITPLAN, dp_.get_gesamtzeitplan());
    dlg_set_check(this, ID_ZEITPLAENE_PAARTURNIER, dp_.get_zeitplaene_paarturnier());
    dlg_set_check(this, ID_FELDNUMMERN, dp_.get_feldnummern());
    dlg_set_check(this, ID_QUITTUNG_STARTGELD, dp_.get_quittung_startgeld());
    dlg_set_check(this, ID_QUITTUNG_KAUTION, dp_.get_quittung_kautionrueckgabe());
    dlg_set_check(this, ID_LEERE_SEITE, dp_.get_leere_seite());
    combo_fuellen(qobject_cast<QComboBox*>(dlg_item(this, ID_COMBO_PAARTURNIER)), dp_.DP_IndTeamPlan_KOTB);
    combo_fuellen(qobject_cast<QComboBox*>(dlg_item(this, ID_COMBO_STARTGELD)), dp_.IndTeamQuittungStartgeld);
    combo_fuellen(qobject_cast<QComboBox*>(dlg_item(this, ID_COMBO_KAUTION)), dp_.IndTeamQuittungKautionrueckgabe);
    for (int z = 0; z < t.anz_runden() && z < 12; ++z) {
        const Zeile& zeile = zeilen_[static_cast<std::size_t>(z)];
        for (int k = 0; k < 7; ++k) dlg_set_check(this, zeile.checks[static_cast<std::size_t>(k)], (dp_.*ZEILE_LESEN[k])(z));
        combo_fuellen(zeile.combo, dp_.runden[static_cast<std::size_t>(z)].DP_IndTeamPlan);
    }
}

void kq_print_dlg::zeile_freigeben(int z)
{
    const Turnier& t = *turnier_;
    const Zeile& zeile = zeilen_[static_cast<std::size_t>(z)];
    const bool moeglich[7] = {t.has_gruppeneinteilung(), t.has_spielplan(),  t.has_ergebnisliste(),
                              t.has_ergebnismatrix(),    t.has_tabellen(),   t.has_spielberichtsboegen(),
                              t.has_zeitplaene()};
    for (int k = 0; k < 7; ++k) dlg_enable(this, zeile.checks[static_cast<std::size_t>(k)], moeglich[k]);
    dlg_enable(this, zeile.combo_id,
               dlg_get_check(this, zeile.checks[ZEITPLAENE]) != 0 && t.has_zeitplaene());
}

void kq_print_dlg::freigeben()
{
    const Turnier& t = *turnier_;
    const int r = t.anz_runden();
    dlg_enable(this, ID_VOR_RUNDE_2, r > 1);
    dlg_enable(this, ID_VOR_RUNDE_3, r > 2);
    dlg_enable(this, ID_TURNIERMODUS, t.has_turniermodus());
    dlg_enable(this, ID_GESAMTZEITPLAN, t.has_gesamtzeitplan());
    dlg_enable(this, ID_COMBO_PAARTURNIER, dp_.get_zeitplaene_paarturnier());
    dlg_enable(this, ID_COMBO_STARTGELD, dp_.get_quittung_startgeld());
    dlg_enable(this, ID_COMBO_KAUTION, dp_.get_quittung_kautionrueckgabe());
    for (int z = 0; z < r && z < 12; ++z) zeile_freigeben(z);
}

void kq_print_dlg::zeile_lesen(int z)
{
    const Zeile& zeile = zeilen_[static_cast<std::size_t>(z)];
    dp_.runden[static_cast<std::size_t>(z)].DP_IndTeamPlan = combo_lesen(zeile.combo);
    for (int k = 0; k < 7; ++k) (dp_.*ZEILE_SETZEN[k])(z, dlg_get_check(this, zeile.checks[static_cast<std::size_t>(k)]));
}

void kq_print_dlg::unabhaengige_lesen()
{
    dp_.DP_IndTeamPlan_KOTB = combo_lesen(qobject_cast<QComboBox*>(dlg_item(this, ID_COMBO_PAARTURNIER)));
    dp_.IndTeamQuittungStartgeld = combo_lesen(qobject_cast<QComboBox*>(dlg_item(this, ID_COMBO_STARTGELD)));
    dp_.IndTeamQuittungKautionrueckgabe = combo_lesen(qobject_cast<QComboBox*>(dlg_item(this, ID_COMBO_KAUTION)));
    dp_.set_endstand(dlg_get_check(this, ID_ENDSTAND));
    dp_.set_turniermodus(dlg_get_check(this, ID_TURNIERMODUS));
    dp_.set_gesamtzeitplan(dlg_get_check(this, ID_GESAMTZEITPLAN));
    dp_.set_zeitplaene_paarturnier(dlg_get_check(this, ID_ZEITPLAENE_PAARTURNIER));
    dp_.set_feldnummern(dlg_get_check(this, ID_FELDNUMMERN));
    dp_.set_quittung_startgeld(dlg_get_check(this, ID_QUITTUNG_STARTGELD));
    dp_.set_quittung_kautionrueckgabe(dlg_get_check(this, ID_QUITTUNG_KAUTION));
    dp_.set_leere_seite(dlg_get_check(this, ID_LEERE_SEITE));
}

void kq_print_dlg::voreinstellung(int knopf)
{
    const Turnier* t = turnier_.get();
    switch (knopf) {
    case ID_VOR_TURNIERBEGINN: dp_.preset_vor_turnierbeginn(t); break;
    case ID_VOR_RUNDE_2: dp_.preset_vor_runde(1, t); break;
    case ID_VOR_RUNDE_3: dp_.preset_vor_runde(2, t); break;
    case ID_ZWISCHENSTAND: dp_.preset_zwischenstand(t); break;
    default: dp_.preset_alles_aus(); break;
    }
    zeigen();
    freigeben();
}

void kq_print_dlg::layout_bearbeiten()
{
    Druckparameter dp = dp_;
    if (!kq_layout_dlg_ausfuehren(turnier_.get(), &dp, this)) return;
    static_cast<Layoutparameter&>(dp_) = static_cast<const Layoutparameter&>(dp);
    static_cast<Layoutparameter&>(turnier_->druckparameter) = static_cast<const Layoutparameter&>(dp);
}

void kq_print_dlg::accept()
{
    unabhaengige_lesen();
    for (int z = 0; z < turnier_->anz_runden() && z < 12; ++z) zeile_lesen(z);
    const int r = kq_print_ok_regel(dp_, turnier_->anz_runden());
    if (r >= 0) {
        meldung_mit_parametern(r);
        return;
    }
    QDialog::accept();
}

int kq_print_dlg_ausfuehren(const Turnier* t, Druckparameter* dp, QWidget* eltern)
{
    return druckdialog_ausfuehren<kq_print_dlg>(t, dp, eltern);
}
