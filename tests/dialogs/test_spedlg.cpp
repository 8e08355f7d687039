// The result dialog through its widgets: the rows it shows per set mode and
// per kind, the names and texts it shows, and what OK does with the scores
// typed into it.

#include "dialogs/spedlg.h"
#include "model/fehler.h"
#include "model/text_ids.h"
#include "model/texte.h"
#include "printing/druck_turniere.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"
#include "support/rueckfragen_recorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace druck_turniere;

namespace {

constexpr int HEIM[ANZ_SAETZE] = {1074, 1076, 1082, 1084, 1086};
constexpr int GAST[ANZ_SAETZE] = {1075, 1077, 1083, 1085, 1087};
constexpr int LABEL[ANZ_SAETZE] = {1129, 1130, 1131, 1132, 1133};
constexpr int RECHTS[ANZ_SAETZE] = {1134, 1135, 1136, 1137, 1138};

QWidget* item(QWidget* dlg, int id)
{
    QWidget* w = dlg_item(dlg, id);
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// Typed scores, then OK: KEIN_FEHLER when the dialog accepted, else the
// message it showed while it stayed open.
int ok_mit(spedlg& dlg, RueckfragenRecorder& rec, const std::array<const char*, ANZ_SAETZE>& heim,
           const std::array<const char*, ANZ_SAETZE>& gast)
{
    for (int i = 0; i < ANZ_SAETZE; ++i) {
        dlg_set_text(&dlg, HEIM[i], heim[static_cast<std::size_t>(i)]);
        dlg_set_text(&dlg, GAST[i], gast[static_cast<std::size_t>(i)]);
    }
    const std::size_t vorher = rec.ids().size();
    dlg.findChild<QPushButton*>(QStringLiteral("id_1"))->click();
    if (dlg.result() == QDialog::Accepted) {
        EXPECT_EQ(rec.ids().size(), vorher);
        return KEIN_FEHLER;
    }
    EXPECT_EQ(rec.ids().size(), vorher + 1);
    return rec.ids().empty() ? 0 : rec.ids().back();
}

// 5 teams in a group of three and a group of two on two courts.
std::unique_ptr<Turnier> drei_und_zwei()
{
    auto t = leeres_turnier(MODUS_STANDARD, 5, 2);
    t->turniersystem.set_formal("[(3,2)]");
    RecorderScope r;
    EXPECT_EQ(t->spielplan_erzeugen(), KEIN_FEHLER);
    t->Wird_ausgewertet = 1;
    return t;
}

// The slot and court of a game of the group of that many games in round 1.
bool spiel_der_gruppe(const Turnier& t, int spiele_der_gruppe, int& termin, int& feld)
{
    std::vector<std::array<int, 2>> zellen[2];
    const Runde& rd = t.runden[0];
    for (int s = 0; s < rd.anz_termine(); ++s)
        for (int f = 0; f < t.AnzFelder; ++f) {
            if (!rd.Spiele[s][f].is_spiel()) continue;
            int g = -1, p = -1;
            t.position_zu_gruppe(0, rd.Spiele[s][f].RTI[0], g, p);
            if (g == 0 || g == 1) zellen[g].push_back({s, f});
        }
    for (const auto& z : zellen)
        if (static_cast<int>(z.size()) == spiele_der_gruppe) {
            termin = z[0][0];
            feld = z[0][1];
            return true;
        }
    return false;
}

} // namespace

// The scores of a table of cases typed into the dialog: the message it
// shows and stays open with, or OK with exactly that cell written.
TEST(Spedlg, OkPrueftDieEingetippteErgebnisse)
{
    RecorderScope r;
    auto gruppen = drei_und_zwei();
    auto ko = double_out_16();
    ko->Wird_ausgewertet = 1;
    enum Ort { DREIER, ZWEIER, KO };
    struct Fall {
        Ort ort;
        int modus;
        std::array<const char*, ANZ_SAETZE> heim, gast;
        int soll;
    };
    const Fall faelle[] = {
        {DREIER, 4, {"25", "25", "", "", ""}, {"20", "22", "", "", ""}, KEIN_FEHLER},
        {DREIER, 4, {"25", "25", "15", "", ""}, {"20", "22", "10", "", ""}, txt::ZWEI_GEWINNSAETZE},
        {DREIER, 4, {"25", "25", "10", "", ""}, {"20", "20", "15", "", ""}, txt::LETZTER_SATZ_GESAMTSIEGER},
        {DREIER, 4, {"25", "20", "", "", ""}, {"20", "25", "", "", ""}, txt::GEWINNSAETZE_GLEICH},
        {DREIER, 4, {"25", "25", "", "", ""}, {"20", "25", "", "", ""}, txt::GEWINNSATZ_UNENTSCHIEDEN},
        {DREIER, 5, {"25", "25", "20", "25", ""}, {"20", "20", "25", "10", ""}, KEIN_FEHLER},
        {ZWEIER, 2, {"25", "20", "", "", ""}, {"20", "25", "", "", ""}, txt::KO_SPIEL_UNENTSCHIEDEN},
        {ZWEIER, 2, {"25", "20", "", "", ""}, {"20", "24", "", "", ""}, KEIN_FEHLER},
        {DREIER, 1, {"20", "", "", "", ""}, {"20", "", "", "", ""}, KEIN_FEHLER},
        {KO, 1, {"20", "", "", "", ""}, {"20", "", "", "", ""}, txt::KO_SPIEL_UNENTSCHIEDEN},
        {DREIER, 2, {"25", "25", "", "", ""}, {"", "20", "", "", ""}, txt::ZAHLENWERT_UNGUELTIG},
        {DREIER, 2, {"25", "25", "", "", ""}, {"2a", "20", "", "", ""}, txt::ZAHLENWERT_UNGUELTIG},
        {DREIER, 2, {"99999999999", "25", "", "", ""}, {"20", "20", "", "", ""}, txt::ZAHLENWERT_UNGUELTIG},
        // A row entered after an empty one.
        {DREIER, 5, {"25", "25", "", "15", ""}, {"20", "22", "", "10", ""}, txt::ZAHLENWERT_UNGUELTIG},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.heim[0]) + ":" + f.gast[0] + " mode " + std::to_string(f.modus));
        const Turnier& vorlage = f.ort == KO ? *ko : *gruppen;
        auto t = std::make_unique<Turnier>(vorlage);
        t->spielparameter[0].SPP_PARAM = f.modus;
        int termin = -1, feld = -1, ko_index = -1;
        if (f.ort == KO) {
            ko_index = 1;
            termin = t->get_spielinfo(1)->IndSpieltag;
            feld = t->get_spielinfo(1)->IndFeld;
        } else {
            ASSERT_TRUE(spiel_der_gruppe(*t, f.ort == DREIER ? 3 : 1, termin, feld));
        }
        // A stored fifth set stays as it was wherever the mode shows no fifth row.
        zelle(*t, 0, termin, feld).SatzH[4] = 7;
        spedlg dlg(nullptr, *t, 0, termin, feld, ko_index);
        ASSERT_EQ(ok_mit(dlg, r.rec, f.heim, f.gast), f.soll);
        if (f.soll != KEIN_FEHLER) continue;
        const RuEint& neu = dlg.turnier().runden[0].Spiele[termin][feld];
        EXPECT_EQ(neu.SatzH[0], std::stoi(f.heim[0]));
        EXPECT_EQ(neu.SatzV[0], std::stoi(f.gast[0]));
        EXPECT_EQ(neu.SatzH[4], f.modus == 5 ? -1 : 7);
        zelle(*t, 0, termin, feld) = neu;
        EXPECT_TRUE(*t == dlg.turnier());
    }
}

// The rows shown follow the set mode; the rest stay in place but can take
// nothing; a standard game names its group and hides the right labels.
TEST(Spedlg, ZeilenJeSatzmodus)
{
    RecorderScope r;
    auto vorlage = standard_12();
    const int erwartet[] = {1, 2, 2, 3, 5};
    for (int modus = 1; modus <= 5; ++modus) {
        SCOPED_TRACE(modus);
        auto t = std::make_unique<Turnier>(*vorlage);
        t->spielparameter[0].SPP_PARAM = modus;
        spedlg dlg(nullptr, *t, 0, 2, 1, -1);
        for (int i = 0; i < ANZ_SAETZE; ++i) {
            const bool gezeigt = i < erwartet[modus - 1];
            EXPECT_EQ(item(&dlg, LABEL[i])->isEnabled(), gezeigt) << i;
            EXPECT_EQ(item(&dlg, HEIM[i])->isEnabled(), gezeigt) << i;
            EXPECT_EQ(item(&dlg, GAST[i])->isEnabled(), gezeigt) << i;
            EXPECT_FALSE(item(&dlg, LABEL[i])->isHidden());
            EXPECT_TRUE(item(&dlg, RECHTS[i])->isHidden());
        }
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Spieleingabe"));
        EXPECT_FALSE(item(&dlg, 1078)->isHidden());
        EXPECT_FALSE(item(&dlg, 1072)->isHidden());
        int g = -1, p = -1;
        t->position_zu_gruppe(0, t->runden[0].Spiele[2][1].RTI[0], g, p);
        EXPECT_EQ(dlg_get_text(&dlg, 1078), t->get_gruppenname(0, g, true));
    }
}

// A pair tournament shows the persons of each side in the set's labels and
// hides the team names and the rows beyond its sets.
TEST(Spedlg, PaarturnierZeigtDieSeitenJeSatz)
{
    RecorderScope r;
    auto t = kotb_8();
    const RuEint& spiel = t->runden[0].Spiele[0][0];
    ASSERT_TRUE(spiel.is_spiel());
    spedlg dlg(nullptr, *t, 0, 0, 0, -1);
    for (int id : {1072, 1073, 1140, 1148, 1078}) EXPECT_TRUE(item(&dlg, id)->isHidden()) << id;
    for (int i = 0; i < ANZ_SAETZE; ++i) {
        SCOPED_TRACE(i);
        if (i < t->AnzSaeKOTB) {
            std::string a, b, ergebnis;
            get_kotb_satz_texte_einzeilig(*t, spiel, i, a, b, ergebnis);
            EXPECT_NE(a.find('+'), std::string::npos);
            EXPECT_EQ(dlg_get_text(&dlg, LABEL[i]), a);
            EXPECT_EQ(dlg_get_text(&dlg, RECHTS[i]), b);
            EXPECT_FALSE(item(&dlg, RECHTS[i])->isHidden());
            EXPECT_TRUE(item(&dlg, HEIM[i])->isEnabled());
        } else {
            for (int id : {LABEL[i], RECHTS[i], HEIM[i], GAST[i]}) EXPECT_TRUE(item(&dlg, id)->isHidden()) << id;
        }
    }
    // Any scores, as long as no row has only one.
    EXPECT_EQ(ok_mit(dlg, r.rec, {"1", "30", "", "", ""}, {"1", "2", "", "", ""}), KEIN_FEHLER);
}

// A knock-out game: its number in the caption, the sides as the game box
// names them; the organiser referees when referees are not shown.
TEST(Spedlg, KoSpielUndSchiedsgericht)
{
    RecorderScope r;
    auto t = double_out_16();
    const Spielinfo& si = *t->get_spielinfo(4);
    spedlg dlg(nullptr, *t, 0, si.IndSpieltag, si.IndFeld, 4);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Spieleingabe Spiel 5"));
    EXPECT_EQ(dlg_get_text(&dlg, 1072), t->get_ko_seitenname(4, 0));
    EXPECT_EQ(dlg_get_text(&dlg, 1073), t->get_ko_seitenname(4, 1));
    EXPECT_TRUE(item(&dlg, 1078)->isHidden());
    EXPECT_TRUE(item(&dlg, 1148)->isHidden());

    auto standard = standard_12();
    ASSERT_GE(standard->runden[0].Spiele[2][1].R_I_SR, 0);
    const std::string veranstalter = lade_text(txt::SR_VERANSTALTER);
    {
        spedlg mit(nullptr, *standard, 0, 2, 1, -1);
        EXPECT_NE(dlg_get_text(&mit, 1081), veranstalter);
        EXPECT_FALSE(dlg_get_text(&mit, 1081).empty());
    }
    standard->druckparameter.DP_SR_anzeigen = 0;
    spedlg ohne(nullptr, *standard, 0, 2, 1, -1);
    EXPECT_EQ(dlg_get_text(&ohne, 1081), veranstalter);
}
